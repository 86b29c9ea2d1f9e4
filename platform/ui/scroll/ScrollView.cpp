/*
 * Scrolls content by moving the origin of the view's bounds, which is the content offset;
 * setContentOffset updates the indicators and tells the delegate and observers. Over time the
 * offset is moved by a drag (handlePan), by a deceleration worked out at release, or by an
 * animation started from code. The last two are stepped by one shared display link that is let go
 * when neither runs. Beginning a drag stops both. The limits come from the content size and the
 * adjusted insets, which take in the safe area adopted from the enclosing screen during layout.
 */
#include "ui/scroll/ScrollView.h"

#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/animation/DisplayLink.h"
#include "ui/animation/TimingFunction.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Control.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// One rule shared by all scroll views. As a function-local static it is made on first use, so it
// doesn't depend on the order in which files initialise their statics.
ScrollView::SimultaneousRecognitionRule& simultaneousRecognitionRule() {
    static ScrollView::SimultaneousRecognitionRule rule;
    return rule;
}

using Behavior = ScrollViewContentInsetAdjustmentBehavior;
using State = GestureRecognizerState;

// How hard the content resists being pulled past its limits.
constexpr double kRubberBandResistance = 0.55;
// A release faster than this (points per millisecond) turns a page.
constexpr double kPageFlickVelocity = 0.3;
// How long the indicators stay after the content stops, and fade.
constexpr double kIndicatorHideDelay = 0.5;
constexpr double kIndicatorFadeDuration = 0.25;

// Decelerations and animations both store a start time from this clock and measure progress as the
// difference from it.
int64_t loopNowMs() { return core::RunLoop::main().nowMs(); }

// Points less than 0.01 apart on both axes count as equal, so rounding in the motion formulas
// doesn't pass for movement.
bool differs(Point a, Point b) { return std::abs(a.x - b.x) >= 0.01 || std::abs(a.y - b.y) >= 0.01; }

// Whether the pan of view lets a drag go, for an enclosing scroll view to
// take: a paging view that does not bounce, resting on its first or last
// page, has nothing to show past that page, so a drag beyond it turns the
// page of the enclosing pager instead (a pager of categories inside a pager
// of screens), when that one can move along the axis. fingerMove is how far
// the finger went along the axis, positive rightwards or downwards.
bool handsDragToEnclosingScrollView(const ScrollView& view, bool horizontal, double fingerMove) {
    if (!view.isPagingEnabled() || view.bounces() || fingerMove == 0) return false;
    // A finger moving right (or down) pulls in what lies before: the offset
    // heads for its minimum.
    const Point limit = fingerMove > 0 ? view.minimumContentOffset() : view.maximumContentOffset();
    const Point offset = view.contentOffset();
    // Half a point of slack, so that a page that came to rest a rounding error short of the limit
    // still counts as being on it.
    if (std::abs(horizontal ? offset.x - limit.x : offset.y - limit.y) >= 0.5) return false;
    // Ancestors that can't move along this axis are passed over, so a vertical list between two
    // horizontal pagers doesn't end the search.
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        const auto* enclosing = dynamic_cast<const ScrollView*>(ancestor.get());
        if (!enclosing || !enclosing->isScrollEnabled()) continue;
        if (horizontal ? enclosing->canScrollHorizontally() : enclosing->canScrollVertically()) return true;
    }
    return false;
}

}  // namespace

ScrollView::ScrollView() { setUp(); }

ScrollView::ScrollView(const Rect& frame) : View(frame) { setUp(); }

ScrollView::~ScrollView() {
    // The link's callback holds the view weakly and merely returns once it is gone, so the link
    // has to be ended here.
    if (displayLink_) displayLink_->invalidate();
}

void ScrollView::setUp() {
    setClipsToBounds(true);
    // Captures a plain this because setUp runs in the constructor, where no shared_ptr owns the
    // view yet and weak_from_this is empty.
    auto pan = std::make_shared<PanGestureRecognizer>([this](GestureRecognizer& recognizer) {
        // The recognizer may outlive this view in the middle of a gesture.
        if (recognizer.view()) handlePan(static_cast<PanGestureRecognizer&>(recognizer));
    });
    pan_ = pan;
    // For the same reason the recognizer can't be attached yet. It waits in
    // unattachedRecognizers_, which also keeps it alive, as pan_ doesn't own it.
    addOwnGestureRecognizer(pan);
    verticalIndicator_ = std::make_shared<ScrollIndicator>(ScrollIndicator::Axis::vertical);
    horizontalIndicator_ = std::make_shared<ScrollIndicator>(ScrollIndicator::Axis::horizontal);
}

// Content geometry

void ScrollView::setContentOffset(Point offset) {
    const Rect current = bounds();
    // Ends the recursion when a listener sets the same offset again from scrollViewDidScroll.
    if (!differs(current.origin, offset)) return;
    setBounds({offset, current.size});
    setNeedsLayout();
    updateIndicators();
    tell([this](ScrollViewDelegate& listener) { listener.scrollViewDidScroll(*this); });
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    // Stopped even when the jump isn't animated, or the next display link step would write its own
    // offset over the new one. A drag isn't ended: its next move sets the offset from the drag's
    // start again.
    stopDeceleration();
    stopAnimation();
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    startAnimation(offset, false);
}

void ScrollView::setContentSize(Size size) {
    // The offset isn't clamped here. After content has shrunk, keepOffsetInsideContent is what
    // brings it back from beyond the new end.
    if (contentSize_ == size) return;
    contentSize_ = size;
    setNeedsLayout();
    updateIndicators();
    tell([this](ScrollViewDelegate& listener) { listener.scrollViewDidChangeContentSize(*this); });
}

void ScrollView::setContentInset(const EdgeInsets& inset) {
    if (contentInset_ == inset) return;
    // Taken before the field changes, because insetsDidChange compares the adjusted insets from
    // before and after. The other setters that affect the insets keep the same order.
    const EdgeInsets previous = adjustedContentInset();
    contentInset_ = inset;
    insetsDidChange(previous);
}

void ScrollView::setSafeAreaInsets(const EdgeInsets& insets) {
    if (safeAreaInsets_ == insets) return;
    const EdgeInsets previous = adjustedContentInset();
    safeAreaInsets_ = insets;
    insetsDidChange(previous);
}

void ScrollView::setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior behavior) {
    if (adjustmentBehavior_ == behavior) return;
    const EdgeInsets previous = adjustedContentInset();
    adjustmentBehavior_ = behavior;
    insetsDidChange(previous);
}

EdgeInsets ScrollView::adjustedContentInset() const {
    // Picks the axes that take the safe area, then adds it to contentInset_ along those. The
    // content is compared with the bare bounds: canScrollHorizontally and canScrollVertically call
    // this method themselves, so using them here would recurse without end.
    EdgeInsets adjusted = contentInset_;
    const Size size = bounds().size;
    bool vertical = false;
    bool horizontal = false;
    switch (adjustmentBehavior_) {
    case Behavior::never: break;
    case Behavior::always: vertical = horizontal = true; break;
    case Behavior::automatic:
        // A screen's own list clears its bars even while its content is
        // short; any other scroll view, as one within a list's row, takes
        // the insets only along the axes its content scrolls, so that a
        // sideways pager passing under a bar does not start to scroll
        // up and down. One that does not scroll at all, as a list laid
        // out whole as another list's header, has no such axis: its rows
        // stay where they are as it passes under a bar.
        vertical = ownedByScreen_ ||
                   (scrollEnabled_ && (alwaysBounceVertical_ || contentSize_.height > size.height));
        horizontal = scrollEnabled_ && (alwaysBounceHorizontal_ || contentSize_.width > size.width);
        break;
    // Differs from automatic in that neither ownedByScreen_ nor scrollEnabled_ counts.
    case Behavior::scrollableAxes:
        vertical = alwaysBounceVertical_ || contentSize_.height > size.height;
        horizontal = alwaysBounceHorizontal_ || contentSize_.width > size.width;
        break;
    }
    if (vertical) {
        adjusted.top += safeAreaInsets_.top;
        adjusted.bottom += safeAreaInsets_.bottom;
    }
    if (horizontal) {
        adjusted.left += safeAreaInsets_.left;
        adjusted.right += safeAreaInsets_.right;
    }
    return adjusted;
}

Point ScrollView::minimumContentOffset() const {
    const EdgeInsets inset = adjustedContentInset();
    return {-inset.left, -inset.top};
}

Point ScrollView::maximumContentOffset() const {
    // With content 1000 high, bounds 600 high and insets of 50 at the top and 30 at the bottom, y
    // runs from -50 to 1000 + 30 - 600 = 430. Short content would put the maximum before the
    // minimum; std::max makes them equal, which std::clamp relies on, as its lower bound may not
    // exceed the upper one.
    const EdgeInsets inset = adjustedContentInset();
    const Size size = bounds().size;
    const Point minimum = minimumContentOffset();
    return {std::max(minimum.x, contentSize_.width + inset.right - size.width),
            std::max(minimum.y, contentSize_.height + inset.bottom - size.height)};
}

void ScrollView::insetsDidChange(const EdgeInsets& previousAdjusted) {
    const EdgeInsets adjusted = adjustedContentInset();
    if (adjusted == previousAdjusted) return;
    // Content resting at its top (or left) stays there.
    Point offset = contentOffset();
    // When the top inset grows from 0 to 44, content at offset 0 moves to -44 and its first row
    // still starts right below the inset. Content scrolled further down keeps its offset.
    if (std::abs(offset.y + previousAdjusted.top) < 0.5) offset.y = -adjusted.top;
    if (std::abs(offset.x + previousAdjusted.left) < 0.5) offset.x = -adjusted.left;
    setContentOffset(offset);
    // Asked for again because setContentOffset returns early when the offset stays the same, while
    // the indicators' track has changed with the insets.
    setNeedsLayout();
    updateIndicators();
    adjustedContentInsetDidChange();
    tell([this](ScrollViewDelegate& listener) { listener.scrollViewDidChangeAdjustedContentInset(*this); });
}

void ScrollView::adjustedContentInsetDidChange() {}

Point ScrollView::clampedOffset(Point offset) const {
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    return {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
}

void ScrollView::keepOffsetInsideContent() {
    // A drag or a bounce takes the offset past its limits as part of the motion, so moving content
    // is left alone. At rest only the far limits are checked; an offset before the minimum stays
    // as it is.
    if (dragging_ || decelerating_ || animation_.running) return;
    const Point offset = contentOffset();
    const Point maximum = maximumContentOffset();
    if (offset.x <= maximum.x && offset.y <= maximum.y) return;
    setContentOffset({std::min(offset.x, maximum.x), std::min(offset.y, maximum.y)});
}

bool ScrollView::isOverscrolled() const { return differs(clampedOffset(contentOffset()), contentOffset()); }

// Delegate and observers

void ScrollView::addScrollObserver(const std::shared_ptr<ScrollViewDelegate>& observer) { observers_.add(observer); }

void ScrollView::removeScrollObserver(const ScrollViewDelegate* observer) { observers_.remove(observer); }

void ScrollView::tell(const std::function<void(ScrollViewDelegate&)>& message) {
    if (const auto delegate = this->delegate()) message(*delegate);
    observers_.invoke(message);
}

// Behaviour

void ScrollView::setScrollEnabled(bool enabled) {
    // Under the automatic behaviour scrollEnabled_ helps decide whether an axis takes the safe
    // area, so switching it can change the adjusted insets.
    const EdgeInsets previous = adjustedContentInset();
    scrollEnabled_ = enabled;
    if (const auto pan = pan_.lock()) pan->setEnabled(enabled);
    insetsDidChange(previous);
}

bool ScrollView::canScrollHorizontally() const {
    const EdgeInsets inset = adjustedContentInset();
    return alwaysBounceHorizontal_ || contentSize_.width + inset.left + inset.right > bounds().width() + 0.5;
}

bool ScrollView::canScrollVertically() const {
    const EdgeInsets inset = adjustedContentInset();
    // Insets count as content: 600 points in bounds of 600 with a top inset of 44 can scroll, as
    // 644 > 600.5. The half point keeps a rounding difference from making fitting content
    // scrollable.
    return alwaysBounceVertical_ || contentSize_.height + inset.top + inset.bottom > bounds().height() + 0.5;
}

void ScrollView::shiftContentOffset(Point delta) {
    // Moves the content together with the positions its motions are worked out from; otherwise the
    // next drag move, deceleration step or animation step would jump back by delta. Values of a
    // motion that isn't running are shifted too, without effect, since each start overwrites them.
    if (!differs(delta, {})) return;
    dragStartOffset_.x += delta.x;
    dragStartOffset_.y += delta.y;
    decelerationX_.shift(delta.x);
    decelerationY_.shift(delta.y);
    animation_.from.x += delta.x;
    animation_.from.y += delta.y;
    animation_.to.x += delta.x;
    animation_.to.y += delta.y;
    const Point offset = contentOffset();
    setContentOffset({offset.x + delta.x, offset.y + delta.y});
}

// Indicators

void ScrollView::setShowsVerticalScrollIndicator(bool shows) {
    if (showsVerticalIndicator_ == shows) return;
    showsVerticalIndicator_ = shows;
    updateIndicators();
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows) {
    if (showsHorizontalIndicator_ == shows) return;
    showsHorizontalIndicator_ = shows;
    updateIndicators();
}

void ScrollView::setIndicatorStyle(ScrollIndicatorStyle style) {
    indicatorStyle_ = style;
    verticalIndicator_->setStyle(style);
    horizontalIndicator_->setStyle(style);
}

void ScrollView::setScrollIndicatorInsets(const EdgeInsets& insets) {
    if (indicatorInsets_ == insets) return;
    indicatorInsets_ = insets;
    updateIndicators();
}

void ScrollView::flashScrollIndicators() {
    showIndicators();
    hideIndicatorsSoon();
}

void ScrollView::updateIndicators() {
    const Rect bounds = this->bounds();
    const EdgeInsets inset = adjustedContentInset();
    verticalIndicator_->update(bounds, contentSize_, inset, indicatorInsets_, showsVerticalIndicator_);
    horizontalIndicator_->update(bounds, contentSize_, inset, indicatorInsets_, showsHorizontalIndicator_);
}

void ScrollView::showIndicators() {
    // A hide still waiting then finds a newer generation and does nothing.
    ++indicatorHideGeneration_;
    for (const auto& indicator : {verticalIndicator_, horizontalIndicator_}) {
        // Added at the first showing, so a scroll view that hasn't shown its indicators doesn't
        // have them among its subviews.
        if (!indicator->superview()) addSubview(indicator);
        View::performWithoutAnimation([&] { indicator->setAlpha(1); });
    }
    updateIndicators();
}

void ScrollView::hideIndicatorsSoon() {
    // Also outdates an earlier hide, so after several calls in a row only the last one fades the
    // bars, 500 ms after it was made.
    const uint64_t generation = ++indicatorHideGeneration_;
    const auto weak = core::weakSelf(this);
    core::dispatchAfter(static_cast<int64_t>(kIndicatorHideDelay * 1000), [weak, generation] {
        const auto view = weak.lock();
        // Scrolling again since then keeps them.
        if (!view || view->indicatorHideGeneration_ != generation) return;
        View::animate(kIndicatorFadeDuration, [&] {
            view->verticalIndicator_->setAlpha(0);
            view->horizontalIndicator_->setAlpha(0);
        });
    });
}

// Scrolling from code

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
    // Moves by the least that shows the rect. With y from 100 to 500 visible, a rect from 480 to
    // 560 moves the offset by 560 - 500 = 60, and one from 40 to 80 by 40 - 100 = -60.
    const Rect visible = bounds().inset(adjustedContentInset());
    Point offset = contentOffset();
    // A rect as wide as the visible part or wider can't be fitted by its far edge without losing
    // its near one, so the near edges are lined up.
    if (rect.width() >= visible.width() || rect.minX() < visible.minX()) {
        offset.x += rect.minX() - visible.minX();
    } else if (rect.maxX() > visible.maxX()) {
        offset.x += rect.maxX() - visible.maxX();
    }
    if (rect.height() >= visible.height() || rect.minY() < visible.minY()) {
        offset.y += rect.minY() - visible.minY();
    } else if (rect.maxY() > visible.maxY()) {
        offset.y += rect.maxY() - visible.maxY();
    }
    // Lining up a rect close to an end could otherwise leave the content past its limit.
    setContentOffset(clampedOffset(offset), animated);
}

bool ScrollView::scrollToTop() {
    if (!scrollsToTop_) return false;
    // Asked before anything is stopped, so a refusal leaves a running fling or animation as it
    // was.
    if (auto delegate = this->delegate(); delegate && !delegate->scrollViewShouldScrollToTop(*this)) return false;
    stopDeceleration();
    stopAnimation();
    // Keeps the horizontal offset. For content already at its top startAnimation does nothing, so
    // this returns true without scrollViewDidScrollToTop following.
    startAnimation({contentOffset().x, minimumContentOffset().y}, true);
    return true;
}

bool ScrollView::scrollByWheel(Point delta) {
    if (!scrollEnabled_ || dragging_) return false;
    stopDeceleration();
    stopAnimation();
    const Point current = contentOffset();
    Point wanted = current;
    if (canScrollHorizontally()) wanted.x += delta.x;
    if (canScrollVertically()) wanted.y += delta.y;
    // No rubber band for the wheel: it stops at the limits, and the result is false when the
    // content is already there.
    const Point offset = clampedOffset(wanted);
    if (!differs(offset, current)) return false;
    setContentOffset(offset);
    flashScrollIndicators();
    return true;
}

// Dragging

bool ScrollView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    // This view is the delegate of each recognizer added through addOwnGestureRecognizer; those
    // other than the pan are let through.
    if (&recognizer != pan_.lock().get()) return true;
    const Point moved = static_cast<PanGestureRecognizer&>(recognizer).translationInView(this);
    // The larger part of the movement picks the axis: (3, 10) is vertical, so a view that scrolls
    // only sideways turns it down. A tie counts as vertical.
    const bool horizontal = std::abs(moved.x) > std::abs(moved.y);
    if (!(horizontal ? canScrollHorizontally() : canScrollVertically())) return false;
    return !handsDragToEnclosingScrollView(*this, horizontal, horizontal ? moved.x : moved.y);
}

bool ScrollView::shouldReceiveTouch(GestureRecognizer& recognizer, const Touch& touch) {
    if (&recognizer != pan_.lock().get()) return true;
    // The second tap of a double tap belongs to what took the first: a row
    // does not open from a tap that repeats one on a control in it (a button
    // the first tap disabled, or one the list moved from under the finger).
    const Point location = touch.locationInView(nullptr);
    touchRepeatsControlTap_ = lastControlTouch_ &&
                              touch.timestampMs() - lastControlTouch_->timestampMs <= kRepeatedTapWindowMs &&
                              std::hypot(location.x - lastControlTouch_->location.x,
                                         location.y - lastControlTouch_->location.y) <= Touch::kMultipleTapDistance;
    // Cleared after the comparison and set again only for a touch on a control, so each touch is
    // compared with the one just before it.
    lastControlTouch_.reset();
    if (dynamic_cast<const Control*>(touch.view().get())) lastControlTouch_ = ControlTouch{location, touch.timestampMs()};
    // A finger that comes down on content that moves, flung or moved from
    // code (a refresh bringing its header in), aims at something that is no
    // longer there: it selects nothing. It stops a fling; code's animation
    // runs on.
    touchLandedOnMovingContent_ = decelerating_ || animation_.running;
    if (decelerating_) {
        stopDeceleration();
        // Content stopped out of its limits goes back on its own release.
        if (isOverscrolled()) startDeceleration({}, clampedOffset(contentOffset()));
    }
    return true;
}

bool ScrollView::shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) {
    const auto& rule = simultaneousRecognitionRule();
    // Calling an empty std::function throws, so without a rule the answer is false.
    return rule && rule(*this, recognizer, other);
}

void ScrollView::setSimultaneousRecognitionRule(SimultaneousRecognitionRule rule) {
    simultaneousRecognitionRule() = std::move(rule);
}

void ScrollView::handlePan(PanGestureRecognizer& pan) {
    switch (pan.state()) {
    case State::began: beginDragging(pan); break;
    case State::changed: dragTo(pan.translationInView(this)); break;
    case State::ended: {
        const Point velocity = pan.velocityInView(this);
        // From points per second to points per millisecond, with the sign turned because the
        // offset runs against the finger: a finger moving up at 1200 points per second has y =
        // -1200 and gives 1.2.
        endDragging({-velocity.x / 1000, -velocity.y / 1000});
        break;
    }
    // Handled as a release without speed, so content past a limit still comes back and a paging
    // view still settles on a page.
    case State::cancelled: endDragging({}); break;
    default: break;
    }
}

void ScrollView::beginDragging(PanGestureRecognizer& pan) {
    stopDeceleration();
    stopAnimation();
    dragging_ = true;
    dragStartOffset_ = contentOffset();
    // The finger may have travelled some way before the pan began. Counting from here keeps the
    // content from jumping by that distance on the first move.
    dragStartTranslation_ = pan.translationInView(this);
    showIndicators();
    tell([this](ScrollViewDelegate& listener) { listener.scrollViewWillBeginDragging(*this); });
}

void ScrollView::dragTo(Point translation) {
    if (!dragging_) return;
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    const Size size = bounds().size;
    Point offset = contentOffset();
    // Worked out from the start of the drag, not from the last offset, so the rubber band isn't
    // applied again to its own result. From 200, a finger that moved down by 30 wants 200 - 30 =
    // 170. An axis that can't scroll keeps its offset.
    if (canScrollHorizontally()) {
        const double wanted = dragStartOffset_.x - (translation.x - dragStartTranslation_.x);
        offset.x = rubberBand(wanted, minimum.x, maximum.x, size.width);
    }
    if (canScrollVertically()) {
        const double wanted = dragStartOffset_.y - (translation.y - dragStartTranslation_.y);
        offset.y = rubberBand(wanted, minimum.y, maximum.y, size.height);
    }
    setContentOffset(offset);
}

double ScrollView::rubberBand(double offset, double minOffset, double maxOffset, double dimension) const {
    if (!bounces_) return std::clamp(offset, minOffset, maxOffset);
    // The further the pull, the smaller the share that shows, and the result stays below
    // dimension. With a dimension of 600, a pull of 100 past the limit shows about 50 points, and
    // one of 600 about 213.
    const auto resisted = [dimension](double beyond) {
        if (dimension <= 0) return 0.0;
        return (1 - 1 / (beyond * kRubberBandResistance / dimension + 1)) * dimension;
    };
    if (offset < minOffset) return minOffset - resisted(minOffset - offset);
    if (offset > maxOffset) return maxOffset + resisted(offset - maxOffset);
    return offset;
}

void ScrollView::endDragging(Point velocityPerMs) {
    if (!dragging_) return;
    // Keeps a slanted flick from coasting sideways in a list that scrolls only up and down.
    if (!canScrollHorizontally()) velocityPerMs.x = 0;
    if (!canScrollVertically()) velocityPerMs.y = 0;
    Point target = restingOffset(velocityPerMs);
    // Sent while dragging_ is still set. A listener may change target, so it is clamped again
    // afterwards.
    tell([&](ScrollViewDelegate& listener) { listener.scrollViewWillEndDragging(*this, velocityPerMs, target); });
    target = clampedOffset(target);
    dragging_ = false;
    // Content released on its target has nowhere to go, so the deceleration and its messages are
    // left out and the indicators start to hide.
    const bool willDecelerate = differs(target, contentOffset()) || isOverscrolled();
    tell([&](ScrollViewDelegate& listener) { listener.scrollViewDidEndDragging(*this, willDecelerate); });
    if (!willDecelerate) {
        hideIndicatorsSoon();
        return;
    }
    tell([this](ScrollViewDelegate& listener) { listener.scrollViewWillBeginDecelerating(*this); });
    startDeceleration(velocityPerMs, target);
}

Point ScrollView::restingOffset(Point velocityPerMs) const {
    const Point offset = contentOffset();
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    if (pagingEnabled_) {
        const Size size = bounds().size;
        return {pageTarget(offset.x, velocityPerMs.x, size.width, minimum.x, maximum.x),
                pageTarget(offset.y, velocityPerMs.y, size.height, minimum.y, maximum.y)};
    }
    // At a rate of 0.998 a release at 1 point per millisecond coasts about 499.5 points, so from
    // offset 200 it heads for 699.5, or for the limit if that comes first.
    return clampedOffset({ScrollDeceleration::projectedOffset(offset.x, velocityPerMs.x, decelerationRate_),
                          ScrollDeceleration::projectedOffset(offset.y, velocityPerMs.y, decelerationRate_)});
}

double ScrollView::pageTarget(double offset, double velocity, double page, double minOffset, double maxOffset) const {
    if (page <= 0) return std::clamp(offset, minOffset, maxOffset);
    // A flick turns to the next page in its direction, at most one; a slow
    // release settles on the nearest page.
    const double position = offset / page;
    // With pages of 320 and an offset of 400 the position is 1.25: a slow release rounds to page 1
    // (320), a flick forward gives 1 + 1 = 2 (640), and a flick back gives 2 - 1 = 1 (320).
    // Exactly on a page, a flick back from 320 gives page 0.
    double index = std::round(position);
    if (velocity > kPageFlickVelocity) index = std::floor(position) + 1;
    if (velocity < -kPageFlickVelocity) index = std::ceil(position) - 1;
    // A turn past the first or last page, or onto one the content only partly fills, ends at the
    // limit.
    return std::clamp(index * page, minOffset, maxOffset);
}

// Deceleration

void ScrollView::startDeceleration(Point velocityPerMs, Point target) {
    const Point offset = contentOffset();
    const Point minimum = minimumContentOffset();
    const Point maximum = maximumContentOffset();
    // Paging takes the fast rate whatever decelerationRate_ is. That shapes the motion but not its
    // end, which the target already fixes.
    const double rate = pagingEnabled_ ? kDecelerationRateFast : decelerationRate_;
    // Each axis gets its own motion, worked out once with the limits of this moment. A later
    // change of the content size doesn't alter it.
    decelerationX_ = ScrollDeceleration({offset.x, velocityPerMs.x, target.x, minimum.x, maximum.x, rate, bounces_});
    decelerationY_ = ScrollDeceleration({offset.y, velocityPerMs.y, target.y, minimum.y, maximum.y, rate, bounces_});
    decelerationStartMs_ = loopNowMs();
    decelerating_ = true;
    showIndicators();
    ensureDisplayLink();
}

void ScrollView::stepDeceleration() {
    // The offset is read off the elapsed time and not added up frame by frame, so late or dropped
    // frames don't change where the content ends. The axis that finishes first stays at its
    // resting offset until the other is done.
    const auto elapsed = static_cast<double>(loopNowMs() - decelerationStartMs_);
    setContentOffset({decelerationX_.offsetAt(elapsed), decelerationY_.offsetAt(elapsed)});
    if (!decelerationX_.isFinishedAt(elapsed) || !decelerationY_.isFinishedAt(elapsed)) return;
    // Settled before the message goes out, so a new scroll that a listener starts from it isn't
    // switched off afterwards.
    decelerating_ = false;
    releaseDisplayLinkIfIdle();
    hideIndicatorsSoon();
    tell([this](ScrollViewDelegate& listener) { listener.scrollViewDidEndDecelerating(*this); });
}

void ScrollView::stopDeceleration() {
    // Cuts the motion short without scrollViewDidEndDecelerating, which is sent only when
    // stepDeceleration reaches the end.
    if (!decelerating_) return;
    decelerating_ = false;
    releaseDisplayLinkIfIdle();
}

// Animated scrolling

void ScrollView::startAnimation(Point to, bool toTop) {
    // With no distance to cover nothing runs, and no message about the end of the animation
    // follows.
    if (!differs(to, contentOffset())) return;
    animation_ = {true, contentOffset(), to, loopNowMs(), toTop};
    ensureDisplayLink();
}

void ScrollView::stepAnimation() {
    const double elapsed = static_cast<double>(loopNowMs() - animation_.startMs) / 1000;
    const double progress = std::min(1.0, elapsed / kScrollAnimationDuration);
    const double eased = TimingFunction::easeInOut().valueAt(progress);
    // Read again on each step, so a shift by shiftContentOffset carries over into the running
    // animation.
    const Point from = animation_.from;
    const Point to = animation_.to;
    setContentOffset({from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased});
    if (progress < 1) return;
    // Copied because a listener may start another animation during the message, which overwrites
    // animation_ while others are still to be told.
    const bool toTop = animation_.toTop;
    animation_.running = false;
    releaseDisplayLinkIfIdle();
    tell([&](ScrollViewDelegate& listener) {
        if (toTop) {
            listener.scrollViewDidScrollToTop(*this);
        } else {
            listener.scrollViewDidEndScrollingAnimation(*this);
        }
    });
}

void ScrollView::stopAnimation() {
    // Like stopDeceleration, this sends no message: the animation didn't reach its end.
    if (!animation_.running) return;
    animation_.running = false;
    releaseDisplayLinkIfIdle();
}

void ScrollView::ensureDisplayLink() {
    if (displayLink_) return;
    // Weak because the view holds the link, and a strong reference in the link's callback would
    // close a cycle.
    const auto weak = core::weakSelf(this);
    displayLink_ = DisplayLink::create([weak](DisplayLink&) {
        // Holding the view for the whole step keeps it alive even if a listener drops the last
        // other reference to it.
        const auto view = weak.lock();
        if (!view) return;
        if (view->decelerating_) view->stepDeceleration();
        if (view->animation_.running) view->stepAnimation();
    });
}

void ScrollView::releaseDisplayLinkIfIdle() {
    // Called wherever a motion ends; the link stays while the other motion still needs it.
    if (!displayLink_ || decelerating_ || animation_.running) return;
    displayLink_->invalidate();
    displayLink_.reset();
}

// The view

void ScrollView::layoutSubviews() {
    View::layoutSubviews();
    // Comes before the indicators, which are placed by the insets it sets. Equal insets change
    // nothing, so the further layout a change asks for doesn't repeat without end.
    adoptScreenSafeArea();
    updateIndicators();
}

// The nearest screen whose view holds this one says what its bars and the
// window's edges leave safe; the part of this view outside that is unsafe.
void ScrollView::adoptScreenSafeArea() {
    for (const View* view = this; view; view = view->superview().get()) {
        const auto screen = ViewController::ofView(*view);
        if (!screen) continue;
        // Without a window there is nothing to measure against, so the insets adopted last stay in
        // place.
        if (!screen->window()) return;
        // A scroll view counts as the screen's own when it is the screen's view or a direct
        // subview of it.
        setOwnedByScreen(view == this || view == superview().get());
        const Rect safe = view->convertRectTo(view->bounds(), nullptr).inset(screen->safeAreaInsets());
        const Rect own = convertRectTo(bounds(), nullptr);
        // In the order top, left, bottom, right. With a safe area from y 44 to 800, a scroll view
        // from 0 to 850 gets 44 at the top and 50 at the bottom; one from 100 to 700 lies within
        // it, and its negative differences become 0.
        setSafeAreaInsets({std::max(0.0, safe.minY() - own.minY()), std::max(0.0, safe.minX() - own.minX()),
                           std::max(0.0, own.maxY() - safe.maxY()), std::max(0.0, own.maxX() - safe.maxX())});
        return;
    }
}

void ScrollView::setOwnedByScreen(bool owned) {
    if (ownedByScreen_ == owned) return;
    const EdgeInsets previous = adjustedContentInset();
    ownedByScreen_ = owned;
    insetsDidChange(previous);
}

std::shared_ptr<View> ScrollView::hitTest(Point point) {
    // Makes sure the recognizers are in place before a touch needs them, for a view that wasn't
    // yet owned by a shared_ptr when they were added.
    attachOwnGestureRecognizers();
    return View::hitTest(point);
}

void ScrollView::didMoveToSuperview() {
    View::didMoveToSuperview();
    if (superview()) attachOwnGestureRecognizers();
}

void ScrollView::didAddSubview(View* subview) {
    View::didAddSubview(subview);
    // The indicators stay above the content.
    if (subview == verticalIndicator_.get() || subview == horizontalIndicator_.get()) return;
    // An indicator that hasn't been shown yet has no superview and is skipped.
    if (verticalIndicator_->superview().get() == this) bringSubviewToFront(verticalIndicator_.get());
    if (horizontalIndicator_->superview().get() == this) bringSubviewToFront(horizontalIndicator_.get());
}

void ScrollView::addOwnGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    unattachedRecognizers_.push_back(recognizer);
    attachOwnGestureRecognizers();
}

void ScrollView::attachOwnGestureRecognizers() {
    if (unattachedRecognizers_.empty()) return;
    const auto self = std::static_pointer_cast<ScrollView>(weak_from_this().lock());
    // Not owned by a shared_ptr yet, as during construction: the recognizers stay queued for a
    // later call.
    if (!self) return;
    for (const auto& recognizer : unattachedRecognizers_) {
        recognizer->setDelegate(std::static_pointer_cast<GestureRecognizerDelegate>(self));
        ViewGestureRecognizers::add(self, recognizer);
    }
    // Keeps the next call from adding the same recognizers a second time.
    unattachedRecognizers_.clear();
}

}  // namespace ui
