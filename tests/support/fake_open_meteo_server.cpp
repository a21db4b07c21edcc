// Serves the fake Open-Meteo service on 127.0.0.1 until stopped, to try the program by hand
// without the network: fake_open_meteo_server <port>. It knows Milano and Forlì, and every
// forecast request answers a new reading, a quarter of an hour after the one before, a little
// warmer, drier and windier, so that every poll brings changes to show and announce. The first
// reading is of the present quarter hour in Milano, and the days forecast start at its date.
// Build the program for it with BRIVOLA_GEOCODING_BASE and BRIVOLA_FORECAST_BASE set to
// https://127.0.0.1:<port> and BRIVOLA_EXTRA_CA_FILE to the CA that ca_file() names.
#include "support/fake_open_meteo.h"

#include <pthread.h>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// A new reading for every poll of a day's soak at one poll a second would be 86400; this many
// cover an hour, after which the last one repeats.
constexpr int READINGS = 3600;

constexpr int QUARTER_HOUR = 15 * 60;

// A moment as Milano's wall clock shows it, in the service's format ("%Y-%m-%dT%H:%M" or
// "%Y-%m-%d").
std::string place_time(std::time_t moment, const char* format)
{
    std::tm fields{};
    localtime_r(&moment, &fields);
    char text[32];
    std::strftime(text, sizeof text, format, &fields);
    return text;
}

// Noon of the day `days` after the day of `moment` on Milano's wall clock: counted in calendar
// days, so that a change to or from summer time does not skip or repeat a date.
std::time_t days_after(std::time_t moment, int days)
{
    std::tm fields{};
    localtime_r(&moment, &fields);
    fields.tm_mday += days;
    fields.tm_hour = 12;
    fields.tm_min = 0;
    fields.tm_sec = 0;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

// The readings are dated from now, as the real service's are: with a past date the window would
// show night after that date's sunset while its check each minute, which reads the clock against
// the times of sunrise and sunset, says day, and its palette would turn every minute.
nlohmann::json reading(int n, std::time_t first_quarter)
{
    nlohmann::json weather =
        FakeOpenMeteo::weather({{"time", place_time(first_quarter + QUARTER_HOUR * n, "%Y-%m-%dT%H:%M")},
                                {"temperature_2m", 12.3 + 0.5 * n},
                                {"relative_humidity_2m", 65 - n % 30},
                                {"wind_speed_10m", 11.2 + n % 30}});
    nlohmann::json& daily = weather["daily"];
    for (std::size_t day = 0; day < daily["time"].size(); ++day) {
        const std::string date = place_time(days_after(first_quarter, static_cast<int>(day)), "%Y-%m-%d");
        daily["time"][day] = date;
        for (const char* key : {"sunrise", "sunset"}) {
            std::string& moment = daily[key][day].get_ref<std::string&>();
            moment.replace(0, date.size(), date);
        }
    }
    return weather;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake_open_meteo_server <port>\n");
        return 2;
    }
    // Blocked before the server's threads start, so that they inherit it and a stop signal
    // reaches the sigwait below.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    FakeOpenMeteo service(std::atoi(argv[1]));
    service.add_place("Milano", FakeOpenMeteo::place("Milano", 45.4642035, 9.189982));
    service.add_place("Forlì", FakeOpenMeteo::place("Forlì", 44.2227, 12.0407));
    setenv("TZ", "Europe/Rome", 1);
    tzset();
    const std::time_t now = std::time(nullptr);
    for (int n = 0; n < READINGS; ++n)
        service.queue_weather(reading(n, now - now % QUARTER_HOUR));
    std::printf("fake Open-Meteo on %s, CA %s\n", service.base_url().c_str(), FakeOpenMeteo::ca_file().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stop_signals, &received);
    std::printf("forecast requests: %d\n", service.forecast_count());
    return 0;
}
