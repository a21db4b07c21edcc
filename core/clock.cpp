/*
 * Keeps one clock for the whole process behind a shared pointer, created on first use and
 * replaceable through install_clock.
 */
#include "core/clock.h"

namespace {

class SystemClock : public Clock {
public:
    QDateTime local_now() const override { return QDateTime::currentDateTime(); }
    QDateTime utc_now() const override { return QDateTime::currentDateTimeUtc(); }
};

std::shared_ptr<const Clock>& installed()
{
    static std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

// Use the reference at once: a later install_clock may destroy the clock behind it.
const Clock& clock_now()
{
    return *installed();
}

void install_clock(std::shared_ptr<const Clock> clock)
{
    installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
