/*
 * Parses the market detail records from JSON and checks the values they derive: a price range that
 * follows live prices, share volume, limit distance, the total profit and count of a user's
 * orders, category names under two spellings of the key, and the filtered points of a minute line.
 * fromJSON() does the parsing for all of them. The table-driven suites give one input and its
 * expected values per case, and the other tests go on to change the parsed record and read it
 * again.
 */
#include "Business/Quotation/Model/PXMCategoryDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/Model/PXMSymbolPriceRiseFallDTO.h"
#include "Business/Quotation/Model/PXMTimeDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Text = std::optional<std::string>;

// Dereferences the parse result without a check, so each JSON text passed in has to yield a
// record.
template <class Record>
Record fromJSON(const char* json) {
    return *PXMBaseDTO::modelWithJSONString<Record>(json);
}

// One row of the range test. Without a livePrice the bounds are checked as parsed; with one, they
// are checked after that price has been set.
struct RangeCase {
    const char* name;
    const char* json;
    Text livePrice;
    Text max, min;
};

class PXMSymbolPriceRiseFallDTOTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PXMSymbolPriceRiseFallDTOTest, RangeWidensWithLivePrices) {
    const RangeCase& c = GetParam();
    auto row = fromJSON<PXMSymbolPriceRiseFallDTO>(c.json);
    if (c.livePrice) {
        // The live price arrives after parsing, as a separate step, and may move one bound, but
        // must itself read back unchanged.
        row.setCurrentPrice(c.livePrice);
        EXPECT_EQ(row.currentPrice(), c.livePrice);
    }
    EXPECT_EQ(row.maxPrice(), c.max);
    EXPECT_EQ(row.minPrice(), c.min);
}

// Bounds from JSON are trimmed, so "1.10" reads "1.1", but a live price that becomes a bound keeps
// its text: 1.0400 is below 1.05 and the minimum then reads "1.0400". An empty or null bound is
// "0", whereas an absent minimum stays absent.
INSTANTIATE_TEST_SUITE_P(
    Rows, PXMSymbolPriceRiseFallDTOTest,
    ::testing::Values(
        RangeCase{"FilledBoundsLoseTrailingZeros", R"({"currentPrice":"1.11","maxPrice":"1.1200","minPrice":"1.0900"})",
                  std::nullopt, "1.12", "1.09"},
        RangeCase{"EmptyBoundIsZero", R"({"maxPrice":"","minPrice":null})", std::nullopt, "0", "0"},
        RangeCase{"PriceAboveMaxRaisesIt", R"({"maxPrice":"1.10","minPrice":"1.05"})", "1.12", "1.12", "1.05"},
        RangeCase{"PriceBelowMinLowersIt", R"({"maxPrice":"1.10","minPrice":"1.05"})", "1.0400", "1.1", "1.0400"},
        RangeCase{"PriceInsideKeepsBoth", R"({"maxPrice":"1.10","minPrice":"1.05"})", "1.07", "1.1", "1.05"},
        // Without bounds the current price of the answer becomes the maximum.
        RangeCase{"NoBoundsTakeTheCurrentPrice", R"({"currentPrice":"1.5"})", std::nullopt, "1.5", std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PXMSymbolDetailDTOTest, SharesHaveAVolume) {
    // 2500000 is shortened to "2.50M", while the amount of 999 is shown as it is.
    const auto share = fromJSON<PXMSymbolDetailDTO>(R"({"volume":"2500000","amount":"999"})");
    EXPECT_TRUE(share.u_share());
    EXPECT_EQ(share.u_volume(), "2.50M");
    EXPECT_EQ(share.u_amount(), "999");
    // Without a volume the record is no share, and its volume text is empty rather than a zero.
    const auto forex = fromJSON<PXMSymbolDetailDTO>(R"({"c":"1.1","h":"1.2"})");
    EXPECT_FALSE(forex.u_share());
    EXPECT_EQ(forex.u_volume(), "");
}

TEST(PXMSymbolDetailNewDTOTest, ProfitAndCountOfTheUsersOrders) {
    auto detail = fromJSON<PXMSymbolDetailNewDTO>(
        R"({"symbolCode":"XAUUSD","priceDiff":"0.15",
            "priceRiseFallList":[{"minute":"5","maxPrice":"2035.10"},{"minute":"60"},{"minute":"1440"}],
            "symbolPriceList":[{"description":"Gold"}],
            "symbolTradeDetailsDTO":{"c":"2030.1","buy":"62"},
            "symbolTradeInfoDTO":{"limitLevel":30,"tickSize":"0.01","type":"CFD_LEVERAGE"}})");
    // Guards the element access below: indexing an empty vector would be undefined behaviour.
    ASSERT_EQ(detail.priceRiseFallList.size(), 3u);
    EXPECT_EQ(detail.priceRiseFallList[0].maxPrice(), "2035.1");
    // Both nested records must exist before they are dereferenced. The limit price checked next is
    // the level times the tick size: 30 * 0.01 = 0.3.
    ASSERT_TRUE(detail.symbolTradeInfoDTO && detail.symbolTradeDetailsDTO);
    // Nested records are worked out as records of their own.
    EXPECT_EQ(detail.symbolTradeInfoDTO->u_limitLevelPrice, "0.3");
    EXPECT_EQ(detail.symbolPriceList[0]["description"], "Gold");
    // With no orders filled in, the sum is the text "0" and not an empty one.
    EXPECT_EQ(detail.u_profit(), "0");
    EXPECT_EQ(detail.u_data_count(), 0);

    // The order lists are filled by hand, and both figures must follow on the next call. The
    // profit is 1.5 - 0.25 = 1.25.
    detail.u_tradingHoldPositionList.resize(2);
    detail.u_tradingHoldPositionList[0].profit = "1.5";
    detail.u_tradingHoldPositionList[1].profit = "-0.25";
    // Pending orders add to the count, 2 + 3 = 5, but not to the profit.
    detail.u_tradingPendingList.resize(3);
    EXPECT_EQ(detail.u_profit(), "1.25");
    EXPECT_EQ(detail.u_data_count(), 5);
}

// The code and name expected from one JSON text; std::nullopt means the field must stay unset.
struct CategoryCase {
    const char* json;
    Text code, name;
};

class PXMCategoryDTOTest : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(PXMCategoryDTOTest, EitherKeyNames) {
    const auto category = fromJSON<PXMCategoryDTO>(GetParam().json);
    EXPECT_EQ(category.categoryCode, GetParam().code);
    EXPECT_EQ(category.categoryName, GetParam().name);
}

// The third row gives both code keys, and "categoryCode" wins over "code" while the name still
// comes from the short key. So the choice is made per field, not per record. A "title" key fills
// neither field.
INSTANTIATE_TEST_SUITE_P(Keys, PXMCategoryDTOTest,
                         ::testing::Values(CategoryCase{R"({"categoryCode":"FX","categoryName":"Forex"})", "FX", "Forex"},
                                           CategoryCase{R"({"code":"FX","name":"Forex"})", "FX", "Forex"},
                                           CategoryCase{R"({"categoryCode":"FX","code":"X","name":"Forex"})", "FX",
                                                        "Forex"},
                                           CategoryCase{R"({"title":"Forex"})", std::nullopt, std::nullopt}));

TEST(PXMTimeDTOTest, MinuteLineKeepsDecimalPointsOnly) {
    // The middle point has a close that is no number and must be dropped, so the point at index 1
    // is the third one of the input, with time 180000.
    const auto line = fromJSON<PXMTimeDTO>(
        R"({"minute1Count":1440,"selectKlineCacheSubList":[{"c":"1.08456","t":60000},{"c":"bad","t":120000},
                                                           {"c":"1.0846","t":180000}]})");
    EXPECT_EQ(line.minute1Count, 1440);
    ASSERT_EQ(line.selectKlineCacheSubList.size(), 2u);
    EXPECT_EQ(line.selectKlineCacheSubList[0]->price, "1.08456");
    EXPECT_EQ(line.selectKlineCacheSubList[1]->time, 180000);
}

}  // namespace
