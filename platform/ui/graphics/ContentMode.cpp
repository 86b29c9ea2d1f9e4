/*
 * Turns a content size, a bounds rectangle and a mode into the rectangle to draw in. The two
 * stretching modes return the bounds; the aspect modes first settle one factor for both axes, and
 * then, like the pinned modes, place the result through one alignment step that handles the axes
 * separately. Nothing is clipped here, so the result may reach outside the bounds.
 */
#include "ui/graphics/ContentMode.h"

#include <algorithm>

namespace ui {

namespace {

enum class Align { start, middle, end };

double alignedStart(Align align, double start, double room, double length) {
    switch (align) {
        case Align::start:
            return start;
        case Align::middle:
            // The spare room may be negative, and the content then overhangs both ends equally: a
            // length of 30 in a room of 20 from 0 starts at -5.
            return start + (room - length) / 2;
        case Align::end:
            return start + room - length;
    }
    return start;
}

Rect aligned(Size content, const Rect& bounds, Align horizontal, Align vertical) {
    return {alignedStart(horizontal, bounds.x(), bounds.width(), content.width),
            alignedStart(vertical, bounds.y(), bounds.height(), content.height), content.width, content.height};
}

Rect scaledAndCentred(Size content, const Rect& bounds, double factor) {
    return aligned({content.width * factor, content.height * factor}, bounds, Align::middle, Align::middle);
}

}  // namespace

Rect contentModeRect(ContentMode mode, Size content, const Rect& bounds) {
    // Keeps the two divisions below from giving infinite or NaN factors.
    if (content.width <= 0 || content.height <= 0) return bounds;
    const double widthFactor = bounds.width() / content.width;
    const double heightFactor = bounds.height() / content.height;
    switch (mode) {
        case ContentMode::scaleToFill:
        case ContentMode::redraw:
            return bounds;
        case ContentMode::scaleAspectFit:
            // The smaller factor keeps both sides inside: 200 x 100 in bounds of 100 x 100 has
            // factors 0.5 and 1, so it becomes 100 x 50, 25 below the top.
            return scaledAndCentred(content, bounds, std::min(widthFactor, heightFactor));
        case ContentMode::scaleAspectFill:
            // The larger factor leaves no gap: the same content stays 200 x 100 and starts 50 left
            // of the bounds.
            return scaledAndCentred(content, bounds, std::max(widthFactor, heightFactor));
        case ContentMode::center:
            return aligned(content, bounds, Align::middle, Align::middle);
        case ContentMode::top:
            return aligned(content, bounds, Align::middle, Align::start);
        case ContentMode::bottom:
            return aligned(content, bounds, Align::middle, Align::end);
        case ContentMode::left:
            return aligned(content, bounds, Align::start, Align::middle);
        case ContentMode::right:
            return aligned(content, bounds, Align::end, Align::middle);
        case ContentMode::topLeft:
            return aligned(content, bounds, Align::start, Align::start);
        case ContentMode::topRight:
            return aligned(content, bounds, Align::end, Align::start);
        case ContentMode::bottomLeft:
            return aligned(content, bounds, Align::start, Align::end);
        case ContentMode::bottomRight:
            return aligned(content, bounds, Align::end, Align::end);
    }
    return bounds;
}

}  // namespace ui
