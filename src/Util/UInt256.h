#pragma once

#include <array>
#include <compare>
#include <cstdint>

// An unsigned 256-bit integer, just wide enough to hold the exact product of
// two 38-digit decimal mantissas (76 digits) or a 38-digit mantissa shifted by
// 39 places, before the decimal type rounds it back to 38 digits.
class UInt256 {
public:
    __extension__ typedef unsigned __int128 u128;

    // The largest power of ten that fits: 10^77.
    static constexpr int kMaxPowerOfTen = 77;

    UInt256() = default;
    explicit UInt256(u128 value);

    static UInt256 product(u128 a, u128 b);
    static const UInt256& powerOfTen(int exponent);  // 0 ... kMaxPowerOfTen

    bool isZero() const;
    bool fitsIn128() const { return limbs_[2] == 0 && limbs_[3] == 0; }
    u128 low128() const;
    bool isOdd() const { return (limbs_[0] & 1) != 0; }
    int bitLength() const;
    int digitCount() const;  // decimal digits; 0 for zero

    // The caller makes sure the result fits (and, for subtraction, is not negative).
    UInt256& operator+=(const UInt256& other);
    UInt256& operator-=(const UInt256& other);
    UInt256 multipliedByPowerOfTen(int exponent) const;

    // Divides in place and returns the remainder.
    uint64_t divideBy(uint64_t divisor);
    // Divides in place by a divisor below 2^127 and returns the remainder.
    u128 divideBy(u128 divisor);

    friend std::strong_ordering operator<=>(const UInt256& a, const UInt256& b);
    friend bool operator==(const UInt256& a, const UInt256& b) = default;

private:
    void multiplyBy(uint64_t factor);
    bool bit(int index) const { return ((limbs_[index / 64] >> (index % 64)) & 1) != 0; }
    void setBit(int index) { limbs_[index / 64] |= uint64_t{1} << (index % 64); }

    std::array<uint64_t, 4> limbs_{};  // least significant first
};
