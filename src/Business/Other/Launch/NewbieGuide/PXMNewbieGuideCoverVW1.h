#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The quotation guide's first screenshot page: adding to the watchlist,
// the detail page, the choice of a market or pending order and of sell or
// buy, then the next-step hint. The skip button stays at the top left.
class PXMNewbieGuideCoverVW1 : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;
};
