/*
 * Provides a GObject that implements GInitable and GNetworkMonitor over plain fields, so a test
 * decides what code reading the network state sees. The wrapper creates one instance and holds its
 * reference until it is destroyed. set() writes the fields and then emits the signals, and readers
 * get the values back through the overridden properties. Handlers run in the caller's thread,
 * before set() returns.
 */
#include "FakeNetworkMonitor.h"

namespace {

struct FakeMonitor {
    // GObject needs the parent instance first, as casts between the two types reuse the same
    // pointer.
    GObject parent;
    gboolean available;
    gboolean metered;
    GNetworkConnectivity connectivity;
};

struct FakeMonitorClass {
    GObjectClass parent;
};

// Ids start at 1 because GObject reserves property id 0.
enum { kPropAvailable = 1, kPropMetered, kPropConnectivity };

GType fake_monitor_get_type();
#define FAKE_MONITOR(object) (G_TYPE_CHECK_INSTANCE_CAST((object), fake_monitor_get_type(), FakeMonitor))

// GNetworkMonitor has GInitable as a prerequisite, so the type must implement it although there is
// nothing to set up.
gboolean initFakeMonitor(GInitable*, GCancellable*, GError**) { return TRUE; }
void fake_monitor_initable_init(GInitableIface* iface) { iface->init = initFakeMonitor; }
void fake_monitor_monitor_init(GNetworkMonitorInterface*) {}

G_DEFINE_TYPE_WITH_CODE(FakeMonitor, fake_monitor, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(G_TYPE_INITABLE, fake_monitor_initable_init)
                        G_IMPLEMENT_INTERFACE(G_TYPE_NETWORK_MONITOR, fake_monitor_monitor_init))

void fake_monitor_get_property(GObject* object, guint id, GValue* value, GParamSpec* spec) {
    FakeMonitor* monitor = FAKE_MONITOR(object);
    switch (id) {
        case kPropAvailable: g_value_set_boolean(value, monitor->available); break;
        case kPropMetered: g_value_set_boolean(value, monitor->metered); break;
        case kPropConnectivity: g_value_set_enum(value, monitor->connectivity); break;
        default: G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
    }
}

void fake_monitor_class_init(FakeMonitorClass* klass) {
    GObjectClass* objectClass = G_OBJECT_CLASS(klass);
    objectClass->get_property = fake_monitor_get_property;
    // Overriding reuses the interface's own property specs; reads by these names then reach
    // fake_monitor_get_property with the ids given here.
    g_object_class_override_property(objectClass, kPropAvailable, "network-available");
    g_object_class_override_property(objectClass, kPropMetered, "network-metered");
    g_object_class_override_property(objectClass, kPropConnectivity, "connectivity");
}

void fake_monitor_init(FakeMonitor* monitor) {
    monitor->available = TRUE;
    monitor->metered = FALSE;
    monitor->connectivity = G_NETWORK_CONNECTIVITY_FULL;
}

}  // namespace

FakeNetworkMonitor::FakeNetworkMonitor()
    : monitor_(G_NETWORK_MONITOR(g_object_new(fake_monitor_get_type(), nullptr))) {}

FakeNetworkMonitor::~FakeNetworkMonitor() { g_object_unref(monitor_); }

void FakeNetworkMonitor::set(bool available, GNetworkConnectivity connectivity, bool metered) {
    FakeMonitor* monitor = FAKE_MONITOR(monitor_);
    // All three fields change before the first signal, so a handler never reads a mix of old and
    // new state. The signals go out even when the values are the same as before.
    monitor->available = available;
    monitor->connectivity = connectivity;
    monitor->metered = metered;
    g_object_notify(G_OBJECT(monitor_), "connectivity");
    g_object_notify(G_OBJECT(monitor_), "network-metered");
    g_signal_emit_by_name(monitor_, "network-changed", static_cast<gboolean>(available));
}
