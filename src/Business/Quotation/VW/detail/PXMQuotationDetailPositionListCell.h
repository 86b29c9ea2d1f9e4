#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>

class PXMLabel;
struct PXMMetaTraderPositionDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One open position in the own positions panel of the quote detail page:
// symbol and lots with the side, the open price, an arrow and the live
// price in the colour of its move, the live profit, and a close button that
// hands the tap to the panel. The panel sets the record again after every
// re-pricing; the row draws only what the record holds.
class PXMQuotationDetailPositionListCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 66; }

    // None keeps the row as it was.
    void setModel(std::shared_ptr<PXMMetaTraderPositionDTO> model);
    const std::shared_ptr<PXMMetaTraderPositionDTO>& model() const { return model_; }
    std::function<void()> closeBlock;

    void pxm_initUI() override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMLabel>& sideLabel() const { return sideLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Label>& profitLabel() const { return profitLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

private:
    std::shared_ptr<PXMMetaTraderPositionDTO> model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMLabel> sideLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Label> profitLabel_;
    std::shared_ptr<ui::Button> closeButton_;
};
