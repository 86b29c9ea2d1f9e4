#include "core/UserNotificationCenter.h"

#include "core/RunLoop.h"
#include "core/Timer.h"

#include <algorithm>

namespace core {

UserNotificationCenter& UserNotificationCenter::current() {
    static UserNotificationCenter center;
    return center;
}

// The run loop is made first so that it outlives the centre, whose destructor
// still stops the triggers it scheduled there.
UserNotificationCenter::UserNotificationCenter() { RunLoop::main(); }

UserNotificationCenter::~UserNotificationCenter() { removeAllPending(); }

void UserNotificationCenter::requestAuthorization(unsigned options, std::function<void(bool granted)> completion) {
    requestedOptions_.push_back(options);
    if (status_ == NotificationAuthorizationStatus::NotDetermined) status_ = answer_;
    dispatchMain([completion = std::move(completion), granted = authorized()] {
        if (completion) completion(granted);
    });
}

void UserNotificationCenter::add(LocalNotificationRequest request) {
    removePending({request.identifier});
    const std::string identifier = request.identifier;
    auto trigger = Timer::schedule(request.triggerAfterMs, false, [this, identifier](Timer&) { fire(identifier); });
    pending_.push_back({std::move(request), std::move(trigger)});
}

void UserNotificationCenter::removePending(const std::vector<std::string>& identifiers) {
    std::erase_if(pending_, [&identifiers](Pending& pending) {
        if (std::find(identifiers.begin(), identifiers.end(), pending.request.identifier) == identifiers.end()) {
            return false;
        }
        pending.trigger->invalidate();
        return true;
    });
}

void UserNotificationCenter::removeAllPending() {
    for (auto& pending : pending_) pending.trigger->invalidate();
    pending_.clear();
}

std::vector<LocalNotificationRequest> UserNotificationCenter::pending() const {
    std::vector<LocalNotificationRequest> requests;
    for (const auto& pending : pending_) requests.push_back(pending.request);
    return requests;
}

void UserNotificationCenter::reset() {
    removeAllPending();
    status_ = NotificationAuthorizationStatus::NotDetermined;
    answer_ = NotificationAuthorizationStatus::Denied;
    requestedOptions_.clear();
    delivered_.clear();
    deliveryHandler_ = nullptr;
}

bool UserNotificationCenter::authorized() const {
    return status_ == NotificationAuthorizationStatus::Authorized ||
           status_ == NotificationAuthorizationStatus::Provisional;
}

void UserNotificationCenter::fire(const std::string& identifier) {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&identifier](const Pending& pending) {
        return pending.request.identifier == identifier;
    });
    if (found == pending_.end()) return;
    LocalNotificationRequest request = std::move(found->request);
    pending_.erase(found);
    if (!authorized()) return;
    delivered_.push_back(request);
    if (deliveryHandler_) deliveryHandler_(request);
}

}  // namespace core
