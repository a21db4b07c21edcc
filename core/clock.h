#pragma once

#include <QDateTime>

#include <memory>

// The one source of "now" for the program, so tests can stand at a chosen instant.
class Clock {
public:
    virtual ~Clock() = default;
    // The machine's local date and time.
    virtual QDateTime local_now() const = 0;
    // The present instant in UTC.
    virtual QDateTime utc_now() const = 0;
};

// The clock in use: the system clock unless a test has installed another.
const Clock& clock_now();

// Installs a clock (tests); nullptr restores the system clock. Not thread-safe: install it
// before any worker thread starts.
void install_clock(std::shared_ptr<const Clock> clock);

// A clock that stays at a fixed instant, for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime utc_instant) : instant_(utc_instant.toUTC()) {}
    QDateTime local_now() const override { return instant_.toLocalTime(); }
    QDateTime utc_now() const override { return instant_; }
    void set(QDateTime utc_instant) { instant_ = utc_instant.toUTC(); }

private:
    QDateTime instant_;
};
