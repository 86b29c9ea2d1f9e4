#pragma once

#include "core/NotificationDisplay.h"

typedef struct _GApplication GApplication;
typedef struct _GSimpleAction GSimpleAction;

namespace host {

// Notifications on the desktop, sent through the application (GIO's
// notifications: the desktop's notification service). They are available
// where a notification service runs or can be started on the session bus.
// A click on one activates the application's "activate-notification"
// action with the notification's identifier, which goes to
// core::UserNotificationCenter::activate; its user info stays in the process.
class GioNotificationDisplay final : public core::NotificationDisplay {
public:
    static constexpr const char* kActivateAction = "activate-notification";
    // The names a notification service answers on the session bus.
    static constexpr const char* kFreedesktopService = "org.freedesktop.Notifications";
    static constexpr const char* kGtkService = "org.gtk.Notifications";

    explicit GioNotificationDisplay(GApplication* application);
    ~GioNotificationDisplay() override;
    GioNotificationDisplay(const GioNotificationDisplay&) = delete;
    GioNotificationDisplay& operator=(const GioNotificationDisplay&) = delete;

    void queryAvailable(std::function<void(bool available)> completion) override;
    void show(const std::string& identifier, const std::string& title, const std::string& body) override;

private:
    GApplication* application_;
    GSimpleAction* action_;
};

}  // namespace host
