#include "BrokerRequestTest.h"

#include "support/TestBrokerBonus.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerPiggyBank.h"
#include "support/TestBrokerTrading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the broker says of an account's closed deals is what the deals hold.
class TestBrokerAccountBooksIntegrationTest : public BrokerRequestTest {
protected:
    // The sample user's live account.
    static constexpr const char* kLive = "L-10001";

    static TestBrokerDecimal decimal(const Json& value) {
        return TestBrokerDecimal::orZero(value.is_string() ? value.get<std::string>() : value.dump());
    }
    // Every closed deal of the account, from all its pages.
    Json allDeals(const std::string& accountId) {
        Json deals = Json::array();
        for (int page = 1;; ++page) {
            const Answer answer = call("GET", "/trade/query/closePosition/list",
                                       {{"accountId", accountId}, {"page", page}, {"pageSize", 20}});
            for (const Json& deal : answer.data) deals.push_back(deal);
            if (!answer.haveNext) return deals;
        }
    }
};

// A closed deal's margin is the share its lots held of the position's, at
// the leverage and rate the position was opened with.
TEST_F(TestBrokerAccountBooksIntegrationTest, AClosedDealsMarginIsTheMarginItsLotsHeld) {
    broker().marketFeed().setHeld(true);
    signIn(TestBrokerUsers::kSampleUserId);
    ASSERT_EQ(call("PUT", "/trade/account/leverage", {{"accountId", kLive}, {"leverage", "500"}}).code, 200);
    // The euro a little higher than at the opening, so that no opening rate can stand in.
    broker().marketFeed().publishQuote("EURUSD", "1.09012", "1.09000");
    ASSERT_EQ(order(kLive, "EURUSD", "0.1", "1.09012"), 200);
    const Json position = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data.back();
    const TestBrokerDecimal held = decimal(position["margin"]);
    ASSERT_TRUE(held.isPositive());
    for (const char* lots : {"0.04", "0.06"}) {
        SCOPED_TRACE(lots);
        const Answer closed = call("POST", "/trade/order/close",
                                   {{"accountId", kLive}, {"orderId", position["orderId"]}, {"volume", lots},
                                    {"price", "1.09000"}});
        ASSERT_EQ(closed.code, 200);
        const Json deal =
            call("GET", "/trade/query/closePosition/detail", {{"accountId", kLive}, {"dealId", closed.data}}).data;
        EXPECT_EQ(decimal(deal["margin"]).text(), (held * decimal(lots) / decimal("0.1")).text());
    }
}

// The statistics page's closed profit is the sum of History's rows, swap
// counted, and its trading cycle is how long the deals were held.
TEST_F(TestBrokerAccountBooksIntegrationTest, TheStatisticsAreThoseOfTheClosedDeals) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().trading().scriptSampleBook(kLive);
    const Json deals = allDeals(kLive);
    ASSERT_GT(deals.size(), 40u);
    TestBrokerDecimal profit;
    int64_t heldMs = 0;
    for (const Json& deal : deals) {
        profit = profit + decimal(deal["profit"]) + decimal(deal["storage"]);
        heldMs += deal["closeTime"].get<int64_t>() - deal["openTime"].get<int64_t>();
    }
    const Json statistics = call("GET", "/trade/query/statistic", {{"accountId", kLive}}).data;
    EXPECT_EQ(decimal(statistics["closeProfitLoss"]).text(), profit.text());
    EXPECT_EQ(statistics["tradeCount"], std::to_string(deals.size()));
    EXPECT_EQ(statistics["tradeCycle"].get<int64_t>(), heldMs / static_cast<int64_t>(deals.size()) / 1000);
}

// Every reward a user claims reaches his live account as its text says,
// into the balance or the cash bonus, and adds its fund-flow row.
TEST_F(TestBrokerAccountBooksIntegrationTest, AClaimedRewardReachesTheAccountWithItsFlowRow) {
    signIn(TestBrokerUsers::kSampleUserId);
    const std::string friendsCash =
        call("GET", "/activity/invite/monthInviterInfo", Json::object()).data["monthCanReceiveCash"];
    ASSERT_TRUE(decimal(friendsCash).isPositive());
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        Json parameters;
        std::string toBalance;
        std::string toCashBonus;
    };
    const Case cases[] = {
        {"trading bonus redeemed", "POST", "/activity/bonus/bonusExchange", Json::object(), "12.50", "0"},
        {"friends' cash", "POST", "/activity/invite/receiveCash", Json::object(), friendsCash, "0"},
        {"a friend's identity reward", "POST", "/activity/invite/getRedPackage",
         {{"inviteesId", "INV1"}, {"redPackageId", "IRP1"}}, "5.00", "0"},
        {"a task's reward", "POST", "/redpackage/get", {{"id", TestBrokerBonus::kClaimableTaskId}}, "0",
         TestBrokerBonus::kClaimableTaskReward},
        {"the welcome cash bonus", "POST", "/redpackage/get", {{"id", "CP-1001"}}, "0", "12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json before = capital(kLive);
        const Answer claimed = call(c.method, c.path, c.parameters);
        ASSERT_EQ(claimed.code, 200);
        const Json after = capital(kLive);
        EXPECT_EQ(decimal(after["balance"]).text(), (decimal(before["balance"]) + decimal(c.toBalance)).text());
        EXPECT_EQ(decimal(after["cashBonusBalance"]).text(),
                  (decimal(before["cashBonusBalance"]) + decimal(c.toCashBonus)).text());
        const Json flows = call("GET", "/trade/query/capitalFlow/list", {{"accountId", kLive}}).data;
        ASSERT_FALSE(flows.empty());
        const Json& newest = flows.front();
        EXPECT_EQ(decimal(newest["amount"]).text(), (decimal(c.toBalance) + decimal(c.toCashBonus)).text());
        EXPECT_FALSE(newest["desc"].get<std::string>().empty());
    }
}

// The invitation's totals are the sums of its progress rows, before and
// after a friend's identity reward is claimed.
TEST_F(TestBrokerAccountBooksIntegrationTest, TheInvitationTotalsAreTheSumsOfItsRows) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto checkTotals = [&] {
        const Json rows =
            call("GET", "/activity/invite/inviteesList", {{"pageNo", 1}, {"pageSize", 1000}}).data;
        ASSERT_GT(rows.size(), 40u);
        TestBrokerDecimal cashBonus;
        TestBrokerDecimal cashBack;
        for (const Json& row : rows) {
            cashBonus = cashBonus + decimal(row["inviterGetCashBonus"]);
            if (row["kycRedPackageStatus"] == "RECEIVED") cashBack = cashBack + decimal(row["kycRedPackageMoney"]);
        }
        const Json totals = call("GET", "/activity/invite/inviterData", Json::object()).data;
        EXPECT_EQ(decimal(totals["totalCashBonus"]).text(), cashBonus.text());
        EXPECT_EQ(decimal(totals["totalCashBack"]).text(), cashBack.text());
    };
    checkTotals();
    ASSERT_EQ(call("POST", "/activity/invite/getRedPackage", {{"inviteesId", "INV1"}, {"redPackageId", "IRP1"}}).code,
              200);
    checkTotals();
}

// The piggy bank's records, what came in and what went out, sum to its balance.
TEST_F(TestBrokerAccountBooksIntegrationTest, ThePiggyBanksRecordsSumToItsBalance) {
    signIn(TestBrokerUsers::kSampleUserId);
    const Json records =
        call("GET", "/piggyBank/record", {{"pageNo", 1}, {"pageSize", TestBrokerPiggyBank::kRecordCount}}).data;
    ASSERT_EQ(records.size(), std::size_t(TestBrokerPiggyBank::kRecordCount));
    TestBrokerDecimal sum;
    for (const Json& record : records) sum = sum + decimal(record["amount"]);
    const Json balance = call("GET", "/piggyBank/piggyBankInfo", Json::object()).data["balance"];
    EXPECT_EQ(sum.text(), decimal(balance).text());
}

}  // namespace
