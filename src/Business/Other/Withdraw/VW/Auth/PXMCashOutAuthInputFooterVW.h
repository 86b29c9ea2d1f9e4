#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"

// The rounded bottom of a section card of the withdrawal account forms, and
// the gap before the next card.
class PXMCashOutAuthInputFooterVW : public PXMBaseTableViewHFVW {
public:
    static double tableViewHeaderFooterViewHeight() { return 26; }

    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    // PXMBaseTableViewHFVW overrides:
    void p_setupViews() override;
};
