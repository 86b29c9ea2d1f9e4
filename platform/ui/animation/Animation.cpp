/*
 * Turns seconds since the start into eased progress: progressAt settles the fills on either side
 * of the active time, and progressInPeriod maps the time within one period. An infinite
 * repeatCount makes the active time infinite, so no finite time reaches the end branch.
 */
#include "ui/animation/Animation.h"

#include <cmath>

namespace ui {

double Animation::activeDuration() const {
    const double period = effectiveDuration() * (autoreverses ? 2 : 1);
    return period * (repeatCount > 0 ? repeatCount : 1);
}

std::optional<double> Animation::progressAt(double elapsed) const {
    const bool fillsBackwards = fillMode == FillMode::backwards || fillMode == FillMode::both;
    const bool fillsForwards = fillMode == FillMode::forwards || fillMode == FillMode::both;
    if (elapsed < 0) {
        if (!fillsBackwards) return std::nullopt;
        return timingFunction.valueAt(0);
    }
    const double period = effectiveDuration() * (autoreverses ? 2 : 1);
    const double active = activeDuration();
    if (elapsed >= active) {
        if (!fillsForwards) return std::nullopt;
        // Ending on a whole number of plays stops at the end of the last one.
        double local = std::fmod(active, period);
        if (local == 0) local = period;
        return progressInPeriod(local);
    }
    return progressInPeriod(std::fmod(elapsed, period));
}

double Animation::progressInPeriod(double local) const {
    const double d = effectiveDuration();
    // Past d the play runs back: with d = 2, local 3 gives (4 - 3) / 2 = 0.5 and local 4 gives 0.
    const double t = local <= d ? local / d : (2 * d - local) / d;
    return timingFunction.valueAt(t);
}

}  // namespace ui
