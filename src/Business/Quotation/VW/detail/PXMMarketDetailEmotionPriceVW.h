#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMQuotationDetailEmotionView;
class PXMQuotationDetailPriceChgView;
class PXMQuotationDetailPriceRangeView;
struct PXMSymbolDetailNewDTO;

// The block under the chart of a quote detail page: the market sentiment,
// the change over 5 minutes, 60 minutes and today, and the ranges of the same
// periods, stacked 8 points apart at a fixed height. It hands the detail
// record to the two price sections, which then keep themselves current; the
// chart tab drives the sentiment bar. As wide as the screen's shorter side in
// any orientation.
class PXMMarketDetailEmotionPriceVW : public ui::View {
    struct Key {};

public:
    static constexpr double kGap = 8;
    static constexpr double kHeight = 481;

    static std::shared_ptr<PXMMarketDetailEmotionPriceVW> create();
    explicit PXMMarketDetailEmotionPriceVW(Key);

    // No record changes nothing.
    void setModel(std::shared_ptr<PXMSymbolDetailNewDTO> model);
    const std::shared_ptr<PXMSymbolDetailNewDTO>& model() const { return model_; }

    const std::shared_ptr<PXMQuotationDetailEmotionView>& emotionView() const { return emotionView_; }
    const std::shared_ptr<PXMQuotationDetailPriceChgView>& chgView() const { return chgView_; }
    const std::shared_ptr<PXMQuotationDetailPriceRangeView>& rangeView() const { return rangeView_; }

private:
    void p_setupViews();

    std::shared_ptr<PXMSymbolDetailNewDTO> model_;
    std::shared_ptr<PXMQuotationDetailEmotionView> emotionView_;
    std::shared_ptr<PXMQuotationDetailPriceChgView> chgView_;
    std::shared_ptr<PXMQuotationDetailPriceRangeView> rangeView_;
};
