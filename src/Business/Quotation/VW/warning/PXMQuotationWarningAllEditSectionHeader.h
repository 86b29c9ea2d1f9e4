#pragma once

#include "Business/Quotation/VW/warning/PXMMarketWarningAllSNHD.h"

#include <functional>
#include <memory>

namespace ui {
class ImageView;
}

// The symbol header of the manage mode: a select box before the code. A tap
// anywhere on the header inverts the box and reports the new state;
// setSelectFlag only shows one.
class PXMQuotationWarningAllEditSectionHeader : public PXMMarketWarningAllSNHD {
public:
    using SelectBlock = std::function<void(bool selected)>;
    static constexpr double kBoxSize = 12;

    using PXMMarketWarningAllSNHD::PXMMarketWarningAllSNHD;

    bool selectFlag() const { return selectFlag_; }
    void setSelectFlag(bool selected);
    void setBlock(SelectBlock block) { block_ = std::move(block); }
    const std::shared_ptr<ui::ImageView>& selectedB() const { return selectedB_; }

    // PXMBaseTableViewHFVW overrides:
    void p_setupViews() override;

protected:
    double symbolLeft() const override { return 36; }
    void tapped() override;

private:
    bool selectFlag_ = false;
    SelectBlock block_;
    std::shared_ptr<ui::ImageView> selectedB_;
};
