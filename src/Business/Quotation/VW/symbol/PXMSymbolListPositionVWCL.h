#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <memory>

class PXMLabel;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One open position in the positions panel under a list row: the buy/sell
// chip, symbol and lots, the floating profit and a close button that closes
// the whole position through the trading-account service (or, with the
// market closed, tells when it opens again).
class PXMSymbolListPositionVWCL : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 30; }

    // None keeps the views as they were.
    void setModel(std::shared_ptr<PXMMetaTraderPositionDTO> model);
    const std::shared_ptr<PXMMetaTraderPositionDTO>& model() const { return model_; }
    // The close button's action.
    void p_close(const std::shared_ptr<PXMMetaTraderPositionDTO>& position);

    void pxm_initUI() override;

    const std::shared_ptr<PXMLabel>& sideLabel() const { return sideLabel_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    std::shared_ptr<PXMMetaTraderPositionDTO> model_;
    std::shared_ptr<PXMLabel> sideLabel_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<ui::Button> closeButton_;
};
