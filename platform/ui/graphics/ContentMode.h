#pragma once

#include "ui/graphics/Geometry.h"

namespace ui {

// How content of one size is placed in a view's bounds.
enum class ContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// The rectangle that content of the given size fills inside bounds. The
// scaling modes stretch it (redraw stretches like scaleToFill); the others
// keep its size and pin it to the named side or corner, centred along any
// side not named. Content without area fills the bounds.
Rect contentModeRect(ContentMode mode, Size content, const Rect& bounds);

}  // namespace ui
