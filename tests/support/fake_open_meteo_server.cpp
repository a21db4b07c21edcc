// Serves the fake Open-Meteo service on 127.0.0.1 until stopped, to try the program by hand
// without the network: fake_open_meteo_server <port>. It knows Milano and Forlì, and every
// forecast request answers a new reading, a quarter of an hour after the one before, a little
// warmer, drier and windier, so that every poll brings changes to show and announce.
// Build the program for it with BRIVOLA_GEOCODING_BASE and BRIVOLA_FORECAST_BASE set to
// https://127.0.0.1:<port> and BRIVOLA_EXTRA_CA_FILE to the CA that ca_file() names.
#include "support/fake_open_meteo.h"

#include <pthread.h>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A new reading for every poll of a day's soak at one poll a second would be 86400; this many
// cover an hour, after which the last one repeats.
constexpr int READINGS = 3600;

nlohmann::json reading(int n)
{
    const int minutes = 14 * 60 + 45 + 15 * n;
    char time[32];
    std::snprintf(time, sizeof time, "2025-03-%02dT%02d:%02d", 9 + minutes / 1440, minutes / 60 % 24, minutes % 60);
    return FakeOpenMeteo::weather({{"time", time},
                                   {"temperature_2m", 12.3 + 0.5 * n},
                                   {"relative_humidity_2m", 65 - n % 30},
                                   {"wind_speed_10m", 11.2 + n % 30}});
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
    for (int n = 0; n < READINGS; ++n)
        service.queue_weather(reading(n));
    std::printf("fake Open-Meteo on %s, CA %s\n", service.base_url().c_str(), FakeOpenMeteo::ca_file().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stop_signals, &received);
    std::printf("forecast requests: %d\n", service.forecast_count());
    return 0;
}
