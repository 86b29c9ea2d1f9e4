#pragma once

#include <functional>
#include <string>

namespace core {

// Where the notifications the user-notification centre shows appear: the
// desktop's notification service. Without one (headless, in tests) the
// centre only keeps what it showed.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;

    // Answers on the main loop, later, whether a notification service is
    // there to show notifications.
    virtual void queryAvailable(std::function<void(bool available)> completion) = 0;
    // Shows the notification; one shown earlier with the same identifier is
    // replaced. Activating it goes to UserNotificationCenter::activate.
    virtual void show(const std::string& identifier, const std::string& title, const std::string& body) = 0;
};

}  // namespace core
