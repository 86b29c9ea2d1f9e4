/*
 * Keeps one count and one repeating timer for each kind of warning: warn starts them, and
 * intervalEnded either reports what was held back or drops them.
 */
#include "core/WarningThrottle.h"

#include "core/Log.h"
#include "core/Timer.h"

namespace core {

WarningThrottle::WarningThrottle(std::string tag) : tag_(std::move(tag)) {}

WarningThrottle::~WarningThrottle() {
    for (auto& [kind, count] : counts_) count.timer->invalidate();
}

void WarningThrottle::warn(const std::string& kind, std::string_view message) {
    Count& count = counts_[kind];
    // A timer the loop dropped (as tests do between cases) ends the interval too.
    if (!count.timer || !count.timer->isValid()) {
        count = Count{};
        count.timer = Timer::schedule(kIntervalMs, true, alive_, [this, kind](Timer&) { intervalEnded(kind); });
    }
    if (count.written < kFullWarnings) {
        ++count.written;
        Log::warning(tag_, message);
        return;
    }
    ++count.heldBack;
}

void WarningThrottle::intervalEnded(const std::string& kind) {
    const auto found = counts_.find(kind);
    if (found == counts_.end()) return;
    Count& count = found->second;
    if (count.heldBack == 0) {
        count.timer->invalidate();
        counts_.erase(found);
        return;
    }
    Log::warning(tag_, kind + ": " + std::to_string(count.heldBack) + " more in the last " +
                           std::to_string(kIntervalMs / 1000) + " s");
    // written stays at its limit, so a kind that keeps coming gets only summaries: with 5 warnings
    // in the first interval and 2 in the next, 3 are written in full and "2 more" is logged twice.
    count.heldBack = 0;
}

}  // namespace core
