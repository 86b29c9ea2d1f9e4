/*
 * Checks that the constructor of a market order puts each argument in its own field, over the four
 * settings of the two switches.
 */
#include "Business/Quotation/DTO/PXMSubmitDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(PXMSubmitDTOTest, MakesAMarketOrderWithEachSwitchFromItsOwnArgument) {
    struct Case {
        bool enableTakProfit;
        bool enableStopLoss;
    };
    // Swapped switches would go unseen where both are equal, so the two rows where they differ are
    // needed to tell them apart.
    const std::vector<Case> cases = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "take profit " << c.enableTakProfit << ", stop loss " << c.enableStopLoss);
        // The stop loss price comes before the take profit price, but the take profit switch
        // before the stop loss switch. The price is stored whatever its switch says: "1.2" is kept
        // even when the stop loss is off.
        const PXMSubmitDTO order("EURUSD", PXMSubmitDTO::kSideSell, "1.1050", "0.5", "1.2", std::nullopt,
                                 c.enableTakProfit, c.enableStopLoss);
        EXPECT_FALSE(order.isPending);
        EXPECT_EQ(order.enableTakeProfit, c.enableTakProfit);
        EXPECT_EQ(order.enableStopLoss, c.enableStopLoss);
        EXPECT_EQ(order.symbolCode, "EURUSD");
        EXPECT_EQ(order.side, PXMSubmitDTO::kSideSell);
        EXPECT_EQ(order.price, "1.1050");
        EXPECT_EQ(order.lots, "0.5");
        EXPECT_EQ(order.stopLoss, std::optional<std::string>("1.2"));
        EXPECT_EQ(order.takeProfit, std::nullopt);
        EXPECT_EQ(order.pendingPrice, std::nullopt);
    }
}

}  // namespace
