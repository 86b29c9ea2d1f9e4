/*
 * Passes the platform's network status to a single listener: the status at the start of
 * monitoring, posted to the main loop, and the changes observed after it. A generation number,
 * raised on every stop, marks reports that belong to an earlier monitoring.
 */
#include "Request/Client/PXMNetworkReachabilityService.h"

#include "core/RunLoop.h"

PXMNetworkReachabilityService& PXMNetworkReachabilityService::shared() {
    static auto* service = new PXMNetworkReachabilityService(net::Reachability::shared());
    return *service;
}

PXMNetworkReachabilityService::PXMNetworkReachabilityService(net::Reachability& reachability)
    : reachability_(reachability) {}

void PXMNetworkReachabilityService::setReachabilityStatusChangeBlock(Listener listener) {
    listener_ = std::move(listener);
}

void PXMNetworkReachabilityService::startMonitoring() {
    stopMonitoring();
    const uint64_t generation = monitorGeneration_;
    monitor_ = reachability_.addObserver(
        [this, generation](net::Reachability::Status status) { report(generation, static_cast<int64_t>(status)); });
    const auto current = static_cast<int64_t>(reachability_.status());
    // The weak pointer covers a service destroyed before the post runs: its members are touched
    // only while the lifetime still locks.
    core::dispatchMain([this, alive = std::weak_ptr<const bool>(lifetime_), generation, current] {
        if (alive.lock()) report(generation, current);
    });
}

void PXMNetworkReachabilityService::stopMonitoring() {
    monitor_.reset();
    ++monitorGeneration_;
}

void PXMNetworkReachabilityService::report(uint64_t monitorGeneration, int64_t status) {
    // After start, stop, start, the first start's post still arrives with an older number and is
    // dropped here.
    if (monitorGeneration != monitorGeneration_ || !monitor_ || !listener_) return;
    // A copy: the listener may replace itself.
    const Listener listener = listener_;
    listener(status);
}
