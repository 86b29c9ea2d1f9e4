#pragma once

#include "Business/Other/Account/VW/new/PXMBonusQuitAlert.h"

#include <string>

// Asks a user leaving identity verification to stay for the cash bonus
// that passing it brings (the identity status's bonus). Give up returns to
// the root of the current navigation stack.
class PXMKycQuitAlert : public PXMBonusQuitAlert {
protected:
    // PXMBonusQuitAlert overrides:
    std::string bonusAmount() const override;
    ui::AttributedString subTitleText() const override;
    DismissBlock leaveFlowBlock() const override;
};
