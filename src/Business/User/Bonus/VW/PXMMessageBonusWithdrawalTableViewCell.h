#pragma once

#include "Business/User/Bonus/VW/PXMBonusCashOutTVCL.h"

// The message centre's look of a redemption row: the same texts over the
// full height, the columns 24 from the left over the shorter screen side
// less 48, so that they stand under PXMMessageBonusHeaderView's titles.
class PXMMessageBonusWithdrawalTableViewCell : public PXMBonusCashOutTVCL {
public:
    using PXMBonusCashOutTVCL::PXMBonusCashOutTVCL;

protected:
    std::vector<ui::Rect> columnFrames() const override;
};
