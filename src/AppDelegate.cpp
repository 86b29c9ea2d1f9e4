#include "AppDelegate.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"
#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/Home/Manager/PXMFrontConfigManager.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIScrollView+PXMRecognizer.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMRunInfo.h"
#include "Info/PXMServiceSettings.h"
#include "Info/PXMThemeManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"
#include "Request/PXMBaseNetwork.h"
#include "Request/PXMNetWorkConfig.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMMarketClosePositionSocket.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/AdvertisingIdentifier.h"
#include "core/Device.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/UserNotificationCenter.h"
#include "core/WeakSelf.h"
#include "sdk/FacebookEvents.h"
#include "sdk/SocialShare.h"
#include "ui/controls/KeyboardManager.h"
#include "ui/kit/SkeletonView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <vector>

namespace {

constexpr const char* kAppLogTag = "app";
// What a sign-in with each provider asks to know: who the user is.
constexpr const char* kGoogleSignInScope = "openid email profile";
constexpr const char* kFacebookSignInScope = "openid email public_profile";
constexpr const char* kAppleSignInScope = "openid";
constexpr const char* kAppSchemePrefix = "vexlin://";
constexpr const char* kDetailFlagSuffix = "&detailFlag=1";
constexpr const char* kCustomerServiceLink = "vexlin://qzr/app/service";
constexpr unsigned kShown = core::kNotificationAlert | core::kNotificationBadge;
constexpr unsigned kNotShown = 0;
constexpr double kPlaceholderLowOpacity = 0.6;
constexpr double kPlaceholderPulseSeconds = 1;

AppDelegate::RouteOpener& routeOpener() {
    static AppDelegate::RouteOpener opener;
    return opener;
}

// "aps" → "link", when it is a text.
std::optional<std::string> pushLink(const nlohmann::ordered_json& userInfo) {
    if (!userInfo.is_object() || !userInfo.contains("aps") || !userInfo["aps"].is_object()) return std::nullopt;
    const auto& aps = userInfo["aps"];
    if (!aps.contains("link") || !aps["link"].is_string()) return std::nullopt;
    return aps["link"].get<std::string>();
}

// "aps" → "alert" → key, or the empty text.
std::string alertText(const nlohmann::ordered_json& userInfo, const char* key) {
    const auto alert = userInfo.is_object() ? userInfo.value("aps", nlohmann::ordered_json::object()).value(
                                                  "alert", nlohmann::ordered_json::object())
                                            : nlohmann::ordered_json::object();
    return alert.is_object() && alert.contains(key) && alert[key].is_string() ? alert[key].get<std::string>() : "";
}

bool isReposted(const nlohmann::ordered_json& userInfo) {
    return userInfo.is_object() && userInfo.contains("isLocal") && userInfo["isLocal"] == "1";
}

}  // namespace

std::shared_ptr<AppDelegate> AppDelegate::shared() {
    return std::dynamic_pointer_cast<AppDelegate>(ui::Application::shared().delegate());
}

std::shared_ptr<AppDelegate> AppDelegate::install() {
    // Rules every scroll view of the process follows, in place before any exists.
    installPanBackRule();
    std::shared_ptr<AppDelegate> delegate(new AppDelegate());
    ui::Application::shared().setDelegate(delegate);
    return delegate;
}

bool AppDelegate::didFinishLaunching() {
    // The real-time engine is loaded once here, so that the live room's
    // first visit does not wait for it.
    ORVELZegoLiveManager::create()->destroy();
    const auto& services = PXMServiceSettings::shared();
    sdk::LiveChat::shared().setLicense(services.liveChatLicense());
    sdk::LiveChat::shared().setDelegate(shared_from_this());
    configureKeyboardAndPlaceholders();

    auto& push = sdk::PushMessaging::shared();
    push.configure(PXMServiceSettings::pushServiceFile());
    push.setDelegate(shared_from_this());

    auto& facebook = sdk::FacebookEvents::shared();
    facebook.didFinishLaunching();
    facebook.activateApp();
    facebook.setAutoLogAppEventsEnabled(true);
    facebook.setAdvertiserTrackingEnabled(true);
    facebook.setAdvertiserIDCollectionEnabled(true);

    PXMMarketPreferencesManager::shared();  // the list settings, before any list shows
    PXMRunInfo::sharedManager().initConfig();
    PXMLocalized::sharedInstance().initLanguage();
    PXMThemeManager::applyDefaultTheme();
    PXMFrontConfigManager::sharedManager();
    PXMCommonSwitchManager::sharedManager();
    PXMCommonIntroducerManager::shared();
    PXMBaseNetwork::setAccountRestrictedHandler(&AppDelegate::showAccountRestrictedAlert);
    return true;
}

// A tap outside an input ends its editing, a "Done" bar rides on the keyboard,
// and the first-load placeholders pulse gently.
void AppDelegate::configureKeyboardAndPlaceholders() {
    auto& keyboard = ui::KeyboardManager::shared();
    keyboard.setEnabled(true);
    keyboard.setResignsOnTouchOutside(true);
    keyboard.setToolbarEnabled(true);
    keyboard.setToolbarTintColor(PXMThemeManager::sharedManager().mainColor);
    ui::SkeletonView::setPulse({kPlaceholderLowOpacity, kPlaceholderPulseSeconds, ui::TimingFunction::easeIn()});
}

// Through the pop-up list, so that several restricted answers give alerts one after another.
void AppDelegate::showAccountRestrictedAlert() {
    PXMAlertVW::Actions actions;
    // Customer service is offered where its list can be opened.
    if (canOpenCustomService()) {
        actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Setting_Service_Title"), 1, [] {
            openLinkString(std::string(kCustomerServiceLink), false);
        }));
    }
    actions.push_back(PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Cancel"), 0));
    const auto alert = PXMAlertVW::viewWithTitle(BundleEx::localized("Account_Restricted"),
                                                 BundleEx::localized("Account_Restricted_Desc"), std::move(actions));
    alert->showAlertViewStyleOnParentController(nullptr);
}

void AppDelegate::didConnectWindowForScene() {
    onStartService();
    // On the window the scene has just made, before a waiting link opens a page.
    PXMHoverWindowManager::sharedManager();
    if (toJumpUrl_ && !toJumpUrl_->empty()) {
        const std::string link = *toJumpUrl_;
        toJumpUrl_.reset();
        openLinkString(link, toJumpFromPush_);
    }
}

// A scene that connects again gets a new window and root, but the sockets,
// delegates and registrations of the first start stay as they are: doing
// them again would connect twice and deliver every event twice.
void AppDelegate::onStartService() {
    if (servicesStarted_) return;
    servicesStarted_ = true;
    PXMUserManager::refreshToken();
    if (sessionStartHook_) sessionStartHook_();
    PXMMarketSocket::sharedInstance().connect();
    PXMMarketClosePositionSocket::sharedInstance().connect();
    PXMBonusInfoManager::sharedManager();
    PXMRouter::doRegisterAllDefaultConfigRouters();
    PXMMarketManager::sharedInstance().config();
    // Fetched early for the symbol tags and leverages the order and list screens show.
    PXMCommonSymbolListManager::sharedManager();
    PXMMetaTraderACTManager::shardManager().config();
    PXMMetaTraderACTManager::shardManager().addDelegate(shared_from_this());
    PXMCommonNetwork::startAppWithModelClass(PXMCommonNetwork::ModelClass(), [](const PXMResponseResult&) {});
    registeNotifications();
    registerSocialPlatforms();
}

void AppDelegate::onMTAccountManagerCurrentAccountChanged() {
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    PXMMarketSocket::sharedInstance().updateGroup(account ? std::optional(account->groupId) : std::nullopt);
}

void AppDelegate::registerSocialPlatforms() {
    const auto& services = PXMServiceSettings::shared();
    std::vector<sdk::SocialPlatformConfig> platforms;
    if (!services.facebookAppID().empty()) {
        platforms.push_back({sdk::SocialPlatform::facebook, services.facebookAppID(), CommonKit::appName(), "",
                             services.facebookEndpoints().authorization, services.facebookEndpoints().token,
                             kFacebookSignInScope});
    } else {
        core::Log::warning(kAppLogTag, "no Facebook application in the settings: Facebook sign-in and sharing are off");
    }
    if (!services.googleClientID().empty()) {
        platforms.push_back({sdk::SocialPlatform::google, services.googleClientID(), "", services.googleRedirectUri(),
                             services.googleEndpoints().authorization, services.googleEndpoints().token,
                             kGoogleSignInScope});
    } else {
        core::Log::warning(kAppLogTag, "no Google client in the settings: Google sign-in is off");
    }
    if (!services.appleServiceID().empty()) {
        platforms.push_back({sdk::SocialPlatform::apple, services.appleServiceID(), "", "",
                             services.appleEndpoints().authorization, services.appleEndpoints().token,
                             kAppleSignInScope});
    } else {
        core::Log::warning(kAppLogTag, "no Apple sign-in service in the settings: Apple sign-in is off");
    }
    sdk::SocialShare::shared().registerPlatforms(platforms);
}

bool AppDelegate::rootIsUp() const {
    return window_ && std::dynamic_pointer_cast<PXMRTVC>(window_->rootViewController()) != nullptr;
}

void AppDelegate::handleWithURLString(const std::optional<std::string>& url, bool fromPush) {
    if (rootIsUp()) {
        openLinkString(url, fromPush);
        return;
    }
    toJumpUrl_ = url;
    toJumpFromPush_ = fromPush;
}

void AppDelegate::setRouteOpener(RouteOpener opener) { routeOpener() = std::move(opener); }

void AppDelegate::openLinkString(const std::optional<std::string>& url, bool fromPush) {
    if (!url || url->empty()) {
        core::Log::info("router", "router illegal");
        return;
    }
    bool taken = false;
    if (routeOpener()) {
        taken = routeOpener()(*url, fromPush);
    } else {
        taken = fromPush ? PXMRouter::openPushURLString(url) : PXMRouter::openURLString(url);
    }
    // The link itself is not logged: its query may carry the user's records.
    if (!taken) core::Log::info("router", "no route took the link");
}

void AppDelegate::pushLocalNotificationWithName(const std::string& title, const std::string& body,
                                                const nlohmann::ordered_json& userInfo) {
    core::UserNotificationCenter::current().add(
        {kLocalNotificationIdentifier, title, body, userInfo, kLocalNotificationDelayMs});
}

void AppDelegate::repostLocally(const nlohmann::ordered_json& userInfo) {
    nlohmann::ordered_json repost = userInfo.is_object() ? userInfo : nlohmann::ordered_json::object();
    repost["isLocal"] = "1";
    pushLocalNotificationWithName(alertText(userInfo, "title"), alertText(userInfo, "body"), repost);
}

void AppDelegate::registeNotifications() {
    auto& center = core::UserNotificationCenter::current();
    const auto weakSelf = core::weakSelf(this);
    center.setDeliveryHandler([weakSelf](const core::LocalNotificationRequest& request) {
        const auto self = weakSelf.lock();
        return self ? self->willPresentNotification(request.userInfo) : 0u;
    });
    // A click on a shown notification opens its link, as a tap on a phone's does.
    center.setActivationHandler([weakSelf](const nlohmann::ordered_json& userInfo) {
        if (const auto self = weakSelf.lock()) self->didReceiveNotificationResponse(userInfo);
    });
    center.requestAuthorization(core::kNotificationAlert | core::kNotificationBadge | core::kNotificationSound,
                                [](bool) {});
    sdk::PushMessaging::shared().registerForRemoteNotifications();
}

void AppDelegate::didFailToRegisterForRemoteNotifications(const std::string& reason) {
    core::Log::warning(kAppLogTag, "Unable to register for remote notifications: " + reason);
}

void AppDelegate::didReceiveRegistrationToken(const std::string& token) {
    PXMCommonNetwork::updateFCMToken(token, [](const PXMResponseResult& result) {
        core::Log::info(kAppLogTag, result.isSuccess() ? "push token uploaded" : "push token upload failed");
    });
}

unsigned AppDelegate::willPresentNotification(const nlohmann::ordered_json& userInfo) {
    const std::string link = pushLink(userInfo).value_or("");
    const bool reposted = isReposted(userInfo);
    if (link.starts_with(kAlarmLinkPrefix) && !reposted) {
        handleWithURLString(link, true);
        repostLocally(userInfo);
        return kNotShown;
    }
    if (link.starts_with(kDepositArrivedLinkPrefix)) {
        handleWithURLString(link, true);
        return kNotShown;
    }
    if (link.starts_with(kChatLinkPrefix) && !reposted) {
        repostLocally(userInfo);
        return kNotShown;
    }
    return kShown;
}

void AppDelegate::didReceiveNotificationResponse(const nlohmann::ordered_json& userInfo) {
    auto link = pushLink(userInfo);
    if (link && link->starts_with(kAlarmLinkPrefix)) *link += kDetailFlagSuffix;
    handleWithURLString(link, true);
}

void AppDelegate::didReceiveRemoteNotification(const nlohmann::ordered_json& userInfo) {
    const std::string link = pushLink(userInfo).value_or("");
    if (link.starts_with(kChatLinkPrefix)) handleWithURLString(link, true);
}

void AppDelegate::receivedWithMessage(const std::string& message) {
    (void)message;
    PXMUserManager::sharedManager().checkHasUnReadMessageAndNotice();
}

void AppDelegate::applicationDidBecomeActive(ui::Application& application) {
    (void)application;
    requestTracking();
    if (PXMGeneralConfigPreferences::enableScreenBright()) PXMGeneralConfigPreferences::updateScreenBright(true);
}

void AppDelegate::requestTracking() {
    idfv_ = core::Device::current().identifierForVendor();
    PXMGeneralConfigPreferences::setAdvertisingIdentifiers(idfa_, idfv_);
    auto& advertising = core::AdvertisingIdentifier::shared();
    if (advertising.trackingAuthorizationStatus() != core::TrackingAuthorizationStatus::NotDetermined) return;
    const auto weakSelf = core::weakSelf(this);
    advertising.requestTrackingAuthorization([weakSelf](core::TrackingAuthorizationStatus status) {
        const bool authorized = status == core::TrackingAuthorizationStatus::Authorized;
        auto& facebook = sdk::FacebookEvents::shared();
        facebook.setAdvertiserTrackingEnabled(authorized);
        facebook.setAdvertiserIDCollectionEnabled(authorized);
        if (const auto self = weakSelf.lock()) self->setIdfa(core::AdvertisingIdentifier::shared().identifier());
    });
}

void AppDelegate::setIdfa(const std::string& idfa) {
    if (idfa_ == idfa) return;
    idfa_ = idfa;
    PXMGeneralConfigPreferences::setAdvertisingIdentifiers(idfa_, idfv_);
    core::NotificationCenter::defaultCenter().post(PXMNetWorkConfig::kIDFADidChangeNotification);
}

bool AppDelegate::openURL(ui::Application& application, const std::string& url) {
    (void)application;
    if (url.starts_with(kAppSchemePrefix)) handleWithURLString(url);
    sdk::FacebookEvents::shared().openURL(url);
    return true;
}

bool AppDelegate::continueUserActivity(const std::string& activityType, const std::string& webpageURL) {
    if (activityType == kActivityTypeBrowsingWeb) handleWithURLString(webpageURL);
    return true;
}
