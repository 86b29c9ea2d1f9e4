/*
 * Draws past values as a line chart inside a horizontal scroll view, with fixed pieces laid over
 * it. p_setupViews runs its steps in a needed order: the chart comes before the still label strip,
 * which is cut from the chart's picture at the chart's left margin. A touched point's index leads
 * back to its record in the model's reversed list, so chart entries and records must keep the same
 * order. The pop-up sits on this view while the dashed line sits in the scrolled content, and
 * p_removePopup takes down both together.
 */
#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailLineVW.h"

#include "Business/Community/Calendar/VW/PXMEconomicCalendarDetailLinePPVW.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UIView+Snapshot.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "Util/CommonKit.h"
#include "Util/PXMDateFormatter.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/scroll/ScrollView.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kLineChartYLabelCount = 4;
constexpr double kLineChartMargin = 25;
constexpr double kLineChartLineWidth = 2;
constexpr double kLineChartPointWidth = 8;
constexpr double kLineChartAxisFontSize = 10;
constexpr double kLineTipFontSize = 11;
constexpr double kLineTipBottom = 12;
constexpr double kLineTipHeight = 16;
constexpr double kLineDash = 2;
constexpr const char* kLineDashRgb = "9FA3AB";
constexpr const char* kLineAxisDateFormat = "MM-dd";
constexpr const char* kLineTipImage = "icon_calendar_lineview_indicator";

}  // namespace

// The strip is the shorter side less 20 at either end. With a side of 375 and margins of 60 it is
// 335: 3 points need 210, so the chart becomes 335 wide with slots of about 91.7 and offset 0; 12
// points need 660 and start at offset 325. With no points the default slot width stays, which also
// avoids a division by zero.
PXMEconomicCalendarDetailLineVW::Placement PXMEconomicCalendarDetailLineVW::p_placement(std::size_t count,
                                                                                        double shorterSide,
                                                                                        double chartMargins) {
    Placement placed;
    const double strip = shorterSide - 2 * kStripSide;
    placed.chartWidth = chartMargins + static_cast<double>(count) * placed.itemWidth;
    if (placed.chartWidth < strip) {
        placed.chartWidth = strip;
        if (count > 0) placed.itemWidth = (strip - chartMargins) / static_cast<double>(count);
    }
    placed.contentOffsetX = std::max(0.0, placed.chartWidth - strip);
    return placed;
}

// With a left margin of 35, an offset of 10 leaves 25 of the margin in view and gives 45; from an
// offset of 35 on the result stays 20.
double PXMEconomicCalendarDetailLineVW::p_popupLeft(double contentOffsetX, double chartLeftMargin) {
    const double labelsInView = contentOffsetX <= chartLeftMargin ? chartLeftMargin - contentOffsetX : 0;
    return kStripSide + labelsInView;
}

std::string PXMEconomicCalendarDetailLineVW::p_axisText(double value, const std::optional<std::string>& unit) {
    // The first call only measures, so a large number isn't cut off; the second writes into the
    // sized string, counting one more byte for the terminator. 3.14159 with the unit % becomes
    // 3.14%.
    const int length = std::snprintf(nullptr, 0, "%.2f", value);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.2f", value);
    return text + unit.value_or("");
}

std::shared_ptr<PXMEconomicCalendarDetailLineVW> PXMEconomicCalendarDetailLineVW::initWithModel(
    std::shared_ptr<const PXMEconomicCalendarDetailDTO> model) {
    auto view = std::make_shared<PXMEconomicCalendarDetailLineVW>();
    view->model_ = std::move(model);
    view->p_setupViews();
    return view;
}

void PXMEconomicCalendarDetailLineVW::p_setupViews() {
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kViewHeight});
    setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);

    scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{kStripSide, 0, width - 2 * kStripSide, kStripHeight});
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setBounces(false);
    addSubview(scrollView_);

    p_setupChart();
    p_setupYLabels();
    p_setupTip();
    // shared_from_this needs a shared owner, hence the set-up runs after make_shared and not in a
    // constructor. The delegate comes last, so the starting offset set by p_setupChart isn't
    // reported to scrollViewDidScroll.
    scrollView_->setDelegate(std::static_pointer_cast<PXMEconomicCalendarDetailLineVW>(shared_from_this()));
}

void PXMEconomicCalendarDetailLineVW::p_setupChart() {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto& points = model_->u_reverse_calendarEconomicRecordList();
    const std::optional<std::string> unit = points.empty() ? std::nullopt : points.front()->actualUnit;

    chartView_ = ui::LineChartView::create({});
    chartView_->setIdentifier("calendarHistory");
    chartView_->setBackgroundColor(ui::Color::white());
    ui::LineChartOptions options;
    options.margins = {kLineChartMargin, kLineChartMargin, kLineChartMargin, kLineChartMargin};
    options.legendEnabled = false;
    options.dragEnabled = false;
    options.xSlotWidth = kItemWidth;
    const ui::Font axisFont = CommonKit::numberFontWithFontName("Roboto-Regular", kLineChartAxisFontSize);
    for (ui::LineChartAxisOptions* axis : {&options.xAxis, &options.leftAxis}) {
        axis->labelFont = axisFont;
        axis->labelColor = theme.subtitleColor;
        axis->drawsAxisLine = false;
    }
    options.xAxis.drawsGridLines = false;
    options.leftAxis.labelCount = kLineChartYLabelCount;
    options.leftAxis.gridColor = theme.separatorColor;
    options.leftAxis.formatter = [unit](double value) { return p_axisText(value, unit); };
    std::vector<std::string> dates;
    for (const auto& record : points) {
        const auto time = record->u_eventTime();
        dates.push_back(time ? PXMDateFormatter::stringFromDate(*time, kLineAxisDateFormat, false) : std::string());
    }
    // The formatter keeps its own copy of dates, as it is used after this method ends. A position
    // of 1.9 reads entry 2; a negative one turns into a huge unsigned number and gets the empty
    // text.
    options.xAxis.formatter = [dates](double index) {
        const auto at = static_cast<std::size_t>(std::lround(index));
        return at < dates.size() ? dates[at] : std::string();
    };

    ui::LineChartDataSet series;
    // A record without a chart value is plotted at 0 and still takes a slot, so an entry's index
    // stays the record's index that chartPointTouched looks up.
    for (std::size_t index = 0; index < points.size(); ++index) {
        series.entries.push_back({static_cast<double>(index), points[index]->u_actualChartValue().value_or(0)});
    }
    series.lineWidth = kLineChartLineWidth;
    series.lineColor = theme.mainColor;
    series.circleRadius = kLineChartPointWidth / 2;
    series.circleColor = theme.mainColor;
    chartView_->setOptions(options);
    chartView_->setDataSet(series);

    // The margins are known once the labels are: they set the chart's width.
    const double margins = chartView_->leftMargin() + kLineChartMargin;
    const Placement placed = p_placement(points.size(), zt_shorterSide(), margins);
    // chartPointTouched finds a point's centre from this width, so it must match the slot width
    // given to the chart.
    itemWidth_ = placed.itemWidth;
    options.xSlotWidth = itemWidth_;
    chartView_->setOptions(options);
    chartView_->setFrame({0, 0, placed.chartWidth, kStripHeight});
    chartView_->setDelegate(std::static_pointer_cast<PXMEconomicCalendarDetailLineVW>(shared_from_this()));
    scrollView_->addSubview(chartView_);
    scrollView_->setContentSize({placed.chartWidth, kStripHeight});
    scrollView_->setContentOffset({placed.contentOffsetX, 0});
}

void PXMEconomicCalendarDetailLineVW::p_setupYLabels() {
    // Cut from the chart while it is still white, so the piece hides what
    // scrolls beneath it; only then is the chart made see-through.
    const double labels = chartView_->leftMargin();
    yLabelView_ = std::make_shared<ui::ImageView>(ui::Rect{kStripSide, 0, labels, kStripHeight});
    yLabelView_->setImage(zt_screenshotWithRect(*chartView_, {0, 0, labels, kStripHeight}));
    // As white as the chart it was cut from: what scrolls under it is hidden.
    yLabelView_->setBackgroundColor(ui::Color::white());
    addSubview(yLabelView_);
    // chartPointTouched puts the dashed line beneath the chart, where a white background would
    // hide it.
    chartView_->setBackgroundColor(ui::Color::clear());
}

void PXMEconomicCalendarDetailLineVW::p_setupTip() {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    // The top is 196 - 12 - 16 = 168, which is 6 below the end of the strip.
    tipLabel_ = std::make_shared<ui::Label>(
        ui::Rect{kStripSide, kViewHeight - kLineTipBottom - kLineTipHeight, width - 2 * kStripSide, kLineTipHeight});
    const std::string text =
        BundleEx::localized("Calendar_History_Trend") + ": " + BundleEx::localized("Calendar_Current_Value") + " ";
    ui::AttributedString tip(text, ui::TextAttributes{.font = ui::Font::system(kLineTipFontSize),
                                                      .foregroundColor = theme.subtitleColor});
    appendImageWithImageName(tip, kLineTipImage, {0, 0, 12, 8});
    tipLabel_->setAttributedText(tip);
    tipLabel_->setTextAlignment(ui::TextAlignment::right);
    addSubview(tipLabel_);
}

void PXMEconomicCalendarDetailLineVW::p_removePopup() {
    if (popupView_) popupView_->removeFromSuperview();
    if (dashView_) dashView_->removeFromSuperview();
    popupView_.reset();
    dashView_.reset();
}

// Does nothing, as placing the pop-up takes the touch location, which chartPointTouched receives
// and this call does not.
void PXMEconomicCalendarDetailLineVW::chartValueSelected(ui::LineChartView&, const ui::LineChartEntry&, std::size_t) {}

void PXMEconomicCalendarDetailLineVW::chartPointTouched(ui::LineChartView&, ui::Point location, std::size_t index) {
    const auto& points = model_->u_reverse_calendarEconomicRecordList();
    // Checked before the removal, so an index out of range leaves a shown pop-up in place.
    if (index >= points.size()) return;
    p_removePopup();
    popupView_ = PXMEconomicCalendarDetailLinePPVW::initWithModel(points[index]);
    addSubview(popupView_);
    // The touch is in chart coordinates, so the scroll offset is taken off to find the half it
    // fell in. At offset 325 on a strip of 335, a touch at 600 is 275 along, past 167.5, and the
    // pop-up goes left; otherwise it ends at the view's right edge.
    const double offset = scrollView_->contentOffset().x;
    const double strip = zt_shorterSide() - 2 * kStripSide;
    ui::Rect frame = popupView_->frame();
    frame.origin.y = 0;
    if (location.x - offset > strip / 2) {
        frame.origin.x = p_popupLeft(offset, chartView_->leftMargin());
    } else {
        frame.origin.x = bounds().width() - frame.size.width;
    }
    popupView_->setFrame(frame);

    dashView_ = PXMDashLineView::dashLineViewWithMftSettleLineLength(
        static_cast<int64_t>(kLineDash), static_cast<int64_t>(kLineDash), *ui::Color::fromHex(kLineDashRgb),
        PXMThemeManager::sharedManager().backgroundColor, false);
    // The x is in content coordinates: with a left margin of 35 and slots of 50, index 2 gives 35
    // + 2.5 * 50 = 160, the middle of its slot. The line ends where the bottom margin starts.
    dashView_->setFrame({chartView_->leftMargin() + (static_cast<double>(index) + 0.5) * itemWidth_, 0, 1,
                         kStripHeight - chartView_->bottomMargin()});
    scrollView_->insertSubviewBelow(dashView_, chartView_.get());
}

// The pop-up isn't part of the scrolled content and would stay behind while its point moves away.
void PXMEconomicCalendarDetailLineVW::scrollViewDidScroll(ui::ScrollView&) { p_removePopup(); }
