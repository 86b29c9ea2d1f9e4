#include "support/TestBrokerBonus.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerRequest.h"

#include "core/RunLoop.h"

#include <array>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kBonusPageSize = 20;
// 2026-12-01 00:00 UTC, and a day.
constexpr int64_t kBonusBaseMs = 1796083200000;
constexpr int64_t kBonusDayMs = 24 * 3600 * 1000LL;

Json bonusSummary() {
    return Json{{"bonus", "128.50"},         {"withdrawBonus", "40.00"},    {"convertibleBonus", "12.50"},
                {"exchangeRestCount", "3"},   {"myBonus", "12.5"},           {"cumulativeHandMonth", "3"},
                {"stageMoney", "25"},         {"friendBonus", "6.00"},       {"friendCount", "2"}};
}

// Newest first: every fifth expired, every seventh a deduction, every
// eleventh without "surplus".
Json bonusRecords() {
    constexpr std::array<const char*, 3> titles{"Trading bonus", "Friends' help bonus", "Monthly lots bonus"};
    Json list = Json::array();
    for (int index = 0; index < TestBrokerBonus::kRecordCount; ++index) {
        const bool deduction = index % 7 == 3;
        Json record{{"id", "BR-" + std::to_string(1000 + index)},
                    {"createTime", std::to_string(kBonusBaseMs - index * kBonusDayMs)},
                    {"expireTime", std::to_string(kBonusBaseMs + (30 - index) * kBonusDayMs)},
                    {"money", deduction ? "-2.50" : std::to_string(5 + index % 4) + ".00"},
                    {"source", "TRADE"},
                    {"type", deduction ? "Redeemed bonus" : titles[static_cast<std::size_t>(index) % titles.size()]},
                    {"status", index % 5 == 4 ? "TIMEOUT" : "NORMAL"},
                    {"surplus", std::to_string(index % 4) + ".50"}};
        if (index % 11 == 10) record.erase("surplus");
        list.push_back(record);
    }
    return list;
}

Json bonusExchanges() {
    Json list = Json::array();
    for (int index = 0; index < TestBrokerBonus::kExchangeCount; ++index) {
        list.push_back({{"id", "BX-" + std::to_string(500 + index)},
                        {"createTime", std::to_string(kBonusBaseMs - index * 2 * kBonusDayMs)},
                        {"money", index % 3 == 0 ? "12.5" : "10.00"},
                        {"status", index % 6 == 5 ? "Processing" : "Paid"}});
    }
    return list;
}

Json bonusTasks(const TestBroker& broker, bool claimed) {
    return Json::array({{{"id", "BT-1"}, {"name", "First deposit"}, {"type", "DEPOSIT"}, {"reward", "5"},
                         {"status", "INIT"}, {"url", TestBrokerBonus::kOpenTaskLink},
                         {"icon", broker.url("/static/bonus-task-deposit.png")}},
                        {{"id", "BT-2"}, {"name", "Verify identity"}, {"type", "KYC"}, {"reward", "3"},
                         {"status", "FINISH"}, {"url", ""}, {"icon", broker.url("/static/bonus-task-verify.png")}},
                        {{"id", TestBrokerBonus::kClaimableTaskId}, {"name", "Trade 1 lot"}, {"type", "TRADE"},
                         {"reward", TestBrokerBonus::kClaimableTaskReward}, {"status", claimed ? "RECEIVED" : "CAN_RECEIVE"}, {"url", ""},
                         {"icon", broker.url("/static/bonus-task-trade.png")}},
                        {{"id", "BT-4"}, {"name", "Invite a friend"}, {"type", "INVITE"}, {"reward", "10"},
                         {"status", "RECEIVED"}, {"url", ""}, {"icon", broker.url("/static/bonus-task-invite.png")}}});
}

// What the friend ranked index helped the user redeem.
std::string friendHelp(int index) { return std::to_string(25 - index) + ".00"; }

Json bonusFriends() {
    Json list = Json::array();
    for (int index = 0; index < TestBrokerBonus::kFriendCount; ++index) {
        const std::string tail = std::to_string(1000 + index * 37);
        list.push_back({{"friendIcon", ""},
                        {"friendName", "138****" + tail.substr(tail.size() - 4)},
                        {"transactionHands", std::to_string(30 - index) + ".5"},
                        {"helpExchange", friendHelp(index)}});
    }
    return list;
}

// All the friends helped with: the sum of the ranking's rows.
std::string friendsHelpTotal() {
    TestBrokerDecimal total;
    for (int index = 0; index < TestBrokerBonus::kFriendCount; ++index) total = total + TestBrokerDecimal::orZero(friendHelp(index));
    return total.fixed(2);
}

Json bonusPage(const Json& records, const TestBrokerRequest& request) {
    return TestBroker::pageInOrder(records, request.number("pageNum", 1), request.number("pageSize", kBonusPageSize));
}

}  // namespace

Json& TestBrokerBonus::summary(const std::string& userId) {
    const auto found = summaries_.find(userId);
    if (found != summaries_.end()) return found->second;
    return summaries_.emplace(userId, bonusSummary()).first->second;
}

int TestBrokerBonus::redemptionsOf(const std::string& userId) const {
    const auto found = redemptions_.find(userId);
    return found == redemptions_.end() ? 0 : found->second;
}

void TestBrokerBonus::serve(TestBroker& broker) {
    broker.on("GET", "/activity/bonus/bonusInfo", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        return TestBroker::envelope(200, "success", summary(userId));
    });
    broker.on("POST", "/activity/bonus/bonusExchange", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        Json& state = summary(userId);
        const auto amount = TestBrokerDecimal::orZero(state.value("convertibleBonus", ""));
        const auto left = TestBrokerDecimal::orZero(state.value("exchangeRestCount", ""));
        if (!amount.isPositive() || !left.isPositive()) return TestBroker::envelope(1001, "No bonus to redeem now");
        // Paid into the live account as cash.
        TestBrokerTrading::Account* live = broker.trading().accountOfType(userId, "LIVE");
        if (!live) return TestBroker::envelope(1001, "Open a live account to redeem your bonus");
        TestBrokerTrading::bookFlow(*live, amount, "Trading bonus redeemed");
        const int made = ++redemptions_[userId];
        // The newest redemption heads the history; what it paid out is no
        // longer held.
        redemptionRecords_[userId].insert(redemptionRecords_[userId].begin(),
                                          Json{{"id", "BX-R" + std::to_string(made)},
                                               {"createTime", std::to_string(core::RunLoop::main().clock().wallMs())},
                                               {"money", amount.fixed(2)},
                                               {"status", "Paid"}});
        state["bonus"] = (TestBrokerDecimal::orZero(state.value("bonus", "")) - amount).fixed(2);
        state["withdrawBonus"] = (TestBrokerDecimal::orZero(state.value("withdrawBonus", "")) + amount).fixed(2);
        state["convertibleBonus"] = "0.00";
        state["exchangeRestCount"] = (left - TestBrokerDecimal::orZero("1")).text();
        return TestBroker::envelope(200, "success", state);
    });
    broker.on("POST", "/activity/bonus/bonusRecord", [&broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in");
        return TestBroker::envelope(200, "success", bonusPage(bonusRecords(), request));
    });
    broker.on("POST", "/activity/bonus/exchangeRecord", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        Json records = Json::array();
        for (const Json& made : redemptionRecords_[userId]) records.push_back(made);
        for (const Json& earlier : bonusExchanges()) records.push_back(earlier);
        return TestBroker::envelope(200, "success", bonusPage(records, request));
    });
    broker.on("GET", "/activity/bonus/recommendTask", [this, &broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        return TestBroker::envelope(200, "success", bonusTasks(broker, claimedTasks_[userId]));
    });
    broker.on("GET", "/activity/bonus/friendHelpDetail", [&broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in");
        const Json page = bonusPage(bonusFriends(), request);
        return TestBroker::envelope(200, "success",
                                    {{"friendBonus", friendsHelpTotal()},
                                     {"friendCount", std::to_string(kFriendCount)},
                                     {"friendRankingList", page.value("list", Json::array())}});
    });
    // The claimable task's coupon; other ids go to the coupons.
    const TestBroker::Handler coupons = broker.handler("POST", "/redpackage/get");
    broker.on("POST", "/redpackage/get", [this, &broker, coupons](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (request.parameter("id") != kClaimableTaskId || userId.empty()) {
            return coupons ? coupons(request) : TestBroker::envelope(1001, "No such coupon");
        }
        if (claimedTasks_[userId]) return TestBroker::envelope(1001, "The coupon was claimed already");
        // The task's reward is a cash bonus on the live account.
        TestBrokerTrading::Account* live = broker.trading().accountOfType(userId, "LIVE");
        if (!live) return TestBroker::envelope(1001, "Open a live account to receive this reward");
        broker.trading().bookCashBonus(*live, kClaimableTaskReward, "Task reward: Trade 1 lot");
        claimedTasks_[userId] = true;
        return TestBroker::envelope(200, "success");
    });
}
