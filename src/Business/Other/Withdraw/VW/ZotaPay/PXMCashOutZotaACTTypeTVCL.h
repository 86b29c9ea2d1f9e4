#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutZotaACTTypeDTO.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

// One account type of the account-type sheet: its text, on a grey pill while chosen.
class PXMCashOutZotaACTTypeTVCL : public PXMBaseTVCL {
public:
    static double tableViewRowHeight() { return 54; }

    using PXMBaseTVCL::PXMBaseTVCL;

    const std::optional<PXMCashOutZotaACTTypeDTO>& type() const { return type_; }
    void setType(const PXMCashOutZotaACTTypeDTO& type);
    void selectCell(bool selected);

    const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
    const std::shared_ptr<ui::Label>& textLable() const { return textLable_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;

private:
    std::optional<PXMCashOutZotaACTTypeDTO> type_;
    std::shared_ptr<ui::View> bgView_;
    std::shared_ptr<ui::Label> textLable_;
};
