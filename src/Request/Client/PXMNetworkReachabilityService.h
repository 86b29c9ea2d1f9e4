#pragma once

#include "net/Reachability.h"

#include <cstdint>
#include <functional>
#include <memory>

// Tells one listener, on the main thread, whether and over which link the
// network can be reached: -1 not determined, 0 not reachable, 1 cellular,
// 2 Wi-Fi, wired or any other link. A screen that must wait for the network
// before its first load starts monitoring and stops on the first usable status.
class PXMNetworkReachabilityService {
public:
    static constexpr int64_t kStatusUnknown = -1;
    static constexpr int64_t kStatusNotReachable = 0;
    static constexpr int64_t kStatusCellular = 1;
    static constexpr int64_t kStatusWiFi = 2;

    using Listener = std::function<void(int64_t status)>;

    static PXMNetworkReachabilityService& shared();

    // Watches the given reachability (the system's for the shared service).
    explicit PXMNetworkReachabilityService(net::Reachability& reachability);
    PXMNetworkReachabilityService(const PXMNetworkReachabilityService&) = delete;
    PXMNetworkReachabilityService& operator=(const PXMNetworkReachabilityService&) = delete;

    // Replaces the listener; a running monitor reports to the new one from now on.
    void setReachabilityStatusChangeBlock(Listener listener);
    // Stops any running monitor and starts a new one, which reports the
    // current status once, soon, and then every change (repeats included).
    void startMonitoring();
    // Stops the monitor; nothing more reaches the listener, not even a report
    // already on its way. The listener stays.
    void stopMonitoring();
    bool isMonitoring() const { return monitor_ != nullptr; }

private:
    void report(uint64_t monitorGeneration, int64_t status);

    net::Reachability& reachability_;
    net::Reachability::ObserverToken monitor_;
    // Which monitor a queued report came from; reports of a stopped one are dropped.
    uint64_t monitorGeneration_ = 0;
    Listener listener_;
    // Lets a report queued on the main loop find out that the service is gone.
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};
