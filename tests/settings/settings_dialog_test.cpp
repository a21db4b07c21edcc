/*
 * Tests the settings dialog on three levels: the function that computes its size, the dialog built
 * alone from given settings, and the dialog opened from the window. Edits stay in the dialog until
 * APPLICA hands the chosen values over; they are then put in force and written to the store, and
 * the dialog closes if the write worked. A new interval restarts a running countdown, and a new
 * city, once stored, goes into the search box and is searched shortly after unless a poll is under
 * way.
 */
#include "app/window_fixture.h"

#include "app/settings_dialog.h"
#include "core/palette.h"
#include "panels/day_night_palette.h"
#include "support/settings_printer.h"
#include "support/themed_colours.h"
#include "toolkit/themed_combo_box.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_radio_button.h"

#include <QDialog>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using Fault = FakeOpenMeteo::Fault;

namespace {

// In the order of the combo box, so an index stands for an interval: index 6, "15 minuti", is 900
// seconds.
const QStringList interval_labels = {"30 secondi", "1 minuto", "90 secondi", "2 minuti",
                                     "5 minuti",   "10 minuti", "15 minuti"};

// The widget of kind Widget in `dialog` that shows `text`, or null.
template <typename Widget>
Widget* with_text(const QDialog* dialog, const QString& text)
{
    // A null dialog gives null, so the fixture's getters may be called while no dialog is open.
    if (!dialog)
        return nullptr;
    for (Widget* widget : dialog->findChildren<Widget*>())
        if (widget->text() == text)
            return widget;
    return nullptr;
}

template <typename Widget>
Widget* named(const QDialog* dialog, const char* name)
{
    return dialog ? dialog->findChild<Widget*>(name) : nullptr;
}

// The dialog opened from the main window.
class SettingsDialogTest : public WindowTest {
protected:
    SettingsDialog* open_settings()
    {
        // While a dialog is open this brings it back instead of making another, so a test that
        // wants a fresh one must first close it and wait until it is gone.
        window->_open_settings();
        return dialog();
    }

    // Looked up anew at each call, so the answer turns to null once a closed dialog has been
    // deleted.
    SettingsDialog* dialog() const { return window->findChild<SettingsDialog*>(); }
    ThemedEntry* settings_city_entry() const { return named<ThemedEntry>(dialog(), "settings_city_entry"); }
    ThemedComboBox* settings_update_combo() const { return named<ThemedComboBox>(dialog(), "settings_update_combo"); }
    ThemedButton* button(const QString& text) const { return with_text<ThemedButton>(dialog(), text); }
    ThemedRadioButton* radio(const QString& text) const { return with_text<ThemedRadioButton>(dialog(), text); }

    void press(const QString& text)
    {
        ThemedButton* found = button(text);
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_NE(found, nullptr) << text.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
    }

    void apply() { press("APPLICA"); }

    // Clicks on the round indicator at the radio button's left end.
    void click_radio(const QString& text)
    {
        ThemedRadioButton* found = radio(text);
        ASSERT_NE(found, nullptr) << text.toStdString();
        QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(8, found->height() / 2));
    }

    void choose_interval(const QString& label)
    {
        const int index = settings_update_combo()->findText(label);
        // findText gives -1 for an unknown label, and setting that index would clear the choice
        // instead of making one.
        ASSERT_GE(index, 0) << label.toStdString();
        settings_update_combo()->setCurrentIndex(index);
    }

    // Closing need not destroy the dialog at once, so this runs the event loop until it can no
    // longer be found, for at most two seconds.
    bool dialog_gone() { return wait_for([this] { return dialog() == nullptr; }, 2000); }

    // Geocoding requests for `city` so far.
    long lookups_of(const std::string& city) const
    {
        const std::vector<std::string> all = service.requests();
        return std::count_if(all.begin(), all.end(), [&](const std::string& request) {
            // The "&" ends the city's name, so a longer name that starts the same is not counted.
            // The city has to be spelled as it stands in the request.
            return request.starts_with("/v1/search?name=" + city + "&");
        });
    }

    // The store lives in <settings_dir>/Brivola; a plain file there stops it being written,
    // even for root.
    fs::path store_folder() const { return settings_dir.path() / "Brivola"; }
    void block_store() const
    {
        // Frees the name for the plain file, and takes along any settings stored before.
        fs::remove_all(store_folder());
        std::ofstream(store_folder()) << "in the way";
    }
    void unblock_store() const { fs::remove(store_folder()); }
};

// The size is 705x960 divided by the scale, then raised to what the contents need, then cut to the
// available area. At 1.5 that is 470x640, and a need of 660 rows makes it 470x660. At 2.0 a need
// of 420x660 on an area of 500x500 ends as 420x500, because the area has the last word.
TEST(SettingsDialogSize, CoversTheSameScreenPixelsAtEveryScaleAsItsContentsAllowWithinTheAvailableArea)
{
    const QSize roomy(4000, 3000);
    const QSize small(300, 400);
    const struct { double scale; QSize needed, available; QSize size; } cases[] = {
        {1.0, small, roomy, {705, 960}},
        {1.25, small, roomy, {564, 768}},
        {1.5, small, roomy, {470, 640}},
        {1.75, small, roomy, {402, 548}},  // truncated, not rounded
        {2.0, small, roomy, {352, 480}},
        {2.0, {420, 660}, roomy, {420, 660}},
        {1.5, {420, 660}, roomy, {470, 660}},
        {1.0, small, {1024, 700}, {705, 700}},
        {1.0, small, {600, 2000}, {600, 960}},
        {2.0, {420, 660}, {500, 500}, {420, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings_dialog_size(c.scale, c.needed, c.available), c.size)
            << c.scale << " " << c.needed.height() << " " << c.available.width() << "x" << c.available.height();
}

// An interval of 45 is not offered and shows as 30 seconds, so chosen() gives 30 even without an
// edit. With no label chosen there is nothing to convert, and the interval in force is kept: 45
// stays 45.
TEST(SettingsDialogAlone, ChosenStartsFromTheSettingsInForceAndFollowsTheEdits)
{
    const struct {
        const char* what;
        Settings in_force;
        const char* typed;     // nullptr: the city left as shown
        int interval_index;    // -2: left as shown; -1: no label chosen
        bool pick_enabled;     // "Italiano" and "Voce femminile" clicked
        Settings chosen;
    } cases[] = {
        {"untouched", {"Roma", "italiano", 600, "femminile"}, nullptr, -2, false, {"Roma", "italiano", 600, "femminile"}},
        {"interval not offered", {"", "inglese", 45, "maschile"}, nullptr, -2, false, {"", "inglese", 30, "maschile"}},
        {"edited", {"Roma", "inglese", 90, "maschile"}, "  Napoli\t", 6, true, {"Napoli", "italiano", 900, "femminile"}},
        {"no label", {"Roma", "italiano", 45, "femminile"}, nullptr, -1, false, {"Roma", "italiano", 45, "femminile"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsDialog dialog(nullptr, c.in_force);
        ThemedEntry* city = named<ThemedEntry>(&dialog, "settings_city_entry");
        ThemedComboBox* interval = named<ThemedComboBox>(&dialog, "settings_update_combo");
        ASSERT_NE(city, nullptr);
        ASSERT_NE(interval, nullptr);
        if (c.typed)
            city->setText(c.typed);
        if (c.interval_index != -2)
            interval->setCurrentIndex(c.interval_index);
        if (c.pick_enabled) {
            with_text<ThemedRadioButton>(&dialog, "Italiano")->click();
            with_text<ThemedRadioButton>(&dialog, "Voce femminile")->click();
        }
        EXPECT_EQ(dialog.chosen(), c.chosen);
    }
}

TEST(SettingsDialogAlone, ApplyAsksForTheEditedValuesAndLeavesTheDialogOpenForTheReceiverToClose)
{
    SettingsDialog dialog(nullptr, Settings{"Roma", "italiano", 60, "femminile"});
    std::vector<Settings> requested;
    // The receiver only records the request, so the dialog would have to close itself to be gone
    // after APPLICA.
    QObject::connect(&dialog, &SettingsDialog::apply_requested,
                     [&](const Settings& chosen) { requested.push_back(chosen); });
    dialog.show();
    named<ThemedEntry>(&dialog, "settings_city_entry")->setText(" Torino ");
    EXPECT_TRUE(requested.empty());

    with_text<ThemedButton>(&dialog, "APPLICA")->click();
    EXPECT_EQ(requested, (std::vector<Settings>{{"Torino", "italiano", 60, "femminile"}}));
    EXPECT_TRUE(dialog.isVisible());

    // The dialog is a local object that is read again after this, so closing it must hide it
    // without deleting it.
    with_text<ThemedButton>(&dialog, "CHIUDI")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(SettingsDialogTest, TheSettingsButtonOpensOneDialogAndBringsItBackWithItsEdits)
{
    Brivola& w = open_window();
    ThemedButton* gear = nullptr;
    for (ThemedButton* candidate : w.findChildren<ThemedButton*>())
        if (candidate->text() == "⚙  IMPOSTAZIONI")
            gear = candidate;
    ASSERT_NE(gear, nullptr);

    QTest::mouseClick(gear, Qt::LeftButton);
    // A QPointer turns null when its dialog is deleted, so the comparison after the later openings
    // proves that the first dialog has lived on.
    const QPointer<SettingsDialog> dialog = this->dialog();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Impostazioni");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), &w);
    // Equal limits mean that the user cannot resize the dialog, so the computed size has to fit
    // the contents and the screen from the start.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->size(), settings_dialog_size(dialog->devicePixelRatio(), dialog->minimumSizeHint(),
                                                   dialog->screen()->availableSize()));

    settings_city_entry()->setText("Torino");
    choose_interval("5 minuti");
    QTest::mouseClick(gear, Qt::LeftButton);
    w._open_settings();
    EXPECT_EQ(this->dialog(), dialog);
    EXPECT_EQ(w.findChildren<QDialog*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(settings_city_entry()->text(), "Torino");
    EXPECT_EQ(settings_update_combo()->currentText(), "5 minuti");
    // The edits are held by the dialog alone; the settings in force are still those the window
    // started with.
    EXPECT_EQ(w.monitor().settings().default_city, "");
    EXPECT_EQ(w.monitor().settings().update_interval, 30);
}

TEST_F(SettingsDialogTest, StartsFromTheRunningSettings)
{
    // The third case has a language and a voice that match no radio button: none is checked, and
    // chosen() still returns both values as they were. English and the male voice are disabled
    // even when they are checked.
    const struct {
        const char* city;
        const char* language;
        int interval;
        const char* voice;
        const char* shown_interval;
        bool italian, english, female, male;
    } cases[] = {
        {"Roma", "italiano", 600, "femminile", "10 minuti", true, false, true, false},
        {"", "inglese", 45, "maschile", "30 secondi", false, true, false, true},
        {"Bari", "francese", 90, "", "90 secondi", false, false, false, false},
    };
    Brivola& w = open_window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown_interval);
        // Puts the settings in force without the dialog, which then has to take them from the
        // running monitor.
        w.monitor()._apply_settings({c.city, c.language, c.interval, c.voice});
        ASSERT_NE(open_settings(), nullptr);

        EXPECT_EQ(settings_city_entry()->text(), c.city);
        EXPECT_EQ(settings_city_entry()->placeholderText(), "Inserisci una città...");
        QStringList items;
        for (int n = 0; n < settings_update_combo()->count(); ++n)
            items << settings_update_combo()->itemText(n);
        EXPECT_EQ(items, interval_labels);
        EXPECT_FALSE(settings_update_combo()->isEditable());
        EXPECT_EQ(settings_update_combo()->currentText(), c.shown_interval);
        EXPECT_EQ(dialog()->chosen().interface_language, c.language);
        EXPECT_EQ(dialog()->chosen().voice_gender, c.voice);
        const struct { const char* text; bool checked; bool enabled; } radios[] = {
            {"Italiano", c.italian, true},
            {"English", c.english, false},
            {"Voce femminile", c.female, true},
            {"Voce maschile", c.male, false},
        };
        for (const auto& r : radios) {
            const ThemedRadioButton* found = radio(r.text);
            ASSERT_NE(found, nullptr) << r.text;
            EXPECT_EQ(found->isChecked(), r.checked) << r.text;
            EXPECT_EQ(found->isEnabled(), r.enabled) << r.text;
        }
        press("CHIUDI");
        ASSERT_TRUE(dialog_gone());
    }
}

TEST_F(SettingsDialogTest, ClosingWithoutApplyingStoresNothingAndDropsTheEdits)
{
    // The key goes to the entry, not to the dialog, so Escape has to travel up from the focused
    // field before QDialog can act on it.
    const struct { const char* way; std::function<void(Brivola&)> close; } ways[] = {
        {"CHIUDI", [this](Brivola&) { press("CHIUDI"); }},
        {"close control", [this](Brivola&) { dialog()->close(); }},
        {"Escape", [this](Brivola&) { QTest::keyClick(settings_city_entry(), Qt::Key_Escape); }},
    };
    Brivola& w = open_window();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_NE(open_settings(), nullptr);
        settings_city_entry()->setText("Milano");
        choose_interval("2 minuti");
        way.close(w);
        ASSERT_TRUE(dialog_gone());
        EXPECT_EQ(w.monitor().settings().default_city, "");
        EXPECT_EQ(w.monitor().settings().update_interval, 30);
        // No settings file has come into being, not even one with the old values.
        EXPECT_FALSE(fs::exists(store_folder() / "Brivola.conf"));

        ASSERT_NE(open_settings(), nullptr);  // a fresh dialog, from the running settings
        EXPECT_EQ(settings_city_entry()->text(), "");
        EXPECT_EQ(settings_update_combo()->currentText(), "30 secondi");
        press("CHIUDI");
        ASSERT_TRUE(dialog_gone());
    }
    EXPECT_EQ(lookups_of("Milano"), 0);
    EXPECT_EQ(city_entry().text(), "");
}

TEST_F(SettingsDialogTest, ANewIntervalRestartsTheCountdownOfAKnownPlaceAndAnUnchangedOneLeavesIt)
{
    // Stored before the window opens, since the window takes its settings from the store as it
    // starts.
    save_settings("", "italiano", 45, "femminile");
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    ASSERT_TRUE(status().endsWith("Prossimo aggiornamento tra: 45 secondi"));

    const struct { const char* chosen; int stored; bool restarts; } cases[] = {
        {nullptr, 30, true},       // 45 is shown as "30 secondi", so applying it sets 30
        {nullptr, 30, false},
        {"2 minuti", 120, true},
        {"2 minuti", 120, false},  // chosen again: unchanged
        {"1 minuto", 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.chosen ? c.chosen : "as shown") << " " << c.restarts);
        ASSERT_NE(open_settings(), nullptr);
        if (c.chosen)
            choose_interval(c.chosen);
        // A second passes first, so a restart cannot look like a countdown that goes on.
        const int before_tick = w.monitor().next_update_seconds();
        ASSERT_TRUE(wait_for([&] { return w.monitor().next_update_seconds() < before_tick; }));
        const int counting = w.monitor().next_update_seconds();
        const QString shown = status();
        apply();
        EXPECT_EQ(w.monitor().settings().update_interval, c.stored);
        if (c.restarts) {
            // The status shows the full interval while the counter has already taken its first
            // step: after "2 minuti" the text says 120 and the counter 119.
            EXPECT_EQ(w.monitor().next_update_seconds(), c.stored - 1);
            EXPECT_TRUE(status().endsWith(QString("Prossimo aggiornamento tra: %1 secondi").arg(c.stored)))
                << status().toStdString();
        } else {
            EXPECT_EQ(w.monitor().next_update_seconds(), counting);
            EXPECT_EQ(status(), shown);
        }
        EXPECT_TRUE(dialog_gone());
        EXPECT_EQ(load_settings().update_interval, c.stored);
    }
    EXPECT_FALSE(w.monitor().loading());
    // The one lookup is that of the first search: a restarted countdown goes on with the place
    // already found.
    EXPECT_EQ(lookups_of("Milano"), 1);
}

// Before a place is known there is no countdown to restart. The interval is in force at once, but
// it first shows when a reading has arrived.
TEST_F(SettingsDialogTest, WithoutAPlaceANewIntervalWaitsForTheFirstReading)
{
    Brivola& w = open_window();
    const QString shown = status();
    ASSERT_NE(open_settings(), nullptr);
    choose_interval("1 minuto");
    apply();
    ASSERT_TRUE(dialog_gone());
    EXPECT_EQ(w.monitor().settings().update_interval, 60);
    EXPECT_FALSE(w.monitor().countdown_pending());
    EXPECT_EQ(status(), shown);

    search("Milano");
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(status().endsWith("Prossimo aggiornamento tra: 60 secondi")) << status().toStdString();
}

TEST_F(SettingsDialogTest, ANewDefaultCityIsStoredTrimmedAndSearchedShortlyAfter)
{
    Brivola& w = open_window();
    // Text that was left in the search box has to give way to the new default city.
    city_entry().setText("Bologna");
    ASSERT_NE(open_settings(), nullptr);
    settings_city_entry()->setText("  Milano  ");
    apply();
    EXPECT_EQ(w.monitor().settings().default_city, "Milano");
    EXPECT_EQ(load_settings(), (Settings{"Milano", "italiano", 30, "femminile"}));
    EXPECT_EQ(city_entry().text(), "Milano");
    EXPECT_FALSE(w.monitor().loading());  // the search starts 100 ms later
    EXPECT_TRUE(dialog_gone());
    ASSERT_TRUE(wait_for([&] { return w.monitor().location().has_value(); }));
    EXPECT_EQ(lookups_of("Milano"), 1);
    EXPECT_TRUE(wait_idle());
}

TEST_F(SettingsDialogTest, TheSameOrAnEmptyCityStartsNoSearch)
{
    const struct { const char* typed; const char* stored; } cases[] = {
        {" Milano\t", "Milano"},  // the same city once trimmed
        {"   ", ""},
        {"", ""},
    };
    save_settings("Milano", "italiano", 30, "femminile");
    Brivola& w = open_window();
    // The window searches for the stored city by itself, so this wait ends without a search by the
    // test. The request count is taken afterwards and does not include that search as new.
    ASSERT_TRUE(wait_for([&] { return w.monitor().location().has_value(); }));
    const auto requests = service.requests().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << '"');
        // Marks the search box: a city that counted as new would overwrite this text.
        city_entry().setText("Torino");
        ASSERT_NE(open_settings(), nullptr);
        settings_city_entry()->setText(c.typed);
        apply();
        EXPECT_TRUE(dialog_gone());
        EXPECT_EQ(w.monitor().settings().default_city, c.stored);
        EXPECT_EQ(load_settings().default_city, c.stored);
        // Longer than the 100 ms after which a search for a new city would start.
        QTest::qWait(300);
        EXPECT_EQ(city_entry().text(), "Torino");
        EXPECT_FALSE(w.monitor().loading());
    }
    EXPECT_EQ(service.requests().size(), requests);
}

TEST_F(SettingsDialogTest, ANewCityAppliedDuringAPollIsWrittenIntoTheSearchBoxButNotSearched)
{
    // Known to the service, so a search for it would succeed and show in the checks below.
    service.add_place("Torino", FakeOpenMeteo::place("Torino", 45.0703, 7.6869));
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    service.set_forecast_fault(Fault::hang);
    poll_now();  // the poll starts and hangs
    ASSERT_TRUE(w.monitor().loading());

    ASSERT_NE(open_settings(), nullptr);
    settings_city_entry()->setText("Torino");
    apply();
    EXPECT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings().default_city, "Torino");
    // The delayed search falls due while the poll still hangs, and is given up rather than put
    // off: after the release there is neither a lookup of Torino nor a change of place.
    QTest::qWait(300);
    EXPECT_EQ(city_entry().text(), "Torino");

    service.release_hangs();
    EXPECT_TRUE(wait_idle());
    EXPECT_EQ(lookups_of("Torino"), 0);
    EXPECT_EQ(w.monitor().location()->value("name", ""), "Milano");
}

TEST_F(SettingsDialogTest, EnglishAndTheMaleVoiceCannotBeChosenButAStoredOneIsKept)
{
    save_settings("", "inglese", 30, "maschile");
    Brivola& w = open_window();
    ASSERT_NE(open_settings(), nullptr);
    ASSERT_TRUE(radio("English")->isChecked());
    ASSERT_TRUE(radio("Voce maschile")->isChecked());
    // Applied untouched: a checked button keeps its value although it is disabled, so the stored
    // pair comes through.
    apply();
    ASSERT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings(), (Settings{"", "inglese", 30, "maschile"}));
    EXPECT_EQ(w.monitor().settings().interface_language, "inglese");
    EXPECT_EQ(w.monitor().settings().voice_gender, "maschile");

    // Picking the enabled choices works; the disabled ones then cannot take it back.
    ASSERT_NE(open_settings(), nullptr);
    click_radio("Italiano");
    click_radio("Voce femminile");
    EXPECT_EQ(dialog()->chosen().interface_language, "italiano");
    EXPECT_EQ(dialog()->chosen().voice_gender, "femminile");
    // Disabled buttons ignore the click, so the choice just made stays.
    click_radio("English");
    click_radio("Voce maschile");
    EXPECT_EQ(dialog()->chosen().interface_language, "italiano");
    EXPECT_EQ(dialog()->chosen().voice_gender, "femminile");
    EXPECT_TRUE(radio("Italiano")->isChecked());
    EXPECT_FALSE(radio("English")->isChecked());
    EXPECT_TRUE(radio("Voce femminile")->isChecked());
    EXPECT_FALSE(radio("Voce maschile")->isChecked());
    apply();
    ASSERT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings(), (Settings{"", "italiano", 30, "femminile"}));
    EXPECT_EQ(w.monitor().settings().interface_language, "italiano");
    EXPECT_EQ(w.monitor().settings().voice_gender, "femminile");
}

TEST_F(SettingsDialogTest, AStoreThatCannotBeWrittenKeepsTheDialogOpenAndTheNewValuesInForce)
{
    service.add_place("Torino", FakeOpenMeteo::place("Torino", 45.0703, 7.6869));
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    block_store();
    // Proves that the block works; with a store that could be written, the rest would test an
    // ordinary apply.
    ASSERT_THROW(save_settings("", "italiano", 30, "femminile"), std::runtime_error);

    const QPointer<SettingsDialog> dialog = open_settings();
    ASSERT_FALSE(dialog.isNull());
    settings_city_entry()->setText(" Torino ");
    choose_interval("2 minuti");
    // The countdown stands on the third line of the status; the first two belong to the reading
    // and must outlast the restart unchanged.
    const QString reading_lines = status().section('\n', 0, 1);
    testing::internal::CaptureStdout();
    apply();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    // One line that says it once: the store's own description of the failure.
    EXPECT_EQ(printed.rfind("Errore: impossibile salvare le impostazioni: scrittura non riuscita in ", 0), 0u) << printed;
    // The first and the last place of "salva" are the same, so it occurs once and the message does
    // not repeat itself.
    EXPECT_EQ(printed.find("salva"), printed.rfind("salva")) << printed;

    // In force for the rest of the run, countdown restarted; nothing else shown.
    EXPECT_EQ(w.monitor().settings().default_city, "Torino");
    EXPECT_EQ(w.monitor().settings().update_interval, 120);
    EXPECT_EQ(w.monitor().next_update_seconds(), 119);
    EXPECT_EQ(status(), reading_lines + "\nProssimo aggiornamento tra: 120 secondi");
    QTest::qWait(300);
    EXPECT_EQ(this->dialog(), dialog);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    // The entry still shows the text as typed, with its blanks, although the monitor holds it
    // trimmed.
    EXPECT_EQ(settings_city_entry()->text(), " Torino ");
    EXPECT_EQ(settings_update_combo()->currentText(), "2 minuti");
    // The search box is filled and the search started only after a store that worked, so the box
    // is still empty and no lookup is made.
    EXPECT_EQ(city_entry().text(), "");
    EXPECT_EQ(lookups_of("Torino"), 0);

    // Once the store can be written again: stored and closed, but the values are no longer new.
    unblock_store();
    const int counting = w.monitor().next_update_seconds();
    testing::internal::CaptureStdout();
    apply();
    testing::internal::GetCapturedStdout();
    // Torino and 120 seconds have been in force since the failed attempt, so this apply counts as
    // no change: the countdown goes on and no search starts.
    EXPECT_EQ(w.monitor().next_update_seconds(), counting);
    EXPECT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings(), (Settings{"Torino", "italiano", 120, "femminile"}));
    QTest::qWait(300);
    EXPECT_EQ(city_entry().text(), "");
    EXPECT_FALSE(w.monitor().loading());
    EXPECT_EQ(lookups_of("Torino"), 0);
}

TEST_F(SettingsDialogTest, NightRecoloursItsPanelTextsEntryAndButtonsButNotItsBackgroundRadiosOrComboBox)
{
    Brivola& w = open_window();
    SettingsDialog* dialog = open_settings();
    ASSERT_NE(dialog, nullptr);
    ThemedFrame* panel = nullptr;
    // The panel is known by its day colour, so it has to be found before night mode changes the
    // fill.
    for (ThemedFrame* frame : dialog->findChildren<ThemedFrame*>())
        if (!panel && frame->fill() == PANEL_COLOR)
            panel = frame;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->border_color(), BORDER_COLOR);
    ThemedButton* apply_button = button("APPLICA");
    ThemedButton* close_button = button("CHIUDI");
    ASSERT_NE(apply_button, nullptr);
    ASSERT_NE(close_button, nullptr);
    EXPECT_EQ(apply_button->hover_color(), "#1F78E0");
    EXPECT_EQ(close_button->hover_color(), "#24445D");

    // The radio buttons and the combo box are compared by their style sheets, which night mode
    // must leave as they are.
    auto unthemed_styles = [&] {
        QStringList styles;
        for (const ThemedRadioButton* r : dialog->findChildren<ThemedRadioButton*>())
            styles << r->styleSheet();
        styles << settings_update_combo()->styleSheet();
        return styles;
    };
    const QStringList day = themed_colours(dialog);
    const QStringList day_styles = unthemed_styles();
    const ColorMap to_night = color_map();
    QStringList night;
    // The expected night list is built from the day list, place by place; a colour that the map
    // lacks is expected to stay.
    for (const QString& colour : day)
        night << (to_night.contains(colour) ? to_night.at(colour) : colour);

    w._apply_night_mode(true);
    EXPECT_EQ(themed_colours(dialog), night);
    EXPECT_EQ(panel->fill(), PANEL_COLOR_NIGHT);
    EXPECT_EQ(panel->border_color(), BORDER_COLOR_NIGHT);
    EXPECT_EQ(apply_button->fill(), ACCENT_COLOR_NIGHT);
    EXPECT_EQ(apply_button->hover_color(), to_night.at("#1F78E0"));
    EXPECT_EQ(close_button->fill(), PANEL_COLOR_2_NIGHT);
    EXPECT_EQ(settings_city_entry()->fill(), PANEL_COLOR_2_NIGHT);
    EXPECT_EQ(settings_city_entry()->text_color(), TEXT_COLOR_NIGHT);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(BG_COLOR));
    EXPECT_EQ(unthemed_styles(), day_styles);

    // Day mode has to give back the very list read at the start, so the change to night may lose
    // nothing.
    w._apply_night_mode(false);
    EXPECT_EQ(themed_colours(dialog), day);
}

}  // namespace
