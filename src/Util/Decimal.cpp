#include "Util/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

__extension__ typedef unsigned __int128 u128;

// Exponents written in a text are capped here: anything larger is far outside
// the range anyway, and the cap keeps the sum from overflowing.
constexpr int kExponentTextCap = 100'000;

// 10^0 ... 10^38.
constexpr std::array<u128, 39> kPowersOfTen128 = [] {
    std::array<u128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr auto kTenToThe19 = static_cast<uint64_t>(kPowersOfTen128[19]);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Room for the digits of any unsigned 128-bit value.
constexpr std::size_t kDigitsRoom = 40;

// Writes the decimal digits of value at out ("0" for zero) and returns their
// count. Prices are written once per quote and row: no allocation here.
std::size_t digitsInto(char* out, u128 value) {
    if ((value >> 64) == 0) {
        return static_cast<std::size_t>(std::to_chars(out, out + kDigitsRoom, static_cast<uint64_t>(value)).ptr - out);
    }
    // Split off 19 digits at a time so that most of the work is 64-bit.
    const std::size_t high = digitsInto(out, value / kTenToThe19);
    char low[kDigitsRoom];
    const auto lowValue = static_cast<uint64_t>(value % kTenToThe19);
    const auto lowCount = static_cast<std::size_t>(std::to_chars(low, low + kDigitsRoom, lowValue).ptr - low);
    std::fill(out + high, out + high + (19 - lowCount), '0');
    std::copy(low, low + lowCount, out + high + (19 - lowCount));
    return high + 19;
}

// 10^38: the first value with more digits than a mantissa may have.
constexpr u128 kMantissaLimit = kPowersOfTen128[Decimal::kMaxDigits];

// The shortcut of a rounded quotient works on mantissas below 10^18 shifted
// by at most 19 places: every product stays below 10^37.
constexpr u128 kShortMantissaLimit = kPowersOfTen128[18];
constexpr int kShortShiftLimit = 19;
// How near (in places below the scale's last one) a shortcut quotient may lie
// to a whole unit or a half before only the long way is sure: the 38-digit
// quotient of a short quotient lies closer than that to the exact one.
constexpr std::size_t kShortTurnPlaces = 20;

// A text of at most 19 significant digits fits a 64-bit mantissa as it is
// read; at most 100 places after the point keep its exponent in the range.
constexpr int kShortTextDigits = 19;
constexpr int kShortTextFractionDigits = 100;

struct ShortNumber {
    uint64_t mantissa;
    int exponent;
    bool negative;
};

// fromString's shortcut for a plain number of up to 19 significant digits;
// nothing where only the long way reads the text right (an exponent, more
// digits, no digit at all).
std::optional<ShortNumber> shortPlainNumber(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) ++pos;
    uint64_t mantissa = 0;
    int significant = 0;
    int fractionDigits = 0;
    bool sawDigit = false;
    bool afterPoint = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c)) break;
        sawDigit = true;
        if (mantissa != 0 || c != '0') {  // leading zeros take no room
            if (++significant > kShortTextDigits) return std::nullopt;
            mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        }
        if (afterPoint) ++fractionDigits;
    }
    if (!sawDigit || fractionDigits > kShortTextFractionDigits) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) return std::nullopt;
    return ShortNumber{mantissa, -fractionDigits, negative};
}

// 10^0 ... 10^19 fit in 64 bits: a 64-bit mantissa is shifted by fewer places,
// or has up to this many digits dropped, with 64-bit arithmetic.
constexpr int kSixtyFourBitPowers = 20;

// Room for the texts of prices and amounts, written before they become a string.
constexpr std::size_t kStackTextRoom = 64;

class StackText {
public:
    void push_back(char c) { text_[size_++] = c; }
    void append(std::size_t count, char c) {
        std::fill(text_ + size_, text_ + size_ + count, c);
        size_ += count;
    }
    void append(std::string_view part) {
        std::copy(part.begin(), part.end(), text_ + size_);
        size_ += part.size();
    }
    std::string_view view() const { return {text_, size_}; }

private:
    char text_[kStackTextRoom];
    std::size_t size_ = 0;
};

// The value digits x 10^exponent with exactly places digits after the point
// (places is at least -exponent), appended to text.
template <class Text>
void writeNumber(Text& text, bool negative, u128 mantissa, std::string_view digits, int exponent, int places) {
    const auto fractionPlaces = static_cast<std::size_t>(places);
    if (negative && mantissa != 0) text.push_back('-');
    // The fraction the value has: zeros, then digits; cut or padded with
    // zeros to the places asked for.
    std::size_t fractionZeros = 0;
    std::string_view fractionDigits;
    if (exponent >= 0) {
        text.append(digits);
        if (mantissa != 0) text.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto fractionLength = static_cast<std::size_t>(-exponent);
        if (digits.size() <= fractionLength) {
            text.push_back('0');
            fractionZeros = fractionLength - digits.size();
            fractionDigits = digits;
        } else {
            text.append(digits.substr(0, digits.size() - fractionLength));
            fractionDigits = digits.substr(digits.size() - fractionLength);
        }
    }
    if (fractionPlaces == 0) return;
    text.push_back('.');
    std::size_t room = fractionPlaces;
    const std::size_t zeros = std::min(fractionZeros, room);
    text.append(zeros, '0');
    room -= zeros;
    const std::size_t taken = std::min(fractionDigits.size(), room);
    text.append(fractionDigits.substr(0, taken));
    room -= taken;
    text.append(room, '0');
}

// A 64-bit mantissa whose exponent and places lie within this reach is
// written from its last digit backwards into one buffer: the texts of prices,
// changes and profits, written on every quote.
constexpr int kShortWriteReach = 40;
constexpr std::size_t kShortWriteRoom = 2 * kShortWriteReach + 24;

// The value mantissa x 10^exponent with exactly places digits after the point
// (places is at least -exponent), as writeNumber writes it.
std::string shortNumberText(bool negative, uint64_t mantissa, int exponent, int places) {
    char buffer[kShortWriteRoom];
    char* const end = buffer + kShortWriteRoom;
    char* at = end;
    const int fractionDigits = std::max(0, -exponent);
    at -= places - fractionDigits;
    std::fill(at, at + (places - fractionDigits), '0');
    uint64_t rest = mantissa;
    for (int i = 0; i < fractionDigits; ++i) {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (places > 0) *--at = '.';
    if (exponent > 0 && mantissa != 0) {
        at -= exponent;
        std::fill(at, at + exponent, '0');
    }
    do {  // the whole part, at least one digit
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative && mantissa != 0) *--at = '-';
    return std::string(at, end);
}

struct SignedMantissa {
    bool negative;
    u128 mantissa;
    int exponent;
};

// The sum of two values when both line up on the smaller exponent
// within 38 digits and the sum stays within them, as sums of prices and
// amounts nearly always do: then it is exact without the wide arithmetic.
// Nothing otherwise, and the general way works it out.
std::optional<SignedMantissa> linedUpSum(SignedMantissa high, SignedMantissa low) {
    // A zero operand (an amount the server left empty) leaves the other one as it is.
    if (low.mantissa == 0) return high;
    if (high.mantissa == 0) return low;
    if (high.exponent < low.exponent) std::swap(high, low);
    const int distance = high.exponent - low.exponent;
    u128 aligned = 0;
    if (((high.mantissa | low.mantissa) >> 64) == 0 && distance < kSixtyFourBitPowers) {
        // Prices and amounts: one 64 x 64-bit product lines them up.
        aligned = static_cast<u128>(static_cast<uint64_t>(high.mantissa)) *
                  static_cast<uint64_t>(kPowersOfTen128[static_cast<std::size_t>(distance)]);
        if (aligned >= kPowersOfTen128[Decimal::kMaxDigits]) return std::nullopt;
    } else {
        if (distance > Decimal::kMaxDigits ||
            high.mantissa >= kPowersOfTen128[static_cast<std::size_t>(Decimal::kMaxDigits - distance)]) {
            return std::nullopt;
        }
        aligned = high.mantissa * kPowersOfTen128[static_cast<std::size_t>(distance)];
    }
    // Both below 10^38: their sum stays below 2^128.
    if (high.negative == low.negative) {
        const u128 total = aligned + low.mantissa;
        if (total >= kPowersOfTen128[Decimal::kMaxDigits]) return std::nullopt;
        return SignedMantissa{high.negative, total, low.exponent};
    }
    if (aligned >= low.mantissa) return SignedMantissa{high.negative, aligned - low.mantissa, low.exponent};
    return SignedMantissa{low.negative, low.mantissa - aligned, low.exponent};
}

// The product of two values whose mantissas fit in 64 bits, when it is exact
// within 38 digits and the exponent's range, as products of prices, lots and
// rates are: then the wide arithmetic is not needed. Nothing otherwise, and
// the general way rounds or range-checks it.
std::optional<SignedMantissa> shortProduct(SignedMantissa a, SignedMantissa b) {
    if ((a.mantissa >> 64) != 0 || (b.mantissa >> 64) != 0) return std::nullopt;
    // Two 64-bit mantissas multiply within 128 bits.
    const u128 mantissa = static_cast<u128>(static_cast<uint64_t>(a.mantissa)) * static_cast<uint64_t>(b.mantissa);
    if (mantissa == 0) return SignedMantissa{false, 0, 0};
    const int exponent = a.exponent + b.exponent;
    if (mantissa >= kPowersOfTen128[Decimal::kMaxDigits] || exponent < Decimal::kMinExponent ||
        exponent > Decimal::kMaxExponent) {
        return std::nullopt;
    }
    return SignedMantissa{a.negative != b.negative, mantissa, exponent};
}

int digitCountOf(u128 value) {
    const int bits = (value >> 64) != 0 ? 64 + std::bit_width(static_cast<uint64_t>(value >> 64))
                                        : std::bit_width(static_cast<uint64_t>(value));
    int digits = (bits * 1233) >> 12;  // log10(2) is about 1233 / 4096; may be one short
    if (digits < static_cast<int>(kPowersOfTen128.size()) && value >= kPowersOfTen128[static_cast<std::size_t>(digits)]) {
        ++digits;
    }
    return digits;
}

}  // namespace

Decimal::Decimal(u128 mantissa, int exponent, bool negative)
    : mantissa_(mantissa), exponent_(exponent), negative_(negative) {}

const Decimal& Decimal::hundred() {
    static const Decimal value = fromString("1e2");
    return value;
}

Decimal Decimal::notANumber() {
    Decimal result;
    result.nan_ = true;
    return result;
}

Decimal Decimal::fromString(std::string_view text) {
    // Prices, lots and amounts are short plain numbers.
    if (const auto number = shortPlainNumber(text)) {
        if (number->mantissa == 0) return Decimal();
        return Decimal(number->mantissa, number->exponent, number->negative);
    }
    std::size_t pos = 0;
    Wide wide;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        wide.negative = text[pos] == '-';
        ++pos;
    }

    u128 mantissa = 0;
    int digits = 0;
    bool sawDigit = false;
    int firstDropped = -1;
    bool laterDroppedNonZero = false;
    auto takeDigit = [&](int digit, bool afterPoint) {
        sawDigit = true;
        if (digits < kMaxDigits) {
            if (mantissa != 0 || digit != 0) {  // leading zeros take no room
                mantissa = mantissa * 10 + static_cast<unsigned>(digit);
                ++digits;
            }
            if (afterPoint) --wide.exponent;
        } else {
            if (!afterPoint) ++wide.exponent;
            if (firstDropped < 0) {
                firstDropped = digit;
            } else if (digit != 0) {
                laterDroppedNonZero = true;
            }
        }
    };

    for (; pos < text.size() && isDigit(text[pos]); ++pos) takeDigit(text[pos] - '0', false);
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) takeDigit(text[pos] - '0', true);
    }
    if (!sawDigit) return notANumber();

    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        bool negativeExponent = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            negativeExponent = text[p] == '-';
            ++p;
        }
        int value = 0;
        for (; p < text.size() && isDigit(text[p]); ++p) {
            value = std::min(value * 10 + (text[p] - '0'), kExponentTextCap);
        }
        wide.exponent += negativeExponent ? -value : value;  // an "e" without digits adds nothing
    }

    wide.magnitude = UInt256(mantissa);
    wide.tail = firstDropped < 0 ? Tail::Exact : tailOf(firstDropped, laterDroppedNonZero);
    return fromWide(wide, RoundingMode::Plain);
}

Decimal Decimal::add(const Decimal& other, RoundingMode mode) const {
    if (nan_ || other.nan_) return notANumber();
    if (const auto exact = linedUpSum({negative_, mantissa_, exponent_},
                                      {other.negative_, other.mantissa_, other.exponent_})) {
        return exact->mantissa == 0 ? Decimal() : Decimal(exact->mantissa, exact->exponent, exact->negative);
    }
    return fromWide(sum(*this, other, false), mode);
}

Decimal Decimal::subtract(const Decimal& other, RoundingMode mode) const {
    if (nan_ || other.nan_) return notANumber();
    if (const auto exact = linedUpSum({negative_, mantissa_, exponent_},
                                      {!other.negative_, other.mantissa_, other.exponent_})) {
        return exact->mantissa == 0 ? Decimal() : Decimal(exact->mantissa, exact->exponent, exact->negative);
    }
    return fromWide(sum(*this, other, true), mode);
}

Decimal Decimal::multiply(const Decimal& other, RoundingMode mode) const {
    if (nan_ || other.nan_) return notANumber();
    if (const auto exact =
            shortProduct({negative_, mantissa_, exponent_}, {other.negative_, other.mantissa_, other.exponent_})) {
        return exact->mantissa == 0 ? Decimal() : Decimal(exact->mantissa, exact->exponent, exact->negative);
    }
    Wide product;
    product.negative = negative_ != other.negative_;
    product.magnitude = UInt256::product(mantissa_, other.mantissa_);
    product.exponent = exponent_ + other.exponent_;
    return fromWide(product, mode);
}

Decimal Decimal::divide(const Decimal& divisor, RoundingMode mode) const {
    if (nan_ || divisor.nan_) return notANumber();
    if (divisor.mantissa_ == 0 || mantissa_ == 0) return Decimal();

    // Shift the dividend so that the quotient has 39 or 40 digits: one more
    // than is kept at least, and the remainder tells the rest.
    const int shift = kMaxDigits + 1 + digitCountOf(divisor.mantissa_) - digitCountOf(mantissa_);
    Wide quotient;
    quotient.negative = negative_ != divisor.negative_;
    quotient.magnitude = UInt256(mantissa_).multipliedByPowerOfTen(shift);
    quotient.exponent = exponent_ - divisor.exponent_ - shift;
    const u128 remainder = quotient.magnitude.divideBy(divisor.mantissa_);
    if (remainder != 0) {
        const u128 twice = remainder * 2;  // the divisor is below 2^127, so is the remainder
        quotient.tail = twice < divisor.mantissa_    ? Tail::BelowHalf
                        : twice == divisor.mantissa_ ? Tail::Half
                                                     : Tail::AboveHalf;
    }
    return fromWide(quotient, mode);
}

Decimal Decimal::divideRounded(const Decimal& divisor, int scale, RoundingMode mode) const {
    if (const auto quotient = shortQuotient(divisor, scale, mode)) return *quotient;
    return divide(divisor).rounded(scale, mode);
}

std::optional<Decimal> Decimal::shortQuotient(const Decimal& divisor, int scale, RoundingMode mode) const {
    if (nan_ || divisor.nan_) return std::nullopt;
    if (divisor.mantissa_ == 0 || mantissa_ == 0) return Decimal();
    if (scale < 0 || scale > kMaxDigits || mantissa_ >= kShortMantissaLimit ||
        divisor.mantissa_ >= kShortMantissaLimit) {
        return std::nullopt;
    }
    // value x 10^scale = numerator / denominator, both below 10^37.
    const int places = exponent_ - divisor.exponent_ + scale;
    if (places > kShortShiftLimit || places < -kShortShiftLimit) return std::nullopt;
    u128 numerator = mantissa_;
    u128 denominator = divisor.mantissa_;
    if (places >= 0) {
        numerator *= kPowersOfTen128[static_cast<std::size_t>(places)];
    } else {
        denominator *= kPowersOfTen128[static_cast<std::size_t>(-places)];
    }
    u128 whole = 0;
    u128 remainder = 0;
    if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {  // the quotients of prices: a 64-bit division
        whole = static_cast<uint64_t>(numerator) / static_cast<uint64_t>(denominator);
        remainder = static_cast<uint64_t>(numerator) % static_cast<uint64_t>(denominator);
    } else {
        whole = numerator / denominator;
        remainder = numerator % denominator;
    }
    if (whole >= kShortMantissaLimit) return std::nullopt;

    // With fewer than 19 digits before the scale's last place, the 38-digit
    // quotient lies within 10^-20 of that place's unit of the exact one. It
    // rounds at the scale as the exact one does unless it lands right on a
    // whole unit or a half, where the rounding turns: a remainder that near
    // to one takes the long way.
    Tail tail = Tail::Exact;
    if (remainder != 0) {
        // A denominator below 2^64 lies below 10^20: no division is needed.
        const u128 near =
            (denominator >> 64) == 0 ? 1 : denominator / kPowersOfTen128[kShortTurnPlaces] + 1;
        if (remainder <= near || denominator - remainder <= near) return std::nullopt;
        const u128 twice = remainder * 2;
        const u128 fromHalf = twice > denominator ? twice - denominator : denominator - twice;
        if (fromHalf != 0 && fromHalf <= 2 * near) return std::nullopt;
        tail = fromHalf == 0 ? Tail::Half : twice < denominator ? Tail::BelowHalf : Tail::AboveHalf;
    }
    const bool negative = negative_ != divisor.negative_;
    if (roundsAwayFromZero(mode, negative, (whole & 1) != 0, tail)) ++whole;
    if (whole == 0) return Decimal();
    return Decimal(whole, -scale, negative);
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const {
    if (nan_ || mantissa_ == 0) return *this;
    scale = std::clamp(scale, -kExponentTextCap, kExponentTextCap);
    const int drop = -scale - exponent_;
    if (drop <= 0) return *this;
    Wide wide;
    wide.negative = negative_;
    wide.magnitude = UInt256(mantissa_);
    wide.tail = dropDigits(wide.magnitude, drop, Tail::Exact);
    wide.exponent = exponent_ + drop;
    return fromWide(wide, mode);
}

std::string Decimal::toPlainString() const {
    if (nan_) return "NaN";
    const auto [mantissa, exponent] = stripped();
    return write(negative_, mantissa, exponent, std::max(0, -exponent));
}

std::string Decimal::toFixedString(int scale) const {
    if (nan_) return "NaN";
    const Decimal value = rounded(scale, RoundingMode::Plain);
    if (value.nan_) return "NaN";
    return write(value.negative_, value.mantissa_, value.exponent_, std::max(0, scale));
}

Decimal Decimal::fromWide(Wide wide, RoundingMode mode) {
    // Most results of prices and amounts fit as they are.
    if (wide.tail == Tail::Exact && wide.magnitude.fitsIn128() && wide.magnitude.low128() < kMantissaLimit &&
        wide.exponent >= kMinExponent && wide.exponent <= kMaxExponent) {
        const u128 mantissa = wide.magnitude.low128();
        return mantissa == 0 ? Decimal() : Decimal(mantissa, wide.exponent, wide.negative);
    }
    const int excessDigits = wide.magnitude.digitCount() - kMaxDigits;
    const int belowRange = kMinExponent - wide.exponent;
    const int drop = std::max({excessDigits, belowRange, 0});
    if (drop > 0) {
        wide.tail = dropDigits(wide.magnitude, drop, wide.tail);
        wide.exponent += drop;
    }
    if (roundsAwayFromZero(mode, wide.negative, wide.magnitude.isOdd(), wide.tail)) {
        wide.magnitude += UInt256(1);
        if (wide.magnitude == UInt256::powerOfTen(kMaxDigits)) {  // 99...9 went up to 100...0
            wide.magnitude = UInt256::powerOfTen(kMaxDigits - 1);
            ++wide.exponent;
        }
    }

    u128 mantissa = wide.magnitude.low128();
    if (mantissa == 0) return Decimal();
    // An exponent above the range may still fit by giving the mantissa trailing zeros.
    const u128 tenthOfLimit = kPowersOfTen128[kMaxDigits - 1];
    while (wide.exponent > kMaxExponent && mantissa < tenthOfLimit) {
        mantissa *= 10;
        --wide.exponent;
    }
    if (wide.exponent > kMaxExponent) return notANumber();
    return Decimal(mantissa, wide.exponent, wide.negative);
}

Decimal::Tail Decimal::tailOf(int firstDroppedDigit, bool laterDigitsNonZero) {
    if (firstDroppedDigit > 5) return Tail::AboveHalf;
    if (firstDroppedDigit == 5) return laterDigitsNonZero ? Tail::AboveHalf : Tail::Half;
    if (firstDroppedDigit == 0 && !laterDigitsNonZero) return Tail::Exact;
    return Tail::BelowHalf;
}

Decimal::Tail Decimal::dropDigits(UInt256& magnitude, int count, Tail lower) {
    if (count <= 0) return lower;
    bool laterNonZero = lower != Tail::Exact;
    if (count > UInt256::kMaxPowerOfTen + 1) {
        // More digits go than the magnitude can have: what goes is below a
        // tenth of the unit that stays.
        laterNonZero = laterNonZero || !magnitude.isZero();
        magnitude = UInt256();
        return laterNonZero ? Tail::BelowHalf : Tail::Exact;
    }
    if (magnitude.fitsIn128() && (magnitude.low128() >> 64) == 0 && count <= kSixtyFourBitPowers) {
        // A mantissa of a price or an amount: 64-bit divisions do it.
        const auto value = static_cast<uint64_t>(magnitude.low128());
        const auto unit = static_cast<uint64_t>(kPowersOfTen128[static_cast<std::size_t>(count - 1)]);
        if (value % unit != 0) laterNonZero = true;
        const uint64_t kept = value / unit;
        magnitude = UInt256(static_cast<u128>(kept / 10));
        return tailOf(static_cast<int>(kept % 10), laterNonZero);
    }
    if (magnitude.fitsIn128() && count <= kMaxDigits) {
        // The common case of a mantissa: two 128-bit divisions do it.
        const u128 value = magnitude.low128();
        const u128 unit = kPowersOfTen128[static_cast<std::size_t>(count - 1)];
        if (value % unit != 0) laterNonZero = true;
        const u128 kept = value / unit;
        magnitude = UInt256(kept / 10);
        return tailOf(static_cast<int>(kept % 10), laterNonZero);
    }
    for (int rest = count - 1; rest > 0;) {
        const int step = std::min(rest, 19);
        if (magnitude.divideBy(static_cast<uint64_t>(kPowersOfTen128[static_cast<std::size_t>(step)])) != 0) {
            laterNonZero = true;
        }
        rest -= step;
    }
    const auto firstDropped = static_cast<int>(magnitude.divideBy(uint64_t{10}));
    return tailOf(firstDropped, laterNonZero);
}

bool Decimal::roundsAwayFromZero(RoundingMode mode, bool negative, bool odd, Tail tail) {
    if (tail == Tail::Exact) return false;
    switch (mode) {
        case RoundingMode::Down:
            return negative;
        case RoundingMode::Up:
            return !negative;
        case RoundingMode::Bankers:
            return tail == Tail::AboveHalf || (tail == Tail::Half && odd);
        case RoundingMode::Plain:
            break;
    }
    return tail != Tail::BelowHalf;  // plain, and any mode number the platform does not know
}

Decimal::Wide Decimal::sum(const Decimal& a, const Decimal& b, bool negateB) {
    struct Operand {
        bool negative;
        u128 mantissa;
        int exponent;
    };
    Operand high{a.negative_, a.mantissa_, a.exponent_};
    Operand low{b.negative_ != negateB, b.mantissa_, b.exponent_};
    Wide result;
    if (low.mantissa == 0 || high.mantissa == 0) {
        const Operand& only = low.mantissa == 0 ? high : low;
        result.negative = only.negative;
        result.magnitude = UInt256(only.mantissa);
        result.exponent = only.exponent;
        return result;
    }
    if (high.exponent < low.exponent) std::swap(high, low);

    // Line the operands up on the smaller exponent, unless they lie so far
    // apart that the smaller one can only decide the rounding: then the larger
    // one is shifted by 39 places and the smaller one becomes the tail.
    const int distance = high.exponent - low.exponent;
    if (distance <= kMaxDigits && digitCountOf(high.mantissa) + distance <= kMaxDigits) {
        // Lined up, both stay below 10^38 and their sum below 2^128.
        const u128 aligned = high.mantissa * kPowersOfTen128[static_cast<std::size_t>(distance)];
        result.exponent = low.exponent;
        if (high.negative == low.negative) {
            result.negative = high.negative;
            result.magnitude = UInt256(aligned + low.mantissa);
        } else {
            result.negative = aligned >= low.mantissa ? high.negative : low.negative;
            result.magnitude = UInt256(aligned >= low.mantissa ? aligned - low.mantissa : low.mantissa - aligned);
        }
        return result;
    }
    UInt256 highMagnitude;
    UInt256 lowMagnitude(low.mantissa);
    if (distance <= kMaxDigits) {
        highMagnitude = UInt256(high.mantissa).multipliedByPowerOfTen(distance);
        result.exponent = low.exponent;
    } else {
        constexpr int kShift = kMaxDigits + 1;
        highMagnitude = UInt256(high.mantissa).multipliedByPowerOfTen(kShift);
        result.exponent = high.exponent - kShift;
        result.tail = dropDigits(lowMagnitude, distance - kShift, Tail::Exact);
    }

    if (high.negative == low.negative) {
        result.negative = high.negative;
        result.magnitude = highMagnitude;
        result.magnitude += lowMagnitude;
    } else if (highMagnitude >= lowMagnitude) {
        result.negative = high.negative;
        result.magnitude = highMagnitude;
        result.magnitude -= lowMagnitude;
        if (result.tail != Tail::Exact) {
            // Taking away a little more than lowMagnitude: borrow one unit, of
            // which a part is left. The difference keeps at least 39 digits, so
            // the rounding to 38 only asks whether anything lies below, not how
            // much: the tail may stay as it is.
            result.magnitude -= UInt256(1);
        }
    } else {  // only when lined up exactly: there is no tail
        result.negative = low.negative;
        result.magnitude = lowMagnitude;
        result.magnitude -= highMagnitude;
    }
    return result;
}

std::pair<Decimal::u128, int> Decimal::stripped() const {
    if (mantissa_ == 0) return {0, 0};
    u128 mantissa = mantissa_;
    int exponent = exponent_;
    // Most mantissas of prices fit in 64 bits, where dividing is cheap.
    while ((mantissa >> 64) != 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        ++exponent;
    }
    if ((mantissa >> 64) == 0) {
        auto small = static_cast<uint64_t>(mantissa);
        while (small % 10 == 0) {
            small /= 10;
            ++exponent;
        }
        mantissa = small;
    }
    return {mantissa, exponent};
}

std::string Decimal::write(bool negative, u128 mantissa, int exponent, int places) {
    if ((mantissa >> 64) == 0 && exponent >= -kShortWriteReach && exponent <= kShortWriteReach &&
        places <= kShortWriteReach) {
        return shortNumberText(negative, static_cast<uint64_t>(mantissa), exponent, places);
    }
    char buffer[kDigitsRoom];
    const std::string_view digits(buffer, digitsInto(buffer, mantissa));
    const std::size_t longest = 2 + digits.size() + static_cast<std::size_t>(std::max(0, exponent)) + 1 +
                                static_cast<std::size_t>(places);
    // A price or an amount is put together on the stack and copied once: it
    // fits a string's own room, which reserving its longest length would not.
    if (longest <= kStackTextRoom) {
        StackText text;
        writeNumber(text, negative, mantissa, digits, exponent, places);
        return std::string(text.view());
    }
    std::string text;
    text.reserve(longest);
    writeNumber(text, negative, mantissa, digits, exponent, places);
    return text;
}
