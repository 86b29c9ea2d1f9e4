#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>
#include <optional>
#include <string>

class PXMUserFundsCardView;

// The Me tab's piggy-bank row: the balance on a money card, 36 pt high with
// 15 pt below. A tap on the row opens the piggy bank.
class PXMUserPiggyBankTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void setPiggyBankAmount(const std::optional<std::string>& amount);

    const std::shared_ptr<PXMUserFundsCardView>& piggybank() const { return piggybank_; }

private:
    std::shared_ptr<PXMUserFundsCardView> piggybank_;
};
