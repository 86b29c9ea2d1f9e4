/*
 * Answers one deposit-offer endpoint of the test broker with a fixed offer. The handler looks up
 * the signed-in user first, then builds the offer JSON afresh for the request, so nothing is kept
 * between calls and one test's requests cannot change the offer that another sees.
 */
#include "support/TestBrokerFunding.h"

#include "support/TestBroker.h"

#include <nlohmann/json.hpp>

namespace {

// A first-deposit offer with two bonus tiers and one way to pay.
nlohmann::ordered_json firstDepositOffer() {
    using Json = nlohmann::ordered_json;
    // The amounts and percentages are strings, while ids and flags are JSON numbers and booleans.
    return {{"bonusTag", "+20%"},
            {"cashbackFactor", "0.05"},
            {"description", "Up to #{bonusCap} on your first deposit"},
            {"rule", Json::array({"One offer per customer", "Bonus credited within 24 hours"})},
            {"title", "First deposit offer"},
            {"firstDeposit", true},
            {"firstDepositActivityInfo", {{"extraCashbackRemainingTime", 86400000}}},
            {"limitedTimeActivityInfo", nullptr},
            {"depositBonus", Json::array({{{"id", 1}, {"money", "100"}, {"cashback", "5"}, {"cashBonus", "10"},
                                           {"choose", true}, {"cashPercent", "10"}},
                                          {{"id", 2}, {"money", "500"}, {"cashback", "25"}, {"cashBonus", "60"},
                                           {"choose", false}, {"cashPercent", "12"}}})},
            {"depositHistory", Json::array({{{"icon", ""}, {"money", "250.00"}, {"name", "Ana"}, {"time", "3"},
                                             {"orderTime", "1765000000000"}}})},
            {"payMethod", Json::array({{{"id", 11}, {"name", "Bank card"}, {"limitMinMoney", "50"},
                                        {"limitMaxMoney", "10000"}}})}};
}

}  // namespace

void TestBrokerFunding::serve(TestBroker& broker) {
    // The handler keeps a reference to the broker, so the broker must outlive it.
    broker.on("GET", "/activity/deposit/info", [&broker](const TestBrokerRequest& request) {
        // An empty user id means that nobody is signed in; testing it first keeps the offer out of
        // the 402 answer.
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in again");
        return TestBroker::envelope(200, "success", firstDepositOffer());
    });
}
