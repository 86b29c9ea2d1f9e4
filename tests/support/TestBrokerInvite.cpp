#include "support/TestBrokerInvite.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"

#include <string_view>

std::string TestBrokerInvite::inviteCodeOf(const std::string& userId) { return "VX" + userId; }

std::string TestBrokerInvite::inviteAddressOf(const TestBroker& broker, const std::string& userId) {
    // The broker serves plain http; the link names the secure page a phone would open.
    std::string address = broker.url("/invite/register?inviteCode=" + inviteCodeOf(userId));
    constexpr std::string_view kPlain = "http://";
    if (address.starts_with(kPlain)) address.replace(0, kPlain.size(), "https://");
    return address;
}

void TestBrokerInvite::serve(TestBroker& broker) {
    broker.on("GET", "/activity/invite/inviterData", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        return TestBroker::envelope(200, "success",
                                    {{"inviteCode", inviteCodeOf(userId)},
                                     {"inviteAddress", inviteAddressOf(broker, userId)},
                                     {"inviteCount", 3},
                                     {"totalCash", "45.00"},
                                     {"totalCashBack", "30.00"},
                                     {"totalCashBonus", "15.00"},
                                     {"monthCanReceiveCash", "5.00"},
                                     {"unReceive", false},
                                     {"bind", false},
                                     {"kyc", true}});
    });
}
