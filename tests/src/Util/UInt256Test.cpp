/*
 * Checks 256-bit arithmetic against values that can be worked out by hand: digit counts beside
 * powers of ten, products divided back into their factors, and a subtraction undone by an
 * addition.
 */
#include "Util/UInt256.h"

#include <gtest/gtest.h>

namespace {

using u128 = UInt256::u128;

TEST(UInt256Test, CountsDigitsExactlyAtEveryPowerOfTen) {
    EXPECT_EQ(UInt256().digitCount(), 0);
    for (int k = 1; k <= UInt256::kMaxPowerOfTen; ++k) {
        UInt256 belowPower = UInt256::powerOfTen(k);
        // 10^k - 1 is k nines, so it has one digit fewer than 10^k: for k = 2, 99 has 2 and 100
        // has 3.
        belowPower -= UInt256(1);
        EXPECT_EQ(belowPower.digitCount(), k) << "10^" << k << " - 1";
        EXPECT_EQ(UInt256::powerOfTen(k).digitCount(), k + 1) << "10^" << k;
    }
}

TEST(UInt256Test, ProductOfTheLargest128BitValuesDividesBackExactly) {
    const u128 largest = ~u128{0};
    UInt256 product = UInt256::product(largest, largest);  // 2^256 - 2^129 + 1
    EXPECT_EQ(product.bitLength(), 256);
    const u128 divisor = (u128{1} << 127) - 1;  // above 64 bits: the long division
    // divideBy leaves the quotient in the object and returns the remainder, so adding 12345, less
    // than the divisor, must come back as the remainder.
    UInt256 quotient = UInt256::product(largest, divisor);
    quotient += UInt256(12345);
    EXPECT_EQ(quotient.divideBy(divisor), u128{12345});
    EXPECT_EQ(quotient, UInt256(largest));
    EXPECT_EQ(product.divideBy(uint64_t{0xFFFFFFFFFFFFFFFF}), 0u);  // (2^128 - 1) = (2^64 - 1)(2^64 + 1)
    product.divideBy(uint64_t{0xFFFFFFFFFFFFFFFF});
    EXPECT_EQ(product, UInt256::product((u128{1} << 64) + 1, (u128{1} << 64) + 1));
}

TEST(UInt256Test, SubtractionBorrowsAcrossLimbs) {
    UInt256 value = UInt256::powerOfTen(77);
    // 10^77 is a multiple of 2^77, so its low 77 bits are zero and the borrow must travel past
    // them.
    value -= UInt256(1);
    UInt256 back = value;
    back += UInt256(1);
    EXPECT_EQ(back, UInt256::powerOfTen(77));
    EXPECT_EQ(value.divideBy(uint64_t{10}), 9u);
}

}  // namespace
