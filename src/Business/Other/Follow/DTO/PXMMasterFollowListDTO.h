#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Util/Decimal.h"
#include "Util/PlainDecimalTextMemo.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One copyable order: a master's position published for copying. Besides the
// server's fields it carries its live closing price and profit, worked out
// again on every quote of its symbol and every rate of its profit currency.
// Prices, lots, rates and amounts are decimal texts and every sum is decimal;
// a value that is missing or is no decimal counts as 0, so no figure is ever
// NaN. Written to JSON under the field names, for the home page's cached first
// page, and rebuilt from it through the same load step.
struct PXMMasterFollowListDTO : PXMBaseDTO {
    static constexpr const char* kDirectionBuy = "BUY";

    std::string direction;  // "BUY"; anything else is a sell
    int64_t followPeopleCount = 0;
    std::string nickname;
    std::string openPrice;
    std::string openTime;       // milliseconds since 1970, as text
    std::string orderTime;      // as sent; shown nowhere
    std::string lastCloseTime;  // milliseconds since 1970, as text
    std::string profilePhoto;
    std::string profitPercent;  // the master's recent profit rate, in percent, without "%"
    std::string sl;
    std::string symbol;
    std::string tp;
    std::string openVolume;     // lots opened
    std::string surplusVolume;  // lots still open
    std::string followOrderId;
    std::string totalCloseProfit;
    std::string userId;  // the master's user id
    std::string openMargin;
    std::string profitCurrency;
    std::string totalBonusProfit;
    bool alreadyCloseAll = false;
    std::string askExchangeRate;  // profit currency to account currency, for a loss
    std::string bidExchangeRate;  // the same, for a gain
    std::string storage;
    std::string commission;
    std::string contractSize;
    int64_t limitLevel = 0;  // the symbol's stops level, in points
    std::string tickSize;
    std::string askPrice;  // as the answer was made
    std::string bidPrice;
    bool tradeOpen = false;
    int64_t nextOpenTime = 0;  // milliseconds since 1970; 0: unknown
    bool master = false;       // the owner holds the master title now
    // The closing-side price: the bid of a buy, the ask of a sell.
    std::string currentPrice;
    // In the account's currency.
    std::string profit;

    // Worked out here, never sent.
    std::string u_priceChange;  // currentPrice - openPrice
    // The price change against the opening price, "0.42%"; empty until it
    // could be worked out once (never with an opening price of 0).
    std::string u_priceChangeRate;
    int64_t u_priceCompareResult = 0;  // the sign of u_priceChange: -1, 0, 1
    std::string u_profitWithOutStorage;

    bool isBuy() const { return direction == kDirectionBuy; }
    // 0 for a buy, 1 for a sell: the side every follow button passes on.
    int64_t side() const { return isBuy() ? 0 : 1; }
    // The lots the order stands for: those opened once it is closed in full,
    // else those still open.
    const std::string& volume() const { return alreadyCloseAll ? openVolume : surplusVolume; }

    // A quote of the order's symbol: the bid re-prices a buy, the ask a sell.
    // A price equal in text to the current one, or one that is no decimal,
    // changes nothing; an order closed in full takes no quotes.
    void syncAsk(const std::string& ask, const std::string& bid);
    // New rates of the profit currency, always taken.
    void syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate);
    // The price change, its sign and rate, then the profit.
    void calcute();
    // The profit from the price change: a gain converts at the bid rate, a
    // loss at the ask rate, less commission, plus swap. Without a direction,
    // a live price or the rate the change's sign needs, the server's profit
    // stays.
    void calcutePorfit();

    void describeFields(Fields& fields) override;

protected:
    // Normalises the prices and profits and works the derived values out,
    // also for records rebuilt from the cache.
    void didFinishDecoding() override;

private:
    // The same with the current price already read: a quote's price is read
    // once, and the change is handed on rather than read back from its text.
    void calcute(const Decimal& current);
    void calcutePorfit(const Decimal& current, const Decimal& change);

    // Every quote of the symbol re-prices with these fields: their values are
    // read once per change of their texts, not once per quote.
    PlainDecimalTextMemo openPriceValue_;
    PlainDecimalTextMemo volumeValue_;
    PlainDecimalTextMemo contractSizeValue_;
    PlainDecimalTextMemo askRateValue_;
    PlainDecimalTextMemo bidRateValue_;
    PlainDecimalTextMemo commissionValue_;
    PlainDecimalTextMemo storageValue_;
};
