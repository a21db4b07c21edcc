// Measures the UI thread's work for a new reading: the window is shown with a monitored place,
// and each of a number of readings (60 unless a number is given), each with a new time and
// changed values, is processed. Timed apart: _process_weather itself (the three panels, the
// palette, the footer and the status text), then the event-loop turn that shows the five
// icons once the background thread has cut them, then the time until they are shown. Medians
// and the slowest are printed, in milliseconds. Last, one recolouring of the filled window
// (_apply_night_mode), alternately for night and for day, as many times.
#include "app/main_window.h"
#include "core/background_work.h"
#include "core/paths.h"
#include "panels/current_weather_panel.h"
#include "support/fake_open_meteo.h"
#include "support/named_widget.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void print(const char* what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    std::printf("%-36s median %7.3f ms   slowest %7.3f ms\n", what, median, values.back());
}

// A reading at its own minute with every measurement a little different from the last.
nlohmann::json reading(int n)
{
    const int minutes = 15 * n;
    char time[32];
    std::snprintf(time, sizeof time, "2025-03-%02dT%02d:%02d", 9 + minutes / 1440, minutes / 60 % 24, minutes % 60);
    const double step = n % 2 ? 1.0 : -1.0;
    return FakeOpenMeteo::weather({{"time", time},
                                   {"weather_code", n % 2 ? 63 : 3},
                                   {"temperature_2m", 12.3 + step},
                                   {"relative_humidity_2m", 65 + n % 5},
                                   {"apparent_temperature", 10.9 + step},
                                   {"precipitation", n % 2 ? 1.2 : 0.0},
                                   {"pressure_msl", 1013.2 + step / 10},
                                   {"wind_speed_10m", 11.2 + n % 7},
                                   {"wind_direction_10m", 180 + 10 * (n % 4)},
                                   {"visibility", 24140.0 - 100 * (n % 3)}});
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    register_theme_fonts(path_to_qstring(fonts_dir()));
    const int readings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    Brivola window;
    window.monitor().set_announcer([](std::string) {});
    window.show();
    window.monitor()._accept_new_location(FakeOpenMeteo::place("Milano", 45.4642035, 9.189982), reading(0));
    const auto& panel = named<CurrentWeatherPanel>(window, "current_weather_panel");

    std::vector<double> processing, showing, until_shown;
    for (int n = 1; n <= readings; ++n) {
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        window.monitor()._process_weather(reading(n));
        processing.push_back(milliseconds(timer));
        // Let the background thread cut the icons without the event loop, then time the turn
        // of the loop that shows them.
        while (background_work_running())
            QThread::usleep(200);
        until_shown.push_back(milliseconds(timer));
        QElapsedTimer turn;
        turn.start();
        while (panel.icon_cuts_in_flight() > 0)
            QCoreApplication::processEvents();
        showing.push_back(milliseconds(turn));
    }
    std::printf("%d new readings\n", readings);
    print("_process_weather (UI thread)", processing);
    print("showing the five icons (UI thread)", showing);
    std::vector<double> ui_thread(processing.size());
    std::transform(processing.begin(), processing.end(), showing.begin(), ui_thread.begin(), std::plus<>());
    print("UI thread in all", ui_thread);
    print("icons cut (background thread)", until_shown);

    std::vector<double> recolouring;
    for (int n = 0; n < readings; ++n) {
        QElapsedTimer timer;
        timer.start();
        window._apply_night_mode(n % 2 == 0);
        recolouring.push_back(milliseconds(timer));
        QCoreApplication::processEvents();
    }
    print("one recolouring (UI thread)", recolouring);
    return 0;
}
