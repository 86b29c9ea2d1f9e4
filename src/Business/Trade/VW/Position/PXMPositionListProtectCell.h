#pragma once

#include "Business/Trade/VW/Position/PXMPositionListTVCL.h"

// A position under loss protection: the card with the protection badge in
// its top-left corner; a tap on the badge explains the mark in a sheet.
class PXMPositionListProtectCell : public PXMPositionListTVCL {
public:
    static constexpr double kBadgeHeight = 30;
    static double tableViewRowHeight() { return PXMPositionListTVCL::tableViewRowHeight() + kBadgeHeight; }

    using PXMPositionListTVCL::PXMPositionListTVCL;

    void pxm_initUI() override;
    const std::shared_ptr<ui::Button>& protectionButton();

    // The badge of a card, shared with the publishable protected row: it
    // shows the mark of the cell's position when tapped.
    static std::shared_ptr<ui::Button> makeProtectionButton(PXMPositionListTVCL& cell);
    static constexpr double kProtectedTitleTop = 32;

protected:
    double titleTop() const override { return kProtectedTitleTop; }

private:
    std::shared_ptr<ui::Button> protectionButton_;
};
