/*
 * Pairs an account type's code and display text with their keys.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaACTTypeDTO.h"

void PXMCashOutZotaACTTypeDTO::describeFields(Fields& fields) {
    fields("accountType", accountType);
    fields("accountTypeDesc", accountTypeDesc);
}
