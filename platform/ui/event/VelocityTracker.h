#pragma once

#include "ui/graphics/Geometry.h"

#include <cstdint>
#include <deque>

namespace ui {

// How fast a value moves, in units per second, from the samples of the last
// tenth of a second: the speed at the end of a gesture, not its average.
class VelocityTracker {
public:
    static constexpr int64_t kWindowMs = 100;

    void add(int64_t timeMs, Point value);
    // Starts over (the value jumped without moving, as when a finger is added).
    void clear() { samples_.clear(); }
    // The speed over the window; a value that rested through the window has
    // none. Keeps the last speed while no time has passed.
    Point velocity() const { return velocity_; }

private:
    struct Sample {
        int64_t timeMs;
        Point value;
    };

    void update();

    std::deque<Sample> samples_;
    Point velocity_;
};

}  // namespace ui
