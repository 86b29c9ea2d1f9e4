#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Common/Code/PXMCommonCodeVC.h"
#include "Business/Common/Code/PXMCommonCodeVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "core/RunLoop.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSendPath = "/user/vcode/send";

// The code screen on a shown window, opened by a signed-in user whose
// first code went out when the screen was made.
class CommonCodeResendIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        BundleEx::setLanguage("en");
        ui::Screen::main().restoreDefaults();
        auto user = std::make_shared<PXMUserDTO>();
        user->mobile = " 86-138 0000 1111 ";
        auto& session = PXMUserManager::sharedManager();
        session.updateToken(broker().users().issueToken());
        // The sign-in's own refresh first, so that it cannot replace the record below.
        waitFor([&] { return session.user() != nullptr; });
        session.updateUserInfo(std::move(user));

        window_->makeKeyAndVisible();
        window_->setRootViewController(navigation_);
        navigation_->setViewControllers({screen_}, false);
        window_->view()->layoutIfNeeded();
    }
    void TearDown() override {
        navigation_->setViewControllers({}, false);
        window_.reset();
        PXMUserManager::sharedManager().logout();
        BundleEx::setLanguage(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    PXMCommonCodeVW& entry() { return *screen_->codeView(); }
    // The button's state and the text it shows.
    std::pair<bool, std::string> codeButton() {
        return {entry().codeButton()->isEnabled(), entry().codeButton()->currentTitle().value_or("")};
    }
    std::optional<std::string> hudText() {
        const auto hud = ui::ProgressHUD::HUDForView(*screen_->view());
        if (!hud || hud->mode() != ui::ProgressHUD::Mode::text) return std::nullopt;
        return hud->label()->text();
    }
    bool loadingShown() {
        const auto hud = ui::ProgressHUD::HUDForView(*screen_->view());
        return hud && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }
    // Lets the first countdown run out, then asks for a new code and waits for the answer.
    void resendAfterCountdown() {
        advance(60'000);
        ASSERT_EQ(codeButton(), (std::pair<bool, std::string>{true, "Get code"}));
        const std::size_t before = broker().requests().size();
        entry().codeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        EXPECT_TRUE(loadingShown()) << "the loading HUD covers the screen while the request runs";
        waitFor([&] { return broker().requests().size() > before && !loadingShown(); });
    }

    std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
    std::shared_ptr<PXMNAVC> navigation_ = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMCommonCodeVC> screen_ = std::make_shared<PXMCommonCodeVC>();
};

TEST_F(CommonCodeResendIntegrationTest, ASentCodeIsConfirmedAndTheCountdownStartsAgain) {
    broker().on("POST", kSendPath, [](const TestBrokerRequest&) { return TestBroker::envelope(200, ""); });
    resendAfterCountdown();

    const TestBrokerRequest* sent = broker().lastRequest(kSendPath);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->recorded.method, "POST");
    EXPECT_EQ(sent->parameter("type"), "PHONE");
    EXPECT_EQ(sent->parameter("dest"), "86-13800001111") << "the user's phone, trimmed";

    // The app's own words, though the server said nothing.
    EXPECT_EQ(hudText(), "Verification code sent");
    EXPECT_EQ(codeButton(), (std::pair<bool, std::string>{false, "Resend in 59s"}));
    advance(30'000);
    EXPECT_EQ(codeButton(), (std::pair<bool, std::string>{false, "Resend in 29s"}));
    advance(30'000);
    EXPECT_EQ(codeButton(), (std::pair<bool, std::string>{true, "Get code"}));
}

TEST_F(CommonCodeResendIntegrationTest, AFailedResendSaysWhyAndLeavesTheButtonOn) {
    const struct {
        const char* label;
        TestAnswer answer;
        std::optional<std::string> shown;
    } cases[] = {
        {"refused with a message", TestBroker::envelope(632, "Too many codes requested"), "Too many codes requested"},
        {"refused without a message", TestBroker::envelope(631, ""), std::nullopt},
        {"no usable answer", TestAnswer::text(503, "down"), "Network error. Please try again later."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        screen_ = std::make_shared<PXMCommonCodeVC>();
        navigation_->setViewControllers({screen_}, false);
        window_->view()->layoutIfNeeded();
        broker().on("POST", kSendPath, [answer = c.answer](const TestBrokerRequest&) { return answer; });

        resendAfterCountdown();
        EXPECT_EQ(hudText(), c.shown);
        EXPECT_EQ(codeButton(), (std::pair<bool, std::string>{true, "Get code"}));
        EXPECT_EQ(entry().count(), PXMCommonCodeVW::kCountdownSeconds);
        advance(5'000);
        EXPECT_EQ(codeButton(), (std::pair<bool, std::string>{true, "Get code"})) << "no countdown was started";
    }
}

TEST_F(CommonCodeResendIntegrationTest, AnAnswerAfterTheScreenHasGoneTouchesNothing) {
    broker().on("POST", kSendPath, [](const TestBrokerRequest&) { return TestBroker::envelope(200, "sent"); });
    advance(60'000);
    entry().codeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);

    // The user leaves before the answer is in.
    const std::weak_ptr<PXMCommonCodeVC> gone = screen_;
    screen_ = std::make_shared<PXMCommonCodeVC>();
    navigation_->setViewControllers({screen_}, false);
    window_->view()->layoutIfNeeded();
    EXPECT_TRUE(gone.expired()) << "the request in flight does not keep the screen";

    waitFor([] { return broker().lastRequest(kSendPath) != nullptr; });
    core::runUntil([] { return false; }, 200);
    EXPECT_EQ(hudText(), std::nullopt) << "the next screen hears nothing of it";
    EXPECT_EQ(codeButton(), (std::pair<bool, std::string>{false, "Resend in 59s"}));
}

}  // namespace
