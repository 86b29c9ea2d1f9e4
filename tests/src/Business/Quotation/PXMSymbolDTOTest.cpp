/*
 * Pins how a symbol record takes in quotes and what it derives from them. syncAsk compares each
 * side with the price held, sets the rise marks, writes the prices at the symbol's digits, widens
 * the day range by the bid and builds the styled texts. The outcome depends on what the record
 * held before the call, so the tests first put prices, marks or digits in place. Further tests
 * cover decoding, copying from another record, and the spread, day change and shortened amounts
 * worked out on reading. Prices are decimal text, so the expected values count trailing zeros.
 */
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Info/PXMThemeManager.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Text = std::optional<std::string>;

// Takes only JSON that decodes to a record, as the result is dereferenced at once.
PXMSymbolDTO symbolWithJSON(const char* json) {
    return *PXMBaseDTO::modelWithJSONString<PXMSymbolDTO>(json);
}

// The colour the styled text of a side carries.
ui::Color colorOf(const std::optional<ui::AttributedString>& text) {
    // Looks at the first character, so the text must be present and carry a colour there.
    return *text->attributesAt(0).foregroundColor;
}

// Marks are 0 for no direction, 1 for a rise and 2 for a fall. The old marks are part of the case
// because an unchanged price must keep them, while a side without an old price must lose them.
struct MergeCase {
    const char* name;
    Text oldAsk, oldBid;
    int64_t oldAskRise, oldBidRise;
    Text newAsk, newBid;
    int64_t askRise, bidRise;
};

class PXMSymbolDTOMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(PXMSymbolDTOMergeTest, MarksEachSideByItsOwnMove) {
    const MergeCase& c = GetParam();
    PXMSymbolDTO symbol;
    // The old state is written straight into the fields, so a case can pair prices with marks that
    // no earlier quote produced.
    symbol.ask = c.oldAsk;
    symbol.bid = c.oldBid;
    symbol.askRiseType = c.oldAskRise;
    symbol.bidRiseType = c.oldBidRise;
    // No digits are set, so the new prices are stored as sent and "1.100" stays "1.100".
    symbol.syncAsk(c.newAsk, c.newBid);
    EXPECT_EQ(symbol.askRiseType, c.askRise);
    EXPECT_EQ(symbol.bidRiseType, c.bidRise);
    EXPECT_EQ(symbol.ask, c.newAsk);
    EXPECT_EQ(symbol.bid, c.newBid);
}

// Where a mark is expected to change, the old one differs from the result: BothFall starts at 1, 1
// and must end at 2, 2, and FirstQuoteHasNoDirection starts at 1, 1 and must end at 0, 0. As text
// "10.5" sorts before "9.5", so a text comparison would mark a fall in ComparedAsNumbers.
INSTANTIATE_TEST_SUITE_P(
    Quotes, PXMSymbolDTOMergeTest,
    ::testing::Values(MergeCase{"BothRise", "1.1002", "1.1000", 0, 0, "1.1003", "1.1001", 1, 1},
                      MergeCase{"BothFall", "1.1002", "1.1000", 1, 1, "1.1001", "1.0999", 2, 2},
                      MergeCase{"UnchangedKeepsLastMarks", "1.1002", "1.1000", 1, 2, "1.1002", "1.1000", 1, 2},
                      // Equal in value though written differently: no move.
                      MergeCase{"TrailingZeroIsNoMove", "1.10", "1.1", 2, 1, "1.1", "1.100", 2, 1},
                      MergeCase{"FirstQuoteHasNoDirection", std::nullopt, std::nullopt, 1, 1, "1.1", "1.0", 0, 0},
                      MergeCase{"EmptyOldPrice", "", "1.0", 1, 1, "1.2", "1.1", 0, 1},
                      MergeCase{"EmptyNewPrice", "1.2", "1.0", 1, 1, "", "0.9", 0, 2},
                      // Decimal, not text, order: 10 is above 9.
                      MergeCase{"ComparedAsNumbers", "9.5", "9", 0, 0, "10.5", "10", 1, 1},
                      MergeCase{"AskUpBidDown", "1.2", "1.1", 0, 0, "1.3", "1.0", 1, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct SymbolRangeCase {
    const char* name;
    Text high, low;
    Text ask, bid;
    Text expectedHigh, expectedLow;
};

class PXMSymbolDTORangeTest : public ::testing::TestWithParam<SymbolRangeCase> {};

// The high and low are the range of the bid. The ask is passed beyond the bid or beyond the high,
// so a range that followed it would give another number.
TEST_P(PXMSymbolDTORangeTest, DayRangeFollowsTheBidOnly) {
    const SymbolRangeCase& c = GetParam();
    PXMSymbolDTO symbol;
    symbol.u_max = c.high;
    symbol.u_min = c.low;
    symbol.syncAsk(c.ask, c.bid);
    EXPECT_EQ(symbol.u_max, c.expectedHigh);
    EXPECT_EQ(symbol.u_min, c.expectedLow);
}

// With a range of 1.00 to 1.20, a bid of 1.25 gives a high of 1.25 and not the ask's 1.26; an ask
// of 1.50 with a bid of 1.10 leaves both ends alone. Without a range, the first bid, 1.10, becomes
// both ends.
INSTANTIATE_TEST_SUITE_P(
    Quotes, PXMSymbolDTORangeTest,
    ::testing::Values(SymbolRangeCase{"BidAboveHighRaisesIt", "1.20", "1.00", "1.26", "1.25", "1.25", "1.00"},
                      SymbolRangeCase{"BidBelowLowLowersIt", "1.20", "1.00", "0.96", "0.95", "1.20", "0.95"},
                      // Equal in value: the stored text stays as it was.
                      SymbolRangeCase{"BidEqualToHighKeepsItsText", "1.20", "1.00", "1.21", "1.2", "1.20", "1.00"},
                      SymbolRangeCase{"AskAboveHighChangesNothing", "1.20", "1.00", "1.50", "1.10", "1.20", "1.00"},
                      SymbolRangeCase{"NoRangeTakesTheFirstBid", std::nullopt, std::nullopt, "1.11", "1.10", "1.10",
                                "1.10"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PXMSymbolDTOTest, MergeTakesTheSessionFlagOnlyWhenGiven) {
    PXMSymbolDTO symbol;
    // Starts closed, so a two-argument call that set the flag back to open would be noticed.
    symbol.tradeOpen = false;
    symbol.syncAsk("1.2", "1.1");
    EXPECT_FALSE(symbol.tradeOpen);
    symbol.syncAsk("1.2", "1.1", true);
    EXPECT_TRUE(symbol.tradeOpen);
}

TEST(PXMSymbolDTOTest, StyledTextsTakeTheSidesColours) {
    // The preference is shared, so the test sets the value it needs and does not rely on what it
    // finds.
    PXMMarketPreferencesManager::shared().showColor = false;
    const auto& theme = PXMThemeManager::sharedManager();
    PXMSymbolDTO symbol;
    symbol.ask = "1.10";
    symbol.bid = "1.08";
    // The sides move apart, ask 1.10 to 1.11 and bid 1.08 to 1.07, so each must take its own
    // colour.
    symbol.syncAsk("1.11", "1.07");
    ASSERT_TRUE(symbol.askAttr && symbol.bidAttr);
    EXPECT_EQ(symbol.askAttr->string(), "1.11");
    EXPECT_EQ(colorOf(symbol.askAttr), theme.increasePriceColor);
    EXPECT_EQ(colorOf(symbol.bidAttr), theme.decreasePriceColor);
    // A filled price cell takes white texts whatever the direction.
    PXMMarketPreferencesManager::shared().showColor = true;
    // The texts are built as a quote comes in, so another quote is sent after the preference
    // changes. The ask rises again, yet its text must now be white.
    symbol.syncAsk("1.12", "1.06");
    EXPECT_EQ(colorOf(symbol.askAttr), ui::Color::white());
    PXMMarketPreferencesManager::shared().restore();
}

// A quote written out past the symbol's digits is kept, and shown, at them;
// a symbol whose digits are not known keeps the quote as sent.
TEST(PXMSymbolDTOTest, AQuoteLongerThanTheDigitsIsKeptAtThem) {
    PXMSymbolDTO symbol;
    symbol.priceScale = 5;
    // The prices are rounded, not cut: at 5 digits 1.08459999... becomes 1.08460, where cutting
    // would give 1.08459.
    symbol.syncAsk("1.0847000000000000444089209850062616169", "1.0845999999999999999999999999999999999");
    EXPECT_EQ(symbol.ask, "1.08470");
    EXPECT_EQ(symbol.bid, "1.08460");
    // The day range takes the rounded bid too, so it never shows more digits than the price.
    EXPECT_EQ(symbol.u_max, "1.08460");
    ASSERT_TRUE(symbol.bidAttr.has_value());
    EXPECT_EQ(symbol.bidAttr->string(), "1.08460");
    symbol.syncAsk("1.08471", "1.08461");
    EXPECT_EQ(symbol.bid, "1.08461") << "a quote within the digits stays as sent";
    PXMSymbolDTO undigited;
    undigited.syncAsk("1.08470001", "1.08460001");
    EXPECT_EQ(undigited.bid, "1.08460001");
}

// Every quote is shown at the symbol's digits, whichever way it was written:
// 0 digits are digits (a whole-point index), unlike digits not known.
TEST(PXMSymbolDTOTest, AQuoteIsShownAtTheSymbolsDigitsLongOrShort) {
    struct Case {
        // Optional, because 0 digits round to whole points while no value leaves the text alone.
        std::optional<int64_t> digits;
        const char* ask;
        const char* bid;
        const char* shownAsk;
        const char* shownBid;
    };
    // Long quotes are rounded, with halves going up: 33464.5 at 0 digits is 33465. Short ones are
    // filled with zeros: 1.0946 at 5 digits is 1.09460.
    const Case cases[] = {
        {0, "33472.123456", "33464.987654", "33472", "33465"},
        {0, "33472", "33464.5", "33472", "33465"},
        {5, "1.0948", "1.0946", "1.09480", "1.09460"},
        {2, "193.6", "193.58", "193.60", "193.58"},
        {3, "23.13", "23.108", "23.130", "23.108"},
        {std::nullopt, "33472.123456", "1.0946", "33472.123456", "1.0946"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bid) + " at " + (c.digits ? std::to_string(*c.digits) : "unknown"));
        PXMSymbolDTO symbol;
        symbol.priceScale = c.digits;
        symbol.syncAsk(std::string(c.ask), std::string(c.bid));
        EXPECT_EQ(symbol.ask, c.shownAsk);
        EXPECT_EQ(symbol.bid, c.shownBid);
        // The record is new for each case, so the first bid is also the high and must be written
        // the same way.
        EXPECT_EQ(symbol.u_max, c.shownBid);
        ASSERT_TRUE(symbol.bidAttr.has_value());
        EXPECT_EQ(symbol.bidAttr->string(), c.shownBid);
    }
}

// A record whose digits come after its prices (the trading terms answer
// later) writes the prices it holds at them; one decoded with its digits
// reads its prices at them at once.
TEST(PXMSymbolDTOTest, DigitsThatComeLaterRewriteThePricesHeld) {
    PXMSymbolDTO symbol;
    symbol.syncAsk(std::string("33472.4"), std::string("33464.987654"));
    EXPECT_EQ(symbol.bid, "33464.987654");
    // The setter does more than store the digits: it rewrites both prices held, 33464.987654 to
    // 33465 and 33472.4 to 33472, with no new quote.
    symbol.setPriceScale(0);
    EXPECT_EQ(symbol.bid, "33465");
    EXPECT_EQ(symbol.ask, "33472");
    // Decoding alone must give the padded price; neither the setter nor syncAsk is called on this
    // record.
    const auto decoded = PXMBaseDTO::modelWithJSON<PXMSymbolDTO>(
        nlohmann::ordered_json{{"symbolCode", "EURUSD"}, {"priceScale", 5}, {"ask", "1.0948"}, {"bid", "1.0946"}});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bid, "1.09460");
    EXPECT_EQ(decoded->priceScale, 5);
    const auto undigited = PXMBaseDTO::modelWithJSON<PXMSymbolDTO>(nlohmann::ordered_json{{"bid", "1.0946"}});
    ASSERT_TRUE(undigited);
    EXPECT_FALSE(undigited->priceScale.has_value()) << "digits left out are not known, not 0";
    EXPECT_EQ(undigited->bid, "1.0946");
}

// A price that reads as zero at the digits is none: the last good one stays.
TEST(PXMSymbolDTOTest, APriceOfNothingAtTheDigitsLeavesTheLastGoodOne) {
    PXMSymbolDTO symbol;
    symbol.priceScale = 5;
    symbol.syncAsk(std::string("1.08212"), std::string("1.08210"));
    // At 5 digits both prices read 0.00000, so this quote must not replace the ones held.
    symbol.syncAsk(std::string("0.000002"), std::string("0.000001"));
    EXPECT_EQ(symbol.bid, "1.08210");
    // The low matters most here: a zero taken into it would stay, since later bids can only lower
    // it.
    EXPECT_EQ(symbol.u_min, "1.08210");
    // The refused quote must not block the next good one.
    symbol.syncAsk(std::string("1.08214"), std::string("1.08212"));
    EXPECT_EQ(symbol.bid, "1.08212");
}

TEST(PXMSymbolDTOTest, FillingFromJSON) {
    // The day range comes from the short keys h and l, and desc is filled from description when
    // the JSON has no desc of its own. Without a tradeOpen key the symbol counts as open.
    const PXMSymbolDTO bare = symbolWithJSON(R"({"symbolCode":"EURUSD","description":"Euro","ask":"1.1","h":"1.2",
                                                 "l":"1.0"})");
    EXPECT_TRUE(bare.tradeOpen);
    EXPECT_EQ(bare.desc, "Euro");
    EXPECT_EQ(bare.u_max, "1.2");
    EXPECT_EQ(bare.u_min, "1.0");
    ASSERT_TRUE(bare.askAttr);
    EXPECT_EQ(bare.askAttr->string(), "1.1");
    // Decoding builds a styled text for a side that has a price; this JSON has no bid, so that
    // side has none.
    EXPECT_FALSE(bare.bidAttr);

    // Both names are given here: desc wins over description.
    const PXMSymbolDTO closed = symbolWithJSON(R"({"tradeOpen":false,"desc":"Gold","description":"Other"})");
    EXPECT_FALSE(closed.tradeOpen);
    EXPECT_EQ(closed.desc, "Gold");
}

TEST(PXMSymbolDTOTest, NoDayRangeInJSONTakesTheFirstBidForBoth) {
    PXMSymbolDTO symbol = symbolWithJSON(R"({"symbolCode":"XAUUSD","ask":"2034.86","bid":"2034.56"})");
    // The bid that came with the JSON, 2034.56, does not start the range. The first synced bid
    // does, so the low is 2034.80 and not the smaller earlier price.
    symbol.syncAsk("2035.10", "2034.80");
    EXPECT_EQ(symbol.u_max, "2034.80");
    EXPECT_EQ(symbol.u_min, "2034.80");
}

TEST(PXMSymbolDTOTest, SyncSymbolCopiesOnlyFromTheSameSymbol) {
    PXMSymbolDTO mine = symbolWithJSON(R"({"symbolCode":"EURUSD","ask":"1.1","bid":"1.0","yc":"0.9","h":"1.3"})");
    PXMSymbolDTO other = symbolWithJSON(R"({"symbolCode":"GBPUSD","ask":"1.3","bid":"1.2","desc":"Pound"})");
    // A copy taken before the call, to show that a record with another symbolCode changes nothing.
    const PXMSymbolDTO before = mine;
    mine.syncSymbol(other);
    EXPECT_EQ(mine.ask, before.ask);
    EXPECT_EQ(mine.desc, before.desc);

    // yc and h differ on purpose from the values in mine, so a copy of either would show.
    PXMSymbolDTO same = symbolWithJSON(R"({"symbolCode":"EURUSD","ask":"1.2","bid":"1.1","desc":"Euro",
                                           "tradeOpen":false,"yc":"0.5","h":"9"})");
    // Set by hand, as this JSON carries no mark.
    same.askRiseType = 1;
    mine.syncSymbol(same);
    EXPECT_EQ(mine.ask, "1.2");
    EXPECT_EQ(mine.bid, "1.1");
    EXPECT_EQ(mine.desc, "Euro");
    EXPECT_FALSE(mine.tradeOpen);
    EXPECT_EQ(mine.askRiseType, 1);
    // The day range and the previous close stay the record's own.
    EXPECT_EQ(mine.yc, "0.9");
    EXPECT_EQ(mine.u_max, "1.3");
}

// The spread is plain text, not optional: without a usable tick size it is an empty text, not
// zero.
struct SpreadCase {
    const char* name;
    Text ask, bid, tickSize;
    std::string spread;
};

class PXMSymbolDTOSpreadTest : public ::testing::TestWithParam<SpreadCase> {};

// The spread is the distance between ask and bid divided by the tick size, whichever side is
// higher: 0.00020 / 0.00001 is "20". It is not rounded to whole ticks: 0.05 / 0.02 is "2.5". A
// tick size that is absent or zero cannot divide, so no number comes out.
TEST_P(PXMSymbolDTOSpreadTest, SpreadInTicks) {
    const SpreadCase& c = GetParam();
    PXMSymbolDTO symbol;
    symbol.ask = c.ask;
    symbol.bid = c.bid;
    symbol.tickSize = c.tickSize;
    EXPECT_EQ(symbol.u_spread(), c.spread);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PXMSymbolDTOSpreadTest,
    ::testing::Values(SpreadCase{"Forex", "1.10050", "1.10030", "0.00001", "20"},
                      SpreadCase{"AskBelowBidIsPositive", "1.10030", "1.10050", "0.00001", "20"},
                      SpreadCase{"HalfTicks", "2034.61", "2034.56", "0.02", "2.5"},
                      SpreadCase{"NoTickSize", "1.1", "1.0", std::nullopt, ""},
                      SpreadCase{"EmptyTickSize", "1.1", "1.0", "", ""},
                      SpreadCase{"ZeroTickSize", "1.1", "1.0", "0", ""},
                      SpreadCase{"EmptyPriceCountsAsZero", "1.5", "", "0.5", "3"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct AmplitudeCase {
    const char* name;
    Text bid, yc;
    int64_t priceScale;
    std::string amplitude;
};

class PXMSymbolDTOAmplitudeTest : public ::testing::TestWithParam<AmplitudeCase> {};

TEST_P(PXMSymbolDTOAmplitudeTest, DayChangeInPercent) {
    const AmplitudeCase& c = GetParam();
    PXMSymbolDTO symbol;
    symbol.bid = c.bid;
    symbol.yc = c.yc;
    symbol.priceScale = c.priceScale;
    EXPECT_EQ(symbol.u_amplitude(), c.amplitude);
}

// An absent or zero previous close gives "0%", while a price that did not move gives "0.00%"; the
// two texts must stay distinct. Zero is judged by value, as "0.000" shows. In the last case
// -0.00633 / 1.27364 is -0.497 %, rounded to "-0.50%".
INSTANTIATE_TEST_SUITE_P(
    Prices, PXMSymbolDTOAmplitudeTest,
    ::testing::Values(AmplitudeCase{"Rise", "1.1100", "1.1000", 4, "0.91%"},
                      // Falls round away from zero as rises do: -0.909 % gives -0.91 %.
                      AmplitudeCase{"Fall", "1.0900", "1.1000", 4, "-0.91%"},
                      AmplitudeCase{"Unchanged", "1.1", "1.1", 4, "0.00%"},
                      AmplitudeCase{"NoPreviousClose", "1.1", std::nullopt, 4, "0%"},
                      AmplitudeCase{"ZeroPreviousClose", "1.1", "0.000", 4, "0%"},
                      // Every digit the prices carry counts: 0.006 of 100 is 0.006 %.
                      AmplitudeCase{"DigitsBeyondTheScale", "100.006", "100", 2, "0.01%"},
                      AmplitudeCase{"FallOfTheQuoteDetail", "1.26731", "1.27364", 5, "-0.50%"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct ShortCase {
    const char* name;
    Text value;
    std::string text;
};

class PXMSymbolDTOShortTest : public ::testing::TestWithParam<ShortCase> {};

// Volume and amount get the same value because both must be shortened by the same rule.
TEST_P(PXMSymbolDTOShortTest, ThousandsMillionsBillions) {
    const ShortCase& c = GetParam();
    PXMSymbolDTO symbol;
    symbol.volume = c.value;
    symbol.amount = c.value;
    EXPECT_EQ(symbol.u_volume(), c.text);
    EXPECT_EQ(symbol.u_amount(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, PXMSymbolDTOShortTest,
    ::testing::Values(ShortCase{"Absent", std::nullopt, ""}, ShortCase{"Empty", "", ""},
                      ShortCase{"BelowThousandUnchanged", "999.5", "999.5"},
                      ShortCase{"NegativeUnchanged", "-25000", "-25000"}, ShortCase{"Thousand", "1000", "1.00K"},
                      ShortCase{"RoundsUpBelowMillion", "999999", "1000.00K"},
                      ShortCase{"Million", "1000000", "1.00M"}, ShortCase{"Millions", "2500000", "2.50M"},
                      ShortCase{"Billion", "1000000000", "1.00B"}, ShortCase{"Billions", "12345678901", "12.35B"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
