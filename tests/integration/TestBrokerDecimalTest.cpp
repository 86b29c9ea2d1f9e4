/*
 * Checks the decimal type that the broker's amounts are reckoned in, first for which texts it
 * reads and then for how results round and print. Results are compared as text, which drops
 * trailing zeros.
 */
#include "support/TestBrokerDecimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Amount = TestBrokerDecimal;

// The broker's books must be right on their own, or client tests measured
// against them prove nothing.
TEST(TestBrokerDecimalTest, ReadsOnlyPlainDecimalsOfEightPlaces) {
    struct Case {
        const char* text;
        std::optional<std::string> read;
    };
    // An empty optional marks a text that must be refused. The last one has just eight places, so
    // its refusal shows that the whole part is limited too.
    const std::vector<Case> cases = {
        {"1.1050", "1.105"}, {"-0.5", "-0.5"},       {"0.00000001", "0.00000001"}, {"100000", "100000"},
        {"", std::nullopt},  {"-", std::nullopt},    {"1.2.3", std::nullopt},      {"1e5", std::nullopt},
        {" 1", std::nullopt}, {"0.000000001", std::nullopt}, {"abc", std::nullopt},
        {"100000000000.00000001", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = Amount::parse(c.text);
        EXPECT_EQ(read ? std::optional<std::string>(read->text()) : std::nullopt, c.read);
    }
}

TEST(TestBrokerDecimalTest, ArithmeticRoundsHalfAwayFromZeroAtEightPlaces) {
    const auto a = [](const char* text) { return Amount::orZero(text); };
    EXPECT_EQ((a("0.1") * a("100000") * a("1.105") / a("100")).text(), "110.5");
    EXPECT_EQ((a("1") / a("3")).text(), "0.33333333");
    EXPECT_EQ((a("2") / a("3")).text(), "0.66666667");
    EXPECT_EQ((a("-2") / a("3")).text(), "-0.66666667");
    // Dividing by zero gives zero instead of failing.
    EXPECT_EQ((a("5") / a("0")).text(), "0");
    EXPECT_EQ((a("1.2") - a("1.25")).text(), "-0.05");
    // Exact ties: rounding half to even would give 530.12, and rounding half up would turn the
    // negative one into -530.12.
    EXPECT_EQ(a("530.125").fixed(2), "530.13");
    EXPECT_EQ(a("-530.125").fixed(2), "-530.13");
    EXPECT_EQ(a("-0.001").fixed(2), "0.00") << "never a negative zero";
    EXPECT_EQ(a("12").fixed(0), "12");
}

}  // namespace
