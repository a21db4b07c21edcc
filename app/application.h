#pragma once

#include <QPointer>

class Brivola;
class QApplication;

// Opens the main window and runs the event loop until the window is closed, then ends as
// shut_down_brivola says.
int run_brivola(QApplication& app);

// Ends the program after its event loop: no more results reach the UI thread, the window
// (when it still exists) is destroyed, and the loop's exit code is returned; when a lookup,
// poll or announcement is still running, the process ends there and then instead, without
// waiting for it.
int shut_down_brivola(QPointer<Brivola> window, int exit_code);
