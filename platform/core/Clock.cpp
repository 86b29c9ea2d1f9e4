/*
 * Reads real time from GLib's microsecond clocks, cut to milliseconds, and steps manual time by
 * handing the main run loop a target time.
 */
#include "core/Clock.h"

#include "core/RunLoop.h"

#include <glib.h>

namespace core {

int64_t RealClock::monotonicMs() const { return g_get_monotonic_time() / 1000; }

int64_t RealClock::wallMs() const { return g_get_real_time() / 1000; }

ManualClock::ManualClock(int64_t wallStartMs) : wallStartMs_(wallStartMs) {}

void ManualClock::advance(int64_t ms) {
    if (ms < 0) return;
    RunLoop::main().advanceManualClock(*this, monotonicMs_ + ms);
}

// With monotonicMs_ at 5000, setting 9000 stores 4000, so wallMs() gives 9000 at once.
void ManualClock::setWallMs(int64_t wallMs) { wallStartMs_ = wallMs - monotonicMs_; }

}  // namespace core
