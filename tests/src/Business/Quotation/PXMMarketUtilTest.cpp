#include "Util/Quotation/PXMMarketUtil.h"

#include "ui/text/AttributedString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Text = std::optional<std::string>;

struct CompareCase {
    Text one, two;
    int order;
};

class PXMMarketUtilCompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(PXMMarketUtilCompareTest, OrdersDecimalTexts) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(PXMMarketUtil::compare(c.one, c.two), c.order);
}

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
    bool operator==(const Run&) const = default;
};

std::vector<Run> runsOf(const ui::AttributedString& styled) {
    std::vector<Run> runs;
    styled.enumerateRuns({0, styled.length()}, [&](const ui::TextAttributes& attributes, ui::TextRange range) {
        runs.push_back({styled.substring(range).string(), attributes.font->pointSize(),
                        attributes.baselineOffset.value_or(0) > 0});
    });
    return runs;
}

struct StyleCase {
    const char* name;
    std::string price;
    std::vector<Run> runs;
};

class PXMMarketUtilStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(PXMMarketUtilStyleTest, LastDigitsStandOut) {
    const StyleCase& c = GetParam();
    const auto styled = PXMMarketUtil::quotationAttributedString(c.price, ui::Color::white());
    ASSERT_TRUE(styled);
    EXPECT_EQ(styled->string(), c.price);
    EXPECT_EQ(runsOf(*styled), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PXMMarketUtilStyleTest,
    ::testing::Values(StyleCase{"FiveDecimals", "1.08456", {{"1.08", 13, false}, {"45", 20, false}, {"6", 12, true}}},
                      StyleCase{"ThreeDecimals", "149.532", {{"149.", 13, false}, {"53", 20, false}, {"2", 12, true}}},
                      StyleCase{"TwoDecimals", "2034.56", {{"2034.", 13, false}, {"56", 20, false}}},
                      StyleCase{"OneDecimal", "2345.5", {{"2345.", 13, false}, {"5", 20, false}}},
                      StyleCase{"NoDecimals", "33464", {{"33464", 13, false}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PXMMarketUtilTest, NoStyledTextWithoutAPrice) {
    EXPECT_FALSE(PXMMarketUtil::quotationAttributedString(std::nullopt, ui::Color::white()));
}

}  // namespace
