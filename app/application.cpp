/*
 * Runs the window's event loop, then stops posts to the UI before destroying the window.
 */
#include "app/application.h"

#include "app/main_window.h"
#include "core/background_work.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int run_brivola(QApplication& app)
{
    QPointer<Brivola> window = Brivola::show_new();
    return shut_down_brivola(window, app.exec());
}

int shut_down_brivola(QPointer<Brivola> window, int exit_code)
{
    stop_posting_to_ui();
    // Null when the deleteLater from closing has already run; deleting null does nothing.
    delete window.data();
    if (background_work_running()) {
        // _Exit flushes no streams and runs no destructors, so buffered output would be lost.
        std::cout.flush();
        std::_Exit(exit_code);
    }
    return exit_code;
}
