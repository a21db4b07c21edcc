#pragma once

#include <functional>

class QObject;
class QTimer;

// Event-loop timers that keep to the millisecond: a coarse timer may fire up to 5 % early,
// which would run the clock and the countdown faster than the seconds they show.

// A single-shot timer of `owner`'s that runs `action` each time it times out; it can be
// started again, and dies with its owner.
QTimer* precise_one_shot_timer(QObject* owner, std::function<void()> action);

// Runs `action` once after `milliseconds`, on a timer of `owner`'s made for it; nothing runs
// when the owner is gone by then.
void run_after(QObject* owner, int milliseconds, std::function<void()> action);
