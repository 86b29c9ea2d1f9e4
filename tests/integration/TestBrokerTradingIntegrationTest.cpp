#include "IntegrationBrokerTest.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Request/PXMBaseNetwork.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The broker's trading side reached through the plain request road, with the
// account named outright, so that what is checked is the broker's books.
class TestBrokerTradingIntegrationTest : public IntegrationBrokerTest {
protected:
    void TearDown() override {
        PXMUserManager::sharedManager().logout();
        IntegrationBrokerTest::TearDown();
    }

    void signIn(const std::string& userId) {
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(userId));
    }

    struct Answer {
        int64_t code = 0;
        Json data;
        bool haveNext = false;
    };
    Answer call(const char* method, const char* path, const Json& parms) {
        std::optional<Answer> answer;
        PXMBaseNetwork::requestDataFromUrl(PXMBaseNetwork::urlWithSuffixPath(path), parms, method, {},
                                           [&answer](const PXMResponseResult& result) {
                                               const Json* raw = result.rawData();
                                               answer = Answer{result.responseCode(), raw ? *raw : Json(), result.haveNext()};
                                           });
        waitFor([&] { return answer.has_value(); });
        return *answer;
    }
    Json capital(const std::string& accountId) {
        return call("GET", "/trade/account/capital", {{"accountId", accountId}}).data;
    }
    int64_t order(const std::string& accountId, const char* symbol, const char* volume, const char* price) {
        return call("POST", "/trade/order/open",
                    {{"accountId", accountId}, {"symbol", symbol}, {"direction", "BUY"}, {"volume", volume},
                     {"price", price}})
            .code;
    }
};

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
    const Json sample = capital(kLive);
    EXPECT_EQ(sample["floatProfitLoss"], "40");
    EXPECT_EQ(sample["equity"], "1090");
    EXPECT_EQ(sample["margin"], "130");
    EXPECT_EQ(sample["freeMargin"], "960");
    EXPECT_EQ(sample["marginLevel"], "838.46");
    EXPECT_EQ(call("GET", "/trade/account/capital", {{"accountId", "D-10004"}}).code, 400)
        << "another user's account";
    EXPECT_EQ(call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data.size(), 2u);
}

TEST_F(TestBrokerTradingIntegrationTest, MarketOrderFillsAtTheFeedAndHoldsItsMarginUpToTheFreeMargin) {
    signIn(TestBrokerUsers::kSampleUserId);
    // 0.1 x 100000 x 1.2 / 100.
    EXPECT_EQ(TestBrokerTrading::margin("EURUSD", "BUY", "0.1", "1.2", 100), std::optional<std::string>("120"));
    // Held in pounds, counted in dollars at the opening side's rate of the
    // pound: 0.1 x 10 x 7683.4 / 100 at 1.26746 (ask) or 1.26731 (bid).
    EXPECT_EQ(TestBrokerTrading::margin("UK100", "BUY", "0.1", "7683.4", 100), std::optional<std::string>("97.38402164"));
    EXPECT_EQ(TestBrokerTrading::margin("UK100", "SELL", "0.1", "7683.4", 100),
              std::optional<std::string>("97.37249654"));
    // The client saw 1.2; the market's ask is 1.08468.
    ASSERT_EQ(order(kLive, "EURUSD", "0.1", "1.2"), 200);
    EXPECT_EQ(capital(kLive)["margin"], "238.468");
    const Json positions = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data;
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[2]["openPrice"], "1.08468");
    EXPECT_EQ(positions[2]["margin"], "108.468");

    // 851.532 left free; gold's ask of 2034.86 holds 2034.86 a lot.
    struct Case {
        const char* lots;
        int64_t code;
    };
    for (const Case& c : {Case{"0.42", 803}, Case{"0.41", 200}, Case{"0.01", 803}, Case{"0.005", 400}}) {
        SCOPED_TRACE(c.lots);
        EXPECT_EQ(order(kLive, "XAUUSD", c.lots, "2000"), c.code);
    }
    EXPECT_EQ(capital(kLive)["freeMargin"], "17.2394");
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
    EXPECT_EQ(positions[0]["margin"], "66");

    ASSERT_EQ(close("0.060", "1.0950").code, 200);
    after = capital(kLive);
    EXPECT_EQ(after["balance"], "1010");
    EXPECT_EQ(call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data.size(), 1u);
    EXPECT_EQ(close("0.01", "1.1").code, 400) << "the position is gone";
    EXPECT_EQ(broker().trading().closes().size(), 5u) << "refused closes too";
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
    EXPECT_EQ(flows.data.size(), 20u) << "the first page of 30";
    EXPECT_TRUE(flows.haveNext);
    EXPECT_EQ(flows.data[0]["desc"], "Commission");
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

}  // namespace
