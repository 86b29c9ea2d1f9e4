#pragma once

#include "ui/graphics/Geometry.h"
#include "ui/view/View.h"

#include <utility>

namespace ui {

// Colours of the scroll indicators: dark with a light edge (readable on
// any background), black, or white.
enum class ScrollIndicatorStyle { standard, black, white };

// The thin bar along an edge of a scroll view that shows which part of the
// content is in view; it shortens as the content is pulled past its end. It
// is a subview of the scroll view that takes no touches.
class ScrollIndicator : public View {
public:
    enum class Axis { vertical, horizontal };

    static constexpr double kThickness = 2.5;
    static constexpr double kEdgeMargin = 3;
    static constexpr double kMinimumLength = 7;
    // The shortest the bar gets while the content is in its limits.
    static constexpr double kMinimumRestingLength = 36;

    explicit ScrollIndicator(Axis axis);

    Axis axis() const { return axis_; }
    void setStyle(ScrollIndicatorStyle style);

    // Places the bar for the scroll view's bounds (its offset and size), the
    // content's size, the content's insets and the indicator's own insets;
    // it hides itself when the content fits or the scroll view shows no bar
    // on this axis. Hidden is set once per update: a bar shown and hidden
    // again would ask the scroll view for another layout every time.
    void update(const Rect& bounds, Size contentSize, const EdgeInsets& contentInset, const EdgeInsets& indicatorInset,
                bool shown);

private:
    // Where the bar lies along its track, as (start, length), for a track
    // from trackStart over trackLength.
    static std::pair<double, double> barAlongTrack(double offset, double viewport, double content, double minOffset,
                                                   double trackStart, double trackLength);

    Axis axis_;
};

}  // namespace ui
