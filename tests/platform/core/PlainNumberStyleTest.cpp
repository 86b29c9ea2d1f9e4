/*
 * Runs core::PlainNumberStyle::write over four hand-built styles, each text paired with the exact
 * result or with none for a form the writer does not take.
 */
#include "core/PlainNumberStyle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Sign and symbol both belong to the prefix, which is what puts the minus before the dollar.
core::PlainNumberStyle dollars() {
    core::PlainNumberStyle style;
    style.positivePrefix = "$";
    style.negativePrefix = "-$";
    style.groupingSize = 3;
    style.minDecimals = 2;
    style.maxDecimals = 2;
    return style;
}

// The last group has three digits and those before it two: 1234567 becomes 12,34,567.
core::PlainNumberStyle indianGroups() {
    core::PlainNumberStyle style;
    style.groupingSize = 3;
    style.secondaryGroupingSize = 2;
    style.maxDecimals = 3;
    return style;
}

// A minimum of two grouping digits asks for two digits ahead of the first separator, so 1234 stays
// 1234,00 while 12345.6 becomes 12.345,60.
core::PlainNumberStyle euroSuffix() {
    core::PlainNumberStyle style;
    style.positiveSuffix = " \u20ac";
    style.negativePrefix = "-";
    style.negativeSuffix = " \u20ac";
    style.decimalSeparator = ",";
    style.groupingSeparator = ".";
    style.groupingSize = 3;
    style.minimumGroupingDigits = 2;
    style.minDecimals = 2;
    style.maxDecimals = 2;
    return style;
}

// The shift moves the point two places right before rounding: -1.23456 becomes -123.456 and then
// -123.46%.
core::PlainNumberStyle percent() {
    core::PlainNumberStyle style;
    style.positiveSuffix = "%";
    style.negativePrefix = "-";
    style.negativeSuffix = "%";
    style.minDecimals = 2;
    style.maxDecimals = 2;
    style.shift = 2;
    return style;
}

// Ties go to the even digit, so .505 gives .50 and .515 gives .52, but a nonzero digit beyond the
// tie rounds up: 1234.50500001 gives 1,234.51. A carry may lengthen the number and add a group, as
// 999999.995 does.
TEST(PlainNumberStyleTest, WritesDecimalTextsExactlyByTheStyle) {
    struct Case {
        core::PlainNumberStyle style;
        const char* text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {dollars(), "1234.5", "$1,234.50"},
        {dollars(), "-1234.505", "-$1,234.50"},
        {dollars(), "-1234.515", "-$1,234.52"},
        {dollars(), "1234.50500001", "$1,234.51"},
        {dollars(), "999999.995", "$1,000,000.00"},
        {dollars(), "-0.001", "-$0.00"},
        {dollars(), "0", "$0.00"},
        {dollars(), "000123", "$123.00"},
        {dollars(), ".5", "$0.50"},
        {dollars(), "7.", "$7.00"},
        {dollars(), "123456789012345678901234.125", "$123,456,789,012,345,678,901,234.12"},
        {indianGroups(), "1234567.8915", "12,34,567.892"},
        {indianGroups(), "123", "123"},
        {indianGroups(), "1234", "1,234"},
        {indianGroups(), "1.2500", "1.25"},
        {euroSuffix(), "1234", "1234,00 \u20ac"},
        {euroSuffix(), "12345.6", "12.345,60 \u20ac"},
        {euroSuffix(), "-12345.6", "-12.345,60 \u20ac"},
        {percent(), "0.1234", "12.34%"},
        {percent(), "0.5", "50.00%"},
        {percent(), "-1.23456", "-123.46%"},
        {percent(), "3", "300.00%"},
        // Other forms are left to ICU.
        {dollars(), "", std::nullopt},
        {dollars(), "-", std::nullopt},
        {dollars(), ".", std::nullopt},
        {dollars(), "+5", std::nullopt},
        {dollars(), "1e3", std::nullopt},
        {dollars(), " 5", std::nullopt},
        {dollars(), "1.2.3", std::nullopt},
        {dollars(), "--1", std::nullopt},
        {dollars(), "NaN", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.style.write(c.text), c.expected);
    }
}

}  // namespace
