/*
 * Tests the input that sends a verification code, along with the e-mail and phone inputs beside
 * it, in a window and navigation stack the fixture builds itself. A test sets the broker's answer,
 * creates the code input, gives it a destination and calls tapSend, which returns when the send is
 * over or was refused on the spot. The outcome is then read from the button title, the warning
 * labels, the alert group and the HUD. The alert group and the stored region are shared between
 * tests, so the fixture clears them.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/User/Login/Input/PXMNormalInputVW.h"
#include "Business/User/Login/Input/PXMPhoneInputVW.h"
#include "Business/User/Login/Input/PXMSMSCodeInputVW.h"
#include "Business/User/Login/Region/PXMCountrySelectVC.h"
#include "Info/BundleEx.h"
#include "core/UserDefaults.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SystemColor.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kSendPath = "/user/vcode/send";
// Time given to an animated push or pop before the top controller is read.
constexpr int64_t kTransitionMs = 1000;

// An e-mail input and a code input that sends to it, on a screen of a shown
// navigation stack, as the e-mail change screen holds them.
class LabelledCodeInputIntegrationTest : public IntegrationBrokerTest {
protected:
    // The stored region is removed before any phone input exists, so a region picked in an earlier
    // test cannot show up here. The driver comes last because it takes the dispatcher of the
    // finished window.
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneInputVW::kRegionKey);
        window_->makeKeyAndVisible();
        window_->setRootViewController(navigation_);
        navigation_->setViewControllers({screen_}, false);
        window_->view()->layoutIfNeeded();
        // The inputs are stacked without overlap so that a tap reaches the one meant: this one
        // ends at 100 + 61 = 161, the code input runs from 180 to 241, and the phone input starts
        // at 260.
        emailInput_ = PXMNormalInputVW::initWithFrame({20, 100, 335, 61});
        screen_->view()->addSubview(emailInput_);
        window_->view()->layoutIfNeeded();
        driver_ = std::make_unique<ui::EventDriver>(window_->touchDispatcher());
    }
    // The driver works on the window's dispatcher, so it is dropped before the window.
    void TearDown() override {
        driver_.reset();
        navigation_->setViewControllers({}, false);
        window_.reset();
        // The alert group outlives the window. A tip left in it would be found by shownAlert in
        // the next test, so the front task is removed until none is left.
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        core::UserDefaults::standard().removeObjectForKey(PXMPhoneInputVW::kRegionKey);
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    // With openAccountFlow true the spam tip after an e-mail code stays away; with false it
    // appears.
    std::shared_ptr<PXMSMSCodeInputVW> codeInput(bool openAccountFlow) {
        auto input = PXMSMSCodeInputVW::initWithFrame({20, 180, 335, 61}, false, openAccountFlow);
        screen_->view()->addSubview(input);
        // Links the input whose warning label reports a bad destination. Without the link the code
        // input uses its own label.
        input->setDestInputView(emailInput_);
        input->sendCodeSuccessBlock = [this] { ++successes_; };
        window_->view()->layoutIfNeeded();
        return input;
    }
    void answerSend(TestAnswer answer) {
        // The handler keeps its own copy of the answer and gives it to each send until another is
        // set.
        broker().on("POST", kSendPath, [answer](const TestBrokerRequest&) { return answer; });
    }
    // The button is disabled while a request is out. If it is still enabled right after the
    // action, the destination was refused and no request will come, so waiting would be pointless.
    // Otherwise the wait ends when a request was recorded and the button is enabled again. The
    // countdown does not hold this up, because it marks the button as selected, not as disabled.
    void tapSend(PXMSMSCodeInputVW& input) {
        const std::size_t before = broker().requests().size();
        input.sendCodeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        if (input.sendCodeButton()->isEnabled()) return;
        waitFor([&] { return broker().requests().size() > before && input.sendCodeButton()->isEnabled(); });
    }
    static std::string title(const PXMSMSCodeInputVW& input) {
        return input.sendCodeButton()->currentTitle().value_or("");
    }
    // Null means that the group is empty or that its front task is not a PXMAlertVW.
    static std::shared_ptr<PXMAlertVW> shownAlert() {
        const auto& tasks = PXMBaseAlertGroup::shared().tasks();
        return tasks.empty() ? nullptr : std::dynamic_pointer_cast<PXMAlertVW>(tasks.front());
    }

    std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
    std::shared_ptr<PXMNAVC> navigation_ = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMBaseVC> screen_ = std::make_shared<PXMBaseVC>();
    std::shared_ptr<PXMNormalInputVW> emailInput_;
    std::unique_ptr<ui::EventDriver> driver_;
    // Raised by sendCodeSuccessBlock, so it counts accepted sends and not taps.
    int successes_ = 0;
};

TEST_F(LabelledCodeInputIntegrationTest, TheCountdownEndsWithTheResendTitle) {
    answerSend(TestBroker::envelope(200, "sent"));
    const auto input = codeInput(true);
    input->updateDest("ann@example.com", false);
    EXPECT_EQ(title(*input), "Send");
    tapSend(*input);
    EXPECT_EQ(broker().lastRequest(kSendPath)->parameter("type"), "EMAIL");
    EXPECT_EQ(successes_, 1);
    EXPECT_TRUE(input->sendCodeButton()->isSelected());
    // The first second is already taken off when the answer arrives: 60 becomes 59 at once. After
    // 58 more seconds the title reads 59 - 58 = 1, and one second later the countdown is over.
    EXPECT_EQ(title(*input), "59 s");
    EXPECT_EQ(shownAlert(), nullptr) << "no spam tip inside the account-opening flow";

    advance(58'000);
    EXPECT_EQ(title(*input), "1 s");
    advance(1'000);
    EXPECT_FALSE(input->sendCodeButton()->isSelected());
    // Once the countdown has ended the button must take touches again, or the resend title would
    // promise something a tap cannot do.
    EXPECT_TRUE(input->sendCodeButton()->isUserInteractionEnabled());
    EXPECT_EQ(title(*input), "Resend");

    tapSend(*input);
    EXPECT_EQ(title(*input), "59 s") << "a second code starts again from 60";
}

TEST_F(LabelledCodeInputIntegrationTest, AnEmailCodeOutsideTheFlowShowsTheSpamTip) {
    answerSend(TestBroker::envelope(200, "sent"));
    const auto input = codeInput(false);
    input->updateDest("ann@example.com", false);
    tapSend(*input);
    EXPECT_EQ(successes_, 1);
    const auto alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->content(), BundleEx::localized("Open_Add_Email_Tip"));
    EXPECT_EQ(alert->importantText(), "Spam");
}

TEST_F(LabelledCodeInputIntegrationTest, ABadDestinationIsWarnedAboutUnderItsInput) {
    const auto input = codeInput(false);
    // There is no @ in this address, so the check fails before a request is made and the warning
    // appears under the linked e-mail input.
    input->updateDest("ann.example.com", false);
    tapSend(*input);
    EXPECT_EQ(emailInput_->warnMsgLabel()->text(), "Please enter a valid email address");
    EXPECT_FALSE(emailInput_->warnMsgLabel()->isHidden());

    // With the link removed and true as the second argument, the destination is checked as a phone
    // number and the warning moves to the code input's own label.
    input->setDestInputView(nullptr);
    input->updateDest("65-12", true);
    tapSend(*input);
    EXPECT_EQ(input->warnMsgLabel()->text(), "Please enter a valid phone number");
    // Covers both taps, since the broker would have kept a request from either of them.
    EXPECT_EQ(broker().lastRequest(kSendPath), nullptr) << "nothing was sent";
}

TEST_F(LabelledCodeInputIntegrationTest, CodeSentTooOftenMarksTheInputAndSaysTheServersWords) {
    // The send is refused by the code in the envelope, so the input has to react to that code and
    // show the message that came with it.
    answerSend(TestBroker::envelope(632, "Please wait before asking again"));
    const auto input = codeInput(false);
    input->updateDest("ann@example.com", false);
    tapSend(*input);
    EXPECT_EQ(input->lineView()->backgroundColor(), ui::SystemColor::red());
    const auto hud = ui::ProgressHUD::HUDForView(*window_->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "Please wait before asking again");
    EXPECT_FALSE(input->sendCodeButton()->isSelected());
    // A countdown running unseen would have changed the title within these five seconds.
    advance(5'000);
    EXPECT_EQ(title(*input), "Send") << "no countdown";
    EXPECT_EQ(successes_, 0);
}

TEST_F(LabelledCodeInputIntegrationTest, OnlyATapOnTheRegionPartOpensThePicker) {
    const auto phone = PXMPhoneInputVW::initWithFrame({20, 260, 335, 61});
    screen_->view()->addSubview(phone);
    window_->view()->layoutIfNeeded();

    // The tap lands on the region part, but the input has no stack to push the picker on, so
    // nothing may open.
    driver_->tap(*phone->regionLabel());
    advance(kTransitionMs);
    EXPECT_EQ(navigation_->topViewController(), screen_) << "no navigation stack linked yet";

    // From here a missing picker can no longer be blamed on the missing stack, so the next tap
    // tests the split between number and region.
    phone->setWeakNaigationController(navigation_);
    driver_->tap(*phone->textField());
    advance(kTransitionMs);
    EXPECT_EQ(navigation_->topViewController(), screen_) << "a tap on the number edits it";
    EXPECT_TRUE(phone->textField()->isEditing());

    driver_->tap(*phone->regionLabel());
    advance(kTransitionMs);
    const auto picker = std::dynamic_pointer_cast<PXMCountrySelectVC>(navigation_->topViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->hidesBottomBarWhenPushed());
    // The list of regions may fill after the picker is pushed. The layout pass follows the wait so
    // that the rows exist on screen before one is looked up and tapped.
    waitFor([&] { return !picker->regions().empty(); });
    window_->view()->layoutIfNeeded();
    // Section 1, row 2, both counted from zero; the checks below expect this row to be the region
    // 91.
    const auto cell = picker->tableView()->cellForRowAtIndexPath({1, 2});
    ASSERT_NE(cell, nullptr);
    driver_->tap(*cell);
    advance(kTransitionMs);
    EXPECT_EQ(navigation_->topViewController(), screen_);
    // The region is kept as bare digits and the plus sign is added just for the label.
    EXPECT_EQ(phone->region(), "91");
    EXPECT_EQ(phone->regionLabel()->text(), "+91");
}

}  // namespace
