/*
 * Keeps a position's figures in step with its prices. Decoding, a quote or a rate change first
 * puts new texts into the fields and then calls calcute, which works out the price change, stores
 * it as a value in figures_ and hands it to profitFromChange. The display texts are dropped there
 * and written again by the accessors at the next read. Decimal memos beside the text fields save
 * parsing unchanged texts for every frame, so the texts remain the source and the values follow
 * them.
 */
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"
#include "Util/QuotePrices.h"

#include <string_view>
#include <utility>

namespace {

using Op = PXMPriceOperationType;

// Four places of the ratio are two places of the percentage, so this scale and kPercentScale must
// change together.
constexpr int16_t kChangeRatioScale = 4;
// What a price sent as a list or an object is kept as until it is normalised
// to empty.
constexpr const char* kNotAPrice = "-";
constexpr int16_t kPercentScale = 2;

// An operation that gives no result becomes "0", so the caller gets a number text in either case.
std::string decimalResult(Op type, const std::string& one, const std::string& two) {
    return calculateTwoPriceOperationWithType(type, one, two).value_or("0");
}

// -1, 0 or 1 by the sign of a value; not-a-number counts as 0.
int64_t signOf(const Decimal& value) {
    // The not-a-number test lets calcute use such a value for "no change known": its sign comes
    // out as 0 instead of a direction.
    if (value.isNaN() || value.isZero()) return 0;
    return value.isNegative() ? -1 : 1;
}

// The value with the other sign: taken from zero, which is exact and cheaper
// than a product with -1.
Decimal negated(const Decimal& value) { return Decimal().subtract(value); }

Decimal absolute(const Decimal& value) { return signOf(value) < 0 ? negated(value) : value; }

// Strictly greater: equal values give false, and so does a difference that is not a number.
bool exceeds(const Decimal& one, const Decimal& two) { return signOf(one.subtract(two)) > 0; }

}  // namespace

// The u_ values are left out of the list, which is why didFinishDecoding has to work them out
// again for each decoded record.
void PXMMetaTraderPositionDTO::describeFields(Fields& fields) {
    fields("commission", commission);
    fields("contractSize", contractSize);
    fields("currentPrice", currentPrice);
    fields("direction", direction);
    fields("openPrice", openPrice);
    fields("margin", margin);
    fields("openTime", openTime);
    fields("orderId", orderId);
    fields("priceScale", priceScale);
    fields("profit", profit);
    fields("profitAskExchangeRate", profitAskExchangeRate);
    fields("profitBidExchangeRate", profitBidExchangeRate);
    fields("profitCurrency", profitCurrency);
    fields("sl", sl);
    fields("storage", storage);
    fields("symbol", symbol);
    fields("tp", tp);
    fields("volume", volume);
    fields("volumeSize", volumeSize);
    fields("volumeScale", volumeScale);
    fields("symbolDesc", symbolDesc);
    fields("tradeOpen", tradeOpen);
    fields("nextOpenTime", nextOpenTime);
    fields("tickSize", tickSize);
    fields("limitLevel", limitLevel);
    fields("publishOrderFlag", publishOrderFlag);
    fields("mark", mark);
}

// The marker is needed because normalisedTradePrice turns an empty text into "0". With "-" in its
// place, a price sent as a list or an object ends up empty and calcute treats it as unknown.
void PXMMetaTraderPositionDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    for (const auto& [key, price] : {std::pair{"openPrice", &openPrice}, std::pair{"currentPrice", &currentPrice},
                                     std::pair{"profit", &profit}}) {
        // The contains test has to come first, since reading a missing key of a const JSON object
        // is undefined.
        if (json.contains(key) && json[key].is_structured()) *price = kNotAPrice;
    }
}

// The order matters: texts are normalised, then padded, and calcute runs last because it reads
// nearly all of them. An open price of "1.234500" becomes "1.2345" and, at 5 digits, "1.23450".
void PXMMetaTraderPositionDTO::didFinishDecoding() {
    openPrice = normalisedTradePrice(openPrice);
    currentPrice = normalisedTradePrice(currentPrice);
    profit = normalisedTradePrice(profit);
    for (std::string* amount : {&commission, &contractSize, &margin, &profitAskExchangeRate, &profitBidExchangeRate, &sl,
                                &storage, &tp, &volume, &volumeSize, &tickSize}) {
        *amount = tradeDecimalText(*amount);
    }
    // Prices and levels read at the symbol's digits, beside its quotes: a
    // price the broker sent without its trailing zeros gets them back.
    for (std::string* price : {&openPrice, &currentPrice, &sl, &tp}) *price = pricePaddedToScale(*price, priceScale.value_or(0));
    // Needs the tick size already cleaned above: a level of 50 with a tick of 0.001 gives a
    // distance of 0.05.
    u_limitLevelPrice = decimalResult(Op::Multiply, std::to_string(limitLevel), tickSize);
    u_mark = PXMTradeMarkDTO::fromMark(mark);
    calcute();
}

void PXMMetaTraderPositionDTO::syncAsk(const std::string& ask, const std::string& bid) {
    // An unchanged price needs no reading of the frame at all.
    if ((isBuy() ? bid : ask) == currentPrice) return;
    syncQuote(QuotePrices(ask, bid));
}

// Callers may come here directly, so the unchanged price is tested again although syncAsk has done
// so.
void PXMMetaTraderPositionDTO::syncQuote(const QuotePrices& quote) {
    const std::string_view closingPrice = isBuy() ? quote.bid() : quote.ask();
    // A frame whose ask or bid is no price, or none at the symbol's digits, re-prices nothing.
    if (closingPrice == currentPrice || !quote.isAboveZeroAtDigits(priceScale)) return;
    currentPrice = closingPrice;
    // Hands the memo the value the quote has already parsed, so calcute need not read the text
    // again. It must follow the assignment, because the memo ties the value to the new text, and
    // the check above, because the quote's value is dereferenced.
    currentPriceValue_.remember(currentPrice, isBuy() ? *quote.bidValue() : *quote.askValue());
    calcute();
}

void PXMMetaTraderPositionDTO::syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate) {
    // Both rates are tested before either is stored, so a half-readable frame cannot leave a new
    // ask rate beside an old bid rate.
    if (!plainDecimalValue(askRate) || !plainDecimalValue(bidRate)) return;
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
    calcute();
}

// Works out the change from the current texts and replaces the earlier figures, so it has to run
// after any edit of a price, volume, charge or rate. Without both prices the sign is 0 and the
// profit keeps its text.
void PXMMetaTraderPositionDTO::calcute() {
    const bool pricesKnown = !currentPrice.empty() && !openPrice.empty();
    const Decimal& opening = openPriceValue_.valueOf(openPrice);
    Decimal change = Decimal::notANumber();
    // Set even when the prices are missing: from here on u_priceChangeRate shows "--" rather than
    // an empty text.
    figures_.workedOut = true;
    figures_.priceChange.reset();
    figures_.rateOpening.reset();
    if (pricesKnown) {
        change = currentPriceValue_.valueOf(currentPrice).subtract(opening);
        figures_.priceChange = change;
        // A zero opening price is not stored, which keeps the change rate from dividing by zero.
        if (signOf(opening) != 0) figures_.rateOpening = opening;
    }
    // Without these resets the accessors would go on returning the texts of the previous price.
    // The text of the profit without storage is left to profitFromChange, since its figure stays
    // when that method returns early.
    figureTexts_.priceChange.reset();
    figureTexts_.priceChangeRate.reset();
    u_priceCompareResult = signOf(change);
    if (pricesKnown) profitFromChange(change);
}

// Reuses the change calcute stored, so a price edited since then is not noticed here.
void PXMMetaTraderPositionDTO::calcutePorfit() {
    if (figures_.priceChange) profitFromChange(*figures_.priceChange);
}

// Example: a sell of 2 lots opened at 1.1000 and now at 1.0950 has a change of -0.005, turned to
// 0.005. Times 2, times a contract size of 100000 and a bid rate of 1, that is 1000. A commission
// of 7 leaves 993 without storage, and a storage of -3 makes the profit 990.
void PXMMetaTraderPositionDTO::profitFromChange(const Decimal& change) {
    // The ask rate is required even for a gain, which converts at the bid rate.
    if (direction.empty() || profitAskExchangeRate.empty() || volume.empty() || contractSize.empty()) return;
    const Decimal signedChange = isBuy() ? change : negated(change);
    // A gain converts at the bid rate, a loss at the ask rate; a gain without
    // a bid rate cannot be converted, so the server's figure stands.
    const bool loss = signOf(signedChange) < 0;
    const std::string& rateText = loss ? profitAskExchangeRate : profitBidExchangeRate;
    if (rateText.empty()) return;
    const Decimal& rate = loss ? askRateValue_.valueOf(rateText) : bidRateValue_.valueOf(rateText);
    const Decimal lotsChange = signedChange.multiply(volumeValue_.valueOf(volume));
    const Decimal rawProfit = lotsChange.multiply(contractSizeValue_.valueOf(contractSize)).multiply(rate);
    // The charges have opposite signs: commission is subtracted, storage is added, so a negative
    // storage lowers the profit.
    const Decimal withoutStorage = rawProfit.subtract(commissionValue_.valueOf(commission));
    figures_.profitWithOutStorage = withoutStorage;
    figureTexts_.profitWithOutStorage.reset();
    const Decimal total = withoutStorage.add(storageValue_.valueOf(storage));
    profit = total.toPlainString();
    // Text and value are stored as a pair; profitAmount relies on the value belonging to exactly
    // this text.
    writtenProfit_ = profit;
    writtenProfitValue_ = total.isNaN() ? Decimal() : total;
}

// The reference points into the cached text, which the next calcute or syncPosition replaces. A
// caller that keeps the text longer has to copy it.
const std::string& PXMMetaTraderPositionDTO::u_priceChange() const {
    auto& text = figureTexts_.priceChange;
    if (!text) {
        if (figures_.priceChange) {
            const std::string change = figures_.priceChange->toPlainString();
            text = quotedAtDigits(change, priceScale);
        } else {
            text = std::string();
        }
    }
    return *text;
}

std::string PXMMetaTraderPositionDTO::u_shownCurrentPrice() const {
    return quotedAtDigits(currentPrice, priceScale);
}

// Example: a change of 0.005 on an opening price of 1.1 is 0.004545..., rounded to 0.0045 and
// shown as "0.45%".
const std::string& PXMMetaTraderPositionDTO::u_priceChangeRate() const {
    auto& text = figureTexts_.priceChangeRate;
    if (text) return *text;
    if (!figures_.workedOut) {
        text.emplace();
    } else if (!figures_.priceChange || !figures_.rateOpening) {
        text = kNoFigure;
    } else {
        // The ratio is rounded to four places before it becomes a
        // percentage, so the percentage has exactly two places of that ratio.
        const Decimal ratio = figures_.priceChange->divideRounded(*figures_.rateOpening, kChangeRatioScale,
                                                                  Decimal::RoundingMode::Plain);
        text = ratio.multiply(Decimal::hundred()).toFixedString(kPercentScale) + "%";
    }
    return *text;
}

const std::string& PXMMetaTraderPositionDTO::u_profitWithOutStorage() const {
    auto& text = figureTexts_.profitWithOutStorage;
    if (!text) {
        text = figures_.profitWithOutStorage ? figures_.profitWithOutStorage->toPlainString() : std::string();
    }
    return *text;
}

// When decoding or syncPosition has put another text into profit, the comparison fails and the
// text itself is read.
Decimal PXMMetaTraderPositionDTO::profitAmount() const {
    return profit == writtenProfit_ ? writtenProfitValue_ : decimalOrZero(profit);
}

void PXMMetaTraderPositionDTO::syncPosition(const PXMMetaTraderPositionDTO& other) {
    if (other.orderId != orderId) return;
    currentPrice = other.currentPrice;
    profit = other.profit;
    profitAskExchangeRate = other.profitAskExchangeRate;
    profitBidExchangeRate = other.profitBidExchangeRate;
    // Figures and texts are copied together, so the accessors match the copied price without
    // calcute running here. The opening price, volume and charges of this record stay as they are.
    figures_ = other.figures_;
    figureTexts_ = other.figureTexts_;
    u_priceCompareResult = other.u_priceCompareResult;
}

// Compares distances, whatever the side. With an opening price of 1.1 and a take profit of 1.12, a
// price of 1.111 is 0.011 from the opening and 0.009 from the level, so the answer is true; at
// 1.11 both are 0.01 and it is false. The stop loss is tried when the take profit has not already
// decided.
bool PXMMetaTraderPositionDTO::isExceedSLTP() const {
    if ((tp.empty() && sl.empty()) || !figures_.priceChange) return false;
    const Decimal fromOpen = absolute(*figures_.priceChange);
    const Decimal& current = currentPriceValue_.valueOf(currentPrice);
    if (!tp.empty() && exceeds(fromOpen, absolute(current.subtract(tpValue_.valueOf(tp))))) return true;
    if (sl.empty()) return false;
    return exceeds(fromOpen, absolute(current.subtract(slValue_.valueOf(sl))));
}
