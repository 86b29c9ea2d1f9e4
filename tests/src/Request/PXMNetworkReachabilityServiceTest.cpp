/*
 * Forces statuses onto a Reachability and records the numbers that the service passes to its
 * listener. A start queues the current status on the main loop, so a test drains the loop before
 * it looks for that report. Later forced changes go through the running monitor to whichever
 * listener is set at that moment.
 */
#include "Request/Client/PXMNetworkReachabilityService.h"

#include "core/RunLoop.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Status = net::Reachability::Status;

class PXMNetworkReachabilityServiceTest : public ::testing::Test {
protected:
    PXMNetworkReachabilityServiceTest() : reachability(g_network_monitor_get_default()), service(reachability) {
        reachability.setStatusForTesting(Status::ReachableViaWiFi);
        service.setReachabilityStatusChangeBlock([this](int64_t status) { heard.push_back(status); });
    }
    // Drains while the members still exist, because a queued report may run the listener, which
    // writes to heard through this.
    ~PXMNetworkReachabilityServiceTest() override { core::RunLoop::main().drain(); }

    // Declared before service, which is constructed from it, and so also destroyed after it.
    net::Reachability reachability;
    PXMNetworkReachabilityService service;
    std::vector<int64_t> heard;
};

TEST_F(PXMNetworkReachabilityServiceTest, StartingReportsTheCurrentStatusOnceThenEveryChange) {
    service.startMonitoring();
    EXPECT_TRUE(heard.empty()) << "reported on the main loop, not inside the call";
    core::RunLoop::main().drain();
    EXPECT_EQ(heard, (std::vector<int64_t>{2}));

    reachability.setStatusForTesting(Status::NotReachable);
    reachability.setStatusForTesting(Status::ReachableViaCellular);
    reachability.setStatusForTesting(Status::Unknown);
    core::RunLoop::main().drain();
    EXPECT_EQ(heard, (std::vector<int64_t>{2, 0, 1, -1}));
}

TEST_F(PXMNetworkReachabilityServiceTest, ListenerThatStopsOnTheFirstUsableStatusHearsNothingMore) {
    // The listener stops the service from inside its own callback. Status 0 is not usable and lets
    // monitoring go on; 2 stops it, so the following NotReachable adds nothing.
    service.setReachabilityStatusChangeBlock([this](int64_t status) {
        heard.push_back(status);
        if (status == PXMNetworkReachabilityService::kStatusCellular ||
            status == PXMNetworkReachabilityService::kStatusWiFi) {
            service.stopMonitoring();
        }
    });
    reachability.setStatusForTesting(Status::NotReachable);
    service.startMonitoring();
    core::RunLoop::main().drain();
    reachability.setStatusForTesting(Status::ReachableViaWiFi);
    reachability.setStatusForTesting(Status::NotReachable);
    core::RunLoop::main().drain();
    EXPECT_EQ(heard, (std::vector<int64_t>{0, 2}));
    EXPECT_FALSE(service.isMonitoring());
}

TEST_F(PXMNetworkReachabilityServiceTest, StartingTwiceLeavesOneMonitor) {
    service.startMonitoring();
    service.startMonitoring();
    core::RunLoop::main().drain();
    EXPECT_EQ(heard, (std::vector<int64_t>{2})) << "the first start's report is dropped with its monitor";
    // No drain follows: the change is heard within this call. A second live monitor would leave
    // {2, 0, 0}.
    reachability.setStatusForTesting(Status::NotReachable);
    EXPECT_EQ(heard, (std::vector<int64_t>{2, 0}));
}

TEST_F(PXMNetworkReachabilityServiceTest, WithoutAListenerTheMonitorRunsAndReportsToNobody) {
    service.startMonitoring();
    service.setReachabilityStatusChangeBlock(nullptr);
    core::RunLoop::main().drain();
    reachability.setStatusForTesting(Status::NotReachable);
    EXPECT_TRUE(service.isMonitoring());
    EXPECT_TRUE(heard.empty());

    // A listener set on a running monitor gets no replay: the 2 and 0 that went unheard stay lost,
    // and the next change gives 1.
    service.setReachabilityStatusChangeBlock([this](int64_t status) { heard.push_back(status); });
    reachability.setStatusForTesting(Status::ReachableViaCellular);
    EXPECT_EQ(heard, (std::vector<int64_t>{1}));
}

}  // namespace
