#include "window_fixture.h"

#include "app/settings_dialog.h"
#include "toolkit/themed_combo_box.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_radio_button.h"

#include <QAccessible>
#include <QApplication>

namespace {

QString accessible(QWidget* widget, QAccessible::Text what)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QString();
}

// The widgets that Tab visits from `first` on, in order, until it comes back to `first`.
std::vector<QWidget*> tab_chain(QWidget* first)
{
    std::vector<QWidget*> chain;
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() < 100);
    return chain;
}

// Every visible text of the window reaches screen readers in words: nothing that a voice would
// spell out or misread, no abbreviation; every picture and control has a name.
void expect_every_text_in_words(Brivola& w, const ThemedLabel& strong_wind)
{
    std::vector<QWidget*> widgets;
    for (QWidget* widget : w.findChildren<QWidget*>())
        if (widget->isVisible())
            widgets.push_back(widget);
    for (QWidget* widget : widgets) {
        const QString name = accessible(widget, QAccessible::Name);
        if (auto* label = qobject_cast<ThemedLabel*>(widget)) {
            if (!label->text().isEmpty()) {
                // The text in words: nothing that a voice would spell out or misread, no
                // abbreviation. A label that only draws a symbol is not read at all.
                if (QAccessible::queryAccessibleInterface(label)->state().invisible)
                    continue;
                EXPECT_FALSE(name.isEmpty()) << label->text().toStdString();
                EXPECT_FALSE(name.contains("millimetri") && !label->text().contains(" mm")) << name.toStdString();
                for (const char* symbol : {"°", "%", "/", "→", "↑", "↓", "↙", "hPa", "km/h", " mm", " cm", " km", "--",
                                           "N/D", "vers.", "CC BY", "⚙", "📍", "🕐", "ⓘ"})
                    EXPECT_FALSE(name.contains(QString::fromUtf8(symbol))) << name.toStdString();
            }
            else if (label != &strong_wind)
                EXPECT_FALSE(name.isEmpty()) << "a picture without words";
        } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<ThemedComboBox*>(widget)) {
            EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
        }
    }
}

TEST_F(WindowTest, ScreenReadersGetEveryTextAndTheWordsOfThePictures)
{
    Brivola& w = open_window();
    {
        SCOPED_TRACE("before any search");
        expect_every_text_in_words(w, label("strong_wind_label"));
    }
    // A place whose name holds unit letters is said as it is written.
    service.add_place("Somma Lombardo", FakeOpenMeteo::place("Somma Lombardo", 45.68, 8.7));
    search("Somma Lombardo");
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(accessible(&label("location_label"), QAccessible::Name), "Somma Lombardo");
    // The sun line's name follows the place's clock as its text does.
    ASSERT_TRUE(wait_for([&] { return label("sun_label").text().contains("(Ora di Somma Lombardo: "); }, 2500));
    EXPECT_TRUE(accessible(&label("sun_label"), QAccessible::Name).contains("Ora di Somma Lombardo: "));
    w._open_settings();
    ASSERT_NE(w.findChild<SettingsDialog*>(), nullptr);
    {
        SCOPED_TRACE("with a reading and the settings dialog");
        expect_every_text_in_words(w, label("strong_wind_label"));
    }
    auto& first_card = named<ThemedFrame>(w, "forecast_card_0");
    EXPECT_EQ(accessible(&label("weather_icon_label"), QAccessible::Name), "coperto");
    EXPECT_EQ(accessible(&named<ThemedLabel>(first_card, "icon"), QAccessible::Name), "pioggia debole");
    EXPECT_EQ(accessible(&first_card, QAccessible::Description),
              "lunedì 10 marzo: pioggia debole, massima 12,0 gradi, minima 6,3, pioggia 80 per cento");
    auto& temperature_row = named<ThemedFrame>(w, "variation_row_temperature_2m");
    EXPECT_EQ(accessible(&named<ThemedLabel>(temperature_row, "arrow"), QAccessible::Description), "senza variazioni");
    EXPECT_EQ(accessible(w.findChild<QAbstractButton*>("settings_button"), QAccessible::Name), "IMPOSTAZIONI");
    EXPECT_EQ(accessible(&named<ThemedLabel>(w, "location_panel_title"), QAccessible::Name), "INFORMAZIONI LOCALITÀ");
    EXPECT_EQ(accessible(&city_entry(), QAccessible::Description), "Cerca una città...");
}

TEST_F(WindowTest, PanelsAreNamedGroupsThatTabReachesAfterTheHeaderInReadingOrder)
{
    Brivola& w = open_window();
    std::vector<QString> stops;
    for (QWidget* widget : tab_chain(&city_entry())) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            stops.push_back(button->text());
        else if (widget == &city_entry())
            stops.push_back("search box");
        else
            stops.push_back(accessible(widget, QAccessible::Name));
    }
    EXPECT_EQ(stops, (std::vector<QString>{"search box", "CERCA", "⚙  IMPOSTAZIONI", "Meteo attuale", "Previsioni",
                                           "Ultima variazione", "Informazioni località", "Stato aggiornamento",
                                           "Crediti"}));
    // No frame reaches assistive technology as a window of its own: the stops of Tab are
    // sections, the other frames groups.
    for (ThemedFrame* frame : w.findChildren<ThemedFrame*>()) {
        const bool stop = frame->focusPolicy() & Qt::TabFocus;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->role(),
                  stop ? QAccessible::Section : QAccessible::Grouping)
            << frame->objectName().toStdString();
    }

    w._open_settings();
    auto* settings = w.findChild<SettingsDialog*>();
    ASSERT_NE(settings, nullptr);
    auto* city = settings->findChild<ThemedEntry*>("settings_city_entry");
    auto* interval = settings->findChild<ThemedComboBox*>("settings_update_combo");
    ASSERT_NE(city, nullptr);
    ASSERT_NE(interval, nullptr);
    std::vector<QString> dialog;
    for (QWidget* widget : tab_chain(city)) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            dialog.push_back(button->text());
        else if (widget == city)
            dialog.push_back("city");
        else if (widget == interval)
            dialog.push_back("interval");
    }
    EXPECT_EQ(dialog, (std::vector<QString>{"city", "Italiano", "interval", "Voce femminile", "CHIUDI", "APPLICA"}));
}

TEST_F(WindowTest, TheFocusStartsInTheSearchBoxAndMovesToTheWeatherItFound)
{
    Brivola& w = open_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), &city_entry());
    search("Milano");
    ASSERT_TRUE(wait_idle());
    auto& weather = named<ThemedFrame>(w, "current_weather_panel");
    EXPECT_EQ(QApplication::focusWidget(), &weather);
    EXPECT_EQ(city_entry().text(), "");
    // What a screen reader says there: the whole reading, in words.
    const QString said = accessible(&weather, QAccessible::Description);
    EXPECT_TRUE(said.startsWith("Milano. Provincia o Regione: Lombardia, Paese: Italia. Temperatura 12,3 gradi, "))
        << said.toStdString();
    EXPECT_TRUE(said.contains("Direzione vento sud, 180 gradi.")) << said.toStdString();
    EXPECT_EQ(accessible(&named<ThemedFrame>(w, "forecast_row"), QAccessible::Description).count("per cento."), 4);
    EXPECT_EQ(accessible(&named<ThemedFrame>(w, "variations_panel"), QAccessible::Description),
              "Nessuna variazione rispetto al dato precedente.");
    // The check's time of day in words, as the data time.
    const QString status_said = accessible(&named<ThemedFrame>(w, "status_panel"), QAccessible::Description);
    EXPECT_TRUE(status_said.startsWith("Ultimo controllo: ")) << status_said.toStdString();
    EXPECT_TRUE(status_said.endsWith(" secondi. Ultimo dato: 9 marzo 2025 alle 14 e 45.")) << status_said.toStdString();
    EXPECT_TRUE(accessible(&named<ThemedFrame>(w, "location_panel"), QAccessible::Description)
                    .startsWith("Località: Milano, Provincia o Regione: Lombardia. Paese: Italia, Coordinate: "));
}

// CERCA pressed with Space is disabled while the search runs, and Qt moves the focus on; after a
// failure the focus is back in the search box, its text selected to be typed over.
TEST_F(WindowTest, AFailedSearchGivesTheFocusBackToTheSearchBoxWithItsTextSelected)
{
    Brivola& w = open_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    city_entry().setText("Atlantide");
    search_button().setFocus();
    QTest::keyClick(&search_button(), Qt::Key_Space);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(status(), "Errore: Nessuna località trovata per 'Atlantide'.");
    EXPECT_EQ(QApplication::focusWidget(), &city_entry());
    EXPECT_EQ(city_entry().selectedText(), "Atlantide");

    // The failure told to assistive technology is the status line in words.
    service.set_geocoding_fault(FakeOpenMeteo::Fault::http_400);
    search("Milano");
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(status(), "Errore di rete/API: il servizio 127.0.0.1 ha risposto con lo stato HTTP 400");
    EXPECT_EQ(named<QWidget>(w, "failure_notice").accessibleName(),
              "Errore di rete o API: il servizio 127.0.0.1 ha risposto con lo stato HTTP 400");
}

TEST_F(WindowTest, TheDialogsControlsAreNamedByTheirHeadings)
{
    Brivola& w = open_window();
    w._open_settings();
    auto* settings = w.findChild<SettingsDialog*>();
    ASSERT_NE(settings, nullptr);
    auto& city = named<ThemedEntry>(*settings, "settings_city_entry");
    city.setText("Bergamo");
    EXPECT_EQ(accessible(&city, QAccessible::Name), "Città predefinita");
    EXPECT_EQ(accessible(&city, QAccessible::Value), "Bergamo");
    auto& interval = named<ThemedComboBox>(*settings, "settings_update_combo");
    EXPECT_EQ(interval.accessibleName(), "Tempo di aggiornamento");
    EXPECT_EQ(accessible(&interval, QAccessible::Value), "30 secondi");
    // Linux's accessibility bus names a combo box by its text, so the heading is its description.
    EXPECT_EQ(accessible(&interval, QAccessible::Description), "Tempo di aggiornamento");
    std::vector<QString> groups;
    for (auto* radio : settings->findChildren<ThemedRadioButton*>()) {
        groups.push_back(accessible(radio->parentWidget(), QAccessible::Name));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(radio)->state().disabled, !radio->isEnabled());
    }
    EXPECT_EQ(groups, (std::vector<QString>{"Lingua dell'interfaccia e della voce", "Lingua dell'interfaccia e della voce",
                                            "Tipo di voce", "Tipo di voce"}));
}

TEST_F(WindowTest, TheSettingsButtonHasAShortcutShownInItsTooltip)
{
    Brivola& w = open_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    city_entry().setFocus();
    QTest::keyClick(&city_entry(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(wait_for([&] { return w.findChild<SettingsDialog*>() != nullptr; }, 1000));
    for (const auto* button : w.findChildren<ThemedButton*>())
        if (button->text() == "⚙  IMPOSTAZIONI")
            EXPECT_EQ(button->toolTip(), "Impostazioni (Ctrl+,)");
}

}  // namespace
