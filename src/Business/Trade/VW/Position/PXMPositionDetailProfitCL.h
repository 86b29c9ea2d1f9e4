#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMTTitleValueVW;
struct PXMMetaTraderClosePositionDetailDTO;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Label;
}

// The profit row of a position's or a closed deal's detail: the profit
// headline with its explanation and the amount, then profit before swap,
// swap and commission. An open position's headline is its profit; a closed
// deal's is the sum of its profit, commission and swap as the server booked
// them. A headline above 0 takes the rise colour, anything else (an amount
// that is no number too) the fall colour.
class PXMPositionDetailProfitCL : public PXMBaseTVCL {
public:
    static constexpr double kRowHeight = 150;
    // Where the row of amounts ends.
    static constexpr double kAmountsBottom = 127;

    using PXMBaseTVCL::PXMBaseTVCL;

    void pxm_initUI() override;
    void layoutSubviews() override;

    void setPositionModel(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);
    const std::shared_ptr<PXMMetaTraderPositionDTO>& positionModel() const { return positionModel_; }
    virtual void setClosePositionDetailModel(const std::shared_ptr<PXMMetaTraderClosePositionDetailDTO>& deal);
    const std::shared_ptr<PXMMetaTraderClosePositionDetailDTO>& closePositionDetailModel() const {
        return closePositionDetailModel_;
    }
    // The row's height in a table: the plain row ends 20 pt below its amounts.
    virtual double rowHeight() const { return kRowHeight; }

    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<PXMTTitleValueVW>& profitWithOutStorgeView() const { return profitWithOutStorgeView_; }
    const std::shared_ptr<PXMTTitleValueVW>& swapView() const { return swapView_; }
    const std::shared_ptr<PXMTTitleValueVW>& commissionView() const { return commissionView_; }

private:
    void showAmounts(const std::string& beforeSwap, const std::string& swap, const std::string& commission,
                     const std::string& total);

    std::shared_ptr<PXMMetaTraderPositionDTO> positionModel_;
    std::shared_ptr<PXMMetaTraderClosePositionDetailDTO> closePositionDetailModel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<PXMTTitleValueVW> nameView_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<PXMTTitleValueVW> profitWithOutStorgeView_;
    std::shared_ptr<PXMTTitleValueVW> swapView_;
    std::shared_ptr<PXMTTitleValueVW> commissionView_;
};
