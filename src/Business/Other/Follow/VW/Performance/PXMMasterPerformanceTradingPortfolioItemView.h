#pragma once

#include "Business/Other/Follow/DTO/PXMMasterPortfolioCategoryDataModel.h"
#include "ui/graphics/Color.h"
#include "ui/view/View.h"

#include <memory>

namespace ui {
class Label;
}

// One category row of a master's portfolio, 32 points high: a dot in the
// category's colour, its name and share, and a bar split between the
// category's winning trades (its colour) and losing ones (grey).
class PXMMasterPerformanceTradingPortfolioItemView : public ui::View {
public:
    static constexpr double kRowHeight = 32;
    // Where the bar starts, and what the row keeps free around it.
    static constexpr double kBarLeft = 172;

    static std::shared_ptr<PXMMasterPerformanceTradingPortfolioItemView> create(
        PXMMasterPortfolioCategoryDataModel model, const ui::Color& color);

    const PXMMasterPortfolioCategoryDataModel& model() const { return model_; }
    const ui::Color& color() const { return color_; }
    const std::shared_ptr<ui::View>& indicatorView() const { return indicatorView_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::View>& winView() const { return winView_; }
    const std::shared_ptr<ui::View>& lossView() const { return lossView_; }

    PXMMasterPerformanceTradingPortfolioItemView(PXMMasterPortfolioCategoryDataModel model, const ui::Color& color);

private:
    void setupViews();

    PXMMasterPortfolioCategoryDataModel model_;
    ui::Color color_;
    std::shared_ptr<ui::View> indicatorView_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::View> winView_;
    std::shared_ptr<ui::View> lossView_;
};
