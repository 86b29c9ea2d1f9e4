/*
 * Fixes the texts core::NumberFormatter writes for whole numbers, decimal texts, money and
 * percents, and the inputs for which it gives none. The first tests run tables of literal expected
 * texts that cover grouping, places, ties, exponents and embedded NULs. A later one repeats calls
 * over many configurations, since formats are kept between calls and could carry settings over.
 * The last compares the formatter with icuText, which sets up a fresh ICU format for each text, so
 * both sides must be configured alike.
 */
#include "core/NumberFormatter.h"

#include <gtest/gtest.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Group sizes and separators both vary by locale: en_IN puts three digits in the last group and
// two in those before it, while de_CH and fr_FR separate with U+2019 and U+202F, not ASCII
// characters. The smallest int64_t is included because its magnitude, 9223372036854775808, is one
// more than the type can hold, so negating it in place would overflow.
TEST(NumberFormatterTest, GroupsDigitsAsTheLocaleDoes) {
    struct Case {
        int64_t number;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, "en_US", "1,234,567"},
        {1234567, "de_DE", "1.234.567"},
        {1234567, "en_IN", "12,34,567"},
        {1234567, "de_CH", "1\u2019234\u2019567"},
        {1234567, "fr_FR", "1\u202f234\u202f567"},
        {999, "en_US", "999"},
        {0, "de_DE", "0"},
        {-1234, "en", "-1,234"},
        {std::numeric_limits<int64_t>::min(), "en", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.number));
        EXPECT_EQ(core::NumberFormatter::decimalString(c.number, c.locale), c.expected);
    }
}

// The places are an upper bound, so no zeros are added: 1000 gives 1,000 and not 1,000.000. Ties
// go to the even digit: with three places 0.0005 falls to 0 and 0.0015 rises to 0.002, and with
// none 7.5 becomes 8. The twenty-digit case exceeds both int64_t and the exact range of a double,
// so neither can carry it.
TEST(NumberFormatterTest, WritesDecimalTextsGroupedWithAtMostTheirPlaces) {
    struct Case {
        const char* text;
        const char* locale;
        int maxDecimals;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"1000", "en_US", 3, "1,000"},
        {"1234.5", "en_US", 3, "1,234.5"},
        {"999.99", "de_DE", 3, "999,99"},
        {"0.0005", "en_US", 3, "0"},
        {"0.0015", "en_US", 3, "0.002"},
        {"12345678901234567890.125", "en_US", 3, "12,345,678,901,234,567,890.125"},
        {"7.5", "en_US", 0, "8"},
        {"abc", "en_US", 3, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        EXPECT_EQ(core::NumberFormatter::decimalString(std::string(c.text), c.locale, c.maxDecimals), c.expected);
    }
    // int64_t{} picks the overload for whole numbers, which is called without a count of places.
    EXPECT_EQ(core::NumberFormatter::decimalString(int64_t{1234567}, "en_US"), "1,234,567")
        << "whole numbers share the style without places";
}

// The minus stands before the symbol, and it stays when the amount rounds to nothing: -0.005 is a
// tie that goes to the even 0.00 and is written -$0.00.
TEST(NumberFormatterTest, WritesDecimalTextsAsMoneyWithoutLosingDigits) {
    struct Case {
        const char* text;
        const char* symbol;
        int minDecimals;
        const char* expected;
    };
    const Case cases[] = {
        {"1234.5", "$", 2, "$1,234.50"},
        {"-1234.5", "$", 2, "-$1,234.50"},
        {"0", "$", 2, "$0.00"},
        // A tie goes to the even digit.
        {"0.125", "$", 2, "$0.12"},
        {"0.135", "$", 2, "$0.14"},
        {"-0.005", "$", 2, "-$0.00"},
        // Beyond what a double holds exactly.
        {"12345678901234567.89", "$", 2, "$12,345,678,901,234,567.89"},
        {"1234567.5", "", 0, "1,234,567.5"},
        {"1234", "", 0, "1,234"},
        {"0.129", "", 0, "0.13"},
        {"7", "\u20ac", 2, "\u20ac7.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The last two arguments are the fewest and the most places. The most is 2 throughout, so
        // with a fewest of 0 the text 1234567.5 keeps one place and 1234 none, while a fewest of 2
        // pads 1234.5 to 1,234.50.
        EXPECT_EQ(core::NumberFormatter::currencyString(c.text, "en_US", c.symbol, c.minDecimals, 2), c.expected);
    }
}

TEST(NumberFormatterTest, ExponentTextsAreWrittenOutUnlessTheyCannotFitAText) {
    const auto money = [](const char* text) { return core::NumberFormatter::currencyString(text, "en_US", "$", 2, 2); };
    EXPECT_EQ(money("1e5"), "$100,000.00");
    EXPECT_EQ(money("-1.5E+3"), "-$1,500.00");
    EXPECT_EQ(money("25e-1"), "$2.50");
    EXPECT_EQ(money("1e-39825979"), "$0.00");
    // Far more digits than any text shows: none, and at once rather than
    // after writing forty million digits.
    EXPECT_EQ(money("1e39825979"), std::nullopt);
    // The padding zeros do not count towards the exponent, which is 400; written out that is still
    // 401 digits, too many.
    EXPECT_EQ(money("1e+000000000000000000000000400"), std::nullopt);
    EXPECT_EQ(core::NumberFormatter::decimalString("9.9e99999", "de_DE", 2), std::nullopt);
}

// ICU reads a figure only up to a NUL; a broker's figure with one in it is
// no number and shows none, short or long.
TEST(NumberFormatterTest, AFigureWithANulInItGivesNoText) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL, which a plain C string would drop; the figures
    // are 2, 8, 102 and 82 bytes long.
    const std::string figures[] = {"5\0"s, "12.5\0abc"s, "1\0"s + std::string(100, '9'), std::string(80, '8') + "\0e"s};
    for (const std::string& figure : figures) {
        SCOPED_TRACE(figure.size());
        EXPECT_EQ(core::NumberFormatter::currencyString(figure, "en_US", "$", 2, 2), std::nullopt);
        EXPECT_EQ(core::NumberFormatter::decimalString(figure, "de_DE", 3), std::nullopt);
        EXPECT_EQ(core::NumberFormatter::percentString(figure, "fr_FR", 2), std::nullopt);
    }
}

// The value is multiplied by 100 before it is rounded to two places: 0.000135 becomes 0.0135 and
// then 0.01. Neither it nor 0.000125 is a tie at that point, so both give the same text.
TEST(NumberFormatterTest, WritesPercentTextsWithoutGrouping) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.1234", "12.34%"}, {"0.5", "50.00%"},     {"-0.0001", "-0.01%"},
        {"123.45", "12345.00%"}, {"0.000125", "0.01%"}, {"0.000135", "0.01%"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(core::NumberFormatter::percentString(text, "en_US", 2), expected);
    }
}

// Formats are kept configured between calls: every configuration must still
// write with its own symbol, places and locale after others were used, and
// after more others than are kept pushed it out.
TEST(NumberFormatterTest, EachConfigurationKeepsItsOwnSettingsAcrossCalls) {
    using core::NumberFormatter;
    // Each round uses 35 configurations, the seven calls below and 14 pairs of places for each of
    // two symbols, so the second and third rounds come back to settings that many others have
    // followed.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(NumberFormatter::currencyString("1234.5", "en_US", "$", 2, 2), "$1,234.50");
        EXPECT_EQ(NumberFormatter::currencyString("1234.5", "en_US", "", 0, 2), "1,234.5");
        EXPECT_EQ(NumberFormatter::currencyString("1234.5", "en_US", "\u20ac", 2, 2), "\u20ac1,234.50");
        EXPECT_EQ(NumberFormatter::percentString("0.1234", "en_US", 2), "12.34%");
        EXPECT_EQ(NumberFormatter::percentString("0.1234", "en_US", 0), "12%");
        EXPECT_EQ(NumberFormatter::decimalString(1234567, "de_DE"), "1.234.567");
        EXPECT_EQ(NumberFormatter::decimalString(1234567, "en_US"), "1,234,567");
        for (const std::string symbol : {"\u00a3", "\u00a5"}) {
            for (int most = 0; most <= 4; ++most) {
                for (int least = 0; least <= std::min(most, 3); ++least) {
                    // With no places 1.5 is a tie and goes to the even 2. From two places on,
                    // zeros fill up to the fewest: least 3 gives 1.5 plus two zeros, 1.500.
                    // Testing least <= 1 first also keeps the zero count from going negative.
                    const std::string digits = most == 0 ? "2" : least <= 1 ? "1.5" : "1.5" + std::string(least - 1, '0');
                    EXPECT_EQ(NumberFormatter::currencyString("1.5", "en_US", symbol, least, most), symbol + digits);
                }
            }
        }
    }
}

// What ICU itself writes for the text in the style, configured as the
// formatter configures it: the texts money showed before plain locales were
// written without ICU.
std::optional<std::string> icuText(UNumberFormatStyle style, const char* locale, const std::u16string& symbol,
                                   int minDecimals, int maxDecimals, const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(style, nullptr, 0, locale, nullptr, &status);
    if (style == UNUM_CURRENCY) {
        unum_setSymbol(format, UNUM_CURRENCY_SYMBOL, reinterpret_cast<const UChar*>(symbol.data()),
                       static_cast<int32_t>(symbol.size()), &status);
    }
    if (style == UNUM_PERCENT) unum_setAttribute(format, UNUM_GROUPING_USED, 0);
    unum_setAttribute(format, UNUM_MAX_FRACTION_DIGITS, maxDecimals);
    unum_setAttribute(format, UNUM_MIN_FRACTION_DIGITS, minDecimals);
    unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
    std::array<UChar, 256> units{};
    // The buffer holds 256 units, and a longer text sets a failing status and so gives none: 200
    // nines with 66 separators do not fit as money, but do as an ungrouped percent.
    const int32_t length = unum_formatDecimal(format, text.c_str(), static_cast<int32_t>(text.size()), units.data(),
                                              units.size(), nullptr, &status);
    unum_close(format);
    if (U_FAILURE(status) || length <= 0) return std::nullopt;
    // A UTF-16 unit takes at most three bytes in UTF-8, so 256 units need at most 768 and always
    // fit.
    std::array<char, 1024> bytes{};
    int32_t size = 0;
    u_strToUTF8(bytes.data(), bytes.size(), &size, units.data(), length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return std::string(bytes.data(), static_cast<std::size_t>(size));
}

// Plain locales are written without ICU and others through it; either way
// every style of every locale writes what ICU writes, its own digits,
// separators, signs and groups.
TEST(NumberFormatterTest, WritesTheTextsIcuWritesInEveryLocale) {
    using core::NumberFormatter;
    const char* locales[] = {"en_US", "de_DE", "fr_FR", "en_IN", "de_CH", "es_ES", "nl_NL",
                             "ja_JP", "ar_EG", "hi_IN", "fa_IR", "pt_BR", "sv_SE"};
    // Besides rounding and grouping, the list has odd forms such as .5, 7., +5, 12a and the empty
    // text, so the two sides must also agree on what is no number.
    const std::vector<std::string> texts = {
        "0", "-0", "0.004", "-0.005", "0.015", "1", "-1", "12.345", "999.995", "1234", "-1234.5", "12345.678",
        "123456.785", "-1234567.8901", "98765432109.125", ".5", "7.", "000042.10", "1e3", "+5", "12a", "",
        "123456789012345678901234567890.5", std::string(200, '9')};
    for (const char* locale : locales) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(locale) + " \"" + text.substr(0, 40) + "\"");
            EXPECT_EQ(NumberFormatter::currencyString(text, locale, "$", 2, 2),
                      icuText(UNUM_CURRENCY, locale, u"$", 2, 2, text));
            EXPECT_EQ(NumberFormatter::currencyString(text, locale, "", 0, 5),
                      icuText(UNUM_CURRENCY, locale, u"", 0, 5, text));
            EXPECT_EQ(NumberFormatter::decimalString(text, locale, 3), icuText(UNUM_DECIMAL, locale, u"", 0, 3, text));
            EXPECT_EQ(NumberFormatter::percentString(text, locale, 2), icuText(UNUM_PERCENT, locale, u"", 2, 2, text));
        }
    }
}

}  // namespace
