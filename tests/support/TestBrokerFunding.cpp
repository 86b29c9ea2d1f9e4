#include "support/TestBrokerFunding.h"

#include "support/TestBroker.h"

#include <nlohmann/json.hpp>

void TestBrokerFunding::serve(TestBroker& broker) {
    broker.on("GET", "/pay/withdraw/common/channel", [&broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in again");
        return TestBroker::envelope(
            200, "success", nlohmann::ordered_json::array({{{"type", "EPAY"}}, {{"type", "CRYPTO"}}, {{"type", "ZOTA"}}}));
    });
}
