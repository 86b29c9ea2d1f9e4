#pragma once

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <functional>
#include <memory>

class PXMLabel;
class PXMMasterOrderPanelVW;
namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One of a master's open copyable orders: symbol, side and lots, the
// order's live profit in the colour of its sign, a box of its prices,
// margin, open time and levels, the followers, and a button that copies it
// (absent on the signed-in master's own orders and where nothing copies).
// The row re-prices its record from the quotes of the order's symbol and
// the rates of its profit currency; an order closed in full shows its
// closed profit and takes neither.
class PXMMasterDealCL : public PXMBaseTVCL, public PXMQuotationWebSocketDelegate {
public:
    using PXMBaseTVCL::PXMBaseTVCL;
    ~PXMMasterDealCL() override;

    static double tableViewRowHeight();

    void setFollowBlock(std::function<void()> block) { followBlock_ = std::move(block); }
    // Shared with the list: live prices change it in place.
    void setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model);
    const std::shared_ptr<PXMMasterFollowListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& symbolL() const { return symbolL_; }
    const std::shared_ptr<ui::Label>& lotsL() const { return lotsL_; }
    const std::shared_ptr<ui::Label>& profitL() const { return profitL_; }
    const std::shared_ptr<ui::Label>& followsL() const { return followsL_; }
    const std::shared_ptr<ui::Button>& followB() const { return followB_; }
    const std::shared_ptr<PXMMasterOrderPanelVW>& panel() const { return panel_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override;

private:
    void showProfit();

    std::shared_ptr<PXMMasterFollowListDTO> model_;
    std::function<void()> followBlock_;
    std::shared_ptr<ui::Label> symbolL_;
    std::shared_ptr<PXMLabel> typeL_;
    std::shared_ptr<ui::Label> lotsL_;
    std::shared_ptr<ui::Label> profitL_;
    std::shared_ptr<PXMMasterOrderPanelVW> panel_;
    std::shared_ptr<ui::Button> followB_;
    std::shared_ptr<ui::ImageView> followersIcon_;
    std::shared_ptr<ui::Label> followsL_;
    std::shared_ptr<ui::View> band_;
};
