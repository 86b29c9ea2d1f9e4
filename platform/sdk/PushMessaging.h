#pragma once

#include "core/UserNotificationCenter.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace sdk {

// What the push service tells the application. A notification is its user
// info: the payload the server sent ("aps" with "alert" and "link", and any
// key of the application's own).
class PushMessagingDelegate {
public:
    virtual ~PushMessagingDelegate() = default;

    // A new registration token for this installation; may come more than once.
    virtual void didReceiveRegistrationToken(const std::string& token) { (void)token; }
    // A notification arrives while the application is in front; answers how
    // it is presented: a set of core::kNotificationAlert, kNotificationBadge
    // and kNotificationSound, none when it is not shown.
    virtual unsigned willPresentNotification(const nlohmann::ordered_json& userInfo) {
        (void)userInfo;
        return core::kNotificationAlert | core::kNotificationBadge;
    }
    // The user tapped a notification.
    virtual void didReceiveNotificationResponse(const nlohmann::ordered_json& userInfo) { (void)userInfo; }
    // A notification reached the running application without being shown.
    virtual void didReceiveRemoteNotification(const nlohmann::ordered_json& userInfo) { (void)userInfo; }
    virtual void didFailToRegisterForRemoteNotifications(const std::string& reason) { (void)reason; }
};

// The push-messaging service together with the crash-report and analytics
// services that are configured from the same service file, and the
// platform's registration for remote notifications. The delegate is held weakly.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    // The service in use; a PushMessagingStandIn unless another was installed.
    static PushMessaging& shared();
    static void install(std::shared_ptr<PushMessaging> service);

    // Configures messaging, crash reports and analytics from the service file.
    virtual void configure(const std::filesystem::path& serviceFile) = 0;
    virtual void setDelegate(const std::shared_ptr<PushMessagingDelegate>& delegate) = 0;
    virtual void registerForRemoteNotifications() = 0;
};

// Reaches nothing: records its calls in the CallLog; a test scripts what the
// service would deliver (a token, a notification in front or in the
// background, a tap) and it goes to the delegate.
class PushMessagingStandIn : public PushMessaging {
public:
    // A fresh stand-in, installed as the shared service.
    static std::shared_ptr<PushMessagingStandIn> install();

    void configure(const std::filesystem::path& serviceFile) override;
    void setDelegate(const std::shared_ptr<PushMessagingDelegate>& delegate) override;
    void registerForRemoteNotifications() override;

    const std::filesystem::path& serviceFile() const { return serviceFile_; }
    int registrationCount() const { return registrationCount_; }

    // Each hands the event to the delegate; nothing happens without one.
    void deliverRegistrationToken(const std::string& token);
    // How the delegate had it presented; none without a delegate. With an
    // alert the push is shown through core::UserNotificationCenter, under
    // the identifier "push-N" (N counts the pushes shown).
    unsigned deliverInForeground(const nlohmann::ordered_json& userInfo);
    void tapNotification(const nlohmann::ordered_json& userInfo);
    void deliverInBackground(const nlohmann::ordered_json& userInfo);
    void failRegistration(const std::string& reason);

private:
    std::filesystem::path serviceFile_;
    int registrationCount_ = 0;
    int foregroundPushes_ = 0;
    std::weak_ptr<PushMessagingDelegate> delegate_;
};

}  // namespace sdk
