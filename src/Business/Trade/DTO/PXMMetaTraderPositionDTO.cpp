#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"

#include <utility>

namespace {

using Op = PXMPriceOperationType;

constexpr int16_t kChangeRatioScale = 4;
// What a price sent as a list or an object is kept as until it is normalised
// to empty.
constexpr const char* kNotAPrice = "-";
constexpr int16_t kPercentScale = 2;

std::string decimalResult(Op type, const std::string& one, const std::string& two) {
    return calculateTwoPriceOperationWithType(type, one, two).value_or("0");
}

// -1, 0 or 1 by the sign of a decimal text; what is no number counts as 0.
int64_t signOf(const std::string& text) {
    const Decimal value = Decimal::fromString(text);
    if (value.isNaN() || value.isZero()) return 0;
    return value.isNegative() ? -1 : 1;
}

std::string absolute(const std::string& text) {
    return signOf(text) < 0 ? decimalResult(Op::Multiply, text, "-1") : text;
}

bool exceeds(const std::string& one, const std::string& two) {
    return signOf(decimalResult(Op::Subtract, one, two)) > 0;
}

}  // namespace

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

void PXMMetaTraderPositionDTO::modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) {
    for (const auto& [key, price] : {std::pair{"openPrice", &openPrice}, std::pair{"currentPrice", &currentPrice},
                                     std::pair{"profit", &profit}}) {
        if (json.contains(key) && json[key].is_structured()) *price = kNotAPrice;
    }
}

void PXMMetaTraderPositionDTO::didFinishDecoding() {
    openPrice = normalisedTradePrice(openPrice);
    currentPrice = normalisedTradePrice(currentPrice);
    profit = normalisedTradePrice(profit);
    for (std::string* amount : {&commission, &contractSize, &margin, &profitAskExchangeRate, &profitBidExchangeRate, &sl,
                                &storage, &tp, &volume, &volumeSize, &tickSize}) {
        *amount = tradeDecimalText(*amount);
    }
    u_limitLevelPrice = decimalResult(Op::Multiply, std::to_string(limitLevel), tickSize);
    u_mark = PXMTradeMarkDTO::fromMark(mark);
    calcute();
}

void PXMMetaTraderPositionDTO::syncAsk(const std::string& ask, const std::string& bid) {
    // A frame whose ask or bid is no price re-prices nothing.
    if (!isPlainDecimalText(ask) || !isPlainDecimalText(bid)) return;
    const std::string& closingPrice = isBuy() ? bid : ask;
    if (closingPrice == currentPrice) return;
    currentPrice = closingPrice;
    calcute();
}

void PXMMetaTraderPositionDTO::syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate) {
    if (!isPlainDecimalText(askRate) || !isPlainDecimalText(bidRate)) return;
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
    calcute();
}

void PXMMetaTraderPositionDTO::calcute() {
    const bool pricesKnown = !currentPrice.empty() && !openPrice.empty();
    u_priceChange = pricesKnown ? decimalResult(Op::Subtract, currentPrice, openPrice) : "";
    u_priceCompareResult = signOf(u_priceChange);
    if (u_priceChange.empty() || signOf(openPrice) == 0) {
        u_priceChangeRate = kNoFigure;
    } else {
        // The ratio is rounded to four places before it becomes a
        // percentage, so the percentage has exactly two places of that ratio.
        const std::string ratio =
            calculateTwoPriceOperationWithType(Op::Divide, u_priceChange, openPrice, kChangeRatioScale).value_or("0");
        u_priceChangeRate =
            calculateTwoPriceOperationWithType(Op::Multiply, ratio, std::string("100"), kPercentScale).value_or("0") +
            "%";
    }
    calcutePorfit();
}

void PXMMetaTraderPositionDTO::calcutePorfit() {
    if (u_priceChange.empty() || direction.empty() || profitAskExchangeRate.empty() || volume.empty() ||
        contractSize.empty()) {
        return;
    }
    const std::string signedChange = isBuy() ? u_priceChange : decimalResult(Op::Multiply, "-1", u_priceChange);
    // A gain converts at the bid rate, a loss at the ask rate; a gain without
    // a bid rate cannot be converted, so the server's figure stands.
    const std::string& rate = signOf(signedChange) < 0 ? profitAskExchangeRate : profitBidExchangeRate;
    if (rate.empty()) return;
    const std::string lotsChange = decimalResult(Op::Multiply, signedChange, volume);
    const std::string rawProfit = decimalResult(Op::Multiply, decimalResult(Op::Multiply, lotsChange, contractSize), rate);
    u_profitWithOutStorage = decimalResult(Op::Subtract, rawProfit, commission);
    profit = decimalResult(Op::Add, u_profitWithOutStorage, storage);
}

void PXMMetaTraderPositionDTO::syncPosition(const PXMMetaTraderPositionDTO& other) {
    if (other.orderId != orderId) return;
    currentPrice = other.currentPrice;
    profit = other.profit;
    profitAskExchangeRate = other.profitAskExchangeRate;
    profitBidExchangeRate = other.profitBidExchangeRate;
    u_profitWithOutStorage = other.u_profitWithOutStorage;
    u_priceChange = other.u_priceChange;
    u_priceChangeRate = other.u_priceChangeRate;
    u_priceCompareResult = other.u_priceCompareResult;
}

bool PXMMetaTraderPositionDTO::isExceedSLTP() const {
    if ((tp.empty() && sl.empty()) || u_priceChange.empty()) return false;
    const std::string fromOpen = absolute(u_priceChange);
    if (!tp.empty() && exceeds(fromOpen, absolute(decimalResult(Op::Subtract, currentPrice, tp)))) return true;
    if (sl.empty()) return false;
    return exceeds(fromOpen, absolute(decimalResult(Op::Subtract, currentPrice, sl)));
}
