#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryRewardFlowDTO.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

// One payment of a month in its card's inner list: the amount, how it was
// received (automatically or claimed) and when; or, as the list's first
// row, the column titles.
class PXMCashHistoryRewardFlowCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 38; }

    // "$" and the amount without trailing zeros ($12.5 for 12.50, $0 for
    // none), "Invite_Auto_Claim" for "AUTO" and "Invite_Manual_Claim" for
    // anything else, the time as "MM-dd HH:mm".
    void setModel(const PXMEnticeCashHistoryRewardFlowDTO& model);
    // The column titles in the subtitle colour.
    void titleStyle();

    const std::optional<PXMEnticeCashHistoryRewardFlowDTO>& model() const { return model_; }
    const std::shared_ptr<ui::Label>& leftLabel() const { return leftLabel_; }
    const std::shared_ptr<ui::Label>& centerLabel() const { return centerLabel_; }
    const std::shared_ptr<ui::Label>& rightLabel() const { return rightLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    void setLabelsColor(const ui::Color& color);

    std::optional<PXMEnticeCashHistoryRewardFlowDTO> model_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::Label> leftLabel_;
    std::shared_ptr<ui::Label> centerLabel_;
    std::shared_ptr<ui::Label> rightLabel_;
};
