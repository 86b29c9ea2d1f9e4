#include "BrokerRequestTest.h"

#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerTrading.h"
#include "support/TestMarketFeed.h"
#include "support/TestMarketSymbols.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The figures the broker's market answers carry agree with its feed and
// with its trading side, as the feed moves.
class TestBrokerMarketFiguresIntegrationTest : public BrokerRequestTest {
protected:
    // The sample user's live account.
    static constexpr const char* kLive = "L-10001";

    void TearDown() override {
        broker().marketFeed().setSwingAroundClose(false);
        BrokerRequestTest::TearDown();
    }

    Json tradeInfo(const std::string& symbol) {
        return call("GET", "/trade/symbol/info", {{"accountId", kLive}, {"symbolCode", symbol}}).data;
    }
    Json quoteDetail(const std::string& symbol) {
        return call("GET", "/market/symbol/newDetail", {{"accountId", kLive}, {"symbolCode", symbol}}).data;
    }
    static TestBrokerDecimal decimal(const Json& value) {
        return TestBrokerDecimal::orZero(value.is_string() ? value.get<std::string>() : value.dump());
    }
};

// A symbol's profit and margin are converted at the rate its currency's
// pair quotes, whichever way round the pair is quoted: a margin at once,
// a profit from the rates' next beat on, as a client takes it from the
// rate topic. The trading terms, the quote detail's terms and a position's
// row all carry it, and a close books the profit at it.
TEST_F(TestBrokerMarketFiguresIntegrationTest, ProfitAndMarginRatesFollowTheirPairsQuote) {
    struct Case {
        const char* symbol;
        const char* pair;
        const char* pairAsk;
        const char* pairBid;
        const char* rateAsk;
        const char* rateBid;
        bool marginInThatCurrency;
    };
    const Case cases[] = {
        // 1 / 0.90138, with the franc's spread of 0.00021.
        {"USDCHF", "USDCHF", "0.90154", "0.90138", "1.10962", "1.10941", false},
        // 1 / 150.600, with the yen's spread of 0.0000006.
        {"JPN225", "USDJPY", "150.614", "150.600", "0.0066407", "0.0066401", true},
        {"USDCAD", "USDCAD", "1.36018", "1.36000", "0.73539", "0.73529", false},
        {"EURGBP", "GBPUSD", "1.28095", "1.28080", "1.28095", "1.28080", false},
        // Profit and margin in euros, both at the euro's one rate.
        {"GER40", "EURUSD", "1.08010", "1.07998", "1.08010", "1.07998", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        broker().reset();
        broker().marketFeed().setHeld(true);
        signIn(TestBrokerUsers::kSampleUserId);
        const std::string ask = broker().marketFeed().quote(c.symbol)->ask;
        ASSERT_EQ(order(kLive, c.symbol, "0.1", ask.c_str()), 200);
        broker().marketFeed().publishQuote(c.pair, c.pairAsk, c.pairBid);
        broker().marketFeed().publishRates();

        for (const Json& terms : {tradeInfo(c.symbol), quoteDetail(c.symbol)["symbolTradeInfoDTO"]}) {
            EXPECT_EQ(terms["profitAskExchangeRate"], c.rateAsk) << terms.dump();
            EXPECT_EQ(terms["profitBidExchangeRate"], c.rateBid);
            if (c.marginInThatCurrency) {
                EXPECT_EQ(terms["marginAskExchangeRate"], c.rateAsk);
                EXPECT_EQ(terms["marginBidExchangeRate"], c.rateBid);
            }
        }
        const Json row = call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", kLive}}).data.back();
        ASSERT_EQ(row["symbol"], c.symbol);
        EXPECT_EQ(row["profitAskExchangeRate"], c.rateAsk);
        EXPECT_EQ(row["profitBidExchangeRate"], c.rateBid);

        // The symbol itself a little higher, so that the buy gains: converted at the rate's bid.
        const TestMarketSymbol& symbol = *testMarketSymbol(c.symbol);
        const std::string bid = testPriceText(*testPricePoints(ask, symbol.scale) + 40 * symbol.tick, symbol.scale);
        const std::string higherAsk = testPriceText(*testPricePoints(bid, symbol.scale) + symbol.spread, symbol.scale);
        if (std::string(c.pair) != c.symbol) broker().marketFeed().publishQuote(c.symbol, higherAsk, bid);
        const std::string closingBid = broker().marketFeed().quote(c.symbol)->bid;
        const TestBrokerDecimal gained = (decimal(closingBid) - decimal(ask)) * decimal("0.1") *
                                         decimal(symbol.contractSize) * decimal(c.rateBid);
        const Answer closed = call("POST", "/trade/order/close",
                                   {{"accountId", kLive}, {"orderId", row["orderId"]}, {"volume", "0.1"},
                                    {"price", closingBid}});
        ASSERT_EQ(closed.code, 200);
        const Json profit =
            call("GET", "/trade/query/closePosition/profit", {{"accountId", kLive}, {"orderId", closed.data.dump()}})
                .data;
        EXPECT_EQ(decimal(profit).text(), gained.rounded(2).text());
    }
}

// The quote detail's trading terms are the ones the broker trades by: the
// same stop level and lot cap as the symbol's trading information.
TEST_F(TestBrokerMarketFiguresIntegrationTest, TheQuoteDetailsTermsAreTheTradingTerms) {
    signIn(TestBrokerUsers::kSampleUserId);
    for (const char* symbol : {"EURUSD", "XAUUSD", "BTCUSD", "AAPL", "00700"}) {
        SCOPED_TRACE(symbol);
        const Json info = tradeInfo(symbol);
        const Json detail = quoteDetail(symbol)["symbolTradeInfoDTO"];
        for (const char* field : {"limitLevel", "maxVolume", "minVolume", "volumeSize", "tickSize", "contractSize"}) {
            EXPECT_EQ(detail[field], info[field]) << field;
        }
        EXPECT_EQ(info["limitLevel"], TestBrokerTrading::kLimitLevel);
    }
}

// Under the swing a newcomer's run turns on, the quote detail agrees with
// the feed and with itself: the day's high and low hold every price the
// feed traded, and the price-change panel, the minute line and the newest
// candle end at the bid now.
TEST_F(TestBrokerMarketFiguresIntegrationTest, TheQuoteDetailFollowsASwingingFeed) {
    TestMarketFeed& feed = broker().marketFeed();
    feed.setSwingAroundClose(true);
    std::map<std::string, std::pair<TestBrokerDecimal, TestBrokerDecimal>> traded;  // lowest bid, highest ask
    // Long enough for every symbol to swing out to its far side and back.
    for (int step = 0; step < 3000; ++step) {
        feed.step();
        for (const TestMarketSymbol& symbol : testMarketSymbols()) {
            const TestMarketFeed::Quote quote = *feed.quote(symbol.code);
            const auto [entry, first] = traded.try_emplace(symbol.code, decimal(quote.bid), decimal(quote.ask));
            entry->second.first = std::min(entry->second.first, decimal(quote.bid));
            entry->second.second = std::max(entry->second.second, decimal(quote.ask));
        }
    }
    for (const TestMarketSymbol& symbol : testMarketSymbols()) {
        SCOPED_TRACE(symbol.code);
        const std::string bid = feed.quote(symbol.code)->bid;
        const Json detail = quoteDetail(symbol.code);
        const Json day = detail["symbolTradeDetailsDTO"];
        EXPECT_LE(decimal(day["l"]), traded[symbol.code].first) << day.dump();
        EXPECT_GE(decimal(day["h"]), traded[symbol.code].second) << day.dump();
        const Json rows = detail["priceRiseFallList"];
        ASSERT_EQ(rows.size(), 3u);
        for (const Json& row : rows) {
            EXPECT_EQ(row["currentPrice"], bid) << row.dump();
            EXPECT_LE(decimal(row["minPrice"]), decimal(bid));
            EXPECT_GE(decimal(row["maxPrice"]), decimal(bid));
        }
        // The day's change runs from the previous close to the bid now, in ten-thousandths.
        const TestBrokerDecimal close = decimal(day["c"]);
        const TestBrokerDecimal change = (decimal(bid) - close) / close;
        EXPECT_EQ(decimal(rows[2]["volatility"]).text(), change.rounded(4).text());

        const Json minutes = call("GET", "/market/timeSharingDiagram", {{"symbolCode", symbol.code}})
                                 .data["selectKlineCacheSubList"];
        ASSERT_FALSE(minutes.empty());
        EXPECT_EQ(minutes.back()["c"], bid);
        const Json candles = call("GET", "/market/kLine", {{"symbolCode", symbol.code}, {"type", "MINUTE1"}}).data;
        ASSERT_FALSE(candles.empty());
        EXPECT_EQ(candles.back()["c"], bid);
    }
}

}  // namespace
