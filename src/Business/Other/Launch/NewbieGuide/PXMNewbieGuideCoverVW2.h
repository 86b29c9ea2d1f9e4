#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The quotation guide's second screenshot page: a tip on the chart line
// and the next-step hint.
class PXMNewbieGuideCoverVW2 : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;
};
