#include "Business/Other/Account/PXMFloatingProfitTotal.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using PositionList = PXMFloatingProfitTotal::PositionList;

PositionList positionsWithProfits(const std::vector<std::string>& profits) {
    PositionList positions;
    for (const auto& profit : profits) {
        auto position = std::make_shared<PXMMetaTraderPositionDTO>();
        position->profit = profit;
        positions.push_back(position);
    }
    return positions;
}

// The same positions re-priced step after step: the running sum always
// writes exactly what a sum worked out afresh writes.
TEST(PXMFloatingProfitTotalTest, TheRunningSumEqualsTheSumWorkedOutAfresh) {
    struct Step {
        const char* name;
        std::vector<std::string> profits;
        const char* sum;
    };
    const Step steps[] = {
        {"first sum", {"12.5", "-2.25", "0"}, "10.25"},
        {"one position moves", {"12.5", "-2.75", "0"}, "9.75"},
        {"back to nothing at all", {"0", "0", "0"}, "0"},
        {"a loss turns into the same gain", {"0", "2.75", "-2.75"}, "0"},
        {"more places than before, then fewer", {"0.12345", "2.75", "-2.75"}, "0.12345"},
        {"trailing zeros", {"0.10", "2.750", "-2.75"}, "0.1"},
        {"a text that is no number counts as 0", {"abc", "null", ""}, "0"},
        {"numbers again", {"1", "NaN", "-0.5"}, "0.5"},
        {"large amounts", {"123456789012.34", "-0.01", "0.5"}, "123456789012.83"},
    };
    PXMFloatingProfitTotal running;
    const PositionList positions = positionsWithProfits(steps[0].profits);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i]->profit = step.profits[i];
        PXMFloatingProfitTotal fresh;
        EXPECT_EQ(running.sumOf(positions).toPlainString(), step.sum);
        EXPECT_EQ(fresh.sumOf(positions).toPlainString(), step.sum);
    }
}

// Another list, longer or shorter, is summed afresh; a list of the same
// length whose positions differ still counts every changed text.
TEST(PXMFloatingProfitTotalTest, AnotherListIsCountedWhole) {
    PXMFloatingProfitTotal running;
    EXPECT_EQ(running.sumOf(positionsWithProfits({"1", "2"})).toPlainString(), "3");
    EXPECT_EQ(running.sumOf(positionsWithProfits({"1", "2", "4"})).toPlainString(), "7");
    EXPECT_EQ(running.sumOf(positionsWithProfits({"4", "2", "1"})).toPlainString(), "7");
    EXPECT_EQ(running.sumOf(positionsWithProfits({"10", "20", "30"})).toPlainString(), "60");
    EXPECT_EQ(running.sumOf(positionsWithProfits({})).toPlainString(), "0");
}

// A quote's positions are counted by their places alone; a walk over the
// whole list afterwards still takes every profit as it stands, also one
// written back to the text that an earlier walk counted.
TEST(PXMFloatingProfitTotalTest, ChangedPlacesCountTheirProfitAsItStands) {
    PXMFloatingProfitTotal running;
    const PositionList positions = positionsWithProfits({"5", "1", "-2.5"});
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "3.5");
    positions[0]->profit = "7";
    positions[1]->profit = "100";
    EXPECT_EQ(running.sumOfChanged(positions, {0, 7}).toPlainString(), "5.5")
        << "the place given, and one beyond the list passed over";
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "104.5") << "the walk finds the other change";
    positions[0]->profit = "5";
    EXPECT_EQ(running.sumOfChanged(positions, {0}).toPlainString(), "102.5");
    positions[0]->profit = "7";
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "104.5") << "the walked text again, written by hand";
    EXPECT_EQ(running.sumOfChanged(positionsWithProfits({"1", "2"}), {0}).toPlainString(), "3")
        << "another list is summed afresh";
}

// Positions re-priced by quotes, one of them also written by hand: the sum
// counts the profit each shows now.
TEST(PXMFloatingProfitTotalTest, RepricedPositionsCountTheProfitTheyShow) {
    PositionList positions;
    for (const char* direction : {"BUY", "SELL"}) {
        const nlohmann::ordered_json json = {
            {"orderId", 1},        {"symbol", "EURUSD"},        {"direction", direction},
            {"openPrice", "1.1"},  {"currentPrice", "1.1"},      {"volume", "0.1"},
            {"contractSize", "100000"}, {"profit", "0"},         {"profitAskExchangeRate", "1"},
            {"profitBidExchangeRate", "1"}};
        positions.push_back(
            std::make_shared<PXMMetaTraderPositionDTO>(PXMBaseDTO::modelWithJSON<PXMMetaTraderPositionDTO>(json).value()));
    }
    PXMFloatingProfitTotal running;
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "0");
    for (const auto& position : positions) position->syncAsk("1.1012", "1.1010");
    EXPECT_EQ(positions[0]->profit, "10");
    EXPECT_EQ(positions[1]->profit, "-12");
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "-2");
    positions[1]->profit = "server's";
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "10") << "a text that is no number counts as 0";
    positions[1]->profit = "-12.50";
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "-2.5");
    for (const auto& position : positions) position->syncAsk("1.1002", "1.1000");
    EXPECT_EQ(running.sumOf(positions).toPlainString(), "-2");
}

}  // namespace
