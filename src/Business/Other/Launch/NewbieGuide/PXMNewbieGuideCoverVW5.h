#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewbieGuideLastCoverView.h"

// The quotation guide's last screenshot page: a tip on pending orders beside the two buttons.
class PXMNewbieGuideCoverVW5 : public PXMNewbieGuideLastCoverView {
public:
    using PXMNewbieGuideLastCoverView::PXMNewbieGuideLastCoverView;

protected:
    // PXMNewbieGuideBaseCoverView overrides:
    void p_setupViews() override;
};
