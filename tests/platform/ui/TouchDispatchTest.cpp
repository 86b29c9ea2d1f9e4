/*
 * Checks how touches find their view and how typed text finds the first responder, using a small
 * tree of root, box and target. Simulated input enters through the driver or straight through the
 * dispatcher, and the logging views write what they receive into one log shared by the fixture.
 * Tests compare that whole log, so an extra, missing or reordered call fails them. Two local
 * responders add what the log does not hold: touch details in one, edited text in the other.
 */
#include "EventTestViews.h"

#include "support/ManualClockTest.h"
#include "ui/event/EventDriver.h"
#include "ui/event/FirstResponder.h"
#include "ui/event/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Point;
using ui::Rect;
using ui::TouchPhase;
using ui::View;

class TouchDispatchTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        build();
    }

    // Makes a fresh tree and an empty log. It runs before each test and again for each hit case,
    // so hidden flags, frames and touches from one case cannot affect the next. The dispatcher is
    // bound to the root and the driver to the dispatcher, so all of them are replaced together.
    void build() {
        log.clear();
        root = std::make_shared<TouchLogView>("root", log, Rect(0, 0, 300, 300));
        box = std::make_shared<View>(Rect(0, 0, 100, 100));
        target = std::make_shared<TouchLogView>("target", log, Rect(20, 20, 60, 60));
        root->addSubview(box);
        box->addSubview(target);
        dispatcher = std::make_unique<ui::TouchDispatcher>(root);
        driver = std::make_unique<ui::EventDriver>(*dispatcher);
    }

    // Declared ahead of the views that write to it, so it is destroyed after the fixture's own
    // references to them.
    std::vector<std::string> log;
    std::shared_ptr<TouchLogView> root;
    std::shared_ptr<View> box;
    std::shared_ptr<TouchLogView> target;
    std::unique_ptr<ui::TouchDispatcher> dispatcher;
    std::unique_ptr<ui::EventDriver> driver;
};

struct HitCase {
    const char* label;
    // Changes the freshly built tree before the tap; the arguments are box first, then target.
    std::function<void(View& box, View& target)> configure;
    // In root coordinates. Box starts at 0, 0, so target covers 20 to 80 on both axes and 50, 50
    // lies inside it.
    Point point;
    // The complete log after the tap; an empty list means that no logging view was reached.
    std::vector<std::string> expected;
};

TEST_F(TouchDispatchTest, TouchGoesToTheDeepestViewThatCanTakeIt) {
    const std::vector<std::string> toTarget{"target.began", "target.ended"};
    const std::vector<std::string> toRoot{"root.began", "root.ended"};
    const HitCase cases[] = {
        {"visible", [](View&, View&) {}, {50, 50}, toTarget},
        {"hidden", [](View&, View& t) { t.setHidden(true); }, {50, 50}, toRoot},
        {"interaction off", [](View&, View& t) { t.setUserInteractionEnabled(false); }, {50, 50}, toRoot},
        {"transparent", [](View&, View& t) { t.setAlpha(0); }, {50, 50}, toRoot},
        {"inside a hidden parent", [](View& b, View&) { b.setHidden(true); }, {50, 50}, toRoot},
        {"parent ignores touches", [](View& b, View&) { b.setUserInteractionEnabled(false); }, {50, 50}, toRoot},
        // The target sticks out of its parent; the part outside takes nothing.
        {"outside the parent's bounds", [](View&, View& t) { t.setFrame(Rect(80, 80, 60, 60)); }, {120, 120}, toRoot},
        {"outside the root", [](View&, View&) {}, {350, 50}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        build();
        // For the target that sticks out, the frame becomes 80 to 140, so 120, 120 is inside
        // target but beyond box, which ends at 100. The search never gets to target and the root
        // takes the touch.
        c.configure(*box, *target);
        driver->tapAt(c.point);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchDispatchTest, TapOnViewReportsWhetherItLanded) {
    EXPECT_TRUE(driver->tap(*target));
    target->setHidden(true);
    // The tap is still sent when target is hidden, and the root receives it. The false result says
    // only that it did not land on the view asked for.
    EXPECT_FALSE(driver->tap(*target));
    EXPECT_EQ(log, (std::vector<std::string>{"target.began", "target.ended", "root.began", "root.ended"}));
}

TEST_F(TouchDispatchTest, UnhandledTouchesTravelUpTheResponderChain) {
    // box is a plain view, not a responder: the chain passes over it.
    target->forwards = true;
    // Each phase climbs the whole chain before the next one starts, hence both began entries come
    // before both ended entries.
    driver->tap(*target);
    EXPECT_EQ(log, (std::vector<std::string>{"target.began", "root.began", "target.ended", "root.ended"}));

    log.clear();
    target->forwards = false;
    driver->tap(*target);
    EXPECT_EQ(log, (std::vector<std::string>{"target.began", "target.ended"}));
}

// Keeps what it learns about the touches it receives.
class TouchProbe : public View, public ui::Responder {
public:
    explicit TouchProbe(Rect frame) : View(frame) {}
    // The set passed in holds just the touches that moved, while the event also carries the
    // resting ones. The phase list is cleared first, so it describes the latest move alone.
    void touchesMoved(const ui::TouchSet& touches, const ui::Event& event) override {
        movedTouches = touches.size();
        phasesAtMove.clear();
        for (const auto& touch : event.allTouches()) phasesAtMove.push_back(touch->phase());
        lastLocation = touches.front()->locationInView(this);
        previousLocation = touches.front()->previousLocationInView(this);
    }
    // Appends without clearing, so the counts of successive taps build up in order.
    void touchesEnded(const ui::TouchSet& touches, const ui::Event&) override {
        for (const auto& touch : touches) tapCounts.push_back(touch->tapCount());
    }

    std::size_t movedTouches = 0;
    std::vector<TouchPhase> phasesAtMove;
    Point lastLocation;
    Point previousLocation;
    std::vector<int> tapCounts;
};

TEST_F(TouchDispatchTest, FingersStayBoundToTheirViewAndShareEvents) {
    auto probe = std::make_shared<TouchProbe>(Rect(100, 100, 100, 100));
    root->addSubview(probe);
    // Both fingers go down in one dispatch, so they arrive together in a single call, logged by
    // the root as one entry with x2.
    dispatcher->dispatch({{1, TouchPhase::began, {120, 120}}, {2, TouchPhase::began, {180, 180}}});
    // Finger 1 leaves the probe; it still belongs to it. Finger 2 rests.
    dispatcher->dispatch({{1, TouchPhase::moved, {20, 250}}});

    EXPECT_EQ(probe->movedTouches, 1u);
    EXPECT_EQ(probe->phasesAtMove, (std::vector<TouchPhase>{TouchPhase::moved, TouchPhase::stationary}));
    // Locations are relative to the probe, whose origin is 100, 100: the finger at 20, 250 gives
    // -80, 150, and its earlier place at 120, 120 gives 20, 20.
    EXPECT_EQ(probe->lastLocation, (Point{-80, 150}));
    EXPECT_EQ(probe->previousLocation, (Point{20, 20}));
    EXPECT_EQ(dispatcher->activeTouches().size(), 2u);

    dispatcher->dispatch({{1, TouchPhase::ended, {20, 250}}, {2, TouchPhase::ended, {180, 180}}});
    EXPECT_TRUE(dispatcher->activeTouches().empty());
    // The probe leaves the beginning to the next responder.
    EXPECT_EQ(log, std::vector<std::string>{"root.beganx2"});
}

TEST_F(TouchDispatchTest, QuickTapsOnTheSameSpotCountUp) {
    auto probe = std::make_shared<TouchProbe>(Rect(100, 100, 100, 100));
    root->addSubview(probe);
    driver->doubleTap(*probe);
    // One millisecond past the interval makes the next tap count as 1 again. No time is added
    // before the last tap, so there the distance alone resets the count.
    advance(ui::Touch::kMultipleTapIntervalMs + 1);
    driver->tap(*probe);
    driver->tapAt({110, 110});  // right after, but too far away
    EXPECT_EQ(probe->tapCounts, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(TouchDispatchTest, CancellingAllTouchesTellsTheirViews) {
    dispatcher->dispatch({{1, TouchPhase::began, {50, 50}}});
    // Cancelling also forgets the finger, which is why the later end adds nothing to the log.
    dispatcher->cancelAllTouches();
    dispatcher->dispatch({{1, TouchPhase::ended, {50, 50}}});  // no longer down: ignored
    EXPECT_EQ(log, (std::vector<std::string>{"target.began", "target.cancelled"}));
}

// A responder that edits a text.
class TextSink : public View, public ui::Responder {
public:
    TextSink() : View(Rect(0, 200, 100, 40)) {}
    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() const override { return !holdsFocus; }
    bool hasText() const override { return !text.empty(); }
    void insertText(const std::string& typed) override { text += typed; }
    // Continuation bytes have the form 10xxxxxx, so the loop strips them and the last pop removes
    // the lead byte. For the euro sign, E2 82 AC, it drops AC and 82, then E2. An ASCII character
    // skips the loop, and an empty text stays empty.
    void deleteBackward() override {
        // Drop the last UTF-8 character.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
    }

    std::string text;
    bool holdsFocus = false;
};

TEST_F(TouchDispatchTest, TypedTextGoesToTheFirstResponder) {
    auto first = std::make_shared<TextSink>();
    auto second = std::make_shared<TextSink>();
    root->addSubview(first);
    root->addSubview(second);

    EXPECT_FALSE(driver->typeText("lost"));
    EXPECT_FALSE(target->becomeFirstResponder());  // cannot become one

    ASSERT_TRUE(first->becomeFirstResponder());
    EXPECT_TRUE(driver->typeText("1.5€😀"));
    // Two deletions remove the emoji and the euro sign, seven bytes in all, and leave the ASCII
    // part whole.
    EXPECT_TRUE(driver->deleteBackward(2));
    EXPECT_EQ(first->text, "1.5");

    ASSERT_TRUE(second->becomeFirstResponder());
    EXPECT_FALSE(first->isFirstResponder());
    driver->typeText("7");
    EXPECT_EQ(first->text, "1.5");
    EXPECT_EQ(second->text, "7");
    // A TextSink is both a View and a Responder; the cast picks the Responder part, the one to
    // compare with the current first responder.
    EXPECT_EQ(dispatcher->firstResponder()->current().get(), static_cast<ui::Responder*>(second.get()));
}

TEST_F(TouchDispatchTest, AFirstResponderThatRefusesToResignKeepsTheKeys) {
    auto first = std::make_shared<TextSink>();
    auto second = std::make_shared<TextSink>();
    root->addSubview(first);
    root->addSubview(second);
    ASSERT_TRUE(first->becomeFirstResponder());
    first->holdsFocus = true;

    EXPECT_FALSE(second->becomeFirstResponder());
    EXPECT_TRUE(first->isFirstResponder());
    // Without force, the refusal is respected and reported as false; with force, focus ends
    // although canResignFirstResponder still answers false.
    EXPECT_FALSE(ui::FirstResponder::endEditing(*root, false));
    EXPECT_TRUE(first->isFirstResponder());
    EXPECT_TRUE(ui::FirstResponder::endEditing(*root, true));
    EXPECT_FALSE(first->isFirstResponder());
}

TEST_F(TouchDispatchTest, EndEditingOnlyReachesInsideTheView) {
    auto sink = std::make_shared<TextSink>();
    root->addSubview(sink);
    ASSERT_TRUE(sink->becomeFirstResponder());
    // True means that nothing inside the view kept the focus, even when there was nothing to end
    // there.
    EXPECT_TRUE(ui::FirstResponder::endEditing(*box, false));  // sink is not inside box
    EXPECT_TRUE(sink->isFirstResponder());
    EXPECT_TRUE(ui::FirstResponder::endEditing(*root, false));
    EXPECT_FALSE(sink->isFirstResponder());
}

TEST_F(TouchDispatchTest, AFirstResponderTakenOutOfTheTreeStopsReceivingKeys) {
    auto sink = std::make_shared<TextSink>();
    root->addSubview(sink);
    ASSERT_TRUE(sink->becomeFirstResponder());
    // The local pointer keeps the sink alive after removal, so its state can still be checked.
    sink->removeFromSuperview();
    EXPECT_FALSE(sink->isFirstResponder());
    EXPECT_FALSE(driver->typeText("x"));
    EXPECT_EQ(sink->text, "");

    // On its own, a view is the top of its own tree and can take the keys.
    EXPECT_TRUE(sink->becomeFirstResponder());
    EXPECT_FALSE(driver->typeText("x"));  // the root's tree has no first responder
}

}  // namespace
