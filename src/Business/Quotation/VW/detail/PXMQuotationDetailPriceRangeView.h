#pragma once

#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "ui/view/View.h"

#include <memory>

class PXMQuotationDetailPriceRangeItemView;
struct PXMSymbolDetailNewDTO;
namespace ui {
class Label;
}

// The range section under the chart of a quote detail page: the current
// price and, for the last 5 minutes, the last 60 minutes and today, a bar
// from the period's lowest to its highest price with a marker at the current
// price. Each live bid of the symbol becomes every period's current price,
// widening its range when it lies outside, in the detail record itself;
// the next record from the page starts again from the server's figures.
// Listens to the quote feed for as long as it exists.
class PXMQuotationDetailPriceRangeView : public ui::View, public PXMQuotationWebSocketDelegate {
    struct Key {};

public:
    static constexpr double kHeight = 270;

    static std::shared_ptr<PXMQuotationDetailPriceRangeView> create();
    explicit PXMQuotationDetailPriceRangeView(Key);
    ~PXMQuotationDetailPriceRangeView() override;
    static double viewHeight() { return kHeight; }

    void setModel(std::shared_ptr<PXMSymbolDetailNewDTO> model);
    const std::shared_ptr<PXMSymbolDetailNewDTO>& model() const { return model_; }

    const std::shared_ptr<ui::Label>& currentPriceLabel() const { return currentPriceLabel_; }
    const std::shared_ptr<PXMQuotationDetailPriceRangeItemView>& five_minutes() const { return five_minutes_; }
    const std::shared_ptr<PXMQuotationDetailPriceRangeItemView>& sixty_minutes() const { return sixty_minutes_; }
    const std::shared_ptr<PXMQuotationDetailPriceRangeItemView>& today() const { return today_; }

    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

private:
    void p_setupViews();
    void showCurrentPrice();

    std::shared_ptr<PXMSymbolDetailNewDTO> model_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> currentPriceTextLabel_;
    std::shared_ptr<ui::Label> currentPriceLabel_;
    std::shared_ptr<ui::Label> lowestLabel_;
    std::shared_ptr<ui::Label> highestLabel_;
    std::shared_ptr<PXMQuotationDetailPriceRangeItemView> five_minutes_;
    std::shared_ptr<PXMQuotationDetailPriceRangeItemView> sixty_minutes_;
    std::shared_ptr<PXMQuotationDetailPriceRangeItemView> today_;
};
