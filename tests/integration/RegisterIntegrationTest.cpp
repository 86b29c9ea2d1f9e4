#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/User/Login/TextField/PXMEmailTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPhoneTextFieldVW.h"
#include "Business/User/Login/TextField/PXMPwdTextFieldVW.h"
#include "Business/User/Login/TextField/PXMSmsCodeTextFieldVW.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Register/PXMInvitationCodeVW.h"
#include "Business/User/Register/PXMRegisterSuccessAT.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Extension/NSString+Common.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "sdk/FacebookEvents.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kRegisterLink = "vexlin://qzr/app/login/register";
constexpr const char* kRegisterPath = "/user/auth/register";
constexpr const char* kRegisterBonusPath = "/activity/welcome/bonusInfo";
constexpr const char* kNewEmail = "newcomer@vexlin.test";
constexpr const char* kPassword = "Newcomer2026";
constexpr int64_t kRegisterTransitionMs = 500;

// The application launched against the broker, signed out, with the
// registration screen opened by its link from the first tab.
class RegisterIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        BundleEx::setLanguage("en");
        launchSignedOut();
        core::RunLoop::main().drain();
        removeAlerts();

        ASSERT_TRUE(PXMRouter::openURLString(std::string(kRegisterLink)));
        advance(kRegisterTransitionMs);
        screen_ = std::dynamic_pointer_cast<PXMRegisterVC>(CommonKit::currentViewController());
        ASSERT_NE(screen_, nullptr) << "the link opens the registration screen";
        navigation_ = screen_->navigationController();
    }
    void TearDown() override {
        screen_.reset();
        navigation_.reset();
        LaunchedAppTest::TearDown();
        BundleEx::setLanguage(std::nullopt);
    }

    // Asks the broker for a code to the e-mail box's address with the code
    // box's own button; answers the code it "sent".
    std::string requestCode(const std::string& email) {
        screen_->emailInputView()->field()->insertText(email);
        screen_->smsCodeInputView()->sendCodeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] { return broker().users().sentCode(email).has_value(); });
        waitFor([&] { return screen_->smsCodeInputView()->currentTime() > 0; });
        return broker().users().sentCode(email).value_or("");
    }
    void fillIn(const std::string& code, const std::string& password) {
        screen_->smsCodeInputView()->field()->insertText(code);
        screen_->pwdInputView()->field()->insertText(password);
    }
    // Taps register and waits until the screen has the answer (its loading HUD goes).
    void tapRegister() {
        const std::size_t before = registrations();
        ASSERT_TRUE(screen_->checkButton()->isEnabled());
        screen_->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        ASSERT_TRUE(isLoading()) << "the loading HUD covers the screen while it waits";
        waitFor([&] { return registrations() > before && !isLoading(); });
        core::RunLoop::main().drain();
    }
    bool isLoading() const {
        const auto hud = ui::ProgressHUD::HUDForView(*screen_->view());
        return hud && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }
    std::size_t registrations() const {
        std::size_t count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == kRegisterPath ? 1 : 0;
        return count;
    }
    // Requests to path since the last registration request.
    std::size_t requestsAfterRegistration(std::string_view path) const {
        std::size_t count = 0;
        for (const auto& request : broker().requests()) {
            if (request.recorded.path == kRegisterPath) count = 0;
            if (request.recorded.path == path) ++count;
        }
        return count;
    }
    static std::optional<std::string> warning(const PXMTextFieldVW& box) {
        const auto& label = *box.errorMsgLabel();
        if (label.isHidden() || label.text().empty()) return std::nullopt;
        return label.text();
    }

    std::shared_ptr<PXMRegisterVC> screen_;
    std::shared_ptr<ui::NavigationController> navigation_;
};

TEST_F(RegisterIntegrationTest, RegisteringByEmailWithTheSentCodeSignsTheNewUserInAtOnce) {
    const std::string code = requestCode(kNewEmail);
    fillIn(code, kPassword);
    screen_->invitationView()->p_selectAction();
    screen_->invitationView()->textField()->insertText(" FRIEND-42 ");
    // Closed again: the code goes all the same.
    screen_->invitationView()->p_selectAction();
    tapRegister();

    EXPECT_TRUE(PXMUserManager::sharedManager().isLogin());
    const std::string userId = broker().users().userIdFor(kNewEmail);
    ASSERT_FALSE(userId.empty());
    EXPECT_EQ(broker().users().registeredInvitation(userId), " FRIEND-42 ") << "sent as typed";
    const auto* sent = broker().lastRequest(kRegisterPath);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->parameter("type"), "EMAIL");
    EXPECT_EQ(sent->parameter("mobile"), std::nullopt) << "the other mode's account is left out";
    EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMRegisterVC::kLoginTypeKey), "EMAIL");
    ASSERT_EQ(facebook_->loggedEvents().size(), 1u);
    EXPECT_EQ(facebook_->loggedEvents().front().first, sdk::kAppEventNameCompletedRegistration);
    EXPECT_EQ(facebook_->loggedEvents().front().second, (nlohmann::ordered_json{{"method", "phone"}}));

    advance(kRegisterTransitionMs);
    EXPECT_EQ(navigation_->viewControllers().size(), 1u) << "back at the root";

    waitFor([&] { return popup<PXMRegisterSuccessAT>() != nullptr; });
    const auto user = PXMUserManager::sharedManager().user();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userId, userId) << "the record of the new account";
    const auto stored = core::UserDefaults::standard().stringForKey(
        std::string(PXMRegisterVC::kRegisterSuccessTimeKey) + "_" + userId);
    ASSERT_TRUE(stored);
    EXPECT_NEAR(std::strtod(stored->c_str(), nullptr), static_cast<double>(clock().wallMs()) / 1000.0, 1.0);
    EXPECT_NE(popup<PXMRegisterSuccessAT>()->subTitleLabel2()->attributedText().string().find("$10000.00"), std::string::npos)
        << "the broker's demo bonus, exactly as sent";
}

TEST_F(RegisterIntegrationTest, TheOfferWaitsForBothTheUserAndTheBonusAnswers) {
    constexpr int64_t kSlowBonusMs = 3000;
    const std::string code = requestCode(kNewEmail);
    fillIn(code, kPassword);
    broker().on("GET", kRegisterBonusPath, [](const TestBrokerRequest&) {
        TestAnswer answer =
            TestBroker::envelope(200, "success", {{"totalWelcomeBonus", "50.00"}, {"demoBonus", "0.5"}});
        answer.delayMs = kSlowBonusMs;
        return answer;
    });
    tapRegister();
    const std::string userId = broker().users().userIdFor(kNewEmail);
    waitFor([&] { return PXMUserManager::sharedManager().user() != nullptr; });
    waitFor([&] {
        return core::UserDefaults::standard()
            .stringForKey(std::string(PXMRegisterVC::kRegisterSuccessTimeKey) + "_" + userId)
            .has_value();
    });
    // The session's own fetch for the new user and the offer's fetch: both
    // must have reached the broker before its clock moves, or their answers
    // would still wait afterwards.
    waitFor([&] { return requestsAfterRegistration(kRegisterBonusPath) >= 2; });
    core::RunLoop::main().drain();
    EXPECT_EQ(popup<PXMRegisterSuccessAT>(), nullptr) << "the bonus has not answered yet";

    // A bonus fetch that reached the broker only after the count above (the
    // session and Home ask too) waits for the clock as well: it moves on
    // until every slow answer is in.
    waitFor([&] {
        advance(kSlowBonusMs);
        return popup<PXMRegisterSuccessAT>() != nullptr;
    });
    // Sample answers again, so that the fetches after the test are not held back.
    broker().reset();
}

// A success that carries no usable token has made nobody a session: the
// screen stays with every text and the network-error text, and no offer or
// sign-up follows.
TEST_F(RegisterIntegrationTest, ASuccessWithoutATokenStaysOnTheScreenWithTheNetworkError) {
    broker().on("POST", kRegisterPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", {{"token", ""}}); });
    const std::string code = requestCode(kNewEmail);
    fillIn(code, kPassword);
    tapRegister();
    EXPECT_FALSE(PXMUserManager::sharedManager().isLogin());
    const auto hud = ui::ProgressHUD::HUDForView(*screen_->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::text);
    EXPECT_EQ(hud->label()->text(), BundleEx::localized("Net_Error"));
    advance(kRegisterTransitionMs);
    EXPECT_EQ(navigation_->viewControllers().back(), screen_) << "the screen stays";
    EXPECT_EQ(screen_->pwdInputView()->text(), kPassword);
    EXPECT_EQ(popup<PXMRegisterSuccessAT>(), nullptr);
}

TEST_F(RegisterIntegrationTest, RefusalsWarnUnderTheirBoxesAndKeepEveryText) {
    struct Case {
        const char* name;
        bool phone;
        bool wrongCode;
        int64_t code;
    };
    const Case cases[] = {
        {"e-mail taken", false, false, PXMRegisterVC::kCodeAccountTaken},
        {"phone taken", true, false, PXMRegisterVC::kCodeAccountTaken},
        {"wrong code", false, true, PXMRegisterVC::kCodeWrongCode},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        broker().reset();
        screen_ = std::make_shared<PXMRegisterVC>();
        navigation_->pushViewController(screen_, false);
        navigation_->view()->layoutIfNeeded();
        std::string code;
        if (each.phone) {
            screen_->phoneLoginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
            screen_->phoneInputView()->setRegion("44");
            screen_->phoneInputView()->field()->insertText("7700900123");
            code = "123456";
        } else {
            code = each.wrongCode ? "000000" : "123456";
            if (each.wrongCode) {
                requestCode(kNewEmail);
            } else {
                screen_->emailInputView()->field()->insertText(TestBrokerUsers::kSampleEmail);
            }
        }
        fillIn(code, kPassword);
        tapRegister();

        EXPECT_FALSE(PXMUserManager::sharedManager().isLogin());
        EXPECT_EQ(broker().lastRequest(kRegisterPath)->parameter("type"), each.phone ? "PHONE" : "EMAIL");
        EXPECT_EQ(broker().lastRequest(kRegisterPath)->parameter("inviteCode"), std::nullopt)
            << "an empty invitation field sends no code";
        const PXMTextFieldVW& warned =
            each.code == PXMRegisterVC::kCodeWrongCode
                ? static_cast<const PXMTextFieldVW&>(*screen_->smsCodeInputView())
                : each.phone ? static_cast<const PXMTextFieldVW&>(*screen_->phoneInputView())
                             : static_cast<const PXMTextFieldVW&>(*screen_->emailInputView());
        EXPECT_EQ(warning(warned), each.code == PXMRegisterVC::kCodeWrongCode ? "Incorrect verification code"
                                                                              : "This account is already registered");
        EXPECT_EQ(screen_->smsCodeInputView()->text(), code);
        EXPECT_EQ(screen_->pwdInputView()->text(), kPassword);
        EXPECT_TRUE(screen_->checkButton()->isEnabled());
        EXPECT_EQ(navigation_->viewControllers().back(), screen_) << "the screen stays";
        navigation_->popToRootViewController(false);
    }
}

}  // namespace
