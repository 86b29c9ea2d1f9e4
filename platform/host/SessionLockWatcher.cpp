/*
 * Copies the application's screensaver-active property, inverted, into the shared ui::Application,
 * at construction and at each notification.
 */
#include "host/SessionLockWatcher.h"

#include "ui/window/Application.h"

#include <gtk/gtk.h>

namespace host {

SessionLockWatcher::SessionLockWatcher(GtkApplication* application)
    : application_(GTK_APPLICATION(g_object_ref(application))) {
    handler_ = g_signal_connect(application_, "notify::screensaver-active",
                                G_CALLBACK(+[](GObject*, GParamSpec*, gpointer self) {
                                    static_cast<SessionLockWatcher*>(self)->update();
                                }),
                                this);
    // The signal tells of later changes only; this reads a session that is already locked.
    update();
}

SessionLockWatcher::~SessionLockWatcher() {
    // The handler holds a bare pointer to this watcher, which the application may outlive.
    g_signal_handler_disconnect(application_, handler_);
    g_object_unref(application_);
}

void SessionLockWatcher::update() {
    gboolean locked = FALSE;
    g_object_get(application_, "screensaver-active", &locked, nullptr);
    ui::Application::shared().setProtectedDataAvailable(!locked);
}

}  // namespace host
