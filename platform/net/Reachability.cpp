/*
 * Maps the state of GIO's network monitor to a Status and tells observers when it changes. The
 * monitor's signals and setStatusForTesting() all lead to update(), which compares status() with
 * lastReported_ and calls notify() only on a difference.
 */
#include "net/Reachability.h"

#include <gio/gio.h>


namespace net {

// The network-changed signal passes a gboolean and notify a GParamSpec, so each needs a handler of
// its own signature.
struct Reachability::Signals {
    static void onNetworkChanged(GNetworkMonitor*, int, void* reachability) {
        static_cast<Reachability*>(reachability)->update();
    }
    static void onPropertyChanged(GNetworkMonitor*, void*, void* reachability) {
        static_cast<Reachability*>(reachability)->update();
    }
};

Reachability& Reachability::shared() {
    // Never destroyed: observers may be dropped while the process ends.
    static auto* reachability = new Reachability(g_network_monitor_get_default());
    return *reachability;
}

Reachability::Reachability(GNetworkMonitor* monitor)
    : monitor_(G_NETWORK_MONITOR(g_object_ref(monitor))), lastReported_(systemStatus()) {
    g_signal_connect(monitor_, "network-changed", G_CALLBACK(Signals::onNetworkChanged), this);
    g_signal_connect(monitor_, "notify::connectivity", G_CALLBACK(Signals::onPropertyChanged), this);
    g_signal_connect(monitor_, "notify::network-metered", G_CALLBACK(Signals::onPropertyChanged), this);
}

Reachability::~Reachability() {
    // Must come before the unref: the monitor can live on with other owners, and its signals would
    // then reach a destroyed object.
    g_signal_handlers_disconnect_by_data(monitor_, this);
    g_object_unref(monitor_);
}

Reachability::Status Reachability::systemStatus() const {
    if (!g_network_monitor_get_network_available(monitor_)) return Status::NotReachable;
    switch (g_network_monitor_get_connectivity(monitor_)) {
        case G_NETWORK_CONNECTIVITY_LOCAL: return Status::NotReachable;
        case G_NETWORK_CONNECTIVITY_LIMITED:
        case G_NETWORK_CONNECTIVITY_PORTAL: return Status::Unknown;
        // Full connectivity leaves the metered flag to decide below: a metered Wi-Fi link is thus
        // reported as ReachableViaCellular.
        case G_NETWORK_CONNECTIVITY_FULL: break;
    }
    return g_network_monitor_get_network_metered(monitor_) ? Status::ReachableViaCellular
                                                           : Status::ReachableViaWiFi;
}

Reachability::Status Reachability::status() const { return testStatus_.value_or(systemStatus()); }

bool Reachability::isReachable() const {
    const Status current = status();
    return current == Status::ReachableViaCellular || current == Status::ReachableViaWiFi;
}

// The list holds a weak pointer, so the observer lives on only through the returned token. The
// current status is not reported on registration.
Reachability::ObserverToken Reachability::addObserver(Observer observer) {
    auto registration = std::make_shared<Observer>(std::move(observer));
    observers_.push_back(registration);
    return registration;
}

void Reachability::setStatusForTesting(std::optional<Status> status) {
    testStatus_ = status;
    update();
}


void Reachability::update() {
    const Status current = status();
    if (current == lastReported_) return;
    // Set before notifying, so that an update() from within an observer compares with the new
    // status.
    lastReported_ = current;
    notify(current);
}

void Reachability::notify(Status status) {
    std::erase_if(observers_, [](const auto& observer) { return observer.expired(); });
    // An observer may add or drop registrations while it runs.
    const auto observers = observers_;
    for (const auto& weakObserver : observers) {
        // The lock fails for an observer dropped earlier in this round, and keeps a running one
        // alive if it drops its own token.
        if (auto observer = weakObserver.lock()) (*observer)(status);
    }
}

}  // namespace net
