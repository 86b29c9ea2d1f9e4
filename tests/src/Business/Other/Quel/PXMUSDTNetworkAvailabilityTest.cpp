/*
 * Runs isAvailable over a table of amounts and limits, all given as optional texts. The two limits
 * travel inside a PXMChannelDTO while the amount is passed beside it, and each row expects one yes
 * or no. Missing, empty or unreadable text on either side has to end in no.
 */
#include "Business/Other/Quel/DTO/PXMChannelDTO.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTListVC.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(PXMUSDTNetworkAvailabilityTest, TheAmountMustLieWithinBothLimitsAsDecimals) {
    struct Case {
        std::optional<std::string> amount;
        std::optional<std::string> minimum;
        std::optional<std::string> maximum;
        bool available;
    };
    // Near 100 a double steps by about 1.4e-14, so the amount with 20 decimals would round to
    // exactly 100 and pass; only a decimal comparison turns it down.
    const Case cases[] = {
        {"100", "10", "100", true},            // the maximum is inclusive
        {"10", "10", "100", true},             // so is the minimum
        {"100", "10", "99.99", false},
        {"9.99", "10", "100", false},
        {"100.000001", "10", "100", false},    // no single-precision rounding
        {"100.00000000000000000001", "10", "100", false},
        {"99.999999999", "10", "100", true},
        {"50", std::nullopt, "100", false},    // a missing limit makes it unavailable
        {"50", "10", std::nullopt, false},
        {"50", "", "100", false},
        {"50", "ten", "100", false},
        {std::nullopt, "10", "100", false},
        {"abc", "10", "100", false},
        {"0", "0", "0", true},
    };
    for (const Case& each : cases) {
        PXMChannelDTO network;
        network.limitMinMoney = each.minimum;
        network.limitMaxMoney = each.maximum;
        EXPECT_EQ(PXMUSDTListVC::isAvailable(network, each.amount), each.available)
            << each.amount.value_or("<none>") << " in " << each.minimum.value_or("<none>") << ".."
            << each.maximum.value_or("<none>");
    }
}

}  // namespace
