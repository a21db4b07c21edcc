#include "app/window_fixture.h"

#include "core/palette.h"
#include "toolkit/themed_frame.h"


using nlohmann::json;
using Fault = FakeOpenMeteo::Fault;

namespace {

class WeatherPanels : public WindowTest {
protected:
    // Monitors Milano, its first reading shown with its icons.
    Brivola& monitor()
    {
        Brivola& w = open_window();
        search("Milano");
        EXPECT_TRUE(wait_idle());
        EXPECT_TRUE(icons_shown());
        return w;
    }

    // Starts a poll at once and waits for its outcome and its icons.
    bool poll()
    {
        poll_now();
        return wait_idle() && icons_shown();
    }

    bool icons_shown() { return wait_for([this] { return window->icon_cuts_in_flight == 0; }); }

    // Every text and image of the two main panels, in widget order.
    QStringList panel_contents() const
    {
        QStringList contents;
        for (const ThemedLabel* label : window->main->findChildren<ThemedLabel*>())
            contents << label->text() + "|" + label->text_color() + "|" + QString::number(label->image().cacheKey());
        return contents;
    }

    static QString text(const ThemedLabel* label) { return label->text(); }
};

TEST_F(WeatherPanels, ShowTheSearchedPlaceItsForecastAndNoChangeYet)
{
    Brivola& w = monitor();
    const struct { const ThemedLabel* label; const char* text; } shown[] = {
        {w.location_label, "Milano"},
        {w.region_label, "Provincia/Regione: Lombardia  •  Paese: Italia"},
        {w.temperature_label, "12.3°C"},
        {w.condition_label, "COPERTO"},
        {w.strong_wind_label, ""},
        {w.apparent_label, "Percepita 10.9°C"},
        {w.cloud_label, "Nuvolosità 85%"},
        {w.humidity_label, "65 %"},
        {w.pressure_label, "1013.2 hPa"},
        {w.wind_label, "11.2 km/h"},
        {w.gust_label, "30.2 km/h"},
        {w.precipitation_label, "0.0 mm"},
        {w.snow_label, "0.0 cm"},
        {w.visibility_label, "24.1 km"},
        {w.wind_direction_label, "↑  sud (180°)"},
        {w.data_time_label, "Orario del dato: 09/03/2025 alle 14:45 (ora locale)"},
        {w.forecast_cards[0].day, "10/03\nLunedì"},
        {w.forecast_cards[0].temperature, "12.0° / 6.3°"},
        {w.forecast_cards[0].rain, "Pioggia 80%"},
        {w.forecast_cards[3].day, "13/03\nGiovedì"},
        {w.forecast_cards[3].temperature, "13.0° / 7.2°"},
        {w.forecast_cards[3].rain, "Pioggia 60%"},
        {w.variation_time_label, "Nessuna variazione rispetto al dato precedente"},
        {w.variation_rows.at("temperature_2m").value, "—"},
        {w.variation_rows.at("visibility").arrow, "—"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(text(s.label), s.text);
    // The reading's own time shows until the next tick of the clock puts the place's in.
    EXPECT_TRUE(text(w.sun_label).startsWith("Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 ("));
    EXPECT_EQ(w.monitor().sunrise_time(), "06:35");
    EXPECT_EQ(w.monitor().sunset_time(), "18:12");
    EXPECT_EQ(w.weather_icon_label->image().size(), QSize(120, 120));
    for (const auto& card : w.forecast_cards)
        EXPECT_EQ(card.icon->image().size(), QSize(45, 45));
}

TEST_F(WeatherPanels, ANewReadingShowsWhatRoseAndFell)
{
    Brivola& w = monitor();
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"},
                                                  {"temperature_2m", 12.8},
                                                  {"relative_humidity_2m", 60},
                                                  {"wind_direction_10m", 200},
                                                  {"wind_speed_10m", 35},
                                                  {"rain", 0.4}}));
    ASSERT_TRUE(poll());
    EXPECT_EQ(text(w.variation_time_label), "Variazione: dato precedente → 09/03/2025 alle 15:00");
    const struct { const char* key; const char* value; const char* arrow; const char* color; } rows[] = {
        {"temperature_2m", "12.3°C  →  12.8°C", "↑", GREEN},
        {"relative_humidity_2m", "65%  →  60%", "↓", RED},
        {"wind_direction_10m", "sud (180°)  →  sud-sud-ovest (200°)", "—", SECONDARY_TEXT},
        {"wind_speed_10m", "11.2 km/h  →  35.0 km/h", "↑", GREEN},
        {"apparent_temperature", "—", "—", SECONDARY_TEXT},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        const Brivola::VariationRow& row = w.variation_rows.at(r.key);
        EXPECT_EQ(row.value->text(), r.value);
        EXPECT_EQ(row.arrow->text(), r.arrow);
        EXPECT_EQ(row.arrow->text_color(), r.color);
    }
    EXPECT_EQ(text(w.strong_wind_label), "VENTO FORTE");
    EXPECT_EQ(text(w.temperature_label), "12.8°C");
}

TEST_F(WeatherPanels, ARowThatDidNotChangeThisTimeGoesBackToTheDash)
{
    Brivola& w = monitor();
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}, {"temperature_2m", 12.8}}));
    ASSERT_TRUE(poll());
    ASSERT_EQ(w.variation_rows.at("temperature_2m").arrow->text(), "↑");
    // The next reading keeps the temperature and changes the humidity alone.
    service.queue_weather(FakeOpenMeteo::weather(
        {{"time", "2025-03-09T15:15"}, {"temperature_2m", 12.8}, {"relative_humidity_2m", 60}}));
    ASSERT_TRUE(poll());
    const Brivola::VariationRow& temperature = w.variation_rows.at("temperature_2m");
    EXPECT_EQ(temperature.value->text(), "—");
    EXPECT_EQ(temperature.arrow->text(), "—");
    EXPECT_EQ(temperature.arrow->text_color(), SECONDARY_TEXT);
    EXPECT_EQ(w.variation_rows.at("relative_humidity_2m").value->text(), "65%  →  60%");
}

TEST_F(WeatherPanels, ACardThatAReadingDoesNotReachKeepsWhatItShowed)
{
    Brivola& w = monitor();
    const auto card_contents = [&](std::size_t n) {
        const Brivola::ForecastCard& card = w.forecast_cards[n];
        return QStringList{text(card.day), text(card.temperature), text(card.rain),
                           QString::number(card.icon->image().cacheKey())};
    };
    const QStringList third = card_contents(2);
    const QStringList fourth = card_contents(3);
    ASSERT_FALSE(w.forecast_cards[3].icon->image().isNull());

    // Three dates reach the first two cards only.
    json reading = FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}});
    reading["daily"]["time"] = {"2025-03-10", "2025-03-11", "2025-03-12"};
    reading["daily"]["weather_code"] = {61, 4, 4};
    reading["daily"]["temperature_2m_max"] = {10.0, 11.0, 12.0};
    service.queue_weather(reading);
    ASSERT_TRUE(poll());
    EXPECT_EQ(text(w.forecast_cards[0].day), "11/03\nMartedì");
    EXPECT_EQ(text(w.forecast_cards[1].temperature), "12.0° / 4.0°");
    EXPECT_TRUE(w.forecast_cards[1].icon->image().isNull());
    EXPECT_EQ(card_contents(2), third);
    EXPECT_EQ(card_contents(3), fourth);
}

TEST_F(WeatherPanels, ARepeatedReadingOrAFailedPollChangesNothing)
{
    Brivola& w = monitor();
    // Recorded once the clock's tick has put the place's time into the sun line: the fixed
    // clock keeps it there, so no later tick changes a label.
    ASSERT_TRUE(wait_for([&] { return text(w.sun_label).contains("(Ora di Milano: "); }, 2500));
    const QStringList before = panel_contents();
    service.queue_weather(FakeOpenMeteo::weather({{"temperature_2m", 30.0}, {"weather_code", 61}}));  // same time
    ASSERT_TRUE(poll());
    EXPECT_EQ(panel_contents(), before);
    service.set_forecast_fault(Fault::http_500);
    ASSERT_TRUE(poll());
    EXPECT_TRUE(status().startsWith("Errore di rete/API"));
    EXPECT_EQ(panel_contents(), before);
    EXPECT_EQ(text(w.location_label), "Milano");
}

TEST_F(WeatherPanels, ACodeWithoutAPictureClearsTheIcons)
{
    Brivola& w = monitor();
    json reading = FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}, {"weather_code", 4}});
    reading["daily"]["weather_code"] = {3, 61, 4};  // cards 2 and 3 have no code at all
    service.queue_weather(reading);
    ASSERT_TRUE(poll());
    EXPECT_EQ(text(w.condition_label), "CODICE METEO 4");
    EXPECT_TRUE(w.weather_icon_label->image().isNull());
    EXPECT_FALSE(w.forecast_cards[0].icon->image().isNull());
    for (std::size_t n = 1; n < 4; ++n)
        EXPECT_TRUE(w.forecast_cards[n].icon->image().isNull()) << n;
}

TEST_F(WeatherPanels, TheIconAndTheBadgeKeepTheirCornerAsTheWindowGrows)
{
    Brivola& w = monitor();
    for (const int width : {1100, 1600}) {
        w.resize(width, 900);
        QCoreApplication::processEvents();
        const QWidget* panel = w.weather_icon_label->parentWidget();
        ASSERT_EQ(panel, w.strong_wind_label->parentWidget());
        SCOPED_TRACE(width);
        EXPECT_EQ(w.weather_icon_label->geometry().topRight() + QPoint(1, 0), QPoint(panel->width() - 18, 1));
        EXPECT_EQ(w.strong_wind_label->geometry().topRight() + QPoint(1, 0), QPoint(panel->width() - 24, 140));
        // The two main panels share the width equally.
        const QWidget* other = w.variation_time_label->parentWidget();
        EXPECT_EQ(panel->width(), other->width());
    }
}

TEST_F(WeatherPanels, TheSunLineTellsThePlacesOwnTimeEverySecond)
{
    Brivola& w = monitor();
    clock->set(QDateTime(QDate(2025, 3, 9), QTime(13, 59, 30), Qt::UTC));  // 14:59:30 in Rome
    EXPECT_TRUE(wait_for([&] {
        return text(w.sun_label) ==
               "Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 (Ora di Milano: 14:59:30)";
    }, 2500));

    // A zone that the database lacks: the machine's own time.
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}}, "Mars/Olympus_Mons"));
    ASSERT_TRUE(poll());
    const QString machine_time = clock->local_now().toString("HH:mm:ss");
    EXPECT_TRUE(wait_for([&] { return text(w.sun_label).endsWith("(Ora di Milano: " + machine_time + ")"); }, 2500));
    clock->set(clock->utc_now().addSecs(1));
    EXPECT_TRUE(wait_for([&] { return w.clock_label->text() == clock->local_now().toString("HH:mm:ss"); }, 2500));
}

}  // namespace
