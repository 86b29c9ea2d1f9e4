#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <string>

// One pending order of the current trading account: an order waiting for
// its pending price. Unlike a position it is priced at the side it would
// open on (the ask of a buy, the bid of a sell), and remembers which way
// that price last moved so that the lists can colour it. Prices and lots are
// decimal texts; a field that arrives as no decimal decodes as empty.
struct PXMMetaTraderPendingDTO : PXMBaseDTO {
    // Which way currentPrice last moved.
    static constexpr int64_t kRiseNone = 0;
    static constexpr int64_t kRiseUp = 1;
    static constexpr int64_t kRiseDown = 2;

    std::string pendingPrice;  // kept as sent
    // The opening-side price; normalised on decode, replaced by every quote.
    // Empty while not known: the holdings answer may carry none.
    std::string currentPrice;
    std::string direction;  // "BUY"; any other text is a sell
    double time = 0;        // placed at, milliseconds since 1970
    int64_t orderId = 0;    // the order's identity
    std::string sl;         // empty: none
    std::string symbol;
    std::string tp;  // empty: none
    std::string volume;
    std::string symbolDesc;
    bool tradeOpen = false;
    double nextOpenTime = 0;  // milliseconds since 1970; 0 when unknown
    std::string tickSize;
    std::optional<int64_t> priceScale;  // the symbol's digits; none when the broker left them out
    int64_t limitLevel = 0;  // stop level in ticks
    std::string profitAskExchangeRate;
    std::string profitBidExchangeRate;
    std::string contractSize;
    // "BUY_LIMIT" and "SELL_STOP" wait below the current price, the other
    // types above it.
    std::string type;

    // Worked out here, never sent by the server.
    std::string u_limitLevelPrice;  // limitLevel x tickSize
    int64_t u_RiseType = kRiseNone;

    bool isBuy() const { return direction == "BUY"; }

    // Re-prices from a quote of the order's symbol: the ask of a buy, the bid
    // of a sell, at the symbol's digits when written past them. The same
    // text changes nothing; a new text sets the rise type by its value (none
    // when only trailing zeros differ, and none for the first price known);
    // a frame whose ask or bid is no decimal is left out.
    void syncAsk(const std::string& ask, const std::string& bid);
    // New rates of the profit currency (both decimals, or the frame is left
    // out); nothing is worked out from them here.
    void syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate);

    void describeFields(Fields& fields) override;

protected:
    // Normalises currentPrice (empty unless above zero), writes the prices
    // and levels at the symbol's digits, works out the stop level and starts
    // with no rise, also for records from the cache.
    void didFinishDecoding() override;
};
