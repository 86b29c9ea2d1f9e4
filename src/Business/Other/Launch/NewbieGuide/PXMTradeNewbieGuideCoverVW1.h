#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The trade guide's first page, over the trade tab: the funds and the
// refresh button, then the next-step bubble. The skip button stands at the
// top right.
class PXMTradeNewbieGuideCoverVW1 : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;
};
