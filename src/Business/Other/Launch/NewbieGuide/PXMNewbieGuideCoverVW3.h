#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideBaseCoverView.h"

// The quotation guide's third screenshot page: trade steps 1 and 2 under
// the next-step hint.
class PXMNewbieGuideCoverVW3 : public PXMNewbieGuideBaseCoverView {
public:
    using PXMNewbieGuideBaseCoverView::PXMNewbieGuideBaseCoverView;

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;
};
