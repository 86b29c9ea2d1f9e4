#pragma once

#include "Business/Other/Withdraw/DTO/PXMCashOutZotaBankDTO.h"
#include "Business/Other/Withdraw/VC/Auth/PXMCashOutBankPickerVC.h"

#include <functional>
#include <memory>

// The bank picker of the gateway withdrawal account: the gateway's banks for
// withdrawals ("ZOTA", "WITHDRAW"), by "id" and "name", with the user's own
// recent gateway banks.
class PXMCashOutAuthSelectBankVC : public PXMCashOutBankPickerVC {
public:
    static constexpr const char* kChannel = "ZOTA";
    static constexpr const char* kOperationType = "WITHDRAW";

    using SelectBankBlock = std::function<void(const std::shared_ptr<const PXMCashOutZotaBankDTO>& bank)>;

    PXMCashOutAuthSelectBankVC();

    void setSelectBankBlock(SelectBankBlock block) { selectBankBlock_ = std::move(block); }

protected:
    // PXMCashOutBankPickerVC overrides:
    void didPick(const Record& record) override;

private:
    SelectBankBlock selectBankBlock_;
};
