/*
 * Creates and registers the GtkApplication in the constructor and holds its own reference to it
 * until the destructor; a failed registration is logged, not fatal, and shows afterwards in
 * reachesDesktop().
 */
#include "host/DesktopApplication.h"

#include "core/Log.h"

#include <gtk/gtk.h>

namespace host {

DesktopApplication::DesktopApplication()
    : application_(gtk_application_new(kApplicationId, G_APPLICATION_NON_UNIQUE)) {
    // The session tells a registered application when its screen locks.
    g_object_set(application_, "register-session", TRUE, nullptr);
    GError* error = nullptr;
    if (!g_application_register(G_APPLICATION(application_), nullptr, &error)) {
        core::Log::warning("host", "the application could not be registered with the desktop");
        g_clear_error(&error);
    }
}

DesktopApplication::~DesktopApplication() { g_object_unref(application_); }

// The registration check comes first because GIO lets the bus connection be asked for only once
// the application is registered.
bool DesktopApplication::reachesDesktop() const {
    return g_application_get_is_registered(G_APPLICATION(application_)) &&
           g_application_get_dbus_connection(G_APPLICATION(application_)) != nullptr;
}

void DesktopApplication::addWindow(GtkWindow* window) { gtk_application_add_window(application_, window); }

}  // namespace host
