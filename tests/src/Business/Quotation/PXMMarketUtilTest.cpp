/*
 * Checks the helpers that turn decimal texts into what the quotation screens show and trade with.
 * They compare and style prices, name and colour the two sides, format money and percentages,
 * place default stop and pending levels, work out margin and profit, test volume steps, and merge
 * a live quote into a list of symbols. Prices and amounts go in as texts, and results that are
 * prices or amounts come back as texts, so the expected values are exact to the last digit. Most
 * tests are tables, with the rows where rounding or missing input decides the result next to the
 * ordinary ones.
 */
#include "Util/Quotation/PXMMarketUtil.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Text = std::optional<std::string>;

// order is the exact return value: -1, 0 or 1.
struct CompareCase {
    Text one, two;
    int order;
};

class PXMMarketUtilCompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(PXMMarketUtilCompareTest, OrdersDecimalTexts) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(PXMMarketUtil::compare(c.one, c.two), c.order);
}

// The comparison is by value, not by characters: "10" is above "9.99" although '1' sorts before
// '9', and "1.10" equals "1.1". Two texts that are no numbers are equal to each other, as "abc"
// and an absent value show, which a sort needs for a consistent order.
INSTANTIATE_TEST_SUITE_P(Prices, PXMMarketUtilCompareTest,
                         ::testing::Values(CompareCase{"1.1", "1.2", -1}, CompareCase{"1.2", "1.1", 1},
                                           CompareCase{"1.10", "1.1", 0}, CompareCase{"10", "9.99", 1},
                                           CompareCase{"-0.5", "0", -1}, CompareCase{"0.00001", "0.000011", -1},
                                           // No number is lower than any number.
                                           CompareCase{std::nullopt, "-5", -1}, CompareCase{"", "0", -1},
                                           CompareCase{"abc", std::nullopt, 0}, CompareCase{"1", "", 1}));

// The runs of a styled price as (text, font size, raised).
struct Run {
    std::string text;
    double size;
    bool raised;
    // Needed so that whole vectors of runs can be compared with EXPECT_EQ.
    bool operator==(const Run&) const = default;
};

// Flattens a styled text into a list of runs in text order. Each run must carry a font, since it
// is dereferenced; a run without a baseline offset counts as not raised.
std::vector<Run> runsOf(const ui::AttributedString& styled) {
    std::vector<Run> runs;
    styled.enumerateRuns({0, styled.length()}, [&](const ui::TextAttributes& attributes, ui::TextRange range) {
        runs.push_back({styled.substring(range).string(), attributes.font->pointSize(),
                        attributes.baselineOffset.value_or(0) > 0});
    });
    return runs;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct StyleCase {
    const char* name;
    std::string price;
    std::vector<Run> runs;
};

class PXMMarketUtilStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(PXMMarketUtilStyleTest, LastDigitsStandOut) {
    const StyleCase& c = GetParam();
    const auto styled = PXMMarketUtil::quotationAttributedString(c.price, ui::Color::white());
    // An absent result would make the dereferences below undefined.
    ASSERT_TRUE(styled);
    // Styling may only split the text, not alter it: the joined runs must read as the price that
    // went in.
    EXPECT_EQ(styled->string(), c.price);
    EXPECT_EQ(runsOf(*styled), c.runs);
}

// From three decimals on, the last digit is small and raised and the two before it are large:
// "1.08456" splits into "1.08", "45" and "6". With one or two decimals all of them are large and
// nothing is raised. A price without a point stays one plain run.
INSTANTIATE_TEST_SUITE_P(
    Prices, PXMMarketUtilStyleTest,
    ::testing::Values(StyleCase{"FiveDecimals", "1.08456", {{"1.08", 13, false}, {"45", 20, false}, {"6", 12, true}}},
                      StyleCase{"ThreeDecimals", "149.532", {{"149.", 13, false}, {"53", 20, false}, {"2", 12, true}}},
                      StyleCase{"TwoDecimals", "2034.56", {{"2034.", 13, false}, {"56", 20, false}}},
                      StyleCase{"OneDecimal", "2345.5", {{"2345.", 13, false}, {"5", 20, false}}},
                      StyleCase{"NoDecimals", "33464", {{"33464", 13, false}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PXMMarketUtilTest, NoStyledTextWithoutAPrice) {
    // An absent price gives no object at all, so a caller has to check before using the result.
    EXPECT_FALSE(PXMMarketUtil::quotationAttributedString(std::nullopt, ui::Color::white()));
}

struct marketUtilSideCase {
    Text direction;
    int64_t side, opposite;
};

TEST(PXMMarketUtilTest, OnlyAnExactBuyIsABuy) {
    // 0 is the buy and 1 the sell. The match is exact, so "buy", an empty text and an absent
    // direction all come out as a sell, and their opposite as a buy.
    const marketUtilSideCase cases[] = {{"BUY", 0, 1}, {"SELL", 1, 0}, {"buy", 1, 0}, {"", 1, 0}, {std::nullopt, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction.value_or("(none)"));
        EXPECT_EQ(PXMMarketUtil::sideWithDirection(c.direction), c.side);
        EXPECT_EQ(PXMMarketUtil::oppositeSideWithDirection(c.direction), c.opposite);
    }
    // Every side that is not a buy has the buy as its opposite.
    for (const auto& [side, opposite] : {std::pair<int64_t, int64_t>{0, 1}, {1, 0}, {2, 0}, {-1, 0}}) {
        // This overload takes a number, so it also meets sides such as 2 and -1 that no direction
        // text produces.
        EXPECT_EQ(PXMMarketUtil::oppositeSideWithSide(side), opposite) << side;
    }
}

// The side names are localized, so the language is fixed for the test and released afterwards.
class PXMMarketUtilTextTest : public ::testing::Test {
protected:
    void SetUp() override { BundleEx::setLanguage("en"); }
    void TearDown() override { BundleEx::setLanguage(std::nullopt); }
};

TEST_F(PXMMarketUtilTextTest, SidesReadInTheUsersLanguage) {
    EXPECT_EQ(PXMMarketUtil::sideStringWithSide(0), "Buy");
    EXPECT_EQ(PXMMarketUtil::sideStringWithSide(1), "Sell");
    // A numeric side other than 0 and 1 has no name. A direction text cannot get there, since
    // anything but "BUY" has already become a sell.
    EXPECT_EQ(PXMMarketUtil::sideStringWithSide(2), "");
    EXPECT_EQ(PXMMarketUtil::sideStringWithDirection("BUY"), "Buy");
    EXPECT_EQ(PXMMarketUtil::sideStringWithDirection("buy"), "Sell");
    EXPECT_EQ(PXMMarketUtil::oppositeSideStringWithDirection("BUY"), "Sell");
    EXPECT_EQ(PXMMarketUtil::oppositeSideStringWithDirection(std::nullopt), "Buy");
}

// One amount and its three readings. The trailing comments name the call behind each column.
struct MoneyCase {
    Text value;
    std::string dollars;      // currencyString(value)
    std::string withCode;     // currencyString(value, 0)
    std::string percent;      // percentFormatterString(value)
};

TEST(PXMMarketUtilTest, MoneyAndPercentTexts) {
    // The dollar form keeps two decimals, while the form with the code drops trailing zeros:
    // "$1,234.50" against "1,234.5 USD". On a tie 2.345 goes down to 2.34 and 2.355 up to 2.36,
    // both to the even digit. The minus is decided after rounding, so -0.005 shows "$0.00" while
    // -0.006 shows "-$0.01".
    const MoneyCase cases[] = {
        {"1234.5", "$1,234.50", "1,234.5 USD", "123450.00%"},
        {"-0.5", "-$0.50", "-0.5 USD", "-50.00%"},
        {"1234", "$1,234.00", "1,234 USD", "123400.00%"},
        {"0.1234", "$0.12", "0.12 USD", "12.34%"},
        // Two decimals, a tie to the even digit.
        {"2.345", "$2.34", "2.34 USD", "234.50%"},
        {"2.355", "$2.36", "2.36 USD", "235.50%"},
        {"1234567.891", "$1,234,567.89", "1,234,567.89 USD", "123456789.10%"},
        {"0", "$0.00", "0 USD", "0.00%"},
        // An amount that rounds to zero is shown as the zero it reads, without a minus.
        {"-0.004", "$0.00", "0 USD", "-0.40%"},
        {"-0.005", "$0.00", "0 USD", "-0.50%"},
        {"0.004", "$0.00", "0 USD", "0.40%"},
        {"-0.006", "-$0.01", "-0.01 USD", "-0.60%"},
        // Nothing to show is not a zero.
        {"", "--", "--", ""},
        {std::nullopt, "--", "--", ""},
        {"abc", "--", "--", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(none)"));
        EXPECT_EQ(PXMMarketUtil::currencyString(c.value), c.dollars);
        // The integer type selects the overload that takes the fewest decimals to show. Here that
        // is 0; with 2, as in the last check of this test, "5" reads "5.00 USD".
        EXPECT_EQ(PXMMarketUtil::currencyString(c.value, int64_t{0}), c.withCode);
        EXPECT_EQ(PXMMarketUtil::percentFormatterString(c.value), c.percent);
    }
    // With a text as second argument, that text replaces the usual "--" when there is no number.
    EXPECT_EQ(PXMMarketUtil::currencyString(std::string(""), std::string("0")), "0");
    EXPECT_EQ(PXMMarketUtil::currencyString(std::string("-1234.5"), std::string("--"), std::string("")), "-1,234.50");
    EXPECT_EQ(PXMMarketUtil::currencyString(std::string("5"), int64_t{2}), "5.00 USD");
}

TEST(PXMMarketUtilTest, MarginLevelKeepsThePercentageItWasGiven) {
    // The level is already in per cent and is not multiplied by 100, unlike in
    // percentFormatterString(): "153.2" stays "153.2%". Zero, negative and unreadable levels all
    // read "0.00%".
    const std::pair<Text, std::string> cases[] = {
        {"153.2", "153.2%"}, {"0.01", "0.01%"}, {"0", "0.00%"},           {"-3", "0.00%"},
        {"", "0.00%"},       {std::nullopt, "0.00%"}, {"abc", "0.00%"},
    };
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(PXMMarketUtil::marginLevelPercentFormmate(level), expected) << level.value_or("(none)");
    }
}

TEST(PXMMarketUtilTest, ColoursFollowSidesAndSigns) {
    const auto& theme = PXMThemeManager::sharedManager();
    // Passed in as the colour for figures that are neither a rise nor a fall, so the checks can
    // tell when the fallback was taken.
    const ui::Color other = ui::Color::white();
    EXPECT_EQ(PXMMarketUtil::colorForSide(0), theme.increasePriceColor);
    EXPECT_EQ(PXMMarketUtil::colorForSide(1), theme.decreasePriceColor);
    // Any side but the sell gets the rising colour, so an unknown number is coloured like a buy
    // here although it has no name.
    EXPECT_EQ(PXMMarketUtil::colorForSide(7), theme.increasePriceColor);
    EXPECT_EQ(PXMMarketUtil::colorWithDirection("SELL"), theme.decreasePriceColor);
    EXPECT_EQ(PXMMarketUtil::colorWithDirection("BUY"), theme.increasePriceColor);
    // The sign of the value decides, not the text: "0.00" is as neutral as "0", and a text that is
    // no number is neutral too.
    const std::pair<Text, ui::Color> amounts[] = {
        {"-0.01", theme.decreasePriceColor}, {"0.01", theme.increasePriceColor}, {"0", other},
        {"0.00", other},                     {"", other},                        {"abc", other},
    };
    for (const auto& [amount, colour] : amounts) {
        EXPECT_EQ(PXMMarketUtil::figureColor(amount, other), colour) << amount.value_or("(none)");
    }
    // A figure at its own places: a price change of a five-digit symbol is a move.
    const std::tuple<Text, int, ui::Color> atPlaces[] = {
        {"-0.00001", 5, theme.decreasePriceColor}, {"-0.000004", 5, other},
        {"0.00001", 5, theme.increasePriceColor},  {"-0.004", 2, other},
        {"-0.005", 2, other},                      {"-0.015", 2, theme.decreasePriceColor},
    };
    for (const auto& [figure, places, colour] : atPlaces) {
        EXPECT_EQ(PXMMarketUtil::figureColor(figure, places, other), colour) << figure.value_or("") << " at " << places;
    }
    // Money takes the colour of the amount its text shows: a cent's fraction is none.
    const std::tuple<Text, int, ui::Color> money[] = {
        {"-0.01", -1, theme.decreasePriceColor}, {"-0.006", -1, theme.decreasePriceColor},
        {"-0.005", 0, other},                    {"-0.004", 0, other},
        {"0.004", 0, other},                     {"0.0051", 1, theme.increasePriceColor},
        {"0", 0, other},                         {"", 0, other},
        {"abc", 0, other},                       {std::nullopt, 0, other},
    };
    for (const auto& [amount, sign, colour] : money) {
        SCOPED_TRACE(amount.value_or("(none)"));
        EXPECT_EQ(PXMMarketUtil::moneySign(amount), sign);
        EXPECT_EQ(PXMMarketUtil::moneyColor(amount, other), colour);
    }
    // Without a fallback argument, an amount that rounds to zero takes the theme's title colour.
    EXPECT_EQ(PXMMarketUtil::moneyColor(std::string("-0.001")), theme.titleColor);
}

// The expected level for one side and one kind of stop; all cases start from the same price and
// distance.
struct StopCase {
    int64_t side;
    bool isTP;
    std::string price;  // from 1.10000, 50 ticks of 0.00001
};

TEST(PXMMarketUtilTest, DefaultStopsLieOnTheRightSideOfThePrice) {
    // The distance is 50 * 0.00001 = 0.0005. A buy has its stop loss below the price and its take
    // profit above; a sell has them the other way round.
    const StopCase cases[] = {
        {0, false, "1.09950"}, {0, true, "1.10050"}, {1, false, "1.10050"}, {1, true, "1.09950"},
        // Any other side is treated below the price either way.
        {2, false, "1.09950"}, {2, true, "1.09950"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << (c.isTP ? " take profit" : " stop loss"));
        EXPECT_EQ(PXMMarketUtil::sltpWithCurrenPrice("1.10000", c.side, 50, "0.00001", c.isTP, 5), c.price);
    }
    // A pending price has no stop kind: side 0 goes up by the distance, and any other side goes
    // down.
    const std::pair<int64_t, std::string> pending[] = {{0, "1.10050"}, {1, "1.09950"}, {5, "1.09950"}};
    for (const auto& [side, price] : pending) {
        EXPECT_EQ(PXMMarketUtil::pendingPriceWithCurrenPrice("1.10000", side, 50, "0.00001", 5), price) << side;
    }
    // Beyond what binary floating point would carry exactly.
    EXPECT_EQ(PXMMarketUtil::sltpWithCurrenPrice("0.1", 0, 2, "0.1", false, 1), "-0.1");
    // These are 18 significant digits, more than a double holds. The last zero must also stay,
    // because the scale asks for nine decimals.
    EXPECT_EQ(PXMMarketUtil::pendingPriceWithCurrenPrice("123456789.123456789", 0, 1, "0.000000001", 9),
              "123456789.123456790");
}

// A default level reads at the symbol's digits whatever zeros the sum ends
// in, from a whole-number index to a five-digit pair, on both sides.
TEST(PXMMarketUtilTest, DefaultLevelsAndPendingPricesKeepTheSymbolsDigits) {
    // scale is the number of decimals the symbol shows; level and pending are worked out from the
    // same price and the same 15 ticks.
    struct Case {
        const char* code;
        const char* price;
        const char* tick;
        int64_t scale;
        int64_t side;
        bool isTP;
        const char* level;    // 15 ticks away
        const char* pending;  // 15 ticks away
    };
    // Most prices are picked so that the result ends in a zero that trimming would lose: 37561.5 -
    // 15 * 0.1 must read "37560.0", not "37560". With scale 0 there is no decimal point at all.
    // For a stop loss the level and the pending price lie on opposite sides of the price; for a
    // take profit they coincide.
    const Case cases[] = {
        {"JPN225", "33465", "1", 0, 0, false, "33450", "33480"},
        {"JPN225", "33465", "1", 0, 1, false, "33480", "33450"},
        {"US30", "37561.5", "0.1", 1, 0, false, "37560.0", "37563.0"},
        {"US30", "37558.5", "0.1", 1, 1, false, "37560.0", "37557.0"},
        {"XAUUSD", "2034.55", "0.01", 2, 0, true, "2034.70", "2034.70"},
        {"XAUUSD", "2034.85", "0.01", 2, 1, true, "2034.70", "2034.70"},
        {"USDJPY", "149.535", "0.001", 3, 0, false, "149.520", "149.550"},
        {"USDJPY", "149.505", "0.001", 3, 1, true, "149.490", "149.490"},
        {"XRPUSD", "0.6125", "0.0001", 4, 0, true, "0.6140", "0.6140"},
        {"XRPUSD", "0.6125", "0.0001", 4, 1, false, "0.6140", "0.6110"},
        {"EURUSD", "1.08375", "0.00001", 5, 0, false, "1.08360", "1.08390"},
        {"EURUSD", "1.08345", "0.00001", 5, 1, false, "1.08360", "1.08330"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " side " << c.side << (c.isTP ? " take profit" : " stop loss"));
        EXPECT_EQ(PXMMarketUtil::sltpWithCurrenPrice(c.price, c.side, 15, c.tick, c.isTP, c.scale), c.level);
        EXPECT_EQ(PXMMarketUtil::pendingPriceWithCurrenPrice(c.price, c.side, 15, c.tick, c.scale), c.pending);
    }
}

// Only type, price and leverage vary; the size stays at 0.1 * 100000 = 10000 units.
struct marketUtilMarginCase {
    Text type;
    std::string price;
    int64_t leverage;
    std::string margin;  // of 0.1 lots of 100000 at rates 1
};

TEST(PXMMarketUtilTest, MarginFollowsTheCalculationType) {
    // FOREX divides the units by the leverage and ignores the price: 10000 / 100 = 100.
    // CFD_LEVERAGE brings the price in, 10000 * 2 / 100 = 200, and CFD does so without leverage,
    // 20000. Every other type here, a lower-case "forex" or none included, gives the plain 10000.
    // A leverage of zero or below divides by nothing.
    const marketUtilMarginCase cases[] = {
        {"FOREX", "2", 100, "100"},
        {"CFD_LEVERAGE", "2", 100, "200"},
        {"CFD", "2", 100, "20000"},
        {"SHARE", "2", 100, "10000"},
        {std::nullopt, "2", 100, "10000"},
        {"forex", "2", 100, "10000"},
        // No leverage is no discount, never a free order.
        {"FOREX", "2", 0, "10000"},
        {"CFD_LEVERAGE", "2", -5, "20000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.value_or("(none)") + " leverage " + std::to_string(c.leverage));
        EXPECT_EQ(PXMMarketUtil::marginWithPrice(c.price, "0.1", "100000", "1", c.leverage, "1", c.type), c.margin);
    }
    // The rates multiply in.
    EXPECT_EQ(PXMMarketUtil::marginWithPrice("1", "0.3", "100000", "0.5", 30, "1.1", "FOREX"), "550");
}

TEST(PXMMarketUtilTest, ProfitAndPriceMoveAreInverse) {
    // 0.0012 * 0.5 * 100000 * 1.25 = 75, and the next call divides 75 by the same factors to get
    // the move back.
    EXPECT_EQ(PXMMarketUtil::profitWithPriceChange("0.0012", "0.5", "100000", "1.25"), "75");
    EXPECT_EQ(PXMMarketUtil::priceChangeWithProfit("75", "0.5", "100000", "1.25"), "0.0012");
    // A volume of zero would make the divisor zero, so the answer is "0" instead of a division; a
    // missing rate in the next line ends the same way.
    EXPECT_EQ(PXMMarketUtil::priceChangeWithProfit("75", "0", "100000", "1.25"), "0");
    EXPECT_EQ(PXMMarketUtil::priceChangeWithProfit("75", "0.5", "100000", ""), "0");
}

// A value, the step it must be a multiple of, and whether it is accepted.
struct StepCase {
    Text value, step;
    bool valid;
};

TEST(PXMMarketUtilTest, VolumesMustBeWholeSteps) {
    // 0.03 is three steps of 0.01, but 0.035 is three and a half and is refused; the sign does not
    // matter. A step that is zero, absent or no number sets no limit, so any readable value
    // passes. A value that is no number fails against a real step.
    const StepCase cases[] = {
        {"0.03", "0.01", true},  {"0.035", "0.01", false}, {"3", "1", true},        {"2.5", "1", false},
        {"-0.02", "0.01", true}, {"0.03", "", true},       {"0.035", "0", true},    {"0.035", std::nullopt, true},
        {"0.035", "x", true},    {"", "0.01", false},      {std::nullopt, "0.01", false},
        {"abc", "0.01", false},  {"100", "0.01", true},    {"0.1", "0.03", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(none)") + " by " + c.step.value_or("(none)"));
        EXPECT_EQ(PXMMarketUtil::isValidStepValue(c.value, c.step), c.valid);
    }
}

// Returns a shared record, so the test keeps a handle on the very object in the list and sees what
// the merge writes into it.
std::shared_ptr<PXMSymbolDTO> symbol(const std::string& code, const std::string& ask, const std::string& bid) {
    auto record = std::make_shared<PXMSymbolDTO>();
    record->symbolCode = code;
    record->ask = ask;
    record->bid = bid;
    return record;
}

PXMLatestMarketDTO marketUtilQuote(const std::string& code, const std::string& ask, const std::string& bid) {
    PXMLatestMarketDTO latest;
    latest.s = code;
    latest.a = ask;
    latest.b = bid;
    return latest;
}

// The merge changes the matching record in place and returns it only if a price moved. The return
// value therefore tells the caller which row to redraw, while null means that nothing needs
// drawing.
TEST(PXMMarketUtilTest, AQuoteMergesIntoTheFirstRecordOfItsSymbol) {
    const auto first = symbol("EURUSD", "1.1", "1.0");
    const auto second = symbol("EURUSD", "1.1", "1.0");
    const auto other = symbol("GBPUSD", "1.3", "1.2");
    // The other symbol stands first, so a merge that ignored the code would hit it. The second
    // EURUSD record shows that the search ends at the first match.
    const std::vector<std::shared_ptr<PXMSymbolDTO>> list{other, first, second};
    // Every quote that moved a side comes back for its row to be drawn again,
    // also one whose sides moved apart; a repeat of both prices does not.
    struct Case {
        const char* name;
        const char* ask;
        const char* bid;
        bool returned;
    };
    // The rows build on each other, as each quote meets the prices left by the one before, so
    // their order matters. The first moves 1.1/1.0 to 1.2/1.1, and the fourth leaves 1.2/1.1,
    // which is what makes the fifth a repeat.
    const Case cases[] = {
        {"both sides rose", "1.2", "1.1", true},
        {"the ask rose and the bid fell", "1.3", "1.0", true},
        {"only the ask moved, the spread narrows", "1.2", "1.0", true},
        {"only the bid moved, the spread narrows", "1.2", "1.1", true},
        {"both prices repeated", "1.2", "1.1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares pointers, so it must be the list's own record that comes back and not an equal
        // copy.
        EXPECT_EQ(PXMMarketUtil::syncLatestQuotation(marketUtilQuote("EURUSD", c.ask, c.bid), list),
                  c.returned ? first : nullptr);
        EXPECT_EQ(first->ask, c.ask);
        EXPECT_EQ(first->bid, c.bid);
        // The duplicate and the other symbol keep their starting prices through all five quotes.
        EXPECT_EQ(second->ask, "1.1");
        EXPECT_EQ(other->ask, "1.3");
    }
    // A symbol that is not in the list and an empty list both give null, and neither is an error.
    EXPECT_EQ(PXMMarketUtil::syncLatestQuotation(marketUtilQuote("USDJPY", "150", "149"), list), nullptr);
    EXPECT_EQ(PXMMarketUtil::syncLatestQuotation(marketUtilQuote("EURUSD", "1.3", "1.0"), {}), nullptr);
}

}  // namespace
