#pragma once

#include "Extension/ValueText.h"
#include "Util/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Arithmetic on decimal price strings: prices, amounts, lots and rates are
// combined here, always in decimal and never through binary floating point.
// An operand that is absent, empty or contains "null" counts as "0"; results
// are written with "." and without grouping, whatever the device's region.

// The first operand is always the left one (first minus second, first divided
// by second). Other values are unknown operations and give no result.
enum class PXMPriceOperationType : int {
    Add = 0,
    Subtract = 1,
    Multiply = 2,
    Divide = 3,
};

// The value an operand text has in these sums: zero when absent, empty or a
// placeholder holding "null", not-a-number when it is no number. Callers that
// keep operands as decimals read them through this to get the same sums.
Decimal priceOperandValue(const std::optional<std::string>& text);

// Exact: the result in its plain form (3.5, -0.5, 2), "NaN" when an operand is
// not a number. Quotients that do not end are rounded to 38 digits; a zero
// divisor gives "0".
std::optional<std::string> calculateTwoPriceOperationWithType(PXMPriceOperationType type,
                                                              const std::optional<std::string>& onePrice,
                                                              const std::optional<std::string>& twoPrice);

// Rounded to `scale` places (a tie away from zero) and written with exactly
// `scale` digits after "." (none and no "." for scale 0): 1.01, 3.000, 3.
// The second operand may be a number; its text is used.
std::optional<std::string> calculateTwoPriceOperationWithType(PXMPriceOperationType type,
                                                              const std::optional<std::string>& onePrice,
                                                              const ValueText& twoPrice, int16_t scale);

// The same in the given rounding mode. A non-empty positive format puts its
// text before and after its digit placeholders ("#", "0", ",", ".") around
// non-negative results, as "+#0.00" writes "+1.50"; the scale still decides
// the places. Never a negative zero: -0.001 at scale 2 is 0.00.
std::optional<std::string> calculateTwoPriceOperationWithType(PXMPriceOperationType type,
                                                              const std::optional<std::string>& onePrice,
                                                              const ValueText& twoPrice, int16_t scale,
                                                              Decimal::RoundingMode mode,
                                                              const std::optional<std::string>& positiveFormat);

// A number written with six decimal places and read back as a decimal, which
// drops binary noise below the sixth place and trailing zeros: 0.1 + 0.2 gives
// 0.3, 2.0 gives 2, 0.0000004 gives 0. An absent number is 0.
std::string zt_decimalNumberString(std::optional<double> number);
std::string zt_decimalNumberWithDouble(double value);
std::string zt_decimalNumberWithNSNumber(std::optional<double> number);
// The same for a decimal text, in decimal throughout: rounded to six places
// (a tie away from zero), no trailing zeros; 25.50 gives 25.5, 0.1234567
// gives 0.123457. A text that is no plain decimal is 0.
std::string zt_decimalNumberStringWithText(std::string_view text);

// The prefix before a receiver that is zero or positive ("+" gives +1.25 and
// +0); a negative receiver unchanged; no result without a prefix. A receiver
// that is not a number counts as zero.
// The value a text starts with, as the platform reads a text's double value:
// leading white space skipped, 0 when no number follows ("abc" gives 0).
double doubleValueOf(std::string_view text);

// Whether the text is a plain decimal number: an optional sign, digits and at
// most one "." (1.10, -2, .5), with nothing else around it.
bool isPlainDecimalText(std::string_view text);
// The number of characters after a decimal text's first "." (1.26730 gives 5,
// 42 gives 0): the decimals a price is quoted with.
int decimalsOfText(std::string_view text);
// A plain decimal text's value when the decimal type can hold it; nothing for
// any other text, nor for one too large to hold (a 197-digit price), which
// counts as no number rather than as not-a-number in a sum.
std::optional<Decimal> plainDecimalValue(std::string_view text);
// A plain decimal text's value, 0 for any other text ("", "null", "abc",
// "1e3", one too large to hold), so that one bad amount never turns a sum or a check into NaN.
Decimal decimalOrZero(std::string_view text);
// Whether the text is a plain decimal above zero; any other text is not.
bool isAboveZeroDecimalText(std::string_view text);
// The ordering of two texts read as decimalOrZero reads them: -1 when the
// first is lower, 0 when they are equal, 1 when it is higher.
int compareDecimalOrZero(std::string_view one, std::string_view two);
// A plain decimal text as the server wrote it, only without trailing zeros
// after the point (and without the point when nothing follows it): 1.2300
// gives 1.23, 2.0 gives 2, 1.23456789 stays. Nothing for any other text, so
// that no digit of a price is lost or invented through binary rounding.
std::optional<std::string> trimmedDecimalText(std::string_view text);

std::optional<std::string> zt_positiveNumberFormat(std::string_view receiver, const std::optional<std::string>& prefix);
