#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

typedef struct _GNetworkMonitor GNetworkMonitor;

namespace net {

// Whether, and over which kind of link, the network can be reached, as GIO's
// network monitor tells it:
//   NotReachable          no network, or one without a route beyond the local link
//   Unknown               a network with limited connectivity or behind a captive portal:
//                         whether the broker can be reached only a request can tell
//   ReachableViaCellular  full connectivity on a metered link, which is what the system
//                         reports for mobile data
//   ReachableViaWiFi      full connectivity on any other link (Wi-Fi, Ethernet, ...)
// Observers hear of every change of status, on the main thread. Main thread only.
class Reachability {
public:
    enum class Status { Unknown = -1, NotReachable = 0, ReachableViaCellular = 1, ReachableViaWiFi = 2 };
    using Observer = std::function<void(Status)>;
    // Keeps an observer registered; dropping it ends the registration.
    using ObserverToken = std::shared_ptr<const void>;

    // The process's instance, on the system's default network monitor.
    static Reachability& shared();

    // Watches monitor, which must report on the main loop's context.
    explicit Reachability(GNetworkMonitor* monitor);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    Status status() const;
    bool isReachable() const;
    [[nodiscard]] ObserverToken addObserver(Observer observer);

    // For tests: a status that replaces the system's until cleared with nothing.
    // Observers hear of the change as of any other.
    void setStatusForTesting(std::optional<Status> status);

private:
    Status systemStatus() const;
    void update();
    void notify(Status status);

    // The monitor's signal handlers, kept in the source file.
    struct Signals;

    GNetworkMonitor* monitor_;
    Status lastReported_;
    std::optional<Status> testStatus_;
    std::vector<std::weak_ptr<Observer>> observers_;
};

}  // namespace net
