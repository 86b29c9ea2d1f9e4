#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankDTO.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutZotaInfoDTO.h"

std::shared_ptr<PXMCashOutZotaBankDTO> PXMCashOutZotaBankDTO::bankOf(const PXMCashOutZotaInfoDTO& account) {
    auto bank = std::make_shared<PXMCashOutZotaBankDTO>();
    bank->id = account.bankIdText();
    bank->name = account.bankName;
    return bank;
}

void PXMCashOutZotaBankDTO::describeFields(Fields& fields) {
    fields("name", name);
    fields("id", id);
}
