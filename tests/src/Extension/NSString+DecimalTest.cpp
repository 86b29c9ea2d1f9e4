/*
 * Checks arithmetic, rounding and formatting of prices kept as decimal text. The operations read
 * two operands, compute in decimal and write either the exact plain form or a fixed number of
 * places; an unknown operation gives no result. Reading is lenient there: missing or null-like
 * operands count as zero and words as NaN. The later helpers accept plain decimals and differ in
 * what they return for other text: zero or no value. Zero is written without a minus sign by the
 * operations, but trimming works on the characters and can keep one.
 */
#include "Extension/NSString+Decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using Mode = Decimal::RoundingMode;
using Type = PXMPriceOperationType;

// Operands are optional so that a missing value can be told from an empty one; both read as zero.
struct ExactCase {
    Type type;
    std::optional<std::string> first;
    std::optional<std::string> second;
    std::string expected;
};

TEST(NSStringDecimalTest, ExactOperationsWriteThePlainForm) {
    // "12abc" is read up to its first unreadable character and counts as 12, while "abc" has no
    // leading number and gives NaN. Quotients stop at 38 significant digits with the last one
    // rounded, so 2 / 3 ends in 7.
    const ExactCase cases[] = {
        {Type::Add, "1.10", "2.40", "3.5"},
        {Type::Subtract, "1", "1.5", "-0.5"},
        {Type::Multiply, "0.1", "3", "0.3"},
        {Type::Divide, "10", "4", "2.5"},
        {Type::Divide, "6", "3", "2"},
        {Type::Add, "", "5", "5"},
        {Type::Subtract, "null", "2", "-2"},
        {Type::Add, std::nullopt, std::nullopt, "0"},
        {Type::Add, "1e2", "1", "101"},
        {Type::Add, "abc", "1", "NaN"},
        // beyond the worked examples
        {Type::Multiply, "NaN", "0", "NaN"},
        {Type::Add, "(null)", "<null>", "0"},
        {Type::Subtract, "1.5", "1.5", "0"},
        {Type::Multiply, "-0", "3", "0"},
        {Type::Multiply, "-0.5", "0", "0"},
        {Type::Add, "12abc", "0", "12"},
        {Type::Add, ".5", "0", "0.5"},
        {Type::Multiply, "0.00000001", "0.0000001", "0.000000000000001"},
        {Type::Add, "99999999999999999999999999999999999999", "1", "100000000000000000000000000000000000000"},
        {Type::Divide, "1", "3", "0.33333333333333333333333333333333333333"},
        {Type::Divide, "2", "3", "0.66666666666666666666666666666666666667"},
        {Type::Divide, "-2", "3", "-0.66666666666666666666666666666666666667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.value_or("absent") + " op" + std::to_string(static_cast<int>(c.type)) + " " +
                     c.second.value_or("absent"));
        EXPECT_EQ(calculateTwoPriceOperationWithType(c.type, c.first, c.second), c.expected);
    }
}

// The expected text has exactly scale digits after the point, padded with zeros when the result is
// shorter.
struct RoundedCase {
    Type type;
    std::optional<std::string> first;
    std::string second;
    int16_t scale;
    Mode mode;
    std::string expected;
};

TEST(NSStringDecimalTest, RoundedOperationsWriteExactlyScalePlaces) {
    // Up rounds towards positive infinity and Down towards negative infinity, so the sign matters:
    // -1 / 3 at 4 places gives -0.3333 with Up and -0.3334 with Down. Plain takes a half away from
    // zero, -2.5 to -3, and Bankers to the even neighbour, 2.5 to 2 but 3.5 to 4.
    const RoundedCase cases[] = {
        {Type::Add, "1.005", "0", 2, Mode::Plain, "1.01"},
        {Type::Subtract, "0", "1.005", 2, Mode::Plain, "-1.01"},
        {Type::Multiply, "1.5", "2", 3, Mode::Plain, "3.000"},
        {Type::Divide, "2", "3", 2, Mode::Plain, "0.67"},
        {Type::Divide, "1", "3", 4, Mode::Up, "0.3334"},
        {Type::Divide, "-1", "3", 4, Mode::Up, "-0.3333"},
        {Type::Add, "2.5", "0", 0, Mode::Plain, "3"},
        {Type::Add, "-2.5", "0", 0, Mode::Plain, "-3"},
        {Type::Add, "", "7.1", 1, Mode::Plain, "7.1"},
        {Type::Subtract, "-0.001", "0", 2, Mode::Plain, "0.00"},
        // the other two modes, ties and the sign of zero
        {Type::Add, "2.5", "0", 0, Mode::Bankers, "2"},
        {Type::Add, "3.5", "0", 0, Mode::Bankers, "4"},
        {Type::Add, "-2.5", "0", 0, Mode::Bankers, "-2"},
        {Type::Divide, "1", "3", 4, Mode::Down, "0.3333"},
        {Type::Divide, "-1", "3", 4, Mode::Down, "-0.3334"},
        {Type::Add, "-0.001", "0", 2, Mode::Up, "0.00"},
        {Type::Add, "0.001", "0", 2, Mode::Down, "0.00"},
        {Type::Add, "9.999", "0", 2, Mode::Plain, "10.00"},
        {Type::Add, "123.456", "0", 8, Mode::Plain, "123.45600000"},
        {Type::Add, std::nullopt, "0", 2, Mode::Plain, "0.00"},
        {Type::Add, "abc", "1", 2, Mode::Plain, "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.value_or("absent") + " op" + std::to_string(static_cast<int>(c.type)) + " " + c.second +
                     " scale " + std::to_string(c.scale) + " mode " + std::to_string(static_cast<int>(c.mode)));
        // An empty positive format leaves the result unwrapped, just as an absent one does.
        EXPECT_EQ(calculateTwoPriceOperationWithType(c.type, c.first, c.second, c.scale, c.mode, ""), c.expected);
    }
}

TEST(NSStringDecimalTest, TheShortRoundedFormRoundsPlainAndTakesNumbersAndAbsentValuesAsSecondOperand) {
    // As a double, 1.005 lies slightly below its written value and would round to 1.00; 1.01 shows
    // that the text stays decimal.
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "1.005", "0", 2), "1.01");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "1", 0.5, 2), "1.50");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Multiply, "1.25", 4, 1), "5.0");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "1.25", std::nullopt, 2), "1.25");
    // A JSON null counts as an absent operand and so as zero, and a JSON string is read like a
    // plain text.
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "1.25", nlohmann::ordered_json(), 2), "1.25");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "1.25", nlohmann::ordered_json("0.75"), 2), "2.00");
}

TEST(NSStringDecimalTest, UnknownOperationGivesNoResult) {
    // Neither 4 nor -1 is one of the operations. The exact form, the short rounded form and the
    // full form must each report that as no result and not as a number.
    const auto unknown = static_cast<Type>(4);
    EXPECT_EQ(calculateTwoPriceOperationWithType(unknown, "1", "2"), std::nullopt);
    EXPECT_EQ(calculateTwoPriceOperationWithType(unknown, "1", "2", 2), std::nullopt);
    EXPECT_EQ(calculateTwoPriceOperationWithType(static_cast<Type>(-1), "1", "2", 2, Mode::Up, ""), std::nullopt);
}

TEST(NSStringDecimalTest, AZeroDivisorGivesZeroInTheOperationsForm) {
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Divide, "10", "0"), "0");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Divide, "10", ""), "0");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Divide, "0", "0.000"), "0");
    // The zero for a division by zero still follows the scale, so a caller cannot tell it from a
    // true quotient of zero.
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Divide, "-3", "0", 2), "0.00");
    // A NaN dividend takes precedence over the zero divisor.
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Divide, "abc", "0"), "NaN");
}

TEST(NSStringDecimalTest, PositiveFormatWrapsOnlyNonNegativeResults) {
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "1.5", "0", 2, Mode::Plain, std::nullopt), "1.50");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "1.5", "0", 2, Mode::Plain, "+#0.00"), "+1.50");
    // Zero counts as non-negative and takes the format. A negative result, as in the next check,
    // ignores it and is written in the ordinary form.
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "0", "0", 1, Mode::Plain, "+#0.0%"), "+0.0%");
    EXPECT_EQ(calculateTwoPriceOperationWithType(Type::Add, "-1.5", "0", 2, Mode::Plain, "+#0.00"), "-1.50");
}

TEST(NSStringDecimalTest, NumbersAreWrittenWithoutBinaryNoise) {
    EXPECT_EQ(zt_decimalNumberWithDouble(1.5), "1.5");
    EXPECT_EQ(zt_decimalNumberWithDouble(3.0), "3");
    // The sum is 0.30000000000000004 in binary; rounding to six places removes the tail. The same
    // rounding turns 0.0000004 into 0 and 0.0000006 into 0.000001.
    EXPECT_EQ(zt_decimalNumberWithDouble(0.1 + 0.2), "0.3");
    EXPECT_EQ(zt_decimalNumberWithDouble(-2.25), "-2.25");
    EXPECT_EQ(zt_decimalNumberWithDouble(1234567.891), "1234567.891");
    EXPECT_EQ(zt_decimalNumberWithDouble(0.0000004), "0");
    EXPECT_EQ(zt_decimalNumberWithDouble(-0.0000004), "0");
    EXPECT_EQ(zt_decimalNumberWithDouble(0.0000006), "0.000001");
    EXPECT_EQ(zt_decimalNumberString(2.0), "2");
    EXPECT_EQ(zt_decimalNumberString(0.0000004), "0");
    EXPECT_EQ(zt_decimalNumberString(std::nullopt), "0");
    EXPECT_EQ(zt_decimalNumberWithNSNumber(12.5), "12.5");
}

// The text form never passes through a double: digits beyond a double's
// reach survive, and a half at the seventh place goes away from zero.
TEST(NSStringDecimalTest, DecimalTextsTakeTheirShortestFormInDecimal) {
    // Exponent notation counts as unreadable here and gives zero, whereas the operations above
    // read "1e2" as 100.
    const std::pair<std::string, std::string> cases[] = {
        {"12.50", "12.5"},
        {"20.000", "20"},
        {"0.0000005", "0.000001"},
        {"-0.0000005", "-0.000001"},
        {"0.0000004", "0"},
        {"-0.0000004", "0"},
        {"12345678901234567.125", "12345678901234567.125"},
        {"", "0"},
        {"abc", "0"},
        {"1e3", "0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(zt_decimalNumberStringWithText(text), expected) << text;
    }
}

TEST(NSStringDecimalTest, DecimalOrZeroOrdersTexts) {
    EXPECT_EQ(compareDecimalOrZero("100.00", "100"), 0);
    EXPECT_EQ(compareDecimalOrZero("999.99", "1000"), -1);
    // Both texts would become the same double, so the result of 1 depends on comparing them as
    // decimals.
    EXPECT_EQ(compareDecimalOrZero("0.30000000000000000001", "0.3"), 1);
    EXPECT_EQ(compareDecimalOrZero("abc", "0"), 0);
    EXPECT_EQ(compareDecimalOrZero("", "-1"), 1);
}

TEST(NSStringDecimalTest, PositiveNumberFormatPrefixesZeroAndPositiveValues) {
    EXPECT_EQ(zt_positiveNumberFormat("1.25", "+"), "+1.25");
    EXPECT_EQ(zt_positiveNumberFormat("0", "+"), "+0");
    EXPECT_EQ(zt_positiveNumberFormat("-0.5", "+"), "-0.5");
    // Text that is not a number gets the prefix too and is otherwise left alone, whereas an absent
    // prefix gives no result at all, not the bare number.
    EXPECT_EQ(zt_positiveNumberFormat("abc", "+"), "+abc");
    EXPECT_EQ(zt_positiveNumberFormat("1.25", std::nullopt), std::nullopt);
}

// A value of "0" stands both for a real zero and for text that was refused; this result alone does
// not tell them apart.
struct PlainValueCase {
    std::string text;
    const char* value;
    bool aboveZero;
};

TEST(NSStringDecimalTest, OnlyPlainDecimalTextsHaveAValueAndOnlyPositiveOnesAreAboveZero) {
    // The last entry has 197 digits before the point. It is well formed but too large for the
    // decimal type, so it reads as zero and is not above zero, even though its digits spell a
    // positive number.
    const PlainValueCase cases[] = {
        {"12.50", "12.5", true},
        {"+0.01", "0.01", true},
        {".5", "0.5", true},
        {"12345678901234567890.123456789", "12345678901234567890.123456789", true},
        {"-3", "-3", false},
        {"0.000", "0", false},
        {"-0", "0", false},
        {"", "0", false},
        {"null", "0", false},
        {"abc", "0", false},
        {"1e3", "0", false},
        {" 1", "0", false},
        {"1.2.3", "0", false},
        {"-", "0", false},
        {".", "0", false},
        {"6" + std::string(196, '6') + ".0", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decimalOrZero(c.text).toPlainString(), c.value);
        EXPECT_EQ(isAboveZeroDecimalText(c.text), c.aboveZero);
    }
}

TEST(NSStringDecimalTest, APlainDecimalHasAValueOnlyWhenTheDecimalTypeHoldsIt) {
    const struct {
        std::string text;
        std::optional<std::string> value;
    } cases[] = {
        {"1.08512", "1.08512"},
        {"-0.25", "-0.25"},
        {"+.5", "0.5"},
        // Beyond 38 digits a value is rounded, as the decimal type reads any text.
        {"1." + std::string(40, '3'), "1." + std::string(37, '3')},
        {std::string(100, '9'), "1" + std::string(100, '0')},
        // 197 digits lie beyond the largest power of ten the type holds.
        {std::string(196, '6') + "0.0", std::nullopt},
        {"", std::nullopt},
        {"NaN", std::nullopt},
        {"1e3", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = plainDecimalValue(c.text);
        // Both sides are compared as optional texts, so a missing value and a wrong number both
        // show up in the failure message.
        EXPECT_EQ(value ? std::optional(value->toPlainString()) : std::nullopt, c.value);
    }
}

TEST(NSStringDecimalTest, TrimmedDecimalTextDropsOnlyTrailingZerosAndKeepsAZero) {
    const struct {
        const char* text;
        std::optional<std::string> trimmed;
    } cases[] = {
        {"1.2300", "1.23"}, {"2.0", "2"},    {"+1.50", "1.5"}, {"1.23456789", "1.23456789"}, {"100", "100"},
        {".50", ".5"},      {".00", "0"},    {"-.0", "-0"},    {"+.000", "0"},               {"0.", "0"},
        {"1e5", std::nullopt}, {"", std::nullopt}, {".", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(trimmedDecimalText(each.text), each.trimmed) << each.text;
    }
}

}  // namespace
