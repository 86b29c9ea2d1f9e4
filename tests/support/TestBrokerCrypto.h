#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TestBroker;

// The broker's USDT deposit orders, per signed-in user: an order opens in
// "ORDER" with 30 minutes to pay, a receiving address and a transfer
// number; cancelling makes it "CANCEL", a sender's report is kept and makes
// it "WAIT"; the list pages by 20, newest first; the tutorial answers its
// two links.
class TestBrokerCrypto {
public:
    static constexpr int64_t kMinutesToPay = 30;
    static constexpr const char* kReceiveAddress = "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE";

    void serve(TestBroker& broker);
    void reset();

    // A user's orders, oldest first.
    const std::vector<nlohmann::ordered_json>& ordersOf(const std::string& userId) { return orders_[userId]; }

private:
    nlohmann::ordered_json* find(const std::string& userId, int64_t id);

    std::map<std::string, std::vector<nlohmann::ordered_json>> orders_;
    int64_t nextId_ = 1;
};
