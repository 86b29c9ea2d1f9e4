#pragma once

#include "ui/view/View.h"

#include <memory>

class PXMBidAskChooseProgressVW;
namespace ui {
class Label;
}

// The market sentiment section under the chart of a quote detail page: a
// title over the buyers/sellers ratio bar. It keeps no data: the chart tab
// drives the bar.
class PXMQuotationDetailEmotionView : public ui::View {
    struct Key {};

public:
    static constexpr double kHeight = 77;

    static std::shared_ptr<PXMQuotationDetailEmotionView> create();
    explicit PXMQuotationDetailEmotionView(Key);
    static double viewHeight() { return kHeight; }

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<PXMBidAskChooseProgressVW>& progressView() const { return progressView_; }

private:
    void p_setupViews();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<PXMBidAskChooseProgressVW> progressView_;
};
