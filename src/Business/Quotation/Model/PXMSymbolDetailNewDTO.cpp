/*
 * Binds the quote detail's JSON keys and totals the holdings that the screen adds.
 */
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"

#include "Extension/NSString+Decimal.h"

std::string PXMSymbolDetailNewDTO::u_profit() const {
    // Starting from "0" makes an empty position list read "0"; each sum is fed back as the next
    // operand, so no double takes part.
    std::optional<std::string> sum = "0";
    for (const auto& position : u_tradingHoldPositionList) {
        sum = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, sum, position.profit);
    }
    return sum.value_or("0");
}

int64_t PXMSymbolDetailNewDTO::u_data_count() const {
    return static_cast<int64_t>(u_tradingHoldPositionList.size() + u_tradingPendingList.size());
}

void PXMSymbolDetailNewDTO::describeFields(Fields& fields) {
    fields("symbolCode", symbolCode);
    fields("priceDiff", priceDiff);
    fields("priceRiseFallList", priceRiseFallList);
    fields("symbolPriceList", symbolPriceList);
    fields("symbolTradeDetailsDTO", symbolTradeDetailsDTO);
    fields("symbolTradeInfoDTO", symbolTradeInfoDTO);
}
