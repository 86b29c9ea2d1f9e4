#pragma once

#include "support/TestBrokerDecimal.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

class TestBroker;

// The broker's deposit offer for a signed-in user, with state. By default a
// first-deposit offer: tiers of 100, 500 and 1000 dollars with cash bonuses
// of 10, 60 and 150, a cashback factor of 0.05, recent deposits of others,
// and three ways to pay from the deposit side's channels: the bank card
// without rewards, a local-currency transfer that takes only its listed
// amounts, and USDT with 2 % cashback and 1 % cash bonus. Its extra
// cashback lasts 90 seconds from the first offer answered after a reset, on
// the run loop's clock. A test switches it to a limited-time offer (a cap of
// 100 of which 70 have been received). A request with an unknown token gets
// 402.
//
// The first-deposit offer is over for a user who has deposited, the sample
// user among them (code kCodeNoOffer: the deposit route leads them to the
// channel list); it is made to the first-deposit user, who signs in by e-mail with the sample
// password, holds an empty live account and an opening e-mail, and has not
// deposited yet. The limited-time offer is made to everyone while a test
// asks for it, and always to the limited-offer user, who is set up as the
// first-deposit user is. The first-deposit card user is set up so too but
// holds an EURUSD position: a live position opened and no first deposit
// made, Home and the Me tab show this user the first-deposit card.
class TestBrokerDepositOffer {
public:
    static constexpr int64_t kExtraCashbackMs = 90'000;
    static constexpr int64_t kCodeNoOffer = 1010;
    static constexpr const char* kFirstDepositUserId = "30001";
    static constexpr const char* kFirstDepositEmail = "first-deposit@vexlin.test";
    static constexpr const char* kLimitedOfferUserId = "30003";
    static constexpr const char* kLimitedOfferEmail = "limited-offer@vexlin.test";
    static constexpr const char* kFirstDepositCardUserId = "30004";
    static constexpr const char* kFirstDepositCardEmail = "first-deposit-card@vexlin.test";

    // The first-deposit offer again, its extra cashback not yet started.
    void reset();
    void serve(TestBroker& broker);
    // Adds the first-deposit, limited-offer and first-deposit card users to the broker's
    // accounts and trading state; the broker calls it at every reset, after
    // its own sample users.
    static void scriptFirstDepositUser(TestBroker& broker);

    void setLimitedTime(bool limitedTime) { limitedTime_ = limitedTime; }

    // What the offer made to the user now promises for a deposit of money
    // through the channel, worked out as the offer screen shows it: the
    // cashback of the offer's factor and the tier reached, and the cash
    // bonus of that tier (within a limited offer's cap), each with the
    // channel's own reward. Nothing when the user is made no offer.
    struct Promise {
        TestBrokerDecimal cashback;
        TestBrokerDecimal cashBonus;
    };
    std::optional<Promise> promiseFor(TestBroker& broker, const std::string& userId, const std::string& money,
                                      int64_t channelId) const;

private:
    // An empty live account whose opening carries the user's e-mail, no deposit yet.
    static void scriptNewLiveUser(TestBroker& broker, const std::string& userId, const std::string& name,
                                  const std::string& email);
    nlohmann::ordered_json offer(const TestBroker& broker, bool limitedTime);
    // The offer without its countdown.
    static nlohmann::ordered_json terms(const TestBroker& broker, bool limitedTime);
    bool limitedFor(const std::string& userId) const;

    bool limitedTime_ = false;
    // When the first offer was answered, on the run loop's monotonic clock.
    std::optional<int64_t> startedMs_;
};
