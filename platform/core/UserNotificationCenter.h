#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {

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

// Stand-in for the platform's user-notification centre. Nobody is asked
// anything: the authorisation status is what a test set, and a request for
// authorisation gets the answer a test configured (denied unless told
// otherwise). Local notifications wait as pending until their trigger time on
// the run loop's clock; then, when authorised, they count as delivered and
// go to the delivery handler (the application's foreground presentation).
// Unauthorised ones are dropped, as the platform drops them. Main thread only.
class UserNotificationCenter {
public:
    using DeliveryHandler = std::function<void(const LocalNotificationRequest&)>;

    static UserNotificationCenter& current();

    UserNotificationCenter();
    ~UserNotificationCenter();
    UserNotificationCenter(const UserNotificationCenter&) = delete;
    UserNotificationCenter& operator=(const UserNotificationCenter&) = delete;

    NotificationAuthorizationStatus authorizationStatus() const { return status_; }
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
    DeliveryHandler deliveryHandler_;
};

}  // namespace core
