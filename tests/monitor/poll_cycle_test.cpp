/*
 * Runs a whole monitor on the event loop against the fake service and follows its cycle: a search
 * brings the first reading, a countdown runs to zero, a poll follows, and its outcome sets the
 * status, the stored readings and the announcements. A test queues an answer or sets a fault
 * before the request that is to meet it, then waits for the outcome. Intervals of one or two
 * seconds keep those waits short.
 */
#include "monitor_fixture.h"

#include <QMetaObject>

using nlohmann::json;
using Fault = FakeOpenMeteo::Fault;

namespace {

const json first_reading = FakeOpenMeteo::weather({{"time", "2025-03-09T10:00"}});

class PollCycle : public MonitorTest {
protected:
    // Monitors Milano with the first reading and a countdown of `interval` seconds.
    WeatherMonitor& monitoring(int interval)
    {
        // This has to be queued before the search, whose own forecast request takes it.
        service.queue_weather(first_reading);
        WeatherMonitor& m = start_monitor(interval);
        m._start_search("Milano");
        EXPECT_TRUE(wait_idle());
        return m;
    }

    // Waits for the poll that the countdown starts, and for its outcome.
    bool next_poll_done(WeatherMonitor& m)
    {
        // The count is read before waiting, so a request already made cannot pass for the next
        // one. After that, loading has to clear and the countdown has to run again; the last
        // condition also ends the wait when no location is left.
        const int polls = service.forecast_count();
        return wait_for([&] { return service.forecast_count() > polls; }) && wait_idle() &&
               wait_for([&] { return m.countdown_pending() || !m.location(); });
    }
};

TEST_F(PollCycle, CountsDownEverySecondAndPollsAtZero)
{
    monitoring(2);
    const int polls = service.forecast_count();
    // The line for 2 seconds was shown before the recording is cleared, so it is taken from the
    // current status, and the recorded 1 and 0 are added to it.
    std::vector<QString> countdown{status().section('\n', 2)};
    statuses.clear();
    ASSERT_TRUE(wait_for([&] { return service.forecast_count() > polls; }));
    for (const QString& text : statuses)
        countdown.push_back(text.section('\n', 2));
    EXPECT_EQ(countdown, (std::vector<QString>{"Prossimo aggiornamento tra: 2 secondi",
                                               "Prossimo aggiornamento tra: 1 secondi",
                                               "Prossimo aggiornamento tra: 0 secondi"}));
    EXPECT_TRUE(wait_idle());
    EXPECT_TRUE(status().endsWith("Prossimo aggiornamento tra: 2 secondi"));
}

// Counts the objects given to a parent, such as a timer made for one tick.
class ChildCounter : public QObject {
public:
    int added = 0;

protected:
    // Returning false lets the event go on to the monitor, so counting does not change its
    // behaviour.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++added;
        return false;
    }
};

TEST_F(PollCycle, TheClockAndTheCountdownMakeNoObjectPerTick)
{
    WeatherMonitor& w = monitoring(2);
    // A tick before the counter is installed keeps objects made once, on first use, out of the
    // count.
    w._update_clock();
    ChildCounter counter;
    w.installEventFilter(&counter);
    const int polls = service.forecast_count();
    ASSERT_TRUE(wait_for([&] { return service.forecast_count() > polls + 1; }));  // two cycles
    EXPECT_EQ(counter.added, 0);
    w.removeEventFilter(&counter);
}

TEST_F(PollCycle, TheCountdownTicksInThePassOfTheClocksTick)
{
    WeatherMonitor& w = monitoring(2);
    // The clock's tick is numbered, and ends once control returns to the event loop.
    int tick = 0;
    bool in_tick = false;
    std::vector<int> countdown_ticks;  // the tick of each status change, 0 for none
    QObject::connect(&w, &WeatherMonitor::clock_ticked, &w, [&] {
        ++tick;
        in_tick = true;
        // The queued call runs when the event loop is reached again, so a status change made in
        // the same pass still sees the flag set. A countdown running on its own, outside that
        // pass, would be recorded as 0.
        QMetaObject::invokeMethod(&w, [&] { in_tick = false; }, Qt::QueuedConnection);
    });
    QObject::connect(&w, &WeatherMonitor::status_changed, &w, [&] { countdown_ticks.push_back(in_tick ? tick : 0); });
    ASSERT_TRUE(next_poll_done(w));  // the ticks of 1 and 0, and the restart after the poll
    ASSERT_EQ(countdown_ticks.size(), 4u);  // 1, 0, the reading's status, its countdown line
    EXPECT_NE(countdown_ticks[0], 0);
    EXPECT_EQ(countdown_ticks[1], countdown_ticks[0] + 1);
    // The entry at index 2 is the reading's own status and is not tied to a tick; the countdown
    // line after it is.
    EXPECT_NE(countdown_ticks[3], 0);
}

TEST_F(PollCycle, ARepeatedReadingOnlyRefreshesTheCheckTime)
{
    WeatherMonitor& w = monitoring(1);
    clock->set(local("2025-03-09T10:00:05"));
    // The temperature differs but the time stamp does not, so the reading counts as repeated: the
    // check time moves to 10:00:05, while the stored reading and the data time stay as they were.
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T10:00"}, {"temperature_2m", 20.5}}));
    ASSERT_TRUE(next_poll_done(w));
    EXPECT_EQ(status().section('\n', 0, 1), "Ultimo controllo: 10:00:05\nUltimo dato: 09/03/2025 alle 10:00");
    EXPECT_EQ(w.current(), first_reading["current"]);
    EXPECT_EQ(w.previous_current(), first_reading["current"]);
    EXPECT_TRUE(announced.empty());
}

TEST_F(PollCycle, ANewReadingAnnouncesItsChanges)
{
    WeatherMonitor& w = monitoring(1);
    clock->set(local("2025-03-09T10:15:00"));
    const json second = FakeOpenMeteo::weather({{"time", "2025-03-09T10:15"}, {"rain", 0.4}});
    service.queue_weather(second);
    ASSERT_TRUE(next_poll_done(w));
    EXPECT_EQ(announced, (std::vector<std::string>{
                             "Aggiornamento meteo. La pioggia è aumentata da 0.0 a 0.4. "
                             "Aggiornamento delle dieci e un quarto."}));
    EXPECT_EQ(w.current(), second["current"]);
    // Once its changes are told, the new reading is also the base for the next comparison.
    // Otherwise the 10:30 reading would be compared with rain 0.0 and announce the same rise
    // again.
    EXPECT_EQ(w.previous_current(), second["current"]);
    EXPECT_EQ(status().section('\n', 1, 1), "Ultimo dato: 09/03/2025 alle 10:15");

    // The next new reading with the same values speaks nothing.
    service.queue_weather(FakeOpenMeteo::weather({{"time", "2025-03-09T10:30"}, {"rain", 0.4}}));
    ASSERT_TRUE(next_poll_done(w));
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(w.current()->at("time"), "2025-03-09T10:30");
}

TEST_F(PollCycle, AFailedPollIsShownAndRetriedAfterTheInterval)
{
    WeatherMonitor& w = monitoring(1);
    std::vector<QString> failures;
    QObject::connect(&w, &WeatherMonitor::failure_shown, [&](const QString& text) { failures.push_back(text); });
    service.set_forecast_fault(Fault::http_500);
    ASSERT_TRUE(next_poll_done(w));
    // The error status is a single line with no room for a countdown, yet the countdown still runs
    // and brings the retry.
    EXPECT_EQ(status(), "Errore di rete/API: il servizio 127.0.0.1 ha risposto con lo stato HTTP 500");
    EXPECT_EQ(w.current(), first_reading["current"]);
    EXPECT_EQ(failures, std::vector<QString>{status()});  // told once, the countdown after it not

    service.set_forecast_fault(Fault::none);
    ASSERT_TRUE(next_poll_done(w));
    EXPECT_EQ(status().count('\n'), 2);
    EXPECT_TRUE(status().startsWith("Ultimo controllo: "));
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(PollCycle, APollThatFallsDueDuringALookupIsSkipped)
{
    WeatherMonitor& w = monitoring(1);
    service.set_geocoding_fault(Fault::hang);
    w._start_search("Milano");
    const int polls = service.forecast_count();
    ASSERT_TRUE(wait_for([&] { return !w.countdown_pending(); }, 3000));  // reached 0, no poll
    // The pause after zero gives a wrongly started poll time to reach the service and be counted.
    QTest::qWait(200);
    EXPECT_EQ(service.forecast_count(), polls);
    EXPECT_EQ(status(), "Ricerca località in corso...");
    service.release_hangs();
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(w.countdown_pending());  // the accepted search restarts the cycle
}

TEST_F(PollCycle, AnUnprocessableResponseKeepsTheReadingsAndTriesAgain)
{
    WeatherMonitor& w = monitoring(1);
    std::vector<QString> failures;
    QObject::connect(&w, &WeatherMonitor::failure_shown, [&](const QString& text) { failures.push_back(text); });
    json broken = FakeOpenMeteo::weather();
    broken.erase("current");
    service.queue_weather(broken);
    // The two bad answers serve two polls in turn. Neither may replace the stored reading, and the
    // second being fetched at all shows that the first failure did not stop the cycle.
    service.queue_weather(FakeOpenMeteo::weather({{"time", "ieri"}}));
    ASSERT_TRUE(next_poll_done(w));
    EXPECT_EQ(status(), "Errore: la risposta del servizio non contiene le condizioni attuali ('current')");
    EXPECT_EQ(w.current(), first_reading["current"]);
    ASSERT_TRUE(next_poll_done(w));
    EXPECT_EQ(status(), "Errore: orario del dato non leggibile: \"ieri\"");
    EXPECT_EQ(w.previous_current(), first_reading["current"]);
    EXPECT_TRUE(w.countdown_pending());
    EXPECT_EQ(failures.size(), 2u);  // each unreadable answer, once
}

TEST_F(PollCycle, AnIntervalOfZeroPollsAtOnce)
{
    WeatherMonitor& w = start_monitor(0);
    w._start_search("Milano");
    ASSERT_TRUE(wait_for([&] { return w.location().has_value(); }));
    // The reading's countdown showed 0 and started the next poll at once; the search did not
    // clear the flag of that poll in flight.
    EXPECT_TRUE(w.loading());
    EXPECT_TRUE(status().endsWith("Prossimo aggiornamento tra: 0 secondi"));
    EXPECT_TRUE(wait_for([&] { return service.forecast_count() >= 4; }));
    // With an interval of zero one poll leads straight to the next, so the monitor may not settle.
    // The longer interval breaks that chain before the final wait.
    Settings slower = w.settings();
    slower.update_interval = 30;
    w._apply_settings(slower);
    EXPECT_TRUE(wait_idle());
}

}  // namespace
