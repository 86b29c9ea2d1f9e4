#pragma once

#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "sdk/LiveChat.h"
#include "sdk/PushMessaging.h"
#include "ui/window/ApplicationDelegate.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Window;
}

// The application shell: it creates the process-wide services in a fixed
// order at launch, starts the network services once the scene has made the
// window and its root, and is the one entry for everything that comes from
// outside: pushes, opened links, chat messages and the tracking answer.
// Every deep link goes through handleWithURLString(); while the root does
// not exist yet, the last one waits for it. Main thread only.
class AppDelegate : public ui::ApplicationDelegate,
                    public sdk::PushMessagingDelegate,
                    public sdk::LiveChatDelegate,
                    public PXMMetaTraderACTManagerProtocol,
                    public std::enable_shared_from_this<AppDelegate> {
public:
    // Opens a deep link or web address on top of the current screen; answers
    // whether a route took it. fromPush: the user tapped or received one of
    // the app's own push messages, the only source that may open the routes
    // that build what they show from the link's values.
    using RouteOpener = std::function<bool(const std::string& url, bool fromPush)>;

    static constexpr const char* kAlarmLinkPrefix = "vexlin://qzr/market/alarm/detail";
    static constexpr const char* kDepositArrivedLinkPrefix = "vexlin://qzr/deposit/arrived";
    static constexpr const char* kChatLinkPrefix = "vexlin://qzr/app/im/chat/detail";
    static constexpr const char* kLocalNotificationIdentifier = "LOCATION_NOTIFICATION";
    static constexpr int64_t kLocalNotificationDelayMs = 250;

    // The application's delegate, once the launch installed one.
    static std::shared_ptr<AppDelegate> shared();
    // A new delegate, installed as the application's (which holds it weakly:
    // the caller keeps it).
    static std::shared_ptr<AppDelegate> install();

    // The launch: outside services, then the application's own, in order.
    // No window is made here. Always true.
    bool didFinishLaunching();
    // The scene made the window and its root: start the services, then open
    // the link that waited.
    void didConnectWindowForScene();
    // Starts the services that need the window; once per process.
    void onStartService();
    bool servicesStarted() const { return servicesStarted_; }
    // Runs when the services start, once the stored session is refreshed and
    // before the feeds connect: the developer client signs in from its
    // environment here.
    void setSessionStartHook(std::function<void()> hook) { sessionStartHook_ = std::move(hook); }

    const std::shared_ptr<ui::Window>& window() const { return window_; }
    void setWindow(std::shared_ptr<ui::Window> window) { window_ = std::move(window); }

    // Opens the link at once when the root is up, else keeps it waiting
    // (replacing any link already waiting).
    void handleWithURLString(const std::optional<std::string>& url, bool fromPush = false);
    const std::optional<std::string>& toJumpUrl() const { return toJumpUrl_; }
    // Where deep links go instead of the in-app router (PXMRouter, whose
    // routes the service start registers); an empty opener returns to it.
    static void setRouteOpener(RouteOpener opener);

    // Posts a local notification after a quarter of a second under one fixed
    // identifier, so a re-post still pending is replaced by the next.
    static void pushLocalNotificationWithName(const std::string& title, const std::string& body,
                                              const nlohmann::ordered_json& userInfo);
    void registeNotifications();
    void requestTracking();
    const std::optional<std::string>& idfa() const { return idfa_; }
    // A different identifier is kept and kIDFADidChangeNotification posted.
    void setIdfa(const std::string& idfa);
    const std::optional<std::string>& idfv() const { return idfv_; }

    // A web page the user opened elsewhere continues here.
    bool continueUserActivity(const std::string& activityType, const std::string& webpageURL);
    static constexpr const char* kActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

    // ui::ApplicationDelegate
    bool openURL(ui::Application& application, const std::string& url) override;
    void applicationDidBecomeActive(ui::Application& application) override;

    // sdk::PushMessagingDelegate
    void didReceiveRegistrationToken(const std::string& token) override;
    // Shown notifications come as a banner and a badge, never with a sound.
    unsigned willPresentNotification(const nlohmann::ordered_json& userInfo) override;
    void didReceiveNotificationResponse(const nlohmann::ordered_json& userInfo) override;
    void didReceiveRemoteNotification(const nlohmann::ordered_json& userInfo) override;
    void didFailToRegisterForRemoteNotifications(const std::string& reason) override;

    // sdk::LiveChatDelegate
    void receivedWithMessage(const std::string& message) override;

    // PXMMetaTraderACTManagerProtocol: the quote topics follow the current account's group.
    void onMTAccountManagerCurrentAccountChanged() override;

private:
    AppDelegate() = default;
    bool rootIsUp() const;
    static void openLinkString(const std::optional<std::string>& url, bool fromPush);
    static void repostLocally(const nlohmann::ordered_json& userInfo);
    static void configureKeyboardAndPlaceholders();
    static void showAccountRestrictedAlert();
    void registerSocialPlatforms();

    std::shared_ptr<ui::Window> window_;
    std::optional<std::string> idfa_;
    std::optional<std::string> idfv_;
    std::optional<std::string> toJumpUrl_;
    bool toJumpFromPush_ = false;
    bool servicesStarted_ = false;
    std::function<void()> sessionStartHook_;
};
