#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"

#include <memory>
#include <optional>

class PXMUserFundsCardView;

// The Me tab's cash-back row: the trading-bonus summary's bonus on a money
// card, 36 pt high with 15 pt below. The trading-bonus page is not part of
// the app yet, so the card offers no tap.
class PXMUserCashbackTVCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void setModel(const std::optional<PXMUserBonusDTO>& model);

    const std::shared_ptr<PXMUserFundsCardView>& cashback() const { return cashback_; }

private:
    std::optional<PXMUserBonusDTO> model_;
    std::shared_ptr<PXMUserFundsCardView> cashback_;
};
