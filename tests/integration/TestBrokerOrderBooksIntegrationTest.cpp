/*
 * Drives a test broker through its requests and also through direct access to its stored accounts,
 * and checks that both show the same result. A test signs a user in first, since signed-out
 * requests are refused, then places orders or scripts a sample book, publishes quotes and reads
 * back positions, deals, balances and coupons. Publishing a quote is itself a step that changes
 * the books: pending orders fill and stop outs close within that call, so the checks can follow it
 * directly.
 */
#include "BrokerRequestTest.h"

#include "support/TestBrokerCoupons.h"
#include "support/TestBrokerDecimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Amount = TestBrokerDecimal;

// What the broker's books do on their own as the market moves, and what an
// order and a close leave in them.
class TestBrokerOrderBooksIntegrationTest : public BrokerRequestTest {
protected:
    void SetUp() override {
        BrokerRequestTest::SetUp();
        // Prices must stand still between the quotes a test publishes, as the amounts expected
        // below are exact.
        broker().marketFeed().setHeld(true);
    }

    // Hands out the broker's own account, not a copy, so a test can write to it and later changes
    // show through it. The account must exist, because the pointer is dereferenced unchecked.
    TestBrokerTrading::Account& book(const std::string& accountId) { return *broker().trading().account(accountId); }
    Json list(const char* path, const std::string& accountId) {
        return call("GET", path, {{"accountId", accountId}}).data;
    }
    // The price of 1 is only a filler, since a market order fills at the feed's quote. Fields in
    // extra are merged last, so they add to the defaults or replace those of the same name.
    Answer open(const std::string& accountId, const char* symbol, const char* direction, const char* lots,
                const Json& extra = Json::object()) {
        Json parms = {{"accountId", accountId}, {"symbol", symbol}, {"direction", direction}, {"volume", lots},
                      {"price", "1"}};
        parms.update(extra);
        return call("POST", "/trade/order/open", parms);
    }
    Answer close(const std::string& accountId, int64_t orderId, const std::string& lots, const std::string& price) {
        return call("POST", "/trade/order/close",
                    {{"accountId", accountId}, {"orderId", std::to_string(orderId)}, {"volume", lots}, {"price", price}});
    }
    // The broker sends amounts as text; a field that is missing or not a string makes get throw,
    // which fails the test.
    static Amount valueOf(const Json& text) { return Amount::orZero(text.get<std::string>()); }
};

constexpr const char* kBooksLive = "L-10001";
const std::string kBooksDemo = std::string("D-") + TestBrokerTrading::kDemoOnlyUserId;

// EURUSD opens at ask 1.08468 / bid 1.08456: a buy waits on the ask, a sell
// on the bid; each order first sees a quote one step short of its price,
// then one at it.
TEST_F(TestBrokerOrderBooksIntegrationTest, APendingOrderOpensAtItsPriceWhenTheMarketReachesIt) {
    struct Quote {
        const char* ask;
        const char* bid;
    };
    struct Case {
        const char* direction;
        const char* lots;
        const char* price;
        const char* type;
        Quote shortOf;
        Quote at;
        bool opens;  // false: the free margin cannot hold it, and it is dropped
    };
    // The last row needs 50 x 100000 x 1.08 / 100 = 54,000 dollars of margin, far above the demo
    // account's 10,000, so reaching its price drops the order instead of opening it.
    const Case cases[] = {
        {"BUY", "0.1", "1.08000", "BUY_LIMIT", {"1.08010", "1.07998"}, {"1.08000", "1.07988"}, true},
        {"BUY", "0.1", "1.09000", "BUY_STOP", {"1.08990", "1.08978"}, {"1.09005", "1.08993"}, true},
        {"SELL", "0.1", "1.09000", "SELL_LIMIT", {"1.09002", "1.08990"}, {"1.09012", "1.09000"}, true},
        {"SELL", "0.1", "1.08000", "SELL_STOP", {"1.08022", "1.08010"}, {"1.07990", "1.07978"}, true},
        {"BUY", "50", "1.08000", "BUY_LIMIT", {"1.08010", "1.07998"}, {"1.08000", "1.07988"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.lots);
        // Each case needs fresh books and the opening quotes, or the type worked out for its order
        // would depend on the case before. The hold and the sign-in are therefore repeated after
        // the reset.
        broker().reset();
        broker().marketFeed().setHeld(true);
        signIn(TestBrokerTrading::kDemoOnlyUserId);
        ASSERT_EQ(call("POST", "/trade/pending/add",
                       {{"accountId", kBooksDemo}, {"symbol", "EURUSD"}, {"direction", c.direction}, {"volume", c.lots},
                        {"pendingPrice", c.price}})
                      .code,
                  200);
        const Json pending = list("/trade/query/pendingRealtime/list", kBooksDemo);
        ASSERT_EQ(pending.size(), 1u);
        // The request names no type; the broker derives it from the side and the market. A buy at
        // 1.08000 lies under the ask of 1.08468 and is a limit, one at 1.09000 lies over it and is
        // a stop.
        EXPECT_EQ(pending[0]["type"], c.type);
        const int64_t orderId = pending[0]["orderId"];

        broker().marketFeed().publishQuote("EURUSD", c.shortOf.ask, c.shortOf.bid);
        EXPECT_EQ(list("/trade/query/pendingRealtime/list", kBooksDemo).size(), 1u) << "not reached yet";
        EXPECT_TRUE(list("/trade/query/holdPositionRealtime/list", kBooksDemo).empty());

        broker().marketFeed().publishQuote("EURUSD", c.at.ask, c.at.bid);
        EXPECT_TRUE(list("/trade/query/pendingRealtime/list", kBooksDemo).empty());
        const Json positions = list("/trade/query/holdPositionRealtime/list", kBooksDemo);
        ASSERT_EQ(positions.size(), c.opens ? 1u : 0u);
        // A dropped order leaves the list empty, so there is no first row to read.
        if (!c.opens) continue;
        // The position keeps the number of the pending order it came from.
        EXPECT_EQ(positions[0]["orderId"], orderId);
        // The fill is at the order's own price, not the quote that set it off: the buy stop sees
        // an ask of 1.09005 and still opens at 1.09000. Comparing amounts ignores trailing zeros.
        EXPECT_EQ(valueOf(positions[0]["openPrice"]), Amount::orZero(c.price)) << positions[0]["openPrice"];
        EXPECT_EQ(positions[0]["direction"], c.direction);
        EXPECT_EQ(positions[0]["volume"], c.lots);
    }
}

TEST_F(TestBrokerOrderBooksIntegrationTest, AnOrderTakesAtMostTheLotCapOfTheSymbolsInformation) {
    signIn(TestBrokerTrading::kDemoOnlyUserId);
    ASSERT_EQ(call("PUT", "/trade/account/leverage", {{"accountId", kBooksDemo}, {"leverage", "500"}}).code, 200);
    // Money and leverage are raised so that the free margin cannot be what refuses the order; only
    // the lot cap is left to do so.
    book(kBooksDemo).balance = "1000000";
    const Json info = call("GET", "/trade/symbol/info", {{"accountId", kBooksDemo}, {"symbolCode", "GBPJPY"}}).data;
    const std::string cap = info["maxVolume"];
    // One volumeSize more than the cap is the nearest larger order. It is refused while the cap
    // itself is accepted, so the limit is inclusive.
    const std::string over = (Amount::orZero(cap) + Amount::orZero(info["volumeSize"].get<std::string>())).text();
    EXPECT_EQ(open(kBooksDemo, "GBPJPY", "SELL", over.c_str()).code, 400);
    EXPECT_TRUE(book(kBooksDemo).positions.empty());
    EXPECT_EQ(open(kBooksDemo, "GBPJPY", "SELL", cap.c_str()).code, 200);
}

// The demo account holds 10,000 dollars at 1:100. Five EURUSD lots hold
// 5,423.40 and a lot of gold 2,034.86; the euro then falls.
TEST_F(TestBrokerOrderBooksIntegrationTest, BelowTheStopOutLevelTheLargestLossIsClosedUntilTheLevelHolds) {
    signIn(TestBrokerTrading::kDemoOnlyUserId);
    ASSERT_EQ(open(kBooksDemo, "EURUSD", "BUY", "5").code, 200);
    ASSERT_EQ(open(kBooksDemo, "XAUUSD", "BUY", "1").code, 200);
    const auto level = [&] { return valueOf(capital(kBooksDemo)["marginLevel"]); };
    // Counts afresh at each call, and only deals closed by the stop out.
    const auto stopOuts = [&] {
        const auto& deals = book(kBooksDemo).deals;
        return std::count_if(deals.begin(), deals.end(), [](const auto& deal) { return deal.closeType == "STOP_OUT"; });
    };

    // 4,000 dollars down: warned, nothing closed.
    broker().marketFeed().publishQuote("EURUSD", "1.07668", "1.07656");
    // The euro loses 500,000 x (1.08468 - 1.07656) = 4,060 and gold's spread 30, leaving 5,910 of
    // equity over roughly 7,450 of margin: a little under 80%, between the two thresholds.
    ASSERT_LT(level(), Amount::orZero("100"));
    ASSERT_GT(level(), Amount::orZero("50"));
    EXPECT_TRUE(book(kBooksDemo).marginCalled);
    EXPECT_EQ(stopOuts(), 0);

    // 7,000 dollars down: the euro, the largest loss, is closed, and gold stands.
    const std::string balanceBefore = book(kBooksDemo).balance;
    // Equity falls to 10,000 - 7,060 - 30 = 2,910, about 39% of the margin. With the euro closed,
    // the same equity covers gold's 2,034.86 at about 143%, so one close is enough and the margin
    // call is lifted as well.
    broker().marketFeed().publishQuote("EURUSD", "1.07068", "1.07056");
    EXPECT_EQ(stopOuts(), 1);
    ASSERT_EQ(book(kBooksDemo).positions.size(), 1u);
    EXPECT_EQ(book(kBooksDemo).positions[0].symbol, "XAUUSD");
    EXPECT_FALSE(level() < Amount::orZero("50")) << level().text();
    const TestBrokerTrading::Deal& deal = book(kBooksDemo).deals.back();
    EXPECT_EQ(deal.symbol, "EURUSD");
    EXPECT_EQ(deal.closePrice, "1.07056");
    EXPECT_EQ(deal.profit, "-7060");
    // The balance moves by the deal's profit alone, as this position carries no commission or
    // swap.
    EXPECT_EQ(book(kBooksDemo).balance, (Amount::orZero(balanceBefore) - Amount::orZero("7060")).text());
    EXPECT_EQ(call("GET", "/trade/query/closePosition/unread", {{"accountId", kBooksDemo}}).data["haveUnread"], true);
    EXPECT_FALSE(book(kBooksDemo).marginCalled) << "the level is back above the margin call";
}

// The sample book's positions each hold 0.35 of commission and -0.12 of swap.
TEST_F(TestBrokerOrderBooksIntegrationTest, ACloseBooksItsShareOfTheSwapAndTheCommission) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().trading().scriptSampleBook(kBooksLive);
    struct Case {
        int64_t orderId;
        const char* lots;
        const char* price;
        const char* dealCommission;
        const char* dealSwap;
        const char* leftCommission;  // "" : nothing left open
        const char* leftSwap;
    };
    const Case cases[] = {
        // Half of EURUSD 0.5: 0.175 rounds to 0.18; the rest stays with what is open.
        {7100001, "0.25", "1.08456", "-0.18", "-0.06", "0.17", "-0.06"},
        {7100001, "0.25", "1.08456", "-0.17", "-0.06", "", ""},
        {7100002, "0.2", "1.26746", "-0.35", "-0.12", "", ""},
    };
    // The rows run in order on one book, without a reset. The second closes what the first left,
    // taking the remaining 0.17, so the two parts add up to exactly 0.35 despite the rounding.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.orderId) + " " + c.lots);
        const Amount balance = Amount::orZero(book(kBooksLive).balance);
        const std::size_t flows = book(kBooksLive).flows.size();
        const Answer closed = close(kBooksLive, c.orderId, c.lots, c.price);
        ASSERT_EQ(closed.code, 200);
        // A close answers with the number of its deal, which is the key to the details.
        const Json deal =
            call("GET", "/trade/query/closePosition/detail", {{"accountId", kBooksLive}, {"dealId", closed.data}}).data;
        EXPECT_EQ(deal["commission"], c.dealCommission);
        EXPECT_EQ(deal["storage"], c.dealSwap);
        // The deal's profit is before costs, and swap and commission are already signed, so a
        // plain sum gives the change in balance. In the first row that is 61.50 - 0.06 - 0.18 =
        // 61.26, booked as a single flow.
        const Amount moved = valueOf(deal["profit"]) + valueOf(deal["storage"]) + valueOf(deal["commission"]);
        EXPECT_EQ(book(kBooksLive).balance, (balance + moved).text());
        ASSERT_EQ(book(kBooksLive).flows.size(), flows + 1);
        EXPECT_EQ(book(kBooksLive).flows.back().amount, moved.text());
        const auto& held = book(kBooksLive).positions;
        const auto left = std::find_if(held.begin(), held.end(), [&](const auto& each) { return each.orderId == c.orderId; });
        // The position must remain exactly when the row expects something left; an empty text
        // marks a full close.
        ASSERT_EQ(left != held.end(), *c.leftCommission != '\0');
        if (left == held.end()) continue;
        EXPECT_EQ(left->commission, c.leftCommission);
        EXPECT_EQ(left->storage, c.leftSwap);
    }
}

TEST_F(TestBrokerOrderBooksIntegrationTest, TheTicketsCouponProtectsTheOrderItIsSentWith) {
    signIn(TestBrokerUsers::kSampleUserId);
    // Asks the broker again at each call and keeps its order, so the comparisons below also check
    // the sequence of the coupons.
    const auto offered = [&] {
        std::vector<std::string> ids;
        for (const Json& each : call("GET", "/redpackage/openPosition", {{"accountId", kBooksLive}}).data) ids.push_back(each["id"]);
        return ids;
    };
    ASSERT_EQ(offered(), (std::vector<std::string>{TestBrokerCoupons::kFirstCouponId, TestBrokerCoupons::kSecondCouponId}));
    const Json coupon = {{"userRedpackageId", TestBrokerCoupons::kFirstCouponId}};
    ASSERT_EQ(open(kBooksLive, "EURUSD", "BUY", "0.01", coupon).code, 200);
    // The account already holds other positions; the new one is last in the list.
    const Json position = list("/trade/query/holdPositionRealtime/list", kBooksLive).back();
    ASSERT_TRUE(position.contains("mark")) << "the row's shield";
    EXPECT_EQ(position["mark"]["markType"], "LOSS_PROTECTION");
    EXPECT_EQ(position["mark"]["markContent"], "A loss on this position is refunded up to 10.50 USD.");
    // The coupon leaves the offer as soon as an order takes it, not when the position closes.
    EXPECT_EQ(offered(), (std::vector<std::string>{TestBrokerCoupons::kSecondCouponId}));
    EXPECT_EQ(open(kBooksLive, "EURUSD", "BUY", "0.01", coupon).code, 400) << "used once only";
    EXPECT_EQ(open(kBooksLive, "EURUSD", "BUY", "0.01", {{"userRedpackageId", "RP-1"}}).code, 400) << "no such coupon";

    // Closed at a loss, the deal holds the coupon to claim; it is not offered again.
    const Answer closed = close(kBooksLive, position["orderId"], "0.01", "1.08456");
    ASSERT_EQ(closed.code, 200);
    const Json deal =
        call("GET", "/trade/query/closePosition/detail", {{"accountId", kBooksLive}, {"dealId", closed.data}}).data;
    EXPECT_EQ(deal["bindRedpackage"]["id"], TestBrokerCoupons::kFirstCouponId);
    // This is the coupon's limit, not the loss: 0.01 lots bought at 1.08468 and closed at 1.08456
    // lose only 0.12 dollars.
    EXPECT_EQ(deal["bindRedpackage"]["rewardMoney"], "10.50");
    EXPECT_EQ(deal["bindRedpackage"]["status"], "LOSS_PROTECTION_CAN_RECEIVE");
    EXPECT_EQ(offered(), (std::vector<std::string>{TestBrokerCoupons::kSecondCouponId}));
}

}  // namespace
