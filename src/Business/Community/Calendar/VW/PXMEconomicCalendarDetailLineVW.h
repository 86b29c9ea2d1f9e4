#pragma once

#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"
#include "ui/kit/LineChartView.h"
#include "ui/scroll/ScrollViewDelegate.h"
#include "ui/view/View.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class Label;
class ScrollView;
}  // namespace ui
class PXMDashLineView;
class PXMEconomicCalendarDetailLinePPVW;

// The history chart of an event's detail: the actual values of its past
// releases as points in a horizontal strip that starts scrolled to the
// latest, the value labels kept still at the left (a picture of the chart's
// own label strip laid over the scrolling chart) and a legend under it. A
// touch on a point shows that release's values in a pop-up and a dashed line
// through the point; another touch replaces both, any scroll removes them.
// Built once from its record at the shorter side's width and 196 high.
class PXMEconomicCalendarDetailLineVW : public ui::View,
                                        public ui::LineChartViewDelegate,
                                        public ui::ScrollViewDelegate {
public:
    static constexpr double kViewHeight = 196;
    static constexpr double kStripSide = 20;
    static constexpr double kStripHeight = 162;
    static constexpr double kItemWidth = 50;

    // Where the points go for count points on a screen of that shorter side,
    // with the chart's left and right margins together: a chart narrower
    // than the strip is stretched over it, a wider one starts scrolled to
    // its right end.
    struct Placement {
        double itemWidth = kItemWidth;
        double chartWidth = 0;
        double contentOffsetX = 0;
    };
    static Placement p_placement(std::size_t count, double shorterSide, double chartMargins);
    // The pop-up's left edge when it goes to the left of the point: past the
    // value labels while they are in view.
    static double p_popupLeft(double contentOffsetX, double chartLeftMargin);
    // A value label: the number with two decimals, then the unit as plain text.
    static std::string p_axisText(double value, const std::optional<std::string>& unit);

    static std::shared_ptr<PXMEconomicCalendarDetailLineVW> initWithModel(
        std::shared_ptr<const PXMEconomicCalendarDetailDTO> model);

    const std::shared_ptr<ui::LineChartView>& chartView() const { return chartView_; }
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<ui::Label>& tipLabel() const { return tipLabel_; }
    const std::shared_ptr<PXMEconomicCalendarDetailLinePPVW>& popupView() const { return popupView_; }
    const std::shared_ptr<PXMDashLineView>& dashView() const { return dashView_; }
    const std::shared_ptr<ui::ImageView>& yLabelView() const { return yLabelView_; }
    double itemWidth() const { return itemWidth_; }

    // LineChartViewDelegate overrides:
    void chartValueSelected(ui::LineChartView& chart, const ui::LineChartEntry& entry, std::size_t index) override;
    void chartPointTouched(ui::LineChartView& chart, ui::Point location, std::size_t index) override;

    // ScrollViewDelegate overrides:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    void p_setupViews();
    void p_setupChart();
    void p_setupYLabels();
    void p_setupTip();
    void p_removePopup();

    std::shared_ptr<const PXMEconomicCalendarDetailDTO> model_;
    std::shared_ptr<ui::LineChartView> chartView_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::Label> tipLabel_;
    std::shared_ptr<PXMEconomicCalendarDetailLinePPVW> popupView_;
    std::shared_ptr<PXMDashLineView> dashView_;
    std::shared_ptr<ui::ImageView> yLabelView_;
    double itemWidth_ = kItemWidth;
};
