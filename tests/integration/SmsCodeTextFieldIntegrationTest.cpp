/*
 * Drives a code box and the phone box above it against the test broker and checks what the user
 * would see: warnings, the button's title, HUDs, the countdown and the spam tip. The fixture puts
 * both boxes on a shown window, points the code box at the phone box and counts its success
 * callbacks. A test scripts the answer for the send path where a request is expected, sets a
 * destination with updateDest and taps; tapSend comes back once the answer was handled. The
 * countdown is stepped with advance, in milliseconds, and not waited for.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// The scripted answer and the look-up of the last request share this path, so that the two cannot
// drift apart.
constexpr const char* kCodeBoxSendPath = "/user/vcode/send";
// The boxes' size at creation; the screens then make them as wide as the
// screen less 20 on either side.
const ui::Rect kBoxFrame{0, 0, 335, 46};
// The tops follow from boxes 46 high with gaps of 20: 100 + 46 + 20 = 166 for the code box, then
// 166 + 46 + 20 = 232 for the password box. Move one and the others have to follow, or the spam
// tip may no longer reach the box below it.
constexpr double kPhoneBoxTop = 100;
constexpr double kCodeBoxTop = 166;
// Where the registration holds its password box, 20 below the code box.
constexpr double kPasswordBoxTop = 232;

// A screen holding a phone box and a code box that warns in it, on a shown
// window, as the registration and password screens hold them.
class SmsCodeTextFieldIntegrationTest : public IntegrationBrokerTest {
protected:
    // The language is set before a box is made, so that the texts compared below are the English
    // ones however early a box reads them.
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        window_->makeKeyAndVisible();
        window_->setRootViewController(navigation_);
        navigation_->setViewControllers({screen_}, false);
        window_->view()->layoutIfNeeded();
        phoneBox_ = PXMPhoneTextFieldVW::initWithFrame(kBoxFrame);
        codeBox_ = PXMSmsCodeTextFieldVW::initWithFrame(kBoxFrame);
        place(phoneBox_, kPhoneBoxTop);
        place(codeBox_, kCodeBoxTop);
        // A warning about a bad destination then shows under the phone box; with null here it
        // shows under the code box itself.
        codeBox_->setDestInputView(phoneBox_);
        // A count and not a flag, since a second code has to report its success again.
        codeBox_->sendCodeSuccessBlock = [this] { ++successes_; };
        // The constraints made by place turn into frames at this layout; taps by position need
        // those frames.
        window_->view()->layoutIfNeeded();
    }
    // Undoes SetUp from the inside out: the screen leaves the stack, the window goes, and the base
    // class comes last. The language is reset so that English does not leak into later tests.
    void TearDown() override {
        navigation_->setViewControllers({}, false);
        window_.reset();
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    // Adds the box to the screen as wide as the screens make their boxes,
    // with its top at top.
    void place(const std::shared_ptr<PXMTextFieldVW>& box, double top) {
        // The box joins the screen's view first, because the constraints below tie it to that
        // view.
        screen_->view()->addSubview(box);
        ui::ConstraintMaker::makeConstraints(*box, [&](ui::ConstraintMaker& make) {
            // On a screen 375 wide this leaves 375 - 2 * 20 = 335, the width that kBoxFrame starts
            // with.
            make.left().right().equalTo(*screen_->view()).inset(20);
            make.top().equalTo(*screen_->view()).offset(top);
        });
    }
    // A later call takes the place of an earlier one, which the loop over failed sends relies on.
    // The handler keeps its own copy of the answer, as it runs after this method has returned.
    void answerSend(TestAnswer answer) {
        broker().on("POST", kCodeBoxSendPath, [answer](const TestBrokerRequest&) { return answer; });
    }
    // Taps send and, when a request goes out, waits for its answer.
    void tapSend() {
        // Read before the tap; read after it, the count could already include the new request and
        // the wait below would not see it grow.
        const std::size_t before = broker().requests().size();
        codeBox_->sendCodeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        // A button still enabled here means that the destination was refused and nothing is on its
        // way. This flag covers the time until the answer; the countdown that follows blocks
        // touches through isUserInteractionEnabled instead.
        if (codeBox_->sendCodeButton()->isEnabled()) return;
        EXPECT_NE(ui::ProgressHUD::HUDForView(*screen_->view()), nullptr) << "the loading HUD covers the screen";
        // Both halves are needed: the count shows that the request arrived, the enabled button
        // that its answer was handled.
        waitFor([&] { return broker().requests().size() > before && codeBox_->sendCodeButton()->isEnabled(); });
    }
    // A hidden label gives nullopt even if it still holds an old text, and a shown but empty one
    // gives an empty string, so the two cases stay apart.
    std::optional<std::string> warning(const PXMTextFieldVW& box) {
        if (box.errorMsgLabel()->isHidden()) return std::nullopt;
        return box.errorMsgLabel()->text();
    }
    std::string buttonTitle() { return codeBox_->sendCodeButton()->currentTitle().value_or(""); }
    // Looks on the window's view, while the loading HUD sits on the screen's view. The mode check
    // keeps a HUD without a message from passing for one.
    std::optional<std::string> windowHudText() {
        const auto hud = ui::ProgressHUD::HUDForView(*window_->view());
        if (!hud || hud->mode() != ui::ProgressHUD::Mode::text) return std::nullopt;
        return hud->label()->text();
    }

    // GoogleTest builds a new fixture for each test, so these start fresh and successes_ starts at
    // 0. The boxes stay null until SetUp has chosen the language.
    std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
    std::shared_ptr<PXMNAVC> navigation_ = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMBaseVC> screen_ = std::make_shared<PXMBaseVC>();
    std::shared_ptr<PXMPhoneTextFieldVW> phoneBox_;
    std::shared_ptr<PXMSmsCodeTextFieldVW> codeBox_;
    int successes_ = 0;
};

TEST_F(SmsCodeTextFieldIntegrationTest, TheDestinationIsCheckedBeforeAnythingIsSent) {
    answerSend(TestBroker::envelope(200, "sent"));
    struct Case {
        uint64_t type;
        const char* dest;
        bool sent;
        const char* warning;  // under the phone box; nullptr for none
    };
    // The phone numbers that go out, 81-123 and 81-1-2, have six characters and a dash. 81-12 has
    // five and 8112345 has no dash, so both are stopped. For e-mail, a@ is enough, while
    // ann.example.com fails for want of an at sign.
    const Case cases[] = {
        {PXMSmsCodeTextFieldVW::kTypePhone, "81-123", true, nullptr},
        {PXMSmsCodeTextFieldVW::kTypePhone, "81-12", false, "Please enter a valid phone number"},
        {PXMSmsCodeTextFieldVW::kTypePhone, "8112345", false, "Please enter a valid phone number"},
        {PXMSmsCodeTextFieldVW::kTypePhone, "81-1-2", true, nullptr},
        {PXMSmsCodeTextFieldVW::kTypeEmail, "a@", true, nullptr},
        {PXMSmsCodeTextFieldVW::kTypeEmail, "ann.example.com", false, "Please enter a valid email address"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dest);
        // Hidden by hand so that the warning of the case before cannot pass for one of this case.
        phoneBox_->errorMsgLabel()->setHidden(true);
        const std::size_t before = broker().requests().size();
        codeBox_->updateDest(each.dest, each.type);
        tapSend();
        EXPECT_EQ(broker().requests().size(), before + (each.sent ? 1 : 0));
        EXPECT_EQ(warning(*phoneBox_), each.warning ? std::optional<std::string>(each.warning) : std::nullopt);
        // A refused case stops here, since lastRequest would hand back the request of an earlier
        // case.
        if (!each.sent) continue;
        const TestBrokerRequest* request = broker().lastRequest(kCodeBoxSendPath);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->parameter("dest"), each.dest);
        EXPECT_EQ(request->parameter("type"), each.type == PXMSmsCodeTextFieldVW::kTypePhone ? "PHONE" : "EMAIL");
    }
}

TEST_F(SmsCodeTextFieldIntegrationTest, WithoutADestinationBoxTheCodeBoxShowsTheWarning) {
    // Takes back the link made in SetUp. No answer is scripted, as no request may go out.
    codeBox_->setDestInputView(nullptr);
    codeBox_->updateDest("81-12", PXMSmsCodeTextFieldVW::kTypePhone);
    tapSend();
    EXPECT_EQ(warning(*codeBox_), "Please enter a valid phone number");
    EXPECT_EQ(broker().lastRequest(kCodeBoxSendPath), nullptr);
}

TEST_F(SmsCodeTextFieldIntegrationTest, ASentCodeCountsDownAndOffersToSendAgain) {
    answerSend(TestBroker::envelope(200, "sent"));
    codeBox_->updateDest("81-9012345678", PXMSmsCodeTextFieldVW::kTypePhone);
    EXPECT_EQ(buttonTitle(), "Send");
    tapSend();
    EXPECT_EQ(successes_, 1);
    // While the count runs, the button is selected and takes no touches, yet isEnabled is true
    // again, which tapSend waits for.
    EXPECT_TRUE(codeBox_->sendCodeButton()->isSelected());
    EXPECT_FALSE(codeBox_->sendCodeButton()->isUserInteractionEnabled());
    EXPECT_EQ(buttonTitle(), "59 s") << "the count shows at once";
    EXPECT_TRUE(codeBox_->bubbleImageView()->isHidden()) << "the spam tip is for e-mail only";

    // 59 - 58 = 1, so the count is one step short of its end and the button must not offer to
    // resend yet.
    advance(58'000);
    EXPECT_EQ(buttonTitle(), "1 s");
    advance(1'000);
    EXPECT_FALSE(codeBox_->sendCodeButton()->isSelected());
    // Checked on its own, because tapSend fires the button's action directly and so does not show
    // that a finger could reach it.
    EXPECT_TRUE(codeBox_->sendCodeButton()->isUserInteractionEnabled());
    EXPECT_EQ(buttonTitle(), "Resend");

    tapSend();
    EXPECT_EQ(successes_, 2);
    EXPECT_EQ(buttonTitle(), "59 s") << "a second code starts again from 60";
    // 59 - 10 = 49. A timer left over from the first count would have taken it further down.
    advance(10'000);
    EXPECT_EQ(buttonTitle(), "49 s");
}

TEST_F(SmsCodeTextFieldIntegrationTest, ACodeSentToAnEmailAddressShowsTheSpamTip) {
    answerSend(TestBroker::envelope(200, "sent"));
    codeBox_->updateDest("ann@example.com", PXMSmsCodeTextFieldVW::kTypeEmail);
    // The tip is a child of the screen's view and not of the box, which lets it hang over what
    // lies below.
    ASSERT_EQ(codeBox_->bubbleImageView()->superview(), screen_->view());
    EXPECT_TRUE(codeBox_->bubbleImageView()->isHidden());
    tapSend();
    EXPECT_FALSE(codeBox_->bubbleImageView()->isHidden());
    EXPECT_NE(codeBox_->tipLabel()->text().find("Spam"), std::string::npos);
}

// The tip hangs over the box below, as the registration's password box lies
// below its code box: a tap there puts the tip away and edits that box, so
// that the box can still be filled in once a code went out.
TEST_F(SmsCodeTextFieldIntegrationTest, ATapOnTheSpamTipOverTheNextBoxEditsThatBox) {
    const auto passwordBox = PXMPwdTextFieldVW::initWithFrame(kBoxFrame);
    place(passwordBox, kPasswordBoxTop);
    window_->view()->layoutIfNeeded();
    answerSend(TestBroker::envelope(200, "sent"));
    codeBox_->updateDest("ann@example.com", PXMSmsCodeTextFieldVW::kTypeEmail);
    tapSend();
    advance(500);
    window_->view()->layoutIfNeeded();
    // Converting to a null view gives window coordinates for both rects, so they can be compared,
    // and the tap below uses the same coordinates.
    const ui::Rect tip = codeBox_->bubbleImageView()->convertRectTo(codeBox_->bubbleImageView()->bounds(), nullptr);
    const ui::Rect box = passwordBox->convertRectTo(passwordBox->bounds(), nullptr);
    ASSERT_FALSE(codeBox_->bubbleImageView()->isHidden());
    ASSERT_TRUE(tip.intersects(box)) << "the tip covers part of the box below";
    // The centre of the overlap lies in both the tip and the box, so the tap meets the tip first
    // and has the box under it.
    const ui::Rect covered = tip.intersection(box);

    ui::EventDriver driver(window_->touchDispatcher());
    ASSERT_TRUE(driver.tapAt(covered.center()));
    advance(500);
    EXPECT_TRUE(codeBox_->bubbleImageView()->isHidden());
    EXPECT_TRUE(passwordBox->field()->isFirstResponder()) << "the tap that put the tip away went on to the box";
    // With the tip gone, a second tap at the same point must leave the focus where it is.
    driver.tapAt(covered.center());
    advance(500);
    EXPECT_TRUE(passwordBox->field()->isFirstResponder());
}

// A control that the tip covers takes the tap that puts the tip away: the
// resend button at the foot of the code box, beside the tip's arrow, once
// the count is over, and the eye of the registration's password box below.
TEST_F(SmsCodeTextFieldIntegrationTest, ATapOnTheSpamTipOverAControlWorksThatControl) {
    const auto passwordBox = PXMPwdTextFieldVW::initWithFrame(kBoxFrame);
    place(passwordBox, kPasswordBoxTop);
    answerSend(TestBroker::envelope(200, "sent"));
    codeBox_->updateDest("ann@example.com", PXMSmsCodeTextFieldVW::kTypeEmail);
    tapSend();
    // Runs the whole count out, since the button takes no touches before that and could not answer
    // a tap through the tip.
    advance(PXMSmsCodeTextFieldVW::kCountdownSeconds * PXMSmsCodeTextFieldVW::kTickMs);
    ASSERT_EQ(buttonTitle(), "Resend");
    // The check is a function, so that it reads the state again after the tap and not when the
    // table is built.
    struct Case {
        const char* name;
        const ui::Button& control;
        std::function<bool()> worked;
    };
    const ui::Button& eye = *passwordBox->securityButton();
    // Read before the taps: the eye has worked once its state differs from this one.
    const bool hidden = eye.isSelected();
    // In this order: the code sent again brings the tip back.
    const Case cases[] = {
        {"resend", *codeBox_->sendCodeButton(), [this] { return successes_ == 2 && buttonTitle() == "59 s"; }},
        {"eye", eye, [&eye, hidden] { return eye.isSelected() != hidden; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Laid out again for each case, because the tip has come back in between and its frame is
        // read next.
        window_->view()->layoutIfNeeded();
        const auto& bubble = *codeBox_->bubbleImageView();
        ASSERT_FALSE(bubble.isHidden());
        const ui::Rect tip = bubble.convertRectTo(bubble.bounds(), nullptr);
        const ui::Rect control = each.control.convertRectTo(each.control.bounds(), nullptr);
        ASSERT_TRUE(tip.intersects(control)) << "the tip covers part of the control";

        ASSERT_TRUE(ui::EventDriver(window_->touchDispatcher()).tapAt(tip.intersection(control).center()));
        waitFor(each.worked);
        EXPECT_TRUE(each.worked()) << "the tap on the tip went on to the control";
        advance(500);
    }
}

TEST_F(SmsCodeTextFieldIntegrationTest, AFailedSendSaysWhyAndLeavesTheButtonUsable) {
    struct Case {
        const char* label;
        TestAnswer answer;
        std::optional<std::string> underTheBox;
        std::optional<std::string> onTheWindow;
    };
    // The three failures end in different places: code 632 under the box, code 513 on the window
    // with the broker's own words, and an answer that is no envelope on the window with the app's
    // fixed text instead of the body "down".
    const Case cases[] = {
        {"sent too often", TestBroker::envelope(632, "Please wait before asking again"),
         "Please wait before asking again", std::nullopt},
        {"refused", TestBroker::envelope(513, "This number cannot receive codes"), std::nullopt,
         "This number cannot receive codes"},
        {"no usable answer", TestAnswer::text(503, "down"), std::nullopt, "Network error. Please try again later."},
    };
    codeBox_->updateDest("81-9012345678", PXMSmsCodeTextFieldVW::kTypePhone);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        codeBox_->errorMsgLabel()->setHidden(true);
        answerSend(each.answer);
        tapSend();
        EXPECT_EQ(warning(*codeBox_), each.underTheBox);
        if (each.onTheWindow) {
            EXPECT_EQ(windowHudText(), each.onTheWindow);
        }
        EXPECT_FALSE(codeBox_->sendCodeButton()->isSelected());
        EXPECT_TRUE(codeBox_->sendCodeButton()->isEnabled());
        EXPECT_EQ(buttonTitle(), "Send");
        // A count started by mistake would read 54 s by now, 59 - 5, and so could not hide behind
        // the title checked above.
        advance(5'000);
        EXPECT_EQ(buttonTitle(), "Send") << "no countdown was started";
        EXPECT_EQ(successes_, 0);
    }
}

TEST_F(SmsCodeTextFieldIntegrationTest, ABoxThatGoesAwayStopsItsCountdown) {
    answerSend(TestBroker::envelope(200, "sent"));
    codeBox_->updateDest("81-9012345678", PXMSmsCodeTextFieldVW::kTypePhone);
    tapSend();
    // Watches the box without owning it. The screen's view and the fixture both hold the box, so
    // both have to let go before it can expire; a timer callback holding it would keep it alive.
    const std::weak_ptr<PXMSmsCodeTextFieldVW> gone = codeBox_;
    codeBox_->removeFromSuperview();
    codeBox_.reset();
    EXPECT_TRUE(gone.expired()) << "the countdown does not keep the box";
    // Runs a full minute with the box gone, so that a tick still aimed at it would come due within
    // this test.
    advance(60'000);
}

}  // namespace
