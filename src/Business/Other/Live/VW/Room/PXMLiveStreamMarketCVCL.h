#pragma once

#include "Business/Base/PXMBaseCVCL.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <functional>
#include <memory>

class PXMLabel;
class PXMTTitleValueVW;
namespace ui {
class Button;
class Label;
}  // namespace ui

// One symbol of a live room's markets tab: its code, the live bid and ask
// with the spread, and the pending, buy and sell buttons, which hand the
// action (0 pending, 1 buy, 2 sell) to actionBlock. Prices show only once
// the price answer or a quote of the symbol the card shows now has come: a
// late answer for a symbol it no longer shows changes nothing. The card
// listens to the quote feed for its whole life.
class PXMLiveStreamMarketCVCL : public PXMBaseCVCL, public PXMQuotationWebSocketDelegate {
public:
    enum Action : unsigned { kActionPending = 0, kActionBuy = 1, kActionSell = 2 };
    using ActionBlock = std::function<void(unsigned action)>;

    using PXMBaseCVCL::PXMBaseCVCL;
    ~PXMLiveStreamMarketCVCL() override;

    // The shorter screen side less 30, by 125.
    static ui::Size collectionViewCellItemSize();

    const std::shared_ptr<PXMSymbolDTO>& symbolModel() const { return symbolModel_; }
    // Shows the code and asks for the symbol's latest price.
    void setSymbolModel(std::shared_ptr<PXMSymbolDTO> symbolModel);
    void getMTLatestPriceOnCompletionBlock(std::function<void()> completion);
    void setActionBlock(ActionBlock block) { actionBlock_ = std::move(block); }

    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<PXMTTitleValueVW>& bidView() const { return bidView_; }
    const std::shared_ptr<PXMTTitleValueVW>& askView() const { return askView_; }
    const std::shared_ptr<PXMLabel>& spreadL() const { return spreadL_; }
    const std::shared_ptr<ui::Button>& pendingB() const { return pendingB_; }
    const std::shared_ptr<ui::Button>& buyB() const { return buyB_; }
    const std::shared_ptr<ui::Button>& sellB() const { return sellB_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    std::shared_ptr<ui::Button> orderButton(const std::string& key, const ui::Color& background, unsigned action);
    void p_handle();

    std::shared_ptr<PXMSymbolDTO> symbolModel_;
    ActionBlock actionBlock_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Label> symbolL_;
    std::shared_ptr<PXMTTitleValueVW> bidView_;
    std::shared_ptr<PXMTTitleValueVW> askView_;
    std::shared_ptr<PXMLabel> spreadL_;
    std::shared_ptr<ui::View> line_;
    std::shared_ptr<ui::Button> pendingB_;
    std::shared_ptr<ui::Button> buyB_;
    std::shared_ptr<ui::Button> sellB_;
};
