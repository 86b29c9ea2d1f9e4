/*
 * Drives the plain, password and phone inputs through their text fields and checks the length
 * limit, the caption, warnings, the delegate's veto, region handling and the password eye. Tests
 * that need taps or focus put the input into the key window with shown(); the others work on an
 * input that stands alone. The phone input's region lives in user defaults and in the shared run
 * info, both of which outlast an input, so the fixture clears the one and restores the other
 * around each test.
 */
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Login/Input/PXMPasswordInputVW.h"
#include "Business/User/Login/Input/PXMPhoneInputVW.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMThemeManager.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// It ends at y 161, so a second input placed at y 200 does not overlap it and a tap reaches the
// one that is meant.
const ui::Rect kInputFrame{20, 100, 335, 61};

class PXMLabelledInputFamilyTest : public KeyWindowTest {
protected:
    // The stored region is removed so that it cannot decide what a new phone input starts with,
    // and the shared region model is saved because a test below overwrites it.
    void SetUp() override {
        KeyWindowTest::SetUp();
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneInputVW::kRegionKey);
        savedRegion_ = PXMRunInfo::sharedManager().regionModel();
    }
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneInputVW::kRegionKey);
        PXMRunInfo::sharedManager().setRegionModel(savedRegion_);
        KeyWindowTest::TearDown();
    }

    // Returns the input under its own type, so that callers keep the phone and password methods.
    // The layout pass gives the subviews their frames before the driver taps them.
    template <typename Input>
    std::shared_ptr<Input> shown(const std::shared_ptr<Input>& input) {
        window->view()->addSubview(input);
        window->layoutIfNeeded();
        return input;
    }

    PXMRegionDTO savedRegion_;
};

// A change is taken whole or refused whole, not cut to fit. With a limit of 16, 15 held and 1
// typed make 16 and pass, while 10 held and 7 typed make 17 and leave the 10 as they were. A limit
// of 0 means no limit.
TEST_F(PXMLabelledInputFamilyTest, TheLengthLimitRefusesWholeChanges) {
    struct Case {
        int64_t limit;
        std::string held;
        std::string typed;
        bool accepted;
    };
    const Case cases[] = {
        {16, std::string(15, '1'), "6", true},
        {16, std::string(16, '1'), "7", false},
        {16, std::string(10, '1'), "1234567", false},
        {0, std::string(40, '1'), "anything", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.limit << " + " << each.typed);
        const auto input = PXMNormalInputVW::initWithFrame(kInputFrame);
        input->setTextLengthLimit(each.limit);
        input->textField()->setText(each.held);
        input->textField()->insertText(each.typed);
        EXPECT_EQ(input->textField()->text(), each.accepted ? each.held + each.typed : each.held);
    }
}

TEST_F(PXMLabelledInputFamilyTest, TheCaptionShowsWhileEditingAndStaysWhenAskedTo) {
    const auto input = shown(PXMNormalInputVW::initWithFrame(kInputFrame));
    EXPECT_TRUE(input->nameLabel()->isHidden());
    driver->tap(*input->textField());
    EXPECT_FALSE(input->nameLabel()->isHidden());
    input->textField()->resignFirstResponder();
    EXPECT_TRUE(input->nameLabel()->isHidden());

    input->setNameLabelAlwaysShow(true);
    // The flag acts at once, without waiting for the next edit, and then outlasts the end of
    // editing.
    EXPECT_FALSE(input->nameLabel()->isHidden());
    driver->tap(*input->textField());
    input->textField()->resignFirstResponder();
    EXPECT_FALSE(input->nameLabel()->isHidden());
}

// Resigning asks the delegate once, and its false keeps the field in editing. Without a delegate
// nothing objects, so a typed line break ends editing.
TEST_F(PXMLabelledInputFamilyTest, AnOwnerThatWillNotLetGoKeepsTheFieldEditing) {
    struct Holding : PXMNormalInputViewDelegate {
        int asked = 0;
        bool shouldEndEditing(ui::TextField&) override {
            ++asked;
            return false;
        }
    };
    const auto owner = std::make_shared<Holding>();
    const auto input = shown(PXMNormalInputVW::initWithFrame(kInputFrame));
    input->setDelegate(owner);
    driver->tap(*input->textField());
    input->textField()->resignFirstResponder();
    EXPECT_EQ(owner->asked, 1);
    EXPECT_TRUE(input->textField()->isEditing());

    const auto alone = shown(PXMNormalInputVW::initWithFrame({20, 200, 335, 61}));
    driver->tap(*alone->textField());
    alone->textField()->insertText("\n");
    EXPECT_FALSE(alone->textField()->isEditing()) << "without an owner the return key puts the keyboard away";
}

TEST_F(PXMLabelledInputFamilyTest, WarningsGoWithTypingExceptInThePhoneInput) {
    const auto plain = shown(PXMNormalInputVW::initWithFrame(kInputFrame));
    plain->showWarnMessage("");
    EXPECT_TRUE(plain->warnMsgLabel()->isHidden()) << "an empty warning shows nothing";
    plain->showWarnMessage("Please enter a valid email address");
    plain->showRedErrorLineAndShake();
    EXPECT_FALSE(plain->warnMsgLabel()->isHidden());
    EXPECT_EQ(plain->lineView()->backgroundColor(), ui::SystemColor::red());
    plain->textField()->insertText("a");
    EXPECT_TRUE(plain->warnMsgLabel()->isHidden());

    const auto phone = shown(PXMPhoneInputVW::initWithFrame({20, 200, 335, 61}));
    phone->showWarnMessage("Please enter a valid phone number");
    // Text is inserted here without a tap, so editing has not begun. That separates the two
    // triggers: typing leaves the phone warning up, and the tap below takes it away.
    phone->textField()->insertText("9");
    EXPECT_FALSE(phone->warnMsgLabel()->isHidden());
    driver->tap(*phone->textField());
    EXPECT_TRUE(phone->warnMsgLabel()->isHidden()) << "it goes when editing begins";

    plain->showRedErrorLineAndShake();
    // The red line is set again first, so that the separator colour can only come from the reset.
    plain->reset();
    EXPECT_EQ(plain->lineView()->backgroundColor(), PXMThemeManager::sharedManager().separatorColor);
}

TEST_F(PXMLabelledInputFamilyTest, ARegionChosenInOnePhoneInputStartsTheNext) {
    // This model has a country code but no dialling number, so the label is left with the bare
    // plus sign.
    PXMRegionDTO noCode;
    noCode.code = "XX";
    PXMRunInfo::sharedManager().setRegionModel(noCode);
    EXPECT_EQ(PXMPhoneInputVW::initWithFrame(kInputFrame)->regionLabel()->text(), "+");

    const auto first = PXMPhoneInputVW::initWithFrame(kInputFrame);
    // Setting the region is enough to store it: this input is not in a window and nobody types in
    // it.
    first->setRegion("65");
    const auto next = PXMPhoneInputVW::initWithFrame(kInputFrame);
    EXPECT_EQ(next->region(), "65");
    EXPECT_EQ(next->regionLabel()->text(), "+65");
    EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMPhoneInputVW::kRegionKey), "65")
        << "kept on the device, so a restart starts there too";
}

// One dash splits the text into region and number. With none, or with two, the region stays 81,
// but the number is still emptied: the 555 set before is gone and the block hears "81-".
TEST_F(PXMLabelledInputFamilyTest, ARegionJoinedNumberSetsBothOnlyWithOneDash) {
    struct Case {
        const char* given;
        const char* region;
        const char* phone;
    };
    const Case cases[] = {
        {"65-81234567", "65", "81234567"},
        {"6581234567", "81", ""},
        {"65-8123-4567", "81", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.given);
        const auto input = PXMPhoneInputVW::initWithFrame(kInputFrame);
        input->setRegion("81");
        input->setPhone("555");
        std::string heard;
        // Set after the starting region and number, so what it hears comes from setRegionPhone()
        // alone.
        input->inputValueChangeBlock = [&](const std::string& joined, const std::string&, const std::string&) {
            heard = joined;
        };
        input->setRegionPhone(each.given);
        EXPECT_EQ(input->region(), each.region);
        EXPECT_EQ(input->phone(), each.phone);
        EXPECT_EQ(input->textField()->text(), each.phone);
        EXPECT_EQ(heard, std::string(each.region) + "-" + each.phone);
    }
}

TEST_F(PXMLabelledInputFamilyTest, ThePasswordEyeShowsTheTextWhenSelected) {
    const auto input = shown(PXMPasswordInputVW::initWithFrame(kInputFrame));
    // The eye is the field's right view, handed out as a plain view, so the cast relies on the
    // password input placing a button there.
    auto& eye = static_cast<ui::Button&>(*input->textField()->rightView());
    EXPECT_TRUE(input->textField()->isSecureTextEntry());
    eye.sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(eye.isSelected());
    EXPECT_FALSE(input->textField()->isSecureTextEntry());
}

}  // namespace
