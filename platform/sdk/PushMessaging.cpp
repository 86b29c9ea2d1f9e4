#include "sdk/PushMessaging.h"

#include "sdk/CallLog.h"

namespace sdk {

namespace {

std::shared_ptr<PushMessaging>& installedPushMessaging() {
    static std::shared_ptr<PushMessaging> service;
    return service;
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
    return delegate ? delegate->willPresentNotification(userInfo) : 0u;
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
