/*
 * Carries a local notification from its scheduling to a click. add puts the request in pending_
 * with its own timer; when that fires, fire takes it out, records it in delivered_ and asks the
 * delivery handler; show keeps it in shown_ and passes it to the display; activate looks it up
 * there. Authorisation is checked when a notification fires or is shown, not when it is added.
 */
#include "core/UserNotificationCenter.h"

#include "core/NotificationDisplay.h"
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

void UserNotificationCenter::getNotificationSettings(
    std::function<void(NotificationAuthorizationStatus status)> completion) {
    if (!completion) return;
    dispatchMain([this, completion = std::move(completion)] { completion(status_); });
}

void UserNotificationCenter::requestAuthorization(unsigned options, std::function<void(bool granted)> completion) {
    requestedOptions_.push_back(options);
    if (status_ == NotificationAuthorizationStatus::NotDetermined && display_) {
        // As a phone asks the person, the desktop is asked whether anything
        // can show notifications at all.
        display_->queryAvailable([this, completion = std::move(completion)](bool available) {
            // The answer may arrive after the status was set by other means, so only an
            // undetermined status takes it; the completion reports whatever the status is by then.
            if (status_ == NotificationAuthorizationStatus::NotDetermined) {
                status_ = available ? NotificationAuthorizationStatus::Authorized : NotificationAuthorizationStatus::Denied;
            }
            if (completion) completion(authorized());
        });
        return;
    }
    if (status_ == NotificationAuthorizationStatus::NotDetermined) status_ = answer_;
    dispatchMain([completion = std::move(completion), granted = authorized()] {
        if (completion) completion(granted);
    });
}

void UserNotificationCenter::add(LocalNotificationRequest request) {
    // Keeps identifiers unique in pending_, which fire relies on to find the right entry; a
    // replaced request moves to the end.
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
        // A trigger left running would fire for a later request that reuses the identifier.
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

void UserNotificationCenter::show(const LocalNotificationRequest& request) {
    if (!authorized()) return;
    // Makes room first, so that the list never exceeds kShownKept: the 33rd notification pushes
    // out the first.
    if (shown_.size() >= kShownKept) shown_.erase(shown_.begin());
    shown_.push_back(request);
    if (display_) display_->show(request.identifier, request.title, request.body);
}

bool UserNotificationCenter::activate(const std::string& identifier) {
    const auto found = std::find_if(shown_.rbegin(), shown_.rend(), [&identifier](const LocalNotificationRequest& shown) {
        return shown.identifier == identifier;
    });
    if (found == shown_.rend()) return false;
    // A copy, since the handler may call show or reset, which would invalidate found.
    const nlohmann::ordered_json userInfo = found->userInfo;
    if (activationHandler_) activationHandler_(userInfo);
    return true;
}

// The display stays installed, so with one in place the next authorisation request still asks it
// and does not use answer_.
void UserNotificationCenter::reset() {
    removeAllPending();
    status_ = NotificationAuthorizationStatus::NotDetermined;
    answer_ = NotificationAuthorizationStatus::Denied;
    requestedOptions_.clear();
    delivered_.clear();
    shown_.clear();
    deliveryHandler_ = nullptr;
    activationHandler_ = nullptr;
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
    // Taken out before the handler runs, so that the handler may add or remove pending requests,
    // even under this identifier.
    LocalNotificationRequest request = std::move(found->request);
    pending_.erase(found);
    if (!authorized()) return;
    delivered_.push_back(request);
    // Without a handler the notification is shown. A handler answering badge and sound gives 1 | 2
    // = 3, and 3 & 4 is 0: delivered, but not shown.
    const unsigned presentation = deliveryHandler_ ? deliveryHandler_(request) : kNotificationAlert;
    if ((presentation & kNotificationAlert) != 0) show(request);
}

}  // namespace core
