#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The figures of a stop-loss or take-profit row, worked out in exact decimal
// from one quote and one order: the allowed price range, the profit or loss
// at the chosen price, the price at which a chosen amount is reached and the
// profit rate on the margin. A plain value: the rows show what it works out.
//
// Limits are measured from the closing-side price (bid to close a BUY, ask
// to close a SELL), profits from the opening-side price (ask for a BUY, bid
// for a SELL); a pending order with a pending price above 0 uses that price
// for both.
struct PXMSLTPFigures {
    std::optional<std::string> ask;
    std::optional<std::string> bid;
    std::optional<std::string> pendingPrice;
    int64_t side = 0;  // 0 BUY, 1 SELL
    bool isTakeProfit = false;
    bool isPending = false;
    // The form's stop-loss or take-profit price.
    std::optional<std::string> settingValue;
    // The stop level as a price distance; none counts as 0.
    std::optional<std::string> limitLevel;
    int64_t priceScale = 0;
    std::optional<std::string> lots;
    std::optional<std::string> contractSize;
    std::optional<std::string> rate;
    std::optional<std::string> margin;

    // The side of the range the price must lie on, and its limit.
    struct Range {
        bool atLeast = false;  // ">=" (true) or "<=" (false)
        std::string limit;     // at priceScale places; never below lowestPrice()
        const char* relation() const { return atLeast ? ">=" : "<="; }
    };

    // The first price above 0 at priceScale places ("0.0001" at 4, "1" at
    // 0): no level lies below it, as the broker reads a level of 0 as none,
    // and a position the trader protected would go unprotected.
    std::string lowestPrice() const;
    std::string closingPrice() const;
    std::string openingPrice() const;
    Range allowedRange() const;
    // The profit (negative: a loss) at settingValue; none for a pending order
    // without a pending price, or when the price, lots, contract size or rate
    // is missing or no number.
    std::optional<std::string> expectedProfit() const;
    // The price at which the order makes amount, at priceScale places; none
    // when lots × contract size × rate is 0 or missing, as no price then
    // reaches the amount.
    std::optional<std::string> targetPrice(const std::optional<std::string>& amount) const;
    // The price worked out from an amount as the row uses it: held to the
    // allowed range as a typed price is (no nearer the market than the
    // limit, not below lowestPrice()), with what the order makes there, which is amount
    // itself unless the price was held; none when no price reaches amount.
    struct AmountTarget {
        std::string price;
        std::optional<std::string> amount;
    };
    std::optional<AmountTarget> heldTarget(const std::optional<std::string>& amount) const;
    // amount ÷ margin × 100 at two places (12.50); none without an amount or
    // without a margin other than 0.
    std::optional<std::string> profitRatePercent(const std::optional<std::string>& amount) const;

private:
    bool usesPendingPrice() const;
    std::string atLeastLowest(const std::string& price) const;
};
