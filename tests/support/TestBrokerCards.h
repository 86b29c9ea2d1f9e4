#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TestBroker;

// The broker's saved bank cards and card payments, per signed-in user. Every
// user starts with two sample cards. The list answers numbers already
// masked and holder data without the security code; adding checks that
// every field came; paying creates a deposit order in the broker's deposit
// orders, which settles TestBrokerDeposit::kCardSettleMs later (and keeps a
// new card when "saveCard" is true). Tests can make the
// payment refuse or answer late on the run loop's clock.
class TestBrokerCards {
public:
    struct Card {
        int64_t id = 0;
        std::string cardNo;  // the full number as it was added
        std::string issuer;
        std::string firstName;
        std::string lastName;
        std::string expiryMonth;
        std::string expiryYear;
    };

    void serve(TestBroker& broker);
    // Back to the sample cards, paying normally.
    void reset();

    // The next payment answers this code and message instead of paying.
    void setPaymentRefusal(std::optional<std::string> message) { paymentRefusal_ = std::move(message); }
    // Payments answer this many milliseconds late.
    void setPaymentDelayMs(int64_t delayMs) { paymentDelayMs_ = delayMs; }
    // The cards a user holds now (the samples until the user's first request).
    std::vector<Card> cardsOf(const std::string& userId);
    // The last payment's body as the broker read it.
    const nlohmann::ordered_json& lastPayment() const { return lastPayment_; }

    static constexpr int64_t kRefusalCode = 4101;

private:
    std::vector<Card>& store(const std::string& userId);
    static nlohmann::ordered_json cardJson(const Card& card);

    std::map<std::string, std::vector<Card>> cards_;
    int64_t nextId_ = 1;
    std::optional<std::string> paymentRefusal_;
    int64_t paymentDelayMs_ = 0;
    nlohmann::ordered_json lastPayment_;
};
