#pragma once

#include "Business/Other/Follow/DTO/PXMMasterDailyTradeDataModel.h"
#include "Business/Other/Follow/DTO/PXMMasterInfoDTO.h"
#include "ui/kit/LineChartView.h"
#include "ui/view/View.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
}  // namespace ui

// The period's profit chart of a master's performance page: the large
// figure, a switch between profit rate and profit, and a line of the daily
// points with the highest and lowest labelled, dates along the bottom and a
// balloon with the day's profit and rate under a finger. Every text comes
// from the decimal texts of the points; only the plotted positions and axis
// ticks are numbers. Points without a day or with a figure that is no
// decimal are left out; a list with no points left clears the chart.
class PXMMasterPerformanceTradingRateDataView : public ui::View, public ui::LineChartViewDelegate {
public:
    static constexpr double kChartHeight = 240;
    static constexpr double kRevealMs = 2500;

    static std::shared_ptr<PXMMasterPerformanceTradingRateDataView> create();

    void setInfoModel(std::shared_ptr<PXMMasterInfoDTO> model);
    void setModels(std::vector<PXMMasterDailyTradeDataModel> models);
    bool isProfitRateMode() const;
    // As the two switch buttons do.
    void selectProfitRate(bool profitRate);

    const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
    const std::shared_ptr<ui::Button>& profitRateButton() const { return profitRateButton_; }
    const std::shared_ptr<ui::Button>& profitButton() const { return profitButton_; }
    const std::shared_ptr<ui::LineChartView>& lineChart() const { return lineChart_; }

    // The label over a point's value: the extremes' only.
    std::string valueLabel(std::size_t index) const;
    // A left-axis text and a bottom-axis text at a position.
    std::string leftAxisLabel(double value) const;
    std::string xAxisLabel(double value) const;
    // The balloon's text for a point.
    std::string markerText(std::size_t index) const;
    // "1st Mar": a day of the points, written for the chart.
    static std::string dayText(double timeMs);

    PXMMasterPerformanceTradingRateDataView() = default;

    // ui::LineChartViewDelegate overrides:
    void chartValueSelected(ui::LineChartView& chart, const ui::LineChartEntry& entry, std::size_t index) override;

private:
    void setupViews();
    void setupButtons();
    void showFigure();
    void handleDatas();
    const std::optional<std::string>& figureOf(const PXMMasterDailyTradeDataModel& point) const;

    std::shared_ptr<ui::Label> amountLabel_;
    std::shared_ptr<ui::View> buttonContainer_;
    std::shared_ptr<ui::Button> profitRateButton_;
    std::shared_ptr<ui::Button> profitButton_;
    std::shared_ptr<ui::LineChartView> lineChart_;
    std::shared_ptr<PXMMasterInfoDTO> infoModel_;
    // The points that can be drawn, in the server's order; x is the index here.
    std::vector<PXMMasterDailyTradeDataModel> models_;
    std::string maxProfit_;
    std::string minProfit_;
    std::string maxProfitRate_;
    std::string minProfitRate_;
};
