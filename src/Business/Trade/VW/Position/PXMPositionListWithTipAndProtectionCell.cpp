/*
 * Extends the publishable row with a loss-protection badge: the inherited views are built first,
 * then the lazy getter makes the badge once.
 */
#include "Business/Trade/VW/Position/PXMPositionListWithTipAndProtectionCell.h"

void PXMPositionListWithTipAndProtectionCell::pxm_initUI() {
    PXMPositionListWithTipCell::pxm_initUI();
    protectionButton();
}

const std::shared_ptr<ui::Button>& PXMPositionListWithTipAndProtectionCell::protectionButton() {
    if (!protectionButton_) protectionButton_ = PXMPositionListProtectCell::makeProtectionButton(*this);
    return protectionButton_;
}
