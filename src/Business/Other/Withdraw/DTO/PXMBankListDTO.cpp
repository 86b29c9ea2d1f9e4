/*
 * Pairs each text of a bank entry with its key in the record.
 */
#include "Business/Other/Withdraw/DTO/PXMBankListDTO.h"

void PXMBankListDTO::describeFields(Fields& fields) {
    fields("bankId", bankId);
    fields("bankName", bankName);
    fields("countryCode", countryCode);
    fields("locationId", locationId);
}
