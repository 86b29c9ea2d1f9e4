#pragma once

#include "ui/graphics/Color.h"
#include "ui/kit/ChartBaseView.h"
#include "ui/text/Font.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CrissCrossQueryView;
class DBarScaler;
class DLineScaler;
class MATimeModel;
class PXMDashLineView;
class TimeModel;

namespace core {
class Timer;
}
namespace ui {
class ChartAxisRenderer;
class ChartCanvasLayer;
class ChartCircleRenderer;
class ChartGridRenderer;
class DisplayLink;
class GestureRecognizer;
class Label;
}  // namespace ui

// The intraday tick chart: the day's price line with the area under it, its
// 300-tick average line, price labels on the left and change labels on the
// right coloured against the previous close, seven time labels, a light
// grid, a dashed latest-price line with a price tag, a crosshair on long
// press (hidden 2 s after the finger lifts) and, while trading, a pulsing dot
// on the last tick. The owner calls setMinuteTimeArray() and then drawChart().
// Main thread only. Make one with create().
class MinuteChart : public ui::ChartBaseView {
public:
    using Ticks = std::vector<std::shared_ptr<TimeModel>>;

    static constexpr int kBottomXInterval = 240;
    static constexpr int kBottomXCount = 6;
    static constexpr int kAverageWindow = 300;
    static constexpr double kMargin = 15;
    // The volume strip starts this far below the price area: the last 2 pt.
    static constexpr double kVolumeStripGap = 13;
    static constexpr int64_t kCrosshairHideDelayMs = 2000;
    static constexpr int kPulseFrameInterval = 3;

    static std::shared_ptr<MinuteChart> create(const ui::Rect& frame);
    ~MinuteChart() override;

    ui::Color lineColor = ui::Color::rgb255(197, 211, 234);
    std::optional<ui::Color> lineFillColor;
    ui::Color avgColor = ui::Color::rgb255(204, 156, 101);
    ui::Color gridColor = ui::Color::rgb255(225, 225, 225);
    ui::Color axisStringColor = ui::Color::rgb255(174, 177, 182);
    ui::Color posColor;
    ui::Color negColor;
    ui::Font axisFont;
    ui::Color gradientLayerFillColor = ui::Color::rgb255(190, 206, 255, 0.3);
    uint64_t dirAxisSplitCount = 3;
    std::function<void(MinuteChart&)> onTapBlock;
    std::optional<std::string> preClosePrice;
    int64_t quotationDecimalPlaces = -1;

    const std::shared_ptr<CrissCrossQueryView>& queryPriceView() const { return queryPriceView_; }
    const Ticks& objTimeAry() const { return objTimeAry_; }
    const std::vector<std::shared_ptr<MATimeModel>>& objMATimeAry() const { return objMATimeAry_; }

    void setMinuteTimeArray(Ticks ticks, int64_t totalCount);
    void drawChart() override;
    void setTrading(bool trading);
    void layoutSubviews() override;

    // What the last drawing computed.
    double kTimeChartMaxPrice() const { return maxPrice_; }
    double kTimeChartMinPrice() const { return minPrice_; }
    double ratio() const { return ratio_; }
    ui::Rect lineRect() const;
    // The strip at the very bottom where the crosshair reads the ticks' volume.
    ui::Rect volumRect() const;
    const std::vector<std::string>& bottomTitleArray() const { return bottomTitleArray_; }
    const std::shared_ptr<ui::ChartAxisRenderer>& leftRenderer() const { return leftRenderer_; }
    const std::shared_ptr<ui::ChartAxisRenderer>& rightRenderer() const { return rightRenderer_; }
    const std::shared_ptr<ui::ChartAxisRenderer>& bottomRenderer() const { return bottomRenderer_; }
    const std::shared_ptr<ui::ChartGridRenderer>& gridRenderer() const { return gridRenderer_; }
    const std::shared_ptr<ui::ChartCanvasLayer>& animationCanvas() const { return animationCanvas_; }
    const std::shared_ptr<ui::ChartCanvasLayer>& labelCanvas() const { return labelCanvas_; }
    const std::shared_ptr<ui::ChartCircleRenderer>& circleGradeAnimation() const { return circleGradeAnimation_; }
    const std::shared_ptr<PXMDashLineView>& latestPriceDashLine() const { return latestPriceDashLine_; }
    const std::shared_ptr<ui::Label>& latestPriceLabel() const { return latestPriceLabel_; }
    const std::shared_ptr<DLineScaler>& lineScaler() const { return lineScaler_; }
    const std::shared_ptr<DLineScaler>& averageScaler() const { return averageScaler_; }
    const std::shared_ptr<DBarScaler>& barScaler() const { return barScaler_; }
    const std::shared_ptr<ui::DisplayLink>& displayLink() const { return displayLink_; }
    // The price format of the labels: "%.2f" for two places.
    std::string priceFormat() const;
    // The previous close: the set text, else the first tick's price, else 1.
    double p_getPreClosePrice() const;

    void longPressViewOnGesturer(ui::GestureRecognizer& recognizer);
    void updateQueryLayerWithPoint(ui::Point point);
    void displayAnimationCircle();

protected:
    explicit MinuteChart(const ui::Rect& frame);

private:
    void setUp();
    void getMAObjTimeArray();
    void drawLineChart();
    void updateAxisStringPrice();
    void updateRenderers();
    void configBackLayer();
    void updateLatestPriceDashLine();
    // Leaves out the price and time labels that the current price's tag covers.
    void hideAxisLabelsUnderTag(bool tagShown);
    // Leaves out the labels of `axis` the tag covers; whether any changed.
    bool hideLabelsUnderTag(ui::ChartAxisRenderer& axis, const std::vector<std::string>& labels, bool tagShown) const;
    std::string preCloseText() const;
    void hideCrosshairLater();
    // The crosshair's price label: the volume at the touch's height inside
    // the volume strip, else the tick's price when its point lies in the
    // price area, else nothing.
    std::string crosshairValueText(ui::Point touch, ui::Point tickPoint, const TimeModel& tick) const;

    Ticks objTimeAry_;
    std::vector<std::shared_ptr<MATimeModel>> objMATimeAry_;
    int64_t totalCount_ = 0;
    double maxPrice_ = 0;
    double minPrice_ = 0;
    double ratio_ = 1;
    double base_ = 1;
    int frameCount_ = 0;
    std::vector<std::string> bottomTitleArray_;
    std::vector<std::string> leftLabels_;
    std::shared_ptr<DLineScaler> lineScaler_;
    std::shared_ptr<DLineScaler> averageScaler_;
    std::shared_ptr<DBarScaler> barScaler_;
    std::shared_ptr<ui::ChartCanvasLayer> backCanvas_;
    // The price texts of both sides, above the line and area layers.
    std::shared_ptr<ui::ChartCanvasLayer> labelCanvas_;
    std::shared_ptr<ui::ChartCanvasLayer> animationCanvas_;
    std::shared_ptr<ui::ChartGridRenderer> gridRenderer_;
    std::shared_ptr<ui::ChartAxisRenderer> bottomRenderer_;
    std::shared_ptr<ui::ChartAxisRenderer> leftRenderer_;
    std::shared_ptr<ui::ChartAxisRenderer> rightRenderer_;
    std::shared_ptr<ui::ChartCircleRenderer> circleGradeAnimation_;
    std::shared_ptr<ui::ChartCircleRenderer> priceCircle_;
    std::shared_ptr<ui::ChartCircleRenderer> avgCircle_;
    std::shared_ptr<CrissCrossQueryView> queryPriceView_;
    std::shared_ptr<PXMDashLineView> latestPriceDashLine_;
    std::shared_ptr<ui::Label> latestPriceLabel_;
    std::shared_ptr<ui::DisplayLink> displayLink_;
    std::shared_ptr<core::Timer> hideTimer_;
};
