/*
 * Shows a box with an indicator and text, centred in a clear overlay that fills its parent.
 * updateIndicators() brings the spinner, ring and custom view in line with the mode, and
 * layoutSubviews() sizes the box around the indicator that shownIndicator() picks. Hiding, at once
 * or through the timer, sets finished_ and ends in finish(), which takes the overlay out of its
 * parent. HUDForView() reads finished_ and so passes over an overlay that is still fading out.
 */
#include "ui/kit/ProgressHUD.h"

#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controls/ActivityIndicator.h"
#include "ui/controls/Label.h"
#include "ui/kit/RoundProgressView.h"
#include "ui/view/Layer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

ProgressHUD::ProgressHUD()
    : bezel_(std::make_shared<View>()),
      label_(std::make_shared<Label>()),
      spinner_(std::make_shared<ActivityIndicator>(ActivityIndicator::Style::large)),
      ring_(std::make_shared<RoundProgressView>()) {
    setBackgroundColor(Color::clear());
    bezel_->setBackgroundColor(Color::black(0.8));
    bezel_->layer()->setCornerRadius(5);
    bezel_->setClipsToBounds(true);
    label_->setTextAlignment(TextAlignment::center);
    label_->setTextColor(Color::white());
    label_->setFont(Font::system(16, FontWeight::bold));
    spinner_->setColor(Color::white());
    // Lets updateIndicators() show and hide the spinner just by starting and stopping it, while
    // the other indicators need setHidden().
    spinner_->setHidesWhenStopped(true);
    addSubview(bezel_);
    bezel_->addSubview(spinner_);
    bezel_->addSubview(ring_);
    bezel_->addSubview(label_);
    updateIndicators();
}

ProgressHUD::~ProgressHUD() { cancelHideTimer(); }

std::shared_ptr<ProgressHUD> ProgressHUD::showHUDAddedTo(View& view, bool animated) {
    auto hud = std::make_shared<ProgressHUD>();
    hud->setFrame(view.bounds());
    view.addSubview(hud);
    hud->showAnimated(animated);
    return hud;
}

// Goes through the direct subviews from the last one back, so the topmost overlay still in use is
// found.
std::shared_ptr<ProgressHUD> ProgressHUD::HUDForView(const View& view) {
    const auto& subviews = view.subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        auto hud = std::dynamic_pointer_cast<ProgressHUD>(*it);
        if (hud && !hud->hasFinished()) return hud;
    }
    return nullptr;
}

void ProgressHUD::setMode(Mode mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    updateIndicators();
}

std::shared_ptr<ActivityIndicator> ProgressHUD::activityIndicator() const {
    return mode_ == Mode::indeterminate ? spinner_ : nullptr;
}

// The view may be set in any mode; updateIndicators() keeps it hidden until the mode is
// customView. Null takes the old view out and leaves none.
void ProgressHUD::setCustomView(std::shared_ptr<View> view) {
    if (customView_ == view) return;
    if (customView_) customView_->removeFromSuperview();
    customView_ = std::move(view);
    if (customView_) bezel_->addSubview(customView_);
    updateIndicators();
}

double ProgressHUD::progress() const { return ring_->progress(); }

// The ring holds the value even while hidden, so progress set in another mode shows as soon as the
// mode becomes determinate.
void ProgressHUD::setProgress(double progress) { ring_->setProgress(progress); }

std::shared_ptr<RoundProgressView> ProgressHUD::progressView() const {
    return mode_ == Mode::determinate ? ring_ : nullptr;
}

void ProgressHUD::setContentColor(const Color& color) {
    label_->setTextColor(color);
    spinner_->setColor(color);
    ring_->setColor(color);
}

void ProgressHUD::setMargin(double margin) {
    margin_ = margin;
    setNeedsLayout();
}

void ProgressHUD::setSquare(bool square) {
    square_ = square;
    setNeedsLayout();
}

// Null in text mode, and also in customView mode before a view is set; layoutSubviews() then sizes
// the box for the text alone.
std::shared_ptr<View> ProgressHUD::shownIndicator() const {
    switch (mode_) {
    case Mode::indeterminate: return spinner_;
    case Mode::customView: return customView_;
    case Mode::determinate: return ring_;
    case Mode::text: return nullptr;
    }
    return nullptr;
}

void ProgressHUD::updateIndicators() {
    if (mode_ == Mode::indeterminate) {
        spinner_->startAnimating();
    } else {
        spinner_->stopAnimating();
    }
    if (customView_) customView_->setHidden(mode_ != Mode::customView);
    ring_->setHidden(mode_ != Mode::determinate);
    setNeedsLayout();
}

void ProgressHUD::showAnimated(bool animated) {
    // Makes an overlay that was hidden before visible to HUDForView() again.
    finished_ = false;
    if (!animated) {
        setAlpha(1);
        return;
    }
    setAlpha(0);
    View::animate(kAnimationDuration, [this] { setAlpha(1); });
}

void ProgressHUD::hideAnimated(bool animated) {
    // A hide that is still waiting on the timer is overtaken by this one and must not fire later.
    cancelHideTimer();
    finished_ = true;
    // What fades out no longer stands between a finger and the screen.
    setUserInteractionEnabled(false);
    if (!animated) {
        finish();
        return;
    }
    // The overlay may be released during the fade, so the completion checks that it still exists
    // before calling finish().
    const auto weakSelf = core::weakSelf(this);
    View::animate(kAnimationDuration, [this] { setAlpha(0); }, [weakSelf](bool) {
        if (auto self = weakSelf.lock()) self->finish();
    });
}

void ProgressHUD::hideAnimated(bool animated, double afterDelay) {
    // A new delay replaces the one still running rather than adding a second timer.
    cancelHideTimer();
    const auto weakSelf = core::weakSelf(this);
    // The delay is in seconds and the timer takes whole milliseconds: 1.5 becomes 1500, and 0.0004
    // rounds to 0.
    hideTimer_ = core::Timer::schedule(std::llround(afterDelay * 1000), false, [weakSelf, animated](core::Timer&) {
        auto self = weakSelf.lock();
        if (!self) return;
        // Dropped first, so that cancelHideTimer() inside hideAnimated() finds no timer and
        // doesn't invalidate the one whose callback is running.
        self->hideTimer_.reset();
        self->hideAnimated(animated);
    });
}

void ProgressHUD::cancelHideTimer() {
    if (!hideTimer_) return;
    hideTimer_->invalidate();
    hideTimer_.reset();
}

void ProgressHUD::finish() {
    spinner_->stopAnimating();
    // Comes last because the parent may hold the last owning pointer, so no member is touched
    // after it.
    removeFromSuperview();
}

void ProgressHUD::didMoveToSuperview() {
    if (auto parent = superview()) setFrame(parent->bounds());
}

void ProgressHUD::layoutSubviews() {
    // Takes the parent's bounds again on each pass, so the overlay follows a parent that changed
    // size.
    if (auto parent = superview()) setFrame(parent->bounds());
    // Four margins come off the width, two inside the box and two outside. With a margin of 20 and
    // a width of 320 the text gets 240, and a box that is not square is at most 280 wide for it,
    // leaving 20 on each side.
    const Size available{bounds().width() - 4 * margin_, std::numeric_limits<double>::max()};
    const std::shared_ptr<View> indicator = shownIndicator();
    Size indicatorSize;
    if (indicator) {
        indicatorSize = indicator->intrinsicContentSize();
        // A view without an intrinsic size can report a negative one, which would shrink the box.
        indicatorSize = {std::max(indicatorSize.width, 0.0), std::max(indicatorSize.height, 0.0)};
    }
    const bool hasText = !label_->attributedText().empty();
    label_->setHidden(!hasText);
    Size labelSize;
    if (hasText) {
        labelSize = label_->sizeThatFits(available);
        // Holds the label to the available width even if it asks for more, and to zero when the
        // parent is narrower than the four margins.
        labelSize.width = std::min(labelSize.width, std::max(available.width, 0.0));
    }
    const double spacing = indicator && hasText ? kPadding : 0;
    Size content{std::max(indicatorSize.width, labelSize.width), indicatorSize.height + spacing + labelSize.height};
    Size box{content.width + 2 * margin_, content.height + 2 * margin_};
    // Content of 100 by 60 with a margin of 20 needs 140 by 100, and the square box becomes 140 by
    // 140.
    if (square_) box.width = box.height = std::max(box.width, box.height);
    const Rect area = bounds();
    bezel_->setFrame({area.x() + (area.width() - box.width) / 2, area.y() + (area.height() - box.height) / 2,
                      box.width, box.height});
    // Centres the content by height: in that square box it starts at (140 - 60) / 2 = 40, while in
    // a box that is not square this equals the margin. The frames below are in the box's own
    // coordinates.
    const double top = (box.height - content.height) / 2;
    if (indicator) indicator->setFrame({(box.width - indicatorSize.width) / 2, top, indicatorSize.width, indicatorSize.height});
    label_->setFrame({(box.width - labelSize.width) / 2, top + indicatorSize.height + spacing, labelSize.width,
                      labelSize.height});
    View::layoutSubviews();
}

}  // namespace ui
