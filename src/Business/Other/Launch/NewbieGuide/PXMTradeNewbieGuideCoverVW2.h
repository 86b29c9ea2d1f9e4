#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The trade guide's second page, over the open positions: the list, a
// product row, its stop loss and take profit, and closing. The skip button
// stands at the top right.
class PXMTradeNewbieGuideCoverVW2 : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;
};
