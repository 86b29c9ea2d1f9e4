/*
 * Fills a symbol record from JSON and keeps its quote, direction marks, day range and styled texts
 * in step as quotes arrive. A merge first brings the new prices to the symbol's digits, then
 * compares them with the held ones, then stores them and rebuilds the styled texts last. Spread,
 * day change and the shortened figures are worked out from the held fields at each call, so they
 * need no refresh after a merge.
 */
#include "Business/Quotation/Model/PXMSymbolDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/QuotePrices.h"

#include <algorithm>
#include <cstdio>

namespace {

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The direction of a side after a quote: 0 when either price is missing,
// else rise or fall, and an unchanged price keeps the mark it had.
int64_t directionOf(const std::optional<std::string>& oldPrice, const std::optional<std::string>& newPrice,
                    int64_t current) {
    // The first quote of a record without a price ends here, so it shows no direction instead of a
    // rise from nothing.
    if (isEmpty(oldPrice) || isEmpty(newPrice)) return PXMMarketUtil::kRiseNone;
    // The old price is the left operand: going from "1.10" to "1.12" gives a negative order, hence
    // a rise.
    const int order = PXMMarketUtil::compare(oldPrice, newPrice);
    if (order < 0) return PXMMarketUtil::kRiseUp;
    if (order > 0) return PXMMarketUtil::kRiseDown;
    return current;
}

std::string shortened(double value, double unit, const char* suffix) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%s", value / unit, suffix);
    return text;
}

}  // namespace

void PXMSymbolDTO::describeFields(Fields& fields) {
    fields("ask", ask);
    fields("bid", bid);
    fields("amount", amount);
    fields("volume", volume);
    fields("desc", desc);
    fields("symbolCode", symbolCode);
    fields("categoryCode", categoryCode);
    fields("tradeOpen", tradeOpen);
    fields("tickSize", tickSize);
    fields("priceScale", priceScale);
    fields("selectKlineCache", selectKlineCache);
    fields("t", t);
    fields("yc", yc);
    fields("o", o);
    fields("u_max", "h", u_max);
    fields("u_min", "l", u_min);
}

void PXMSymbolDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    if (!json.contains("desc")) {
        // The type is checked because get<std::string> throws on a value that is not a string. A
        // "desc" key that is present, even as null, rules this fallback out.
        const auto description = json.find("description");
        if (description != json.end() && description->is_string()) desc = description->get<std::string>();
    }
    // Set outright, so a record that held false before is open again after an answer without the
    // key.
    if (!json.contains("tradeOpen")) tradeOpen = true;
}

void PXMSymbolDTO::didFinishDecoding() {
    // The digits come before the styling, since the styled texts are built from the adjusted
    // prices. No earlier quote is compared here, hence the neutral colour.
    ask = atDigits(ask);
    bid = atDigits(bid);
    const ui::Color neutral = PXMMarketUtil::quotationTextColorWithRise(PXMMarketUtil::kRiseNone);
    if (ask) askAttr = PXMMarketUtil::quotationAttributedString(ask, neutral);
    if (bid) bidAttr = PXMMarketUtil::quotationAttributedString(bid, neutral);
}

void PXMSymbolDTO::syncAsk(const std::optional<std::string>& newAsk, const std::optional<std::string>& newBid) {
    syncAsk(newAsk, newBid, tradeOpen);
}

void PXMSymbolDTO::syncAsk(const std::optional<std::string>& sentAsk, const std::optional<std::string>& sentBid,
                           bool newTradeOpen) {
    // A price that reads as zero at the symbol's digits is none: the last good one stays.
    if (sentAsk && sentBid) {
        const QuotePrices sent(*sentAsk, *sentBid);
        // Returning here drops the whole quote: marks, day range and session flag stay too. The
        // test needs both sides, so a quote with one side absent goes on to the merge.
        if (sent.isPriced() && !sent.isAboveZeroAtDigits(priceScale)) return;
    }
    const std::optional<std::string> newAsk = atDigits(sentAsk);
    const std::optional<std::string> newBid = atDigits(sentBid);
    // An absent bound takes the bid. With a range of "1.10" to "1.20", a bid of "1.22" moves the
    // high and leaves the low.
    if (!u_max || PXMMarketUtil::compare(u_max, newBid) < 0) u_max = newBid;
    if (!u_min || PXMMarketUtil::compare(u_min, newBid) > 0) u_min = newBid;
    tradeOpen = newTradeOpen;
    // Both marks must be set before ask and bid are replaced; afterwards the old price would be
    // gone and each side would be compared with itself.
    askRiseType = directionOf(ask, newAsk, askRiseType);
    bidRiseType = directionOf(bid, newBid, bidRiseType);
    ask = newAsk;
    bid = newBid;
    // Last, because it reads the new prices and the new marks.
    rebuildAttributedTexts();
}

void PXMSymbolDTO::setPriceScale(const std::optional<int64_t>& digits) {
    // The digits are stored first because atDigits reads the member and not the argument.
    priceScale = digits;
    ask = atDigits(ask);
    bid = atDigits(bid);
    rebuildAttributedTexts();
}

std::optional<std::string> PXMSymbolDTO::atDigits(const std::optional<std::string>& price) const {
    if (!price) return price;
    return quotedAtDigits(*price, priceScale);
}

void PXMSymbolDTO::rebuildAttributedTexts() {
    bidAttr = PXMMarketUtil::quotationAttributedString(bid, PXMMarketUtil::quotationTextColorWithRise(bidRiseType));
    askAttr = PXMMarketUtil::quotationAttributedString(ask, PXMMarketUtil::quotationTextColorWithRise(askRiseType));
}

void PXMSymbolDTO::syncSymbol(const PXMSymbolDTO& other) {
    if (other.symbolCode != symbolCode) return;
    // The day range, tick size, digits and fold state of this record are kept. The styled texts
    // are copied along with the prices and marks they were built from, so they need no rebuild.
    tradeOpen = other.tradeOpen;
    desc = other.desc;
    ask = other.ask;
    askRiseType = other.askRiseType;
    askAttr = other.askAttr;
    bid = other.bid;
    bidRiseType = other.bidRiseType;
    bidAttr = other.bidAttr;
}

std::string PXMSymbolDTO::u_spread() const {
    if (isEmpty(tickSize)) return "";
    const Decimal tick = Decimal::fromString(*tickSize);
    // A zero or unreadable tick has no spread in ticks.
    if (tick.isNaN() || tick.isZero()) return "";
    // An ask of "1.1012", a bid of "1.1010" and a tick of "0.0001" give "0.0002" and then "2".
    const auto difference = calculateTwoPriceOperationWithType(PXMPriceOperationType::Subtract, ask, bid);
    const auto ticks = calculateTwoPriceOperationWithType(PXMPriceOperationType::Divide, difference, tickSize);
    if (!ticks) return "";
    // The sign is read as the platform reads a number's value; the text stays decimal.
    if (doubleValueOf(*ticks) < 0) {
        // Multiplying by "-1" turns the sign within decimal text, so the double used for the test
        // never reaches the screen.
        return calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply, ticks, "-1").value_or("");
    }
    return *ticks;
}

std::string PXMSymbolDTO::u_amplitude() const {
    // The same figure as the quote detail shows for the day.
    return PXMMarketUtil::dayChange(bid.value_or(""), yc, priceScale.value_or(0)).percent + "%";
}

std::string PXMSymbolDTO::u_amount() const { return p_handle(amount); }

std::string PXMSymbolDTO::u_volume() const { return p_handle(volume); }

std::string PXMSymbolDTO::p_handle(const std::optional<std::string>& value) {
    if (isEmpty(value)) return "";
    // The double picks the unit and is what gets shortened: "1500" becomes "1.50K" and "2500000"
    // becomes "2.50M". A negative figure is below 1000 and comes back as its own text.
    const double number = doubleValueOf(*value);
    if (number < 1000) return *value;
    if (number < 1000000) return shortened(number, 1000, "K");
    if (number < 1000000000) return shortened(number, 1000000, "M");
    return shortened(number, 1000000000, "B");
}
