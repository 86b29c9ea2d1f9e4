/*
 * Turns layout priorities into strengths, and strengths into objective weights.
 */
#include "ui/layout/Strength.h"

#include <algorithm>
#include <cmath>

namespace ui {

Strength Strength::fromPriority(double priority) {
    // A NaN would pass through std::clamp unchanged.
    if (std::isnan(priority)) {
        return required();
    }
    return Strength(std::clamp(priority, kLowestPriority, kRequiredPriority));
}

SolverWeight Strength::weight() const {
    return SolverWeight::at(priority_, 1.0);
}

}  // namespace ui
