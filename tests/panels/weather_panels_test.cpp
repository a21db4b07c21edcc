/*
 * Tests the two main weather panels, first each alone in a bare widget and then both inside the
 * window. The lone fixtures build readings with the fake service and call the panels' update
 * methods directly, while the window fixture searches for Milano and polls, so its readings travel
 * the whole way. Icons are cut in the background and arrive through the event loop, so a check of
 * a new picture has to come after a wait for the cuts in flight to reach zero.
 */
#include "app/window_fixture.h"
#include "core/background_work.h"
#include "core/palette.h"
#include "monitor/readings.h"
#include "panels/current_weather_panel.h"
#include "panels/variations_panel.h"
#include "toolkit/themed_frame.h"

using nlohmann::json;
using Fault = FakeOpenMeteo::Fault;

namespace {

QString text(const ThemedLabel& label)
{
    return label.text();
}

// The current weather panel alone in a bare widget, fed the fake service's readings.
class CurrentPanel : public ::testing::Test {
protected:
    // Shows a whole reading of Milano as the window does, then waits for its icons.
    bool show(const json& weather, bool night = false)
    {
        const json& current = weather["current"];
        // The reading must carry a time that data_time_text can turn into text, because the result
        // is dereferenced here.
        panel->_update_current_weather(current, *data_time_text(current), weather["daily"], place, night);
        panel->_update_forecast(weather);
        return icons_shown();
    }

    bool icons_shown() const
    {
        // The updates start their cuts before they return, so the count is already above zero when
        // the wait begins. qWaitFor runs the event loop, through which the finished cuts come
        // back, and gives false after 8 seconds.
        return QTest::qWaitFor([this] { return panel->icon_cuts_in_flight() == 0; }, 8000);
    }

    ThemedLabel& label(const char* name) const { return named<ThemedLabel>(*panel, name); }
    ThemedFrame& card(int n) const { return named<ThemedFrame>(*panel, ("forecast_card_" + std::to_string(n)).c_str()); }
    ThemedLabel& card_label(int n, const char* name) const { return named<ThemedLabel>(card(n), name); }

    const json place = FakeOpenMeteo::place("Milano", 45.4642035, 9.189982);
    // The host owns the panel as its Qt parent: it deletes a panel that is still there at the end,
    // and a test may delete the panel sooner.
    QWidget host;
    CurrentWeatherPanel* panel = new CurrentWeatherPanel(&host);
};

// The variations panel alone in a bare widget, fed the changes between two readings.
class VariationsAlone : public ::testing::Test {
protected:
    // Shows the changes from the reading `old_block` to `new_block`, as the window does.
    void show_changes(const json& old_block, const json& new_block)
    {
        const json units = FakeOpenMeteo::weather()["current_units"];
        panel._update_variations(calculate_changes(old_block, new_block), units, *data_time_text(new_block));
    }

    ThemedLabel& value(const char* key) const { return named<ThemedLabel>(row(key), "value"); }
    ThemedLabel& arrow(const char* key) const { return named<ThemedLabel>(row(key), "arrow"); }
    ThemedFrame& row(const char* key) const
    {
        return named<ThemedFrame>(panel, (std::string("variation_row_") + key).c_str());
    }

    // Returned by value, as the reading it is taken from is a temporary that ends with this
    // statement.
    static json current(const json& overrides = json::object()) { return FakeOpenMeteo::weather(overrides)["current"]; }

    // Must be declared before the panel: members are destroyed in reverse order, so the panel
    // leaves its parent first. In the other order the host would delete a panel that was not made
    // with new.
    QWidget host;
    VariationsPanel panel{&host};
};

TEST_F(CurrentPanel, ShowsAReadingItsForecastAndIconsThenTheNextReading)
{
    ASSERT_TRUE(show(FakeOpenMeteo::weather()));
    // The reading is of Sunday 9 March, and card n shows entry n + 1 of the daily lists, so card 0
    // starts at Monday the 10th.
    const struct { const ThemedLabel& label; const char* text; } shown[] = {
        {label("location_label"), "Milano"},
        {label("region_label"), "Provincia/Regione: Lombardia  •  Paese: Italia"},
        {label("temperature_label"), "12.3°C"},
        {label("condition_label"), "COPERTO"},
        {label("strong_wind_label"), ""},
        {label("apparent_label"), "Percepita 10.9°C"},
        {label("cloud_label"), "Nuvolosità 85%"},
        {label("humidity_label"), "65 %"},
        {label("pressure_label"), "1013.2 hPa"},
        {label("wind_label"), "11.2 km/h"},
        {label("gust_label"), "30.2 km/h"},
        {label("precipitation_label"), "0.0 mm"},
        {label("snow_label"), "0.0 cm"},
        {label("visibility_label"), "24.1 km"},
        {label("wind_direction_label"), "↑  sud (180°)"},
        {label("data_time_label"), "Orario del dato: 09/03/2025 alle 14:45 (ora locale)"},
        {card_label(0, "day"), "10/03\nLunedì"},
        {card_label(0, "temperature"), "12.0° / 6.3°"},
        {card_label(0, "rain"), "Pioggia 80%"},
        {card_label(3, "day"), "13/03\nGiovedì"},
        {card_label(3, "temperature"), "13.0° / 7.2°"},
        {card_label(3, "rain"), "Pioggia 60%"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(text(s.label), s.text) << s.label.objectName().toStdString();
    // The reading's own time shows until the window's clock puts the place's in.
    EXPECT_TRUE(text(label("sun_label")).startsWith("Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 ("));
    EXPECT_EQ(label("weather_icon_label").image().size(), QSize(120, 120));
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(card_label(n, "icon").image().size(), QSize(45, 45)) << n;

    // A wind of 35 km/h brings up the badge that 11.2 km/h, even with gusts of 30.2, left empty.
    ASSERT_TRUE(show(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}, {"temperature_2m", 12.8}, {"wind_speed_10m", 35}})));
    EXPECT_EQ(text(label("strong_wind_label")), "VENTO FORTE");
    EXPECT_EQ(text(label("temperature_label")), "12.8°C");
}

TEST_F(CurrentPanel, ACardThatAReadingDoesNotReachKeepsWhatItShowed)
{
    ASSERT_TRUE(show(FakeOpenMeteo::weather()));
    // The cache key stands for the picture: a newly cut pixmap has another key even if it looks
    // the same, so equal keys mean that the icon was not replaced.
    const auto card_contents = [&](int n) {
        return QStringList{text(card_label(n, "day")), text(card_label(n, "temperature")), text(card_label(n, "rain")),
                           QString::number(card_label(n, "icon").image().cacheKey())};
    };
    const QStringList third = card_contents(2);
    const QStringList fourth = card_contents(3);
    // Two missing pictures would also compare equal, so there must be one to keep.
    ASSERT_FALSE(card_label(3, "icon").image().isNull());

    // Three dates reach the first two cards only.
    json reading = FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}});
    // Card 0 now shows the 11th and card 1 the 12th. Cards 2 and 3 would need entries 3 and 4,
    // which are not there, so they are left alone.
    reading["daily"]["time"] = {"2025-03-10", "2025-03-11", "2025-03-12"};
    reading["daily"]["weather_code"] = {61, 4, 4};
    reading["daily"]["temperature_2m_max"] = {10.0, 11.0, 12.0};
    ASSERT_TRUE(show(reading));
    EXPECT_EQ(text(card_label(0, "day")), "11/03\nMartedì");
    EXPECT_EQ(text(card_label(1, "temperature")), "12.0° / 4.0°");
    EXPECT_TRUE(card_label(1, "icon").image().isNull());
    EXPECT_EQ(card_contents(2), third);
    EXPECT_EQ(card_contents(3), fourth);
}

// Here the codes are cut short while the dates go on. Cards 2 and 3 are therefore filled anew and
// lose their icons, unlike cards beyond the last date, which keep theirs.
TEST_F(CurrentPanel, ACodeWithoutAPictureClearsTheIcons)
{
    ASSERT_TRUE(show(FakeOpenMeteo::weather()));
    json reading = FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}, {"weather_code", 4}});
    reading["daily"]["weather_code"] = {3, 61, 4};  // cards 2 and 3 have no code at all
    ASSERT_TRUE(show(reading));
    EXPECT_EQ(text(label("condition_label")), "CODICE METEO 4");
    EXPECT_TRUE(label("weather_icon_label").image().isNull());
    EXPECT_FALSE(card_label(0, "icon").image().isNull());
    for (int n = 1; n < 4; ++n)
        EXPECT_TRUE(card_label(n, "icon").image().isNull()) << n;
}

TEST_F(CurrentPanel, TheLargeIconIsCutAgainInTheModeAskedForFromTheLastReading)
{
    const auto sheet_icon = [](bool night) {
        // Cut directly, then taken through QPixmap and back, since the label holds a pixmap and
        // both sides of the comparison need the same conversion.
        return QPixmap::fromImage(CurrentWeatherPanel::_get_weather_icon(3, {120, 120}, night)).toImage();
    };
    // Equal day and night pictures would let the checks below pass whatever mode was used.
    ASSERT_NE(sheet_icon(false), sheet_icon(true));
    panel->_show_weather_icon(true);  // no reading yet: no picture
    ASSERT_TRUE(icons_shown());
    EXPECT_TRUE(label("weather_icon_label").image().isNull());

    ASSERT_TRUE(show(FakeOpenMeteo::weather({{"weather_code", 3}}), true));
    EXPECT_EQ(label("weather_icon_label").image().toImage(), sheet_icon(true));
    // The icon is the night one at this point, so day comes first and each step has to change the
    // picture.
    for (const bool night : {false, true}) {
        panel->_show_weather_icon(night);
        ASSERT_TRUE(icons_shown());
        EXPECT_EQ(label("weather_icon_label").image().toImage(), sheet_icon(night)) << night;
    }
}

TEST_F(CurrentPanel, TheIconAndTheBadgeKeepTheirCornerAsThePanelGrows)
{
    host.resize(1100, 700);
    host.show();
    for (const int width : {530, 780}) {
        panel->resize(width, 600);
        QCoreApplication::processEvents();
        SCOPED_TRACE(width);
        ASSERT_EQ(label("weather_icon_label").parentWidget(), panel);
        ASSERT_EQ(label("strong_wind_label").parentWidget(), panel);
        // QRect's right edge is the last column inside it, so one is added to get the true edge.
        // At a width of 530 the icon ends at x = 512, 18 pixels from the panel's side, and the
        // badge at 506.
        EXPECT_EQ(label("weather_icon_label").geometry().topRight() + QPoint(1, 0), QPoint(width - 18, 1));
        EXPECT_EQ(label("strong_wind_label").geometry().topRight() + QPoint(1, 0), QPoint(width - 24, 140));
    }
}

TEST_F(CurrentPanel, IconsCutForAPanelThatIsGoneAreDropped)
{
    const json reading = FakeOpenMeteo::weather();
    panel->_update_current_weather(reading["current"], "09/03/2025 alle 14:45", reading["daily"], place, false);
    panel->_update_forecast(reading);
    // Two cuts serve all five pictures. No event has been processed since the calls, so neither
    // result can have been delivered yet.
    ASSERT_EQ(panel->icon_cuts_in_flight(), 2);
    // From here on the panel pointer dangles, so the fixture's helpers that go through it can no
    // longer be used; the checks look at the host instead.
    delete panel;
    ASSERT_TRUE(QTest::qWaitFor([] { return !background_work_running(); }, 8000));
    QCoreApplication::processEvents();  // the posted cuts run and find no panel to show them in
    EXPECT_TRUE(host.findChildren<ThemedLabel*>().isEmpty());
}

TEST_F(VariationsAlone, NoChangeYetShowsTheDashes)
{
    panel._update_variations({}, FakeOpenMeteo::weather()["current_units"], "09/03/2025 alle 14:45");
    EXPECT_EQ(text(named<ThemedLabel>(panel, "variation_time_label")), "Nessuna variazione rispetto al dato precedente");
    EXPECT_EQ(text(value("temperature_2m")), "—");
    EXPECT_EQ(text(arrow("visibility")), "—");
}

TEST_F(VariationsAlone, ANewReadingShowsWhatRoseAndFell)
{
    show_changes(current(), current({{"time", "2025-03-09T15:00"},
                                     {"temperature_2m", 12.8},
                                     {"relative_humidity_2m", 60},
                                     {"wind_direction_10m", 200},
                                     {"wind_speed_10m", 35},
                                     {"rain", 0.4}}));
    EXPECT_EQ(text(named<ThemedLabel>(panel, "variation_time_label")),
              "Variazione: dato precedente → 09/03/2025 alle 15:00");
    // Green goes with a rise and red with a fall. A wind direction has neither, so it shows both
    // values with a dash in the neutral colour; the apparent temperature is the same in both
    // readings and shows no values.
    const struct { const char* key; const char* value; const char* arrow; const char* color; } rows[] = {
        {"temperature_2m", "12.3°C  →  12.8°C", "↑", GREEN},
        {"relative_humidity_2m", "65%  →  60%", "↓", RED},
        {"wind_direction_10m", "sud (180°)  →  sud-sud-ovest (200°)", "—", SECONDARY_TEXT},
        {"wind_speed_10m", "11.2 km/h  →  35.0 km/h", "↑", GREEN},
        {"apparent_temperature", "—", "—", SECONDARY_TEXT},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(text(value(r.key)), r.value);
        EXPECT_EQ(text(arrow(r.key)), r.arrow);
        EXPECT_EQ(arrow(r.key).text_color(), r.color);
    }
}

// An update also rewrites the rows that did not change. The temperature is 12.8 in both of the
// later readings, so its row loses the values, the arrow and the green.
TEST_F(VariationsAlone, ARowThatDidNotChangeThisTimeGoesBackToTheDash)
{
    const json second = current({{"time", "2025-03-09T15:00"}, {"temperature_2m", 12.8}});
    show_changes(current(), second);
    ASSERT_EQ(text(arrow("temperature_2m")), "↑");
    // The next reading keeps the temperature and changes the humidity alone.
    show_changes(second, current({{"time", "2025-03-09T15:15"}, {"temperature_2m", 12.8}, {"relative_humidity_2m", 60}}));
    EXPECT_EQ(text(value("temperature_2m")), "—");
    EXPECT_EQ(text(arrow("temperature_2m")), "—");
    EXPECT_EQ(arrow("temperature_2m").text_color(), SECONDARY_TEXT);
    EXPECT_EQ(text(value("relative_humidity_2m")), "65%  →  60%");
}

// The two panels in the window, fed by its searches and polls.
class WeatherPanels : public WindowTest {
protected:
    // Monitors Milano, its first reading shown with its icons.
    Brivola& monitor()
    {
        Brivola& w = open_window();
        search("Milano");
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and
        // this function has to return the window.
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

    // Every text and image of the two main panels, in widget order.
    QStringList panel_contents() const
    {
        // The status text is not among these labels, which lets a failed poll report its error
        // without changing the list.
        QStringList contents;
        for (const ThemedLabel* label : named<ThemedFrame>(*window, "main").findChildren<ThemedLabel*>())
            contents << label->text() + "|" + label->text_color() + "|" + QString::number(label->image().cacheKey());
        return contents;
    }
};

TEST_F(WeatherPanels, ARepeatedReadingOrAFailedPollChangesNothing)
{
    monitor();
    // Recorded once the clock's tick has put the place's time into the sun line: the fixed
    // clock keeps it there, so no later tick changes a label.
    ASSERT_TRUE(wait_for([&] { return text(label("sun_label")).contains("(Ora di Milano: "); }, 2500));
    const QStringList before = panel_contents();
    // This reading differs in temperature and code but has the time of the one shown, and that
    // alone makes it a repeat.
    service.queue_weather(FakeOpenMeteo::weather({{"temperature_2m", 30.0}, {"weather_code", 61}}));  // same time
    ASSERT_TRUE(poll());
    EXPECT_EQ(panel_contents(), before);
    service.set_forecast_fault(Fault::http_500);
    ASSERT_TRUE(poll());
    EXPECT_TRUE(status().startsWith("Errore di rete/API"));
    EXPECT_EQ(panel_contents(), before);
    EXPECT_EQ(text(label("location_label")), "Milano");
}

TEST_F(WeatherPanels, TheTwoMainPanelsShareTheWidthEquallyAsTheWindowGrows)
{
    Brivola& w = monitor();
    for (const int width : {1100, 1600}) {
        w.resize(width, 900);
        QCoreApplication::processEvents();
        SCOPED_TRACE(width);
        const QWidget* panel = label("weather_icon_label").parentWidget();
        const QWidget* other = label("variation_time_label").parentWidget();
        EXPECT_EQ(panel->width(), other->width());
        // The large icon keeps its corner of the panel at whatever width the window gives it.
        EXPECT_EQ(label("weather_icon_label").geometry().topRight() + QPoint(1, 0), QPoint(panel->width() - 18, 1));
    }
}

TEST_F(WeatherPanels, TheSunLineTellsThePlacesOwnTimeEverySecond)
{
    Brivola& w = monitor();
    // The first day's sun times, which the line and the minute check of day and night use.
    EXPECT_EQ(w.monitor().sunrise_time(), "06:35");
    EXPECT_EQ(w.monitor().sunset_time(), "18:12");
    // The clock stands still until it is set, and the label follows at the next tick of the
    // window, hence the wait of up to 2.5 seconds. Rome is one hour ahead of UTC in early March.
    clock->set(QDateTime(QDate(2025, 3, 9), QTime(13, 59, 30), Qt::UTC));  // 14:59:30 in Rome
    EXPECT_TRUE(wait_for([&] {
        return text(label("sun_label")) ==
               "Il sole sorge alle ore 06:35 e tramonta alle ore 18:12 (Ora di Milano: 14:59:30)";
    }, 2500));

    // A zone that the database lacks: the machine's own time.
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}}, "Mars/Olympus_Mons"));
    // The queued reading has a later time than the first, because a repeated one would change
    // nothing and its zone would not be taken over.
    ASSERT_TRUE(poll());
    const QString machine_time = clock->local_now().toString("HH:mm:ss");
    EXPECT_TRUE(wait_for([&] { return text(label("sun_label")).endsWith("(Ora di Milano: " + machine_time + ")"); }, 2500));
    clock->set(clock->utc_now().addSecs(1));
    EXPECT_TRUE(wait_for([&] { return text(label("clock_label")) == clock->local_now().toString("HH:mm:ss"); }, 2500));
}

}  // namespace
