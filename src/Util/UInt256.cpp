/*
 * Does 256-bit unsigned arithmetic on four 64-bit limbs, least significant first, using 128-bit
 * intermediates to carry from one limb to the next. Products and scaling by powers of ten build
 * wide values; the divisions shrink them in place and hand back the remainder. The powers of ten
 * are computed once and shared by lookups and digit counting. Overflow past the top limb is
 * dropped silently, so callers must keep results in range.
 */
#include "Util/UInt256.h"

#include <bit>

namespace {

using u128 = UInt256::u128;

// The largest power of ten that fits in 64 bits, and so the biggest decimal step multiplyBy can
// take at once.
constexpr uint64_t kUInt256TenToThe19 = 10'000'000'000'000'000'000ULL;

// Each entry is ten times the one before. This must not call powerOfTen, whose static table is
// still being initialized while this runs.
std::array<UInt256, UInt256::kMaxPowerOfTen + 1> makePowersOfTen() {
    std::array<UInt256, UInt256::kMaxPowerOfTen + 1> powers;
    powers[0] = UInt256(1);
    for (int i = 1; i <= UInt256::kMaxPowerOfTen; ++i) {
        powers[i] = powers[i - 1].multipliedByPowerOfTen(1);
    }
    return powers;
}

}  // namespace

// The two upper limbs keep their zero default.
UInt256::UInt256(u128 value) {
    limbs_[0] = static_cast<uint64_t>(value);
    limbs_[1] = static_cast<uint64_t>(value >> 64);
}

// Schoolbook multiplication on 64-bit halves. Two 128-bit factors give at most 256 bits, so the
// result always fits.
UInt256 UInt256::product(u128 a, u128 b) {
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const u128 p00 = u128{a0} * b0;
    const u128 p01 = u128{a0} * b1;
    const u128 p10 = u128{a1} * b0;
    const u128 p11 = u128{a1} * b1;

    // Add the partial products column by column, 64 bits at a time.
    UInt256 result;
    result.limbs_[0] = static_cast<uint64_t>(p00);
    // Three terms below 2^64 add up to less than 2^66, so the column cannot overflow 128 bits; its
    // upper half is the carry into the next limb.
    u128 column = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    result.limbs_[1] = static_cast<uint64_t>(column);
    column = (column >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<uint64_t>(p11);
    result.limbs_[2] = static_cast<uint64_t>(column);
    column = (column >> 64) + (p11 >> 64);
    result.limbs_[3] = static_cast<uint64_t>(column);
    return result;
}

// The exponent is not checked; outside 0 to 77 it would index past the table.
const UInt256& UInt256::powerOfTen(int exponent) {
    static const auto powers = makePowersOfTen();
    return powers[static_cast<std::size_t>(exponent)];
}

bool UInt256::isZero() const { return (limbs_[0] | limbs_[1] | limbs_[2] | limbs_[3]) == 0; }

// Drops the two upper limbs, so ask fitsIn128() first when the value may be larger.
u128 UInt256::low128() const { return (u128{limbs_[1]} << 64) | limbs_[0]; }

int UInt256::bitLength() const {
    for (int i = 3; i >= 0; --i) {
        // For 2^64 limb 1 holds 1, which gives 64 + 1 = 65 bits.
        if (limbs_[i] != 0) return i * 64 + std::bit_width(limbs_[i]);
    }
    return 0;
}

int UInt256::digitCount() const {
    // log10(2) is about 1233 / 4096: a first guess from the bit length, then
    // checked against the powers of ten, which may move it up by one.
    int digits = (bitLength() * 1233) >> 12;
    while (digits <= kMaxPowerOfTen && *this >= powerOfTen(digits)) ++digits;
    // Both 999 and 1000 have 10 bits, and 12330 >> 12 guesses 3. 999 stays at 3, while 1000
    // reaches 10^3 and moves to 4. Zero stays at 0.
    return digits;
}

UInt256& UInt256::operator+=(const UInt256& other) {
    u128 carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        carry += u128{limbs_[i]} + other.limbs_[i];
        limbs_[i] = static_cast<uint64_t>(carry);
        carry >>= 64;
    }
    return *this;
}

UInt256& UInt256::operator-=(const UInt256& other) {
    uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const uint64_t subtrahend = other.limbs_[i] + borrow;
        // The first test catches a limb of all ones plus a borrow, which wraps to 0: nothing is
        // subtracted here, yet the borrow must still pass on.
        const bool wraps = subtrahend < borrow || limbs_[i] < subtrahend;
        limbs_[i] -= subtrahend;
        borrow = wraps ? 1 : 0;
    }
    return *this;
}

UInt256 UInt256::multipliedByPowerOfTen(int exponent) const {
    UInt256 result = *this;
    // An exponent of 39 takes two steps of 19 and leaves 1, so the last factor is 10. That factor
    // never exceeds 10^18.
    for (; exponent >= 19; exponent -= 19) result.multiplyBy(kUInt256TenToThe19);
    uint64_t factor = 1;
    for (; exponent > 0; --exponent) factor *= 10;
    if (factor != 1) result.multiplyBy(factor);
    return result;
}

void UInt256::multiplyBy(uint64_t factor) {
    u128 carry = 0;
    for (auto& limb : limbs_) {
        carry += u128{limb} * factor;
        limb = static_cast<uint64_t>(carry);
        carry >>= 64;
    }
}

uint64_t UInt256::divideBy(uint64_t divisor) {
    u128 remainder = 0;
    for (int i = 3; i >= 0; --i) {
        // The remainder is below the divisor, so shifting it up fits 128 bits and each quotient
        // digit fits one limb. The divisor must not be zero.
        const u128 part = (remainder << 64) | limbs_[i];
        limbs_[i] = static_cast<uint64_t>(part / divisor);
        remainder = part % divisor;
    }
    return static_cast<uint64_t>(remainder);
}

u128 UInt256::divideBy(u128 divisor) {
    // A divisor that fits 64 bits takes the limb-wise route, four steps instead of up to 256.
    if ((divisor >> 64) == 0) return divideBy(static_cast<uint64_t>(divisor));
    // Long division bit by bit. The divisor is below 2^127, so the running
    // remainder (always below the divisor) can be doubled without overflow.
    const UInt256 dividend = *this;
    *this = UInt256();
    u128 remainder = 0;
    for (int i = dividend.bitLength() - 1; i >= 0; --i) {
        // Brings down the next dividend bit; whenever the divisor then fits, it is subtracted and
        // the same bit is set in the quotient.
        remainder = (remainder << 1) | (dividend.bit(i) ? 1 : 0);
        if (remainder >= divisor) {
            remainder -= divisor;
            setBit(i);
        }
    }
    return remainder;
}

std::strong_ordering operator<=>(const UInt256& a, const UInt256& b) {
    // The most significant limb that differs decides, so the scan runs from the top.
    for (int i = 3; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}
