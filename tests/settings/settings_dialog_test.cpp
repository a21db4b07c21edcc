#include "app/window_fixture.h"

#include "core/palette.h"
#include "panels/day_night_palette.h"
#include "settings/settings_dialog.h"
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

const QStringList interval_labels = {"30 secondi", "1 minuto", "90 secondi", "2 minuti",
                                     "5 minuti",   "10 minuti", "15 minuti"};

class SettingsDialog : public WindowTest {
protected:
    QDialog* open_settings()
    {
        window->_open_settings();
        return window->settings_window.data();
    }

    template <typename Widget>
    Widget* in_dialog(const QString& text) const
    {
        if (!window->settings_window)
            return nullptr;
        for (Widget* widget : window->settings_window->findChildren<Widget*>())
            if (widget->text() == text)
                return widget;
        return nullptr;
    }

    ThemedButton* button(const QString& text) const { return in_dialog<ThemedButton>(text); }
    ThemedRadioButton* radio(const QString& text) const { return in_dialog<ThemedRadioButton>(text); }

    void press(const QString& text)
    {
        ThemedButton* found = button(text);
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
        const int index = window->settings_update_combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        window->settings_update_combo->setCurrentIndex(index);
    }

    bool dialog_gone() { return wait_for([this] { return window->settings_window.isNull(); }, 2000); }

    // Geocoding requests for `city` so far.
    long lookups_of(const std::string& city) const
    {
        const std::vector<std::string> all = service.requests();
        return std::count_if(all.begin(), all.end(), [&](const std::string& request) {
            return request.starts_with("/v1/search?name=" + city + "&");
        });
    }

    // The store lives in <settings_dir>/Brivola; a plain file there stops it being written,
    // even for root.
    fs::path store_folder() const { return settings_dir.path() / "Brivola"; }
    void block_store() const
    {
        fs::remove_all(store_folder());
        std::ofstream(store_folder()) << "in the way";
    }
    void unblock_store() const { fs::remove(store_folder()); }
};

TEST(SettingsDialogSize, CoversTheSameScreenPixelsAtEveryScaleWithinTheAvailableArea)
{
    const QSize roomy(4000, 3000);
    const struct { double scale; QSize available; QSize size; } cases[] = {
        {1.0, roomy, {705, 960}},
        {1.25, roomy, {564, 768}},
        {1.5, roomy, {470, 640}},
        {1.75, roomy, {402, 548}},  // truncated, not rounded
        {2.0, roomy, {352, 480}},
        {1.0, {1024, 700}, {705, 700}},
        {1.0, {600, 2000}, {600, 960}},
        {1.25, {500, 500}, {500, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings_dialog_size(c.scale, c.available), c.size) << c.scale << " " << c.available.width() << "x"
                                                                      << c.available.height();
}

TEST_F(SettingsDialog, TheSettingsButtonOpensOneDialogAndBringsItBackWithItsEdits)
{
    Brivola& w = open_window();
    ThemedButton* gear = nullptr;
    for (ThemedButton* candidate : w.findChildren<ThemedButton*>())
        if (candidate->text() == "⚙  IMPOSTAZIONI")
            gear = candidate;
    ASSERT_NE(gear, nullptr);

    QTest::mouseClick(gear, Qt::LeftButton);
    const QPointer<QDialog> dialog = w.settings_window;
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Impostazioni");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), &w);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->size(), settings_dialog_size(dialog->devicePixelRatio(), dialog->screen()->availableSize()));

    w.settings_city_entry->setText("Torino");
    choose_interval("5 minuti");
    QTest::mouseClick(gear, Qt::LeftButton);
    w._open_settings();
    EXPECT_EQ(w.settings_window, dialog);
    EXPECT_EQ(w.findChildren<QDialog*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(w.settings_city_entry->text(), "Torino");
    EXPECT_EQ(w.settings_update_combo->currentText(), "5 minuti");
    EXPECT_EQ(w.default_city, "");
    EXPECT_EQ(w.update_interval_seconds, 30);
}

TEST_F(SettingsDialog, StartsFromTheRunningSettings)
{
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
        w.default_city = c.city;
        w.interface_language = c.language;
        w.update_interval_seconds = c.interval;
        w.voice_gender = c.voice;
        ASSERT_NE(open_settings(), nullptr);

        EXPECT_EQ(w.settings_city_entry->text(), c.city);
        EXPECT_EQ(w.settings_city_entry->placeholderText(), "Inserisci una città...");
        QStringList items;
        for (int n = 0; n < w.settings_update_combo->count(); ++n)
            items << w.settings_update_combo->itemText(n);
        EXPECT_EQ(items, interval_labels);
        EXPECT_FALSE(w.settings_update_combo->isEditable());
        EXPECT_EQ(w.settings_update_combo->currentText(), c.shown_interval);
        EXPECT_EQ(w.settings_language, c.language);
        EXPECT_EQ(w.settings_voice, c.voice);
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

TEST_F(SettingsDialog, ClosingWithoutApplyingStoresNothingAndDropsTheEdits)
{
    const struct { const char* way; std::function<void(Brivola&)> close; } ways[] = {
        {"CHIUDI", [this](Brivola&) { press("CHIUDI"); }},
        {"close control", [](Brivola& w) { w.settings_window->close(); }},
        {"Escape", [](Brivola& w) { QTest::keyClick(w.settings_city_entry, Qt::Key_Escape); }},
    };
    Brivola& w = open_window();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_NE(open_settings(), nullptr);
        w.settings_city_entry->setText("Milano");
        choose_interval("2 minuti");
        way.close(w);
        ASSERT_TRUE(dialog_gone());
        EXPECT_EQ(w.default_city, "");
        EXPECT_EQ(w.update_interval_seconds, 30);
        EXPECT_FALSE(fs::exists(store_folder() / "Brivola.conf"));

        ASSERT_NE(open_settings(), nullptr);  // a fresh dialog, from the running settings
        EXPECT_EQ(w.settings_city_entry->text(), "");
        EXPECT_EQ(w.settings_update_combo->currentText(), "30 secondi");
        press("CHIUDI");
        ASSERT_TRUE(dialog_gone());
    }
    EXPECT_EQ(lookups_of("Milano"), 0);
    EXPECT_EQ(city_entry().text(), "");
}

TEST_F(SettingsDialog, ANewIntervalRestartsTheCountdownOfAKnownPlaceAndAnUnchangedOneLeavesIt)
{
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
        w.next_update_seconds = 12;  // some way into the countdown
        ASSERT_NE(open_settings(), nullptr);
        if (c.chosen)
            choose_interval(c.chosen);
        const int counting = w.next_update_seconds;
        const QString shown = status();
        apply();
        EXPECT_EQ(w.update_interval_seconds, c.stored);
        if (c.restarts) {
            EXPECT_EQ(w.next_update_seconds, c.stored - 1);
            EXPECT_TRUE(status().endsWith(QString("Prossimo aggiornamento tra: %1 secondi").arg(c.stored)))
                << status().toStdString();
        } else {
            EXPECT_EQ(w.next_update_seconds, counting);
            EXPECT_EQ(status(), shown);
        }
        EXPECT_TRUE(dialog_gone());
        EXPECT_EQ(load_settings().update_interval, c.stored);
    }
    EXPECT_FALSE(w.loading);
    EXPECT_EQ(lookups_of("Milano"), 1);
}

TEST_F(SettingsDialog, WithoutAPlaceANewIntervalWaitsForTheFirstReading)
{
    Brivola& w = open_window();
    const QString shown = status();
    ASSERT_NE(open_settings(), nullptr);
    choose_interval("1 minuto");
    apply();
    ASSERT_TRUE(dialog_gone());
    EXPECT_EQ(w.update_interval_seconds, 60);
    EXPECT_EQ(w.countdown_after_id, nullptr);
    EXPECT_EQ(status(), shown);

    search("Milano");
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(status().endsWith("Prossimo aggiornamento tra: 60 secondi")) << status().toStdString();
}

TEST_F(SettingsDialog, ANewDefaultCityIsStoredTrimmedAndSearchedShortlyAfter)
{
    Brivola& w = open_window();
    city_entry().setText("Bologna");
    ASSERT_NE(open_settings(), nullptr);
    w.settings_city_entry->setText("  Milano  ");
    apply();
    EXPECT_EQ(w.default_city, "Milano");
    EXPECT_EQ(load_settings(), (Settings{"Milano", "italiano", 30, "femminile"}));
    EXPECT_EQ(city_entry().text(), "Milano");
    EXPECT_FALSE(w.loading);  // the search starts 100 ms later
    EXPECT_TRUE(dialog_gone());
    ASSERT_TRUE(wait_for([&] { return w.location.has_value(); }));
    EXPECT_EQ(lookups_of("Milano"), 1);
    EXPECT_TRUE(wait_idle());
}

TEST_F(SettingsDialog, TheSameOrAnEmptyCityStartsNoSearch)
{
    const struct { const char* typed; const char* stored; } cases[] = {
        {" Milano\t", "Milano"},  // the same city once trimmed
        {"   ", ""},
        {"", ""},
    };
    Brivola& w = open_window();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << '"');
        w.default_city = "Milano";
        city_entry().setText("Torino");
        ASSERT_NE(open_settings(), nullptr);
        w.settings_city_entry->setText(c.typed);
        apply();
        EXPECT_TRUE(dialog_gone());
        EXPECT_EQ(w.default_city, c.stored);
        EXPECT_EQ(load_settings().default_city, c.stored);
        QTest::qWait(300);
        EXPECT_EQ(city_entry().text(), "Torino");
        EXPECT_FALSE(w.loading);
    }
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(SettingsDialog, ANewCityAppliedDuringAPollIsWrittenIntoTheSearchBoxButNotSearched)
{
    service.add_place("Torino", FakeOpenMeteo::place("Torino", 45.0703, 7.6869));
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    service.set_forecast_fault(Fault::hang);
    poll_now();  // the poll starts and hangs
    ASSERT_TRUE(w.loading);

    ASSERT_NE(open_settings(), nullptr);
    w.settings_city_entry->setText("Torino");
    apply();
    EXPECT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings().default_city, "Torino");
    QTest::qWait(300);
    EXPECT_EQ(city_entry().text(), "Torino");

    service.release_hangs();
    EXPECT_TRUE(wait_idle());
    EXPECT_EQ(lookups_of("Torino"), 0);
    EXPECT_EQ(w.location->value("name", ""), "Milano");
}

TEST_F(SettingsDialog, EnglishAndTheMaleVoiceCannotBeChosenButAStoredOneIsKept)
{
    save_settings("", "inglese", 30, "maschile");
    Brivola& w = open_window();
    ASSERT_NE(open_settings(), nullptr);
    ASSERT_TRUE(radio("English")->isChecked());
    ASSERT_TRUE(radio("Voce maschile")->isChecked());
    apply();
    ASSERT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings(), (Settings{"", "inglese", 30, "maschile"}));
    EXPECT_EQ(w.interface_language, "inglese");
    EXPECT_EQ(w.voice_gender, "maschile");

    // Picking the enabled choices works; the disabled ones then cannot take it back.
    ASSERT_NE(open_settings(), nullptr);
    click_radio("Italiano");
    click_radio("Voce femminile");
    EXPECT_EQ(w.settings_language, "italiano");
    EXPECT_EQ(w.settings_voice, "femminile");
    click_radio("English");
    click_radio("Voce maschile");
    EXPECT_EQ(w.settings_language, "italiano");
    EXPECT_EQ(w.settings_voice, "femminile");
    EXPECT_TRUE(radio("Italiano")->isChecked());
    EXPECT_FALSE(radio("English")->isChecked());
    EXPECT_TRUE(radio("Voce femminile")->isChecked());
    EXPECT_FALSE(radio("Voce maschile")->isChecked());
    apply();
    ASSERT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings(), (Settings{"", "italiano", 30, "femminile"}));
    EXPECT_EQ(w.interface_language, "italiano");
    EXPECT_EQ(w.voice_gender, "femminile");
}

TEST_F(SettingsDialog, AStoreThatCannotBeWrittenKeepsTheDialogOpenAndTheNewValuesInForce)
{
    service.add_place("Torino", FakeOpenMeteo::place("Torino", 45.0703, 7.6869));
    Brivola& w = open_window();
    search("Milano");
    ASSERT_TRUE(wait_idle());
    block_store();
    ASSERT_THROW(save_settings("", "italiano", 30, "femminile"), std::runtime_error);

    const QPointer<QDialog> dialog = open_settings();
    ASSERT_FALSE(dialog.isNull());
    w.settings_city_entry->setText(" Torino ");
    choose_interval("2 minuti");
    const QString reading_lines = status().section('\n', 0, 1);
    testing::internal::CaptureStdout();
    apply();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    // One line that says it once: the store's own description of the failure.
    EXPECT_EQ(printed.rfind("Errore: impossibile salvare le impostazioni: scrittura non riuscita in ", 0), 0u) << printed;
    EXPECT_EQ(printed.find("salva"), printed.rfind("salva")) << printed;

    // In force for the rest of the run, countdown restarted; nothing else shown.
    EXPECT_EQ(w.default_city, "Torino");
    EXPECT_EQ(w.update_interval_seconds, 120);
    EXPECT_EQ(w.next_update_seconds, 119);
    EXPECT_EQ(status(), reading_lines + "\nProssimo aggiornamento tra: 120 secondi");
    QTest::qWait(300);
    EXPECT_EQ(w.settings_window, dialog);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(w.settings_city_entry->text(), " Torino ");
    EXPECT_EQ(w.settings_update_combo->currentText(), "2 minuti");
    EXPECT_EQ(city_entry().text(), "");
    EXPECT_EQ(lookups_of("Torino"), 0);

    // Once the store can be written again: stored and closed, but the values are no longer new.
    unblock_store();
    w.next_update_seconds = 50;
    testing::internal::CaptureStdout();
    apply();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(w.next_update_seconds, 50);
    EXPECT_TRUE(dialog_gone());
    EXPECT_EQ(load_settings(), (Settings{"Torino", "italiano", 120, "femminile"}));
    QTest::qWait(300);
    EXPECT_EQ(city_entry().text(), "");
    EXPECT_FALSE(w.loading);
    EXPECT_EQ(lookups_of("Torino"), 0);
}

TEST_F(SettingsDialog, NightRecoloursItsPanelTextsEntryAndButtonsButNotItsBackgroundRadiosOrComboBox)
{
    Brivola& w = open_window();
    QDialog* dialog = open_settings();
    ASSERT_NE(dialog, nullptr);
    ThemedFrame* panel = nullptr;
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

    auto unthemed_styles = [&] {
        QStringList styles;
        for (const ThemedRadioButton* r : dialog->findChildren<ThemedRadioButton*>())
            styles << r->styleSheet();
        styles << w.settings_update_combo->styleSheet();
        return styles;
    };
    const QStringList day = themed_colours(dialog);
    const QStringList day_styles = unthemed_styles();
    const ColorMap to_night = color_map();
    QStringList night;
    for (const QString& colour : day)
        night << (to_night.contains(colour) ? to_night.at(colour) : colour);

    w._apply_night_mode(true);
    EXPECT_EQ(themed_colours(dialog), night);
    EXPECT_EQ(panel->fill(), PANEL_COLOR_NIGHT);
    EXPECT_EQ(panel->border_color(), BORDER_COLOR_NIGHT);
    EXPECT_EQ(apply_button->fill(), ACCENT_COLOR_NIGHT);
    EXPECT_EQ(apply_button->hover_color(), to_night.at("#1F78E0"));
    EXPECT_EQ(close_button->fill(), PANEL_COLOR_2_NIGHT);
    EXPECT_EQ(w.settings_city_entry->fill(), PANEL_COLOR_2_NIGHT);
    EXPECT_EQ(w.settings_city_entry->text_color(), TEXT_COLOR_NIGHT);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(BG_COLOR));
    EXPECT_EQ(unthemed_styles(), day_styles);

    w._apply_night_mode(false);
    EXPECT_EQ(themed_colours(dialog), day);
}

}  // namespace
