/*
 * The bar keeps only its settings and works out both rectangles from the current bounds each time
 * they are asked for. Every setter that changes something asks for a redraw.
 */
#include "ui/kit/RatioBarView.h"

#include "ui/graphics/GraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace ui {

void RatioBarView::setRatio(double ratio) {
    // NaN and both infinities count as 0; clamp alone would let NaN through.
    const double held = std::isfinite(ratio) ? std::clamp(ratio, 0.0, 1.0) : 0.0;
    if (held == ratio_) return;
    ratio_ = held;
    setNeedsDisplay();
}

void RatioBarView::setGap(double gap) {
    const double held = std::max(0.0, gap);
    if (held == gap_) return;
    gap_ = held;
    setNeedsDisplay();
}

void RatioBarView::setWinBaseWidth(std::optional<double> width) {
    if (width == winBaseWidth_) return;
    winBaseWidth_ = width;
    setNeedsDisplay();
}

void RatioBarView::setColors(const Color& win, const Color& rest) {
    winColor_ = win;
    restColor_ = rest;
    setNeedsDisplay();
}

double RatioBarView::winWidth() const {
    const double room = std::max(0.0, bounds().size.width - gap_);
    // With width 100, gap 4 and ratio 0.5, the room is 96, the win part 48, and the rest starts at
    // 52. A fixed base of 300 gives 150, cut to 96.
    return std::min(room, winBaseWidth_.value_or(room) * ratio_);
}

Rect RatioBarView::winRect() const { return Rect{0, 0, winWidth(), bounds().size.height}; }

Rect RatioBarView::restRect() const {
    const double left = winWidth() + gap_;
    return Rect{left, 0, std::max(0.0, bounds().size.width - left), bounds().size.height};
}

void RatioBarView::draw(GraphicsContext& context, const Rect& rect) {
    View::draw(context, rect);
    context.saveGState();
    context.setFillColor(winColor_);
    if (winRect().size.width > 0) context.fillRect(winRect());
    context.setFillColor(restColor_);
    if (restRect().size.width > 0) context.fillRect(restRect());
    context.restoreGState();
}

}  // namespace ui
