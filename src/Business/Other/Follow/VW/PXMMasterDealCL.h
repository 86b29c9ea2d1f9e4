#pragma once

#include "Business/Other/Follow/VW/PXMMasterOrderCL.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
}

// One of a master's open copyable orders: symbol, side and lots, the
// order's live profit in the colour of its sign, a box of its prices,
// margin, open time and levels, the followers, and a button that copies it
// (absent on the signed-in master's own orders and where nothing copies).
// The row re-prices its record from the quotes of the order's symbol and
// the rates of its profit currency; an order closed in full shows its
// closed profit and takes neither.
class PXMMasterDealCL : public PXMMasterOrderCL, public PXMQuotationWebSocketDelegate {
public:
    using PXMMasterOrderCL::PXMMasterOrderCL;
    ~PXMMasterDealCL() override;

    static double tableViewRowHeight();

    void setFollowBlock(std::function<void()> block) { followBlock_ = std::move(block); }
    // Shared with the list: live prices change it in place.
    void setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model);

    const std::shared_ptr<ui::Button>& followB() const { return followB_; }

    void pxm_initUI() override;
    void layoutSubviews() override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override;

private:
    void showLiveProfit();

    std::function<void()> followBlock_;
    std::shared_ptr<ui::Button> followB_;
};
