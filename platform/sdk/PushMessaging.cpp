#include "sdk/PushMessaging.h"

#include "core/UserNotificationCenter.h"
#include "sdk/CallLog.h"

#include <string>

namespace sdk {

namespace {

std::shared_ptr<PushMessaging>& installedPushMessaging() {
    static std::shared_ptr<PushMessaging> service;
    return service;
}

// The push's "aps" → "alert" → key text; empty when the payload has none.
std::string pushAlertText(const nlohmann::ordered_json& userInfo, const char* key) {
    if (!userInfo.is_object()) return {};
    const auto aps = userInfo.find("aps");
    if (aps == userInfo.end() || !aps->is_object()) return {};
    const auto alert = aps->find("alert");
    if (alert == aps->end() || !alert->is_object()) return {};
    const auto text = alert->find(key);
    return text != alert->end() && text->is_string() ? text->get<std::string>() : std::string();
}

}  // namespace

PushMessaging& PushMessaging::shared() {
    if (!installedPushMessaging()) installedPushMessaging() = std::make_shared<PushMessagingStandIn>();
    return *installedPushMessaging();
}

void PushMessaging::install(std::shared_ptr<PushMessaging> service) { installedPushMessaging() = std::move(service); }

std::shared_ptr<PushMessagingStandIn> PushMessagingStandIn::install() {
    auto standIn = std::make_shared<PushMessagingStandIn>();
    PushMessaging::install(standIn);
    return standIn;
}

void PushMessagingStandIn::configure(const std::filesystem::path& serviceFile) {
    serviceFile_ = serviceFile;
    CallLog::shared().record("PushMessaging.configure");
}

void PushMessagingStandIn::setDelegate(const std::shared_ptr<PushMessagingDelegate>& delegate) {
    delegate_ = delegate;
    CallLog::shared().record("PushMessaging.setDelegate");
}

void PushMessagingStandIn::registerForRemoteNotifications() {
    ++registrationCount_;
    CallLog::shared().record("PushMessaging.registerForRemoteNotifications");
}

void PushMessagingStandIn::deliverRegistrationToken(const std::string& token) {
    if (const auto delegate = delegate_.lock()) delegate->didReceiveRegistrationToken(token);
}

unsigned PushMessagingStandIn::deliverInForeground(const nlohmann::ordered_json& userInfo) {
    const auto delegate = delegate_.lock();
    const unsigned presentation = delegate ? delegate->willPresentNotification(userInfo) : 0u;
    // Presented with an alert, the push shows as the platform shows it.
    if ((presentation & core::kNotificationAlert) != 0) {
        core::UserNotificationCenter::current().show({"push-" + std::to_string(++foregroundPushes_),
                                                      pushAlertText(userInfo, "title"), pushAlertText(userInfo, "body"),
                                                      userInfo, 0});
    }
    return presentation;
}

void PushMessagingStandIn::tapNotification(const nlohmann::ordered_json& userInfo) {
    if (const auto delegate = delegate_.lock()) delegate->didReceiveNotificationResponse(userInfo);
}

void PushMessagingStandIn::deliverInBackground(const nlohmann::ordered_json& userInfo) {
    if (const auto delegate = delegate_.lock()) delegate->didReceiveRemoteNotification(userInfo);
}

void PushMessagingStandIn::failRegistration(const std::string& reason) {
    if (const auto delegate = delegate_.lock()) delegate->didFailToRegisterForRemoteNotifications(reason);
}

}  // namespace sdk
