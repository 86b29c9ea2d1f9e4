#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TestBroker;
struct TestBrokerRequest;

namespace core {
class Timer;
}

// The broker's deposit side for a signed-in user, with state: the deposit
// channels (one of every payment road, a crypto channel of kind "USDC" and a
// local-currency web payment channel with quick amounts in NGN), their
// rates (NGN 1500 with no decimals, CNY for the card, USDT one to one for
// the crypto channel, USD elsewhere), deposit orders in every
// state, and the web payment page:
// "/pay/h5/h5Page" checks the amount against the channel's limits and
// answers an "openAddress" on the broker's own payment page, which creates a
// deposit order of the user the address was made for (an unguessable
// payer reference in it; a page opened without one makes nobody's order)
// and posts it to the app as the script message "rechargeEvent"
// {"orderNo"}. Every order is its user's alone: the deposit history
// ("/pay/order/orderList", newest first, paged by "pageNo") lists the
// signed-in user's orders (the sample user's samples in every state, at
// least 25) with the user's bank-transfer and crypto orders, and
// "/pay/order/orderDetail" answers each of them to its own user only.
// An order that settles is credited to its user's live account with a
// fund-flow row, with the cashback and the cash bonus the deposit offer
// the user was made promised for it, and records the user's first deposit.
// "/crm/agent/info" answers the personal agent
// with a messaging-app channel. Money is worked out with the broker's own
// decimals. A request with an unknown token gets 402.
class TestBrokerDeposit {
public:
    static constexpr int64_t kCardChannel = 1;
    static constexpr int64_t kRemittanceChannel = 2;
    static constexpr int64_t kCryptoChannel = 3;
    static constexpr int64_t kWebPayChannel = 4;  // in the app, NGN
    static constexpr int64_t kBrowserPayChannel = 5;
    static constexpr int64_t kUsdcChannel = 6;
    static constexpr const char* kCheckoutPath = "/pay/h5/checkout";

    struct Order {
        std::string userId;  // whose order it is; "" for nobody's
        int64_t channelId = 0;
        std::string orderNo;
        std::string status;
        std::string recharge;
        std::string fee;
        std::string feeRate;
        std::string payment;
        std::string currency;
        int64_t expectMinutes = 0;
        std::string failReason;
        std::string channelName;
        int64_t orderTime = 0;  // milliseconds since 1970
    };

    TestBrokerDeposit();
    ~TestBrokerDeposit();
    TestBrokerDeposit(const TestBrokerDeposit&) = delete;
    TestBrokerDeposit& operator=(const TestBrokerDeposit&) = delete;

    void serve(TestBroker& broker);
    // Back to the sample orders and the broker's own payment page.
    void reset();

    // Where "openAddress" points: the broker's checkout page unless set;
    // "" answers no "openAddress" at all.
    void setPaymentPageAddress(std::optional<std::string> address) { paymentPageAddress_ = std::move(address); }
    // A new deposit order of money dollars through the channel, its fee and
    // local payment worked out as the checkout page does; returns its
    // number, prefix followed by a running number.
    std::string createOrder(const std::string& prefix, const std::string& userId, int64_t channelId,
                            const std::string& money, const std::string& status);
    // How long a card payment takes to settle.
    static constexpr int64_t kCardSettleMs = 10'000;
    // Settles the user's order: it reads "SUCCESS", its amount is credited
    // to the user's live account and the user has made a first deposit
    // (once; an order settled already changes nothing).
    void settle(TestBroker& broker, const std::string& userId, const std::string& orderNo);
    // The same once kCardSettleMs have passed on the run loop's clock.
    void settleLater(TestBroker& broker, const std::string& userId, const std::string& orderNo);
    // The order numbers the checkout page created, in order.
    const std::vector<std::string>& createdOrders() const { return createdOrders_; }
    const std::map<std::string, Order>& orders() const { return orders_; }

    // The sample channel list.
    static nlohmann::ordered_json channels();
    // The broker's path of a channel's logo, one of its drawn pictures.
    static const char* logoOf(int64_t channelId);

private:
    nlohmann::ordered_json orderJson(const Order& order) const;
    // The user's deposit history, newest first.
    nlohmann::ordered_json historyOf(TestBroker& broker, const std::string& userId) const;
    // The order detail of the user's bank-transfer or crypto order; nullopt when the user has none of that number.
    static std::optional<nlohmann::ordered_json> transferDetailOf(TestBroker& broker, const std::string& userId,
                                                                  const std::string& orderNo);
    void addHistorySamples();
    // No settlement is waiting any more.
    void forgetSettlements();
    std::string checkoutPage(const TestBrokerRequest& request);
    // The payment page's address for the user, with a new payer reference.
    std::string paymentAddress(const TestBroker& broker, const std::string& userId, int64_t channelId,
                               const std::string& money);
    // The user's order of that number; nullptr for another's.
    const Order* orderOf(const std::string& userId, const std::string& orderNo) const;

    std::map<std::string, Order> orders_;
    std::vector<std::shared_ptr<core::Timer>> settleTimers_;
    std::vector<std::string> createdOrders_;
    int64_t nextNumber_ = 1;
    std::optional<std::string> paymentPageAddress_;
    // Payer reference -> the user the payment page was opened for.
    std::map<std::string, std::string> payers_;
};
