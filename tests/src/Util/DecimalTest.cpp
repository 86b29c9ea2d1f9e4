#include "Util/Decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Mode = Decimal::RoundingMode;

Decimal d(const std::string& text) { return Decimal::fromString(text); }

TEST(DecimalTest, ReadsTheLeadingNumberOfAText) {
    const std::pair<std::string, std::string> cases[] = {
        {"1.10", "1.1"},     {"-0.5", "-0.5"},   {"+7", "7"},         {"007.50", "7.5"}, {".25", "0.25"},
        {"3.", "3"},         {"1e2", "100"},     {"1.5E-3", "0.0015"}, {"2e+3", "2000"}, {"12abc", "12"},
        {"4e", "4"},         {"4e-", "4"},       {"1.2.3", "1.2"},     {"-0", "0"},       {"-0.000", "0"},
        {"abc", "NaN"},      {"", "NaN"},        {"-", "NaN"},         {".", "NaN"},      {" 1", "NaN"},
        {"e5", "NaN"},       {"NaN", "NaN"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(d(text).toPlainString(), expected);
    }
}

// A plain number of up to 19 significant digits is read the short way; with
// "e0" written after it, the same number takes the general way. Both must give
// the same value, sign and digits, up to and past the short way's limits.
TEST(DecimalTest, ShortPlainNumbersReadAsTheGeneralWayReadsThem) {
    const std::string cases[] = {
        "1.08529", "-0.0052", "+7", "007.50", ".25", "3.", "-0", "-0.000", "100000", "0.00001",
        "9999999999999999999",                       // 19 digits: the short way's longest
        "-99999999999999999999",                     // 20 digits: the general way
        "0.0000000000000000001234567890123456789",   // leading zeros take no room
        "-1234567890.123456789",
        "0." + std::string(99, '0') + "1",   // 100 places: still short
        "0." + std::string(100, '0') + "1",  // 101 places: the general way
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const Decimal shortWay = d(text);
        const Decimal generalWay = d(text + "e0");
        EXPECT_EQ(shortWay.toPlainString(), generalWay.toPlainString());
        EXPECT_EQ(shortWay.isNegative(), generalWay.isNegative());
        EXPECT_EQ(shortWay.toFixedString(3), generalWay.toFixedString(3));
        EXPECT_TRUE(shortWay.subtract(generalWay).isZero());
        EXPECT_EQ(shortWay.multiply(d("3")).toPlainString(), generalWay.multiply(d("3")).toPlainString());
    }
}

// Sums that line up within 38 digits are worked out directly; those that
// reach 10^38 or lie further apart go the wide way. Both sides of each edge,
// with the signs that make a difference change sides or vanish.
TEST(DecimalTest, SumsAtTheEdgeOfThirtyEightDigits) {
    const std::string nines38(38, '9');
    struct Case {
        std::string first;
        char operation;
        std::string second;
        std::string expected;
    };
    const Case cases[] = {
        {nines38, '+', "0", nines38},
        {"9" + std::string(37, '0'), '+', std::string(37, '9'), nines38},
        {nines38, '+', "1", "1" + std::string(38, '0')},
        {"-" + nines38, '-', "1", "-1" + std::string(38, '0')},
        {"1e20", '+', "1e-17", "100000000000000000000.00000000000000001"},
        {"1e20", '+', "1e-18", "100000000000000000000"},
        {"1.5", '-', "1.5", "0"},
        {"-1.5", '+', "1.5", "0"},
        {"1", '-', "3", "-2"},
        {"-2", '-', "-3", "1"},
        {"0.001", '+', "1000", "1000.001"},
        {"-0.00017", '+', "0.0002", "0.00003"},
        // 64-bit mantissas up to 19 places apart line up with one 64-bit
        // product, unless that product leaves 38 digits.
        {"9999999999999999999", '+', "1e-19", "9999999999999999999.0000000000000000001"},
        {"18446744073709551615", '+', "1e-19", "18446744073709551615"},
        {"18446744073709551615", '-', "1e-19", "18446744073709551615"},
        {"1", '+', "1e-20", "1.00000000000000000001"},
        {"-5", '+', "0.25", "-4.75"},
        {"0.25", '-', "5", "-4.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " " + c.operation + " " + c.second);
        const Decimal result = c.operation == '+' ? d(c.first).add(d(c.second)) : d(c.first).subtract(d(c.second));
        EXPECT_EQ(result.toPlainString(), c.expected);
        EXPECT_EQ(result.isNegative(), c.expected.front() == '-');
    }
}

// Products of mantissas that fit in 64 bits are formed directly. The same
// value with 25 more zeros after the point has a mantissa beyond 64 bits and
// takes the wide way: both must give the same product, sign and digits, also
// where the product leaves 38 digits or the range of exponents.
TEST(DecimalTest, ShortProductsEqualTheWideProduct) {
    const std::pair<std::string, std::string> cases[] = {
        {"0.00017", "1.37"},
        {"-0.00023", "100000"},
        {"-1.5", "-0.9996"},
        {"0", "-2.5"},
        {"-3.25", "0"},
        {"9999999999999999999", "9999999999999999999"},    // 38 digits: still direct
        {"18446744073709551615", "1"},                     // the largest 64-bit mantissa
        {"18446744073709551615", "18446744073709551615"},  // 39 digits: rounded the wide way
        {"1e-60", "1e-60"},                                // below the range: zero
        {"1e70", "1e60"},                                  // past the largest exponent: shifted back in
        {"1e100", "1e100"},                                // beyond the range: not-a-number
        {"1e-60", "5e-68"},                                // right at the smallest exponent
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(first + " x " + second);
        const Decimal direct = d(first).multiply(d(second));
        const Decimal wide = d(first).multiply(d(second).multiply(d("1." + std::string(25, '0'))));
        EXPECT_EQ(direct.toPlainString(), wide.toPlainString());
        EXPECT_EQ(direct.isNegative(), wide.isNegative());
        EXPECT_EQ(direct.isNaN(), wide.isNaN());
        EXPECT_EQ(d(second).multiply(d(first)).toPlainString(), direct.toPlainString());
    }
    EXPECT_EQ(d("9999999999999999999").multiply(d("9999999999999999999")).toPlainString(),
              "99999999999999999980000000000000000001");
    EXPECT_FALSE(d("-0.5").multiply(d("0")).isNegative());
    EXPECT_TRUE(d("NaN").multiply(d("2")).isNaN());
}

// A zero operand leaves the other one as it is, with its sign; two zeros
// give zero without a sign.
TEST(DecimalTest, SumsWithAZeroOperand) {
    EXPECT_EQ(d("0").subtract(d("2.5")).toPlainString(), "-2.5");
    EXPECT_EQ(d("-2.5").add(d("0")).toPlainString(), "-2.5");
    EXPECT_EQ(d("0.000").subtract(d("-0.25")).toPlainString(), "0.25");
    EXPECT_EQ(d("1e-128").add(d("0")).toPlainString(), "0." + std::string(127, '0') + "1");
    EXPECT_FALSE(d("-0").add(d("0")).isNegative());
    EXPECT_FALSE(d("0").subtract(d("0")).isNegative());
    EXPECT_TRUE(d("0").add(Decimal::notANumber()).isNaN());
}

// Texts of values whose mantissa fits in 64 bits within 40 places are
// written the short way; the table runs over both sides of each of its edges
// (the mantissa, the exponent and the places), signs and zeros.
TEST(DecimalTest, TextsAtTheEdgesOfTheShortWay) {
    struct Case {
        std::string value;
        int scale;
        std::string plain;
        std::string fixed;
    };
    const std::string zeros39(39, '0');
    const Case cases[] = {
        {"0", 2, "0", "0.00"},
        {"-0.25", 1, "-0.25", "-0.3"},
        {"-0.004", 2, "-0.004", "0.00"},
        {"19.530684", 0, "19.530684", "20"},
        {"1e3", 1, "1000", "1000.0"},
        {"-7e40", 0, "-7" + std::string(40, '0'), "-7" + std::string(40, '0')},
        {"7e41", 2, "7" + std::string(41, '0'), "7" + std::string(41, '0') + ".00"},
        {"1e-40", 40, "0." + zeros39 + "1", "0." + zeros39 + "1"},
        {"1e-41", 41, "0." + zeros39 + "01", "0." + zeros39 + "01"},
        {"1e-41", 40, "0." + zeros39 + "01", "0." + std::string(40, '0')},
        {"2.5", 40, "2.5", "2.5" + zeros39},
        {"2.5", 41, "2.5", "2.5" + std::string(40, '0')},
        {"18446744073709551615", 1, "18446744073709551615", "18446744073709551615.0"},
        {"18446744073709551616", 1, "18446744073709551616", "18446744073709551616.0"},
        {"-1844674407370955161.5", 1, "-1844674407370955161.5", "-1844674407370955161.5"},
        {"-1844674407370955161.6", 0, "-1844674407370955161.6", "-1844674407370955162"},
        {"0.18446744073709551616", 3, "0.18446744073709551616", "0.184"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value + " scale " + std::to_string(c.scale));
        EXPECT_EQ(d(c.value).toPlainString(), c.plain);
        EXPECT_EQ(d(c.value).toFixedString(c.scale), c.fixed);
    }
}

TEST(DecimalTest, KeepsThirtyEightDigitsAndRoundsLongerTextsHalfAwayFromZero) {
    const std::string digits38 = "12345678901234567890123456789012345678";
    EXPECT_EQ(d(digits38).toPlainString(), digits38);
    EXPECT_EQ(d("0." + digits38).toPlainString(), "0." + digits38);
    EXPECT_EQ(d(digits38 + "4").toPlainString(), digits38 + "0");
    EXPECT_EQ(d(digits38 + "5").toPlainString(), "12345678901234567890123456789012345679" + std::string("0"));
    EXPECT_EQ(d("-1." + std::string(37, '9') + "5").toPlainString(), "-2");
    EXPECT_EQ(d(digits38 + "000000").toPlainString(), digits38 + "000000");
}

TEST(DecimalTest, ExponentsBeyondTheRangeOverflowToNaNOrUnderflowToZero) {
    EXPECT_EQ(d("1e127").toPlainString(), "1" + std::string(127, '0'));
    EXPECT_EQ(d("1e164").toPlainString(), "1" + std::string(164, '0'));  // fits as a 38-digit mantissa
    EXPECT_TRUE(d("1e165").isNaN());
    EXPECT_TRUE(d("1e999999999999").isNaN());
    EXPECT_EQ(d("1e-128").toPlainString(), "0." + std::string(127, '0') + "1");
    EXPECT_TRUE(d("1e-129").isZero());
    EXPECT_TRUE(d("4e-999999999999").isZero());
    EXPECT_TRUE(d("1e100").multiply(d("1e100")).isNaN());
    EXPECT_TRUE(d("1e-100").multiply(d("1e-100")).isZero());
    EXPECT_FALSE(d("1e-100").multiply(d("1e-100")).isNegative());
    EXPECT_EQ(d("1e-100").multiply(d("1e-100"), Mode::Up).toPlainString(), "0." + std::string(127, '0') + "1");
}

TEST(DecimalTest, SumsOfVeryDifferentSizesRoundOnTheSmallerOne) {
    const std::string nines38(38, '9');
    // 10^38 - 10^-10: the tiny part only decides the rounding of the last digit
    EXPECT_EQ(d("1e38").subtract(d("1e-10")).toPlainString(), "1" + std::string(38, '0'));
    EXPECT_EQ(d("1e38").subtract(d("1e-10"), Mode::Down).toPlainString(), nines38);
    EXPECT_EQ(d("-1e38").add(d("1e-10"), Mode::Up).toPlainString(), "-" + nines38);
    EXPECT_EQ(d("1e30").add(d("1e-30")).toPlainString(), "1" + std::string(30, '0'));
    EXPECT_EQ(d("1e30").add(d("1e-30"), Mode::Up).toPlainString(), "1" + std::string(30, '0') + ".0000001");
    // a tail of exactly one half against a far smaller remainder
    EXPECT_EQ(d("1" + std::string(37, '0')).add(d("0.5")).toPlainString(), "1" + std::string(36, '0') + "1");
    EXPECT_EQ(d("1" + std::string(37, '0')).add(d("0.5"), Mode::Bankers).toPlainString(), "1" + std::string(37, '0'));
    EXPECT_EQ(d("1" + std::string(37, '0')).add(d("0.50000000000000000000000000000000000001"), Mode::Bankers)
                  .toPlainString(),
              "1" + std::string(36, '0') + "1");
    // 39 places apart: lined up without rounding the smaller one at all
    EXPECT_EQ(d("-0.0027238618650551032045566994082606280112").add(d("-93322272.8")).toPlainString(),
              "-93322272.802723861865055103204556699408");
    // the borrow below the kept digits decides a directed rounding
    EXPECT_EQ(d("1").subtract(d("3e-50"), Mode::Down).toPlainString(), "0." + std::string(38, '9'));
    EXPECT_EQ(d("5").add(d("0")).toPlainString(), "5");
    EXPECT_EQ(d("0").subtract(d("1e-120")).toPlainString(), "-0." + std::string(119, '0') + "1");
}

TEST(DecimalTest, QuotientsCarryThirtyEightDigitsAndLongDivisorsWork) {
    EXPECT_EQ(d("1").divide(d("7")).toPlainString(), "0.14285714285714285714285714285714285714");
    EXPECT_EQ(d("1").divide(d("7"), Mode::Up).toPlainString(), "0.14285714285714285714285714285714285715");
    // a divisor of more than 19 digits, beyond a 64-bit division
    EXPECT_EQ(d("1").divide(d("12345678901234567890123456789")).toPlainString(),
              "0.000000000000000000000000000081000000729000006633900060368571549354");
    EXPECT_EQ(d("98765432109876543210987654321098765432").divide(d("98765432109876543210987654321098765432"))
                  .toPlainString(),
              "1");
    EXPECT_TRUE(d("5").divide(d("0")).isZero());
    EXPECT_TRUE(d("NaN").divide(d("0")).isNaN());
}

TEST(DecimalTest, RoundsToScaleInEachMode) {
    struct Case {
        std::string value;
        int scale;
        Mode mode;
        std::string expected;
    };
    const Case cases[] = {
        {"2.345", 2, Mode::Plain, "2.35"},   {"2.345", 2, Mode::Bankers, "2.34"}, {"2.355", 2, Mode::Bankers, "2.36"},
        {"2.341", 2, Mode::Up, "2.35"},      {"-2.341", 2, Mode::Up, "-2.34"},    {"2.349", 2, Mode::Down, "2.34"},
        {"-2.341", 2, Mode::Down, "-2.35"},  {"-2.345", 2, Mode::Plain, "-2.35"}, {"2.3", 4, Mode::Up, "2.3"},
        {"1250", -2, Mode::Plain, "1300"},   {"1250", -2, Mode::Bankers, "1200"}, {"0.004", 2, Mode::Plain, "0"},
        {"-0.004", 2, Mode::Down, "-0.01"},  {"-0.004", 2, Mode::Up, "0"},
        // Twenty digits dropped from a mantissa of 64 bits, and the first mantissa beyond them.
        {"0.1" + std::string(19, '0'), 0, Mode::Up, "1"},
        {"0.1" + std::string(19, '0'), 0, Mode::Plain, "0"},
        {"0.18446744073709551615", 0, Mode::Down, "0"},
        {"-0.18446744073709551615", 0, Mode::Down, "-1"},
        {"0.18446744073709551616", 0, Mode::Up, "1"},
        {"1844674407370955161.5", 0, Mode::Bankers, "1844674407370955162"},
        {"1844674407370955162.5", 0, Mode::Bankers, "1844674407370955162"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + " scale " + std::to_string(c.scale) + " mode " + std::to_string(static_cast<int>(c.mode)));
        EXPECT_EQ(d(c.value).rounded(c.scale, c.mode).toPlainString(), c.expected);
    }
}

TEST(DecimalTest, RoundedQuotientsRoundAtTheScaleInEachMode) {
    struct Case {
        std::string dividend;
        std::string divisor;
        int scale;
        Mode mode;
        std::string expected;
    };
    const Case cases[] = {
        {"0.00017", "1.08512", 4, Mode::Plain, "0.0002"},  {"-0.00017", "1.08512", 4, Mode::Plain, "-0.0002"},
        {"1", "8", 2, Mode::Plain, "0.13"},                  {"1", "8", 2, Mode::Bankers, "0.12"},
        {"3", "8", 2, Mode::Bankers, "0.38"},                {"-1", "3", 2, Mode::Down, "-0.34"},
        {"-1", "3", 2, Mode::Up, "-0.33"},                   {"1", "3", 2, Mode::Up, "0.34"},
        {"0.0001", "3", 2, Mode::Plain, "0"},                {"-0.0001", "3", 2, Mode::Down, "-0.01"},
        {"27385.6", "2352.5", 4, Mode::Plain, "11.6411"},    {"5", "0", 2, Mode::Plain, "0"},
        {"1e30", "3", 2, Mode::Plain, "333333333333333333333333333333.33"},
        {"2", "3", 40, Mode::Plain, "0.66666666666666666666666666666666666667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dividend + " / " + c.divisor + " scale " + std::to_string(c.scale) + " mode " +
                     std::to_string(static_cast<int>(c.mode)));
        EXPECT_EQ(d(c.dividend).divideRounded(d(c.divisor), c.scale, c.mode).toPlainString(), c.expected);
    }
    EXPECT_TRUE(d("NaN").divideRounded(d("2"), 2, Mode::Plain).isNaN());
    EXPECT_TRUE(d("2").divideRounded(d("NaN"), 2, Mode::Plain).isNaN());
}

// The rounded quotient takes a shortcut for short operands; it must give what
// rounding the 38-digit quotient gives, near halves and whole units too.
TEST(DecimalTest, RoundedQuotientsEqualTheRoundedThirtyEightDigitQuotient) {
    const std::string divisors[] = {"7",         "8",       "0.0125", "1.08512", "-3", "99999999999999999",
                                    "1e-17",     "3e17",    "0.3",    "1" + std::string(30, '0') + "7",
                                    "123456789012345678901234567", "2.5e-30"};
    const std::string dividends[] = {"1",     "-2",    "0.5",  "0.00017",  "12345.6789", "99999999999999999",
                                     "1e-19", "-4e19", "1e30", "0.000000000000000001", "3.14159265358979323846"};
    const Mode modes[] = {Mode::Plain, Mode::Down, Mode::Up, Mode::Bankers};
    for (const auto& divisor : divisors) {
        for (const auto& dividend : dividends) {
            for (const int scale : {0, 2, 4, 19, 38}) {
                for (const Mode mode : modes) {
                    SCOPED_TRACE(dividend + " / " + divisor + " scale " + std::to_string(scale) + " mode " +
                                 std::to_string(static_cast<int>(mode)));
                    EXPECT_EQ(d(dividend).divideRounded(d(divisor), scale, mode).toPlainString(),
                              d(dividend).divide(d(divisor)).rounded(scale, mode).toPlainString());
                }
            }
        }
    }
    // Numerators 1 ... 400 over divisors whose quotients end in halves and
    // in long fractions, at the scale of a change rate.
    for (int numerator = -400; numerator <= 400; ++numerator) {
        for (const char* divisor : {"8", "16", "400", "1.08512", "0.0003"}) {
            for (const Mode mode : modes) {
                const Decimal dividend = d(std::to_string(numerator) + "e-3");
                SCOPED_TRACE(std::to_string(numerator) + "e-3 / " + divisor);
                EXPECT_EQ(dividend.divideRounded(d(divisor), 4, mode).toPlainString(),
                          dividend.divide(d(divisor)).rounded(4, mode).toPlainString());
            }
        }
    }
}

TEST(DecimalTest, FixedFormHasExactlyScalePlacesAndNoNegativeZero) {
    EXPECT_EQ(d("3").toFixedString(3), "3.000");
    EXPECT_EQ(d("2.5").toFixedString(0), "3");
    EXPECT_EQ(d("0.5").toFixedString(2), "0.50");
    EXPECT_EQ(d("-0.004").toFixedString(2), "0.00");
    EXPECT_EQ(d("1e-5").toFixedString(6), "0.000010");
    EXPECT_EQ(d("1250").toFixedString(-2), "1300");
    EXPECT_EQ(d("1e3").toFixedString(1), "1000.0");
    EXPECT_EQ(Decimal::notANumber().toFixedString(2), "NaN");
}

}  // namespace
