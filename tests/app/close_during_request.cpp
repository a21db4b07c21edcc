// Closes the window while a request hangs on the service: the program must end at once, with
// exit code 0, touching nothing that is gone (run it under AddressSanitizer too). With the
// argument "poll" the hanging request is a poll of a monitored place, else a city lookup.
#include "app/application.h"
#include "app/main_window.h"
#include "support/fake_open_meteo.h"
#include "support/named_widget.h"
#include "toolkit/themed_entry.h"
#include "weather/service_client.h"

#include <QApplication>
#include <QTimer>

#include <cstring>
#include <iostream>

namespace {

Brivola& main_window()
{
    auto* window = qobject_cast<Brivola*>(QApplication::topLevelWidgets().value(0));
    if (!window) {
        std::cerr << "no main window\n";
        std::_Exit(1);
    }
    return *window;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool during_poll = argc > 1 && std::strcmp(argv[1], "poll") == 0;
    QApplication app(argc, argv);
    FakeOpenMeteo service;
    service.add_place("Milano", FakeOpenMeteo::place("Milano", 45.46, 9.19));
    (during_poll ? service.set_forecast_fault(FakeOpenMeteo::Fault::hang)
                 : service.set_geocoding_fault(FakeOpenMeteo::Fault::hang));
    set_service_endpoints({service.base_url(), service.base_url(), service.ca_file(), std::chrono::seconds(10)});

    QTimer::singleShot(200, [during_poll] {
        Brivola& window = main_window();
        if (during_poll) {
            // A place already monitored; its next poll starts now and hangs.
            window.monitor()._accept_new_location(FakeOpenMeteo::place("Milano", 45.46, 9.19),
                                                  FakeOpenMeteo::weather());
            window.monitor()._poll_weather();
        } else {
            window.monitor()._start_search("Milano");
        }
        QTimer::singleShot(300, &window, &QWidget::close);
    });
    const int result = run_brivola(app);
    std::cerr << "the event loop ended without a request in flight\n";
    return result == 0 ? 1 : result;
}
