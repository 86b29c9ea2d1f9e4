/*
 * Checks the phone, e-mail and password boxes, which share one text field base: length limits,
 * account rules, region handling, the editing frame and the e-mail suggestions. Tests that need
 * focus or a place in a window get their box from shown; others build it with initWithFrame alone.
 * The region is state that outlives a box: the chosen one is kept in the user defaults and the
 * current one in PXMRunInfo. The fixture therefore clears the first and restores the second around
 * each test.
 */
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/Common/EmailTip/PXMEmailTipVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMRunInfo.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

const ui::Rect kBoxFrame{20, 100, 335, 46};

// Boxes on a shown window, with no region kept from an earlier test and the
// run-time region back as it was afterwards.
class PXMTextFieldFamilyTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        savedRegion_ = PXMRunInfo::sharedManager().regionModel();
    }
    void TearDown() override {
        // Setting a region on a phone box writes this key, so it is removed afterwards too and
        // does not reach the tests that follow.
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneTextFieldVW::kRegionKey);
        PXMRunInfo::sharedManager().setRegionModel(savedRegion_);
        KeyWindowTest::TearDown();
    }

    template <typename Box>
    std::shared_ptr<Box> shown() {
        auto box = Box::initWithFrame(kBoxFrame);
        // The box needs a place in the window before a tap can reach it, and the e-mail list is
        // expected next to it in this same view.
        window->view()->addSubview(box);
        window->layoutIfNeeded();
        return box;
    }

    // The cast is not checked, so the caller must pass a box whose right view is a button.
    static ui::Button& rightButton(PXMTextFieldVW& box) {
        return static_cast<ui::Button&>(*box.field()->rightView());
    }

    PXMRegionDTO savedRegion_;
};

TEST_F(PXMTextFieldFamilyTest, AChangeBeyondTheLengthLimitIsRefusedWhole) {
    struct Case {
        int64_t limit;
        std::string held;
        std::string pasted;
        bool accepted;
    };
    // Twenty held and five pasted characters make 25, over the limit of 24, so none goes in, not
    // even the four that would fit. Four make exactly 24 and pass. A limit of 0 means no limit.
    const Case cases[] = {
        {24, std::string(20, 'a'), "12345", false},
        {24, std::string(20, 'a'), "1234", true},
        {16, std::string(15, 'a'), "b", true},
        {16, std::string(16, 'a'), "b", false},
        {0, std::string(100, 'a'), "no limit at all", true},
        // Lengths count UTF-16 units: the emoji takes two of them.
        {3, "ab", "\U0001F600", false},
        {4, "ab", "\U0001F600", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.limit << " + " << each.pasted);
        const auto box = PXMPwdTextFieldVW::initWithFrame(kBoxFrame);
        box->setTextLengthLimit(each.limit);
        // The held text never exceeds the limit set before it, so the insertion alone decides the
        // case.
        box->setText(each.held);
        box->field()->insertText(each.pasted);
        EXPECT_EQ(box->text(), each.accepted ? each.held + each.pasted : each.held);
    }
}

// The one account check of the screens and the code box: what passes each
// rule, and the warning a failure leaves in the box (the built-in phone
// length is 3).
TEST_F(PXMTextFieldFamilyTest, TheAccountCheckWarnsInTheBoxByItsRule) {
    using Rule = PXMTextFieldVW::AccountRule;
    struct Case {
        Rule rule;
        std::string account;
        std::optional<std::string> warning;
    };
    // The two e-mail rules differ in strictness: a@ passes emailWithAt but fails emailAddress. An
    // empty account fails both rules it is tried with.
    const Case cases[] = {
        {Rule::phoneNumber, "123", std::nullopt},
        {Rule::phoneNumber, "12", "Login_Msg_Phone_InValid"},
        {Rule::phoneNumber, "", "Login_Msg_Phone_InValid"},
        // Three UTF-16 units, though only two characters.
        {Rule::phoneNumber, "1\U0001F600", std::nullopt},
        {Rule::emailAddress, "ann@example.com", std::nullopt},
        {Rule::emailAddress, "a@", "Email_Msg_Invalid"},
        {Rule::emailAddress, "", "Email_Msg_Invalid"},
        {Rule::emailWithAt, "a@", std::nullopt},
        {Rule::emailWithAt, "ann.example.com", "Email_Msg_Invalid"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.account);
        const auto box = shown<PXMEmailTextFieldVW>();
        // The account and the rule are both arguments, so the box's own text stays empty and an
        // e-mail box can run the phone rule as well.
        EXPECT_EQ(box->checkAccount(each.account, each.rule), !each.warning);
        if (each.warning) {
            EXPECT_FALSE(box->errorMsgLabel()->isHidden());
            // The table holds text keys, and the expected words come from the same lookup, so the
            // case does not depend on the language in use.
            EXPECT_EQ(box->errorMsgLabel()->text(), BundleEx::localized(*each.warning));
        } else {
            EXPECT_TRUE(box->errorMsgLabel()->text().empty());
        }
        // Takes the box off the window, so boxes of earlier cases do not pile up there.
        box->removeFromSuperview();
    }
}

TEST_F(PXMTextFieldFamilyTest, TheClearButtonEmptiesThePhoneAndTellsBothListeners) {
    const auto box = shown<PXMPhoneTextFieldVW>();
    box->setRegion("81");
    std::vector<std::tuple<std::string, std::string, std::string>> joined;
    std::vector<std::string> bare;
    // This listener gets the joined number and its two parts, while valueChangedBlock gets the
    // bare number alone.
    box->inputValueChangeBlock = [&](const std::string& regionPhone, const std::string& region,
                                     const std::string& phone) { joined.emplace_back(regionPhone, region, phone); };
    box->valueChangedBlock = [&](const std::string& text) { bare.push_back(text); };

    // Four characters in one insert are one change, so each listener is called once.
    box->field()->insertText("9012");
    EXPECT_EQ(box->regionPhone(), "81-9012");
    ASSERT_EQ(joined.size(), 1u) << "one keystroke, one call of each";
    EXPECT_EQ(bare, std::vector<std::string>{"9012"});

    rightButton(*box).sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->phone(), "");
    // Clearing empties the number only. The region stays, and with it the dash, so the joined form
    // is 81- and not an empty string.
    EXPECT_EQ(box->regionPhone(), "81-");
    EXPECT_EQ(joined.back(), std::make_tuple(std::string("81-"), std::string("81"), std::string("")));
    EXPECT_EQ(bare.back(), "");
}

TEST_F(PXMTextFieldFamilyTest, ARegionJoinedNumberSetsBothPartsOnlyWhenItSplitsInTwo) {
    struct Case {
        const char* given;
        const char* region;
        const char* phone;
    };
    // The text counts only if the dash splits it into exactly two parts. With no dash or two
    // dashes the region 81 stays, but the number is emptied, so the 555 set before does not
    // survive. A lone dash does split in two, both empty, and so clears the region as well.
    const Case cases[] = {
        {"44-7700900123", "44", "7700900123"},
        {"7700900123", "81", ""},
        {"44-7700-900", "81", ""},
        {"-", "", ""},
        {"", "81", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.given);
        const auto box = PXMPhoneTextFieldVW::initWithFrame(kBoxFrame);
        box->setRegion("81");
        box->setPhone("555");
        box->setRegionPhone(each.given);
        EXPECT_EQ(box->region(), each.region);
        EXPECT_EQ(box->phone(), each.phone);
        EXPECT_EQ(box->text(), each.phone);
        EXPECT_EQ(box->regionButton()->currentTitle(), std::string("+") + each.region);
    }
}

TEST_F(PXMTextFieldFamilyTest, EveryPhoneBoxStartsWithTheLastChosenRegion) {
    PXMRegionDTO noCode;
    noCode.code = "XX";
    PXMRunInfo::sharedManager().setRegionModel(noCode);
    EXPECT_EQ(PXMPhoneTextFieldVW::initWithFrame(kBoxFrame)->regionButton()->currentTitle(), "+")
        << "nothing kept and no code in the current region";

    // With nothing kept in the defaults, a new box takes its region from the phoneCode of the
    // current one.
    PXMRegionDTO japan;
    japan.code = "JP";
    japan.phoneCode = "81";
    PXMRunInfo::sharedManager().setRegionModel(japan);
    const auto first = PXMPhoneTextFieldVW::initWithFrame(kBoxFrame);
    EXPECT_EQ(first->region(), "81");

    first->setRegion("44");
    // The current region still says 81 here, yet the new box starts with 44: a kept choice comes
    // before the current region.
    const auto next = PXMPhoneTextFieldVW::initWithFrame(kBoxFrame);
    EXPECT_EQ(next->region(), "44");
    EXPECT_EQ(next->regionButton()->currentTitle(), "+44");
    EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMPhoneTextFieldVW::kRegionKey), "44");
}

TEST_F(PXMTextFieldFamilyTest, TheRegionPartPushesTheNumberAndTheWarningRight) {
    const auto box = shown<PXMPhoneTextFieldVW>();
    box->setRegion("852");
    window->layoutIfNeeded();
    const ui::Rect part = box->field()->leftView()->frame();
    EXPECT_GT(part.width(), box->regionButton()->frame().maxX());
    box->showWarnMessage("Please enter a valid phone number");
    window->layoutIfNeeded();
    // The warning starts at the width of the region part, in line with the number and not with the
    // box's left edge.
    EXPECT_DOUBLE_EQ(box->errorMsgLabel()->frame().x(), part.width());
    // Measured inside the box, which is 46 high: the warning ends at 44.
    EXPECT_DOUBLE_EQ(box->errorMsgLabel()->frame().maxY(), 46 - 2);
}

TEST_F(PXMTextFieldFamilyTest, EditingFramesTheBoxAndClearsItsWarning) {
    const auto box = shown<PXMEmailTextFieldVW>();
    box->showWarnMessage("Please enter a valid email address");
    EXPECT_FALSE(box->errorMsgLabel()->isHidden());
    EXPECT_EQ(box->layer()->borderWidth(), 0);

    driver->tap(*box->field());
    EXPECT_TRUE(box->field()->isEditing());
    // The warning goes as soon as editing begins, before a character is typed.
    EXPECT_TRUE(box->errorMsgLabel()->isHidden());
    EXPECT_EQ(box->layer()->borderWidth(), 1);

    box->field()->resignFirstResponder();
    EXPECT_EQ(box->layer()->borderWidth(), 0);
}

// An owner may keep the box from editing; then no frame is drawn.
TEST_F(PXMTextFieldFamilyTest, AnOwnerThatRefusesEditingKeepsTheBoxAtRest) {
    struct Refusing : ui::TextFieldDelegate {
        bool shouldBeginEditing(ui::TextField&) override { return false; }
    };
    // The named pointer keeps the owner alive for the whole test, however the box holds its
    // delegate.
    const auto owner = std::make_shared<Refusing>();
    const auto box = shown<PXMPwdTextFieldVW>();
    box->setDelegate(owner);
    driver->tap(*box->field());
    EXPECT_FALSE(box->field()->isEditing());
    EXPECT_EQ(box->layer()->borderWidth(), 0);
}

TEST_F(PXMTextFieldFamilyTest, ThePasswordEyeShowsAndHidesTheText) {
    const auto box = shown<PXMPwdTextFieldVW>();
    const auto& eye = box->securityButton();
    // Selected means that the text is hidden, and that is the starting state. Each press flips the
    // button and the field together.
    EXPECT_TRUE(eye->isSelected());
    EXPECT_TRUE(box->field()->isSecureTextEntry());
    eye->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(eye->isSelected());
    EXPECT_FALSE(box->field()->isSecureTextEntry());
    eye->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(box->field()->isSecureTextEntry());
}

TEST_F(PXMTextFieldFamilyTest, TheEmailListCompletesUnderTheBoxAndHidesWhenEditingEnds) {
    const auto box = shown<PXMEmailTextFieldVW>();
    std::vector<std::string> heard;
    box->valueChangedBlock = [&](const std::string& text) { heard.push_back(text); };
    const auto& list = box->emailTipView();
    // The list is a sibling of the box, not its child, so it can lie below the box and its frame
    // can be compared directly with kBoxFrame.
    ASSERT_EQ(list->superview(), window->view());
    EXPECT_TRUE(list->isHidden());

    driver->tap(*box->field());
    // The driver types into the field that has focus, so the tap must come first.
    driver->typeText("ann@g");
    window->layoutIfNeeded();
    EXPECT_FALSE(list->isHidden());
    // The box ends at 100 + 46 = 146, and the list starts one gap below that.
    EXPECT_DOUBLE_EQ(list->frame().y(), kBoxFrame.maxY() + PXMEmailTextFieldVW::kTipTopGap);
    EXPECT_DOUBLE_EQ(list->frame().x(), kBoxFrame.x());
    // An assertion, because front() on an empty list would be undefined.
    ASSERT_FALSE(list->results().empty());

    const std::string chosen = "ann@" + list->results().front();
    // Calls the list's block in place of a tap on a row. The results hold only the part after the
    // @, so the name is put in front first.
    list->block(chosen);
    EXPECT_EQ(box->text(), chosen);
    // A completed address must reach the listener just as typed text does, or an owner would keep
    // the unfinished one.
    EXPECT_EQ(heard.back(), chosen);

    box->field()->resignFirstResponder();
    EXPECT_TRUE(list->isHidden());
}

}  // namespace
