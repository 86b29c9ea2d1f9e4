#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One order while the user composes and sends it: a market order at `price`
// or a pending order at `pendingPrice`, on one symbol and side. Prices and
// lots are decimal texts and are combined only through the decimal helpers.
// A switched-off stop loss or take profit leaves its price absent: the order
// is sent with the prices as they stand, whatever the two switches say.
// Plain in-memory record of the form that owns it; never read from JSON.
struct PXMSubmitDTO {
    static constexpr int64_t kSideBuy = 0;
    static constexpr int64_t kSideSell = 1;

    // Always a market order; a form makes a pending one by setting isPending.
    PXMSubmitDTO(std::string symbolCode, int64_t Side, std::string price, std::string lots,
                 std::optional<std::string> stopLoss, std::optional<std::string> takeProfit, bool enableTakProfit,
                 bool enableStopLoss);

    bool isPending = false;
    std::string symbolCode;
    int64_t side = kSideBuy;
    std::string lots;
    // The opening-side price of a market order: the ask to buy, the bid to sell.
    std::string price;
    std::optional<std::string> stopLoss;
    std::optional<std::string> takeProfit;
    bool enableTakeProfit = false;
    bool enableStopLoss = false;
    std::optional<std::string> pendingPrice;
};
