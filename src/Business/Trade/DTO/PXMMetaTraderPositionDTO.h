#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Trade/DTO/PXMTradeMarkDTO.h"
#include "Util/DecimalTextMemo.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

class QuotePrices;

// One open position of the current trading account. The server sends it with
// its prices, volume, charges and the exchange rates of its profit currency;
// between the server's refreshes every quote of its symbol and every rate of
// its profit currency re-price it here. Prices, amounts and lots are decimal
// texts and every sum is decimal: no binary fraction ever touches money. A
// field that arrives as no decimal decodes as empty, and what needs it shows
// "--" (the change rate) or keeps the server's value (the profit).
struct PXMMetaTraderPositionDTO : PXMBaseDTO {
    static constexpr const char* kDirectionBuy = "BUY";
    static constexpr const char* kDirectionSell = "SELL";

    std::string commission;
    std::string contractSize;
    // The closing-side price: the bid of a buy, the ask of a sell.
    std::string currentPrice;
    // "BUY"; any other text is a sell.
    std::string direction;
    std::string openPrice;
    std::string margin;
    double openTime = 0;  // milliseconds since 1970
    int64_t orderId = 0;  // the position's identity
    std::optional<int64_t> priceScale;  // the symbol's digits; none when the broker left them out
    // In the account's currency, converted at the profit currency's rate.
    std::string profit;
    std::string profitAskExchangeRate;
    std::string profitBidExchangeRate;
    std::string profitCurrency;
    std::string sl;  // empty: no stop loss
    std::string storage;
    std::string symbol;
    std::string tp;  // empty: no take profit
    std::string volume;
    std::string volumeSize;
    int64_t volumeScale = 0;
    std::string symbolDesc;
    bool tradeOpen = false;
    double nextOpenTime = 0;  // milliseconds since 1970; 0 when unknown
    std::string tickSize;
    int64_t limitLevel = 0;
    bool publishOrderFlag = false;
    nlohmann::ordered_json mark;

    // Worked out here, never sent by the server.
    int64_t u_priceCompareResult = 0;  // sign of u_priceChange: -1, 0, 1
    std::string u_limitLevelPrice;   // limitLevel x tickSize
    std::optional<PXMTradeMarkDTO> u_mark;  // mark as a record; none without one

    // Worked out by re-pricing as values; their texts are written when
    // someone reads them, since a quote frame re-prices many positions and
    // only the few on screen are read. All three are empty until the
    // position is first worked out.
    // currentPrice - openPrice, whatever the side, at the symbol's digits
    // (rounded to them when the feed wrote the price past them); empty
    // without both prices.
    const std::string& u_priceChange() const;
    // u_priceChange / openPrice as percent text, "0.45%"; "--" without a
    // price change or with an opening price of 0.
    const std::string& u_priceChangeRate() const;
    // Profit before swap, commission taken off; empty until it could be worked out.
    const std::string& u_profitWithOutStorage() const;
    // The current price as the screens show it: at the symbol's digits when
    // the feed wrote it past them. Its profit is still worked out from the
    // price as sent, as the broker books it.
    std::string u_shownCurrentPrice() const;

    static constexpr const char* kNoFigure = "--";

    // Re-prices from a quote of the position's symbol: the bid for a buy, the
    // ask for a sell. A price equal in text to the current one changes
    // nothing, nor does a frame whose ask or bid is no decimal (or one too
    // large for the decimal type).
    void syncAsk(const std::string& ask, const std::string& bid);
    // The same from a frame whose prices were read once for all the
    // positions it re-prices.
    void syncQuote(const QuotePrices& quote);
    // New rates of the profit currency, always taken, then the profit again;
    // a frame whose rates are not both decimals changes nothing.
    void syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate);
    // Price change, its sign and rate, then the profit.
    void calcute();
    // The profit from the price change: a gain converts at the bid rate, a
    // loss at the ask rate. Without a price change, a direction, lots, a
    // contract size or the rate that the change's sign needs, the server's
    // profit stays.
    void calcutePorfit();
    // Copies the live values of a fresher record of the same order; a record
    // of another order changes nothing.
    void syncPosition(const PXMMetaTraderPositionDTO& other);
    // Whether the price lies nearer the take profit (or else the stop loss)
    // than the opening price: the signal to ask the server early. Never
    // without either level.
    bool isExceedSLTP() const;

    bool isBuy() const { return direction == kDirectionBuy; }

    // The profit as a number for sums, a text that is no plain decimal
    // counting as 0. Every quote frame sums the profits it changed: the value
    // that re-pricing wrote is taken while the text is still the one it
    // wrote, so that the sum does not read the text back.
    Decimal profitAmount() const;

    void describeFields(Fields& fields) override;
    // Tells a price sent as a list or an object (no price) from one never
    // sent (0).
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

protected:
    // Normalises the three prices (trailing zeros dropped, every digit kept),
    // writes the open and current price at the symbol's digits and works out
    // the derived values, also for records rebuilt from the cache.
    void didFinishDecoding() override;

private:
    // calcutePorfit with the price change that calcute has just worked out.
    void profitFromChange(const Decimal& change);

    // The values behind the texts that are written on demand.
    struct Figures {
        bool workedOut = false;
        std::optional<Decimal> priceChange;  // none without both prices
        // The opening price the change rate divides by; none: no rate.
        std::optional<Decimal> rateOpening;
        std::optional<Decimal> profitWithOutStorage;
    };
    // The texts of figures_ as last written; none: not written since they changed.
    struct FigureTexts {
        std::optional<std::string> priceChange;
        std::optional<std::string> priceChangeRate;
        std::optional<std::string> profitWithOutStorage;
    };

    // Every quote frame re-prices with these fields: their values are read
    // once per change of their texts, not once per frame.
    mutable DecimalTextMemo openPriceValue_;
    mutable DecimalTextMemo currentPriceValue_;
    mutable DecimalTextMemo volumeValue_;
    mutable DecimalTextMemo contractSizeValue_;
    mutable DecimalTextMemo askRateValue_;
    mutable DecimalTextMemo bidRateValue_;
    mutable DecimalTextMemo commissionValue_;
    mutable DecimalTextMemo storageValue_;
    mutable DecimalTextMemo slValue_;
    mutable DecimalTextMemo tpValue_;
    Figures figures_;
    mutable FigureTexts figureTexts_;
    // The profit text that re-pricing last wrote and its value (0 for a
    // profit beyond the decimal's range, as its text "NaN" reads).
    std::string writtenProfit_;
    Decimal writtenProfitValue_;
};
