#pragma once

#include "Business/Base/PXMBaseTVCL.h"

#include <functional>
#include <memory>

class PXMLabel;
class PXMTitleValueNewView;
struct PXMMetaTraderPendingDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One pending order in the own positions panel of the quote detail page:
// symbol and lots with the side, the order price and the live price in the
// colour of its last move, and a cancel button that hands the tap to the
// panel.
class PXMQuotationDetailPendingListCell : public PXMBaseTVCL {
public:
    using PXMBaseTVCL::PXMBaseTVCL;

    static double tableViewRowHeight() { return 84; }

    // None keeps the row as it was.
    void setModel(std::shared_ptr<PXMMetaTraderPendingDTO> model);
    const std::shared_ptr<PXMMetaTraderPendingDTO>& model() const { return model_; }
    std::function<void()> closeBlock;

    void pxm_initUI() override;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMLabel>& sideLabel() const { return sideLabel_; }
    const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    const std::shared_ptr<PXMTitleValueNewView>& pendingPriceView() const { return pendingPriceView_; }
    const std::shared_ptr<PXMTitleValueNewView>& currentPriceView() const { return currentPriceView_; }

private:
    std::shared_ptr<PXMMetaTraderPendingDTO> model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMLabel> sideLabel_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<PXMTitleValueNewView> pendingPriceView_;
    std::shared_ptr<PXMTitleValueNewView> currentPriceView_;
};
