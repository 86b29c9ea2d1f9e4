#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

class TestBroker;

// The broker's trading bonus, "/activity/bonus/", a book of each signed-in
// user's own, made on the user's first request. A user with a live account
// has earned and redeemed before: 45 bonus records on three pages of 20
// (earned entries, some expired, and a negative one for every redemption,
// which has no "surplus"), 25 earlier redemptions (four still being paid),
// 25 helping friends for the friends' help, 20 to a page, and 12.50
// redeemable with 3 redemptions left, 3 lots this month, stage 25. A user
// without one starts with nothing. The summary is the sum of the records:
// held what the running entries still have, received what the paid
// redemptions paid, the own and the friends' bonus what their entries
// brought, the friends' count and total those of the ranking.
// - a redemption pays the redeemable amount into the live account, takes
//   it from the oldest running entries, heads both histories, lowers the
//   count and is counted; with nothing to redeem it is refused (code 1001);
// - four recommended tasks: open (its link opens the deposit page),
//   finished, claimable (claimed through "/redpackage/get" with its id, then
//   "RECEIVED") and claimed, with icons the broker serves.
// Every request without a signed-in user answers 402.
class TestBrokerBonus {
public:
    static constexpr int kRecordCount = 45;
    static constexpr int kExchangeCount = 25;
    static constexpr int kFriendCount = 25;
    static constexpr const char* kClaimableTaskId = "BT-3";
    static constexpr const char* kClaimableTaskReward = "8.80";
    static constexpr const char* kOpenTaskLink = "vexlin://qzr/account/recharge";

    void serve(TestBroker& broker);
    void reset() {
        books_.clear();
        redemptions_.clear();
        claimedTasks_.clear();
    }

    // The redemptions the broker accepted from a user.
    int redemptionsOf(const std::string& userId) const;
    // Replaces the terms of a user's redemptions ("convertibleBonus",
    // "exchangeRestCount", "cumulativeHandMonth", "stageMoney"; "0" for one left out).
    void setTerms(TestBroker& broker, const std::string& userId, nlohmann::ordered_json terms) {
        bookOf(broker, userId).terms = std::move(terms);
    }

    // One user's trading bonus: the records and the redemptions newest
    // first, whether friends helped, and the terms of the redemptions.
    struct Book {
        std::vector<nlohmann::ordered_json> records;
        std::vector<nlohmann::ordered_json> exchanges;
        bool helpedByFriends = false;
        nlohmann::ordered_json terms;
    };

private:
    Book& bookOf(TestBroker& broker, const std::string& userId);

    std::map<std::string, Book> books_;
    std::map<std::string, int> redemptions_;
    std::map<std::string, bool> claimedTasks_;
};
