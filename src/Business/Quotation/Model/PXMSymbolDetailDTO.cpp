/*
 * Binds the day's trade details and borrows the shortening of PXMSymbolDTO, so "1500" reads
 * "1.50K" here too and an absent figure reads "".
 */
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"

#include "Business/Quotation/Model/PXMSymbolDTO.h"

std::string PXMSymbolDetailDTO::u_amount() const { return PXMSymbolDTO::p_handle(amount); }

std::string PXMSymbolDetailDTO::u_volume() const { return PXMSymbolDTO::p_handle(volume); }

void PXMSymbolDetailDTO::describeFields(Fields& fields) {
    fields("buy", buy);
    fields("c", c);
    fields("h", h);
    fields("o", o);
    fields("l", l);
    fields("sell", sell);
    fields("amount", amount);
    fields("volume", volume);
}
