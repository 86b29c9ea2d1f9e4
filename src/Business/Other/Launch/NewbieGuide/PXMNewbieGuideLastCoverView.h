#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The last page of a screenshot guide: no skip button, but "Btn_IKnow",
// which runs iknowBlock, 13 above "Guide_See_Again_Text", which runs
// againBlock (see addLastPageButtons). Without a block a tap does nothing.
class PXMNewbieGuideLastCoverView : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

    void setIknowBlock(Block block) { iknowBlock_ = std::move(block); }
    void setAgainBlock(Block block) { againBlock_ = std::move(block); }
    void iknowAction();
    void againAction();

protected:
    // Hides the skip button and adds the two buttons.
    void addLastPageButtons();

private:
    Block iknowBlock_;
    Block againBlock_;
};
