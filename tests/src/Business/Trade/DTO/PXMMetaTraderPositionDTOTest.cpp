#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// 0.1 lots of EURUSD opened at 1.1000, the profit currency converting at 1
// for gains and 1.5 for losses, so that a wrong rate shows in the profit.
Json eurusd(const std::string& direction) {
    return {{"orderId", 7001},       {"symbol", "EURUSD"},      {"direction", direction},
            {"openPrice", "1.1000"}, {"currentPrice", "1.1000"}, {"volume", "0.1"},
            {"contractSize", "100000"}, {"commission", "0.7"},   {"storage", "-1.2"},
            {"profit", "-1.9"},      {"profitAskExchangeRate", "1.5"}, {"profitBidExchangeRate", "1"},
            {"profitCurrency", "USD"}};
}

PXMMetaTraderPositionDTO position(const Json& json) {
    auto record = PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(json);
    EXPECT_TRUE(record.has_value());
    return record.value_or(PXMMetaTraderPositionDTO());
}

TEST(PXMMetaTraderPositionDTOTest, QuoteRepricesAtTheClosingSideAndRate) {
    struct Case {
        const char* label;
        const char* direction;
        const char* ask;
        const char* bid;
        const char* currentPrice;
        const char* priceChange;
        int64_t compare;
        const char* changeRate;
        const char* profitWithOutStorage;
        const char* profit;
    };
    const std::vector<Case> cases = {
        {"buy gains at the bid, bid rate", "BUY", "1.1052", "1.1050", "1.1050", "0.005", 1, "0.45%", "49.3", "48.1"},
        {"sell loses at the ask, ask rate", "SELL", "1.1052", "1.1050", "1.1052", "0.0052", 1, "0.47%", "-78.7",
         "-79.9"},
        {"buy loses, ask rate", "BUY", "1.0952", "1.0950", "1.0950", "-0.005", -1, "-0.45%", "-75.7", "-76.9"},
        {"sell gains, bid rate", "SELL", "1.0950", "1.0948", "1.0950", "-0.005", -1, "-0.45%", "49.3", "48.1"},
        {"back at the open price", "BUY", "1.1002", "1.10", "1.10", "0", 0, "0.00%", "-0.7", "-1.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PXMMetaTraderPositionDTO record = position(eurusd(c.direction));
        record.syncAsk(c.ask, c.bid);
        EXPECT_EQ(record.currentPrice, c.currentPrice);
        EXPECT_EQ(record.u_priceChange, c.priceChange);
        EXPECT_EQ(record.u_priceCompareResult, c.compare);
        EXPECT_EQ(record.u_priceChangeRate, c.changeRate);
        EXPECT_EQ(record.u_profitWithOutStorage, c.profitWithOutStorage);
        EXPECT_EQ(record.profit, c.profit);
    }
}

TEST(PXMMetaTraderPositionDTOTest, DecodingNormalisesPricesAndWorksOutDerivedValues) {
    Json json = eurusd("BUY");
    json["currentPrice"] = 1.10504999;
    json["profit"] = "12.3400";
    json["limitLevel"] = 10;
    json["tickSize"] = "0.00001";
    json.erase("profitAskExchangeRate");
    const PXMMetaTraderPositionDTO record = position(json);
    EXPECT_EQ(record.openPrice, "1.1");
    EXPECT_EQ(record.currentPrice, "1.10505");
    EXPECT_EQ(record.profit, "12.34") << "no ask rate: the server's profit stays";
    EXPECT_EQ(record.u_priceChange, "0.00505");
    EXPECT_EQ(record.u_limitLevelPrice, "0.0001");

    Json bare = {{"orderId", 1}, {"openPrice", "abc"}};
    const PXMMetaTraderPositionDTO empty = position(bare);
    EXPECT_EQ(empty.openPrice, "0");
    EXPECT_EQ(empty.currentPrice, "0");
    EXPECT_EQ(empty.profit, "0");
    EXPECT_EQ(empty.u_priceChangeRate, "0.00%") << "an open price of 0 divides to nothing";
}

TEST(PXMMetaTraderPositionDTOTest, CacheRoundTripWorksTheValuesOutAgain) {
    PXMMetaTraderPositionDTO record = position(eurusd("BUY"));
    record.syncAsk("1.1052", "1.1050");
    const Json stored = record.toJSONObject();
    EXPECT_FALSE(stored.contains("u_priceChange")) << "derived values are not the server's";
    const PXMMetaTraderPositionDTO rebuilt = position(stored);
    EXPECT_EQ(rebuilt.u_priceChange, "0.005");
    EXPECT_EQ(rebuilt.profit, "48.1");
}

TEST(PXMMetaTraderPositionDTOTest, UnchangedPriceLeavesTheRecordAlone) {
    PXMMetaTraderPositionDTO record = position(eurusd("BUY"));
    record.syncAsk("1.1052", "1.1050");
    record.profit = "server's";
    record.syncAsk("1.2000", "1.1050");
    EXPECT_EQ(record.profit, "server's") << "a buy only follows the bid";
    record.syncProfitRateWithAskRate("1.5", "2");
    EXPECT_EQ(record.profitBidExchangeRate, "2");
    EXPECT_EQ(record.profit, "98.1") << "a rate recomputes even without a price move";
}

TEST(PXMMetaTraderPositionDTOTest, WithoutAskRateOnlyThePriceChangeFollows) {
    Json json = eurusd("BUY");
    json.erase("profitAskExchangeRate");
    json["profit"] = "5";
    PXMMetaTraderPositionDTO record = position(json);
    record.syncAsk("1.2", "1.1100");
    EXPECT_EQ(record.u_priceChange, "0.01");
    EXPECT_EQ(record.u_priceChangeRate, "0.91%");
    EXPECT_EQ(record.profit, "5");
}

TEST(PXMMetaTraderPositionDTOTest, ExceedsStopLossOrTakeProfitWhenNearerThanTheOpenPrice) {
    struct Case {
        const char* label;
        const char* direction;
        const char* sl;
        const char* tp;
        const char* bid;
        bool exceeds;
    };
    const std::vector<Case> cases = {
        {"past half way to the take profit", "BUY", "", "1.1100", "1.1060", true},
        {"short of half way to the take profit", "BUY", "", "1.1100", "1.1040", false},
        {"exactly half way", "BUY", "", "1.1100", "1.1050", false},
        {"no levels at all", "BUY", "", "", "1.5000", false},
        {"near the stop loss", "BUY", "1.0900", "", "1.0940", true},
        {"nearer the open than the stop loss", "BUY", "1.0900", "", "1.0960", false},
        {"far from the take profit, near the stop loss", "BUY", "1.0900", "1.2000", "1.0940", true},
        {"the side does not matter", "SELL", "", "1.0900", "1.0940", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Json json = eurusd(c.direction);
        json["sl"] = c.sl;
        json["tp"] = c.tp;
        PXMMetaTraderPositionDTO record = position(json);
        record.syncAsk(c.bid, c.bid);
        EXPECT_EQ(record.isExceedSLTP(), c.exceeds);
    }
}

}  // namespace
