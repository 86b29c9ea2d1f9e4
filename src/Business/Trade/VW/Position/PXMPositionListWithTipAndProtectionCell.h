/*
 * Combines the publish strip with the protection badge by adding the badge's height to the strip
 * row's and moving the title.
 */
#pragma once

#include "Business/Trade/VW/Position/PXMPositionListProtectCell.h"
#include "Business/Trade/VW/Position/PXMPositionListWithTipCell.h"

// A publishable position under loss protection: the badge and the strip.
class PXMPositionListWithTipAndProtectionCell : public PXMPositionListWithTipCell {
public:
    // Static, so it hides the inherited version instead of overriding it: the caller must name
    // this class.
    static double tableViewRowHeight() {
        return PXMPositionListWithTipCell::tableViewRowHeight() + PXMPositionListProtectCell::kBadgeHeight;
    }

    using PXMPositionListWithTipCell::PXMPositionListWithTipCell;

    void pxm_initUI() override;
    const std::shared_ptr<ui::Button>& protectionButton();

protected:
    double titleTop() const override { return PXMPositionListProtectCell::kProtectedTitleTop; }

private:
    std::shared_ptr<ui::Button> protectionButton_;
};
