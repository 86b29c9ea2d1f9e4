/*
 * Maps between widget and content coordinates; each call works from the two sizes as last set.
 */
#include "host/Viewport.h"

#include <algorithm>

namespace host {

double Viewport::scale() const {
    // Until both sizes are known the scale is 1, so toContent does not divide by zero.
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return 1;
    if (widgetSize_.width <= 0 || widgetSize_.height <= 0) return 1;
    return std::min(widgetSize_.width / contentSize_.width, widgetSize_.height / contentSize_.height);
}

ui::Point Viewport::origin() const {
    const double s = scale();
    // Half the spare room goes on each side: content of 400 × 800 in a widget of 600 × 800 has
    // scale 1 and origin (100, 0).
    return {(widgetSize_.width - contentSize_.width * s) / 2, (widgetSize_.height - contentSize_.height * s) / 2};
}

ui::Point Viewport::toContent(ui::Point widgetPoint) const {
    const double s = scale();
    const ui::Point o = origin();
    return {(widgetPoint.x - o.x) / s, (widgetPoint.y - o.y) / s};
}

ui::Rect Viewport::toWidget(const ui::Rect& contentRect) const {
    const double s = scale();
    const ui::Point o = origin();
    return {o.x + contentRect.origin.x * s, o.y + contentRect.origin.y * s, contentRect.size.width * s,
            contentRect.size.height * s};
}

}  // namespace host
