/*
 * Tests how the system's network state becomes a reachability status and how observers hear of it.
 * Each test changes the fake monitor, whose signals reach the object under test directly, and then
 * checks the status or the list of statuses heard. No loop is run in between, so changes must take
 * effect before set() returns.
 */
#include "net/Reachability.h"

#include "FakeNetworkMonitor.h"

#include "core/RunLoop.h"

#include <gtest/gtest.h>

namespace {

using Status = net::Reachability::Status;

class ReachabilityTest : public ::testing::Test {
protected:
    // The order of the members matters. The monitor must exist before the object that reads it,
    // and the token comes last so that observation ends before the list it writes to is destroyed.
    FakeNetworkMonitor system;
    net::Reachability reachability{system.monitor()};
    std::vector<Status> heard;
    net::Reachability::ObserverToken token = reachability.addObserver([this](Status status) {
        EXPECT_TRUE(core::RunLoop::main().isMainThread());
        heard.push_back(status);
    });
};

TEST_F(ReachabilityTest, TheMonitorsStateMapsToAStatus) {
    struct Case {
        const char* name;
        bool available;
        GNetworkConnectivity connectivity;
        bool metered;
        Status status;
    };
    // The second row shows that an available network isn't enough: with local connectivity it is
    // still not reachable. Unknown also counts as not reachable in the check below.
    const Case cases[] = {
        {"no network", false, G_NETWORK_CONNECTIVITY_LOCAL, false, Status::NotReachable},
        {"local link only", true, G_NETWORK_CONNECTIVITY_LOCAL, false, Status::NotReachable},
        {"captive portal", true, G_NETWORK_CONNECTIVITY_PORTAL, false, Status::Unknown},
        {"limited", true, G_NETWORK_CONNECTIVITY_LIMITED, false, Status::Unknown},
        {"metered link", true, G_NETWORK_CONNECTIVITY_FULL, true, Status::ReachableViaCellular},
        {"any other link", true, G_NETWORK_CONNECTIVITY_FULL, false, Status::ReachableViaWiFi},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        system.set(testCase.available, testCase.connectivity, testCase.metered);
        EXPECT_EQ(reachability.status(), testCase.status);
        EXPECT_EQ(reachability.isReachable(),
                  testCase.status == Status::ReachableViaCellular || testCase.status == Status::ReachableViaWiFi);
    }
}

TEST_F(ReachabilityTest, ObserversHearEachChangeOnce) {
    // The fake starts with full, unmetered access, and that first status isn't reported. The
    // repeated call adds nothing, and the several signals of one set() add a single entry, so four
    // calls give three.
    system.set(false, G_NETWORK_CONNECTIVITY_LOCAL, false);
    system.set(false, G_NETWORK_CONNECTIVITY_LOCAL, false);
    system.set(true, G_NETWORK_CONNECTIVITY_FULL, true);
    system.set(true, G_NETWORK_CONNECTIVITY_FULL, false);

    EXPECT_EQ(heard,
              (std::vector<Status>{Status::NotReachable, Status::ReachableViaCellular, Status::ReachableViaWiFi}));
}

TEST_F(ReachabilityTest, ADroppedTokenEndsTheObservation) {
    std::vector<Status> second;
    auto secondToken = reachability.addObserver([&](Status status) { second.push_back(status); });

    // Ends only the observation this token stands for; the second observer must go on hearing
    // changes.
    token.reset();
    system.set(false, G_NETWORK_CONNECTIVITY_LOCAL, false);

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(second, std::vector<Status>{Status::NotReachable});
}

TEST_F(ReachabilityTest, ATestStatusReplacesTheSystemsUntilCleared) {
    reachability.setStatusForTesting(Status::NotReachable);
    // Hidden by the test status, so observers don't hear of it yet. Clearing that status brings
    // out the system's current state, cellular, as the second entry.
    system.set(true, G_NETWORK_CONNECTIVITY_FULL, true);
    EXPECT_EQ(reachability.status(), Status::NotReachable);

    reachability.setStatusForTesting(std::nullopt);

    EXPECT_EQ(reachability.status(), Status::ReachableViaCellular);
    EXPECT_EQ(heard, (std::vector<Status>{Status::NotReachable, Status::ReachableViaCellular}));
}

}  // namespace
