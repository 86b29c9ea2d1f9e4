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
    };
    Answer call(const char* method, const char* path, const Json& parms) {
        std::optional<Answer> answer;
        PXMBaseNetwork::requestDataFromUrl(PXMBaseNetwork::urlWithSuffixPath(path), parms, method, {},
                                           [&answer](const PXMResponseResult& result) {
                                               const Json* raw = result.rawData();
                                               answer = Answer{result.responseCode(), raw ? *raw : Json()};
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

TEST_F(TestBrokerTradingIntegrationTest, MarketOrderHoldsItsMarginUpToTheFreeMargin) {
    signIn(TestBrokerUsers::kSampleUserId);
    // 0.1 x 100000 x 1.2 / 100.
    EXPECT_EQ(TestBrokerTrading::margin("EURUSD", "0.1", "1.2", 100), std::optional<std::string>("120"));
    ASSERT_EQ(order(kLive, "EURUSD", "0.1", "1.2"), 200);
    EXPECT_EQ(capital(kLive)["margin"], "250");
    const Json positions = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data;
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[2]["openPrice"], "1.2");
    EXPECT_EQ(positions[2]["margin"], "120");

    // 840 left free; gold at lots x price of margin.
    struct Case {
        const char* price;
        int64_t code;
    };
    for (const Case& c : {Case{"840.01", 803}, Case{"840", 200}, Case{"0.01", 803}}) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(order(kLive, "XAUUSD", "1", c.price), c.code);
    }
    EXPECT_EQ(capital(kLive)["freeMargin"], "0");
    ASSERT_EQ(broker().trading().orders().size(), 4u);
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
    EXPECT_EQ(broker().trading().closes().size(), 4u) << "refused closes too";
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

}  // namespace
