#include "BrokerRequestTest.h"

#include "support/TestBrokerLostAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The broker's trading side reached through the plain request road.
class TestBrokerTradingIntegrationTest : public BrokerRequestTest {};

constexpr const char* kLive = "L-10001";

TEST_F(TestBrokerTradingIntegrationTest, SignedOutGetsSignInAgainEverywhere) {
    const std::vector<std::pair<const char*, const char*>> endpoints = {
        {"GET", "/trade/account/list"},
        {"POST", "/trade/account/open"},
        {"GET", "/trade/account/open/info"},
        {"GET", "/trade/account/capital"},
        {"GET", "/trade/account/password/sendEmail"},
        {"GET", "/trade/account/password/sendSms"},
        {"PUT", "/trade/account/password/change"},
        {"GET", "/trade/account/mt5/download/email"},
        {"GET", "/user/info/identity/status"},
        {"GET", "/trade/query/holdPositionRealtime/list"},
        {"POST", "/trade/order/open"},
        {"POST", "/trade/pending/add"},
        {"POST", "/trade/order/close"},
        {"GET", "/trade/query/closePosition/profit"},
        {"PUT", "/trade/order/update"},
        {"PUT", "/trade/pending/update"},
        {"PUT", "/trade/pending/cancel"},
        {"GET", "/trade/query/holdPosition/detail"},
        {"GET", "/trade/query/closePosition/list"},
        {"GET", "/trade/query/closePosition/detail"},
        {"GET", "/trade/query/closePosition/unread"},
        {"GET", "/trade/query/pendingRealtime/list"},
        {"GET", "/trade/query/capitalFlow/list"},
        {"GET", "/trade/query/holdingAndPending"},
        {"GET", "/trade/symbol/info"},
    };
    for (const auto& [method, path] : endpoints) {
        SCOPED_TRACE(path);
        EXPECT_EQ(call(method, path, {{"accountId", kLive}}).code, 402);
    }
    EXPECT_EQ(broker().trading().orders().size(), 2u) << "refused orders are recorded too";
    EXPECT_EQ(broker().trading().closes().size(), 1u);
}

TEST_F(TestBrokerTradingIntegrationTest, CapitalFollowsPositionsAndOtherUsersAccountsAreRefused) {
    signIn(TestBrokerUsers::kSampleUserId);
    // EURUSD 0.1 bought at 1.1000 stands at the bid of 1.08456 (-154.40),
    // XAUUSD 0.01 sold at 2000 at the ask of 2034.86 (-34.86); they hold
    // 0.1 x 100000 euros at 1.08468 / 100 and 0.01 x 100 x 2000 / 100.
    const Json sample = capital(kLive);
    EXPECT_EQ(sample["floatProfitLoss"], "-189.26");
    EXPECT_EQ(sample["equity"], "810.74");
    EXPECT_EQ(sample["margin"], "128.468");
    EXPECT_EQ(sample["freeMargin"], "682.272");
    EXPECT_EQ(sample["marginLevel"], "631.08");
    EXPECT_EQ(call("GET", "/trade/account/capital", {{"accountId", "D-10004"}}).code, 400)
        << "another user's account";
    EXPECT_EQ(call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data.size(), 2u);
}

TEST_F(TestBrokerTradingIntegrationTest, MarketOrderFillsAtTheFeedAndHoldsItsMarginUpToTheFreeMargin) {
    signIn(TestBrokerUsers::kSampleUserId);
    // By each symbol's own calculation type and leverage, in dollars at the
    // opening side's rate of the currency the margin is held in.
    struct Margin {
        const char* symbol;
        const char* direction;
        const char* lots;
        const char* price;
        const char* held;
    };
    const Margin margins[] = {
        // A pair holds its first currency: 0.1 x 100000 euros at 1.08468 / 100, whatever the price.
        {"EURUSD", "BUY", "0.1", "1.2", "108.468"},
        {"USDJPY", "BUY", "1", "149.546", "1000"},
        // An index held in pounds: 0.1 x 10 x 7683.4 / 100 at 1.26746 (ask) or 1.26731 (bid).
        {"UK100", "BUY", "0.1", "7683.4", "97.38402164"},
        {"UK100", "SELL", "0.1", "7683.4", "97.37249654"},
        // A share holds its whole price, a crypto a tenth of it.
        {"AAPL", "BUY", "1", "193.60", "193.6"},
        {"BTCUSD", "BUY", "1", "42546.35", "4254.635"},
    };
    for (const Margin& m : margins) {
        EXPECT_EQ(TestBrokerTrading::margin(m.symbol, m.direction, m.lots, m.price), std::optional<std::string>(m.held))
            << m.symbol << " " << m.direction;
    }
    // The client saw 1.2; the market's ask is 1.08468.
    ASSERT_EQ(order(kLive, "EURUSD", "0.1", "1.2"), 200);
    EXPECT_EQ(capital(kLive)["margin"], "236.936");
    const Json positions = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data;
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[2]["openPrice"], "1.08468");
    EXPECT_EQ(positions[2]["margin"], "108.468");

    // 572.604 left free (the new position stands 1.20 down at the bid);
    // gold's ask of 2034.86 holds 2034.86 a lot, and a bought lot stands
    // 30 dollars of spread down at once.
    struct Case {
        const char* lots;
        int64_t code;
    };
    for (const Case& c : {Case{"0.29", 803}, Case{"0.28", 200}, Case{"0.01", 803}, Case{"0.005", 400}}) {
        SCOPED_TRACE(c.lots);
        EXPECT_EQ(order(kLive, "XAUUSD", c.lots, "2000"), c.code);
    }
    EXPECT_EQ(capital(kLive)["freeMargin"], "-5.5568");
    ASSERT_EQ(broker().trading().orders().size(), 5u);
    EXPECT_EQ(broker().trading().orders()[1].code, 803);
    EXPECT_EQ(broker().trading().orders()[1].userId, TestBrokerUsers::kSampleUserId);
}

TEST_F(TestBrokerTradingIntegrationTest, PartialThenFullCloseBooksEachProfit) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto close = [&](const char* volume, const char* price) {
        return call("POST", "/trade/order/close",
                    {{"accountId", kLive}, {"orderId", "7000001"}, {"volume", volume}, {"price", price}});
    };
    EXPECT_EQ(close("0.11", "1.11").code, 400) << "more than is held";
    EXPECT_EQ(close("0.015", "1.11").code, 400) << "off the lot step";
    const Answer partial = close("0.04", "1.1100");
    ASSERT_EQ(partial.code, 200);
    const Answer profit =
        call("GET", "/trade/query/closePosition/profit", {{"accountId", kLive}, {"orderId", partial.data.dump()}});
    EXPECT_EQ(profit.data, Json::parse("40"));
    Json after = capital(kLive);
    EXPECT_EQ(after["balance"], "1040");
    const Json positions = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data;
    EXPECT_EQ(positions[0]["volume"], "0.06");
    EXPECT_EQ(positions[0]["margin"], "65.0808");

    ASSERT_EQ(close("0.060", "1.0950").code, 200);
    after = capital(kLive);
    EXPECT_EQ(after["balance"], "1010");
    EXPECT_EQ(call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data.size(), 1u);
    EXPECT_EQ(close("0.01", "1.1").code, 400) << "the position is gone";
    EXPECT_EQ(broker().trading().closes().size(), 5u) << "refused closes too";
}

// Every position is answered at the feed's current quote, a new one at once
// as a seeded one: at its closing side, with the profit there as the client
// works it out (less commission, plus swap), and the capital's floating
// profit is the sum of those rows.
TEST_F(TestBrokerTradingIntegrationTest, PositionsStandAtTheCurrentQuote) {
    struct Row {
        const char* accountId;
        int64_t orderId;  // 0: the order placed here
        const char* currentPrice;
        const char* profit;
    };
    const Row rows[] = {
        // 0.5 x 100000 x 0.00246, less 0.35 and 0.12.
        {kLive, 7100001, "1.08456", "122.53"},
        // A sell stands at the ask: 0.2 x 100000 x 0.00264 - 0.47.
        {kLive, 7100002, "1.26746", "52.33"},
        // 593 yen lost at the yen's ask of 0.0066881, less 0.47.
        {kLive, 7100003, "149.532", "-4.4360433"},
        // Bought at the ask of 193.60, it stands at the bid of 193.58.
        {kLive, 0, "193.58", "-0.02"},
        // Seeded with a price of its own: 0.03 x 100000 x 0.00056.
        {TestBrokerLostAnswers::kAccountId, TestBrokerLostAnswers::kPositionOrderId, "1.08456", "1.68"},
    };
    signIn(TestBrokerUsers::kSampleUserId);
    broker().trading().scriptSampleBook(kLive);
    ASSERT_EQ(order(kLive, "AAPL", "1", "190"), 200);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.accountId) + " " + std::to_string(row.orderId));
        signIn(row.accountId == std::string(kLive) ? TestBrokerUsers::kSampleUserId : TestBrokerLostAnswers::kUserId);
        const Json positions = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", row.accountId}}).data;
        const auto found = std::find_if(positions.begin(), positions.end(), [&](const Json& each) {
            return row.orderId ? each["orderId"] == row.orderId : each["symbol"] == "AAPL" && each["volume"] == "1";
        });
        ASSERT_NE(found, positions.end());
        EXPECT_EQ((*found)["currentPrice"], row.currentPrice);
        EXPECT_EQ((*found)["profit"], row.profit);
    }
    // The six rows of the book and the new one: 230.0813539 - 0.02.
    signIn(TestBrokerUsers::kSampleUserId);
    EXPECT_EQ(capital(kLive)["floatProfitLoss"], "230.0613539");
    // A quote moves every position of its symbol: the euro bid at 1.08500.
    broker().marketFeed().publishQuote("EURUSD", "1.08512", "1.08500");
    EXPECT_EQ(capital(kLive)["floatProfitLoss"], "252.0613539");
}

TEST_F(TestBrokerTradingIntegrationTest, ADealKeepsTheMomentItsPositionOpened) {
    signIn(TestBrokerUsers::kSampleUserId);
    advance(3'600'000);
    ASSERT_EQ(order(kLive, "EURUSD", "0.1", "1.2"), 200);
    const Json opened = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data.back();
    advance(60'000);
    const Answer closed = call("POST", "/trade/order/close",
                               {{"accountId", kLive}, {"orderId", opened["orderId"]}, {"volume", "0.05"},
                                {"price", "1.08456"}});
    ASSERT_EQ(closed.code, 200);
    const Json deal =
        call("GET", "/trade/query/closePosition/detail", {{"accountId", kLive}, {"dealId", closed.data}}).data;
    EXPECT_EQ(deal["openTime"], opened["openTime"]);
    EXPECT_LT(deal["openTime"].get<int64_t>(), deal["closeTime"].get<int64_t>());
}

TEST_F(TestBrokerTradingIntegrationTest, ScriptedUsersAndOpeningAccounts) {
    struct Case {
        const char* userId;
        const char* openType;
        int64_t openCode;
        // The accounts after the opening, as "TYPE:flags" with r under review, x expired.
        std::vector<std::string> accounts;
    };
    const auto summary = [&](const Json& list) {
        std::vector<std::string> accounts;
        for (const Json& account : list) {
            std::string flags = account["accountType"].get<std::string>() + ":";
            if (account["underReview"].get<bool>()) flags += "r";
            if (account["expired"].get<bool>()) flags += "x";
            accounts.push_back(flags);
        }
        return accounts;
    };
    const std::vector<Case> cases = {
        {TestBrokerUsers::kSampleUserId, "DEMO", 400, {"LIVE:", "DEMO:"}},
        {TestBrokerTrading::kNoAccountUserId, "LIVE", 200, {"LIVE:r"}},
        {TestBrokerTrading::kDemoOnlyUserId, "LIVE", 200, {"DEMO:", "LIVE:r"}},
        {TestBrokerTrading::kLiveUnderReviewUserId, "LIVE", 400, {"LIVE:r", "DEMO:"}},
        {TestBrokerTrading::kExpiredDemoUserId, "DEMO", 200, {"DEMO:"}},
        {TestBrokerTrading::kExpiredDemoNoResetUserId, "DEMO", 400, {"DEMO:x"}},
        {TestBrokerUsers::kOtherUserId, "GOLD", 400, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        signIn(c.userId);
        EXPECT_EQ(call("POST", "/trade/account/open", {{"accountType", c.openType}}).code, c.openCode);
        EXPECT_EQ(summary(call("GET", "/trade/account/list", Json::object()).data), c.accounts);
    }
    signIn(TestBrokerTrading::kExpiredDemoNoResetUserId);
    EXPECT_EQ(call("GET", "/user/info/identity/status", Json::object()).data["status"], "REJECTED");
    EXPECT_EQ(order("D-10007", "EURUSD", "0.01", "1.1"), 400) << "an expired demo cannot trade";
}

TEST_F(TestBrokerTradingIntegrationTest, TheSampleBookAnswersEveryQuery) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().trading().scriptSampleBook(kLive);
    const auto query = [&](const char* path, Json parms) {
        parms["accountId"] = kLive;
        return call("GET", path, parms);
    };
    const auto ids = [](const Json& list, const char* key) {
        std::vector<int64_t> found;
        for (const Json& each : list) found.push_back(each[key].get<int64_t>());
        return found;
    };

    const Json positions = query("/trade/query/holdPositionRealtime/list", Json::object()).data;
    ASSERT_EQ(positions.size(), 6u);
    std::vector<int64_t> scales;
    for (const Json& each : positions) scales.push_back(each["priceScale"].get<int64_t>());
    EXPECT_EQ(scales, (std::vector<int64_t>{5, 5, 3, 2, 2, 3}));
    EXPECT_EQ(positions[4]["mark"]["markType"], "LOSS_PROTECTION");
    EXPECT_EQ(query("/trade/query/pendingRealtime/list", Json::object()).data.size(), 4u);

    struct Page {
        int64_t page;
        std::size_t count;
        bool haveNext;
        int64_t first;  // newest first
    };
    for (const Page& p : {Page{1, 20, true, 8810045}, Page{2, 20, true, 8810025}, Page{3, 5, false, 8810005},
                          Page{4, 0, false, 0}}) {
        SCOPED_TRACE(p.page);
        const Answer page = query("/trade/query/closePosition/list", {{"page", p.page}, {"pageSize", 20}});
        ASSERT_EQ(page.code, 200);
        EXPECT_EQ(page.data.size(), p.count);
        EXPECT_EQ(page.haveNext, p.haveNext);
        if (p.count) {
            EXPECT_EQ(ids(page.data, "dealId").front(), p.first);
        }
    }
    EXPECT_EQ(query("/trade/query/closePosition/list", {{"page", "x"}}).code, 400);
    const Answer flows = query("/trade/query/capitalFlow/list", Json::object());
    EXPECT_EQ(flows.data.size(), 20u) << "the first page";
    EXPECT_TRUE(flows.haveNext);
    EXPECT_EQ(flows.data[0]["desc"], "Closed GBPUSD BUY 0.02") << "the newest close";
    const Json unread = query("/trade/query/closePosition/unread", Json::object()).data;
    EXPECT_EQ(unread["haveUnread"], true) << "SL and TP deals after the last one read";
    EXPECT_EQ(unread["lastReadDealId"], 8810040);

    const Json detail = query("/trade/query/closePosition/detail", {{"dealId", 8810001}}).data;
    EXPECT_EQ(detail["closeType"], "SL");
    EXPECT_EQ(detail["orderId"], 7090001);
    EXPECT_FALSE(detail.contains("bindRedpackage"));
    EXPECT_EQ(query("/trade/query/closePosition/detail", {{"dealId", 8810003}}).data["closeReason"],
              "Stop out: margin level below 50%, so the largest losing position was closed");
    // The protected deal to claim: claimed once, refused the second time.
    const Json toClaim = query("/trade/query/closePosition/detail", {{"dealId", 8810043}}).data;
    EXPECT_EQ(toClaim["mark"]["markType"], "LOSS_PROTECTION");
    EXPECT_EQ(toClaim["bindRedpackage"]["status"], "LOSS_PROTECTION_CAN_RECEIVE");
    const std::string coupon = toClaim["bindRedpackage"]["id"];
    EXPECT_EQ(call("POST", "/redpackage/get", {{"id", coupon}}).code, 200);
    EXPECT_EQ(call("POST", "/redpackage/get", {{"id", coupon}}).code, 400);
    const Json claimed = query("/trade/query/closePosition/detail", {{"dealId", 8810043}}).data["bindRedpackage"];
    EXPECT_EQ(claimed["status"], "RECEIVED");
    EXPECT_EQ(claimed["receiveMoney"], (TestBrokerDecimal::parse("0").value() -
                                        TestBrokerDecimal::parse(toClaim["profit"].get<std::string>()).value())
                                           .text());
    EXPECT_EQ(query("/trade/query/closePosition/detail", {{"dealId", 8810038}}).data["bindRedpackage"]["status"],
              "RECEIVED");
    EXPECT_EQ(query("/trade/query/holdPosition/detail", {{"orderId", "7100005"}}).data["symbol"], "AAPL");
    EXPECT_EQ(query("/trade/query/holdPosition/detail", {{"orderId", "1"}}).code, 400);
    const Json eurusd = query("/trade/query/holdingAndPending", {{"symbol", "EURUSD"}}).data;
    EXPECT_EQ(ids(eurusd["holding"], "orderId"), (std::vector<int64_t>{7100001}));
    EXPECT_EQ(ids(eurusd["pending"], "orderId"), (std::vector<int64_t>{7100011, 7100013}));
    EXPECT_EQ(query("/trade/symbol/info", {{"symbolCode", "XAUUSD"}}).data["tickSize"], "0.01");
    const std::string invite = call("GET", "/activity/invite/inviterData", Json::object()).data["inviteAddress"];
    EXPECT_TRUE(invite.starts_with("https://127.0.0.1:")) << invite;
    EXPECT_TRUE(invite.ends_with("inviteCode=VX" + std::string(TestBrokerUsers::kSampleUserId))) << invite;
}

TEST_F(TestBrokerTradingIntegrationTest, LevelsKeepTheStopLevelFromTheClosingPrice) {
    signIn(TestBrokerUsers::kSampleUserId);
    // 7000001 buys EURUSD, closing at the feed's bid of 1.08456; the stop level is 10 ticks.
    struct Case {
        const char* sl;
        const char* tp;
        int64_t code;
        const char* storedSl;
        const char* storedTp;
    };
    const std::vector<Case> cases = {
        {"1.08446", "1.08466", 200, "1.08446", "1.08466"},
        {"1.08447", "", 400, "1.08446", "1.08466"},
        {"", "1.08465", 400, "1.08446", "1.08466"},
        {"0", "0", 200, "", ""},
        {"1.2", "", 400, "", ""},
        {"abc", "", 400, "", ""},
        {"1.07", "", 200, "1.07", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sl) + "/" + c.tp);
        EXPECT_EQ(call("PUT", "/trade/order/update", {{"accountId", kLive}, {"orderId", "7000001"}, {"sl", c.sl}, {"tp", c.tp}})
                      .code,
                  c.code);
        const auto& held = broker().trading().account(kLive)->positions.front();
        EXPECT_EQ(held.sl, c.storedSl);
        EXPECT_EQ(held.tp, c.storedTp);
    }
}

// A market order's limits keep the stop level from the price it would close
// at now, as a change's do: EURUSD closes a buy at the feed's bid of
// 1.08456 and a sell at its ask of 1.08468; the stop level is 10 ticks.
TEST_F(TestBrokerTradingIntegrationTest, AMarketOrderKeepsTheStopLevelFromItsClosingPrice) {
    signIn(TestBrokerUsers::kSampleUserId);
    struct Case {
        const char* direction;
        const char* sl;
        const char* tp;
        int64_t code;
    };
    const Case cases[] = {
        {"BUY", "1.08446", "1.08466", 200}, {"BUY", "1.08447", "", 400}, {"BUY", "", "1.08465", 400},
        {"SELL", "1.08478", "1.08458", 200}, {"SELL", "1.08477", "", 400}, {"SELL", "", "1.08459", 400},
        {"BUY", "0", "0", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + " " + c.sl + "/" + c.tp);
        const std::size_t held = broker().trading().account(kLive)->positions.size();
        const Answer answer = call("POST", "/trade/order/open",
                                   {{"accountId", kLive}, {"symbol", "EURUSD"}, {"direction", c.direction},
                                    {"volume", "0.01"}, {"price", "1.08460"}, {"sl", c.sl}, {"tp", c.tp}});
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(broker().trading().account(kLive)->positions.size(), held + (c.code == 200 ? 1 : 0));
    }
}

}  // namespace

namespace {

// A close the feed makes is newer than every deal before it, the last one
// read included, so that it shows as unread.
TEST_F(TestBrokerTradingIntegrationTest, ANewStopLossCloseIsNumberedAboveEveryEarlierDealAndIsUnread) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().trading().scriptSampleBook(kLive);
    TestBrokerTrading::Account& book = *broker().trading().account(kLive);
    int64_t newest = 0;
    for (const TestBrokerTrading::Deal& deal : book.deals) newest = std::max(newest, deal.dealId);
    book.lastReadDealId = newest;
    const Json parms = {{"accountId", kLive}};
    ASSERT_EQ(call("GET", "/trade/query/closePosition/unread", parms).data["haveUnread"], false);

    // The EURUSD buy's stop loss is 1.07500.
    broker().marketFeed().publishQuote("EURUSD", "1.07412", "1.07400");
    ASSERT_EQ(book.deals.back().closeType, "SL");
    EXPECT_GT(book.deals.back().dealId, newest);
    EXPECT_EQ(call("GET", "/trade/query/closePosition/unread", parms).data["haveUnread"], true);
    const Json page = call("GET", "/trade/query/closePosition/list", {{"accountId", kLive}, {"page", 1}}).data;
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page[0]["closeType"], "SL");
    EXPECT_EQ(page[0]["dealId"], book.deals.back().dealId);
}

// The margin a symbol's information gives and an order of it takes follow
// the feed's rate of the currency the margin is held in and the account's
// leverage; crypto keeps its own leverage.
TEST_F(TestBrokerTradingIntegrationTest, MarginFollowsTheFeedsRateAndTheAccountsLeverage) {
    struct Quote {
        const char* ask;
        const char* bid;
    };
    struct Case {
        const char* name;
        const char* symbol;
        const char* leverage;        // "" keeps the account's 1:100
        std::optional<Quote> quote;  // none: the opening quote
        const char* lots;
        int64_t shownLeverage;
        const char* rate;    // the margin rate for a buy
        const char* margin;  // what the order holds
    };
    const Case cases[] = {
        // 0.02 x 100000 Australian dollars at AUDUSD's ask of 0.65825 / 100.
        {"AUDUSD at its pair's ask", "AUDUSD", "", std::nullopt, "0.02", 100, "0.65825", "13.165"},
        {"NZDUSD at its pair's ask", "NZDUSD", "", std::nullopt, "0.02", 100, "0.60253", "12.0506"},
        {"EURUSD at the ask the feed moved to", "EURUSD", "", Quote{"1.08447", "1.08435"}, "0.1", 100, "1.08447",
         "108.447"},
        {"EURUSD at 1:200", "EURUSD", "200", std::nullopt, "0.1", 200, "1.08468", "54.234"},
        // 0.01 x 100 ounces x 2034.86 / 200.
        {"XAUUSD at 1:200", "XAUUSD", "200", std::nullopt, "0.01", 200, "1", "10.1743"},
        {"BTCUSD keeps 1:10 at 1:200", "BTCUSD", "200", std::nullopt, "1", 10, "1", "4254.635"},
    };
    const std::string demo = std::string("D-") + TestBrokerTrading::kDemoOnlyUserId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        broker().reset();
        broker().marketFeed().setHeld(true);
        signIn(TestBrokerTrading::kDemoOnlyUserId);
        if (*c.leverage) {
            ASSERT_EQ(call("PUT", "/trade/account/leverage", {{"accountId", demo}, {"leverage", c.leverage}}).code, 200);
        }
        if (c.quote) broker().marketFeed().publishQuote(c.symbol, c.quote->ask, c.quote->bid);
        const Json symbolParms = {{"accountId", demo}, {"symbolCode", c.symbol}};
        const Json info = call("GET", "/trade/symbol/info", symbolParms).data;
        const Json detail = call("GET", "/market/symbol/newDetail", symbolParms).data["symbolTradeInfoDTO"];
        for (const Json& terms : {info, detail}) {
            EXPECT_EQ(terms["leverage"], c.shownLeverage);
            EXPECT_EQ(terms["marginAskExchangeRate"], c.rate);
        }
        const std::string ask = broker().marketFeed().quote(c.symbol)->ask;
        ASSERT_EQ(call("POST", "/trade/order/open",
                       {{"accountId", demo}, {"symbol", c.symbol}, {"direction", "BUY"}, {"volume", c.lots},
                        {"price", ask}})
                      .code,
                  200);
        EXPECT_EQ(capital(demo)["margin"], c.margin);
    }
}

// A higher leverage lowers what the open positions hold.
TEST_F(TestBrokerTradingIntegrationTest, RaisingTheLeverageLowersTheMarginHeld) {
    signIn(TestBrokerUsers::kSampleUserId);
    ASSERT_EQ(capital(kLive)["margin"], "128.468");
    ASSERT_EQ(call("PUT", "/trade/account/leverage", {{"accountId", kLive}, {"leverage", "200"}}).code, 200);
    // 108.468 for the EURUSD buy and 20 for the XAUUSD sell, halved.
    EXPECT_EQ(capital(kLive)["margin"], "64.234");
}

}  // namespace
