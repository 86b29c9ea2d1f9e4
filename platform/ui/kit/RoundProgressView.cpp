/*
 * Draws a progress ring as two strokes, a track and an arc, from state whose setters ask for a
 * redraw.
 */
#include "ui/kit/RoundProgressView.h"

#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"

#include <algorithm>
#include <numbers>

namespace ui {

namespace {

constexpr double kLineWidth = 2;
constexpr double kTrackAlpha = 0.1;

}  // namespace

RoundProgressView::RoundProgressView() {
    setFrame(Rect(0, 0, kSide, kSide));
    setBackgroundColor(Color::clear());
    setContentMode(ContentMode::redraw);
}

void RoundProgressView::setProgress(double progress) {
    const double kept = std::clamp(progress, 0.0, 1.0);
    if (kept == progress_) return;
    progress_ = kept;
    setNeedsDisplay();
}

void RoundProgressView::setColor(const Color& color) {
    color_ = color;
    setNeedsDisplay();
}

void RoundProgressView::draw(GraphicsContext& context, const Rect&) {
    const Point center = bounds().center();
    // A stroke lies half inside and half outside its path, so the radius gives up half the line
    // width: a side of 37 gives (37 - 2) / 2 = 17.5.
    const double radius = (std::min(bounds().width(), bounds().height()) - kLineWidth) / 2;
    const double top = -std::numbers::pi / 2;
    BezierPath track = BezierPath::arc(center, radius, 0, 2 * std::numbers::pi, true);
    track.setLineWidth(kLineWidth);
    context.setStrokeColor(color_.withAlpha(color_.alpha * kTrackAlpha));
    context.stroke(track);
    // Round caps could leave a dot at the top even for an arc of no length.
    if (progress_ <= 0) return;
    // A progress of 0.25 runs from -pi/2 to 0, a quarter turn.
    BezierPath done = BezierPath::arc(center, radius, top, top + 2 * std::numbers::pi * progress_, true);
    done.setLineWidth(kLineWidth);
    done.setLineCapStyle(LineCap::round);
    context.setStrokeColor(color_);
    context.stroke(done);
}

}  // namespace ui
