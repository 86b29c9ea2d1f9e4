#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "ui/text/AttributedString.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// One tradable symbol as every quote-showing screen holds it: identity, the
// live two-sided quote with a direction mark per side (0 none, 1 rise, 2
// fall), the styled price texts of the list rows, the day range and a few
// derived texts. Records come from the market endpoints, the cached category
// list and the watchlist, and are kept current by merging each quote into
// them. Prices are decimal texts and are only ever compared and combined in
// decimal; only the K/M/B shortening and the spread's sign read doubles.
// Main thread only.
struct PXMSymbolDTO : PXMBaseDTO {
    std::optional<ui::AttributedString> askAttr;  // built from ask and its direction
    std::optional<ui::AttributedString> bidAttr;  // built from bid and its direction
    std::optional<std::string> ask;
    std::optional<std::string> bid;
    std::optional<std::string> amount;  // day turnover
    std::optional<std::string> volume;  // day volume
    std::optional<std::string> desc;    // display name; "description" when "desc" is missing
    std::optional<std::string> symbolCode;
    std::optional<std::string> categoryCode;
    bool tradeOpen = true;  // true when the server does not say
    std::optional<std::string> tickSize;
    std::optional<int64_t> priceScale;  // digits; none when the server left them out
    // The symbol's minute line as the list pages send it, one object a point.
    nlohmann::ordered_json selectKlineCache;
    double t = 0;  // quote time, milliseconds since 1970
    std::optional<std::string> yc;     // previous close
    std::optional<std::string> o;      // day open
    std::optional<std::string> u_max;  // day high ("h"), raised by live bids
    std::optional<std::string> u_min;  // day low ("l"), lowered by live bids
    // Display state, never read from or sent to the server: whether the
    // own-positions panel under the symbol's list row is unfolded, and the
    // direction of each side's last change.
    bool u_unFold = false;
    int64_t askRiseType = 0;
    int64_t bidRiseType = 0;

    // The quote merge every subscriber uses: syncAsk(ask, bid, tradeOpen)
    // with the session flag as it is.
    void syncAsk(const std::optional<std::string>& newAsk, const std::optional<std::string>& newBid);
    // The day range follows the bid; each side's mark compares the old price
    // with the new one (an empty price gives 0, an equal one keeps the mark);
    // then the prices and both styled texts are replaced. A price written
    // past the symbol's digits or short of them (priceScale, when known) is
    // written at them.
    void syncAsk(const std::optional<std::string>& newAsk, const std::optional<std::string>& newBid,
                 bool newTradeOpen);
    // Takes the symbol's digits (none: not known) and writes the prices it
    // holds at them, marks and day range as they are.
    void setPriceScale(const std::optional<int64_t>& digits);
    // Takes the session flag, name, prices, marks and styled texts of another
    // record of the same symbol; a record of another symbol changes nothing.
    void syncSymbol(const PXMSymbolDTO& other);

    // The spread in ticks, never negative; "" without a tick size (or with a
    // zero one, which has no spread in ticks).
    std::string u_spread() const;
    // The day change against the previous close in percent, at two places
    // as every quote screen shows it: "0.91%", "0%" without a previous close.
    std::string u_amplitude() const;
    // Turnover and volume shortened with K, M and B ("" when absent).
    std::string u_amount() const;
    std::string u_volume() const;

    // The shortening of u_amount and u_volume: below 1000 the text as it is,
    // then two decimals and K, M or B.
    static std::string p_handle(const std::optional<std::string>& value);

    void describeFields(Fields& fields) override;
    // "description" stands in for a missing "desc"; a missing "tradeOpen" means open.
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;

protected:
    // The styled texts of the prices that arrived, without a direction yet.
    void didFinishDecoding() override;

private:
    void rebuildAttributedTexts();
    // A price at the symbol's digits, when they are known (quotedAtDigits).
    std::optional<std::string> atDigits(const std::optional<std::string>& price) const;
};
