#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TestBroker;

// The broker's bank-transfer deposit orders, per signed-in user: a new order
// is "ORDER" with 30 minutes to pay, its receiving account as fixed fields
// or, for the channel that names its own, as "receiptInfo" pairs; cancelling
// makes it "CANCEL"; a payer's report is kept and makes it "WAIT". The list
// pages by 20, newest first. The crypto channel's networks come from here
// too: four, one of which confirms transfers by itself, each with a fee of
// kNetworkCommission percent, which a crypto order charges on its amount. A test moves an order
// on with settle().
class TestBrokerRemittance {
public:
    static constexpr int64_t kMinutesToPay = 30;
    static constexpr int64_t kPageSize = 20;
    static constexpr int64_t kAutoConfirmNetwork = 34;
    static constexpr const char* kNetworkCommission = "1";
    static constexpr const char* kReceiptAccountName = "Vexlin Markets Ltd";
    static constexpr const char* kReceiptCardNo = "6222021001115550001";

    void serve(TestBroker& broker);
    void reset();

    // A user's orders, oldest first.
    const std::vector<nlohmann::ordered_json>& ordersOf(const std::string& userId) { return orders_[userId]; }
    // Adds an order of the user in status, for tests that need many or old ones.
    nlohmann::ordered_json& addOrder(const std::string& userId, const std::string& money, const std::string& status);
    // Moves the user's order with that id to "SUCCESS" (with the actual amounts),
    // "TIMEOUT" or "FAIL"; false when there is no such order.
    bool settle(const std::string& userId, int64_t id, const std::string& status);

private:
    nlohmann::ordered_json* find(const std::string& userId, int64_t id);

    std::map<std::string, std::vector<nlohmann::ordered_json>> orders_;
    int64_t nextId_ = 1;
};
