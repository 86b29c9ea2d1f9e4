/*
 * Keeps digital-currency deposit orders per user and moves them by request: a new order is
 * "ORDER", transfer details turn it to "WAIT" and a cancel to "CANCEL". The handlers change the
 * stored JSON itself, so the list answers the latest state. Cancelling finds an order by its
 * numeric id, sending transfer details by its remittanceNo.
 */
#include "support/TestBrokerCrypto.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"

#include "core/RunLoop.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kCryptoPageSize = 20;

}  // namespace

void TestBrokerCrypto::reset() {
    orders_.clear();
    // Ids and the numbers made from them start over: the next order is U-1 with the remittance
    // number UT100001.
    nextId_ = 1;
}

// Points into the stored order, so changes through it last; adding another order can invalidate
// it. A user without orders gets an empty list made and null back.
Json* TestBrokerCrypto::find(const std::string& userId, int64_t id) {
    for (Json& order : orders_[userId]) {
        if (order["id"].get<int64_t>() == id) return &order;
    }
    return nullptr;
}

void TestBrokerCrypto::serve(TestBroker& broker) {
    const auto userOf = [&broker](const TestBrokerRequest& request) { return broker.users().signedInUser(request); };
    const auto signIn = [] { return TestBroker::envelope(402, "Please sign in again"); };
    broker.on("POST", "/pay/digital/currency/order", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        const auto money = TestBrokerDecimal::parse(request.parameter("orderRecharge").value_or(""));
        if (!money || !money->isPositive()) return TestBroker::envelope(4002, "Amount out of range");
        // Taken after the amount check, so a refused request uses up no number. The fee below is a
        // percentage of the amount: at a rate of 2, 150 would carry a fee of 3 and an orderMoney
        // of 153.
        const int64_t id = nextId_++;
        // Every network charges the same fee percentage on the amount.
        const auto fee = (*money * TestBrokerDecimal::orZero(TestBrokerRemittance::kNetworkCommission) /
                          TestBrokerDecimal::orZero("100"))
                             .rounded(2);
        Json order{{"id", id},
                   {"orderNo", "U-" + std::to_string(id)},
                   {"remittanceNo", "UT" + std::to_string(100000 + id)},
                   {"remittanceStatus", "ORDER"},
                   {"orderRecharge", money->text()},
                   {"orderMoney", (*money + fee).fixed(2)},
                   {"currencyType", "USDT"},
                   {"handingFee", fee.fixed(2)},
                   {"handingFeeRate", TestBrokerRemittance::kNetworkCommission},
                   {"receiveAddress", kReceiveAddress},
                   {"payChannel", "TRC20"},
                   {"autoConfirmFlag", request.number("channelId", 0) == TestBrokerRemittance::kAutoConfirmNetwork},
                   {"createTime", core::RunLoop::main().clock().wallMs()},
                   {"remainingTime", kMinutesToPay * 60 * 1000}};
        orders_[user].push_back(order);
        return TestBroker::envelope(200, "success", order);
    });
    broker.on("POST", "/pay/digital/currency/cancelTransfer", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        // A request without an id looks for 0, which no order has once reset() has set the counter
        // to 1.
        Json* order = find(user, request.number("id", 0));
        if (!order) return TestBroker::envelope(4004, "Order not found");
        (*order)["remittanceStatus"] = "CANCEL";
        (*order)["remainingTime"] = 0;
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/pay/digital/currency/transferInfo", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        const std::string number = request.parameter("remittanceNo").value_or("");
        for (Json& order : orders_[user]) {
            if (order["remittanceNo"] != number) continue;
            // "WAIT" is let through too, so the details can be sent again and replace the earlier
            // ones; a cancelled order answers 4005.
            if (order["remittanceStatus"] != "ORDER" && order["remittanceStatus"] != "WAIT") {
                return TestBroker::envelope(4005, "The order is closed");
            }
            order["actualRecharge"] = request.parameter("amount").value_or("");
            order["fromId"] = request.parameter("from").value_or("");
            order["txId"] = request.parameter("txID").value_or("");
            // Written just when sent, so details sent again without a picture keep the earlier
            // one, while the three fields above become empty if left out.
            if (const auto voucher = request.parameter("pictureVoucher")) order["pictureVoucher"] = *voucher;
            order["remittanceStatus"] = "WAIT";
            return TestBroker::envelope(200, "success");
        }
        return TestBroker::envelope(4004, "Order not found");
    });
    broker.on("GET", "/pay/digital/currency/transferList", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        return TestBroker::envelope(200, "success",
                                    TestBroker::newestFirstPage(orders_[user], request, kCryptoPageSize));
    });
    broker.on("GET", "/pay/digital/currency/tutorial", [=, &broker](const TestBrokerRequest& request) {
        // The links need a signed-in user too, though they are the same for whoever asks.
        if (userOf(request).empty()) return signIn();
        return TestBroker::envelope(200, "success",
                                    {{"url", broker.url("/help/buy-usdt")}, {"videoUrl", broker.url("/help/usdt.mp4")}});
    });
}
