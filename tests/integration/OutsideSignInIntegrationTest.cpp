/*
 * Drives outside sign-in end to end: a button is tapped, the installed social service answers, the
 * application posts the provider's token to a local broker, and the tests check the request, the
 * session, the HUD and the navigation stack. The first fixture launches the application with a
 * social service whose answers are scripted; the second derives from it and swaps in the
 * browser-based OAuth service by overriding one virtual step of the launch. Both share the fields
 * screen and providers, which must describe the same pushed screen, since taps go through one and
 * HUD checks through the other. The session, the call log and the log sink are process-wide, so
 * SetUp resets them before the launch and the table-driven tests sign out between rows. Time moves
 * only where a test calls advance, waitFor or a helper that does so, which is why HUD texts can be
 * read before they fade.
 */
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
#include "Info/BundleEx.h"
#include "support/PXMUserManagerTestAccess.h"
#include "support/TestBrokerOutsideProviders.h"
#include "core/Url.h"
#include "net/HttpClient.h"
#include "sdk/LoopbackOAuthSignIn.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Outcome = sdk::SocialAuthResult::Outcome;

// Compared for equality with the recorded path when requests are counted, and also used to replace
// the broker's answer, so both uses have to name the same route.
constexpr const char* kOtherLoginPath = "/user/auth/otherLoginOrRegister";
// Long enough for a push or pop to finish.
constexpr int64_t kTransitionMs = 1000;
// Long enough for a HUD text to go, with its fade.
constexpr int64_t kHudGoneMs = 3000;

// Apple's identityToken is scripted as binary JSON, while the other providers' tokens are plain
// strings. "a-1" becomes the three bytes of its characters, and an empty text becomes an empty
// binary value, not null.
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
        // authorizeCalls counts over the whole shared log, so calls left by an earlier test would
        // be added to this one's.
        sdk::CallLog::shared().clear();
        sdk::LiveChatStandIn::install();
        sdk::PushMessagingStandIn::install();
        sdk::FacebookEventsStandIn::install();
        // A virtual call, which reaches the derived fixture's version because SetUp runs after
        // construction has finished.
        installSocialSignIn();
        core::UserNotificationCenter::current().reset();
        AppDelegate::setRouteOpener({});
        // The sink captures this fixture, so it may not outlive it; TearDown takes it out first.
        // Lines of the launch itself are collected too.
        core::Log::setSink([this](core::LogLevel, std::string_view, std::string_view message) {
            logLines.emplace_back(message);
        });
        // The stored token goes before the manager is relaunched, so that a session left by an
        // earlier test is not there to be picked up.
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        PXMUserManagerTestAccess::relaunch();
        appDelegate = AppDelegate::install();
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
        core::RunLoop::main().drain();
        driver = std::make_unique<ui::EventDriver>(scene.window()->touchDispatcher());
        navigation = CommonKit::currentNavigationViewController();
        ASSERT_NE(navigation, nullptr);
        // Taken before the providers' screen is pushed, so this is the screen a sign-in that pops
        // one screen must uncover.
        bottom = navigation->viewControllers().back();
        // The call also sets the screen field; only the view comes back as its result.
        providers = pushProvidersScreen();
    }
    void TearDown() override {
        // Signing out and draining below may still log, and the sink would write into a fixture
        // that is about to go.
        core::Log::setSink({});
        driver.reset();
        ui::Application::shared().setDelegate(nullptr);
        // The manager is shared by the whole process, so a test that ends signed in would
        // otherwise hand its session to the next one.
        if (session().isLogin()) session().logout();
        core::RunLoop::main().drain();
        appDelegate.reset();
        core::UserNotificationCenter::current().reset();
        IntegrationBrokerTest::TearDown();
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }
    // The social sign-in service the application starts with.
    virtual void installSocialSignIn() { social = sdk::SocialShareStandIn::install(); }

    // Builds a new controller and a new view on each call and replaces screen, but not providers.
    // A caller has to store the result in providers, or taps would go to the old view while
    // loadingShown looks at the new screen.
    std::shared_ptr<PXMThirdLoginVW> pushProvidersScreen() {
        screen = std::make_shared<ui::ViewController>();
        auto view = PXMThirdLoginVW::init();
        screen->view()->addSubview(view);
        // Only the position is set here; the size is the one init gave the view, whose height
        // depends on how many providers are offered.
        view->setFrame({{0, 200}, view->frame().size});
        navigation->pushViewController(screen, false);
        advance(kTransitionMs);
        // Taps are aimed at the buttons' places in the window, so the layout has to be done before
        // a test uses the driver.
        scene.window()->layoutIfNeeded();
        return view;
    }

    // True only for a HUD with a spinner. A HUD showing a text, such as the broker's refusal,
    // gives false, as does no HUD.
    bool loadingShown() const {
        const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
        return hud && hud->mode() == ui::ProgressHUD::Mode::indeterminate;
    }
    // Counts every sign-in request the broker has recorded so far, refused ones included. Tests
    // that sign in more than once in a loop compare it with an earlier count.
    int signInRequests() const {
        return static_cast<int>(
            std::count_if(broker().requests().begin(), broker().requests().end(),
                          [](const auto& request) { return request.recorded.path == kOtherLoginPath; }));
    }
    // rfind with position 0 is a prefix test, so a call counts whatever arguments were logged
    // after its name.
    int authorizeCalls() const {
        return static_cast<int>(
            std::count_if(sdk::CallLog::shared().calls().begin(), sdk::CallLog::shared().calls().end(),
                          [](const std::string& call) { return call.rfind("SocialShare.authorize", 0) == 0; }));
    }
    // Taps the button and waits for the broker's answer when a request went.
    void tapAndSettle(const ui::Button& button) {
        // The count before the tap tells a tap that sent something from one that ended on the
        // spot, such as a cancelled answer, for which there is nothing to wait.
        const int before = signInRequests();
        ASSERT_TRUE(driver->tap(button)) << "the button cannot be tapped";
        if (signInRequests() > before || providers->isSigningIn()) {
            waitFor([&] { return !providers->isSigningIn(); });
        }
        // Lets a pop finish, yet is shorter than the life of a HUD text: 1000 ms against the 3000
        // ms of kHudGoneMs. A test can therefore still read the text after this returns.
        advance(kTransitionMs);
    }
    // The session can count as signed in before its user record is there, so both the record and
    // its id are awaited before they are dereferenced.
    std::string signedInUserId() {
        waitFor([] { return session().user() != nullptr && session().user()->userId.has_value(); });
        return *session().user()->userId;
    }
    // Finds the text anywhere within a line, over everything logged since the sink was set in
    // SetUp.
    bool logged(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::shared_ptr<sdk::SocialShareStandIn> social;
    std::shared_ptr<AppDelegate> appDelegate;
    SceneDelegate scene;
    std::unique_ptr<ui::EventDriver> driver;
    std::shared_ptr<ui::NavigationController> navigation;
    // The top of the stack as the launch left it, directly beneath the providers' screen.
    std::shared_ptr<ui::ViewController> bottom;
    // The controller whose view carries the HUDs; it stays alive through this pointer after a
    // sign-in pops it, which lets tests push it again.
    std::shared_ptr<ui::ViewController> screen;
    std::shared_ptr<PXMThirdLoginVW> providers;
    std::vector<std::string> logLines;
};

TEST_F(OutsideSignInIntegrationTest, TheApplicationsStartRegistersAllThreeProviders) {
    // Reduced to the platform values so that one comparison checks the number of providers and
    // their order together.
    std::vector<sdk::SocialPlatform> registered;
    for (const auto& platform : social->registeredPlatforms()) registered.push_back(platform.platform);
    EXPECT_EQ(registered, (std::vector<sdk::SocialPlatform>{sdk::SocialPlatform::facebook, sdk::SocialPlatform::google,
                                                             sdk::SocialPlatform::apple}));
    // Index 2 is Apple's entry by the order checked just above.
    EXPECT_EQ(social->registeredPlatforms()[2].appKey, "local.test.vexlin.signin");
}

// Each provider's answer through the buttons: what reaches the broker, and
// whether the user ends signed in with the providers' screen gone.
TEST_F(OutsideSignInIntegrationTest, TheProvidersAnswersDecideWhatIsSent) {
    enum class Button { google, facebook, apple };
    // Google's token is read from id_token, so a success holding only access_token sends nothing
    // and the count stays as it was. Apple's is posted even when empty or absent: those rows
    // expect one request with an empty authToken, which the broker does not accept, so the user
    // stays signed out.
    const struct {
        const char* name;
        Button button;
        std::optional<sdk::SocialAuthResult> answer;  // none: nothing scripted
        std::optional<std::string> sentType;          // none: nothing sent
        // Compared only when sentType is set; the rows that send nothing leave it empty.
        std::string sentToken;
        // Also decides the screen expected on top: bottom after a sign-in, otherwise the
        // providers' screen.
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
        // A new service for each row, so no answer scripted by an earlier row is left. The last
        // row depends on this: it scripts nothing for Google, which earlier rows did.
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
        // The broker keeps the requests of earlier rows, so only the difference says what this tap
        // sent. For "facebook" it is 1, for "google cancelled" 0.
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
        // A text HUD from this row would otherwise still lie on the screen when the next row taps.
        advance(kHudGoneMs);
        // Only a signed-in row has popped the screen. The same controller is pushed back, so
        // providers stays valid; pushing it without this check would put it on the stack twice
        // after a row that signed nobody in.
        if (navigation->viewControllers().back() != screen) {
            navigation->pushViewController(screen, false);
            advance(kTransitionMs);
            scene.window()->layoutIfNeeded();
        }
    }
}

TEST_F(OutsideSignInIntegrationTest, AFailureOfTheProviderIsLoggedAndShownToNoOne) {
    // The last field is the provider's error text, which is looked for in the log below.
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::failed, {}, {}, "keychain error"});
    tapAndSettle(*providers->googleButton());
    EXPECT_TRUE(logged("keychain error"));
    // Stricter than loadingShown: a HUD with a text would fail here too.
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr);
    EXPECT_EQ(navigation->viewControllers().back(), screen);
}

TEST_F(OutsideSignInIntegrationTest, ARefusedTokenShowsTheBrokersTextAndLeavesTheUserSignedOut) {
    // Takes the place of the broker's own answer for this route. The provider itself succeeds, so
    // the refusal can come only from the broker.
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

// A success that carries no usable token signs nobody in: the screen stays
// with the network-error text, as after a failed request.
TEST_F(OutsideSignInIntegrationTest, ASuccessWithoutATokenStaysOnTheScreenWithTheNetworkError) {
    // Three ways to have no usable token under a success code: the field absent, an empty string,
    // and a number where a string belongs.
    for (const auto& data : {nlohmann::ordered_json::object(), nlohmann::ordered_json{{"token", ""}},
                             nlohmann::ordered_json{{"token", 42}}}) {
        SCOPED_TRACE(data.dump());
        // The data is captured by copy, so the handler does not depend on the loop's reference
        // when the request arrives later.
        broker().on("POST", kOtherLoginPath,
                    [data](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", data); });
        social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-1"}}, {}});
        tapAndSettle(*providers->googleButton());

        const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::text);
        // Compared with the localized entry, not a fixed wording, so the check holds whatever
        // language the bundle gives.
        EXPECT_EQ(hud->label()->text(), BundleEx::localized("Net_Error"));
        EXPECT_FALSE(session().isLogin());
        EXPECT_EQ(navigation->viewControllers().back(), screen) << "the screen stays";
        // Without this wait the next pass could read the text left by this one and succeed without
        // showing its own.
        advance(kHudGoneMs);
    }
}

// The broker keeps one account per provider token: the same token signs the
// same user in again, another token makes another user.
TEST_F(OutsideSignInIntegrationTest, TheSameProviderTokenSignsTheSameUserIn) {
    // Scripted once for two sign-ins: the second tap below gets the same answer again.
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-same"}}, {}});
    tapAndSettle(*providers->googleButton());
    const std::string first = signedInUserId();
    session().logout();
    // The sign-in popped the screen, so it has to go back on the stack before its button can be
    // tapped again.
    navigation->pushViewController(screen, false);
    advance(kTransitionMs);
    scene.window()->layoutIfNeeded();

    tapAndSettle(*providers->googleButton());
    EXPECT_EQ(signedInUserId(), first);
    session().logout();
    navigation->pushViewController(screen, false);
    advance(kTransitionMs);
    scene.window()->layoutIfNeeded();

    // Replaces the earlier answer, so the provider token is the only thing that differs from the
    // first two sign-ins.
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-other"}}, {}});
    tapAndSettle(*providers->googleButton());
    EXPECT_NE(signedInUserId(), first);
}

// While Facebook's token is with the broker no HUD covers the screen, so the
// Google button can be tapped: that tap is ignored, and one sign-in pops one screen.
TEST_F(OutsideSignInIntegrationTest, ATapWhileASignInRunsIsIgnored) {
    social->scriptAnswer(sdk::SocialPlatform::facebook, {Outcome::success, "f", {{"access_token", "f-1"}}, {}});
    // Google's answer is scripted although its tap should be ignored: if the tap did get through,
    // it would run a full sign-in and show up in the counts below.
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-1"}}, {}});
    // Put between bottom and the providers' screen, so the stack ends in bottom, beneath, screen.
    // One pop ends on beneath, while a second would end on bottom and be noticed.
    const auto beneath = std::make_shared<ui::ViewController>();
    navigation->popViewController(false);
    navigation->pushViewController(beneath, false);
    navigation->pushViewController(screen, false);
    advance(kTransitionMs);
    scene.window()->layoutIfNeeded();

    ASSERT_TRUE(driver->tap(*providers->facebookButton()));
    // The broker's answer must still be outstanding here, or the second tap would not fall within
    // the first sign-in.
    ASSERT_TRUE(providers->isSigningIn());
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(driver->tap(*providers->googleButton())) << "something covers the button";
    waitFor([&] { return !providers->isSigningIn(); });
    advance(kTransitionMs);

    // The call log was cleared in SetUp, so the count is exact: Facebook's call and none for
    // Google.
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
    // One script serves the three rows, since an answer stays in place after use.
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "g", {{"id_token", "g-1"}}, {}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto beneath = std::make_shared<ui::ViewController>();
        const auto plain = std::make_shared<ui::ViewController>();
        // Sets the whole stack, so each row starts from the same two screens whatever the row
        // before left behind.
        navigation->setViewControllers({bottom, beneath}, false);
        if (c.start == Start::signInOverPlainScreen) navigation->pushViewController(plain, false);
        advance(kTransitionMs);

        const std::string link = c.start == Start::signInOverPlainScreen ? "vexlin://qzr/app/login"
                                                                        : "vexlin://qzr/app/login/register";
        ASSERT_TRUE(PXMRouter::openURLString(link, navigation->topViewController()));
        advance(kTransitionMs);
        // The sign-in screen is reached through the registration screen's own button, which leaves
        // registration directly beneath it.
        if (c.start == Start::signInOverRegistration) {
            const auto registration = std::dynamic_pointer_cast<PXMRegisterVC>(navigation->topViewController());
            ASSERT_TRUE(registration);
            registration->loginButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
            advance(kTransitionMs);
        }
        const auto top = navigation->topViewController();
        std::shared_ptr<PXMThirdLoginVW> buttons;
        // Which of the two screens is on top depends on the row, so both casts are tried; if
        // neither fits, buttons stays null and the assertion below stops the test.
        if (const auto signIn = std::dynamic_pointer_cast<PXMLogInVC>(top)) buttons = signIn->thirdLoginView();
        if (const auto registration = std::dynamic_pointer_cast<PXMRegisterVC>(top))
            buttons = registration->thirdLoginView();
        ASSERT_TRUE(buttons) << "the screen of the link is on top";
        // Bottom and beneath make two. Registration adds one for 3; sign-in over registration adds
        // two for 4; plain and sign-in over it also make 4.
        ASSERT_EQ(navigation->viewControllers().size(), c.start == Start::registration ? 3u : 4u);

        buttons->googleButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] { return !buttons->isSigningIn(); });
        advance(kTransitionMs);

        EXPECT_TRUE(session().isLogin());
        // Sign-in over registration drops two screens, 4 to 2, and uncovers beneath. Over the
        // plain screen it drops only itself, 4 to 3. Registration alone goes from 3 to 2.
        EXPECT_EQ(navigation->topViewController(), c.start == Start::signInOverPlainScreen ? plain : beneath);
        session().logout();
        advance(kHudGoneMs);
    }
}

// The application as it ships: outside sign-in runs in the browser with
// OAuth 2.0 (code and PKCE, back to a loopback address), against the
// providers the local broker plays. The browser here loads each page it is
// handed as a browser would, following the provider's redirect back to the
// app; a test may make it change the address first, as a forged page would.
class BrowserSignInIntegrationTest : public OutsideSignInIntegrationTest {
protected:
    // Called from the base SetUp before the application starts, so the start registers the
    // settings' providers with this service.
    void installSocialSignIn() override {
        browserSignIn = std::make_shared<sdk::LoopbackOAuthSignIn>([this](const std::string& url) {
            // Recorded before forge can change it, so tests inspect the address the application
            // produced, not the altered one.
            opened.push_back(url);
            net::HttpRequest request;
            request.url = forge ? forge(url) : url;
            // The answer is dropped because the result that matters arrives by another way: the
            // redirect's request to the loopback address.
            net::HttpClient::shared().send(request, [](const net::HttpResponse&) {});
            return true;
        });
        sdk::SocialShare::install(browserSignIn);
    }
    // Taps the button and waits until the sign-in has ended, the session's record included.
    void signInWith(const ui::Button& button) {
        ASSERT_TRUE(driver->tap(button));
        waitFor([&] { return !providers->isSigningIn(); });
        // Called for its wait, not its result: the request for the user record should not still be
        // running when a test signs out.
        if (session().isLogin()) signedInUserId();
        advance(kTransitionMs);
    }
    // An address that does not parse, one without a query and a missing item all give nullopt,
    // which callers turn into a value that fails their check.
    static std::optional<std::string> queryItemOf(const std::string& url, const std::string& name) {
        const auto parsed = core::Url::parse(url);
        const auto query = parsed ? PXMRouter::queryDicFromURL(parsed) : std::nullopt;
        if (!query || !query->contains(name)) return std::nullopt;
        return query->at(name);
    }

    std::shared_ptr<sdk::LoopbackOAuthSignIn> browserSignIn;
    // Grows over the whole test, so the page of the latest sign-in is the last element.
    std::vector<std::string> opened;
    // Empty means the page is loaded exactly as handed over.
    std::function<std::string(const std::string&)> forge;
};

// Each provider signs a user in: the browser opens the provider's page with
// a state and an S256 challenge, the code comes back to the loopback
// address and is exchanged, and the broker gets the provider's token the
// provider table names (the identity token, Facebook's access token).
TEST_F(BrowserSignInIntegrationTest, EachProviderSignsInThroughTheBrowser) {
    struct Case {
        const char* provider;
        const char* sentType;
        // The part of the broker-issued token that follows the provider's name; for Google the
        // token must begin with "google-id-".
        const char* tokenKind;
    };
    const Case cases[] = {{"google", "GOOGLE", "-id-"}, {"facebook", "FACEBOOK", "-access-"}, {"apple", "APPLE", "-id-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider);
        const auto& button = std::string(c.provider) == "google"     ? providers->googleButton()
                             : std::string(c.provider) == "facebook" ? providers->facebookButton()
                                                                     : providers->appleButton();
        ASSERT_FALSE(button->isHidden()) << "the settings set the provider up";
        // The broker's counter runs on over the rows, so each is checked against its own starting
        // value.
        const int exchangedBefore = broker().outsideProviders().codesExchanged();
        signInWith(*button);

        ASSERT_FALSE(opened.empty());
        // A reference into opened, valid only until the next page is added; it is not used past
        // this row.
        const std::string& page = opened.back();
        EXPECT_TRUE(page.starts_with(broker().url(TestBrokerOutsideProviders::authorizationPath(c.provider))));
        EXPECT_EQ(queryItemOf(page, "code_challenge_method"), "S256");
        // A SHA-256 digest has 32 bytes, or 256 bits. At 6 bits a character that takes 43
        // characters once the padding is left off.
        EXPECT_EQ(queryItemOf(page, "code_challenge").value_or("").size(), 43u) << "a SHA-256 digest in base64url";
        EXPECT_GE(queryItemOf(page, "state").value_or("").size(), 16u);
        // Only the part before the port is compared, as the port is not known to the test.
        EXPECT_TRUE(queryItemOf(page, "redirect_uri").value_or("").starts_with("http://127.0.0.1:"));
        EXPECT_EQ(broker().outsideProviders().codesExchanged(), exchangedBefore + 1);

        const TestBrokerRequest* request = broker().lastRequest(kOtherLoginPath);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->parameter("authProviderType"), c.sentType);
        const std::string token = request->parameter("authToken").value_or("");
        EXPECT_TRUE(token.starts_with(std::string(c.provider) + c.tokenKind)) << token;
        EXPECT_TRUE(session().isLogin());
        EXPECT_NE(navigation->viewControllers().back(), screen) << "the sign-in screens are left";
        session().logout();
        advance(kHudGoneMs);
        // Pushed only after the check that the old screen is gone, because this call replaces the
        // screen field.
        providers = pushProvidersScreen();
    }
}

// A return that does not carry the state the sign-in sent (a page forged by
// someone else) is refused before any code is exchanged; a refused exchange
// signs nobody in either. Either way the screen stays, usable again.
TEST_F(BrowserSignInIntegrationTest, AForeignReturnOrARefusedExchangeSignsNobodyIn) {
    // Swaps just the state's value: "state=abc&x=1" becomes "state=forged&x=1". The provider
    // returns the state it was given, so the application gets back one it never sent.
    forge = [](const std::string& url) {
        const auto at = url.find("state=");
        return at == std::string::npos ? url : url.substr(0, at) + "state=forged" + url.substr(url.find('&', at));
    };
    signInWith(*providers->googleButton());
    // One code issued shows that the provider did answer, so the refusal lies with the application
    // and not with a page that failed to load.
    EXPECT_EQ(broker().outsideProviders().codesIssued(), 1) << "the provider sent a code back";
    EXPECT_EQ(broker().outsideProviders().codesExchanged(), 0) << "which was never exchanged";
    EXPECT_EQ(signInRequests(), 0);
    EXPECT_FALSE(session().isLogin());
    EXPECT_EQ(navigation->viewControllers().back(), screen);
    EXPECT_EQ(ui::ProgressHUD::HUDForView(*screen->view()), nullptr);

    // From here the state is genuine, so the sign-in gets as far as the exchange, which is then
    // refused.
    forge = nullptr;
    broker().onOutside("POST", TestBrokerOutsideProviders::tokenPath("google"), [](const RecordedRequest&) {
        TestAnswer refused = TestAnswer::json(R"({"error":"invalid_grant"})");
        refused.status = 400;
        return refused;
    });
    // Tapping the same view again also shows that the first refusal left it usable.
    signInWith(*providers->googleButton());
    EXPECT_EQ(signInRequests(), 0);
    EXPECT_FALSE(session().isLogin());
    EXPECT_EQ(navigation->viewControllers().back(), screen);
    EXPECT_TRUE(logged("invalid_grant")) << "the provider's reason, and no more, is logged";
}

// Nothing of the exchange reaches the log: neither the state nor the code
// challenge of the page, nor the code, nor the tokens.
TEST_F(BrowserSignInIntegrationTest, NothingOfTheExchangeIsLogged) {
    signInWith(*providers->appleButton());
    // Needed for the checks below: without a completed sign-in there would be no tokens whose
    // absence from the log could mean anything.
    ASSERT_TRUE(session().isLogin());
    ASSERT_FALSE(opened.empty());
    const TestBrokerRequest* request = broker().lastRequest(kOtherLoginPath);
    ASSERT_NE(request, nullptr);
    // The fallback is "?" because an empty string is found in every line and would fail the search
    // for the wrong reason. The code and the access token are not known to the test in full, so
    // the beginnings the broker gives them are searched for.
    const std::string secrets[] = {queryItemOf(opened.back(), "state").value_or("?"),
                                   queryItemOf(opened.back(), "code_challenge").value_or("?"), "apple-code-",
                                   request->parameter("authToken").value_or("?"), "apple-access-",
                                   *session().token()};
    // Covers the launch as well as the sign-in, since the sink was set before the application
    // started.
    for (const auto& line : logLines) {
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// A provider the settings do not set up fully (here Facebook without its
// endpoints, Apple not at all) is not offered: Google alone fills the view.
TEST_F(BrowserSignInIntegrationTest, OnlyTheProvidersTheSettingsSetUpAreShown) {
    sdk::SocialPlatformConfig google{sdk::SocialPlatform::google, "client", "", "",
                                     broker().url("/oauth/google/authorize"), broker().url("/oauth/google/token"), "openid"};
    // Has an id but empty strings for both endpoints, which is enough to leave it out.
    sdk::SocialPlatformConfig facebook{sdk::SocialPlatform::facebook, "app", "", "", "", "", "openid"};
    // Replaces the providers registered at the start, which is why Apple, not listed here, is no
    // longer offered.
    browserSignIn->registerPlatforms({google, facebook});
    // A new view is built because the one pushed in SetUp was made for the earlier set of
    // providers.
    const auto view = PXMThirdLoginVW::init();
    EXPECT_FALSE(view->googleButton()->isHidden());
    EXPECT_TRUE(view->facebookButton()->isHidden());
    EXPECT_TRUE(view->appleButton()->isHidden());
    // The button is not merely hidden but has no place in the view, so it takes up no row in the
    // height checked next.
    EXPECT_EQ(view->facebookButton()->superview(), nullptr);
    EXPECT_EQ(view->frame().size.height, PXMThirdLoginVW::kButtonHeight) << "one row";
    browserSignIn->registerPlatforms({});
    EXPECT_EQ(PXMThirdLoginVW::init()->frame().size.height, 0) << "no provider, nothing shown";
}

}  // namespace
