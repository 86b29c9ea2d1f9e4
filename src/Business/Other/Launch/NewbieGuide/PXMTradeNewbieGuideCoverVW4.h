#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideLastCoverView.h"

// The trade guide's last page, over the history: closed deals, fund records and a product row, beside the two buttons.
class PXMTradeNewbieGuideCoverVW4 : public PXMNewbieGuideLastCoverView {
public:
    using PXMNewbieGuideLastCoverView::PXMNewbieGuideLastCoverView;

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;
};
