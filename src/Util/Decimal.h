#pragma once

#include "Util/UInt256.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// An exact decimal number for prices, amounts, lots and rates: up to 38
// significant digits times a power of ten from 10^-128 to 10^127, or
// not-a-number. Sums, differences and products are exact while they fit in 38
// digits; longer results (and quotients) are rounded to 38 digits in the
// operation's rounding mode. Zero never carries a sign.
class Decimal {
public:
    // Numbered as the platform numbers them; callers store the number.
    enum class RoundingMode {
        Plain = 0,    // to the nearest; a tie goes away from zero
        Down = 1,     // towards negative infinity
        Up = 2,       // towards positive infinity
        Bankers = 3,  // to the nearest; a tie goes to the even digit
    };

    static constexpr int kMaxDigits = 38;
    static constexpr int kMinExponent = -128;
    static constexpr int kMaxExponent = 127;

    Decimal() = default;  // zero

    static Decimal notANumber();
    // A hundred, written as the single digit 1e2: a ratio times it keeps the
    // ratio's digits, with no trailing zeros to round off at 38 digits.
    static const Decimal& hundred();
    // An optional sign, digits with at most one "." and an optional exponent
    // ("e" or "E", an optional sign and digits). Reading stops where the
    // number ends; a text that does not begin with a number is not-a-number.
    // More than 38 digits are rounded to 38 (a tie away from zero).
    static Decimal fromString(std::string_view text);

    bool isNaN() const { return nan_; }
    bool isZero() const { return !nan_ && mantissa_ == 0; }
    bool isNegative() const { return negative_; }

    // Any not-a-number operand gives not-a-number; a result beyond 10^127
    // (after rounding to 38 digits) is not-a-number too.
    Decimal add(const Decimal& other, RoundingMode mode = RoundingMode::Plain) const;
    Decimal subtract(const Decimal& other, RoundingMode mode = RoundingMode::Plain) const;
    Decimal multiply(const Decimal& other, RoundingMode mode = RoundingMode::Plain) const;
    // A zero divisor gives zero: callers treat a quotient by zero as zero.
    Decimal divide(const Decimal& divisor, RoundingMode mode = RoundingMode::Plain) const;

    // The quotient rounded to scale places in mode: the same value as
    // divide(divisor).rounded(scale, mode), which rounds to 38 digits (plain)
    // first. Quotients of prices and amounts (a change rate, a margin level)
    // take one 128-bit division here instead of a 38-digit one.
    Decimal divideRounded(const Decimal& divisor, int scale, RoundingMode mode) const;

    // Rounded to scale decimal places (a negative scale rounds to tens,
    // hundreds ...). Digits that are already within the scale stay.
    Decimal rounded(int scale, RoundingMode mode) const;

    // "-" for negative values, at least one digit before the point, no
    // exponent, no trailing zeros and no point for whole numbers, no grouping;
    // "NaN" for not-a-number. 0.5, 3.5, 2, -0.25.
    std::string toPlainString() const;
    // The value rounded to scale places (plain rounding) and written with
    // exactly scale digits after "."; no "." at all for a scale of 0 or less.
    // Round in another mode first with rounded(). 3.000, 0.67, 3.
    std::string toFixedString(int scale) const;

private:
    __extension__ typedef unsigned __int128 u128;

    // What was cut off below the last kept digit, measured against half a unit
    // of that digit: all the rounding modes need to know.
    enum class Tail { Exact, BelowHalf, Half, AboveHalf };

    // An exact or nearly exact result before it is rounded to 38 digits:
    // (magnitude + tail) x 10^exponent.
    struct Wide {
        bool negative = false;
        UInt256 magnitude;
        int exponent = 0;
        Tail tail = Tail::Exact;
    };

    Decimal(u128 mantissa, int exponent, bool negative);

    static Decimal fromWide(Wide wide, RoundingMode mode);
    static Tail tailOf(int firstDroppedDigit, bool laterDigitsNonZero);
    static Tail dropDigits(UInt256& magnitude, int count, Tail lower);
    static bool roundsAwayFromZero(RoundingMode mode, bool negative, bool odd, Tail tail);
    static Wide sum(const Decimal& a, const Decimal& b, bool negateB);
    // divideRounded's shortcut, where both mantissas are short; nothing where
    // only the long way is sure to round as it does.
    std::optional<Decimal> shortQuotient(const Decimal& divisor, int scale, RoundingMode mode) const;

    // Mantissa and exponent with the trailing zeros of the mantissa removed.
    std::pair<u128, int> stripped() const;
    // The value mantissa x 10^exponent with exactly `places` digits after the
    // point, which must be at least -exponent.
    static std::string write(bool negative, u128 mantissa, int exponent, int places);

    u128 mantissa_ = 0;  // below 10^38
    int exponent_ = 0;
    bool negative_ = false;
    bool nan_ = false;
};
