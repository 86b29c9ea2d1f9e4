/*
 * Shows a value with two track pieces and a thumb as subviews, and turns drags of the thumb back
 * into values. Changes of the value pass through setValue, which clamps it and has placeParts
 * derive the frames from the overridable rect methods; valueAt does the reverse for a finger
 * position. Colours, thumb images and control state meet in stateDidChange, which restyles the
 * parts. Only the tracking methods send valueChanged.
 */
#include "ui/controls/Slider.h"

#include "ui/controls/SystemColor.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/view/Layer.h"

#include <algorithm>

namespace ui {

Slider::Slider() : Slider(Rect()) {}

Slider::Slider(const Rect& frame)
    : Control(frame),
      minimumTrackTintColor_(SystemColor::blue()),
      maximumTrackTintColor_(SystemColor::lightGray()),
      minimumTrack_(std::make_shared<View>()),
      maximumTrack_(std::make_shared<View>()),
      thumb_(std::make_shared<ImageView>()) {
    for (const auto& part : {minimumTrack_, maximumTrack_}) {
        part->setUserInteractionEnabled(false);
        part->layer()->setCornerRadius(kTrackHeight / 2);
    }
    thumb_->layer()->setShadowRadius(2);
    thumb_->layer()->setShadowOffset({0, 2});
    // Gives the parts their first colours and thumb look, so it has to follow their creation.
    // Called from the constructor, it runs this class's version even for a subclass.
    stateDidChange();
}

void Slider::setValue(double value, bool animated) {
    value_ = std::clamp(value, minimumValue_, maximumValue_);
    if (animated) {
        animate(kAnimationDuration, [this] { placeParts(); });
    } else {
        performWithoutAnimation([this] { placeParts(); });
    }
}

void Slider::setMinimumValue(double minimum) {
    minimumValue_ = minimum;
    // The limits are put in order before setValue, since std::clamp is undefined with its low
    // bound above the high one. Raising the minimum of a 0 to 1 slider to 5 makes the maximum and
    // the value 5 too.
    maximumValue_ = std::max(maximumValue_, minimum);
    setValue(value_);
}

void Slider::setMaximumValue(double maximum) {
    maximumValue_ = maximum;
    minimumValue_ = std::min(minimumValue_, maximum);
    setValue(value_);
}

void Slider::setMinimumTrackTintColor(const Color& color) {
    minimumTrackTintColor_ = color;
    stateDidChange();
}

void Slider::setMaximumTrackTintColor(const Color& color) {
    maximumTrackTintColor_ = color;
    stateDidChange();
}

void Slider::setThumbTintColor(const Color& color) {
    thumbTintColor_ = color;
    stateDidChange();
}

ImagePtr Slider::thumbImageForState(ControlState state) const {
    auto found = thumbImages_.find(state);
    // The lookup is by exact state, so a combination of states without an image of its own shows
    // the normal one.
    if (found == thumbImages_.end()) found = thumbImages_.find(ControlState::normal);
    return found == thumbImages_.end() ? nullptr : found->second;
}

void Slider::setThumbImage(ImagePtr image, ControlState state) {
    if (image)
        thumbImages_[state] = std::move(image);
    else
        thumbImages_.erase(state);
    stateDidChange();
    // The image's size sets the thumb's frame, so new styling alone would leave the old frame in
    // place.
    setNeedsLayout();
}

void Slider::stateDidChange() {
    Control::stateDidChange();
    minimumTrack_->setBackgroundColor(minimumTrackTintColor_);
    maximumTrack_->setBackgroundColor(maximumTrackTintColor_);
    const ImagePtr image = thumbImageForState(state());
    thumb_->setImage(image);
    // The drawn thumb is a white disc with a shadow; an image brings its own look.
    thumb_->setBackgroundColor(image ? std::nullopt : std::optional(thumbTintColor_));
    thumb_->layer()->setCornerRadius(image ? 0 : kThumbSize / 2);
    thumb_->layer()->setShadowOpacity(image ? 0 : 0.2);
}

// Geometry

Size Slider::thumbSize() const {
    const ImagePtr image = thumbImageForState(state());
    return image ? image->size() : Size{kThumbSize, kThumbSize};
}

Rect Slider::trackRectForBounds(const Rect& bounds) const {
    return {bounds.x(), bounds.y() + (bounds.height() - kTrackHeight) / 2, bounds.width(), kTrackHeight};
}

Rect Slider::thumbRectForBounds(const Rect& bounds, const Rect& trackRect, double value) const {
    const Size size = thumbSize();
    const double range = maximumValue_ - minimumValue_;
    // An empty range puts the thumb at the start instead of dividing by zero.
    const double fraction = range > 0 ? (value - minimumValue_) / range : 0;
    // The thumb stays within the track, so it travels the track's width less its own. On a track
    // 300 wide a thumb of 28 travels 272: a fraction of 0.5 puts its left edge at 136 and its
    // middle at 150.
    const double x = trackRect.x() + (trackRect.width() - size.width) * fraction;
    return {x, bounds.y() + (bounds.height() - size.height) / 2, size.width, size.height};
}

double Slider::valueAt(double thumbCenterX) const {
    const Rect track = trackRectForBounds(bounds());
    const double travel = track.width() - thumbSize().width;
    if (travel <= 0) return minimumValue_;
    // Undoes the formula in thumbRectForBounds, so the two have to change together: a middle at
    // 150 gives (150 - 14) / 272 = 0.5. Positions past the ends are clamped to the limits.
    const double fraction = (thumbCenterX - track.x() - thumbSize().width / 2) / travel;
    return minimumValue_ + std::clamp(fraction, 0.0, 1.0) * (maximumValue_ - minimumValue_);
}

Size Slider::intrinsicContentSize() const { return {kNoIntrinsicMetric, std::max(thumbSize().height, kTrackHeight)}; }

void Slider::attachParts() {
    for (const std::shared_ptr<View>& part : {minimumTrack_, maximumTrack_, std::shared_ptr<View>(thumb_)}) {
        // Runs on each layout, but adds a part only when it is not yet a child. The thumb comes
        // last and so lies above the tracks.
        if (part->superview().get() != this) addSubview(part);
    }
}

void Slider::placeParts() {
    const Rect track = trackRectForBounds(bounds());
    const Rect thumb = thumbRectForBounds(bounds(), track, value_);
    // The two pieces meet under the middle of the thumb. The widths are held at 0 or more in case
    // a subclass places the thumb beyond the track.
    minimumTrack_->setFrame({track.x(), track.y(), std::max(thumb.midX() - track.x(), 0.0), track.height()});
    maximumTrack_->setFrame({thumb.midX(), track.y(), std::max(track.maxX() - thumb.midX(), 0.0), track.height()});
    thumb_->setFrame(thumb);
}

void Slider::layoutSubviews() {
    Control::layoutSubviews();
    attachParts();
    placeParts();
}

// Touches

bool Slider::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    // The slider's own recognizers, and those of other views that are not pans, are left to the
    // base class even during a drag.
    const bool othersPan = recognizer.view().get() != this && dynamic_cast<PanGestureRecognizer*>(&recognizer);
    if (othersPan && isTracking()) return false;
    return Control::gestureRecognizerShouldBegin(recognizer);
}

bool Slider::beginTracking(Point location) {
    const Rect thumb = thumbRectForBounds(bounds(), trackRectForBounds(bounds()), value_);
    // A negative inset enlarges the rectangle: the 28 wide thumb takes touches over 48.
    if (!thumb.insetBy(-kThumbTouchMargin, -kThumbTouchMargin).contains(location)) return false;
    // Keeps the thumb from jumping under the finger: taken at 156 with its middle at 150, the
    // offset is 6, and a finger at 176 puts the middle at 170.
    grabOffset_ = location.x - thumb.midX();
    valueAtTouchDown_ = value_;
    return true;
}

bool Slider::continueTracking(Point location) {
    const double before = value_;
    setValue(valueAt(location.x - grabOffset_));
    // Compared after clamping, so dragging on past an end sends nothing more.
    if (continuous_ && value_ != before) sendActionsForControlEvents(ControlEvents::valueChanged);
    return true;
}

void Slider::endTracking(Point location) {
    const double before = value_;
    setValue(valueAt(location.x - grabOffset_));
    // A continuous slider has already reported its moves, so only a last change at lifting counts.
    // Otherwise the whole drag counts: from 0.2 to 0.7 sends once, and back to 0.2 before lifting
    // sends nothing.
    const double reference = continuous_ ? before : valueAtTouchDown_;
    if (value_ != reference) sendActionsForControlEvents(ControlEvents::valueChanged);
}

}  // namespace ui
