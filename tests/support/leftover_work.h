#pragma once

#include "core/background_work.h"

#include <QThread>

// Background work a test left behind (a poll still running, an icon still being cut) finishes
// before the program's statics and Qt's are destroyed under it; a hung request is given up on
// after ten seconds.
inline void let_leftover_work_finish()
{
    for (int waited_ms = 0; background_work_running() && waited_ms < 10000; waited_ms += 10)
        QThread::msleep(10);
}
