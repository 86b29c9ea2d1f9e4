/*
 * Drives a 375 by 600 scroll view with scripted touches, wheel steps and offset calls on a manual
 * clock, then compares its offsets and delegate calls with worked numbers. Touches go through a
 * dispatcher on the root view, either by hand in dragAndHold, which leaves no speed, or through
 * the event driver, which makes flicks. Glides and animations move as a test advances the clock,
 * so it has to do that, often with settle(), before reading where the content rests. The recording
 * delegate keeps events apart from offsets, so event lists compare whole whatever the number of
 * frames. The last test runs the deceleration curve without a view.
 */
#include "support/ManualClockTest.h"
#include "ui/event/EventDriver.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/scroll/ScrollDeceleration.h"
#include "ui/scroll/ScrollView.h"
#include "ui/scroll/ScrollViewDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::EdgeInsets;
using ui::Point;
using ui::Rect;
using ui::ScrollDeceleration;
using ui::ScrollView;
using ui::Size;
using ui::TouchPhase;

// Notes what the scroll view tells it, and every offset it scrolled through.
class RecordingScrollDelegate : public ui::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView& scrollView) override { offsets.push_back(scrollView.contentOffset()); }
    void scrollViewWillBeginDragging(ScrollView&) override { events.push_back("willBeginDragging"); }
    void scrollViewWillEndDragging(ScrollView&, Point velocity, Point& target) override {
        events.push_back("willEndDragging");
        releaseVelocity = velocity;
        // Keeps the target the scroll view proposed, before redirect can overwrite it.
        reportedTarget = target;
        // target is a reference, so writing to it is how a delegate sends the content elsewhere;
        // with redirect empty the proposal stands.
        if (redirect) target = *redirect;
    }
    void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) override {
        // The flag is folded into the event's name, so one list comparison checks both the order
        // and whether a glide follows.
        events.push_back(willDecelerate ? "didEndDragging(decelerate)" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(ScrollView&) override { events.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(ScrollView&) override { events.push_back("didEndDecelerating"); }
    void scrollViewDidEndScrollingAnimation(ScrollView&) override { events.push_back("didEndScrollingAnimation"); }
    // Answers without noting an event, so a refused request leaves no trace in events.
    bool scrollViewShouldScrollToTop(ScrollView&) override { return allowsScrollToTop; }
    void scrollViewDidScrollToTop(ScrollView&) override { events.push_back("didScrollToTop"); }
    void scrollViewDidChangeContentSize(ScrollView&) override { events.push_back("didChangeContentSize"); }

    std::vector<std::string> events;
    std::vector<Point> offsets;
    Point releaseVelocity;
    Point reportedTarget;
    // Optional because {0, 0} is itself a valid place to send the content; empty means hands off.
    std::optional<Point> redirect;
    bool allowsScrollToTop = true;
};

// The vertical limit here is 3000 - 600 = 2400, and the content is as wide as the view, so there
// is no sideways range until a test sets a larger size. The root is 212 points taller than the
// scroll view, which leaves room below it for a test that needs a strip of its own.
class ScrollViewTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        root = std::make_shared<ui::View>(Rect(0, 0, 375, 812));
        scrollView = std::make_shared<ScrollView>(Rect(0, 0, 375, 600));
        // Set before the delegate is attached, so events starts without a didChangeContentSize;
        // tests that compare the full list rely on this.
        scrollView->setContentSize({375, 3000});
        scrollView->setDelegate(delegate);
        root->addSubview(scrollView);
        dispatcher = std::make_unique<ui::TouchDispatcher>(root);
        driver = std::make_unique<ui::EventDriver>(*dispatcher);
    }

    // Puts a finger down at from, moves it to to and holds it there (no speed
    // left), lifting it only when asked.
    void dragAndHold(Point from, Point to, bool lift = true) {
        dispatcher->dispatch({{finger, TouchPhase::began, from}});
        for (int step = 1; step <= 10; ++step) {
            advance(16);
            // Interpolates from the start point: going from 500 to 300, step 5 gives t = 0.5 and y
            // = 400, and step 10 lands on the end point.
            const double t = step / 10.0;
            dispatcher->dispatch(
                {{finger, TouchPhase::moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}});
        }
        advance(200);
        // Repeats the end point after 200 ms without movement, so the release carries no speed;
        // lifting straight after the tenth step could count as a flick.
        dispatcher->dispatch({{finger, TouchPhase::moved, to}});
        // With lift false the finger stays down, and the test has to send ended itself, with the
        // same finger id, to finish the drag.
        if (lift) dispatcher->dispatch({{finger, TouchPhase::ended, to}});
    }

    // Lets the content come to rest.
    void settle() { advance(6000); }

    std::shared_ptr<ui::View> root;
    std::shared_ptr<ScrollView> scrollView;
    std::shared_ptr<RecordingScrollDelegate> delegate = std::make_shared<RecordingScrollDelegate>();
    std::unique_ptr<ui::TouchDispatcher> dispatcher;
    // Built on the dispatcher, so it is declared after it and destroyed before it.
    std::unique_ptr<ui::EventDriver> driver;
    int finger = 100;
};

// The finger travels 200 points and the content may fall short by less than 50, the part used up
// before the pan begins. From then on the two are locked together: 50 more points of finger give
// 50 of offset.
TEST_F(ScrollViewTest, ContentFollowsTheFingerFromWhereTheDragBegan) {
    dragAndHold({187, 500}, {187, 300}, false);
    // The pan begins after the finger has moved a little; the content does
    // not jump by that distance but follows from there.
    const double moved = scrollView->contentOffset().y;
    EXPECT_GT(moved, 150);
    EXPECT_LE(moved, 200);
    EXPECT_TRUE(scrollView->isDragging());
    dispatcher->dispatch({{finger, TouchPhase::moved, {187, 250}}});
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, moved + 50);
    dispatcher->dispatch({{finger, TouchPhase::ended, {187, 250}}});

    EXPECT_FALSE(scrollView->isDragging());
    EXPECT_FALSE(scrollView->isDecelerating());
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"willBeginDragging", "willEndDragging", "didEndDragging"}));
    EXPECT_EQ(scrollView->contentOffset().x, 0) << "content as wide as the view does not move sideways";
}

// Flicks 200 points in 80 ms. The target told at release has to be the very offset where the glide
// ends, so it is copied before the clock runs on.
TEST_F(ScrollViewTest, FlickDeceleratesToTheReportedTargetWithDelegateCallsInOrder) {
    const auto observer = std::make_shared<RecordingScrollDelegate>();
    scrollView->addScrollObserver(observer);
    driver->drag({187, 550}, {187, 350}, 5, 80);
    ASSERT_TRUE(scrollView->isDecelerating());
    EXPECT_GT(delegate->releaseVelocity.y, 0) << "points per millisecond, positive as the offset grows";
    const Point target = delegate->reportedTarget;
    EXPECT_GT(target.y, scrollView->contentOffset().y + 100) << "a flick carries on past the finger";

    settle();
    EXPECT_FALSE(scrollView->isDecelerating());
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, target.y);
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"willBeginDragging", "willEndDragging", "didEndDragging(decelerate)",
                                        "willBeginDecelerating", "didEndDecelerating"}));
    // The offsets slow down monotonically on the way.
    for (std::size_t i = 1; i < delegate->offsets.size(); ++i) {
        // Compares neighbours, so a single step backwards during the drag or the glide fails here.
        EXPECT_GE(delegate->offsets[i].y, delegate->offsets[i - 1].y);
    }
    // An observer hears what the delegate hears, and of the content's size.
    EXPECT_EQ(observer->events, delegate->events);
    EXPECT_EQ(observer->offsets, delegate->offsets);
    scrollView->setContentSize({375, 4000});
    EXPECT_EQ(observer->events.back(), "didChangeContentSize");
    // After the removal the change to 5000 must not arrive, so the count stays at the one event
    // from 4000.
    scrollView->removeScrollObserver(observer.get());
    scrollView->setContentSize({375, 5000});
    EXPECT_EQ(std::count(observer->events.begin(), observer->events.end(), "didChangeContentSize"), 1);
}

// 1000 lies between the limits 0 and 2400, so nothing clamps the redirected target, and the motion
// still ends with the usual deceleration event.
TEST_F(ScrollViewTest, DelegateMayMoveTheTargetOfAFlick) {
    delegate->redirect = Point{0, 1000};
    driver->drag({187, 550}, {187, 350}, 5, 80);
    settle();
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 1000);
    EXPECT_EQ(delegate->events.back(), "didEndDecelerating");
}

TEST_F(ScrollViewTest, PullingPastTheTopResistsAndSpringsBack) {
    dragAndHold({187, 100}, {187, 400}, false);
    const double pulled = scrollView->contentOffset().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -290) << "the content moves less than the finger beyond its limit";
    EXPECT_TRUE(scrollView->verticalScrollIndicator()->alpha() > 0);
    // The finger was held still, so there is no speed to glide with; the motion that starts here
    // comes from the offset lying beyond the limit.
    dispatcher->dispatch({{finger, TouchPhase::ended, {187, 400}}});
    EXPECT_EQ(delegate->events.back(), "willBeginDecelerating") << "springing back counts as decelerating";
    settle();
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 0);
    EXPECT_EQ(delegate->events.back(), "didEndDecelerating");
}

// Covers both ends: a slow pull at the top, then a flick that begins 100 points short of 2400
// while the finger travels 300.
TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtItsLimits) {
    scrollView->setBounces(false);
    dragAndHold({187, 100}, {187, 400});
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 0);
    scrollView->setContentOffset({0, 2300});
    driver->drag({187, 550}, {187, 250}, 5, 60);
    settle();
    // Looks at the whole path, since an overshoot that came back would pass the final check.
    for (const Point& offset : delegate->offsets) EXPECT_LE(offset.y, 2400);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 2400);
}

// Starts 200 points short of the limit and flicks 300, so the content runs into its end with speed
// left.
TEST_F(ScrollViewTest, FlickIntoTheEndOvershootsAndSettlesOnTheLimit) {
    scrollView->setContentOffset({0, 2200});
    driver->drag({187, 550}, {187, 250}, 5, 60);
    EXPECT_DOUBLE_EQ(delegate->reportedTarget.y, 2400) << "the target is the limit, not past it";
    settle();
    // The highest recorded y is the peak of the overshoot; the flick has already filled offsets,
    // so the iterator can be read.
    const auto furthest = std::max_element(delegate->offsets.begin(), delegate->offsets.end(),
                                           [](Point a, Point b) { return a.y < b.y; });
    // The half point keeps rounding near the limit from passing as an overshoot.
    EXPECT_GT(furthest->y, 2400.5);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 2400);
    EXPECT_EQ(delegate->events.back(), "didEndDecelerating");
}

// Stops the glide 100 ms in, then waits once with the finger down and once after lifting it, to
// show that neither restarts the motion.
TEST_F(ScrollViewTest, TouchingMovingContentStopsIt) {
    driver->drag({187, 550}, {187, 350}, 5, 80);
    advance(100);
    ASSERT_TRUE(scrollView->isDecelerating());
    dispatcher->dispatch({{finger, TouchPhase::began, {187, 300}}});
    EXPECT_FALSE(scrollView->isDecelerating());
    const double stopped = scrollView->contentOffset().y;
    advance(500);
    dispatcher->dispatch({{finger, TouchPhase::ended, {187, 300}}});
    advance(500);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, stopped);
    // An interrupted glide is not reported as ended, so a delegate cannot count on
    // didEndDecelerating after every willBeginDecelerating.
    EXPECT_EQ(std::count(delegate->events.begin(), delegate->events.end(), "didEndDecelerating"), 0);
}

struct PagingCase {
    const char* name;
    // How far the finger moves left; a negative distance moves it right, towards earlier pages.
    double distance;
    int64_t durationMs;
    double expectedOffset;
};

class ScrollViewPagingTest : public ScrollViewTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ScrollViewPagingTest, SettlesOnAPage) {
    const PagingCase& c = GetParam();
    scrollView->setContentSize({375 * 5, 600});
    scrollView->setPagingEnabled(true);
    // Above 300 the duration merely selects the slow drag, which has its own timing of 10 * 16 +
    // 200 = 360 ms; otherwise it is the length of the flick.
    if (c.durationMs > 300) {
        dragAndHold({300, 300}, {300 - c.distance, 300});
    } else {
        driver->drag({300, 300}, {300 - c.distance, 300}, 4, c.durationMs);
    }
    settle();
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().x, c.expectedOffset) << c.name;
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 0) << "content as high as the view does not move up";
    // Holds for the slow drags too: snapping to a page counts as decelerating although the finger
    // had no speed.
    EXPECT_EQ(delegate->events.back(), "didEndDecelerating");
}

// Half a page is 187.5 points, so a slow 150 goes back to 0 and a slow 250 goes on to 375. In a
// flick the speed decides: 60 points are enough to turn a page, and 360 still turn just one.
INSTANTIATE_TEST_SUITE_P(Pages, ScrollViewPagingTest,
                         ::testing::Values(PagingCase{"slow, under half a page: back", 150, 400, 0},
                                           PagingCase{"slow, past half a page: next", 250, 400, 375},
                                           PagingCase{"short quick flick: next", 60, 60, 375},
                                           PagingCase{"long quick flick: one page only", 360, 60, 375},
                                           PagingCase{"flick backwards at the start: stays", -120, 60, 0}));

// Samples at 150 ms, when the animation must be under way, and at 350 ms, when it must be over; a
// change to its length has to stay between the two.
TEST_F(ScrollViewTest, AnimatedOffsetScrollsOverTimeAndReportsItsEnd) {
    scrollView->setContentOffset({0, 900}, true);
    EXPECT_TRUE(scrollView->isScrollAnimating());
    advance(150);
    EXPECT_GT(scrollView->contentOffset().y, 0);
    EXPECT_LT(scrollView->contentOffset().y, 900);
    advance(200);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 900);
    EXPECT_FALSE(scrollView->isScrollAnimating());
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"didEndScrollingAnimation"}));
    EXPECT_GT(delegate->offsets.size(), 5u) << "every frame tells the delegate";

    scrollView->setContentOffset({0, 100}, false);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 100);
    EXPECT_EQ(delegate->events.size(), 1u) << "a jump is no animation";
}

// The inset of 20 puts the top of the content at offset -20 instead of 0.
TEST_F(ScrollViewTest, ScrollToTopAsksTheDelegate) {
    scrollView->setContentInset({20, 0, 0, 0});
    scrollView->setContentOffset({0, 1500});
    delegate->allowsScrollToTop = false;
    EXPECT_FALSE(scrollView->scrollToTop());
    delegate->allowsScrollToTop = true;
    EXPECT_TRUE(scrollView->scrollToTop());
    advance(400);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, -20);
    // The move to the top reports didScrollToTop alone, without a didEndScrollingAnimation.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"didScrollToTop"}));
}

// The result says whether the content moved, not whether the whole step fitted: -500 from 120 is
// cut short at 0 and still returns true, while -50 from 0 returns false.
TEST_F(ScrollViewTest, WheelScrollsWithinTheLimitsAndSaysWhenItCannot) {
    EXPECT_TRUE(scrollView->scrollByWheel({0, 120}));
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 120);
    EXPECT_TRUE(scrollView->scrollByWheel({0, -500}));
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 0) << "never past the top";
    EXPECT_FALSE(scrollView->scrollByWheel({0, -50}));
    scrollView->setContentOffset({0, 2400});
    EXPECT_FALSE(scrollView->scrollByWheel({0, 50})) << "at the end the host hands the wheel on";
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 2400);
    // At 2400 there is room to go back up, so the false that follows comes from scrolling being
    // disabled.
    scrollView->setScrollEnabled(false);
    EXPECT_FALSE(scrollView->scrollByWheel({0, -50}));
}

// The expected inset combines a content inset of 10 above and 5 below with a safe area of 44
// above, 34 below and 8 at the sides: where both count, 10 + 44 = 54 and 5 + 34 = 39.
struct InsetCase {
    const char* name;
    ui::ScrollViewContentInsetAdjustmentBehavior behavior;
    Size contentSize;
    EdgeInsets expected;
};

class ScrollViewInsetTest : public ScrollViewTest, public ::testing::WithParamInterface<InsetCase> {};

TEST_P(ScrollViewInsetTest, SafeAreaAddsToTheInsetAsTheBehaviourSays) {
    const InsetCase& c = GetParam();
    scrollView->setContentSize(c.contentSize);
    scrollView->setContentInsetAdjustmentBehavior(c.behavior);
    scrollView->setContentInset({10, 0, 5, 0});
    // Applied last, while the content rests at its top, so the offset has to follow the growing
    // inset, from -10 to -54 where the safe area counts.
    scrollView->setSafeAreaInsets({44, 8, 34, 8});
    EXPECT_EQ(scrollView->adjustedContentInset(), c.expected) << c.name;
    EXPECT_DOUBLE_EQ(scrollView->minimumContentOffset().y, -c.expected.top) << c.name;
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, -c.expected.top) << "content at its top stays at its top";
    // With 3000 points of content and 39 below, the limit is 3000 + 39 - 600 = 2439. With 300
    // points the sum is 300 + 5 - 600 = -295, so the larger value, -10, wins and the maximum does
    // not fall below the minimum.
    EXPECT_DOUBLE_EQ(scrollView->maximumContentOffset().y,
                     std::max(-c.expected.top, c.contentSize.height + c.expected.bottom - 600))
        << c.name;
}

using Behavior = ui::ScrollViewContentInsetAdjustmentBehavior;
// Automatic adds the sides for content 900 wide but not for 375, the view's own width; scrollable
// axes adds nothing for 300 points of height in a view of 600.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, ScrollViewInsetTest,
    ::testing::Values(InsetCase{"never", Behavior::never, {375, 3000}, {10, 0, 5, 0}},
                      InsetCase{"always", Behavior::always, {375, 3000}, {54, 8, 39, 8}},
                      InsetCase{"automatic: top and bottom", Behavior::automatic, {375, 3000}, {54, 0, 39, 0}},
                      InsetCase{"automatic, wide content: all", Behavior::automatic, {900, 3000}, {54, 8, 39, 8}},
                      InsetCase{"scrollable axes: vertical", Behavior::scrollableAxes, {375, 3000}, {54, 0, 39, 0}},
                      InsetCase{
                          "scrollable axes: short content", Behavior::scrollableAxes, {375, 300}, {10, 0, 5, 0}}));

// The first rect ends at 1100, which needs an offset of 1100 - 600 = 500. That shows 500 to 1100,
// so 800 to 850 moves nothing, while a rect starting at 200 lies above and takes the offset to
// 200.
TEST_F(ScrollViewTest, ScrollRectToVisibleMovesAsLittleAsNeeded) {
    scrollView->scrollRectToVisible({0, 1000, 375, 100}, false);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 500) << "the rect's bottom at the view's bottom";
    scrollView->scrollRectToVisible({0, 800, 375, 50}, false);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 500) << "already visible";
    scrollView->scrollRectToVisible({0, 200, 375, 50}, false);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 200) << "the rect's top at the view's top";
}

// Keeps the finger down while the bar is measured, since it fades once the content is let go and
// rests.
TEST_F(ScrollViewTest, IndicatorShowsThePartInViewAndFadesWhenTheContentRests) {
    dragAndHold({187, 500}, {187, 300}, false);
    const auto& indicator = scrollView->verticalScrollIndicator();
    ASSERT_EQ(indicator->superview(), scrollView);
    EXPECT_FALSE(indicator->isHidden());
    EXPECT_DOUBLE_EQ(indicator->alpha(), 1);
    // The frame is in content coordinates, so being in view means lying between the offset and the
    // offset plus 600. The expected height is 594 * 0.2 = 118.8.
    const Rect frame = indicator->frame();
    // A fifth of the content in view: the bar is about a fifth of the track,
    // a little way down it, in the view's visible part.
    EXPECT_NEAR(frame.height(), (600 - 6) * 600.0 / 3000, 1);
    EXPECT_GT(frame.y(), scrollView->contentOffset().y);
    EXPECT_LT(frame.maxY(), scrollView->contentOffset().y + 600);
    EXPECT_TRUE(scrollView->horizontalScrollIndicator()->isHidden()) << "nothing to show sideways";
    dispatcher->dispatch({{finger, TouchPhase::ended, {187, 300}}});
    advance(1000);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 0);
}

// A paged strip that shows no bar, after a flick, comes to rest: its
// layout asks for no further layout, as it would if the bar it keeps hidden
// were shown and hidden again on every pass.
TEST_F(ScrollViewTest, AScrollViewWithoutABarComesToRestAfterAScroll) {
    scrollView->setContentSize({375 * 4, 600});
    scrollView->setPagingEnabled(true);
    scrollView->setShowsHorizontalScrollIndicator(false);
    driver->drag({300, 300}, {200, 300}, 4, 60);
    settle();
    root->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().x, 375);
    EXPECT_TRUE(scrollView->horizontalScrollIndicator()->isHidden());
    // Read after an explicit layout pass: a pass that marked the view for layout again would leave
    // this true.
    EXPECT_FALSE(scrollView->needsLayout());
}

// A vertical scroll view holding a horizontal one: each takes the drags
// along its own axis.
TEST_F(ScrollViewTest, NestedScrollViewsShareDragsByDirection) {
    // Spans y 100 to 300, so both drags, starting at y 200 and 250, begin on the inner view and
    // their direction alone decides who takes them.
    auto inner = std::make_shared<ScrollView>(Rect(0, 100, 375, 200));
    inner->setContentSize({375 * 3, 200});
    inner->setPagingEnabled(true);
    scrollView->addSubview(inner);

    // Goes 220 points sideways and 10 down, more than half a page of 187.5, so the inner view
    // settles on its second page.
    dragAndHold({300, 200}, {80, 210});
    settle();
    EXPECT_DOUBLE_EQ(inner->contentOffset().x, 375);
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 0);

    dragAndHold({200, 250}, {210, 50});
    settle();
    EXPECT_DOUBLE_EQ(inner->contentOffset().x, 375);
    EXPECT_GT(scrollView->contentOffset().y, 150);
}

// A sideways pager of categories on the middle page of a sideways pager of
// screens, both without bounce: a drag past the inner pager's first or last
// page turns the outer page; anywhere else the inner pager keeps it.
TEST_F(ScrollViewTest, PagerAtItsEdgeHandsTheDragToTheEnclosingPager) {
    struct Case {
        const char* name;
        // The page the inner pager starts on, counted from 0; the outer pager starts on its middle
        // page, 1.
        int innerPage;
        double fingerDx;
        bool innerBounces;
        bool outerEnabled;
        int innerPageAfter;
        int outerPageAfter;
    };
    // The finger covers 220 points in either direction, more than half a page, so whichever pager
    // takes the drag turns. The last two cases show what prevents the handover: an inner pager
    // that bounces, or an outer one that cannot scroll.
    const std::vector<Case> cases = {
        {"last page, drag on", 2, -220, false, true, 2, 2},
        {"first page, drag back", 0, 220, false, true, 0, 0},
        {"middle page, drag on", 1, -220, false, true, 2, 1},
        {"middle page, drag back", 1, 220, false, true, 0, 1},
        {"first page, drag on", 0, -220, false, true, 1, 1},
        {"last page of a bouncing pager", 2, -220, true, true, 2, 1},
        {"last page, outer pager locked", 2, -220, false, false, 2, 1},
    };
    constexpr double kWidth = 375;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Placed at y 620, below the shared scroll view that ends at 600, so touches at y 700 land
        // on this strip.
        auto outer = std::make_shared<ScrollView>(Rect(0, 620, kWidth, 180));
        outer->setContentSize({kWidth * 3, 180});
        outer->setPagingEnabled(true);
        outer->setBounces(false);
        outer->setContentOffset({kWidth, 0});
        outer->setScrollEnabled(c.outerEnabled);
        auto inner = std::make_shared<ScrollView>(Rect(kWidth, 0, kWidth, 180));
        inner->setContentSize({kWidth * 3, 180});
        inner->setPagingEnabled(true);
        inner->setBounces(c.innerBounces);
        inner->setContentOffset({kWidth * c.innerPage, 0});
        outer->addSubview(inner);
        root->addSubview(outer);

        // Starts on the side that leaves room for the travel: 300 - 220 = 80 and 75 + 220 = 295,
        // both within the 375 points of width.
        const Point from{c.fingerDx < 0 ? 300.0 : 75.0, 700};
        dragAndHold(from, {from.x + c.fingerDx, 700});
        settle();
        EXPECT_DOUBLE_EQ(inner->contentOffset().x, kWidth * c.innerPageAfter);
        EXPECT_DOUBLE_EQ(outer->contentOffset().x, kWidth * c.outerPageAfter);
        // The next case puts its pagers in the same place, so these have to leave the root first.
        outer->removeFromSuperview();
    }
}

TEST(ScrollDecelerationTest, ReachesWhereItIsSentAndNoFurther) {
    struct Case {
        const char* name;
        ScrollDeceleration::Release release;
        double expectedRest;
        bool overshoots;
    };
    // Projected from the values the first case starts with, so a glide sent to its own projection
    // must come to rest there.
    const double natural = ScrollDeceleration::projectedOffset(0, 2, 0.998);
    const Case cases[] = {
        {"natural glide", {0, 2, natural, 0, 5000, 0.998, true}, natural, false},
        {"into the end, bouncing", {1800, 2, 2000, 0, 2000, 0.998, true}, 2000, true},
        {"into the end, stopping", {1800, 2, 2000, 0, 2000, 0.998, false}, 2000, false},
        {"sent elsewhere", {0, 2, 300, 0, 5000, 0.998, true}, 300, false},
        {"released beyond the start", {-80, 0, 0, 0, 5000, 0.998, true}, 0, false},
    };
    for (const Case& c : cases) {
        const ScrollDeceleration motion(c.release);
        EXPECT_NEAR(motion.restingOffset(), c.expectedRest, 1e-6) << c.name;
        bool beyond = false;
        for (double t = 0; t <= motion.durationMs(); t += 16) {
            const double offset = motion.offsetAt(t);
            beyond = beyond || offset > c.release.maxOffset + 0.5;
            // Allows for the 80 points by which the last case starts beyond its lower limit, plus
            // half a point.
            EXPECT_GE(offset, c.release.minOffset - 80.5) << c.name << " at " << t;
        }
        EXPECT_EQ(beyond, c.overshoots) << c.name;
        EXPECT_TRUE(motion.isFinishedAt(motion.durationMs())) << c.name;
        // Asked for a time past its end, the motion has to hold its resting offset and not run on.
        EXPECT_DOUBLE_EQ(motion.offsetAt(motion.durationMs() + 1), c.expectedRest) << c.name;
        // settle() advances 6000 ms and counts on a motion being over by then.
        EXPECT_LT(motion.durationMs(), 5000) << c.name;
    }
}

}  // namespace
