/*
 * Maps a money movement's three fields and normalises the amount once they have been read.
 */
#include "Business/Trade/DTO/PXMCapitalFlowDTO.h"

#include "Business/Trade/DTO/PXMTradeDecimalText.h"

void PXMCapitalFlowDTO::describeFields(Fields& fields) {
    fields("amount", amount);
    fields("time", time);
    fields("desc", desc);
}

void PXMCapitalFlowDTO::didFinishDecoding() { amount = tradeDecimalText(amount); }
