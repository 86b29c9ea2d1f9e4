#include "ui/controls/Switch.h"

#include "ui/controls/SystemColor.h"
#include "ui/view/Layer.h"

#include <cmath>

namespace ui {

namespace {

// Room between the track's edge and the thumb.
constexpr double kThumbInset = 2;
// How far a finger moves before a touch counts as a drag rather than a tap.
constexpr double kSwitchDragDistance = 4;

}  // namespace

Switch::Switch() : Switch(Point{}) {}

Switch::Switch(Point origin)
    : Control(Rect(origin, kSize)),
      onTintColor_(SystemColor::green()),
      tintColor_(SystemColor::lightGray()),
      thumb_(std::make_shared<View>()) {
    thumb_->setUserInteractionEnabled(false);
    thumb_->layer()->setShadowOpacity(0.2);
    thumb_->layer()->setShadowRadius(2);
    thumb_->layer()->setShadowOffset({0, 2});
    applyValue();
}

void Switch::setOn(bool on, bool animated) {
    if (on_ == on) return;
    on_ = on;
    if (animated) {
        animate(kAnimationDuration, [this] { applyValue(); });
    } else {
        performWithoutAnimation([this] { applyValue(); });
    }
}

void Switch::setOnTintColor(const Color& color) {
    if (onTintColor_ == color) return;
    onTintColor_ = color;
    applyValue();
}

void Switch::setTintColor(const Color& color) {
    if (tintColor_ == color) return;
    tintColor_ = color;
    applyValue();
}

void Switch::setThumbTintColor(const Color& color) {
    if (thumbTintColor_ == color) return;
    thumbTintColor_ = color;
    applyValue();
}

Rect Switch::thumbFrame() const {
    const double side = std::max(bounds().height() - 2 * kThumbInset, 0.0);
    const double x = on_ ? bounds().maxX() - kThumbInset - side : bounds().minX() + kThumbInset;
    return {x, bounds().minY() + kThumbInset, side, side};
}

void Switch::applyValue() {
    setBackgroundColor(on_ ? onTintColor_ : tintColor_);
    layer()->setCornerRadius(bounds().height() / 2);
    thumb_->setBackgroundColor(thumbTintColor_);
    const Rect frame = thumbFrame();
    thumb_->layer()->setCornerRadius(frame.height() / 2);
    thumb_->setFrame(frame);
}

void Switch::layoutSubviews() {
    Control::layoutSubviews();
    // The thumb joins once the switch is owned and can be a superview.
    if (thumb_->superview().get() != this) addSubview(thumb_);
    applyValue();
}

// Touches

bool Switch::beginTracking(Point location) {
    trackingStart_ = location;
    dragged_ = false;
    return true;
}

bool Switch::continueTracking(Point location) {
    if (std::abs(location.x - trackingStart_.x) > kSwitchDragDistance) dragged_ = true;
    dragTurnsOn_ = location.x > bounds().midX();
    return true;
}

void Switch::endTracking(Point) {
    // A drag decides by where it ended; a tap flips, if it ended on the switch.
    if (!dragged_ && !isTouchInside()) return;
    const bool turnOn = dragged_ ? dragTurnsOn_ : !on_;
    if (turnOn == on_) return;
    setOn(turnOn, true);
    sendActionsForControlEvents(ControlEvents::valueChanged);
}

}  // namespace ui
