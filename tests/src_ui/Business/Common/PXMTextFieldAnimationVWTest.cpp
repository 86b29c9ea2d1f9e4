#include "Business/Common/TextFieldAnimation/PXMTextFieldAnimationVW.h"

#include "Info/PXMThemeManager.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Rect;

constexpr int64_t kTitleMoveMs = 250;
constexpr double kFieldWidth = 300;
// The raised title: 80 % of 300 x 15, its left edge kept, in the band above the field.
const Rect kRaisedTitle{0, 1.5, 240, 12};
const Rect kRestingTitle{0, 25, 300, 15};

class PXMTextFieldAnimationVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        makeInput();
    }
    void makeInput() {
        if (input) input->removeFromSuperview();
        input = PXMTextFieldAnimationVW::initWithFrame({0, 200, kFieldWidth, 43});
        input->setPlaceHolder("Account holder");
        window->view()->addSubview(input);
        window->layoutIfNeeded();
    }
    void focus() { ASSERT_TRUE(driver->tap(*input->textField())); }
    void leave() { input->textField()->resignFirstResponder(); }
    // Where the title shows once its move has ended.
    Rect settledTitle() {
        advance(kTitleMoveMs);
        return input->titleLabel()->frame();
    }
    ui::Color normalLine() const { return PXMThemeManager::sharedManager().titleColor.withAlpha(0.1); }

    std::shared_ptr<PXMTextFieldAnimationVW> input;
};

TEST_F(PXMTextFieldAnimationVWTest, RestsAsAPlaceholderOverTheFieldWithAHairlineBelow) {
    expectRectNear(input->titleLabel()->frame(), kRestingTitle);
    expectRectNear(input->textField()->frame(), Rect(0, 15, kFieldWidth, 25));
    expectRectNear(input->bottomLineView()->frame(), Rect(0, 42.5, kFieldWidth, 0.5));
    EXPECT_EQ(input->placeHolder(), "Account holder");
    EXPECT_EQ(input->textField()->placeholder(), std::nullopt);
    EXPECT_EQ(input->bottomLineView()->backgroundColor(), normalLine());
    EXPECT_FALSE(input->isTitleSmallState());
    EXPECT_EQ(input->originCenter(), (ui::Point{}));
}

TEST_F(PXMTextFieldAnimationVWTest, FocusRaisesTheTitleAndLeavingLowersItOnlyWhenEmpty) {
    struct Case {
        const char* label;
        std::string typed;
        bool staysRaised;
    };
    const Case cases[] = {{"left empty", "", false}, {"left with text", "Jane", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        makeInput();
        focus();
        EXPECT_TRUE(input->isTitleSmallState());
        expectRectNear(settledTitle(), kRaisedTitle);
        if (!c.typed.empty()) {
            ASSERT_TRUE(driver->typeText(c.typed));
        }
        leave();
        EXPECT_EQ(input->isTitleSmallState(), c.staysRaised);
        expectRectNear(settledTitle(), c.staysRaised ? kRaisedTitle : kRestingTitle);
    }
}

TEST_F(PXMTextFieldAnimationVWTest, TheRaisedPlaceIsTakenFromTheFirstRestingCentreAndDoesNotDrift) {
    focus();
    const ui::Point origin = input->originCenter();
    EXPECT_EQ(origin, (ui::Point{150, 32.5}));
    const ui::AffineTransform raised = input->titleLabel()->transform();
    advance(kTitleMoveMs);
    leave();
    advance(kTitleMoveMs);
    focus();
    advance(kTitleMoveMs);
    EXPECT_EQ(input->originCenter(), origin);
    EXPECT_EQ(input->titleLabel()->transform(), raised);
    expectRectNear(input->titleLabel()->frame(), kRaisedTitle);
}

TEST_F(PXMTextFieldAnimationVWTest, ScreenFilledTextRaisesTheTitleWithoutFocusUnlessBothAreEmpty) {
    input->updateTextFildText("");
    EXPECT_FALSE(input->isTitleSmallState());
    EXPECT_EQ(input->originCenter(), (ui::Point{}));

    input->updateTextFildText("DE89 3704 0044 0532 0130 00");
    EXPECT_EQ(input->textField()->text(), "DE89 3704 0044 0532 0130 00");
    EXPECT_FALSE(input->textField()->isEditing());
    EXPECT_TRUE(input->isTitleSmallState());
    expectRectNear(settledTitle(), kRaisedTitle);

    // Emptying a filled field still goes through, and keeps the title up.
    input->updateTextFildText("");
    EXPECT_EQ(input->textField()->text(), "");
    EXPECT_TRUE(input->isTitleSmallState());
}

// A row showing a record's value: a value raises the title as a filled-in
// text does; a record without one leaves the field as a fresh one, even a
// field that showed a value before.
TEST_F(PXMTextFieldAnimationVWTest, ARecordWithoutAValueLeavesTheTitleResting) {
    input->showRecordText("Liv2");
    EXPECT_EQ(input->textField()->text(), "Liv2");
    EXPECT_TRUE(input->isTitleSmallState());
    input->showRecordText("");
    EXPECT_EQ(input->textField()->text(), "");
    EXPECT_FALSE(input->isTitleSmallState());
    advance(kTitleMoveMs);
    EXPECT_EQ(input->textField()->text(), "");
    EXPECT_FALSE(input->isTitleSmallState()) << "and stays resting once the move is over";
}

// A screen fills its row in before the row has been laid out (a report
// form's amount): the title still rises to the text's left edge.
TEST_F(PXMTextFieldAnimationVWTest, TextFilledInBeforeTheFirstLayoutRaisesTheTitleToTheLeftEdge) {
    struct Case {
        const char* label;
        int64_t layoutAfterMs;
    };
    const Case cases[] = {{"laid out during the move", 0}, {"laid out after the move", kTitleMoveMs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        input->removeFromSuperview();
        input = PXMTextFieldAnimationVW::initWithFrame({});
        input->setPlaceHolder("Amount sent");
        input->updateTextFildText("200.00");
        advance(c.layoutAfterMs);
        input->setFrame({0, 200, kFieldWidth, 43});
        window->view()->addSubview(input);
        window->layoutIfNeeded();
        expectRectNear(settledTitle(), kRaisedTitle);
        EXPECT_EQ(input->originCenter(), (ui::Point{150, 32.5}));
    }
}

TEST_F(PXMTextFieldAnimationVWTest, ErrorLookShakesAndTheNextChangeTakesTheRedAway) {
    std::vector<std::string> told;
    input->valueChangedBlock = [&told](const std::string& text) { told.push_back(text); };
    input->shakeAndShowBottomRedLine();
    EXPECT_EQ(input->bottomLineView()->backgroundColor(), ui::Color::rgba(1, 0, 0));
    advance(15);  // half way through the first move, to the right
    EXPECT_GT(input->layer()->presentation()->transform().tx, 0);
    advance(40);  // near the end of the second move, to the left
    EXPECT_LT(input->layer()->presentation()->transform().tx, 0);
    advance(7 * 30);
    EXPECT_EQ(input->layer()->presentation()->transform(), ui::AffineTransform::identity());
    EXPECT_EQ(input->bottomLineView()->backgroundColor(), ui::Color::rgba(1, 0, 0));

    focus();
    ASSERT_TRUE(driver->typeText("7"));
    EXPECT_EQ(input->bottomLineView()->backgroundColor(), normalLine());
    // The change arrives by the field's event and its notification alike.
    EXPECT_EQ(told, (std::vector<std::string>{"7", "7"}));
}

TEST_F(PXMTextFieldAnimationVWTest, TypingIntoAFieldWhoseTitleStillRestsRaisesIt) {
    // Text put straight into the field sends nothing, and focusing a field
    // that holds text leaves the title where it is.
    input->textField()->setText("Ja");
    focus();
    EXPECT_FALSE(input->isTitleSmallState());
    ASSERT_TRUE(driver->typeText("n"));
    EXPECT_TRUE(input->isTitleSmallState());
    expectRectNear(settledTitle(), kRaisedTitle);
}

}  // namespace
