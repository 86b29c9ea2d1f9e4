#pragma once

#include "Business/Other/Withdraw/DTO/PXMBankListDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutBankPickerVC.h"

#include <functional>
#include <memory>

// The bank picker of the user's own withdrawal account: the withdrawal bank
// list, by "bankId" and "bankName", with its own recent banks.
class PXMOldCashOutAuthSelectBankVC : public PXMCashOutBankPickerVC {
public:
    using SelectBankBlock = std::function<void(const PXMBankListDTO& bank)>;

    PXMOldCashOutAuthSelectBankVC();

    SelectBankBlock selectBankBlock;

protected:
    // PXMCashOutBankPickerVC overrides:
    void didPick(const Record& record) override;
};
