#include "support/TestBrokerRemittance.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerDeposit.h"

#include "core/Clock.h"
#include "core/RunLoop.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Json = nlohmann::ordered_json;

// The channel whose receiving account comes as the server's own pairs.
constexpr int64_t kPairsChannel = 7;

Json network(int64_t id, const char* name, const char* minimum, const char* maximum, bool autoConfirm) {
    return {{"id", id},           {"name", name},           {"type", "USDT"},           {"openType", "USDT"},
            {"commission", TestBrokerRemittance::kNetworkCommission},  {"limitMinMoney", minimum}, {"limitMaxMoney", maximum}, {"autoConfirmFlag", autoConfirm}};
}

const std::map<std::string, std::string>& statusNames() {
    static const std::map<std::string, std::string> names = {
        {"ORDER", "Awaiting transfer"}, {"WAIT", "Awaiting confirmation"}, {"SUCCESS", "Completed"},
        {"TIMEOUT", "Expired"},         {"FAIL", "Failed"},                {"CANCEL", "Cancelled"}};
    return names;
}

void setStatus(Json& order, const std::string& status) {
    order["remittanceStatus"] = status;
    const auto name = statusNames().find(status);
    order["remittanceStatusName"] = name == statusNames().end() ? status : name->second;
    if (status != "ORDER") order["remainingTime"] = 0;
}

}  // namespace

void TestBrokerRemittance::reset() {
    orders_.clear();
    nextId_ = 1;
}

Json* TestBrokerRemittance::find(const std::string& userId, int64_t id) {
    for (Json& order : orders_[userId]) {
        if (order["id"].get<int64_t>() == id) return &order;
    }
    return nullptr;
}

Json& TestBrokerRemittance::addOrder(const std::string& userId, const std::string& money, const std::string& status) {
    const int64_t id = 900 + nextId_++;
    const auto amount = TestBrokerDecimal::orZero(money);
    Json order{{"id", id},
               {"orderNo", "RM-" + std::to_string(id)},
               {"remittanceNo", "RT" + std::to_string(100000 + id)},
               {"orderRecharge", amount.text()},
               {"handingFee", "0"},
               {"handingFeeRate", "0"},
               {"orderMoney", amount.fixed(2)},
               {"currencyType", "USD"},
               {"receiptAccountName", kReceiptAccountName},
               {"receiptCardNo", kReceiptCardNo},
               {"receiptBank", "First Harbour Bank"},
               {"swiftCode", "FHBKGB2L"},
               {"ifscCode", "null"},
               {"receiptBranch", ""},
               {"createTime", core::RunLoop::main().clock().wallMs()},
               {"remainingTime", kMinutesToPay * 60 * 1000}};
    setStatus(order, status);
    orders_[userId].push_back(std::move(order));
    return orders_[userId].back();
}

bool TestBrokerRemittance::settle(const std::string& userId, int64_t id, const std::string& status) {
    Json* order = find(userId, id);
    if (!order) return false;
    setStatus(*order, status);
    if (status == "SUCCESS") {
        (*order)["actualRecharge"] = (*order)["orderRecharge"];
        (*order)["actualMoney"] = (*order)["orderMoney"];
    }
    return true;
}

void TestBrokerRemittance::serve(TestBroker& broker) {
    const auto userOf = [&broker](const TestBrokerRequest& request) { return broker.users().signedInUser(request); };
    const auto signIn = [] { return TestBroker::envelope(402, "Please sign in again"); };
    broker.on("POST", "/pay/remittance/order", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        const auto money = TestBrokerDecimal::parse(request.parameter("orderRecharge").value_or(""));
        if (!money || !money->isPositive()) return TestBroker::envelope(4002, "Amount out of range");
        Json& order = addOrder(user, money->text(), "ORDER");
        if (request.number("channelId", 0) == kPairsChannel) {
            order["receiptInfo"] = Json::array({{{"fieldName", "Beneficiary"}, {"fieldValue", kReceiptAccountName}},
                                                {{"fieldName", "IBAN"}, {"fieldValue", "GB33FHBK60161331926819"}}});
        }
        return TestBroker::envelope(200, "success", order);
    });
    broker.on("GET", "/pay/remittance/transferDetail", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        const Json* order = find(user, request.number("id", 0));
        if (!order) return TestBroker::envelope(4004, "Order not found");
        return TestBroker::envelope(200, "success", *order);
    });
    broker.on("POST", "/pay/remittance/cancelTransfer", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        Json* order = find(user, request.number("id", 0));
        if (!order) return TestBroker::envelope(4004, "Order not found");
        if ((*order)["remittanceStatus"] != "ORDER") return TestBroker::envelope(4005, "The order is closed");
        setStatus(*order, "CANCEL");
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/pay/remittance/transferInfo", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        if (!TestBrokerDecimal::parse(request.parameter("actualMoney").value_or(""))) {
            return TestBroker::envelope(4003, "Enter the amount you sent");
        }
        const std::string number = request.parameter("remittanceNo").value_or("");
        for (Json& order : orders_[user]) {
            if (order["remittanceNo"] != number) continue;
            if (order["remittanceStatus"] != "ORDER" && order["remittanceStatus"] != "WAIT") {
                return TestBroker::envelope(4005, "The order is closed");
            }
            order["userActualMoney"] = request.parameter("actualMoney").value_or("");
            order["userCardNo"] = request.parameter("cardNo").value_or("");
            order["userName"] = request.parameter("name").value_or("");
            if (const auto voucher = request.parameter("pictureVoucher")) order["pictureVoucher"] = *voucher;
            if (const auto remark = request.parameter("remark")) order["userRemark"] = *remark;
            setStatus(order, "WAIT");
            return TestBroker::envelope(200, "success");
        }
        return TestBroker::envelope(4004, "Order not found");
    });
    broker.on("GET", "/pay/remittance/transferList", [=, this](const TestBrokerRequest& request) {
        const std::string user = userOf(request);
        if (user.empty()) return signIn();
        return TestBroker::envelope(200, "success", TestBroker::newestFirstPage(orders_[user], request, kPageSize));
    });
    broker.on("GET", "/pay/channel/sublist", [=](const TestBrokerRequest& request) {
        if (userOf(request).empty()) return signIn();
        if (request.number("channelId", 0) != TestBrokerDeposit::kCryptoChannel) {
            return TestBroker::envelope(200, "success", Json::array());
        }
        return TestBroker::envelope(
            200, "success",
            Json::array({network(31, "USDT-TRC20", "20", "50000", false), network(32, "USDT-ERC20", "100", "50000", false),
                         network(33, "USDT-BEP20", "10", "99.99", false),
                         network(kAutoConfirmNetwork, "USDT-SOL", "20", "50000", true)}));
    });
}
