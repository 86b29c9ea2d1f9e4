#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {

class NotificationDisplay;
class Timer;

enum class NotificationAuthorizationStatus { NotDetermined, Denied, Authorized, Provisional };

// What an authorisation request asks for; combine with |.
enum NotificationAuthorizationOption : unsigned {
    kNotificationBadge = 1u << 0,
    kNotificationSound = 1u << 1,
    kNotificationAlert = 1u << 2,
};

// A local notification to show once its trigger time has passed.
struct LocalNotificationRequest {
    std::string identifier;
    std::string title;
    std::string body;
    nlohmann::ordered_json userInfo;
    int64_t triggerAfterMs = 0;

    bool operator==(const LocalNotificationRequest&) const = default;
};

// The platform's user-notification centre. With a display (the desktop's
// notification service, installed by the window host) an authorisation
// request is granted where a notification service is present and denied
// otherwise, and shown notifications appear on the desktop. Without one
// (headless, in tests) nobody is asked anything: the authorisation status is
// what a test set, and a request gets the answer a test configured (denied
// unless told otherwise); shown notifications are only kept.
//
// Local notifications wait as pending until their trigger time on the run
// loop's clock; then, when authorised, they count as delivered and go to the
// delivery handler (the application's foreground presentation), which
// answers how they are presented: with kNotificationAlert they are shown.
// Unauthorised ones are dropped, as the platform drops them. Activating a
// shown notification (a click on it) hands its user info to the activation
// handler; the user info never leaves the process, the display only learns
// the identifier. Main thread only.
class UserNotificationCenter {
public:
    // Answers a set of kNotificationAlert, kNotificationBadge and kNotificationSound.
    using DeliveryHandler = std::function<unsigned(const LocalNotificationRequest&)>;
    using ActivationHandler = std::function<void(const nlohmann::ordered_json& userInfo)>;
    // The shown notifications kept, the latest last.
    static constexpr std::size_t kShownKept = 32;

    static UserNotificationCenter& current();

    UserNotificationCenter();
    ~UserNotificationCenter();
    UserNotificationCenter(const UserNotificationCenter&) = delete;
    UserNotificationCenter& operator=(const UserNotificationCenter&) = delete;

    NotificationAuthorizationStatus authorizationStatus() const { return status_; }
    // The application's notification settings as a phone reports them: the
    // answer comes later, on the main thread, with the status as it stands
    // then, so that no caller decides anything inside the asking call.
    void getNotificationSettings(std::function<void(NotificationAuthorizationStatus status)> completion);
    // While undetermined, the status becomes the configured answer. The
    // completion runs later on the main thread with whether notifications are allowed.
    void requestAuthorization(unsigned options, std::function<void(bool granted)> completion);

    // A pending request with the same identifier is replaced.
    void add(LocalNotificationRequest request);
    void removePending(const std::vector<std::string>& identifiers);
    void removeAllPending();
    // In the order they were added.
    std::vector<LocalNotificationRequest> pending() const;
    std::vector<LocalNotificationRequest> delivered() const { return delivered_; }
    void setDeliveryHandler(DeliveryHandler handler) { deliveryHandler_ = std::move(handler); }

    // Shows the notification now, when authorised (a push that came while
    // the application is in front, presented with an alert).
    void show(const LocalNotificationRequest& request);
    // The notifications shown, oldest first (at most kShownKept).
    const std::vector<LocalNotificationRequest>& shown() const { return shown_; }
    // The person activated the shown notification of that identifier (the
    // latest one): its user info goes to the activation handler. False for
    // an identifier not shown.
    bool activate(const std::string& identifier);
    void setActivationHandler(ActivationHandler handler) { activationHandler_ = std::move(handler); }

    // The desktop's notification service; none to only keep what is shown.
    void setDisplay(std::shared_ptr<NotificationDisplay> display) { display_ = std::move(display); }

    // For tests: the status as it stands, the answer a request would get, and
    // the options of every request made.
    void setAuthorizationStatus(NotificationAuthorizationStatus status) { status_ = status; }
    void setAuthorizationAnswer(NotificationAuthorizationStatus answer) { answer_ = answer; }
    std::vector<unsigned> requestedOptions() const { return requestedOptions_; }
    void reset();

private:
    struct Pending {
        LocalNotificationRequest request;
        std::shared_ptr<Timer> trigger;
    };

    bool authorized() const;
    void fire(const std::string& identifier);

    NotificationAuthorizationStatus status_ = NotificationAuthorizationStatus::NotDetermined;
    NotificationAuthorizationStatus answer_ = NotificationAuthorizationStatus::Denied;
    std::vector<unsigned> requestedOptions_;
    std::vector<Pending> pending_;
    std::vector<LocalNotificationRequest> delivered_;
    std::vector<LocalNotificationRequest> shown_;
    DeliveryHandler deliveryHandler_;
    ActivationHandler activationHandler_;
    std::shared_ptr<NotificationDisplay> display_;
};

}  // namespace core
