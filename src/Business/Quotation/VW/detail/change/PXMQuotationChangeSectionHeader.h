#pragma once

#include "Business/Base/PXMBaseTableViewHFVW.h"

#include <memory>

namespace ui {
class Label;
}

// The column titles above the change-symbol rows: the product on the left,
// price and change (split by "/") on the right, over the rows' two figures.
class PXMQuotationChangeSectionHeader : public PXMBaseTableViewHFVW {
public:
    using PXMBaseTableViewHFVW::PXMBaseTableViewHFVW;

    static double tableViewHeaderFooterViewHeight() { return 24; }

    const std::shared_ptr<ui::Label>& leftLabel() const { return leftLabel_; }
    const std::shared_ptr<ui::Label>& rightLabel() const { return rightLabel_; }

    // PXMBaseTableViewHFVW overrides:
    void p_setupViews() override;

private:
    std::shared_ptr<ui::Label> leftLabel_;
    std::shared_ptr<ui::Label> rightLabel_;
};
