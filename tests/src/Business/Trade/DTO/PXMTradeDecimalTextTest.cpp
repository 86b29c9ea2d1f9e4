/*
 * Checks how decimal texts of trades are brought to a symbol's number of digits, and that the
 * trade records apply it to their levels. The free functions run through tables of input, digits
 * and expected text, in which a text that is not a number comes back unchanged. The last test goes
 * through JSON parsing instead, so it covers the path from a received record to the text held in
 * its fields. Nothing is shared between the tests.
 */
#include "Business/Trade/DTO/PXMTradeDecimalText.h"

#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using TradeTextJson = nlohmann::ordered_json;

// Padding only adds zeros: 1.26 at 5 becomes 1.26000, while 1.234567 keeps its sixth decimal
// rather than being rounded. Zero, empty and negative texts are left alone here, since a level of
// 0 means that none is set.
TEST(PXMTradeDecimalTextTest, LevelsGetTheSymbolsDigitsBackAndLoseNone) {
    struct Case {
        const char* text;
        int64_t scale;
        const char* shown;
    };
    // The last row guards against an absurd scale: 1000000 must give the text back instead of a
    // million zeros.
    const Case cases[] = {
        {"1.26", 5, "1.26000"},    {"1.27900", 5, "1.27900"}, {"150", 3, "150.000"},
        {"1.234567", 5, "1.234567"}, {"2034.5", 2, "2034.50"}, {"1.26", 0, "1.26"},
        {"", 5, ""},               {"0", 5, "0"},             {"-1.2", 5, "-1.2"},
        {"soon", 5, "soon"},       {"1.26", 1000000, "1.26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.scale));
        EXPECT_EQ(pricePaddedToScale(c.text, c.scale), c.shown);
    }
}

// A price change reads at the digits of the prices it is taken from,
// whatever its sign: -0.0001 beside -0.00008 reads as a change ten times
// coarser.
TEST(PXMTradeDecimalTextTest, FiguresOfEitherSignGetTheSymbolsDigits) {
    struct Case {
        const char* text;
        int64_t scale;
        const char* shown;
    };
    // Unlike a level, a zero is padded here, so 0 at 5 reads 0.00000. A written plus sign
    // survives, and 0.000081 keeps its digits past the scale.
    const Case cases[] = {
        {"-0.0001", 5, "-0.00010"}, {"0.0025", 5, "0.00250"}, {"0", 5, "0.00000"},   {"-6.4", 2, "-6.40"},
        {"1", 1, "1.0"},            {"+0.5", 3, "+0.500"},    {"-0.570", 3, "-0.570"}, {"0.000081", 5, "0.000081"},
        {"-2", 0, "-2"},            {"", 5, ""},              {"soon", 5, "soon"},     {"-1.2", 1000000, "-1.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.scale));
        EXPECT_EQ(decimalPaddedToScale(c.text, c.scale), c.shown);
    }
}

// A feed's price reads exactly at the symbol's digits: rounded when written
// past them, padded when written short, 0 digits included; digits not known
// leave it as it came.
TEST(PXMTradeDecimalTextTest, QuotedFiguresAreWrittenExactlyAtTheDigits) {
    struct Case {
        const char* text;
        std::optional<int64_t> digits;
        const char* shown;
    };
    // 33464.5 at 0 digits gives 33465, so a half goes away from zero; rounding halves to the even
    // neighbour would give 33464. The first row rounds up through a run of nines and still keeps
    // its closing zero.
    const Case cases[] = {
        {"1.0845999999999999999", 5, "1.08460"}, {"1.0946", 5, "1.09460"},   {"33464.987654", 0, "33465"},
        {"33464.5", 0, "33465"},                  {"33464", 0, "33464"},      {"193.6", 2, "193.60"},
        {"-0.000081", 5, "-0.00008"},              {"-6.4", 2, "-6.40"},       {"1.0946", std::nullopt, "1.0946"},
        {"", 5, ""},                              {"soon", 5, "soon"},        {"1.0946", 1000000, "1.0946"},
        {"1.0946", -1, "1.0946"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + (c.digits ? std::to_string(*c.digits) : "unknown"));
        EXPECT_EQ(quotedAtDigits(c.text, c.digits), c.shown);
    }
    // The digits are counted as written, trailing zeros included, so 0.50 gives 2. An empty or
    // zero tick size gives nullopt, the value with which quotedAtDigits leaves a price as it came.
    EXPECT_EQ(digitsOfTickSize("0.001"), 3);
    EXPECT_EQ(digitsOfTickSize("1"), 0);
    EXPECT_EQ(digitsOfTickSize("0.50"), 2);
    EXPECT_EQ(digitsOfTickSize(""), std::nullopt);
    EXPECT_EQ(digitsOfTickSize("0"), std::nullopt);
}

// A broker that drops the zeros of a level typed as 1.26000 must not make
// the trader's rows read 1.26 beside levels of five digits.
TEST(PXMTradeDecimalTextTest, RecordsShowTheirLevelsAtTheSymbolsDigits) {
    // Each record below starts from a copy of these fields and adds its own id, so the same short
    // levels reach all three types.
    const TradeTextJson levels = {{"symbol", "GBPUSD"}, {"priceScale", 5}, {"sl", "1.26"}, {"tp", "1.279"}};

    TradeTextJson position = levels;
    position["orderId"] = 1;
    position["openPrice"] = "1.26746";
    const auto held = PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(position);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->sl, "1.26000");
    EXPECT_EQ(held->tp, "1.27900");

    // A pending order has its trigger price padded as well as its two levels.
    TradeTextJson pending = levels;
    pending["orderId"] = 2;
    pending["pendingPrice"] = "1.26";
    const auto waiting = PXMBaseDTO::modelWithJSON<PXMMetaTraderPendingDTO>(pending);
    ASSERT_TRUE(waiting.has_value());
    EXPECT_EQ(waiting->pendingPrice, "1.26000");
    EXPECT_EQ(waiting->sl, "1.26000");
    EXPECT_EQ(waiting->tp, "1.27900");

    TradeTextJson deal = levels;
    deal["dealId"] = 3;
    const auto closed = PXMBaseDTO::modelWithJSON<PXMMetaTraderClosePositionDTO>(deal);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->sl, "1.26000");
    EXPECT_EQ(closed->tp, "1.27900");

    // Parsing with a scale of 5 must not turn a missing level into 0.00000, which would look like
    // a price.
    TradeTextJson none = levels;
    none["orderId"] = 4;
    none["sl"] = "";
    none["tp"] = "0";
    const auto bare = PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(none);
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->sl, "") << "no level stays none";
    EXPECT_EQ(bare->tp, "0");
}

}  // namespace
