/*
 * Taps and drags on a simulated screen check when the shared keyboard manager ends a text field's
 * editing and what it stacks above the keys. The tests share a small form and one process-wide
 * manager, whose rules the fixture switches on before a test and off after it. A test first taps a
 * field to begin editing, then touches some other point and reads the outcome from the first
 * responder state, the superviews of the keypad and toolbar, and the frames announced by
 * notification. Points are in screen coordinates, on a screen 375 wide and 812 high.
 */
#include "ControlTestSupport.h"
#include "core/NotificationCenter.h"
#include "ui/controls/Button.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/KeyboardManager.h"
#include "ui/controls/KeyboardToolbar.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::Color;
using ui::Keyboard;
using ui::KeyboardManager;
using ui::KeyboardToolbar;
using ui::Point;
using ui::Rect;
using ui::TextField;
using ui::View;

// A form with two inputs, a button and bare background, under the
// application's keyboard rules.
class KeyboardManagerTest : public ui::test::ScreenTest {
protected:
    // The base fixture is set up before the controls go on the screen. The three controls lie at
    // fixed places, and the tests below tap them by bare coordinates, so moving one here means
    // checking those points as well.
    void SetUp() override {
        ScreenTest::SetUp();
        first = show(std::make_shared<TextField>(Rect(20, 100, 300, 40)));
        second = show(std::make_shared<TextField>(Rect(20, 160, 300, 40)));
        button = show(std::make_shared<ui::Button>(Rect(20, 220, 120, 40)));
        // Counting the taps tells a tap that reached the button from one that merely ended the
        // editing on its way.
        button->addTarget([this](ui::Control&) { ++buttonTaps; }, ui::ControlEvents::touchUpInside);
        manager().setEnabled(true);
        manager().setResignsOnTouchOutside(true);
        manager().setToolbarEnabled(true);
        manager().setToolbarTintColor(kTint);
    }

    // The manager is one shared instance that outlives the test, so the rules switched on in SetUp
    // are switched off again; left on, they would carry over into tests that expect none of them.
    void TearDown() override {
        manager().setEnabled(false);
        manager().setResignsOnTouchOutside(false);
        manager().setToolbarEnabled(false);
        ScreenTest::TearDown();
    }

    static KeyboardManager& manager() { return KeyboardManager::shared(); }

    // The toolbar test compares the Done button's tint with this value, which shows that the
    // manager passes its colour on.
    const Color kTint = Color::rgb255(229, 27, 29);
    std::shared_ptr<TextField> first;
    std::shared_ptr<TextField> second;
    std::shared_ptr<ui::Button> button;
    int buttonTaps = 0;
};

TEST_F(KeyboardManagerTest, ATapOutsideTheInputEndsItsEditing) {
    struct Case {
        std::string what;
        Point at;
        bool firstStillEdits;
        bool secondEdits;
    };
    // The points follow from the frames in SetUp: y 120 falls in the first field (100 to 140), y
    // 180 in the second (160 to 200), y 240 in the button (220 to 260), and y 500 lies below all
    // three.
    const std::vector<Case> cases = {
        {"bare background", {200, 500}, false, false},
        {"the editing input itself", {100, 120}, true, false},
        {"another input, which takes over", {100, 180}, false, true},
        {"a button, which still gets its tap", {60, 240}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left the second field editing, so that is ended first; the tap
        // on the first field then gives every case the same start.
        second->resignFirstResponder();
        ASSERT_TRUE(driver->tap(*first));
        ASSERT_TRUE(first->isFirstResponder());
        driver->tapAt(c.at);
        EXPECT_EQ(first->isFirstResponder(), c.firstStillEdits);
        EXPECT_EQ(second->isFirstResponder(), c.secondEdits);
    }
    // One of the four cases lands on the button, so a count of exactly one shows that the tap got
    // through while the editing ended, and that it was not delivered twice.
    EXPECT_EQ(buttonTaps, 1);
}

// A button that swaps the keyboard (an emoji key beside a chat field) ends
// the editing and begins it again with other keys in its own action: the tap
// that did so must not end it once more, whether the input edited before.
TEST_F(KeyboardManagerTest, AButtonWhoseTapBeginsTheEditingKeepsIt) {
    // A plain view stands in as the custom keys. Whether it has a superview tells whether it is
    // docked on the screen.
    const auto keypad = std::make_shared<View>(Rect(0, 0, 375, 216));
    // The order matters: the field stops editing, takes the other keys, and only then begins
    // again, so the new session starts with the keypad. The lambda shares ownership of the keypad,
    // and the field is reached through the fixture.
    button->addTarget(
        [this, keypad](ui::Control&) {
            first->resignFirstResponder();
            first->setInputView(keypad);
            first->becomeFirstResponder();
        },
        ui::ControlEvents::touchUpInside);
    for (const bool editingBefore : {false, true}) {
        SCOPED_TRACE(editingBefore ? "editing before" : "not editing before");
        // Both passes start from the same state: no editing and no custom keys. Without the reset
        // the second pass would still hold the keypad set by the first.
        first->resignFirstResponder();
        first->setInputView(nullptr);
        if (editingBefore) ASSERT_TRUE(driver->tap(*first));
        ASSERT_TRUE(driver->tap(*button));
        EXPECT_TRUE(first->isFirstResponder());
        EXPECT_NE(keypad->superview(), nullptr) << "the keypad docked";
        // The exception covers the tap that began the editing and nothing after it, so the next
        // tap on bare background ends the editing and takes the keypad off the screen.
        driver->tapAt({200, 500});
        EXPECT_FALSE(first->isFirstResponder()) << "a later tap outside still ends it";
        EXPECT_EQ(keypad->superview(), nullptr);
    }
}

TEST_F(KeyboardManagerTest, ScrollingTheBackgroundOrTouchingTheKeyboardKeepsTheEditing) {
    const auto keypad = std::make_shared<View>(Rect(0, 0, 375, 216));
    first->setInputView(keypad);
    ASSERT_TRUE(driver->tap(*first));
    driver->drag({200, 600}, {200, 400});
    EXPECT_TRUE(first->isFirstResponder());
    // The keypad is 216 high and ends at the bottom of the screen, so it spans y 596 to 812; this
    // tap at 712 is well inside it.
    driver->tapAt({100, 812 - 100});  // the custom keypad docked along the bottom
    EXPECT_TRUE(first->isFirstResponder());
    // This is y 574, which is 22 points above the keypad's top edge at 596.
    driver->tapAt({100, 812 - 216 - 22});  // the toolbar, away from its button
    EXPECT_TRUE(first->isFirstResponder());
}

TEST_F(KeyboardManagerTest, NothingEndsWhenTheRuleIsOff) {
    // Ending on a touch outside needs both switches. The loop turns on one at a time, first the
    // outside-touch rule alone and then the manager alone, and in either case the tap must leave
    // the field editing.
    for (const bool enabled : {false, true}) {
        manager().setEnabled(enabled);
        manager().setResignsOnTouchOutside(!enabled);
        ASSERT_TRUE(driver->tap(*first));
        driver->tapAt({200, 500});
        EXPECT_TRUE(first->isFirstResponder()) << "enabled " << enabled;
    }
}

TEST_F(KeyboardManagerTest, TheToolbarRidesOnTheKeyboardAndDoneEndsTheEditing) {
    // The observer writes into this list by reference, so the list is declared before the token
    // and outlives it.
    std::vector<Rect> shownFrames;
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        Keyboard::kWillShowNotification, nullptr, [&](const core::Notification& n) {
            shownFrames.push_back(Keyboard::frameFromValue(n.userInfo[Keyboard::kFrameEndUserInfoKey]));
        });
    ASSERT_TRUE(driver->tap(*first));

    // The announced frame covers the keys and the toolbar together, so a screen that moves its
    // content clears both. It starts at 812 minus this height, and the toolbar takes the top part
    // of it.
    const double height = Keyboard::kSystemKeyboardHeight + KeyboardToolbar::kHeight;
    ASSERT_EQ(shownFrames.size(), 1u);
    EXPECT_EQ(shownFrames[0], Rect(0, 812 - height, 375, height));
    const auto toolbar = manager().toolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->superview().get(), screen.get());
    EXPECT_EQ(toolbar->frame(), Rect(0, 812 - height, 375, KeyboardToolbar::kHeight));
    EXPECT_EQ(toolbar->doneButton().tintColor(), kTint);

    // Any pending layout is done now, so the Done button has its final place inside the toolbar
    // before the driver taps it.
    screen->layoutIfNeeded();
    ASSERT_TRUE(driver->tap(toolbar->doneButton()));
    EXPECT_FALSE(first->isFirstResponder());
    EXPECT_EQ(toolbar->superview(), nullptr);
}

TEST_F(KeyboardManagerTest, WithoutTheToolbarTheKeyboardIsTheKeysAlone) {
    manager().setToolbarEnabled(false);
    ASSERT_TRUE(driver->tap(*first));
    // The manager is shared, so it may still hold a toolbar made in an earlier test. No toolbar at
    // all and a toolbar that is on no view both count as nothing shown.
    EXPECT_EQ(manager().toolbar() ? manager().toolbar()->superview() : nullptr, nullptr);
    EXPECT_EQ(manager().accessoryHeight(), 0);
}

// Typed on a hardware keyboard, a field brings nothing up: no frame is
// announced for screens to move out of the way of, no toolbar covers the
// form, and a tap outside still ends the editing.
TEST_F(KeyboardManagerTest, WithoutKeysOnTheScreenNothingComesUpOverTheForm) {
    // This is static state that later tests would see too, so the last line of the test puts it
    // back.
    Keyboard::setHasOnScreenKeys(false);
    // Showing and hiding add to the same counter, so zero at the end means that neither was
    // announced through two rounds of editing.
    int announced = 0;
    const auto shown = core::NotificationCenter::defaultCenter().addObserver(
        Keyboard::kWillShowNotification, nullptr, [&](const core::Notification&) { ++announced; });
    const auto hidden = core::NotificationCenter::defaultCenter().addObserver(
        Keyboard::kWillHideNotification, nullptr, [&](const core::Notification&) { ++announced; });
    ASSERT_TRUE(driver->tap(*first));
    EXPECT_TRUE(first->isFirstResponder());
    EXPECT_EQ(manager().toolbar() ? manager().toolbar()->superview() : nullptr, nullptr);

    driver->tapAt({200, 500});
    EXPECT_FALSE(first->isFirstResponder());
    // A button below the field takes its tap: nothing lies over it.
    ASSERT_TRUE(driver->tap(*first));
    // The field is editing again at this point, so the tap also shows that the button still gets
    // its touch while an input edits.
    ASSERT_TRUE(driver->tap(*button));
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(announced, 0);
    Keyboard::setHasOnScreenKeys(true);
}

}  // namespace
