#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMTTitleValueVW;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Label;
}

// The profit row of a position's detail: the profit headline with its
// explanation and the amount, then profit before swap, swap and commission.
// A profit above 0 takes the rise colour, anything else the fall colour.
class PXMPositionDetailProfitCL : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 150;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    void setPositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    const std::shared_ptr<PXMMetaTraderPositionDTO>& positionModel() const { return positionModel_; }

    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<PXMTTitleValueVW>& profitWithOutStorgeView() const { return profitWithOutStorgeView_; }
    const std::shared_ptr<PXMTTitleValueVW>& swapView() const { return swapView_; }
    const std::shared_ptr<PXMTTitleValueVW>& commissionView() const { return commissionView_; }

private:
    std::shared_ptr<PXMMetaTraderPositionDTO> positionModel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<PXMTTitleValueVW> nameView_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<PXMTTitleValueVW> profitWithOutStorgeView_;
    std::shared_ptr<PXMTTitleValueVW> swapView_;
    std::shared_ptr<PXMTTitleValueVW> commissionView_;
};
