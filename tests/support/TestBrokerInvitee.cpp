/*
 * Serves each signed-in user a list of red packages and lets a package be claimed, both routes
 * working on one process-wide map from user id to list. serve() empties that map and then
 * registers the two handlers; a user's list is built by whichever handler asks for it first. The
 * claim handler wraps the one already registered for the same route, so serve() has to run after
 * the other coupons are served.
 */
#include "support/TestBrokerInvitee.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"

#include <map>

namespace {

using Json = nlohmann::ordered_json;

struct InviteePackage {
    const char* status;
    const char* rewardMoney;
    const char* receiveType;
    const char* conditionDescribe;
    const char* actionAddress;
};

// The statuses in the order the server lists them; the second one is claimable.
constexpr InviteePackage kInviteePackages[TestBrokerInvitee::kPackageCount] = {
    {"INIT", "10", "CASH_BONUS", "Verify your identity", "vexlin://qzr/account/kyc"},
    {"CAN_RECEIVE", "25.50", "CASH_BACK",
     "Make a first deposit of at least $100 within 30 days of registering and trade one lot", ""},
    {"RECEIVED", "5", "CASH_BONUS", "Sign up", ""},
    {"TIMEOUT", "8", "CASH_BACK", "Trade 5 lots in your first week", ""},
    {"INCOMPLETE", "15", "FIRST_DEPOSIT", "Deposit $200", ""},
    {"TO_USE", "30", "CASH_BONUS", "Use on your next order", ""},
};

// The map lives in a function-local static, so it is built on first use and outlives any one
// broker until serve() clears it.
std::map<std::string, Json>& inviteePackages() {
    static std::map<std::string, Json> packages;
    return packages;
}

// try_emplace adds an empty array only for a user not seen before, and only then is the table
// copied in. The ids follow the table's order, so the second row becomes "IVP-2", which
// kClaimableId relies on. The reference lets the claim change the stored package.
Json& packagesOf(const std::string& userId) {
    auto [found, made] = inviteePackages().try_emplace(userId, Json::array());
    if (made) {
        int index = 1;
        for (const InviteePackage& package : kInviteePackages) {
            found->second.push_back({{"id", "IVP-" + std::to_string(index++)},
                                     {"name", "Invitee coupon"},
                                     {"status", package.status},
                                     {"rewardMoney", package.rewardMoney},
                                     {"receiveType", package.receiveType},
                                     {"conditionDescribe", package.conditionDescribe},
                                     {"actionAddress", package.actionAddress}});
        }
    }
    return found->second;
}

}  // namespace

void TestBrokerInvitee::serve(TestBroker& broker) {
    inviteePackages().clear();
    broker.on("GET", "/activity/invite/redPackage", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        return TestBroker::envelope(200, "success", packagesOf(userId));
    });
    // Fetched before the route is registered again, since afterwards the lookup would no longer
    // give the coupons' own handler.
    const TestBroker::Handler otherCoupons = broker.handler("POST", "/redpackage/get");
    broker.on("POST", "/redpackage/get", [&broker, otherCoupons](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        const std::string id = request.parameter("id").value_or("");
        if (!userId.empty()) {
            for (Json& package : packagesOf(userId)) {
                if (package["id"] != id) continue;
                // A matching id is answered here even when it cannot be claimed, so it does not
                // reach the other coupons.
                if (package["status"] != "CAN_RECEIVE") return TestBroker::envelope(1001, "The coupon was claimed already");
                package["status"] = "RECEIVED";
                return TestBroker::envelope(200, "success");
            }
        }
        // Requests without a signed-in user come here too and get the earlier handler's answer.
        return otherCoupons ? otherCoupons(request) : TestBroker::envelope(1001, "No such coupon");
    });
}
