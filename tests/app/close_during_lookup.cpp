// Closes the window while a lookup hangs on the service: the program must end at once,
// with exit code 0, touching nothing that is gone (run it under AddressSanitizer too).
#include "app/application.h"
#include "app/main_window.h"
#include "support/fake_open_meteo.h"
#include "toolkit/themed_entry.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeOpenMeteo service;
    service.add_place("Milano", FakeOpenMeteo::place("Milano", 45.46, 9.19));
    service.set_geocoding_fault(FakeOpenMeteo::Fault::hang);
    set_service_endpoints({service.base_url(), service.base_url(), service.ca_file(), std::chrono::seconds(10)});

    QTimer::singleShot(200, [] {
        auto* window = qobject_cast<Brivola*>(QApplication::topLevelWidgets().value(0));
        if (!window) {
            std::cerr << "no main window\n";
            std::_Exit(1);
        }
        window->city_entry->setText("Milano");
        window->_start_search();
        QTimer::singleShot(300, window, &QWidget::close);
    });
    const int result = run_brivola(app);
    std::cerr << "the event loop ended without a lookup in flight\n";
    return result == 0 ? 1 : result;
}
