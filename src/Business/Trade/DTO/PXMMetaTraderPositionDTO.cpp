#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Decimal.h"

namespace {

using Op = PXMPriceOperationType;

constexpr int kNormalisedDecimals = 6;
constexpr int16_t kChangeRatioScale = 4;
constexpr int16_t kPercentScale = 2;

std::string decimalResult(Op type, const std::string& one, const std::string& two) {
    return calculateTwoPriceOperationWithType(type, one, two).value_or("0");
}

// A price text with at most six decimals and no trailing zeros; what is no
// number (or nothing) becomes "0".
std::string normalisedNumber(const std::string& text) {
    const Decimal value = Decimal::fromString(text);
    if (value.isNaN()) return "0";
    return value.rounded(kNormalisedDecimals, Decimal::RoundingMode::Plain).toPlainString();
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

void PXMMetaTraderPositionDTO::didFinishDecoding() {
    openPrice = normalisedNumber(openPrice);
    currentPrice = normalisedNumber(currentPrice);
    profit = normalisedNumber(profit);
    u_limitLevelPrice = decimalResult(Op::Multiply, std::to_string(limitLevel), tickSize);
    calcute();
}

void PXMMetaTraderPositionDTO::syncAsk(const std::string& ask, const std::string& bid) {
    const std::string& closingPrice = isBuy() ? bid : ask;
    if (closingPrice == currentPrice) return;
    currentPrice = closingPrice;
    calcute();
}

void PXMMetaTraderPositionDTO::syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate) {
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
    calcute();
}

void PXMMetaTraderPositionDTO::calcute() {
    u_priceChange = decimalResult(Op::Subtract, currentPrice, openPrice);
    u_priceCompareResult = signOf(u_priceChange);
    // The ratio is rounded to four places before it becomes a percentage, so
    // the percentage has exactly two places of that ratio.
    const std::string ratio =
        calculateTwoPriceOperationWithType(Op::Divide, u_priceChange, openPrice, kChangeRatioScale).value_or("0");
    u_priceChangeRate =
        calculateTwoPriceOperationWithType(Op::Multiply, ratio, std::string("100"), kPercentScale).value_or("0") + "%";
    calcutePorfit();
}

void PXMMetaTraderPositionDTO::calcutePorfit() {
    if (u_priceChange.empty() || direction.empty() || profitAskExchangeRate.empty()) return;
    const std::string signedChange = isBuy() ? u_priceChange : decimalResult(Op::Multiply, "-1", u_priceChange);
    // A gain converts at the bid rate, a loss at the ask rate.
    const std::string& rate = signOf(signedChange) < 0 ? profitAskExchangeRate : profitBidExchangeRate;
    const std::string lotsChange = decimalResult(Op::Multiply, signedChange, volume);
    const std::string rawProfit = decimalResult(Op::Multiply, decimalResult(Op::Multiply, lotsChange, contractSize), rate);
    u_profitWithOutStorage = decimalResult(Op::Subtract, rawProfit, commission);
    profit = decimalResult(Op::Add, u_profitWithOutStorage, storage);
}

bool PXMMetaTraderPositionDTO::isExceedSLTP() const {
    if (tp.empty() && sl.empty()) return false;
    const std::string fromOpen = absolute(u_priceChange);
    if (!tp.empty() && exceeds(fromOpen, absolute(decimalResult(Op::Subtract, currentPrice, tp)))) return true;
    if (sl.empty()) return false;
    return exceeds(fromOpen, absolute(decimalResult(Op::Subtract, currentPrice, sl)));
}
