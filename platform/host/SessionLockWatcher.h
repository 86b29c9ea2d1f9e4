#pragma once

typedef struct _GtkApplication GtkApplication;

namespace host {

// Tells the application when the desktop session locks and unlocks, as a
// phone tells of its protected data: GTK's screensaver-active flag of the
// application (set while the session's screen locker is up) becomes
// ui::Application's protected-data availability.
class SessionLockWatcher {
public:
    explicit SessionLockWatcher(GtkApplication* application);
    ~SessionLockWatcher();
    SessionLockWatcher(const SessionLockWatcher&) = delete;
    SessionLockWatcher& operator=(const SessionLockWatcher&) = delete;

private:
    void update();

    GtkApplication* application_;
    unsigned long handler_ = 0;
};

}  // namespace host
