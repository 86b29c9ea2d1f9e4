#pragma once

#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/view/View.h"

#include <functional>
#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The head of a copied order's detail: the master (photo, nickname, weekly
// profit rate), the order (symbol with a link to its quote detail, profit,
// side and lots, followers) and a box of its open and current price, open
// time, margin and levels. It follows the quotes of the order's symbol and
// the rates of its profit currency for its whole life: the current price
// always, the profit while the order is open.
class PXMMasterOrderDetailHD : public ui::View, public PXMQuotationWebSocketDelegate {
public:
    static constexpr double kHeaderHeight = 345;

    static std::shared_ptr<PXMMasterOrderDetailHD> create();
    ~PXMMasterOrderDetailHD() override;

    void setQuotationBlock(std::function<void()> block) { quotationBlock_ = std::move(block); }
    // Shared with the screen that opened the detail: live prices change it in place.
    void setModel(const std::shared_ptr<PXMMasterFollowListDTO>& model);
    const std::shared_ptr<PXMMasterFollowListDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& nickNameL() const { return nickNameL_; }
    const std::shared_ptr<ui::Label>& recentProfitRateL() const { return recentProfitRateL_; }
    const std::shared_ptr<ui::Label>& symbol() const { return symbol_; }
    const std::shared_ptr<ui::Label>& amountL() const { return amountL_; }
    const std::shared_ptr<ui::Label>& lotsL() const { return lotsL_; }
    const std::shared_ptr<ui::Label>& followersL() const { return followersL_; }
    const std::shared_ptr<ui::Label>& currentPriceL() const { return values_[1]; }
    const std::shared_ptr<ui::Label>& valueLabel(std::size_t index) const { return values_.at(index); }
    const std::shared_ptr<ui::Button>& marketB() const { return marketB_; }

    void layoutSubviews() override;

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;
    void socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) override;

private:
    static constexpr std::size_t kPairs = 6;

    void setupViews();
    void refresh();
    void showAmount(const std::string& figure);

    std::shared_ptr<PXMMasterFollowListDTO> model_;
    std::function<void()> quotationBlock_;
    std::shared_ptr<ui::ImageView> avatar_;
    std::shared_ptr<ui::Label> nickNameL_;
    std::shared_ptr<ui::Label> recentProfitRateL_;
    std::shared_ptr<ui::View> band_;
    std::shared_ptr<ui::Label> symbol_;
    std::shared_ptr<ui::Button> marketB_;
    std::shared_ptr<ui::Label> amountL_;
    std::shared_ptr<ui::Label> lotsL_;
    std::shared_ptr<ui::Label> followersL_;
    std::shared_ptr<ui::View> panel_;
    std::array<std::shared_ptr<ui::Label>, kPairs> titles_;
    std::array<std::shared_ptr<ui::Label>, kPairs> values_;
};
