#pragma once

#include "core/NotificationCenter.h"

#include <vector>

typedef struct _GtkApplication GtkApplication;
typedef struct _GtkWindow GtkWindow;

namespace host {

// Keeps the desktop from dimming, locking or going idle while the
// application asks for it (ui::Application::isIdleTimerDisabled, the
// keep-screen-on setting) and is in front (not in the background): an idle
// inhibit of the GTK application for its window, released as soon as
// either ends, and when the inhibitor goes.
class IdleInhibitor {
public:
    IdleInhibitor(GtkApplication* application, GtkWindow* window);
    ~IdleInhibitor();
    IdleInhibitor(const IdleInhibitor&) = delete;
    IdleInhibitor& operator=(const IdleInhibitor&) = delete;

    // The desktop's cookie for the inhibit held; 0 while none is.
    unsigned cookie() const { return cookie_; }

private:
    void update();
    void release();

    GtkApplication* application_;
    GtkWindow* window_;
    unsigned cookie_ = 0;
    std::vector<core::NotificationCenter::Token> observers_;
};

}  // namespace host
