#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The overlay of the quotation guide's screenshot form: the quotation text
// across the page under the status bar and "Btn_IKnow", which runs
// iknowBlock. It has no skip button.
class PXMNewbieGuideCoverVWNew : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

    void setIknowBlock(Block block) { iknowBlock_ = std::move(block); }
    void iknowAction();

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;

private:
    Block iknowBlock_;
};
