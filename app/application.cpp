#include "app/application.h"

#include "app/background_work.h"
#include "app/main_window.h"

#include <QApplication>
#include <QPointer>

#include <cstdlib>
#include <iostream>

int run_brivola(QApplication& app)
{
    QPointer<Brivola> window = new Brivola;
    window->show();
    const int result = app.exec();
    stop_posting_to_ui();
    delete window.data();
    if (background_work_running()) {
        std::cout.flush();
        std::_Exit(result);
    }
    return result;
}
