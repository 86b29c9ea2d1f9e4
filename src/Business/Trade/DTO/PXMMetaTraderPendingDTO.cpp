#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"
#include "Util/Quotation/PXMMarketUtil.h"

void PXMMetaTraderPendingDTO::describeFields(Fields& fields) {
    fields("pendingPrice", pendingPrice);
    fields("currentPrice", currentPrice);
    fields("direction", direction);
    fields("time", time);
    fields("orderId", orderId);
    fields("sl", sl);
    fields("symbol", symbol);
    fields("tp", tp);
    fields("volume", volume);
    fields("symbolDesc", symbolDesc);
    fields("tradeOpen", tradeOpen);
    fields("nextOpenTime", nextOpenTime);
    fields("tickSize", tickSize);
    fields("priceScale", priceScale);
    fields("limitLevel", limitLevel);
    fields("profitAskExchangeRate", profitAskExchangeRate);
    fields("profitBidExchangeRate", profitBidExchangeRate);
    fields("contractSize", contractSize);
    fields("type", type);
}

void PXMMetaTraderPendingDTO::didFinishDecoding() {
    // The holdings answer may carry no current price (or a 0 for none): that
    // price is not known yet, and must never show as 0.
    currentPrice = normalisedTradePrice(currentPrice);
    if (!isAboveZeroDecimalText(currentPrice)) currentPrice.clear();
    for (std::string* amount :
         {&pendingPrice, &sl, &tp, &volume, &tickSize, &profitAskExchangeRate, &profitBidExchangeRate, &contractSize}) {
        *amount = tradeDecimalText(*amount);
    }
    // The order's prices read at the symbol's digits, beside its quotes.
    for (std::string* price : {&pendingPrice, &currentPrice, &sl, &tp}) *price = pricePaddedToScale(*price, priceScale.value_or(0));
    u_limitLevelPrice = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply,
                                                           std::to_string(limitLevel), tickSize)
                            .value_or("0");
    u_RiseType = kRiseNone;
}

void PXMMetaTraderPendingDTO::syncAsk(const std::string& ask, const std::string& bid) {
    if (!plainDecimalValue(ask) || !plainDecimalValue(bid)) return;
    const std::string& sent = isBuy() ? ask : bid;
    // A price written past the symbol's digits is shown at them.
    const std::string openingPrice = quotedAtDigits(sent, priceScale);
    if (openingPrice == currentPrice) return;
    // The first price known is no move.
    const int order = currentPrice.empty() ? 0 : PXMMarketUtil::compare(openingPrice, currentPrice);
    u_RiseType = order > 0 ? kRiseUp : (order < 0 ? kRiseDown : kRiseNone);
    currentPrice = openingPrice;
}

void PXMMetaTraderPendingDTO::syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate) {
    if (!plainDecimalValue(askRate) || !plainDecimalValue(bidRate)) return;
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
}
