// Measures how far the poll cycle strays from its interval. The window monitors a place on
// the fake service with a 30-second countdown for a given time (300 s unless a number of
// seconds is given); every forecast request and every countdown number shown is timed on the
// steady clock, sampled every 10 ms, and the figures are printed as plain text.
#include "app/application.h"
#include "app/main_window.h"
#include "settings/settings_store.h"
#include "support/fake_open_meteo.h"
#include "support/named_widget.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_label.h"
#include "weather/service_client.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int interval_seconds = 30;
constexpr long long interval_ms = interval_seconds * 1000LL;
constexpr int sample_every_ms = 10;

// A countdown number as the third status line showed it, and when it appeared.
struct CountdownShown {
    SteadyClock::time_point at;
    int seconds;
};

struct Recording {
    std::vector<SteadyClock::time_point> requests;  // every forecast request, the lookup's first
    std::vector<CountdownShown> countdown;          // every change of the countdown number
    int announcements = 0;
};

// The countdown cycles: each run of numbers that starts where the interval is shown.
using Cycle = std::vector<CountdownShown>;

long long ms_between(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::round<std::chrono::milliseconds>(to - from).count();
}

double median(std::vector<long long> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The number in "Prossimo aggiornamento tra: N secondi", if the status has that line.
std::optional<int> countdown_seconds(const QString& status)
{
    static const QRegularExpression line("^Prossimo aggiornamento tra: (\\d+) secondi$");
    const QRegularExpressionMatch match = line.match(status.section('\n', 2));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

void sample(const FakeOpenMeteo& service, const Brivola& window, Recording& recording)
{
    const SteadyClock::time_point now = SteadyClock::now();
    while (static_cast<int>(recording.requests.size()) < service.forecast_count())
        recording.requests.push_back(now);
    const std::optional<int> seconds = countdown_seconds(named<ThemedLabel>(window, "status_label").text());
    if (seconds && (recording.countdown.empty() || recording.countdown.back().seconds != *seconds))
        recording.countdown.push_back({now, *seconds});
}

std::vector<Cycle> split_cycles(const std::vector<CountdownShown>& countdown)
{
    std::vector<Cycle> cycles;
    for (const CountdownShown& shown : countdown) {
        if (shown.seconds == interval_seconds || cycles.empty())
            cycles.emplace_back();
        cycles.back().push_back(shown);
    }
    return cycles;
}

// "30..0" when the numbers count down one by one, otherwise each number in turn.
std::string numbers_text(const Cycle& cycle)
{
    bool one_by_one = true;
    for (std::size_t i = 1; i < cycle.size(); ++i)
        one_by_one = one_by_one && cycle[i].seconds == cycle[i - 1].seconds - 1;
    if (one_by_one)
        return std::to_string(cycle.front().seconds) + ".." + std::to_string(cycle.back().seconds);
    std::string text;
    for (const CountdownShown& shown : cycle)
        text += (text.empty() ? "" : " ") + std::to_string(shown.seconds);
    return text;
}

void print_polls(const std::vector<SteadyClock::time_point>& requests)
{
    std::cout << "forecast requests: " << requests.size() << " (the first is the lookup's, then polls)\n";
    std::vector<long long> excess;
    for (std::size_t i = 1; i < requests.size(); ++i) {
        const long long interval = ms_between(requests[i - 1], requests[i]);
        excess.push_back(interval - interval_ms);
        std::cout << "interval " << i << ": " << interval << " ms (" << std::showpos << excess.back()
                  << std::noshowpos << ")\n";
    }
    if (excess.empty()) {
        std::cout << "fewer than two requests: no intervals\n";
        return;
    }
    const long long intervals = static_cast<long long>(excess.size());
    const long long drift = ms_between(requests.front(), requests.back()) - interval_ms * intervals;
    std::cout << "interval - " << interval_ms << " ms: median " << std::showpos << median(excess) << ", min "
              << *std::min_element(excess.begin(), excess.end()) << ", max "
              << *std::max_element(excess.begin(), excess.end()) << "\ntotal drift: " << drift << std::noshowpos
              << " ms over " << intervals << " intervals\n";
}

// Per cycle: the numbers shown, the time from the request before the first number (the
// request's own duration and the processing), from the first number to the last (the ticks)
// and from the last number to the next request (the start of the poll).
void print_countdown(const std::vector<CountdownShown>& countdown,
                     const std::vector<SteadyClock::time_point>& requests)
{
    std::vector<long long> tick_excess;
    int index = 0;
    for (const Cycle& cycle : split_cycles(countdown)) {
        std::cout << "cycle " << ++index << ": " << numbers_text(cycle);
        const auto before = std::upper_bound(requests.begin(), requests.end(), cycle.front().at);
        if (before != requests.begin())
            std::cout << "; request to first: " << ms_between(*std::prev(before), cycle.front().at) << " ms";
        std::cout << "; first to last: " << ms_between(cycle.front().at, cycle.back().at) << " ms";
        const auto after = std::lower_bound(requests.begin(), requests.end(), cycle.back().at);
        if (cycle.back().seconds == 0 && after != requests.end())
            std::cout << "; last to request: " << ms_between(cycle.back().at, *after) << " ms";
        std::cout << "\n";
        for (std::size_t i = 1; i < cycle.size(); ++i)
            tick_excess.push_back(ms_between(cycle[i - 1].at, cycle[i].at) - 1000);
    }
    if (tick_excess.empty())
        return;
    std::cout << std::showpos << "tick gap - 1000 ms: median " << median(tick_excess) << ", min "
              << *std::min_element(tick_excess.begin(), tick_excess.end()) << ", max "
              << *std::max_element(tick_excess.begin(), tick_excess.end()) << std::noshowpos << " over "
              << tick_excess.size() << " ticks\n";
}

std::optional<int> duration_argument(int argc, char** argv)
{
    if (argc < 2)
        return 300;
    if (argc > 2)
        return std::nullopt;
    char* end = nullptr;
    const long seconds = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || seconds <= 0 || seconds > 24 * 3600)
        return std::nullopt;
    return static_cast<int>(seconds);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<int> duration = duration_argument(argc, argv);
    if (!duration) {
        std::cerr << "usage: countdown_drift [seconds]   (default 300)\n";
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir settings_dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir.path());

    FakeOpenMeteo service;
    service.add_place("Milano", FakeOpenMeteo::place("Milano", 45.4642035, 9.189982));
    set_service_endpoints({service.base_url(), service.base_url(), service.ca_file(), std::chrono::seconds(10)});

    Recording recording;
    save_settings("", "italiano", interval_seconds, "femminile");
    QPointer<Brivola> window = new Brivola;
    window->monitor().set_announcer([&recording](std::string) { ++recording.announcements; });
    window->show();
    window->monitor()._start_search("Milano");

    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, [&] { sample(service, *window, recording); });
    sampler.start(sample_every_ms);
    // Closing the window ends the program as it does for a user; the window deletes itself.
    QTimer::singleShot(std::chrono::seconds(*duration), [&] {
        sampler.stop();
        window->close();
    });
    std::cout << "monitoring for " << *duration << " s with a " << interval_seconds
              << " s interval; times sampled every " << sample_every_ms << " ms" << std::endl;
    app.exec();

    print_polls(recording.requests);
    print_countdown(recording.countdown, recording.requests);
    std::cout << "announcements: " << recording.announcements << std::endl;

    // A poll may still be in flight: end as the program itself does, without waiting for it.
    return shut_down_brivola(window, 0);
}
