/*
 * Shows progress as a child view laid over the control's own background, which serves as the
 * track. setProgress stores the clamped fraction and placeBar turns it into a frame; layout runs
 * placeBar again, so the bar keeps its share of the width after a resize.
 */
#include "ui/controls/ProgressView.h"

#include "ui/controls/SystemColor.h"

#include <algorithm>

namespace ui {

ProgressView::ProgressView() : ProgressView(Rect()) {}

ProgressView::ProgressView(const Rect& frame)
    : View(frame),
      progressTintColor_(SystemColor::blue()),
      trackTintColor_(SystemColor::lightGray()),
      bar_(std::make_shared<View>()) {
    setUserInteractionEnabled(false);
    setClipsToBounds(true);
    setBackgroundColor(trackTintColor_);
    bar_->setBackgroundColor(progressTintColor_);
}

void ProgressView::setProgress(double progress, bool animated) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    if (animated) {
        animate(kAnimationDuration, [this] { placeBar(); });
    } else {
        performWithoutAnimation([this] { placeBar(); });
    }
}

void ProgressView::setProgressTintColor(const Color& color) {
    progressTintColor_ = color;
    bar_->setBackgroundColor(color);
}

void ProgressView::setTrackTintColor(const Color& color) {
    trackTintColor_ = color;
    setBackgroundColor(color);
}

void ProgressView::placeBar() {
    const Rect track = bounds();
    // Progress 0.25 in bounds 200 wide gives a bar 50 wide; at 0 the bar has no width.
    bar_->setFrame({track.x(), track.y(), track.width() * progress_, track.height()});
}

void ProgressView::layoutSubviews() {
    View::layoutSubviews();
    // The bar joins once the view is owned and can be a superview.
    if (bar_->superview().get() != this) addSubview(bar_);
    placeBar();
}

}  // namespace ui
