#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

class TestBroker;

// The broker's trading bonus, "/activity/bonus/", for every signed-in user,
// made on the user's first request:
// - the summary: 128.50 held, 40.00 received, 12.50 redeemable with 3
//   redemptions left, own bonus 12.5 for 3 lots this month, stage 25,
//   friends 6.00 by 2;
// - a redemption moves the redeemable amount from held to received, lowers
//   the count, is counted and heads the user's redemption history; with
//   nothing to redeem it is refused (code 1001);
// - 45 bonus records on three pages of 20 (among them expired, negative and
//   without "surplus"), 25 earlier redemptions;
// - four recommended tasks: open (its link opens the deposit page),
//   finished, claimable (claimed through "/redpackage/get" with its id, then
//   "RECEIVED") and claimed, with icons the broker serves;
// - 25 helping friends for the friends' help, 20 to a page, whose total is what
//   the rows helped with.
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
        summaries_.clear();
        redemptions_.clear();
        redemptionRecords_.clear();
        claimedTasks_.clear();
    }

    // The redemptions the broker accepted from a user.
    int redemptionsOf(const std::string& userId) const;
    // Replaces a user's summary (as the "bonusInfo" data).
    void setSummary(const std::string& userId, nlohmann::ordered_json summary) { summaries_[userId] = std::move(summary); }

private:
    nlohmann::ordered_json& summary(const std::string& userId);

    std::map<std::string, nlohmann::ordered_json> summaries_;
    std::map<std::string, int> redemptions_;
    // Each user's redemptions made here, newest first.
    std::map<std::string, std::vector<nlohmann::ordered_json>> redemptionRecords_;
    std::map<std::string, bool> claimedTasks_;
};
