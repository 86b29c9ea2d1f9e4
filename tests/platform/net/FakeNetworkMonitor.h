#pragma once

#include <gio/gio.h>

// A GNetworkMonitor whose state a test sets; it reports each change as GIO's
// monitors do, with property notifications and "network-changed".
class FakeNetworkMonitor {
public:
    FakeNetworkMonitor();
    ~FakeNetworkMonitor();
    FakeNetworkMonitor(const FakeNetworkMonitor&) = delete;
    FakeNetworkMonitor& operator=(const FakeNetworkMonitor&) = delete;

    GNetworkMonitor* monitor() const { return monitor_; }
    void set(bool available, GNetworkConnectivity connectivity, bool metered);

private:
    GNetworkMonitor* monitor_;
};
