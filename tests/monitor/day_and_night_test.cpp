// Day and night at the monitored place: the check on each minute's second zero, the clock's
// sun line, and a failure that assumes day again without telling the window to recolour.
#include "monitor_fixture.h"

using nlohmann::json;

namespace {

// The place's wall-clock time (Europe/Rome, UTC+1 in March) as the instant the clock shows.
QDateTime place_time(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::UTC).addSecs(-3600);
}

TEST_F(MonitorTest, TheMinuteCheckTurnsAtSunsetAndSunriseAndAFailureAssumesDayUntold)
{
    const QDate today(2025, 3, 9);
    clock->set(place_time(today, QTime(12, 0, 0)));
    WeatherMonitor& m = start_monitor(30);
    std::vector<bool> switches;
    std::optional<ClockTick> last_tick;
    QObject::connect(&m, &WeatherMonitor::night_mode_changed, [&](bool night) { switches.push_back(night); });
    QObject::connect(&m, &WeatherMonitor::clock_ticked, [&](const ClockTick& tick) { last_tick = tick; });

    m._update_clock();
    ASSERT_TRUE(last_tick);
    EXPECT_FALSE(last_tick->sun_line);  // no reading yet
    m._check_day_night_mode();
    EXPECT_FALSE(m.night_mode());

    json reading = FakeOpenMeteo::weather();
    reading["daily"]["sunrise"][0] = "2025-03-09T06:45";
    reading["daily"]["sunset"][0] = "2025-03-09T17:30";
    m._accept_new_location(FakeOpenMeteo::place("Milano", 45.46, 9.19), reading);
    ASSERT_FALSE(m.night_mode());

    const struct { QDate date; QTime time; bool night; } minutes[] = {
        {today, QTime(17, 29, 0), false},
        {today, QTime(17, 30, 30), false},  // night by then, but no check away from second 0
        {today, QTime(17, 30, 0), true},
        {today.addDays(1), QTime(6, 44, 0), true},
        {today.addDays(1), QTime(6, 45, 0), false},
        {today.addDays(1), QTime(20, 0, 0), true},
    };
    for (const auto& minute : minutes) {
        SCOPED_TRACE(minute.time.toString().toStdString());
        clock->set(place_time(minute.date, minute.time));
        m._update_clock();
        EXPECT_EQ(m.night_mode(), minute.night);
        EXPECT_EQ(last_tick->sun_line,
                  "Il sole sorge alle ore 06:45 e tramonta alle ore 17:30 (Ora di Milano: " +
                      minute.time.toString("HH:mm:ss") + ")");
    }
    EXPECT_EQ(switches, (std::vector<bool>{true, false, true}));

    m._show_error("Errore: prova");
    EXPECT_FALSE(m.night_mode());
    EXPECT_EQ(switches.size(), 3u);  // the window keeps its palette
}

}  // namespace
