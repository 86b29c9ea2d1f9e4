/*
 * Decodes a closed deal and adds up its money texts on request. didFinishDecoding cleans the
 * decimal texts, pads the prices and builds the mark record; u_profit and u_netResult then work
 * from those cleaned texts and store nothing.
 */
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Extension/NSString+Decimal.h"

std::string PXMMetaTraderClosePositionDTO::u_profit() const {
    // Keeps a deal without either value apart from one whose sum is zero.
    if (profit.empty() && storage.empty()) return "";
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, profit, storage).value_or("");
}

std::string PXMMetaTraderClosePositionDTO::u_netResult() const {
    // Adds in two steps: a profit of 12.5, a commission of -1 and a storage of -0.3 give 11.5
    // first and then 11.2.
    const auto withCommission = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, profit, commission);
    return calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, withCommission, storage).value_or("");
}

bool PXMMetaTraderClosePositionDTO::u_show_unread_flags() const {
    // The comparison is exact and case-sensitive, so an empty type or "sl" gives false.
    return closeType == kCloseTypeStopLoss || closeType == kCloseTypeTakeProfit || closeType == kCloseTypeStopOut;
}

void PXMMetaTraderClosePositionDTO::describeFields(Fields& fields) {
    fields("closePrice", closePrice);
    fields("closeType", closeType);
    fields("closeTime", closeTime);
    fields("commission", commission);
    fields("dealId", dealId);
    fields("mark", mark);
    fields("openDirection", openDirection);
    fields("openPrice", openPrice);
    fields("openTime", openTime);
    fields("priceScale", priceScale);
    fields("profit", profit);
    fields("sl", sl);
    fields("storage", storage);
    fields("symbol", symbol);
    fields("tp", tp);
    fields("volume", volume);
    fields("symbolDesc", symbolDesc);
}

// The order matters: padding comes second, so it works on texts already cleaned. Commission,
// profit, storage and volume are cleaned but not padded, since the symbol's digits apply to prices
// only.
void PXMMetaTraderClosePositionDTO::didFinishDecoding() {
    for (std::string* amount : {&closePrice, &commission, &openPrice, &profit, &sl, &storage, &tp, &volume}) {
        *amount = tradeDecimalText(*amount);
    }
    // Prices and levels read at the symbol's digits, as the trader saw them
    // while the position was open.
    for (std::string* price : {&openPrice, &closePrice, &sl, &tp}) *price = pricePaddedToScale(*price, priceScale);
    u_mark = PXMTradeMarkDTO::fromMark(mark);
}
