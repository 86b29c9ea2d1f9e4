#pragma once

#include <optional>

namespace ui {

// Holds the time at which layers show their animations while one frame is
// worked out and drawn. The loop's clock moves on while a frame is drawn;
// without this, the walk that finds what changed and the drawing after it
// would see animated layers at different places, and the drawing would land
// outside the area found. Scopes do not nest: the outer one holds.
class FrameTimeScope {
public:
    // Fixes the time at the loop clock's now.
    FrameTimeScope();
    ~FrameTimeScope();
    FrameTimeScope(const FrameTimeScope&) = delete;
    FrameTimeScope& operator=(const FrameTimeScope&) = delete;

    // The fixed time of the open scope, in the clock's milliseconds; none
    // outside a frame.
    static std::optional<double> nowMs();

private:
    bool owner_;
};

}  // namespace ui
