/*
 * Runs a private D-Bus session bus for a test and answers on it as a desktop's notification
 * service and session manager. The constructor starts the bus and a thread with its own main loop,
 * and returns once that thread has exported its objects and requested their names. Calls then
 * reach handle on that thread, which records them under mutex_, while the test reads copies from
 * its own thread and can send a click back. Destruction ends the thread first, then the bus, and
 * gives back the environment last.
 */
#include "platform/host/FakeDesktopBus.h"

#include <gio/gio.h>
#include <pango/pangocairo.h>

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>

namespace {

// The order matters, since serve picks the interfaces by index: 0 for notifications, 1 for the
// session manager. GDBus checks a call's arguments against these signatures before passing it on,
// so the format strings in handle must agree with them.
constexpr const char* kFakeDesktopInterfaces = R"(
<node>
  <interface name='org.freedesktop.Notifications'>
    <method name='Notify'>
      <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>
      <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>
      <arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>
    </method>
    <method name='CloseNotification'><arg type='u' direction='in'/></method>
    <method name='GetCapabilities'><arg type='as' direction='out'/></method>
    <signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>
    <signal name='NotificationClosed'><arg type='u'/><arg type='u'/></signal>
  </interface>
  <interface name='org.gnome.SessionManager'>
    <method name='RegisterClient'>
      <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='o' direction='out'/>
    </method>
    <method name='Inhibit'>
      <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>
      <arg type='u' direction='in'/><arg type='u' direction='out'/>
    </method>
    <method name='Uninhibit'><arg type='u' direction='in'/></method>
    <method name='IsInhibited'><arg type='u' direction='in'/><arg type='b' direction='out'/></method>
  </interface>
</node>)";

// Shared by every instance, so a wake-up alone proves nothing; each constructor waits for its own
// ready_.
std::condition_variable& fakeBusReady() {
    static std::condition_variable ready;
    return ready;
}

// Receives the calls of both interfaces and drops the path and interface name, so handle tells
// calls apart by method name alone.
void fakeBusMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    static_cast<FakeDesktopBus*>(self)->handle(method, parameters, invocation);
}

// The stopped test bus, kept for the rest of the process (~FakeDesktopBus).
GTestDBus*& stoppedBus() {
    static GTestDBus* bus = nullptr;
    return bus;
}

// Blocks until the bus has answered, so the request is settled before serve reports that it is
// ready.
void ownFakeBusName(GDBusConnection* connection, const char* name) {
    GVariant* reply = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", name, 4u),
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
}

// The font map reads the font configuration on a thread of its own, and that
// reads the environment: it has finished before the bus changes variables,
// or the two race in the C library's environment.
void waitForTheFontConfiguration() {
    // Listing the families makes the font map finish loading. Only the array is the caller's to
    // free; the families belong to the map.
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
    g_free(families);
}

}  // namespace

// The variables the test bus takes away (it unsets the display too) and
// gives back when it goes.
const char* const kFakeBusKeptVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"};

FakeDesktopBus::FakeDesktopBus(bool withNotifications) {
    waitForTheFontConfiguration();
    for (const char* name : kFakeBusKeptVariables) {
        const char* value = g_getenv(name);
        // An unset variable is kept as nullopt, apart from one set to an empty string, so that the
        // destructor can unset it again.
        keptVariables_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    // The bus's watcher process outlives the test; it must not hold the
    // test's output open, or whoever reads that output waits for it.
    const int out = dup(STDOUT_FILENO);
    const int err = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Child processes inherit these two descriptors, so they point at /dev/null just while the bus
    // starts.
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    g_test_dbus_up(bus_);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    close(out);
    close(err);
    close(devNull);
    restoreDisplay();
    // A context of its own lets the thread answer while the test's thread is blocked in a
    // synchronous call or not turning its loop.
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    // Starts after bus_, context_ and loop_ are set, because serve uses all three.
    thread_ = std::thread([this, withNotifications] { serve(withNotifications); });
    std::unique_lock lock(mutex_);
    fakeBusReady().wait(lock, [this] { return ready_; });
}

FakeDesktopBus::~FakeDesktopBus() {
    g_main_loop_quit(loop_);
    // Once joined, serve has closed its connection, so nothing still uses the loop, the context or
    // the bus released below.
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
    // GTK's application, and the session client it registered, keep the
    // session bus connection after the window has gone, so the test bus's
    // usual end would wait half a minute for a last user that never lets go.
    // The bus stops at once instead, with the connection told not to end the
    // process when it closes. Its last reference is kept, since letting go of
    // it would end it the usual way, wait included; a process holds one such
    // bus in its life.
    if (GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(session, FALSE);
        g_object_unref(session);
    }
    g_test_dbus_stop(bus_);
    stoppedBus() = bus_;
    for (const auto& [name, value] : keptVariables_) {
        if (value) {
            g_setenv(name.c_str(), value->c_str(), TRUE);
        } else {
            g_unsetenv(name.c_str());
        }
    }
}

void FakeDesktopBus::restoreDisplay() {
    for (const auto& [name, value] : keptVariables_) {
        // The session address is left out, as it now names the test bus; putting the old one back
        // here would lead the program under test to the real desktop.
        if (name != "DBUS_SESSION_BUS_ADDRESS" && value) g_setenv(name.c_str(), value->c_str(), TRUE);
    }
}

void FakeDesktopBus::serve(bool withNotifications) {
    // GDBus delivers calls in the context that is the thread's default when an object is
    // registered, so this comes before the registrations.
    g_main_context_push_thread_default(context_);
    connection_ = g_dbus_connection_new_for_address_sync(
        g_test_dbus_get_bus_address(bus_),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kFakeDesktopInterfaces, nullptr);
    static const GDBusInterfaceVTable vtable = {&fakeBusMethodCall, nullptr, nullptr, {}};
    std::vector<guint> objects;
    // Without notifications neither the object nor the name exists, so a client finds no such
    // service. Each object is registered before its name is requested, so whoever sees the name
    // can already call it.
    if (withNotifications) {
        objects.push_back(g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications",
                                                            node->interfaces[0], &vtable, this, nullptr, nullptr));
        ownFakeBusName(connection_, "org.freedesktop.Notifications");
    }
    objects.push_back(g_dbus_connection_register_object(connection_, "/org/gnome/SessionManager", node->interfaces[1],
                                                        &vtable, this, nullptr, nullptr));
    ownFakeBusName(connection_, "org.gnome.SessionManager");
    {
        // Setting the flag under the lock keeps the wake-up from falling between the constructor's
        // check and its sleep.
        std::lock_guard lock(mutex_);
        ready_ = true;
    }
    fakeBusReady().notify_all();
    g_main_loop_run(loop_);
    for (const guint object : objects) g_dbus_connection_unregister_object(connection_, object);
    g_dbus_node_info_unref(node);
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
    g_main_context_pop_thread_default(context_);
}

// Runs on the serving thread. Each branch must answer the invocation exactly once, since returning
// a value gives up its reference.
void FakeDesktopBus::handle(const std::string& method, void* parametersData, void* invocationData) {
    auto* parameters = static_cast<GVariant*>(parametersData);
    auto* invocation = static_cast<GDBusMethodInvocation*>(invocationData);
    std::lock_guard lock(mutex_);
    if (method == "Notify") {
        const gchar* summary = nullptr;
        const gchar* body = nullptr;
        const gchar** actions = nullptr;
        // The strings are borrowed from parameters and copied into the record below; only the
        // actions array is allocated, so it alone is freed.
        g_variant_get(parameters, "(&su&s&s&s^a&s@a{sv}i)", nullptr, nullptr, nullptr, &summary, &body, &actions,
                      nullptr, nullptr);
        // Ids count from 1 and entries are never removed, so none is reused: with two recorded,
        // the next gets 3.
        Notification shown{static_cast<uint32_t>(notifications_.size() + 1), summary, body, {}};
        for (const gchar** action = actions; action && *action; ++action) shown.actions.emplace_back(*action);
        g_free(actions);
        notifications_.push_back(shown);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", shown.id));
    } else if (method == "GetCapabilities") {
        const gchar* capabilities[] = {"actions", "body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else if (method == "RegisterClient") {
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", "/org/gnome/SessionManager/Client1"));
    } else if (method == "Inhibit") {
        guint flags = 0;
        g_variant_get(parameters, "(&su&su)", nullptr, nullptr, nullptr, &flags);
        // A released inhibit stays in the list, so cookies stay unique and a test can still see
        // it: after one was released, the next gets cookie 2.
        inhibits_.push_back({static_cast<uint32_t>(inhibits_.size() + 1), flags, false});
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", inhibits_.back().cookie));
    } else if (method == "Uninhibit") {
        guint cookie = 0;
        g_variant_get(parameters, "(u)", &cookie);
        // Release is lasting, and an unknown cookie changes nothing.
        for (Inhibit& inhibit : inhibits_) inhibit.released = inhibit.released || inhibit.cookie == cookie;
        g_dbus_method_invocation_return_value(invocation, nullptr);
    } else if (method == "IsInhibited") {
        guint flags = 0;
        g_variant_get(parameters, "(u)", &flags);
        bool held = false;
        // One shared bit is enough: an unreleased inhibit with flags 8 answers true to 12 and
        // false to 4.
        for (const Inhibit& inhibit : inhibits_) held = held || (!inhibit.released && (inhibit.flags & flags) != 0);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", held));
    } else {
        // An empty reply suits CloseNotification, which is declared without results.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
}

std::vector<FakeDesktopBus::Notification> FakeDesktopBus::notifications() const {
    std::lock_guard lock(mutex_);
    return notifications_;
}

// Returns a snapshot, so a release that arrives later shows only in a fresh call.
std::vector<FakeDesktopBus::Inhibit> FakeDesktopBus::inhibits() const {
    std::lock_guard lock(mutex_);
    return inhibits_;
}

// Broadcasts the signal without checking id against the recorded notifications. The receiver
// reacts only once its own loop has run.
void FakeDesktopBus::clickNotification(uint32_t id) {
    g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", "ActionInvoked", g_variant_new("(us)", id, "default"),
                                  nullptr);
}
