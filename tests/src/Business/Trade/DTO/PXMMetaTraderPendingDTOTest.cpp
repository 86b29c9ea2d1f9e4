/*
 * Follows a pending order from its JSON through a run of quotes. Decoding normalises the current
 * price and works out the limit distance; syncAsk then moves the price on the side where the order
 * would open and notes whether it rose or fell. The comparison is with the price the record holds,
 * so the result of a quote depends on the quotes before it.
 */
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The type stays BUY_LIMIT for a sell as well, so the sell cases also show that the side is taken
// from direction. The current price has trailing zeros for the decoding test, and a limit level of
// 10 at a tick of 0.00001 makes a distance of 0.0001.
PXMMetaTraderPendingDTO eurusdPending(const std::string& direction) {
    const Json json = {{"orderId", 7003},         {"symbol", "EURUSD"},      {"direction", direction},
                       {"pendingPrice", "1.09000"}, {"currentPrice", "1.10500"}, {"volume", "0.2"},
                       {"limitLevel", 10},          {"tickSize", "0.00001"},   {"type", "BUY_LIMIT"}};
    auto record = PXMBaseDTO::modelWithJSON<PXMMetaTraderPendingDTO>(json);
    EXPECT_TRUE(record.has_value());
    return record.value_or(PXMMetaTraderPendingDTO());
}

TEST(PXMMetaTraderPendingDTOTest, DecodingNormalisesTheCurrentPriceOnly) {
    const PXMMetaTraderPendingDTO record = eurusdPending("BUY");
    EXPECT_EQ(record.currentPrice, "1.105");
    EXPECT_EQ(record.pendingPrice, "1.09000") << "the pending price stays as sent";
    EXPECT_EQ(record.u_limitLevelPrice, "0.0001");
    EXPECT_EQ(record.u_RiseType, PXMMetaTraderPendingDTO::kRiseNone);

    // A word, an array and an absent field each decode to empty text, and the record itself is
    // still made.
    auto broken = PXMBaseDTO::modelWithJSON<PXMMetaTraderPendingDTO>(
        Json{{"orderId", 1}, {"pendingPrice", "soon"}, {"volume", Json::array()}});
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->currentPrice, "") << "no price came: none is known, none is shown as 0";
    EXPECT_EQ(broken->pendingPrice, "");
    EXPECT_EQ(broken->volume, "");
}

// A price that is no market's (none, zero, one from an older cache) is not
// known; the first quote gives it without a move to colour.
TEST(PXMMetaTraderPendingDTOTest, AnUnknownPriceTakesTheFirstQuoteWithoutARise) {
    // The five values all decode to an empty price. The sell then takes the bid, 1.08461, and with
    // nothing to compare it with the rise type stays at none; comparing with 0 would have coloured
    // the first quote as a rise.
    for (const Json& sent : {Json(nullptr), Json(""), Json("0"), Json("0.00000"), Json("-1.1")}) {
        SCOPED_TRACE(sent.dump());
        auto record = PXMBaseDTO::modelWithJSON<PXMMetaTraderPendingDTO>(
            Json{{"orderId", 1}, {"symbol", "EURUSD"}, {"direction", "SELL"}, {"currentPrice", sent}});
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->currentPrice, "");
        record->syncAsk("1.08473", "1.08461");
        EXPECT_EQ(record->currentPrice, "1.08461");
        EXPECT_EQ(record->u_RiseType, PXMMetaTraderPendingDTO::kRiseNone);
    }
}

// Quotes one after another on one record: each step's price and rise type.
TEST(PXMMetaTraderPendingDTOTest, QuotesMoveTheOpeningSidePriceAndItsRiseType) {
    struct Step {
        const char* ask;
        const char* bid;
        const char* current;
        int64_t rise;
    };
    struct Case {
        const char* label;
        const char* direction;
        std::vector<Step> steps;
    };
    // The buy starts at 1.105. An ask of 1.1052 is up and 1.1049 down. The third quote moves the
    // bid alone, so the record is untouched and still says down. The fourth has the same value
    // written as 1.10490: the text is new and is stored, but the values are equal, so the rise
    // type becomes none.
    const std::vector<Case> cases = {
        {"a buy follows the ask",
         "BUY",
         {{"1.1052", "1.1050", "1.1052", PXMMetaTraderPendingDTO::kRiseUp},
          {"1.1049", "1.1047", "1.1049", PXMMetaTraderPendingDTO::kRiseDown},
          {"1.1049", "1.1060", "1.1049", PXMMetaTraderPendingDTO::kRiseDown},
          {"1.10490", "1.1060", "1.10490", PXMMetaTraderPendingDTO::kRiseNone}}},
        {"a sell follows the bid",
         "SELL",
         {{"1.1052", "1.1049", "1.1049", PXMMetaTraderPendingDTO::kRiseDown},
          {"1.1000", "1.1049", "1.1049", PXMMetaTraderPendingDTO::kRiseDown},
          {"1.1000", "1.1051", "1.1051", PXMMetaTraderPendingDTO::kRiseUp}}},
        {"a quote that is no price is left out",
         "BUY",
         {{"abc", "1.1050", "1.105", PXMMetaTraderPendingDTO::kRiseNone},
          {"", "1.1050", "1.105", PXMMetaTraderPendingDTO::kRiseNone}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // One record serves all steps of a case; a fresh one for each step would compare with
        // 1.105 every time and lose the sequence.
        PXMMetaTraderPendingDTO record = eurusdPending(c.direction);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(std::string(step.ask) + "/" + step.bid);
            record.syncAsk(step.ask, step.bid);
            EXPECT_EQ(record.currentPrice, step.current);
            EXPECT_EQ(record.u_RiseType, step.rise);
        }
    }
}

TEST(PXMMetaTraderPendingDTOTest, RatesAreStoredAndTheCacheStartsWithoutRise) {
    PXMMetaTraderPendingDTO record = eurusdPending("BUY");
    record.syncAsk("1.2", "1.1");
    record.syncProfitRateWithAskRate("0.9134", "0.9127");
    EXPECT_EQ(record.profitAskExchangeRate, "0.9134");
    EXPECT_EQ(record.profitBidExchangeRate, "0.9127");
    EXPECT_EQ(record.currentPrice, "1.2") << "a rate moves no price";
    // The quote of 1.2 had made the price rise from 1.105, yet the rebuilt record has no rise: the
    // price is cached, its last movement is not.
    const auto rebuilt = PXMBaseDTO::modelWithJSON<PXMMetaTraderPendingDTO>(record.toJSONObject());
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_EQ(rebuilt->u_RiseType, PXMMetaTraderPendingDTO::kRiseNone);
    EXPECT_EQ(rebuilt->currentPrice, "1.2");
}

}  // namespace
