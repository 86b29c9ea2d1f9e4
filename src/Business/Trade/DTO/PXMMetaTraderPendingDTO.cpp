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
    currentPrice = normalisedTradePrice(currentPrice);
    for (std::string* amount :
         {&pendingPrice, &sl, &tp, &volume, &tickSize, &profitAskExchangeRate, &profitBidExchangeRate, &contractSize}) {
        *amount = tradeDecimalText(*amount);
    }
    // The order's prices read at the symbol's digits, beside its quotes.
    for (std::string* price : {&pendingPrice, &currentPrice, &sl, &tp}) *price = tradePriceAtScale(*price, priceScale);
    u_limitLevelPrice = calculateTwoPriceOperationWithType(PXMPriceOperationType::Multiply,
                                                           std::to_string(limitLevel), tickSize)
                            .value_or("0");
    u_RiseType = kRiseNone;
}

void PXMMetaTraderPendingDTO::syncAsk(const std::string& ask, const std::string& bid) {
    if (!plainDecimalValue(ask) || !plainDecimalValue(bid)) return;
    const std::string& openingPrice = isBuy() ? ask : bid;
    if (openingPrice == currentPrice) return;
    const int order = PXMMarketUtil::compare(openingPrice, currentPrice);
    u_RiseType = order > 0 ? kRiseUp : (order < 0 ? kRiseDown : kRiseNone);
    currentPrice = openingPrice;
}

void PXMMetaTraderPendingDTO::syncProfitRateWithAskRate(const std::string& askRate, const std::string& bidRate) {
    if (!plainDecimalValue(askRate) || !plainDecimalValue(bidRate)) return;
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
}
