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

    const struct { const char* city; int interval; bool restarts; } cases[] = {
        {"", 45, false},  // unchanged: the countdown goes on
        {"", 120, true},
        {"Torino", 120, false},
        {"Torino", 120, false},  // the same city again: not told
        {"", 60, true},          // no city: nothing to search
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.city << " " << c.interval);
        // A second passes first, so a restart cannot look like a countdown that goes on.
        const int before_tick = m.next_update_seconds();
        ASSERT_TRUE(wait_for([&] { return m.next_update_seconds() < before_tick; }));
        const int counting = m.next_update_seconds();
        const Settings chosen{c.city, "italiano", c.interval, "femminile"};
        EXPECT_TRUE(m._apply_settings(chosen));
        EXPECT_EQ(m.settings(), chosen);
        EXPECT_EQ(load_settings(), chosen);
        EXPECT_EQ(m.next_update_seconds(), c.restarts ? c.interval - 1 : counting);
        EXPECT_TRUE(status().endsWith(QString("Prossimo aggiornamento tra: %1 secondi")
                                          .arg(c.restarts ? c.interval : counting + 1)))
            << status().toStdString();
    }
    EXPECT_EQ(cities, (std::vector<QString>{"Torino"}));
}

}  // namespace
