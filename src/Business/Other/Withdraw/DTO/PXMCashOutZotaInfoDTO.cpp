#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"

std::string PXMCashOutZotaInfoDTO::bankIdText() const { return std::to_string(bankId); }

void PXMCashOutZotaInfoDTO::describeFields(Fields& fields) {
    fields("bankAccountType", bankAccountType);
    fields("bankAccountTypeDesc", bankAccountTypeDesc);
    fields("bankBranch", bankBranch);
    fields("bankId", bankId);
    fields("bankName", bankName);
    fields("bankRoutingNumber", bankRoutingNumber);
    fields("bankAccountNumber", bankAccountNumber);
    fields("name", name);
    fields("nameInKatakana", nameInKatakana);
}
