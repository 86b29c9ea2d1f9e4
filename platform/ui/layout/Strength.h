#pragma once

#include "ui/layout/SolverWeight.h"

namespace ui {

// How strongly a constraint holds, from a layout priority: 1 is the weakest,
// 1000 is required and must hold exactly. Below 1000 every priority is its own
// level of the objective, so the solver gives up any number of constraints of
// one priority before a single constraint of a higher one.
class Strength {
public:
    static constexpr double kRequiredPriority = 1000;
    static constexpr double kLowestPriority = 1;

    static Strength required() { return Strength(kRequiredPriority); }
    // Clamps into 1..1000; a priority that is not a number is taken as required.
    static Strength fromPriority(double priority);

    double priority() const { return priority_; }
    bool isRequired() const { return priority_ >= kRequiredPriority; }
    // What one unit of a constraint's error adds to the objective.
    SolverWeight weight() const;

    bool operator==(const Strength&) const = default;

private:
    explicit Strength(double priority) : priority_(priority) {}

    double priority_;
};

}  // namespace ui
