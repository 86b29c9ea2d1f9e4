/*
 * Drives gesture recognizers with simulated touches and a hand-moved clock, then compares what
 * came out. Touches go through a TouchDispatcher, directly or by way of an EventDriver, to a root
 * view and a target view inside it. Two records are kept: log holds the touches the views saw,
 * events the states the recognizers reported. Tests read both to check who wins a gesture and
 * whether the view still gets its touches. Timed decisions fall due only when a test advances the
 * clock, so the order of touches and advances is part of each case.
 */
#include "EventTestViews.h"

#include "support/ManualClockTest.h"
#include "ui/event/EventDriver.h"
#include "ui/event/GestureRecognizerDelegate.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/PinchGestureRecognizer.h"
#include "ui/event/SwipeGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/AffineTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::GestureRecognizer;
using ui::GestureRecognizerState;
using ui::Point;
using ui::Rect;
using ui::TouchPhase;
using ui::View;
using ui::ViewGestureRecognizers;

std::string stateName(GestureRecognizerState state) {
    switch (state) {
    case GestureRecognizerState::possible: return "possible";
    case GestureRecognizerState::began: return "began";
    case GestureRecognizerState::changed: return "changed";
    case GestureRecognizerState::ended: return "ended";
    case GestureRecognizerState::cancelled: return "cancelled";
    case GestureRecognizerState::failed: return "failed";
    }
    // Reached only by a value that matches no enumerator; leaving out a default case lets
    // compilers warn when a new state is not handled.
    return "?";
}

class GestureRecognizerTest : public ManualClockTest {
protected:
    // May run again within a test: it replaces the views, dispatcher and driver but leaves log and
    // events as they are, so the caller clears those.
    void SetUp() override {
        ManualClockTest::SetUp();
        root = std::make_shared<TouchLogView>("root", log, Rect(0, 0, 300, 300));
        // The offset of (50, 50) makes root and target coordinates differ, so a mix-up of the two
        // shows in the location checks.
        target = std::make_shared<TouchLogView>("target", log, Rect(50, 50, 200, 200));
        root->addSubview(target);
        dispatcher = std::make_unique<ui::TouchDispatcher>(root);
        driver = std::make_unique<ui::EventDriver>(*dispatcher);
    }

    // Attaches recognizer to view and notes each of its target calls as
    // "name:state" in events.
    template <typename Recognizer>
    std::shared_ptr<Recognizer> attach(const std::shared_ptr<View>& view, const std::string& name) {
        // name is copied into the callback because the caller's string is usually a temporary,
        // gone once attach returns.
        auto recognizer = std::make_shared<Recognizer>(
            [this, name](GestureRecognizer& g) { events.push_back(name + ":" + stateName(g.state())); });
        ViewGestureRecognizers::add(view, recognizer);
        return recognizer;
    }

    // Sends one finger in an event of its own. Tests that need two fingers in the same event call
    // the dispatcher directly.
    void touch(int finger, TouchPhase phase, Point point) { dispatcher->dispatch({{finger, phase, point}}); }

    // Entries read "name.phase" with a dot, while those in events read "name:state" with a colon.
    std::vector<std::string> log;
    std::vector<std::string> events;
    std::shared_ptr<TouchLogView> root;
    std::shared_ptr<TouchLogView> target;
    std::unique_ptr<ui::TouchDispatcher> dispatcher;
    // Built on *dispatcher, so it is declared after it and destroyed before it.
    std::unique_ptr<ui::EventDriver> driver;
};

using Events = std::vector<std::string>;

TEST_F(GestureRecognizerTest, TapReachesTheRecognizerOfTheViewUnderTheFinger) {
    attach<ui::TapGestureRecognizer>(target, "target");
    auto cover = std::make_shared<View>(Rect(0, 0, 200, 200));
    target->addSubview(cover);
    attach<ui::TapGestureRecognizer>(cover, "cover");

    // The cover fills the whole target, so a tap on target also lands on the cover. Hidden, or
    // without user interaction, it has to let the tap through.
    cover->setHidden(true);
    driver->tap(*target);
    cover->setHidden(false);
    cover->setUserInteractionEnabled(false);
    driver->tap(*target);
    EXPECT_EQ(events, (Events{"target:ended", "target:ended"}));

    // A cover that takes touches gets the tap; the recognizers of the views
    // under it (its ancestors) see the touch too, and lose to it.
    events.clear();
    cover->setUserInteractionEnabled(true);
    driver->tap(*target);
    EXPECT_EQ(events, (Events{"cover:ended"}));
}

TEST_F(GestureRecognizerTest, TapKnowsWhereItHappened) {
    Point location;
    auto tap = attach<ui::TapGestureRecognizer>(target, "tap");
    tap->addTarget([&](GestureRecognizer& g) { location = g.locationInView(target.get()); });
    driver->tapAt({70, 80});
    // (70, 80) in the root less target's origin (50, 50).
    EXPECT_EQ(location, (Point{20, 30}));
}

TEST_F(GestureRecognizerTest, TapFailsWhenTheFingerWanders) {
    attach<ui::TapGestureRecognizer>(target, "tap");
    touch(1, TouchPhase::began, {100, 100});
    // 11 points off is too far. The finger then returns to its start before lifting, so the tap
    // has to fail at the move itself; comparing just the first and last points would accept it.
    touch(1, TouchPhase::moved, {111, 100});
    touch(1, TouchPhase::ended, {100, 100});
    EXPECT_EQ(events, Events{});
}

TEST_F(GestureRecognizerTest, SingleTapWaitsForTheDoubleTapToFail) {
    auto single = attach<ui::TapGestureRecognizer>(target, "single");
    auto twice = attach<ui::TapGestureRecognizer>(target, "double");
    twice->setNumberOfTapsRequired(2);
    // The single tap is recognized on the lift but held back until the double tap has failed.
    single->requireGestureRecognizerToFail(twice);

    driver->tap(*target);
    // One millisecond short of the interval a second tap could still come, so nothing is reported;
    // the next millisecond fails the double tap and releases the single one.
    advance(ui::Touch::kMultipleTapIntervalMs - 1);
    EXPECT_EQ(events, Events{});
    advance(1);
    EXPECT_EQ(events, Events{"single:ended"});

    events.clear();
    driver->doubleTap(*target);
    // Long enough for a held single tap to come out late, which would show as a second event.
    advance(1000);
    EXPECT_EQ(events, Events{"double:ended"});
}

TEST_F(GestureRecognizerTest, SecondTapTooLateOrTooFarIsANewFirstTap) {
    auto twice = attach<ui::TapGestureRecognizer>(target, "double");
    twice->setNumberOfTapsRequired(2);
    driver->tapAt({100, 100});
    // One millisecond past the interval, so the next tap counts as a first one again.
    advance(ui::Touch::kMultipleTapIntervalMs + 1);
    driver->tapAt({100, 100});
    // In time after the tap before it, but about 141 points away, so it starts over as well. Three
    // taps thus never make a pair.
    driver->tapAt({200, 200});
    advance(1000);
    EXPECT_EQ(events, Events{});
}

TEST_F(GestureRecognizerTest, TwoFingerTapNeedsBothFingers) {
    auto tap = attach<ui::TapGestureRecognizer>(target, "two");
    tap->setNumberOfTouchesRequired(2);
    // One finger alone must not count, even though it makes a complete tap.
    driver->tapAt({100, 100});
    EXPECT_EQ(events, Events{});
    dispatcher->dispatch({{1, TouchPhase::began, {100, 100}}, {2, TouchPhase::began, {140, 100}}});
    touch(1, TouchPhase::ended, {100, 100});
    EXPECT_EQ(events, Events{});  // one finger still down
    touch(2, TouchPhase::ended, {140, 100});
    EXPECT_EQ(events, Events{"two:ended"});
}

TEST_F(GestureRecognizerTest, LongPressBeginsAfterTheMinimumDurationOnTheClock) {
    auto press = attach<ui::LongPressGestureRecognizer>(target, "press");
    EXPECT_DOUBLE_EQ(press->minimumPressDuration(), 0.5);

    // The minimum of 0.5 is in seconds while the driver and the clock count milliseconds: 499 is
    // one short.
    driver->longPress(*target, 499);
    EXPECT_EQ(events, Events{});

    touch(1, TouchPhase::began, {100, 100});
    advance(499);
    EXPECT_EQ(events, Events{});
    // No touch is sent here: the clock alone makes the press begin.
    advance(1);
    EXPECT_EQ(events, Events{"press:began"});
    // Once it has begun, the finger may go anywhere.
    Point location;
    press->addTarget([&](GestureRecognizer& g) { location = g.locationInView(target.get()); });
    touch(1, TouchPhase::moved, {250, 20});
    // (250, 20) less target's origin (50, 50). The negative y shows that the finger has left
    // target and is still followed.
    EXPECT_EQ(location, (Point{200, -30}));
    touch(1, TouchPhase::ended, {250, 20});
    EXPECT_EQ(events, (Events{"press:began", "press:changed", "press:ended"}));
}

TEST_F(GestureRecognizerTest, LongPressFailsWhenTheFingerMovesBeforeItBegins) {
    auto press = attach<ui::LongPressGestureRecognizer>(target, "press");
    press->setMinimumPressDuration(1.0);
    touch(1, TouchPhase::began, {100, 100});
    advance(300);
    touch(1, TouchPhase::moved, {100, 109});  // within the allowed movement
    advance(300);
    // Only 2 points from the last position but 11 from where the finger came down, and the latter
    // is what counts. At 600 ms the press has not yet begun, as its minimum is set to 1 s.
    touch(1, TouchPhase::moved, {100, 111});
    // Runs past the minimum duration, so a press that had not failed would begin here.
    advance(1000);
    touch(1, TouchPhase::ended, {100, 111});
    EXPECT_EQ(events, Events{});
}

TEST_F(GestureRecognizerTest, PanReportsTranslationAndVelocity) {
    auto pan = attach<ui::PanGestureRecognizer>(target, "pan");
    // A subview drawn at twice the size sees half the translation.
    auto zoomed = std::make_shared<View>(Rect(0, 0, 50, 50));
    zoomed->setTransform(ui::AffineTransform::makeScale(2, 2));
    target->addSubview(zoomed);
    // Keeps zoomed out of the touch handling: it lies under the start of the drag, at (10, 10) in
    // target, and serves just as a coordinate space to measure in.
    zoomed->setUserInteractionEnabled(false);

    std::vector<Point> translations;
    Point zoomedTranslation;
    Point velocity;
    pan->addTarget([&](GestureRecognizer&) {
        translations.push_back(pan->translationInView(target.get()));
        zoomedTranslation = pan->translationInView(zoomed.get());
        velocity = pan->velocityInView(nullptr);
    });
    // Ten steps of (10, 5), one every 20 ms.
    driver->drag({60, 60}, {160, 110}, 10, 200);

    // One event for each of the ten moves and one for the lift. This is an ASSERT because front()
    // and back() below need entries to read.
    ASSERT_EQ(events.size(), 11u);
    EXPECT_EQ(events.front(), "pan:began");
    EXPECT_EQ(events.back(), "pan:ended");
    // It begins on the first move past the hysteresis, with the whole way so far.
    EXPECT_EQ(translations.front(), (Point{10, 5}));
    EXPECT_EQ(translations.back(), (Point{100, 50}));
    EXPECT_NEAR(zoomedTranslation.x, 50, 1e-9);
    EXPECT_NEAR(zoomedTranslation.y, 25, 1e-9);
    // 10 pt and 5 pt every 20 ms.
    EXPECT_NEAR(velocity.x, 500, 1e-9);
    EXPECT_NEAR(velocity.y, 250, 1e-9);
}

TEST_F(GestureRecognizerTest, PanTranslationResetToZeroGivesEachStep) {
    auto pan = attach<ui::PanGestureRecognizer>(target, "pan");
    Point total;
    pan->addTarget([&](GestureRecognizer&) {
        const Point step = pan->translationInView(target.get());
        total.x += step.x;
        total.y += step.y;
        // Moves the zero point to where the finger is now, so the next callback reads just the
        // step since this one. The steps add up to the whole way from (100, 100) to (40, 220),
        // which is (-60, 120).
        pan->setTranslation({0, 0}, target.get());
    });
    // Seven steps do not divide the way evenly, hence the tolerance in the checks.
    driver->drag({100, 100}, {40, 220}, 7, 140);
    EXPECT_NEAR(total.x, -60, 1e-9);
    EXPECT_NEAR(total.y, 120, 1e-9);
}

TEST_F(GestureRecognizerTest, PanThatRestsBeforeLiftingLeavesWithoutSpeed) {
    auto pan = attach<ui::PanGestureRecognizer>(target, "pan");
    touch(1, TouchPhase::began, {100, 100});
    advance(20);
    touch(1, TouchPhase::moved, {130, 100});
    // 30 points in 20 ms is 1500 points a second.
    EXPECT_NEAR(pan->velocityInView(nullptr).x, 1500, 1e-9);
    // The finger lifts where it rested. The speed of the old move must not survive the 300 ms
    // pause, or a release would look like a fling.
    advance(300);
    touch(1, TouchPhase::ended, {130, 100});
    EXPECT_EQ(pan->velocityInView(nullptr), (Point{0, 0}));
}

TEST_F(GestureRecognizerTest, PanDoesNotBeginWithinTheHysteresis) {
    attach<ui::PanGestureRecognizer>(target, "pan");
    // (8, 4) is about 8.9 points in all, too short for a pan to begin.
    driver->drag({100, 100}, {108, 104}, 4, 80);
    EXPECT_EQ(events, Events{});
    // As the pan does not begin, the view gets the full touch, four moves and the lift included.
    EXPECT_EQ(log, (Events{"target.began", "target.moved", "target.moved", "target.moved", "target.moved",
                           "target.ended"}));
}

TEST_F(GestureRecognizerTest, PanWaitsForItsMinimumNumberOfFingers) {
    auto pan = attach<ui::PanGestureRecognizer>(target, "pan");
    pan->setMinimumNumberOfTouches(2);
    driver->drag({100, 100}, {200, 100}, 5, 100);
    EXPECT_EQ(events, Events{});

    dispatcher->dispatch({{1, TouchPhase::began, {100, 100}}, {2, TouchPhase::began, {100, 140}}});
    // Both fingers move 20 points to the right, so the translation is (20, 0) however the two are
    // combined.
    dispatcher->dispatch({{1, TouchPhase::moved, {120, 100}}, {2, TouchPhase::moved, {120, 140}}});
    // One finger is left, fewer than the minimum of two, so the pan ends although finger 1 is
    // still down.
    touch(2, TouchPhase::ended, {120, 140});
    EXPECT_EQ(events, (Events{"pan:began", "pan:ended"}));
    // The translation can still be read once the gesture has ended.
    EXPECT_EQ(pan->translationInView(nullptr), (Point{20, 0}));
}

TEST_F(GestureRecognizerTest, PinchReportsTheScaleOfTheFingersDistance) {
    auto pinch = attach<ui::PinchGestureRecognizer>(target, "pinch");
    std::vector<double> scales;
    double velocity = 0;
    pinch->addTarget([&](GestureRecognizer&) {
        scales.push_back(pinch->scale());
        velocity = pinch->velocity();
    });

    // The distance grows from 100 to 200 in ten steps of 10 points, so the first reported scale is
    // 110 / 100.
    driver->pinch({150, 150}, 100, 200, 10, 200);
    EXPECT_EQ(events.front(), "pinch:began");
    EXPECT_EQ(events.back(), "pinch:ended");
    EXPECT_DOUBLE_EQ(scales.front(), 1.1);  // 10 pt apart more: past the hysteresis
    EXPECT_DOUBLE_EQ(scales.back(), 2.0);
    // 0.1 every 20 ms.
    EXPECT_NEAR(velocity, 5.0, 1e-9);

    scales.clear();
    // A new gesture starts again from scale 1 and does not go on from the 2.0 before: 45 / 180 is
    // 0.25.
    driver->pinch({150, 150}, 180, 45, 10, 200);
    ASSERT_FALSE(scales.empty());
    EXPECT_DOUBLE_EQ(scales.back(), 0.25);
}

TEST_F(GestureRecognizerTest, PinchGoesOnFromASetScale) {
    auto pinch = attach<ui::PinchGestureRecognizer>(target, "pinch");
    pinch->addTarget([&](GestureRecognizer& g) {
        // Set just once, as the pinch begins; setting it on each event would put the scale back to
        // 3 every time.
        if (g.state() == GestureRecognizerState::began) pinch->setScale(3);
    });
    double last = 0;
    pinch->addTarget([&](GestureRecognizer&) { last = pinch->scale(); });
    driver->pinch({150, 150}, 100, 220, 12, 240);
    // From 110 pt apart (where it began, now scale 3) to 220 pt apart.
    EXPECT_DOUBLE_EQ(last, 6.0);
}

TEST_F(GestureRecognizerTest, OneFingerIsNoPinch) {
    attach<ui::PinchGestureRecognizer>(target, "pinch");
    driver->drag({100, 100}, {200, 100}, 5, 100);
    EXPECT_EQ(events, Events{});
}

// One stroke from a common start point to the point to. directions is a bit mask, so one
// recognizer may accept several directions.
struct SwipeCase {
    const char* label;
    unsigned directions;
    Point to;
    int64_t durationMs;
    bool recognized;
};

TEST_F(GestureRecognizerTest, SwipeRecognizesQuickStrokesInItsDirections) {
    using Swipe = ui::SwipeGestureRecognizer;
    const Point from{150, 150};
    // The first four strokes cover 80 to 90 points in 100 ms, mostly along one axis. Each later
    // one breaks one condition: the direction, the length (40 points), the speed (80 points in 800
    // ms) or the straightness (80 points both across and down).
    const SwipeCase cases[] = {
        {"right", Swipe::right, {230, 155}, 100, true},
        {"left", Swipe::left, {70, 150}, 100, true},
        {"up or down, going up", Swipe::up | Swipe::down, {150, 60}, 100, true},
        {"up or down, going down", Swipe::up | Swipe::down, {150, 240}, 100, true},
        {"wrong way", Swipe::left, {230, 150}, 100, false},
        {"too short", Swipe::right, {190, 150}, 100, false},
        {"too slow", Swipe::right, {230, 150}, 800, false},
        {"diagonal", Swipe::right, {230, 230}, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        events.clear();
        // Each case has its own recognizer and removes it at the end, or earlier ones would add
        // their events to later cases.
        auto swipe = attach<Swipe>(target, "swipe");
        swipe->setDirection(c.directions);
        driver->drag(from, c.to, 8, c.durationMs);
        // Gives a late recognition the time to show up before the events are compared.
        advance(1000);
        EXPECT_EQ(events, c.recognized ? Events{"swipe:ended"} : Events{});
        ViewGestureRecognizers::remove(*target, *swipe);
    }
}

// The defaults refuse sharing but let a recognizer begin and see touches, so each test flips just
// the answer it is about.
class TogetherDelegate : public ui::GestureRecognizerDelegate {
public:
    bool shouldRecognizeSimultaneouslyWith(GestureRecognizer&, GestureRecognizer&) override { return together; }
    bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return mayBegin; }
    bool shouldReceiveTouch(GestureRecognizer&, const ui::Touch&) override { return receives; }

    bool together = false;
    bool mayBegin = true;
    bool receives = true;
};

TEST_F(GestureRecognizerTest, OnlyOneRecognizerWinsUnlessTheDelegateLetsThemShare) {
    struct Case {
        const char* label;
        bool hasDelegate;
        bool together;
        Events expected;
    };
    const Case cases[] = {
        {"no delegate", false, false, {"inner:began", "inner:ended"}},
        {"delegate refuses", true, false, {"inner:began", "inner:ended"}},
        {"delegate allows", true, true, {"inner:began", "outer:began", "inner:ended", "outer:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Fresh views and a fresh dispatcher for each case, so the recognizers of the last case
        // hear nothing of this one.
        SetUp();
        events.clear();
        auto inner = attach<ui::PanGestureRecognizer>(target, "inner");
        // root is target's superview, so both recognizers see the same finger.
        auto outer = attach<ui::PanGestureRecognizer>(root, "outer");
        auto delegate = std::make_shared<TogetherDelegate>();
        delegate->together = c.together;
        // The delegate sits on outer alone: its consent is enough for both pans to run.
        if (c.hasDelegate) outer->setDelegate(delegate);
        touch(1, TouchPhase::began, {100, 100});
        // The 30 points are past the hysteresis for both pans at once. The expected events show
        // that the recognizer on the inner view goes first.
        touch(1, TouchPhase::moved, {130, 100});
        touch(1, TouchPhase::ended, {130, 100});
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(GestureRecognizerTest, DelegateCanStopARecognizerFromBeginningOrSeeingTouches) {
    auto inner = attach<ui::PanGestureRecognizer>(target, "inner");
    auto outer = attach<ui::PanGestureRecognizer>(root, "outer");
    auto delegate = std::make_shared<TogetherDelegate>();
    inner->setDelegate(delegate);

    // Though inner would go first, its refusal leaves the gesture to outer, which reports as if it
    // were alone: three moves of 20 points and the lift.
    delegate->mayBegin = false;
    driver->drag({100, 100}, {160, 100}, 3, 60);
    EXPECT_EQ(events, (Events{"outer:began", "outer:changed", "outer:changed", "outer:ended"}));

    events.clear();
    delegate->mayBegin = true;
    delegate->receives = false;
    driver->drag({100, 100}, {160, 100}, 3, 60);
    EXPECT_EQ(events, (Events{"outer:began", "outer:changed", "outer:changed", "outer:ended"}));
    // Touches that are withheld leave the recognizer where it was; it has not even failed.
    EXPECT_EQ(inner->state(), GestureRecognizerState::possible);
}

TEST_F(GestureRecognizerTest, DelegateIsHeldWeakly) {
    auto pan = attach<ui::PanGestureRecognizer>(target, "pan");
    auto delegate = std::make_shared<TogetherDelegate>();
    delegate->mayBegin = false;
    pan->setDelegate(delegate);
    // Drops the last strong reference. The refusal set in mayBegin must go with it, so the pan
    // below begins.
    delegate.reset();
    EXPECT_EQ(pan->delegate(), nullptr);
    driver->drag({100, 100}, {160, 100}, 3, 60);
    EXPECT_EQ(events.front(), "pan:began");
}

TEST_F(GestureRecognizerTest, RecognitionCancelsTheTouchesInTheView) {
    auto tap = attach<ui::TapGestureRecognizer>(target, "tap");
    driver->tap(*target);
    // The tap is recognized on the lift, so the view hears of a cancellation in place of the end.
    EXPECT_EQ(log, (Events{"target.began", "target.cancelled"}));

    log.clear();
    tap->setCancelsTouchesInView(false);
    driver->tap(*target);
    EXPECT_EQ(log, (Events{"target.began", "target.ended"}));
    EXPECT_EQ(events, (Events{"tap:ended", "tap:ended"}));
}

TEST_F(GestureRecognizerTest, PanCancelsTheViewsTouchesOnceItBegins) {
    attach<ui::PanGestureRecognizer>(target, "pan");
    driver->drag({100, 100}, {130, 100}, 3, 60);
    // The first move (10 pt) is within the hysteresis: the view still sees it.
    EXPECT_EQ(log, (Events{"target.began", "target.moved", "target.cancelled"}));
}

TEST_F(GestureRecognizerTest, ViewSeesTheEndOnlyOnceAWaitingTapHasDecided) {
    auto single = attach<ui::TapGestureRecognizer>(target, "single");
    auto twice = attach<ui::TapGestureRecognizer>(target, "double");
    twice->setNumberOfTapsRequired(2);
    // With this off, the cancellation seen below can come from the single tap alone.
    twice->setCancelsTouchesInView(false);
    single->requireGestureRecognizerToFail(twice);

    driver->tap(*target);
    // The finger has lifted, but the view is not told while the single tap still waits for the
    // double tap to fail.
    EXPECT_EQ(log, Events{"target.began"});
    advance(ui::Touch::kMultipleTapIntervalMs);
    EXPECT_EQ(log, (Events{"target.began", "target.cancelled"}));
}

TEST_F(GestureRecognizerTest, DelayedTouchesReachTheViewOnlyWhenTheRecognizerFails) {
    auto pan = attach<ui::PanGestureRecognizer>(target, "pan");
    pan->setDelaysTouchesBegan(true);
    // The view hears nothing yet, because the pan may still recognize this touch.
    touch(1, TouchPhase::began, {100, 100});
    EXPECT_EQ(log, Events{});
    // A lift without movement fails the pan, and the held touches then reach the view in their
    // order.
    touch(1, TouchPhase::ended, {100, 100});
    EXPECT_EQ(log, (Events{"target.began", "target.ended"}));

    log.clear();
    driver->drag({100, 100}, {160, 100}, 3, 60);
    // The pan recognized the gesture, so the held touches are dropped and the view does not even
    // get a cancellation.
    EXPECT_EQ(log, Events{});
    EXPECT_EQ(events.back(), "pan:ended");
}

TEST_F(GestureRecognizerTest, DisablingOrRemovingARecognizerCancelsItsGesture) {
    auto pan = attach<ui::PanGestureRecognizer>(target, "pan");
    touch(1, TouchPhase::began, {100, 100});
    touch(1, TouchPhase::moved, {130, 100});
    // Disabling in the middle of a gesture reports the cancellation; the move and the lift after
    // it add no events.
    pan->setEnabled(false);
    touch(1, TouchPhase::moved, {160, 100});
    touch(1, TouchPhase::ended, {160, 100});
    EXPECT_EQ(events, (Events{"pan:began", "pan:cancelled"}));

    events.clear();
    driver->drag({100, 100}, {160, 100}, 3, 60);
    EXPECT_EQ(events, Events{});  // a disabled recognizer sees nothing

    pan->setEnabled(true);
    touch(2, TouchPhase::began, {100, 100});
    touch(2, TouchPhase::moved, {130, 100});
    // Removal cancels the running gesture just as disabling does, and also clears the link to the
    // view.
    ViewGestureRecognizers::remove(*target, *pan);
    touch(2, TouchPhase::ended, {130, 100});
    EXPECT_EQ(events, (Events{"pan:began", "pan:cancelled"}));
    EXPECT_EQ(pan->view(), nullptr);
    EXPECT_TRUE(ViewGestureRecognizers::of(*target).empty());
}

TEST_F(GestureRecognizerTest, ARecognizerMovesToTheViewItIsAddedTo) {
    auto tap = attach<ui::TapGestureRecognizer>(target, "tap");
    // There is no explicit removal from target: adding the recognizer to root has to take it off
    // the old view, or one tap could be seen twice.
    ViewGestureRecognizers::add(root, tap);
    EXPECT_TRUE(ViewGestureRecognizers::of(*target).empty());
    EXPECT_EQ(tap->view(), root);
    driver->tapAt({10, 10});  // outside target, on the root
    EXPECT_EQ(events, Events{"tap:ended"});
}

TEST_F(GestureRecognizerTest, ViewThatClaimsTheGestureKeepsItFromAncestors) {
    // A view that handles taps itself, as a button does.
    class Claiming : public TouchLogView {
    public:
        using TouchLogView::TouchLogView;
        // Asked here about a recognizer of an ancestor view too. The tap's view is target and not
        // the button, so the answer is false and the button sees its touch to the end.
        bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override {
            return recognizer.view().get() == this;
        }
    };
    auto button = std::make_shared<Claiming>("button", log, Rect(10, 10, 40, 40));
    target->addSubview(button);
    attach<ui::TapGestureRecognizer>(target, "tap");
    driver->tap(*button);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(log, (Events{"button.began", "button.ended"}));
}

}  // namespace
