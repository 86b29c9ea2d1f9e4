#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "core/NotificationCenter.h"

#include <memory>

struct PXMSymbolDTO;
namespace ui {
class Button;
class Label;
}  // namespace ui

// A symbol row of the change-symbol list: watch star, code, bid and day
// change. The row listens to the quote feed from creation to release (also
// while it waits for reuse) and redraws itself for quotes of its own symbol
// only, so a quote never reloads the list. The star goes through the market
// manager and is read back from it at every redraw and at every watchlist
// change (a list that loads late, a refused upload taken back).
class PXMQuotationChangeCell : public PXMBaseTVCL, public PXMQuotationWebSocketDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMQuotationChangeCell() override;

    static double tableViewRowHeight() { return 52; }

    const std::shared_ptr<PXMSymbolDTO>& model() const { return model_; }
    // Stores the record and redraws; none leaves the labels as they were.
    void setModel(std::shared_ptr<PXMSymbolDTO> model);
    bool selectFlag() const { return selectFlag_; }
    void setSelectFlag(bool selectFlag);

    const std::shared_ptr<ui::Button>& watchButton() const { return watchButton_; }
    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Label>& chgLabel() const { return chgLabel_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    void toggleWatch();
    void showWatchState();

    std::shared_ptr<PXMSymbolDTO> model_;
    bool selectFlag_ = false;
    std::shared_ptr<ui::Button> watchButton_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Label> chgLabel_;
    core::NotificationCenter::Token watchListObserver_;
};
