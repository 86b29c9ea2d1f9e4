#include "IntegrationBrokerTest.h"

#include "AppDelegate.h"
#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/View/PXMThirdLoginVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Info/KeyChainManager.h"
#include "SceneDelegate.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"
#include "sdk/CallLog.h"
#include "sdk/FacebookEvents.h"
#include "sdk/LiveChat.h"
#include "sdk/PushMessaging.h"
#include "sdk/SocialShare.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Outcome = sdk::SocialAuthResult::Outcome;

constexpr const char* kOtherLoginPath = "/user/auth/otherLoginOrRegister";
// Long enough for a push or pop to finish.
constexpr int64_t kTransitionMs = 1000;
// Long enough for a HUD text to go, with its fade.
constexpr int64_t kHudGoneMs = 3000;

nlohmann::json bytes(const std::string& text) {
    return nlohmann::json::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The application launched against the broker as the client starts, signed
// out, with a screen holding the providers' buttons pushed on the current
// tab's stack. The providers are registered by the application's start, from
// the settings' services.
class OutsideSignInIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        sdk::CallLog::shared().clear();
        sdk::LiveChatStandIn::install();
        sdk::PushMessagingStandIn::install();
        sdk::FacebookEventsStandIn::install();
        social = sdk::SocialShareStandIn::install();
        core::UserNotificationCenter::current().reset();
        AppDelegate::setRouteOpener({});
        core::Log::setSink([this](core::LogLevel, std::string_view, std::string_view message) {
            logLines.emplace_back(message);
        });
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        PXMUserManagerTestAccess::relaunch();
        appDelegate = AppDelegate::install();
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
        core::RunLoop::main().drain();
        driver = std::make_unique<ui::EventDriver>(scene.window()->touchDispatcher());
        navigation = CommonKit::currentNavigationViewController();
        ASSERT_NE(navigation, nullptr);
        bottom = navigation->viewControllers().back();
        providers = pushProvidersScreen();
    }
    void TearDown() override {
        core::Log::setSink({});
        driver.reset();
        ui::Application::shared().setDelegate(nullptr);
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        appDelegate.reset();
        core::UserNotificationCenter::current().reset();
        IntegrationBrokerTest::TearDown();
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }

    std::shared_ptr<PXMThirdLoginVW> pushProvidersScreen() {
        screen = std::make_shared<ui::ViewController>();
        auto view = PXMThirdLoginVW::init();
        screen->view()->addSubview(view);
        view->setFrame({{0, 200}, view->frame().size});
        navigation->pushViewController(screen, false);
        advance(kTransitionMs);
        scene.window()->layoutIfNeeded();
        return view;
    }

    bool loadingShown() const {
        const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
        return hud && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }
    int signInRequests() const {
        return static_cast<int>(
            std::count_if(broker().requests().begin(), broker().requests().end(),
                          [](const auto& request) { return request.recorded.path == kOtherLoginPath; }));
    }
    int authorizeCalls() const {
        return static_cast<int>(
            std::count_if(sdk::CallLog::shared().calls().begin(), sdk::CallLog::shared().calls().end(),
                          [](const std::string& call) { return call.rfind("SocialShare.authorize", 0) == 0; }));
    }
    // Taps the button and waits for the broker's answer when a request went.
    void tapAndSettle(const ui::Button& button) {
        const int before = signInRequests();
        ASSERT_TRUE(driver->tap(button)) << "the button cannot be tapped";
        if (signInRequests() > before || providers->isSigningIn()) {
            waitFor([&] { return !providers->isSigningIn(); });
        }
        advance(kTransitionMs);
    }
    std::string signedInUserId() {
        waitFor([] { return session().user() != nullptr && session().user()->userId.has_value(); });
        return *session().user()->userId;
    }
    bool logged(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::shared_ptr<sdk::SocialShareStandIn> social;
    std::shared_ptr<AppDelegate> appDelegate;
    SceneDelegate scene;
    std::unique_ptr<ui::EventDriver> driver;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::ViewController> bottom;
    std::shared_ptr<ui::ViewController> screen;
    std::shared_ptr<PXMThirdLoginVW> providers;
    std::vector<std::string> logLines;
};

TEST_F(OutsideSignInIntegrationTest, TheApplicationsStartRegistersAllThreeProviders) {
    std::vector<sdk::SocialPlatform> registered;
    for (const auto& platform : social->registeredPlatforms()) registered.push_back(platform.platform);
    EXPECT_EQ(registered, (std::vector<sdk::SocialPlatform>{sdk::SocialPlatform::facebook, sdk::SocialPlatform::google,
                                                             sdk::SocialPlatform::apple}));
    EXPECT_EQ(social->registeredPlatforms()[2].appKey, "local.test.vexlin.signin");
}

// Each provider's answer through the buttons: what reaches the broker, and
// whether the user ends signed in with the providers' screen gone.
TEST_F(OutsideSignInIntegrationTest, TheProvidersAnswersDecideWhatIsSent) {
    enum class Button { google, facebook, apple };
    const struct {
        const char* name;
        Button button;
        std::optional<sdk::SocialAuthResult> answer;  // none: nothing scripted
        std::optional<std::string> sentType;          // none: nothing sent
        std::string sentToken;
        bool signedIn;
    } cases[] = {
        {"google", Button::google, sdk::SocialAuthResult{Outcome::success, "g", {{"id_token", "g-1"}}, {}}, "GOOGLE",
         "g-1", true},
        {"google empty token", Button::google, sdk::SocialAuthResult{Outcome::success, "g", {{"id_token", ""}}, {}},
         std::nullopt, "", false},
        {"google no token", Button::google,
         sdk::SocialAuthResult{Outcome::success, "g", {{"access_token", "not-google's"}}, {}}, std::nullopt, "", false},
        {"facebook", Button::facebook, sdk::SocialAuthResult{Outcome::success, "f", {{"access_token", "f-1"}}, {}},
         "FACEBOOK", "f-1", true},
        {"facebook empty token", Button::facebook,
         sdk::SocialAuthResult{Outcome::success, "f", {{"access_token", ""}}, {}}, std::nullopt, "", false},
        {"apple", Button::apple, sdk::SocialAuthResult{Outcome::success, "a", {{"identityToken", bytes("a-1")}}, {}},
         "APPLE", "a-1", true},
        {"apple empty token still sent", Button::apple,
         sdk::SocialAuthResult{Outcome::success, "a", {{"identityToken", bytes("")}}, {}}, "APPLE", "", false},
        {"apple without token still sent", Button::apple,
         sdk::SocialAuthResult{Outcome::success, "a", nlohmann::json::object(), {}}, "APPLE", "", false},
        {"google cancelled", Button::google, sdk::SocialAuthResult{Outcome::cancelled, {}, {}, {}}, std::nullopt, "",
         false},
        {"apple cancelled", Button::apple, sdk::SocialAuthResult{Outcome::cancelled, {}, {}, {}}, std::nullopt, "",
         false},
        {"facebook failed", Button::facebook, sdk::SocialAuthResult{Outcome::failed, {}, {}, "no network"},
         std::nullopt, "", false},
        {"google unavailable", Button::google, std::nullopt, std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        social = sdk::SocialShareStandIn::install();
        for (const auto platform :
             {sdk::SocialPlatform::google, sdk::SocialPlatform::facebook, sdk::SocialPlatform::apple}) {
            social->registerPlatforms({{platform, "id", "", ""}});
        }
        const auto platform = c.button == Button::google     ? sdk::SocialPlatform::google
                              : c.button == Button::facebook ? sdk::SocialPlatform::facebook
                                                             : sdk::SocialPlatform::apple;
        if (c.answer) social->scriptAnswer(platform, *c.answer);
        const auto& button = c.button == Button::google     ? providers->googleButton()
                             : c.button == Button::facebook ? providers->facebookButton()
                                                            : providers->appleButton();
        const int requestsBefore = signInRequests();

        tapAndSettle(*button);

        EXPECT_EQ(signInRequests(), requestsBefore + (c.sentType ? 1 : 0));
        if (c.sentType) {
            const auto* request = broker().lastRequest(kOtherLoginPath);
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->parameter("authProviderType"), *c.sentType);
            EXPECT_EQ(request->parameter("authToken"), c.sentToken);
        }
        EXPECT_EQ(session().isLogin(), c.signedIn);
        EXPECT_FALSE(loadingShown()) << "the loading HUD stayed";
        EXPECT_FALSE(providers->isSigningIn());
        EXPECT_EQ(navigation->viewControllers().back(), c.signedIn ? bottom : screen);

        if (session().isLogin()) session().logout();
        advance(kHudGoneMs);
        if (navigation->viewControllers().back() != screen) {
            navigation->pushViewController(screen, false);
            advance(kTransitionMs);
            scene.window()->layoutIfNeeded();
        }
    }
}

TEST_F(OutsideSignInIntegrationTest, AFailureOfTheProviderIsLoggedAndShownToNoOne) {
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::failed, {}, {}, "keychain error"});
    tapAndSettle(*providers->googleButton());
    EXPECT_TRUE(logged("keychain error"));
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr);
    EXPECT_EQ(navigation->viewControllers().back(), screen);
}

TEST_F(OutsideSignInIntegrationTest, ARefusedTokenShowsTheBrokersTextAndLeavesTheUserSignedOut) {
    broker().on("POST", kOtherLoginPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(601, "Invalid token"); });
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-1"}}, {}});
    tapAndSettle(*providers->googleButton());

    const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::text);
    EXPECT_EQ(hud->label()->text(), "Invalid token");
    EXPECT_FALSE(session().isLogin());
    EXPECT_EQ(navigation->viewControllers().back(), screen);
}

// The broker keeps one account per provider token: the same token signs the
// same user in again, another token makes another user.
TEST_F(OutsideSignInIntegrationTest, TheSameProviderTokenSignsTheSameUserIn) {
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-same"}}, {}});
    tapAndSettle(*providers->googleButton());
    const std::string first = signedInUserId();
    session().logout();
    navigation->pushViewController(screen, false);
    advance(kTransitionMs);
    scene.window()->layoutIfNeeded();

    tapAndSettle(*providers->googleButton());
    EXPECT_EQ(signedInUserId(), first);
    session().logout();
    navigation->pushViewController(screen, false);
    advance(kTransitionMs);
    scene.window()->layoutIfNeeded();

    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-other"}}, {}});
    tapAndSettle(*providers->googleButton());
    EXPECT_NE(signedInUserId(), first);
}

// While Facebook's token is with the broker no HUD covers the screen, so the
// Google button can be tapped: that tap is ignored, and one sign-in pops one screen.
TEST_F(OutsideSignInIntegrationTest, ATapWhileASignInRunsIsIgnored) {
    social->scriptAnswer(sdk::SocialPlatform::facebook, {Outcome::success, "f", {{"access_token", "f-1"}}, {}});
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-1"}}, {}});
    const auto beneath = std::make_shared<ui::ViewController>();
    navigation->popViewController(false);
    navigation->pushViewController(beneath, false);
    navigation->pushViewController(screen, false);
    advance(kTransitionMs);
    scene.window()->layoutIfNeeded();

    ASSERT_TRUE(driver->tap(*providers->facebookButton()));
    ASSERT_TRUE(providers->isSigningIn());
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(driver->tap(*providers->googleButton())) << "something covers the button";
    waitFor([&] { return !providers->isSigningIn(); });
    advance(kTransitionMs);

    EXPECT_EQ(authorizeCalls(), 1);
    EXPECT_EQ(signInRequests(), 1);
    EXPECT_TRUE(session().isLogin());
    EXPECT_EQ(navigation->viewControllers().back(), beneath) << "one sign-in pops one screen";
}

// A provider sign-in begun on the real screens, reached through their links:
// it leaves the sign-in screen and a registration screen directly below it,
// the registration screen alone, or the sign-in screen alone over anything else.
TEST_F(OutsideSignInIntegrationTest, AProviderSignInLeavesTheSignInScreensItWasBegunOn) {
    enum class Start { registration, signInOverRegistration, signInOverPlainScreen };
    const struct {
        const char* name;
        Start start;
    } cases[] = {
        {"on the registration screen", Start::registration},
        {"on the sign-in screen opened from registration", Start::signInOverRegistration},
        {"on the sign-in screen over a plain screen", Start::signInOverPlainScreen},
    };
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-1"}}, {}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto beneath = std::make_shared<ui::ViewController>();
        const auto plain = std::make_shared<ui::ViewController>();
        navigation->setViewControllers({bottom, beneath}, false);
        if (c.start == Start::signInOverPlainScreen) navigation->pushViewController(plain, false);
        advance(kTransitionMs);

        const std::string link = c.start == Start::signInOverPlainScreen ? "vexlin://qzr/app/login"
                                                                        : "vexlin://qzr/app/login/register";
        ASSERT_TRUE(PXMRouter::openURLString(link, navigation->topViewController()));
        advance(kTransitionMs);
        if (c.start == Start::signInOverRegistration) {
            const auto registration = std::dynamic_pointer_cast<PXMRegisterVC>(navigation->topViewController());
            ASSERT_TRUE(registration);
            registration->loginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
            advance(kTransitionMs);
        }
        const auto top = navigation->topViewController();
        std::shared_ptr<PXMThirdLoginVW> buttons;
        if (const auto signIn = std::dynamic_pointer_cast<PXMLogInVC>(top)) buttons = signIn->thirdLoginView();
        if (const auto registration = std::dynamic_pointer_cast<PXMRegisterVC>(top))
            buttons = registration->thirdLoginView();
        ASSERT_TRUE(buttons) << "the screen of the link is on top";
        ASSERT_EQ(navigation->viewControllers().size(), c.start == Start::registration ? 3u : 4u);

        buttons->googleButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] { return !buttons->isSigningIn(); });
        advance(kTransitionMs);

        EXPECT_TRUE(session().isLogin());
        EXPECT_EQ(navigation->topViewController(), c.start == Start::signInOverPlainScreen ? plain : beneath);
        session().logout();
        advance(kHudGoneMs);
    }
}

}  // namespace
