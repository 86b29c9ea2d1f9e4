/*
 * Checks that absent text reads as zero, empty text and words as not-a-number, and that the plain
 * form drops trailing zeros.
 */
#include "Extension/NSDecimalNumber+Exchange.h"

#include <gtest/gtest.h>

namespace {

TEST(NSDecimalNumberExchangeTest, AnAbsentTextIsZeroWhileEmptyAndWordsAreNotANumber) {
    EXPECT_TRUE(decimalNumberWithString(std::nullopt).isZero());
    EXPECT_TRUE(decimalNumberWithString(std::string()).isNaN());
    EXPECT_TRUE(decimalNumberWithString("null").isNaN());
    EXPECT_EQ(decimalNumberWithString("-12.50").toPlainString(), "-12.5");
}

}  // namespace
