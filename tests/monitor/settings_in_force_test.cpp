// Applying settings: a new interval restarts the countdown at once, an unchanged one leaves
// it running; a new, non-empty default city is told once, to be searched for.
#include "monitor_fixture.h"

namespace {

TEST_F(MonitorTest, ANewIntervalRestartsTheCountdownAndANewCityIsToldOnce)
{
    WeatherMonitor& m = start_monitor(45);
    std::vector<QString> cities;
    QObject::connect(&m, &WeatherMonitor::default_city_changed, [&](const QString& city) { cities.push_back(city); });
    m._accept_new_location(FakeOpenMeteo::place("Milano", 45.46, 9.19), FakeOpenMeteo::weather());
    ASSERT_EQ(m.next_update_seconds(), 44);

    const struct { const char* city; int interval; int counting; const char* countdown; } cases[] = {
        {"", 45, 44, "45"},          // unchanged: the countdown goes on
        {"", 120, 119, "120"},       // restarted at once
        {"Torino", 120, 119, "120"},
        {"Torino", 120, 119, "120"},  // the same city again: not told
        {"", 60, 59, "60"},          // no city: nothing to search
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.city << " " << c.interval);
        const Settings chosen{c.city, "italiano", c.interval, "femminile"};
        EXPECT_TRUE(m._apply_settings(chosen));
        EXPECT_EQ(m.settings(), chosen);
        EXPECT_EQ(load_settings(), chosen);
        EXPECT_EQ(m.next_update_seconds(), c.counting);
        EXPECT_TRUE(status().endsWith(QString("Prossimo aggiornamento tra: ") + c.countdown + " secondi"));
    }
    EXPECT_EQ(cities, (std::vector<QString>{"Torino"}));
}

}  // namespace
