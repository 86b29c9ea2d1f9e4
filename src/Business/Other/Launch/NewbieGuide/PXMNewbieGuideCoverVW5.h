#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The quotation guide's last screenshot page: a tip on pending orders, with
// "Btn_IKnow", which runs iknowBlock, and "Guide_See_Again_Text", which runs
// againBlock. It has no skip button.
class PXMNewbieGuideCoverVW5 : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

    void setIknowBlock(Block block) { iknowBlock_ = std::move(block); }
    void setAgainBlock(Block block) { againBlock_ = std::move(block); }
    void iknowAction();
    void againAction();

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;

private:
    Block iknowBlock_;
    Block againBlock_;
};
