#pragma once

#include "Business/Other/Quel/VW/USDT/PXMUSDTListTVCL.h"

// A crypto network that cannot take the deposit: a red "!" badge before its
// limits, which read in red. The row takes no touches.
class PXMUSDTUnAvaiableListTableViewCell : public PXMUSDTListTVCL {
public:
    using PXMUSDTListTVCL::PXMUSDTListTVCL;

    const std::shared_ptr<ui::Label>& badgeLabel() const { return badgeLabel_; }

protected:
    void placeMarkLabel() override;

private:
    std::shared_ptr<ui::Label> badgeLabel_;
};
