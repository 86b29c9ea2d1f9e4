#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Quotation/DTO/PXMTrackingListDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <memory>
#include <string>

class PXMMarketLineVW;
namespace ui {
class Label;
}

// A row of the rising and falling tops: the symbol, its live bid and ask, a
// small trend line of its recent closes and the move in per cent in the
// direction colour. The volume and consecutive rows derive from it and show
// other figures in place of the move. Every row listens to the quote feed
// for its whole life: a quote for its symbol with decimal prices writes the
// bid and ask into the record (which the list owns, so a row scrolled back
// shows the latest) and redraws the price text; any other quote changes
// nothing. A long press opens the quick order ticket (buy on a rise, sell
// on a fall); a tap is the list's.
class PXMTrackingRiseFallListCL : public PXMBaseTVCL, public PXMQuotationWebSocketDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMTrackingRiseFallListCL() override;

    static double tableViewRowHeight() { return 60; }
    void setModel(std::shared_ptr<PXMTrackingListDTO> model);
    const std::shared_ptr<PXMTrackingListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& symbolLabel() const { return symbolLabel_; }
    const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<ui::Label>& chgLabel() const { return chgLabel_; }
    const std::shared_ptr<PXMMarketLineVW>& lineView() const { return lineView_; }

    // PXMBaseTVCL overrides:
    void pxm_initUI() override;
    void layoutSubviews() override;
    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

protected:
    // Fills the change label from the record.
    virtual void p_handleChg(const PXMTrackingListDTO& model);
    // The room the change column takes at the right; the consecutive row's badge sits under it.
    double chgLeft() const;
    void hideLine();

private:
    // "Bid: 1.1 / Ask: 1.2" in the language of the row's creation.
    void showPrices(const std::string& bid, const std::string& ask);

    std::shared_ptr<PXMTrackingListDTO> model_;
    std::shared_ptr<ui::Label> symbolLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::Label> chgLabel_;
    std::shared_ptr<PXMMarketLineVW> lineView_;
    // The bid and ask texts in the current language, looked up once.
    std::string bidTitle_;
    std::string askTitle_;
};
