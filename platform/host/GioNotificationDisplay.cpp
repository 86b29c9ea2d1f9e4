/*
 * Finds out whether a notification service can be had by asking the session bus up to two
 * questions, and sends notifications through the application. queryAvailable() allocates a
 * ServiceQuery, which travels as user data between askBusForNames() and namesAnswered() until an
 * answer settles it. The query does not refer to the display, so it can finish after the display
 * is gone.
 */
#include "host/GioNotificationDisplay.h"

#include "core/RunLoop.h"
#include "core/UserNotificationCenter.h"

#include <gio/gio.h>

#include <memory>
#include <string>

namespace host {

namespace {

constexpr const char* kBusName = "org.freedesktop.DBus";
constexpr const char* kBusPath = "/org/freedesktop/DBus";

// One question to the bus: the names that run now, then those it can start.
struct ServiceQuery {
    // A reference of the query's own, taken in queryAvailable() and dropped in namesAnswered()
    // once the answer is final.
    GDBusConnection* connection;
    std::function<void(bool)> completion;
    bool askedActivatable = false;
};

bool namesHoldAService(GVariant* reply) {
    GVariantIter* names = nullptr;
    g_variant_get(reply, "(as)", &names);
    bool found = false;
    const gchar* name = nullptr;
    // "&s" borrows each name from the reply, so no name is freed here and the reply must outlive
    // the loop.
    while (g_variant_iter_loop(names, "&s", &name)) {
        const std::string text(name);
        found = found || text == GioNotificationDisplay::kFreedesktopService || text == GioNotificationDisplay::kGtkService;
    }
    g_variant_iter_free(names);
    return found;
}

void askBusForNames(ServiceQuery* query);

// Takes the query back from the call's user data: it is either released into the second call or
// freed here after its completion ran. A failed call gives a null reply and counts as not found,
// so a failed first question still leads to the second.
void namesAnswered(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<ServiceQuery> query(static_cast<ServiceQuery*>(data));
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
    const bool found = reply && namesHoldAService(reply);
    if (reply) g_variant_unref(reply);
    if (!found && !query->askedActivatable) {
        // Set before asking again: it selects the second question and stops a third.
        query->askedActivatable = true;
        askBusForNames(query.release());
        return;
    }
    g_object_unref(query->connection);
    query->completion(found);
}

void askBusForNames(ServiceQuery* query) {
    g_dbus_connection_call(query->connection, kBusName, kBusPath, kBusName,
                           query->askedActivatable ? "ListActivatableNames" : "ListNames", nullptr,
                           G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &namesAnswered, query);
}

}  // namespace

GioNotificationDisplay::GioNotificationDisplay(GApplication* application)
    : application_(G_APPLICATION(g_object_ref(application))),
      action_(g_simple_action_new(kActivateAction, G_VARIANT_TYPE_STRING)) {
    g_signal_connect(action_, "activate", G_CALLBACK(+[](GSimpleAction*, GVariant* parameter, gpointer) {
                         // Only an identifier comes in; an unknown one opens nothing.
                         core::UserNotificationCenter::current().activate(g_variant_get_string(parameter, nullptr));
                     }),
                     nullptr);
    g_action_map_add_action(G_ACTION_MAP(application_), G_ACTION(action_));
}

GioNotificationDisplay::~GioNotificationDisplay() {
    // The application's action map holds a reference besides action_, so the action is removed
    // from the map as well as unreferenced.
    g_action_map_remove_action(G_ACTION_MAP(application_), kActivateAction);
    g_object_unref(action_);
    g_object_unref(application_);
}

void GioNotificationDisplay::queryAvailable(std::function<void(bool available)> completion) {
    GDBusConnection* connection =
        g_application_get_is_registered(application_) ? g_application_get_dbus_connection(application_) : nullptr;
    // With no connection there is nobody to ask: the answer is false and no query is allocated.
    if (!connection) {
        core::dispatchMain([completion = std::move(completion)] { completion(false); });
        return;
    }
    askBusForNames(new ServiceQuery{G_DBUS_CONNECTION(g_object_ref(connection)), std::move(completion)});
}

void GioNotificationDisplay::show(const std::string& identifier, const std::string& title, const std::string& body) {
    // Without a session bus GIO has nowhere to send it.
    if (!g_application_get_is_registered(application_) || !g_application_get_dbus_connection(application_)) return;
    const char* name = g_get_application_name();
    // An empty title falls back to the application's name, and to a fixed word when that is unset.
    GNotification* notification = g_notification_new(!title.empty() ? title.c_str() : name ? name : "vexlin");
    if (!body.empty()) g_notification_set_body(notification, body.c_str());
    const std::string action = std::string("app.") + kActivateAction;
    // The target is a string, as the action's parameter type requires; the notification takes over
    // the new floating variant, so it is not unreferenced here.
    g_notification_set_default_action_and_target_value(notification, action.c_str(),
                                                       g_variant_new_string(identifier.c_str()));
    // Sending again under the same identifier replaces the earlier notification.
    g_application_send_notification(application_, identifier.c_str(), notification);
    g_object_unref(notification);
}

}  // namespace host
