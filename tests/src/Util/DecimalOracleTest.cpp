// The decimal price operations against results worked out independently by
// Python's decimal module (tests/data/make_decimal_oracle.py): exact sums,
// differences, products and 38-digit quotients, and results rounded to a
// scale in each rounding mode.
#include "Extension/NSString+Decimal.h"

#include <gtest/gtest.h>

namespace {

struct ExactOracleCase {
    int operation;
    const char* first;
    const char* second;
    const char* expected;
};

struct RoundedOracleCase {
    int operation;
    const char* first;
    const char* second;
    int16_t scale;
    int mode;
    const char* expected;
};

#include "../../data/decimal_oracle.inc"

TEST(DecimalOracleTest, ExactOperationsMatchTheOracle) {
    for (const auto& row : kExactOracle) {
        SCOPED_TRACE(testing::Message() << row.first << " op" << row.operation << " " << row.second);
        EXPECT_EQ(calculateTwoPriceOperationWithType(static_cast<PXMPriceOperationType>(row.operation), row.first,
                                                     row.second),
                  row.expected);
    }
}

TEST(DecimalOracleTest, RoundedOperationsMatchTheOracleInEveryMode) {
    for (const auto& row : kRoundedOracle) {
        SCOPED_TRACE(testing::Message() << row.first << " op" << row.operation << " " << row.second << " scale "
                                        << row.scale << " mode " << row.mode);
        EXPECT_EQ(calculateTwoPriceOperationWithType(static_cast<PXMPriceOperationType>(row.operation), row.first,
                                                     row.second, row.scale,
                                                     static_cast<Decimal::RoundingMode>(row.mode), std::nullopt),
                  row.expected);
    }
}

}  // namespace
