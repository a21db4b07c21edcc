#pragma once

class QApplication;

// Opens the main window and runs the event loop until the window is closed. Returns the
// loop's exit code; when a lookup, poll or announcement is still running, the process ends
// there and then instead, without waiting for it.
int run_brivola(QApplication& app);
