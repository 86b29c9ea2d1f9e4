#pragma once

#include "ui/graphics/Geometry.h"

namespace host {

class HostSurface;

// Turns the mouse wheel and touchpad scrolling into scrolling of the scroll
// view under the pointer: the innermost one that can still move that way,
// so that a list inside a page scrolls first and hands over at its end.
class WheelScroller {
public:
    // How far one click of a wheel moves the content, in points.
    static constexpr double kPointsPerWheelStep = 40;

    explicit WheelScroller(HostSurface& surface) : surface_(surface) {}

    // delta in points, positive towards the content's end; location in
    // screen points. Answers whether any content moved.
    bool scroll(ui::Point location, ui::Point delta);

private:
    HostSurface& surface_;
};

}  // namespace host
