#include "src_ui/App/AppStartFixture.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMBaseNetwork.h"
#include "SceneDelegate.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "sdk/RealtimeEngine.h"
#include "ui/controls/Button.h"
#include "ui/controls/KeyboardManager.h"
#include "ui/controls/KeyboardToolbar.h"
#include "ui/controls/TextField.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/SkeletonView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using Json = nlohmann::ordered_json;

// Builds a push payload. The link sits inside aps, while isLocal sits beside it at the top level;
// an argument left out leaves its key out altogether instead of writing null.
Json pushWithLink(const std::optional<std::string>& link, const std::optional<std::string>& isLocal = std::nullopt) {
    Json userInfo = {{"aps", {{"alert", {{"title", "EURUSD"}, {"body", "Price reached 1.1"}}}}}};
    if (link) userInfo["aps"]["link"] = *link;
    if (isLocal) userInfo["isLocal"] = *isLocal;
    return userInfo;
}

// The parameter is percent-encoded JSON, {"symbol":"EURUSD"}. The link already has a query, so a
// further parameter joins with an ampersand.
const std::string kAlarmLink = "vexlin://qzr/market/alarm/detail?jsonParam=%7B%22symbol%22%3A%22EURUSD%22%7D";
const std::string kDepositLink = "vexlin://qzr/deposit/arrived?orderNo=1";
const std::string kChatLink = "vexlin://qzr/app/im/chat/detail?id=7";
const std::string kOtherLink = "vexlin://qzr/quotation/detail?symbolCode=EURUSD";

class AppDelegateTest : public AppStartFixture {
protected:
    // Long enough for any pop-up transition to finish.
    static constexpr int64_t kTransitionMs = 500;

    // Keeps the platform's order: the launch callback comes before any scene connects.
    void launchAndConnect() {
        appDelegate->didFinishLaunching();
        scene.sceneWillConnect();
    }

    // Gives a call's first position in the log. A helper that returns a value cannot use ASSERT,
    // so a missing call is reported and the log's size returned, which is past every real
    // position.
    std::size_t indexOf(const std::string& call) const {
        const auto found = std::find(calls().begin(), calls().end(), call);
        EXPECT_NE(found, calls().end()) << call << " was not called";
        return static_cast<std::size_t>(found - calls().begin());
    }

    SceneDelegate scene;
};

// Launch alone sets the services up; registering for notifications and the social platforms waits
// for the scene.
TEST_F(AppDelegateTest, LaunchConfiguresTheOutsideServicesInOrderAndMakesNoWindow) {
    EXPECT_TRUE(appDelegate->didFinishLaunching());

    const std::vector<std::string> expected = {
        "RealtimeEngine.startSoundLevelMonitor",
        "LiveChat.setLicense",
        "LiveChat.setDelegate",
        "PushMessaging.configure",
        "PushMessaging.setDelegate",
        "FacebookEvents.didFinishLaunching",
        "FacebookEvents.activateApp",
        "FacebookEvents.setAutoLogAppEventsEnabled on",
        "FacebookEvents.setAdvertiserTrackingEnabled on",
        "FacebookEvents.setAdvertiserIDCollectionEnabled on",
    };
    // The whole log is compared, so an extra call or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(calls(), expected);
    EXPECT_FALSE(sdk::RealtimeEngine::sharedEngine()) << "the engine is loaded once and let go again";
    EXPECT_EQ(push->serviceFile().filename(), "GoogleService-Info.plist");
    EXPECT_EQ(appDelegate->window(), nullptr);
    EXPECT_FALSE(appDelegate->servicesStarted());
}

TEST_F(AppDelegateTest, ServicesStartOnlyOnceTheRootIsTheWindowsRootAndInOrder) {
    bool rootWasUpAtRegistration = false;
    // The observer is told of a call while it is being made, so it can see whether the root was
    // already up at that moment. Checking after the start could not tell which came first.
    sdk::CallLog::shared().setObserver([&](const std::string& call) {
        if (call != "PushMessaging.registerForRemoteNotifications") return;
        const auto window = appDelegate->window();
        rootWasUpAtRegistration = window && std::dynamic_pointer_cast<PXMRTVC>(window->rootViewController());
    });

    launchAndConnect();

    EXPECT_TRUE(rootWasUpAtRegistration);
    EXPECT_LT(indexOf("FacebookEvents.setAdvertiserIDCollectionEnabled on"),
              indexOf("PushMessaging.registerForRemoteNotifications"));
    // The social platforms come last, after the notification registration.
    EXPECT_EQ(calls().back().rfind("SocialShare.registerPlatforms", 0), 0u) << calls().back();
    // One request that carries all three options, not three requests.
    EXPECT_EQ(core::UserNotificationCenter::current().requestedOptions(),
              std::vector<unsigned>{core::kNotificationAlert | core::kNotificationBadge | core::kNotificationSound});
    EXPECT_EQ(appDelegate->window(), scene.window());
    EXPECT_TRUE(scene.window()->isKeyWindow());
}

TEST_F(AppDelegateTest, ConnectingTheSceneAgainMakesANewRootButRegistersNothingTwice) {
    launchAndConnect();
    // Holding the first root keeps it alive, so the new one cannot get the same address and look
    // equal.
    const auto firstRoot = scene.window()->rootViewController();
    const std::size_t callsAfterFirstStart = calls().size();

    // A scene can connect more than once in one run. The window and root are made anew, but the
    // services keep their first registration.
    scene.sceneWillConnect();

    EXPECT_NE(scene.window()->rootViewController(), firstRoot);
    EXPECT_NE(std::dynamic_pointer_cast<PXMRTVC>(scene.window()->rootViewController()), nullptr);
    EXPECT_EQ(appDelegate->window(), scene.window());
    EXPECT_EQ(calls().size(), callsAfterFirstStart) << "a second start registered again: " << calls().back();
    EXPECT_EQ(push->registrationCount(), 1);
    EXPECT_EQ(
        std::count_if(calls().begin(), calls().end(),
                      [](const std::string& call) { return call.rfind("SocialShare.registerPlatforms", 0) == 0; }),
        1);
    EXPECT_EQ(core::UserNotificationCenter::current().requestedOptions().size(), 1u);
}

TEST_F(AppDelegateTest, OnlyTheLastLinkBeforeTheRootIsOpenedOnceAfterTheServicesStart) {
    appDelegate->didFinishLaunching();
    // Before the root exists a link is kept in a single place, so the second replaces the first
    // and neither opens yet.
    appDelegate->handleWithURLString(std::string("vexlin://qzr/first"));
    appDelegate->handleWithURLString(std::string("vexlin://qzr/second"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(appDelegate->toJumpUrl(), "vexlin://qzr/second");

    bool servicesWereStarted = false;
    // Replaces the route opener, so it has to record the link itself. It also notes whether the
    // services were running at the moment of opening, which cannot be told afterwards.
    AppDelegate::setRouteOpener([&](const std::string& url, bool) {
        servicesWereStarted = appDelegate->servicesStarted();
        opened.push_back(url);
        return true;
    });
    scene.sceneWillConnect();

    EXPECT_EQ(opened, std::vector<std::string>{"vexlin://qzr/second"});
    EXPECT_TRUE(servicesWereStarted);
    EXPECT_FALSE(appDelegate->toJumpUrl());

    // The kept link was cleared when it opened, so a second connection has nothing to open.
    scene.sceneWillConnect();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(AppDelegateTest, OnceTheRootIsUpLinksOpenAtOnce) {
    launchAndConnect();
    appDelegate->handleWithURLString(kOtherLink);
    // A missing link is neither opened nor kept for later.
    appDelegate->handleWithURLString(std::nullopt);
    EXPECT_EQ(opened, std::vector<std::string>{kOtherLink}) << "a missing link is refused";
    EXPECT_FALSE(appDelegate->toJumpUrl());
}

// One push arriving while the app is in front, with the three independent outcomes: the system
// shows it, its link opens, or it is posted again as a local notification. The name becomes part
// of the test's name, so it must be unique and made of letters and digits.
struct ForegroundCase {
    const char* name;
    std::optional<std::string> link;
    std::optional<std::string> isLocal;
    bool shown;
    bool opensLink;
    bool reposts;
};

void PrintTo(const ForegroundCase& c, std::ostream* out) { *out << c.name; }

class ForegroundPushTest : public AppDelegateTest, public ::testing::WithParamInterface<ForegroundCase> {};

// The returned presentation options say what the system shows; 0 hides the push. A reposted copy
// must keep the title, text and link of the original.
TEST_P(ForegroundPushTest, ShowsOpensOrRepostsByLink) {
    const ForegroundCase& c = GetParam();
    launchAndConnect();
    const Json userInfo = pushWithLink(c.link, c.isLocal);

    EXPECT_EQ(push->deliverInForeground(userInfo),
              c.shown ? core::kNotificationAlert | core::kNotificationBadge : 0u) << "shown without a sound";

    EXPECT_EQ(opened, c.opensLink ? std::vector<std::string>{*c.link} : std::vector<std::string>{});
    const auto pending = core::UserNotificationCenter::current().pending();
    // Must stop the test on a wrong count, since the first element is read below.
    ASSERT_EQ(pending.size(), c.reposts ? 1u : 0u);
    if (c.reposts) {
        EXPECT_EQ(pending[0].identifier, "LOCATION_NOTIFICATION");
        EXPECT_EQ(pending[0].title, "EURUSD");
        EXPECT_EQ(pending[0].body, "Price reached 1.1");
        EXPECT_EQ(pending[0].triggerAfterMs, 250);
        // This mark tells the copy from the original when it arrives in turn, and so keeps it from
        // being posted again.
        EXPECT_EQ(pending[0].userInfo["isLocal"], "1");
        EXPECT_EQ(pending[0].userInfo["aps"]["link"], *c.link);
    }
}

// An alarm opens and is reposted at first, and its marked copy is only shown. A deposit opens with
// or without the mark and is not shown. A chat push is only reposted, then its copy shown. Other
// links, or none, are shown and nothing else.
INSTANTIATE_TEST_SUITE_P(
    Links, ForegroundPushTest,
    ::testing::Values(ForegroundCase{"alarm", kAlarmLink, std::nullopt, false, true, true},
                      ForegroundCase{"alarmReposted", kAlarmLink, "1", true, false, false},
                      ForegroundCase{"deposit", kDepositLink, std::nullopt, false, true, false},
                      ForegroundCase{"depositReposted", kDepositLink, "1", false, true, false},
                      ForegroundCase{"chat", kChatLink, std::nullopt, false, false, true},
                      ForegroundCase{"chatReposted", kChatLink, "1", true, false, false},
                      ForegroundCase{"other", kOtherLink, std::nullopt, true, false, false},
                      ForegroundCase{"noLink", std::nullopt, std::nullopt, true, false, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AppDelegateTest, AForegroundChatPushIsRepostedOnceAndTheRepostIsShown) {
    core::UserNotificationCenter::current().setAuthorizationAnswer(core::NotificationAuthorizationStatus::Authorized);
    launchAndConnect();
    // Runs what the start left on the main loop before the push arrives.
    core::RunLoop::main().drain();

    push->deliverInForeground(pushWithLink(kChatLink));
    // Moves the clock by the repost's delay, so the copy falls due and passes through the
    // foreground handling itself.
    advance(AppDelegate::kLocalNotificationDelayMs);

    const auto delivered = core::UserNotificationCenter::current().delivered();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].userInfo["isLocal"], "1");
    EXPECT_TRUE(core::UserNotificationCenter::current().pending().empty()) << "the repost was posted again";
    EXPECT_TRUE(opened.empty());
}

// A tapped alarm link gains detailFlag=1, and a push without a link opens nothing, so three taps
// give two opened links.
TEST_F(AppDelegateTest, ATappedAlarmOpensTheDetailAndOtherLinksGoUnchanged) {
    launchAndConnect();
    push->tapNotification(pushWithLink(kAlarmLink));
    push->tapNotification(pushWithLink(kOtherLink));
    push->tapNotification(pushWithLink(std::nullopt));
    EXPECT_EQ(opened, (std::vector<std::string>{kAlarmLink + "&detailFlag=1", kOtherLink}));
}

// The alarm is delivered first, so the single chat link in opened shows it was passed over, not
// merely overtaken.
TEST_F(AppDelegateTest, ABackgroundPushOpensOnlyChatLinks) {
    launchAndConnect();
    push->deliverInBackground(pushWithLink(kAlarmLink));
    push->deliverInBackground(pushWithLink(kChatLink));
    EXPECT_EQ(opened, std::vector<std::string>{kChatLink});
}

TEST_F(AppDelegateTest, OnlyTheApplicationsOwnSchemeIsRoutedAndFacebookSeesEveryLink) {
    launchAndConnect();
    // A link with another scheme still counts as handled and still reaches Facebook, but it is not
    // routed.
    EXPECT_TRUE(ui::Application::shared().handleOpenURL("kelvaro://qzr/home"));
    EXPECT_EQ(facebook->lastOpenedURL(), "kelvaro://qzr/home");
    EXPECT_TRUE(opened.empty());

    EXPECT_TRUE(ui::Application::shared().handleOpenURL(kOtherLink));
    EXPECT_EQ(opened, std::vector<std::string>{kOtherLink});
    EXPECT_EQ(facebook->lastOpenedURL(), kOtherLink);

    EXPECT_TRUE(appDelegate->continueUserActivity(AppDelegate::kActivityTypeBrowsingWeb, "https://example.com/a"));
    // Another activity type also answers true, so only the last opened link, still the first
    // address, shows that it was ignored.
    EXPECT_TRUE(appDelegate->continueUserActivity("other", "https://example.com/b"));
    EXPECT_EQ(opened.back(), "https://example.com/a");
}

TEST_F(AppDelegateTest, TrackingIsAskedOnceAndItsAnswerSetsTheAdvertiserFlags) {
    auto& advertising = core::AdvertisingIdentifier::shared();
    // The answer must be set before the app becomes active, because that is when the question is
    // asked.
    advertising.setAuthorizationAnswer(core::TrackingAuthorizationStatus::Denied);
    launchAndConnect();
    int idfaChanges = 0;
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        "kIDFADidChangeNotification", nullptr, [&](const core::Notification&) { ++idfaChanges; });

    appDelegate->applicationDidBecomeActive(ui::Application::shared());
    // The answer arrives through the main run loop.
    core::RunLoop::main().drain();

    EXPECT_EQ(advertising.requestCount(), 1);
    // Launch switched both flags on, so finding them off shows that the refusal was applied.
    EXPECT_FALSE(facebook->advertiserTrackingEnabled());
    EXPECT_FALSE(facebook->advertiserIDCollectionEnabled());
    EXPECT_EQ(appDelegate->idfa(), core::AdvertisingIdentifier::kZeroIdentifier);
    EXPECT_FALSE(appDelegate->idfv().value_or("").empty());
    // Going from no identifier to the zero one counts as a change, once.
    EXPECT_EQ(idfaChanges, 1);
    const auto parameters = PXMGeneralConfigPreferences::networkDeviceInfoConfig();
    EXPECT_EQ(parameters.at("idfa"), core::AdvertisingIdentifier::kZeroIdentifier) << "requests carry what it learnt";
    EXPECT_EQ(parameters.at("idfv"), *appDelegate->idfv());

    appDelegate->applicationDidBecomeActive(ui::Application::shared());
    core::RunLoop::main().drain();
    // Becoming active again must not ask again, and setting the same value must not post again.
    appDelegate->setIdfa(core::AdvertisingIdentifier::kZeroIdentifier);
    EXPECT_EQ(advertising.requestCount(), 1);
    EXPECT_EQ(idfaChanges, 1) << "an equal identifier posts nothing";
}

TEST_F(AppDelegateTest, ARegistrationTokenIsUploadedWithoutBeingLogged) {
    std::vector<std::string> lines;
    // The message is only a view, so it is copied into a string here. The sink refers to the local
    // list and must be removed before the list goes away.
    core::Log::setSink(
        [&](core::LogLevel, std::string_view, std::string_view message) { lines.emplace_back(message); });
    launchAndConnect();
    push->deliverRegistrationToken("secret-push-token");
    // The failure line looked for below also proves that the sink was receiving lines; without it,
    // finding no token could just mean that nothing was recorded.
    push->failRegistration("no network");
    core::Log::setSink({});

    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("secret-push-token") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line == "Unable to register for remote notifications: no network";
    }));
}

TEST_F(AppDelegateTest, AChatMessageTellsTheSessionDelegatesThatCountersMayHaveChanged) {
    struct Listener : PXMUserManagerDelegate {
        int calls = 0;
        void userManagerOnUnReadMessageCountChanged() override { ++calls; }
    };
    const auto listener = std::make_shared<Listener>();
    // The manager is shared and outlives the test, so the listener is taken off again at the end.
    PXMUserManager::sharedManager().addDelegate(listener);
    launchAndConnect();
    // The Home tab's appearance checks the counters too; only the message counts here.
    core::RunLoop::main().drain();
    listener->calls = 0;

    // The delegates are told through the main run loop, hence the drain before counting.
    EXPECT_TRUE(liveChat->receiveMessage("hello"));
    core::RunLoop::main().drain();

    EXPECT_EQ(listener->calls, 1);
    PXMUserManager::sharedManager().removeDelegate(listener.get());
}

// Follows two restricted-account answers from parsing to their alerts, then closes the alerts with
// real taps, the top one first.
TEST_F(AppDelegateTest, EachRestrictedAccountAnswerShowsItsOwnAlert) {
    launchAndConnect();
    ui::EventDriver driver(scene.window()->touchDispatcher());
    // Returns a fresh copy of the task list at each call, so later checks see the current state
    // and not an earlier snapshot.
    const auto alerts = [] { return PXMBaseAlertGroup::shared().tasks(); };

    PXMBaseNetwork::parseOCResponseObject(R"({"code":540,"msg":"Restricted"})", nullptr, std::nullopt, {});
    // The same answer twice on purpose: equal alerts must not be merged into one.
    PXMBaseNetwork::parseOCResponseObject(R"({"code":540,"msg":"Restricted"})", nullptr, std::nullopt, {});
    EXPECT_TRUE(alerts().empty()) << "the alert follows the answer's own completion";
    core::RunLoop::main().drain();
    // Lets the pop-up transitions finish, so both alerts can be checked as presented.
    advance(kTransitionMs);

    ASSERT_EQ(alerts().size(), 2u) << "one alert per answer";
    const auto first = std::dynamic_pointer_cast<PXMAlertVW>(alerts()[0]);
    const auto second = std::dynamic_pointer_cast<PXMAlertVW>(alerts()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isPresented());
    EXPECT_TRUE(second->isPresented()) << "shown over the first, on the screen on top";
    EXPECT_EQ(first->type(), PXMAlertShowType::alert);
    EXPECT_EQ(first->title(), BundleEx::localized("Account_Restricted"));
    EXPECT_EQ(first->content(), BundleEx::localized("Account_Restricted_Desc"));
    for (const char* key : {"Account_Restricted", "Account_Restricted_Desc", "Setting_Service_Title"}) {
        // A key that comes back unchanged has no translation, and the title checks above would
        // then pass by comparing the key with itself.
        EXPECT_NE(BundleEx::localized(key), key) << key << " has no text";
    }
    // Customer service first, then cancel.
    ASSERT_EQ(first->actions().size(), 2u);
    EXPECT_EQ(first->actions()[0]->title(), BundleEx::localized("Setting_Service_Title"));
    EXPECT_TRUE(first->actions()[0]->isPrimary());
    EXPECT_EQ(first->actions()[1]->title(), BundleEx::localized("Btn_Cancel"));
    EXPECT_FALSE(first->actions()[1]->isPrimary());
    // Finds an alert's button by its visible title, or gives an empty pointer. The last return
    // spells out its type because all returns of a lambda must deduce the same one.
    const auto buttonTitled = [](const PXMAlertVW& alert, const std::string& title) {
        for (const auto& button : alert.buttons()) {
            if (button->titleForState(ui::ControlState::normal) == title) return button;
        }
        return std::shared_ptr<ui::Button>();
    };

    // The second alert lies over the first, so it has to be closed before a tap can reach the one
    // below.
    const auto cancel = buttonTitled(*second, BundleEx::localized("Btn_Cancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(driver.tap(*cancel));
    advance(kTransitionMs);
    ASSERT_EQ(alerts().size(), 1u);
    // Cancel removes its own alert only; the other stays in the group.
    EXPECT_EQ(alerts()[0], first);
    EXPECT_TRUE(opened.empty()) << "cancel opens nothing";

    // The service button both closes its alert and opens the service page.
    const auto service = buttonTitled(*first, BundleEx::localized("Setting_Service_Title"));
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(driver.tap(*service));
    advance(kTransitionMs);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(opened, std::vector<std::string>{"vexlin://qzr/app/service"});
}

TEST_F(AppDelegateTest, AfterLaunchATapOutsideAnInputEndsItsEditingAndPlaceholdersPulseGently) {
    launchAndConnect();
    const auto root = scene.window()->rootViewController()->view();
    const auto field = std::make_shared<ui::TextField>(ui::Rect(20, 200, 300, 40));
    root->addSubview(field);
    // Lays the field out first, so that the driver's tap lands on its final place.
    scene.window()->layoutIfNeeded();
    ui::EventDriver driver(scene.window()->touchDispatcher());

    ASSERT_TRUE(driver.tap(*field));
    ASSERT_TRUE(field->isFirstResponder());
    const auto toolbar = ui::KeyboardManager::shared().toolbar();
    ASSERT_NE(toolbar, nullptr) << "a Done bar rides on the keyboard";
    EXPECT_EQ(toolbar->doneButton().tintColor(), PXMThemeManager::sharedManager().mainColor);
    // The field spans y 200 to 240, so y = 120 is well above it and the tap falls outside the
    // input.
    driver.tapAt({200, 120});
    EXPECT_FALSE(field->isFirstResponder());

    const auto& pulse = ui::SkeletonView::pulse();
    EXPECT_DOUBLE_EQ(pulse.lowOpacity, 0.6);
    EXPECT_DOUBLE_EQ(pulse.secondsEachWay, 1);
    // Curves are compared by their value halfway, where an ease-in lies below the 0.5 that a
    // linear curve would give.
    EXPECT_DOUBLE_EQ(pulse.timing.valueAt(0.5), ui::TimingFunction::easeIn().valueAt(0.5));
}

}  // namespace
