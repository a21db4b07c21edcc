#include "app/window_fixture.h"
#include "core/palette.h"
#include "core/paths.h"
#include "panels/day_night_palette.h"
#include "panels/weather_icons.h"
#include "support/themed_colours.h"
#include "toolkit/themed_frame.h"

#include <QDialog>

#include <stdexcept>

using nlohmann::json;
using Fault = FakeOpenMeteo::Fault;

namespace {

// A tree holding every day colour of the map in every kind of themed widget, one of them in
// a secondary window, and a frame that paints nothing.
class PaletteTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* dialog = new QDialog(&root);
        for (const auto& [day, night] : color_map()) {
            auto* frame = new ThemedFrame(&root, day, 10, 1, day);
            new ThemedLabel(frame, "testo", day, themed_font(13));
            new ThemedEntry(&root, EntryStyle{day, day, day, day}, "segnaposto");
            new ThemedButton(dialog, "OK", ButtonStyle{day, day, day});
        }
        new ThemedFrame(&root);
    }

    QWidget root;
};

TEST(ColourMap, PairsSixteenDayColoursOneToOneWithNightColours)
{
    const ColorMap day_to_night = color_map();
    EXPECT_EQ(day_to_night.size(), 16u);
    EXPECT_EQ(reverse_map().size(), 16u);
    for (const auto& [day, night] : day_to_night) {
        EXPECT_EQ(reverse_map().at(night), day);
        EXPECT_FALSE(day_to_night.contains(night)) << night.toStdString();
    }
    EXPECT_EQ(day_to_night.at("#D14A4A"), "#B94A4A");
    EXPECT_EQ(day_to_night.at(GREEN), GREEN_NIGHT);
}

TEST_F(PaletteTree, NightThenDayConvertsEveryColourAndRestoresIt)
{
    const QStringList day = themed_colours(&root);
    QStringList night;
    for (const QString& colour : day)
        night << (colour == "transparent" ? colour : color_map().at(colour));

    recolor_for_mode(&root, true);
    EXPECT_EQ(themed_colours(&root), night);
    recolor_for_mode(&root, true);
    EXPECT_EQ(themed_colours(&root), night);
    recolor_for_mode(&root, false);
    EXPECT_EQ(themed_colours(&root), day);
}

TEST(RecolourWalk, AWidgetThatFailsKeepsItsColoursAndTheWalkGoesOn)
{
    QWidget root;
    auto* failing = new ThemedFrame(&root, PANEL_COLOR, 10, 1, BORDER_COLOR);
    auto* inside = new ThemedLabel(failing, "testo", TEXT_COLOR, themed_font(13));
    auto* after = new ThemedFrame(&root, ROW_COLOR);
    recolor_widgets(&root, [](const QString& colour) {
        if (colour == BORDER_COLOR)
            throw std::runtime_error("no such colour");
        return colour == "transparent" ? colour : color_map().at(colour);
    });
    EXPECT_EQ(failing->fill(), PANEL_COLOR_NIGHT);  // converted before the border failed
    EXPECT_EQ(failing->border_color(), BORDER_COLOR);
    EXPECT_EQ(inside->text_color(), TEXT_COLOR_NIGHT);
    EXPECT_EQ(after->fill(), ROW_COLOR_NIGHT);
}

class DayAndNight : public WindowTest {
protected:
    // Monitors Milano with the given reading.
    Brivola& monitor(const json& reading)
    {
        service.queue_weather(reading);
        Brivola& w = open_window();
        search("Milano");
        EXPECT_TRUE(wait_idle());
        EXPECT_TRUE(icons_shown());
        return w;
    }

    // Sets the fixed clock to a time at the place (Rome, one hour ahead of UTC in March) and
    // waits for a tick of the clock to have seen it.
    void at_place(QDate date, QTime time)
    {
        clock->set(place_time(date, time));
        const QString shown = clock->local_now().toString("HH:mm:ss");
        EXPECT_TRUE(wait_for([&] { return label("clock_label").text() == shown; }, 2500));
        EXPECT_TRUE(icons_shown());
    }

    static QDateTime place_time(QDate date, QTime time) { return QDateTime(date, time, Qt::UTC).addSecs(-3600); }

    QString background() const { return static_cast<ThemedFrame*>(window->centralWidget())->fill(); }

    bool shows_icon(bool night) const
    {
        const QImage expected = QPixmap::fromImage(CurrentWeatherPanel::_get_weather_icon(3, {120, 120}, night)).toImage();
        return label("weather_icon_label").image().toImage() == expected;
    }

    static json reading_with_sun(const char* sunrise, const char* sunset)
    {
        json reading = FakeOpenMeteo::weather();
        reading["daily"]["sunrise"][0] = sunrise;
        reading["daily"]["sunset"][0] = sunset;
        return reading;
    }

    const QDate today{2025, 3, 9};
};

TEST_F(DayAndNight, NightLeavesNoDayColourAndDayRestoresEveryOne)
{
    Brivola& w = monitor(FakeOpenMeteo::weather({{"wind_speed_10m", 40}}));
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T15:00"}, {"temperature_2m", 13.0}}));
    poll_now();
    ASSERT_TRUE(wait_idle());
    const QStringList day = themed_colours(&w);

    w._apply_night_mode(true);
    const QStringList night = themed_colours(&w);
    for (const QString& colour : night)
        EXPECT_FALSE(color_map().contains(colour)) << colour.toStdString();
    EXPECT_EQ(background(), BG_COLOR_NIGHT);
    EXPECT_EQ(label("strong_wind_label").text_color(), "#B94A4A");
    EXPECT_EQ(named<ThemedLabel>(named<ThemedFrame>(w, "variation_row_temperature_2m"), "arrow").text_color(),
              GREEN_NIGHT);
    EXPECT_EQ(search_button().text_color(), THEME_TEXT_COLOR);  // a theme default stays

    w._apply_night_mode(true);
    EXPECT_EQ(themed_colours(&w), night);
    w._apply_night_mode(false);
    EXPECT_EQ(themed_colours(&w), day);
    EXPECT_EQ(background(), BG_COLOR);
}

TEST_F(DayAndNight, TheMinuteCheckRecoloursTheWindowAndItsIconAtSunsetAndSunrise)
{
    clock->set(place_time(today, QTime(12, 0, 0)));
    monitor(reading_with_sun("2025-03-09T06:45", "2025-03-09T17:30"));
    // Which minutes turn day or night is the monitor's; here, what the window does then.
    const struct { QDate date; QTime time; bool night; } switches[] = {
        {today, QTime(17, 30, 0), true},
        {today.addDays(1), QTime(6, 45, 0), false},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.time.toString().toStdString());
        at_place(s.date, s.time);
        EXPECT_EQ(background(), s.night ? BG_COLOR_NIGHT : BG_COLOR);
        EXPECT_TRUE(shows_icon(s.night));
    }
}

TEST_F(DayAndNight, ARepeatedReadingSetsTheFlagAndZoneButNotThePalette)
{
    // Half a minute past, so that no tick while a poll runs makes the minute's check, which
    // would recolour the window.
    clock->set(place_time(today, QTime(12, 0, 30)));
    Brivola& w = monitor(reading_with_sun("2025-03-09T06:45", "2025-03-09T17:30"));
    ASSERT_FALSE(w.monitor().night_mode());

    // The same time: a repeated reading. Its earlier sunset makes it night, unseen until the
    // next new reading or minute check recolours.
    service.queue_weather(reading_with_sun("2025-03-09T06:45", "2025-03-09T11:00"));
    poll_now();
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(w.monitor().night_mode());
    EXPECT_EQ(background(), BG_COLOR);

    // An unknown zone is stored, and the flag kept.
    service.queue_weather(FakeOpenMeteo::weather(json::object(), "Mars/Olympus_Mons"));
    poll_now();
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(w.monitor().weather_timezone(), "Mars/Olympus_Mons");
    EXPECT_TRUE(w.monitor().night_mode());

    // A failed poll clears the flag without recolouring.
    service.set_forecast_fault(Fault::http_500);
    poll_now();
    ASSERT_TRUE(wait_idle());
    EXPECT_FALSE(w.monitor().night_mode());
    EXPECT_EQ(background(), BG_COLOR);
}

TEST_F(DayAndNight, WithoutSunTimesOrAReadingTheCheckDoesNothing)
{
    clock->set(place_time(today, QTime(20, 0, 0)));
    Brivola& w = open_window();
    w.monitor()._check_day_night_mode();
    EXPECT_FALSE(w.monitor().night_mode());

    json reading = FakeOpenMeteo::weather();
    reading["daily"].erase("sunrise");
    service.queue_weather(reading);
    search("Milano");
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(w.monitor().sunrise_time(), "N/D");
    at_place(today, QTime(20, 1, 0));
    EXPECT_FALSE(w.monitor().night_mode());
    EXPECT_EQ(background(), BG_COLOR);
}

TEST_F(DayAndNight, AReadingAfterSunsetTurnsTheWindowDarkUntilSunrise)
{
    // Half a minute past: the minute's check (at second 0) comes only when the test moves the
    // clock there, not on every tick while the failed poll below is being looked at.
    clock->set(place_time(today, QTime(19, 0, 30)));
    Brivola& w = monitor(FakeOpenMeteo::weather());  // sunset 18:12, next sunrise 06:35
    EXPECT_TRUE(w.monitor().night_mode());
    EXPECT_EQ(background(), BG_COLOR_NIGHT);
    EXPECT_EQ(label("location_label").text_color(), TEXT_COLOR_NIGHT);
    EXPECT_TRUE(shows_icon(true));
    // The cards keep the day sheet's pictures at night: the sun of code 0, not a moon.
    const int card_codes[] = {61, 0, 2, 80};
    const auto small_icon = [](const std::filesystem::path& sheet, int code) {
        return QPixmap::fromImage(small_icon_image(path_to_qstring(sheet), code, {45, 45})).toImage();
    };
    ASSERT_NE(small_icon(meteo_icons_path(), 0), small_icon(meteo_icons_night_path(), 0));
    for (int n = 0; n < 4; ++n) {
        const auto& card = named<ThemedFrame>(w, ("forecast_card_" + std::to_string(n)).c_str());
        EXPECT_EQ(named<ThemedLabel>(card, "icon").image().toImage(), small_icon(meteo_icons_path(), card_codes[n]))
            << n;
    }

    // A failed poll clears the flag but not the palette; the next minute finds night again.
    service.set_forecast_fault(Fault::http_500);
    poll_now();
    ASSERT_TRUE(wait_idle());
    EXPECT_FALSE(w.monitor().night_mode());
    EXPECT_EQ(background(), BG_COLOR_NIGHT);
    at_place(today, QTime(19, 1, 0));
    EXPECT_TRUE(w.monitor().night_mode());

    at_place(today.addDays(1), QTime(6, 35, 0));
    EXPECT_FALSE(w.monitor().night_mode());
    EXPECT_EQ(background(), BG_COLOR);
    EXPECT_EQ(label("location_label").text_color(), TEXT_COLOR);
    EXPECT_TRUE(shows_icon(false));
}

}  // namespace
