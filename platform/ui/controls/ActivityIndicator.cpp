#include "ui/controls/ActivityIndicator.h"

#include "core/Timer.h"
#include "ui/controls/SystemColor.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"

#include <cmath>
#include <numbers>

namespace ui {

namespace {

constexpr double kMediumSide = 20;
constexpr double kLargeSide = 37;
// The faintest a spoke gets, far behind the leading one.
constexpr double kTrailingAlpha = 0.25;

bool isLarge(ActivityIndicator::Style style) {
    return style == ActivityIndicator::Style::large || style == ActivityIndicator::Style::whiteLarge;
}

Color colorOf(ActivityIndicator::Style style) {
    switch (style) {
        case ActivityIndicator::Style::white:
        case ActivityIndicator::Style::whiteLarge:
            return Color::white();
        case ActivityIndicator::Style::gray:
        case ActivityIndicator::Style::medium:
        case ActivityIndicator::Style::large:
            break;
    }
    return SystemColor::gray();
}

}  // namespace

ActivityIndicator::ActivityIndicator(Style style) : style_(style), color_(colorOf(style)) {
    const double side = isLarge(style) ? kLargeSide : kMediumSide;
    setFrame({0, 0, side, side});
    setUserInteractionEnabled(false);
    setContentMode(ContentMode::redraw);
    setHidden(true);
}

ActivityIndicator::~ActivityIndicator() {
    if (timer_) timer_->invalidate();
}

void ActivityIndicator::setStyle(Style style) {
    style_ = style;
    color_ = colorOf(style);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void ActivityIndicator::setColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    setNeedsDisplay();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    if (!isAnimating()) setHidden(hides);
}

void ActivityIndicator::startAnimating() {
    setHidden(false);
    if (isAnimating()) return;
    // The timer goes with the animation and with this view, so it may call back into it.
    timer_ = core::Timer::schedule(kTurnMs / kSpokes, true, [this](core::Timer&) { step(); });
}

void ActivityIndicator::stopAnimating() {
    if (timer_) timer_->invalidate();
    timer_.reset();
    if (hidesWhenStopped_) setHidden(true);
}

void ActivityIndicator::step() {
    leadingSpoke_ = (leadingSpoke_ + 1) % kSpokes;
    setNeedsDisplay();
}

Size ActivityIndicator::intrinsicContentSize() const {
    const double side = isLarge(style_) ? kLargeSide : kMediumSide;
    return {side, side};
}

void ActivityIndicator::draw(GraphicsContext& context, const Rect&) {
    const Point center = bounds().center();
    const double radius = std::min(bounds().width(), bounds().height()) / 2;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const int behind = (leadingSpoke_ - spoke + kSpokes) % kSpokes;
        const double alpha = 1 - (1 - kTrailingAlpha) * behind / (kSpokes - 1);
        const double angle = 2 * std::numbers::pi * spoke / kSpokes - std::numbers::pi / 2;
        BezierPath line;
        line.moveTo({center.x + std::cos(angle) * radius * 0.5, center.y + std::sin(angle) * radius * 0.5});
        line.lineTo({center.x + std::cos(angle) * radius * 0.95, center.y + std::sin(angle) * radius * 0.95});
        line.setLineWidth(radius * 0.18);
        line.setLineCapStyle(LineCap::round);
        context.setStrokeColor(color_.withAlpha(color_.alpha * alpha));
        context.stroke(line);
    }
}

}  // namespace ui
