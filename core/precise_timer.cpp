/*
 * Makes single-shot timers that belong to an object, either restartable or deleted after one run.
 */
#include "core/precise_timer.h"

#include <QTimer>

QTimer* precise_one_shot_timer(QObject* owner, std::function<void()> action)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(action));
    return timer;
}

void run_after(QObject* owner, int milliseconds, std::function<void()> action)
{
    QTimer* timer = precise_one_shot_timer(owner, std::move(action));
    // Connected after the action, so the action runs first; deleteLater then frees the timer from
    // the event loop.
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(milliseconds);
}
