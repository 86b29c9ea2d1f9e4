/*
 * Checks the list that keeps one symbol's order entries, with a record for each pair of order type
 * and side. getSubmitModelWithPending finds or creates the record, makes it current and returns a
 * shared pointer, so changes made through it are still there at the next call. The order of calls
 * matters, as a new record takes its lots from those already in use.
 */
#include "Business/Quotation/DTO/PXMSubmitModelList.h"

#include "Business/Quotation/DTO/PXMSubmitDTO.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(PXMSubmitModelListTest, KeepsOneRecordPerTypeAndSideThatInheritsTheLotsInUse) {
    PXMSubmitModelList list("EURUSD");
    const auto marketBuy = list.getSubmitModelWithPending(false, PXMSubmitDTO::kSideBuy, "0.05");
    EXPECT_EQ(marketBuy->lots, "0.05") << "the first record starts at the minimum volume";
    marketBuy->lots = "0.5";
    marketBuy->stopLoss = "1.0800";
    marketBuy->enableStopLoss = true;

    // The lots are carried over, and 0.5 wins over the minimum of 0.05 passed here, while the stop
    // loss and its switch start afresh.
    const auto pendingSell = list.getSubmitModelWithPending(true, PXMSubmitDTO::kSideSell, "0.05");
    EXPECT_NE(pendingSell, marketBuy);
    EXPECT_TRUE(pendingSell->isPending);
    EXPECT_EQ(pendingSell->side, PXMSubmitDTO::kSideSell);
    EXPECT_EQ(pendingSell->symbolCode, "EURUSD");
    EXPECT_EQ(pendingSell->lots, "0.5");
    EXPECT_EQ(pendingSell->price, "");
    EXPECT_EQ(pendingSell->stopLoss, std::nullopt);
    EXPECT_EQ(pendingSell->takeProfit, std::nullopt);
    EXPECT_FALSE(pendingSell->enableStopLoss);
    EXPECT_FALSE(pendingSell->enableTakeProfit);
    pendingSell->pendingPrice = "1.0900";

    // Every combination its own record, found again as it was left.
    struct Case {
        bool pending;
        int64_t side;
    };
    // Side 0 is buy and 1 is sell, as the lookups after the loop show. Two of these pairs exist
    // already and two are created here, which makes the 4 records counted below.
    for (const Case& test : {Case{false, 0}, Case{false, 1}, Case{true, 0}, Case{true, 1}}) {
        SCOPED_TRACE(testing::Message() << "pending " << test.pending << ", side " << test.side);
        const auto record = list.getSubmitModelWithPending(test.pending, test.side, std::nullopt);
        EXPECT_EQ(record->isPending, test.pending);
        EXPECT_EQ(record->side, test.side);
        EXPECT_EQ(list.current(), record);
    }
    EXPECT_EQ(list.models().size(), 4u);
    EXPECT_EQ(list.getSubmitModelWithPending(true, 1, std::nullopt)->pendingPrice, "1.0900");
    EXPECT_EQ(list.getSubmitModelWithPending(false, 0, std::nullopt)->stopLoss, "1.0800");
}

TEST(PXMSubmitModelListTest, StartsFromTheMinimumVolumeOrTheDefaultLots) {
    struct Case {
        std::optional<std::string> minVolume;
        const char* lots;
    };
    // An empty minimum counts as absent, and both fall back to "0.01".
    for (const Case& test : {Case{"0.1", "0.1"}, Case{"", "0.01"}, Case{std::nullopt, "0.01"}}) {
        SCOPED_TRACE(test.minVolume.value_or("(none)"));
        PXMSubmitModelList list("XAUUSD");
        EXPECT_EQ(list.getSubmitModelWithPending(false, 0, test.minVolume)->lots, test.lots);
    }
    PXMSubmitModelList list("XAUUSD");
    // Emptied through the returned pointer, so the next record of this list has no lots to inherit
    // and starts at the minimum passed with it.
    list.getSubmitModelWithPending(false, 0, "0.1")->lots = "";
    EXPECT_EQ(list.getSubmitModelWithPending(false, 1, "0.2")->lots, "0.2") << "empty lots in use are not inherited";
}

}  // namespace
