/*
 * Turns decimal text into a whole number of 10^-8 units, calculates on that number and writes it
 * back as text. Sums and differences are exact, while products, quotients and rounding pass
 * through divideRounded(), which alone decides ties. The size limit is applied in parse() only, so
 * chained results have to stay within 128 bits by themselves.
 */
#include "support/TestBrokerDecimal.h"

namespace {

__extension__ typedef __int128 Units;

constexpr Units powerOfTen(int exponent) {
    Units value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

constexpr Units kOne = powerOfTen(TestBrokerDecimal::kPlaces);
// A hundred billion: far beyond any amount the broker books, and small
// enough that the product of two such values fits in 128 bits.
constexpr Units kLimit = powerOfTen(11) * kOne;

}  // namespace

std::optional<TestBrokerDecimal> TestBrokerDecimal::parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    Units units = 0;
    int places = -1;  // digits after ".", -1 before it
    bool digits = false;
    for (const char c : text) {
        if (c == '.') {
            if (places >= 0) return std::nullopt;
            places = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (places >= kPlaces) return std::nullopt;
        units = units * 10 + (c - '0');
        // Checked at each digit, so a text of any length is refused before the multiplication by
        // ten can overflow.
        if (units > kLimit) return std::nullopt;
        digits = true;
        if (places >= 0) ++places;
    }
    // Refuses "", "-" and ".", while "5." and ".5" pass.
    if (!digits) return std::nullopt;
    // Scales to eight places: "110.5" leaves 1105 with one place, times 10^7 is 11050000000.
    units *= powerOfTen(kPlaces - (places < 0 ? 0 : places));
    if (units > kLimit) return std::nullopt;
    return TestBrokerDecimal(negative ? -units : units);
}

TestBrokerDecimal TestBrokerDecimal::orZero(std::string_view text) {
    return parse(text).value_or(TestBrokerDecimal());
}

TestBrokerDecimal TestBrokerDecimal::operator+(const TestBrokerDecimal& other) const {
    return TestBrokerDecimal(units_ + other.units_);
}

TestBrokerDecimal TestBrokerDecimal::operator-(const TestBrokerDecimal& other) const {
    return TestBrokerDecimal(units_ - other.units_);
}

TestBrokerDecimal TestBrokerDecimal::operator*(const TestBrokerDecimal& other) const {
    // The raw product carries the 10^8 scale twice, so one is divided out.
    return TestBrokerDecimal(divideRounded(units_ * other.units_, kOne));
}

TestBrokerDecimal TestBrokerDecimal::operator/(const TestBrokerDecimal& other) const {
    if (other.units_ == 0) return TestBrokerDecimal();
    // Scaling the numerator first keeps eight places in the quotient.
    return TestBrokerDecimal(divideRounded(units_ * kOne, other.units_));
}

TestBrokerDecimal TestBrokerDecimal::rounded(int places) const {
    const Units step = powerOfTen(kPlaces - places);
    return TestBrokerDecimal(divideRounded(units_, step) * step);
}

Units TestBrokerDecimal::divideRounded(Units numerator, Units denominator) {
    const bool negative = (numerator < 0) != (denominator < 0);
    const Units n = numerator < 0 ? -numerator : numerator;
    const Units d = denominator < 0 ? -denominator : denominator;
    Units quotient = n / d;
    // Works on magnitudes, so 2.5 becomes 3 and -2.5 becomes -3.
    if ((n % d) * 2 >= d) ++quotient;
    return negative ? -quotient : quotient;
}

std::string TestBrokerDecimal::fixed(int places) const {
    // The sign comes from the rounded value: -0.004 at two places is written "0.00", without a
    // minus.
    const Units value = rounded(places).units_;
    const Units magnitude = value < 0 ? -value : value;
    std::string whole;
    for (Units w = magnitude / kOne; whole.empty() || w > 0; w /= 10) {
        whole.insert(whole.begin(), char('0' + int(w % 10)));
    }
    std::string fraction;
    // All eight digits are taken, lowest first, so 0.05 keeps its leading zero; the cut afterwards
    // drops only zeros.
    Units f = magnitude % kOne;
    for (int i = 0; i < kPlaces; ++i) {
        fraction.insert(fraction.begin(), char('0' + int(f % 10)));
        f /= 10;
    }
    fraction.resize(places);
    return (value < 0 ? "-" : "") + whole + (places > 0 ? "." + fraction : "");
}

std::string TestBrokerDecimal::text() const {
    // Eight places guarantee a ".", which stops the stripping before the whole part:
    // "100.00000000" becomes "100." and then "100".
    std::string written = fixed(kPlaces);
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written;
}
