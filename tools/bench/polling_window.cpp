// The floor of memory and CPU while monitoring: the label window (label_grid.h) asking the
// forecast service for Milano's weather at start and then a minute after each answer, as the
// monitoring window does: through the program's own client, which loads libcurl at the first
// request, on a background thread, the next poll scheduled from the UI thread.
// `polling_window --bare` leaves the labels out: the earlier floor, whose figures the
// measurement keeps beside the new ones for one release.

#include "core/background_work.h"
#include "label_grid.h"
#include "weather/service_client.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

constexpr std::chrono::seconds poll_interval(60);

// The answer is parsed, as the window's poll parses it, and dropped.
void poll_forecast()
{
    start_background([] {
        try {
            read_weather(45.4642035, 9.189982);
        } catch (const ServiceError& error) {
            std::cerr << "polling_window: " << error.what() << '\n';
        }
        post_to_ui([] { QTimer::singleShot(poll_interval, Qt::PreciseTimer, poll_forecast); });
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const bool bare = argc == 2 && std::strcmp(argv[1], "--bare") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("polling_window"));
    window.resize(1100, 745);
    if (!bare)
        fill_with_labels(window);
    window.show();
    poll_forecast();
    const int exit_code = app.exec();
    stop_posting_to_ui();
    // A poll still under way would meet the client's state torn down by a normal exit.
    if (background_work_running())
        std::_Exit(exit_code);
    return exit_code;
}
