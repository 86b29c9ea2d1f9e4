/*
 * Shows a scroll view's position as a bar: update works out the track left between the insets,
 * hides the bar when there is nothing to show, and otherwise sets its frame from barAlongTrack.
 * The frame is in the scroll view's own coordinates, whose origin moves with the offset, so it has
 * to be worked out again after a scroll.
 */
#include "ui/scroll/ScrollIndicator.h"

#include "ui/view/Layer.h"

#include <algorithm>

namespace ui {

ScrollIndicator::ScrollIndicator(Axis axis) : axis_(axis) {
    setUserInteractionEnabled(false);
    layer()->setCornerRadius(kThickness / 2);
    setStyle(ScrollIndicatorStyle::standard);
    // Starts transparent. Alpha is separate from the hidden flag that update sets, so the bar
    // appears only once its owner raises the alpha.
    setAlpha(0);
}

void ScrollIndicator::setStyle(ScrollIndicatorStyle style) {
    switch (style) {
    case ScrollIndicatorStyle::standard:
        setBackgroundColor(Color::black(0.35));
        layer()->setBorderWidth(0.5);
        layer()->setBorderColor(Color::white(0.25));
        break;
    case ScrollIndicatorStyle::black:
        setBackgroundColor(Color::black(0.5));
        layer()->setBorderWidth(0);
        break;
    case ScrollIndicatorStyle::white:
        setBackgroundColor(Color::white(0.5));
        layer()->setBorderWidth(0);
        break;
    }
}

void ScrollIndicator::update(const Rect& bounds, Size contentSize, const EdgeInsets& contentInset,
                             const EdgeInsets& indicatorInset, bool shown) {
    if (axis_ == Axis::vertical) {
        const double viewport = bounds.height() - contentInset.top - contentInset.bottom;
        const double trackStart = bounds.y() + contentInset.top + indicatorInset.top + kEdgeMargin;
        const double trackLength = viewport - indicatorInset.top - indicatorInset.bottom - 2 * kEdgeMargin;
        // Past this check the content is longer than the viewport, so barAlongTrack doesn't divide
        // by a zero scroll range.
        setHidden(!shown || contentSize.height <= viewport || trackLength <= kMinimumLength);
        if (isHidden()) return;
        const auto [start, length] =
            barAlongTrack(bounds.y(), viewport, contentSize.height, -contentInset.top, trackStart, trackLength);
        const double x = bounds.maxX() - indicatorInset.right - kEdgeMargin - kThickness;
        setFrame({x, start, kThickness, length});
        return;
    }
    const double viewport = bounds.width() - contentInset.left - contentInset.right;
    const double trackStart = bounds.x() + contentInset.left + indicatorInset.left + kEdgeMargin;
    const double trackLength = viewport - indicatorInset.left - indicatorInset.right - 2 * kEdgeMargin;
    setHidden(!shown || contentSize.width <= viewport || trackLength <= kMinimumLength);
    if (isHidden()) return;
    const auto [start, length] =
        barAlongTrack(bounds.x(), viewport, contentSize.width, -contentInset.left, trackStart, trackLength);
    const double y = bounds.maxY() - indicatorInset.bottom - kEdgeMargin - kThickness;
    setFrame({start, y, length, kThickness});
}

std::pair<double, double> ScrollIndicator::barAlongTrack(double offset, double viewport, double content,
                                                         double minOffset, double trackStart, double trackLength) {
    const double maxOffset = minOffset + content - viewport;
    // With a viewport of 600 and a track of 594, content of 2400 gives 594 * 600 / 2400 = 148.5.
    // Content of 12000 would give 29.7, so the length is held at 36. A track shorter than 36 is
    // filled whole.
    double length = std::max(std::min(kMinimumRestingLength, trackLength), trackLength * viewport / content);
    // Pulled past an end, the bar shrinks by as much as the content overshoots.
    const double overshoot = std::max(minOffset - offset, offset - maxOffset);
    if (overshoot > 0) length = std::max(kMinimumLength, length - overshoot);
    // Clamped so that an overscrolled bar stays against the end of its track while it shortens.
    const double progress = std::clamp((offset - minOffset) / (maxOffset - minOffset), 0.0, 1.0);
    return {trackStart + progress * (trackLength - length), length};
}

}  // namespace ui
