#pragma once

#include "Business/Trade/VW/Position/PXMPositionListTVCL.h"

// A position that may be published for copy trading: the card with a
// call-to-action strip below it; a tap on the strip runs onFollowBlock.
class PXMPositionListWithTipCell : public PXMPositionListTVCL {
public:
    static constexpr double kStripHeight = 34;
    static double tableViewRowHeight() { return PXMPositionListTVCL::tableViewRowHeight() + kStripHeight; }

    using PXMPositionListTVCL::PXMPositionListTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    void setOnFollowBlock(ActionBlock block) { onFollowBlock_ = std::move(block); }
    const std::shared_ptr<ui::Button>& tipButton() const { return tipButton_; }

protected:
    double cardBottomInset() const override { return 44; }

private:
    ActionBlock onFollowBlock_;
    std::shared_ptr<ui::View> tipButtonBackgroundView_;
    std::shared_ptr<ui::Button> tipButton_;
};
