#include "support/TestBrokerCoupons.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerTrading.h"

namespace {

using Json = nlohmann::ordered_json;

Json coupon(const char* id, const char* amount, const char* name, int64_t expireTime, const char* markTitle) {
    return Json{{"id", id},
                {"rewardMoney", amount},
                {"name", name},
                {"expireTime", expireTime},
                {"mark", {{"markType", "LOSS_PROTECTION"}, {"markTitle", markTitle},
                          {"markContent", "Covers the loss of this order up to the coupon's amount"}}}};
}

}  // namespace

void TestBrokerCoupons::serve(TestBroker& broker) {
    broker.on("GET", "/redpackage/openPosition", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const auto* account = broker.trading().account(request.parameter("accountId").value_or(""));
        Json list = Json::array();
        if (account && account->accountType == "LIVE") {
            list.push_back(coupon(kFirstCouponId, "10.50", "Loss protection", kFirstExpireTime, "Loss protection 10.5"));
            list.push_back(coupon(kSecondCouponId, "100", "Big loss protection", kSecondExpireTime,
                                  "Loss protection 100"));
        }
        return TestBroker::envelope(200, "success", list);
    });
}
