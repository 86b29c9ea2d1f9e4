#pragma once

#include "Business/Other/Follow/DTO/PXMMasterPortfolioModel.h"
#include "ui/graphics/Color.h"
#include "ui/kit/PieChartView.h"
#include "ui/view/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMMasterPerformanceTradingPortfolioItemView;
class PXMPieChart;
namespace ui {
class Label;
}

// How a master's closed trades of the period divide over the symbol
// categories: a ring of the categories' shares in their colours with the
// number of closed trades in its hole, three column headings and one row
// per category in the server's order. Built once from a portfolio; its
// height follows from the rows.
class PXMMasterPerformanceTradingPortfolioView : public ui::View {
public:
    static constexpr double kPieSide = 155;

    static std::shared_ptr<PXMMasterPerformanceTradingPortfolioView> initWithModel(PXMMasterPortfolioModel model);

    // The colour of a category code; white for codes outside the table.
    static ui::Color colorWithCategoryCode(const std::optional<std::string>& code);
    // The ring sector of a category; a ratio that is no decimal or below zero draws none.
    static ui::PieChartView::Sector itemWithModel(const PXMMasterPortfolioCategoryDataModel& model);

    const PXMMasterPortfolioModel& model() const { return model_; }
    const std::shared_ptr<PXMPieChart>& pieChart() const { return pieChart_; }
    const std::shared_ptr<ui::Label>& pieCenterLabel() const { return pieCenterLabel_; }
    const std::vector<std::shared_ptr<PXMMasterPerformanceTradingPortfolioItemView>>& items() const { return items_; }

    explicit PXMMasterPerformanceTradingPortfolioView(PXMMasterPortfolioModel model);

private:
    void setupViews();

    PXMMasterPortfolioModel model_;
    std::shared_ptr<PXMPieChart> pieChart_;
    std::shared_ptr<ui::Label> pieCenterLabel_;
    std::shared_ptr<ui::Label> rateTextLabel_;
    std::shared_ptr<ui::Label> profitTextLabel_;
    std::shared_ptr<ui::Label> lossTextLabel_;
    std::vector<std::shared_ptr<PXMMasterPerformanceTradingPortfolioItemView>> items_;
};
