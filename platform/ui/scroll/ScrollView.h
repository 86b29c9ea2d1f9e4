#pragma once

#include "core/MulticastDelegate.h"
#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/graphics/Geometry.h"
#include "ui/scroll/ScrollDeceleration.h"
#include "ui/scroll/ScrollIndicator.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class DisplayLink;
class PanGestureRecognizer;
class ScrollViewDelegate;

// Which of the safe-area insets add to the content inset: along the axes
// that scroll (automatic: so too, but always at the top and bottom for a
// screen's own scroll view, its view or one directly on it), none, or all.
enum class ScrollViewContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };

// A view whose content is larger than itself and moves under a finger.
// Scrolling moves bounds.origin (the content offset), so subviews placed in
// content coordinates move with it.
//
// The content spans contentSize from the origin; the adjusted content inset
// (contentInset plus the safe-area insets the behaviour lets in) adds room
// around it, so the offset runs from (-left, -top) to the content's far
// edges plus the right and bottom insets, less the bounds' size.
//
// A finger drags the content through panGestureRecognizer; beyond the
// limits it follows at a falling rate (when the view bounces). Released, the
// content decelerates on the run loop's clock (see ScrollDeceleration),
// comes to rest on a page when paging, and springs back onto the limits.
// The delegate (held weakly) hears of every step. A touch on moving content
// stops it.
//
// Nested scroll views share a finger by direction: a pan begins only along
// an axis its view can scroll, and the innermost view's pan is asked first,
// so a horizontal pager inside a vertical list takes sideways drags and
// leaves the others to the list. A view holding a slider or the like can
// still keep a drag from the pan (Responder::gestureRecognizerShouldBegin).
// The scroll view is its pan's delegate; subclasses refine the answers by
// overriding the GestureRecognizerDelegate methods.
class ScrollView : public View, public GestureRecognizerDelegate {
public:
    // Deceleration rates: the part of its speed the content keeps each millisecond.
    static constexpr double kDecelerationRateNormal = 0.998;
    static constexpr double kDecelerationRateFast = 0.99;
    // Seconds an animated setContentOffset takes.
    static constexpr double kScrollAnimationDuration = 0.3;
    // A touch this soon after one on a control in the content, and near it,
    // is that double tap's second tap: a press and the pause between taps.
    static constexpr int64_t kRepeatedTapWindowMs = 500;

    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    // Content geometry
    Point contentOffset() const { return bounds().origin; }
    // Moves the content at once; scrollViewDidScroll follows. It does not
    // stop a deceleration or an animation under way.
    void setContentOffset(Point offset);
    // Stops any motion, then moves the content at once or, animated, over
    // kScrollAnimationDuration (scrollViewDidEndScrollingAnimation at the end).
    void setContentOffset(Point offset, bool animated);
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    // Room around the content. Content resting at its top (or left) stays
    // there when the inset changes.
    const EdgeInsets& contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& inset);
    // What bars and the screen's edges cover of this view; the adjustment
    // behaviour lets them into the inset. A scroll view on a screen in a
    // window takes them from that screen's safe area at each layout.
    const EdgeInsets& safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(const EdgeInsets& insets);
    ScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return adjustmentBehavior_; }
    void setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior behavior);
    // contentInset plus the safe-area insets that apply.
    EdgeInsets adjustedContentInset() const;
    // The limits of the content offset (minimum at most the maximum).
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;

    // Behaviour
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    // Lets the content be dragged (and bounce) along an axis even when it
    // fits the view.
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounces) { alwaysBounceVertical_ = bounces; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounces) { alwaysBounceHorizontal_ = bounces; }
    double decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(double rate) { decelerationRate_ = rate; }
    // Whether a tap on the status bar (scrollToTop) brings the content to its top.
    bool scrollsToTop() const { return scrollsToTop_; }
    void setScrollsToTop(bool scrolls) { scrollsToTop_ = scrolls; }
    // Whether the content can move along an axis: it is larger than the view
    // less its insets, or always bounces that way.
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;

    // Indicators
    bool showsVerticalScrollIndicator() const { return showsVerticalIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows);
    bool showsHorizontalScrollIndicator() const { return showsHorizontalIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows);
    ScrollIndicatorStyle indicatorStyle() const { return indicatorStyle_; }
    void setIndicatorStyle(ScrollIndicatorStyle style);
    const EdgeInsets& scrollIndicatorInsets() const { return indicatorInsets_; }
    void setScrollIndicatorInsets(const EdgeInsets& insets);
    // Shows the indicators for a moment.
    void flashScrollIndicators();
    const std::shared_ptr<ScrollIndicator>& verticalScrollIndicator() const { return verticalIndicator_; }
    const std::shared_ptr<ScrollIndicator>& horizontalScrollIndicator() const { return horizontalIndicator_; }

    // State
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    // An animated setContentOffset, scrollRectToVisible or scrollToTop runs.
    bool isScrollAnimating() const { return animation_.running; }

    // Scrolls as little as makes rect (in content coordinates) visible
    // within the adjusted insets; a rect larger than the view shows its top
    // left.
    void scrollRectToVisible(const Rect& rect, bool animated);
    // A tap on the status bar: when scrollsToTop and the delegate agree,
    // animates to the top and tells scrollViewDidScrollToTop. Answers
    // whether it scrolls.
    bool scrollToTop();
    // A mouse wheel or touchpad: moves the content by delta (points, positive
    // towards the end) within the limits, without bouncing. Answers whether
    // the content moved, so that the host can hand the wheel on to an outer
    // scroll view when this one is at its end.
    bool scrollByWheel(Point delta);

    // The pan that drags the content. Like every recognizer of the view, it
    // belongs to the view's recognizers (ViewGestureRecognizers), which keep
    // it; the scroll view only points at it.
    std::shared_ptr<PanGestureRecognizer> panGestureRecognizer() const { return pan_.lock(); }

    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { delegate_ = delegate; }
    // Others that follow the scrolling without being the delegate (a
    // pull-to-refresh header, say): held weakly, each once, told every message
    // after the delegate, and asked nothing (scrollViewShouldScrollToTop is the
    // delegate's alone).
    void addScrollObserver(const std::shared_ptr<ScrollViewDelegate>& observer);
    void removeScrollObserver(const ScrollViewDelegate* observer);

    // The pan begins only along an axis the view can scroll.
    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;
    // A touch on moving content stops it (and the touch then scrolls or taps).
    bool shouldReceiveTouch(GestureRecognizer& recognizer, const Touch& touch) override;
    // Whether the scroll view's recognizer may work together with another:
    // what the rule set for every scroll view answers, no without one.
    bool shouldRecognizeSimultaneouslyWith(GestureRecognizer& recognizer, GestureRecognizer& other) override;
    using SimultaneousRecognitionRule =
        std::function<bool(const ScrollView& scrollView, GestureRecognizer& recognizer, GestureRecognizer& other)>;
    static void setSimultaneousRecognitionRule(SimultaneousRecognitionRule rule);

    void layoutSubviews() override;
    std::shared_ptr<View> hitTest(Point point) override;

protected:
    void didMoveToSuperview() override;
    void didAddSubview(View* subview) override;
    // The adjusted content inset changed (subclasses re-place what depends on it).
    virtual void adjustedContentInsetDidChange();
    // Attaches a recognizer of this view to it once the view is shared (the
    // scroll view's own pan, and those of subclasses). Safe to call early:
    // recognizers added before the view is shared attach on first use.
    void addOwnGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    // Whether the last touch selects nothing: it landed while the content was
    // moving (flung, or animated from code), or it is the second tap of a
    // double tap whose first a control took.
    bool touchSelectsNothing() const { return touchLandedOnMovingContent_ || touchRepeatsControlTap_; }
    // The content before what shows grew or shrank by delta (an estimated
    // height became a measured one): the offset moves with it, and so does
    // any drag, deceleration or animation under way, so that what shows
    // stays put.
    void shiftContentOffset(Point delta);
    // The content shrank (a reload, a deletion, a filter): a resting offset
    // past its new end comes back, so that the last rows show, or the top when
    // all fits, never blank space where there are rows. A finger, a fling or
    // an animation under way keeps its offset; it settles by itself.
    void keepOffsetInsideContent();
    // Where a release with velocity (points per millisecond) comes to rest,
    // before the delegate has its say: the nearest page (or the next one, for
    // a flick) with paging on, else where deceleration takes the content.
    virtual Point restingOffset(Point velocityPerMs) const;

private:
    struct ScrollAnimation {
        bool running = false;
        Point from;
        Point to;
        int64_t startMs = 0;
        bool toTop = false;
    };

    void setUp();
    // Tells the delegate, then the observers.
    void tell(const std::function<void(ScrollViewDelegate&)>& message);
    // Attaches the recognizers waiting for the view to be shared.
    void attachOwnGestureRecognizers();
    void handlePan(PanGestureRecognizer& pan);
    void beginDragging(PanGestureRecognizer& pan);
    void dragTo(Point translation);
    void endDragging(Point velocityPerMs);
    double pageTarget(double offset, double velocity, double page, double minOffset, double maxOffset) const;
    double rubberBand(double offset, double minOffset, double maxOffset, double dimension) const;
    void startDeceleration(Point velocityPerMs, Point target);
    void stepDeceleration();
    void stopDeceleration();
    void startAnimation(Point to, bool toTop);
    void stepAnimation();
    void stopAnimation();
    void ensureDisplayLink();
    void releaseDisplayLinkIfIdle();
    Point clampedOffset(Point offset) const;
    bool isOverscrolled() const;
    void insetsDidChange(const EdgeInsets& previousAdjusted);
    void updateIndicators();
    void adoptScreenSafeArea();
    void setOwnedByScreen(bool owned);
    void showIndicators();
    void hideIndicatorsSoon();

    Size contentSize_;
    EdgeInsets contentInset_;
    EdgeInsets safeAreaInsets_;
    // The scroll view is a screen's view or lies directly on it (until it is
    // laid out on a screen, it counts as such).
    bool ownedByScreen_ = true;
    ScrollViewContentInsetAdjustmentBehavior adjustmentBehavior_ = ScrollViewContentInsetAdjustmentBehavior::automatic;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    double decelerationRate_ = kDecelerationRateNormal;
    bool scrollsToTop_ = true;
    bool showsVerticalIndicator_ = true;
    bool showsHorizontalIndicator_ = true;
    ScrollIndicatorStyle indicatorStyle_ = ScrollIndicatorStyle::standard;
    EdgeInsets indicatorInsets_;
    std::shared_ptr<ScrollIndicator> verticalIndicator_;
    std::shared_ptr<ScrollIndicator> horizontalIndicator_;
    // Counts hide requests, so that only the latest one hides the indicators.
    uint64_t indicatorHideGeneration_ = 0;

    std::weak_ptr<ScrollViewDelegate> delegate_;
    core::MulticastDelegate<ScrollViewDelegate> observers_;
    std::weak_ptr<PanGestureRecognizer> pan_;
    std::vector<std::shared_ptr<GestureRecognizer>> unattachedRecognizers_;

    bool dragging_ = false;
    Point dragStartOffset_;
    // The pan's translation when the drag began: the content moves from
    // there, without the jump of the pan's starting distance.
    Point dragStartTranslation_;
    bool decelerating_ = false;
    ScrollDeceleration decelerationX_;
    ScrollDeceleration decelerationY_;
    int64_t decelerationStartMs_ = 0;
    ScrollAnimation animation_;
    std::shared_ptr<DisplayLink> displayLink_;
    bool touchLandedOnMovingContent_ = false;
    bool touchRepeatsControlTap_ = false;
    // Where and when the last touch on a control in the content came down.
    struct ControlTouch {
        Point location;
        int64_t timestampMs;
    };
    std::optional<ControlTouch> lastControlTouch_;
};

}  // namespace ui
