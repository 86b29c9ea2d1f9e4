#include "BrokerRequestTest.h"

#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerBonus.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerDeposit.h"
#include "support/TestBrokerDepositOffer.h"
#include "support/TestBrokerHome.h"
#include "support/TestBrokerWithdrawal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Each of the broker's books adds up: what one answer totals is the sum of
// the rows another lists, and one figure is the same wherever it is shown.
class TestBrokerBooksIntegrationTest : public BrokerRequestTest {
protected:
    // An amount of an answer, as the broker's decimals.
    static TestBrokerDecimal valueOf(const Json& value) {
        return TestBrokerDecimal::orZero(value.is_string() ? value.get<std::string>() : value.dump());
    }
    // The same as plain text, so that two amounts compare whatever their zeros.
    static std::string amount(const Json& value) { return valueOf(value).text(); }
    // The sum of the field of every row, as plain text.
    static std::string sumOf(const Json& rows, const char* field) {
        TestBrokerDecimal total;
        for (const Json& row : rows) total = total + valueOf(row[field]);
        return total.text();
    }
    // "yyyy-MM" of a moment in milliseconds since 1970, UTC.
    static std::string monthOf(const std::string& ms) {
        const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_time<std::chrono::milliseconds>(
            std::chrono::milliseconds(std::stoll(ms))));
        const std::chrono::year_month_day date(day);
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()));
        return text;
    }
};

// The cash bonus the Me card reads from the capital is the one the
// withdrawal screen says is at risk.
TEST_F(TestBrokerBooksIntegrationTest, TheCashBonusAtRiskIsTheAccountsCashBonus) {
    struct Case {
        std::string userId;
        std::string accountId;
    };
    const Case cases[] = {{TestBrokerUsers::kSampleUserId, "L-10001"}, {"20006", "L-20006"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accountId);
        signIn(c.userId);
        const Json held = capital(c.accountId)["cashBonusBalance"];
        ASSERT_TRUE(valueOf(held).isPositive()) << held.dump();
        const Json risk = call("GET", "/pay/withdraw/risk", {{"accountId", c.accountId}}).data["riskAmount"];
        const Json page = call("GET", "/pay/withdraw/common/pageInfo",
                               {{"accountId", c.accountId}, {"channelId", TestBrokerWithdrawal::kEpayChannelId}})
                              .data["riskAmount"];
        EXPECT_EQ(amount(risk), amount(held)) << risk.dump();
        EXPECT_EQ(amount(page), amount(held)) << page.dump();
    }
}

// Home's hot trades change from the previous close the quote detail gives,
// at the feed's current prices: Home and the detail show one figure.
TEST_F(TestBrokerBooksIntegrationTest, HotTradesTakeTheQuoteDetailsPreviousClose) {
    broker().marketFeed().setHeld(true);
    const Json hot = call("GET", "/market/tradeIntelligence", Json::object()).data;
    ASSERT_FALSE(hot.empty());
    for (const Json& trade : hot) {
        const std::string code = trade["symbolCode"];
        SCOPED_TRACE(code);
        const Json detail = call("GET", "/market/symbol/newDetail", {{"symbolCode", code}}).data;
        EXPECT_EQ(trade["yc"], detail["symbolTradeDetailsDTO"]["c"]);
        const auto quote = broker().marketFeed().quote(code);
        ASSERT_TRUE(quote);
        EXPECT_EQ(trade["bid"], quote->bid);
        EXPECT_EQ(trade["ask"], quote->ask);
    }
}

// Each month of friends' cash: its friends' rows, its payments and its
// history entry agree, this month's summary is its total, and the totals
// are the months' sum.
TEST_F(TestBrokerBooksIntegrationTest, FriendsCashAddsUpMonthByMonth) {
    signIn(TestBrokerUsers::kSampleUserId);
    const Json months = call("GET", "/activity/invite/historyStatistics", {{"pageNo", 1}, {"pageSize", 20}}).data;
    ASSERT_EQ(months.size(), 3u);
    TestBrokerDecimal allMonths;
    for (const Json& month : months) {
        const std::string yearMonth = monthOf(month["statisticsDate"]);
        SCOPED_TRACE(yearMonth);
        const Json rows = call("GET", "/activity/invite/monthInviteesList",
                               {{"yearMonth", yearMonth}, {"sortType", "LOST_DESC"}, {"pageNo", 1}, {"pageSize", 100}})
                              .data;
        ASSERT_FALSE(rows.empty());
        const Json payments = call("GET", "/activity/invite/rewardFlow",
                                   {{"yearMonth", yearMonth}, {"pageNo", "1"}, {"pageSize", "10000"}})
                                  .data;
        EXPECT_EQ(amount(month["cash"]), sumOf(rows, "inviterCash"));
        EXPECT_EQ(amount(month["volume"]), sumOf(rows, "volume"));
        EXPECT_EQ(month["tradeUserCount"], std::to_string(rows.size()));
        EXPECT_EQ(sumOf(payments, "money"), sumOf(rows, "inviterCash"));
        allMonths = allMonths + valueOf(month["cash"]);
    }
    const Json summary = call("GET", "/activity/invite/monthInviterInfo", Json::object()).data;
    EXPECT_EQ(amount(summary["monthTotalCash"]), amount(months[0]["cash"]));
    EXPECT_EQ((valueOf(summary["monthCanReceiveCash"]) + valueOf(summary["monthReceivedCash"])).text(),
              amount(summary["monthTotalCash"]));
    EXPECT_EQ(amount(summary["totalCash"]), allMonths.text());
    const Json inviter = call("GET", "/activity/invite/inviterData", Json::object()).data;
    EXPECT_EQ(amount(inviter["totalCash"]), allMonths.text());
    EXPECT_EQ(amount(inviter["monthCanReceiveCash"]), amount(summary["monthCanReceiveCash"]));
}

// Friends' help: what friends contributed is the sum of the ranking's rows.
TEST_F(TestBrokerBooksIntegrationTest, FriendsHelpIsTheSumOfTheRanking) {
    signIn(TestBrokerUsers::kSampleUserId);
    const Json help = call("GET", "/activity/bonus/friendHelpDetail",
                           {{"pageNum", 1}, {"pageSize", TestBrokerBonus::kFriendCount}})
                          .data;
    const Json rows = help["friendRankingList"];
    ASSERT_EQ(rows.size(), std::size_t(TestBrokerBonus::kFriendCount));
    EXPECT_EQ(amount(help["friendBonus"]), sumOf(rows, "helpExchange"));
    EXPECT_EQ(help["friendCount"], std::to_string(rows.size()));
}

// A card deposit that settles is in the live account's balance with the
// first-deposit offer's 5 % cashback, and the user has made a first
// deposit from then on.
TEST_F(TestBrokerBooksIntegrationTest, ASettledDepositIsCreditedAndCountsAsTheFirstDeposit) {
    const std::string user = TestBrokerDepositOffer::kFirstDepositUserId;
    const std::string live = "L-" + user;
    signIn(user);
    ASSERT_EQ(call("GET", "/user/tag", Json::object()).data["finishFirstDeposit"], false);
    const TestBrokerDecimal before = valueOf(capital(live)["balance"]);
    const Answer paid = call("POST", "/pay/creditcard/pay",
                             {{"accountId", live}, {"channelId", TestBrokerDeposit::kCardChannel}, {"money", "100"},
                              {"cardNo", "4111111111111111"}, {"firstName", "Fay"}, {"lastName", "First"},
                              {"expiryYear", "2030"}, {"expiryMonth", "5"}, {"cvv2", "123"},
                              {"cardIssuer", "VISA"}, {"saveCard", false}});
    ASSERT_EQ(paid.code, 200);
    const std::string orderNo = paid.data.get<std::string>();
    const auto status = [&] { return call("GET", "/pay/order/orderDetail", {{"orderNo", orderNo}}).data["orderStatus"]; };
    EXPECT_EQ(status(), "PROCESSING");
    advance(TestBrokerDeposit::kCardSettleMs);
    EXPECT_EQ(status(), "SUCCESS");
    EXPECT_EQ(amount(capital(live)["balance"]), (before + TestBrokerDecimal::orZero("105")).text());
    EXPECT_EQ(call("GET", "/user/tag", Json::object()).data["finishFirstDeposit"], true);
}

}  // namespace
