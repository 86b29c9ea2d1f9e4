/*
 * Draws an intraday price line with its moving average, axis labels, a tag and pulsing dot at the
 * last price, and a crosshair on long press. setMinuteTimeArray derives the range, time labels and
 * averages and loads the scalers; drawChart then turns them into points and layers. Tag, pulse and
 * crosshair read the points that drawLineChart writes back into the scalers, so new ticks need a
 * draw before these can follow them. A display link drives the pulse, and a one-shot timer hides
 * the crosshair.
 */
#include "StockChart/Charts/MinuteChart.h"

#include "Extension/NSString+Decimal.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/DTO/MATimeModel.h"
#include "StockChart/DTO/TimeModel.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "StockChart/DataScaler/DBarScaler.h"
#include "StockChart/DataScaler/DLineScaler.h"
#include "StockChart/GUtils/NSArray+GGGraphics.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"
#include "StockChart/QueryView/QueryView.h"
#include "Util/CommonKit.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/animation/DisplayLink.h"
#include "ui/controls/Label.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/PinchGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/BezierPath.h"
#include "ui/kit/ChartAxisRenderer.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/kit/ChartCircleRenderer.h"
#include "ui/kit/ChartGridRenderer.h"
#include "ui/view/ShapeLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kMinuteTagWidth = 55;
constexpr double kMinuteTagHeight = 18;
constexpr double kMinuteTagArrowStart = 45;
constexpr double kMinuteDotRadius = 2;
constexpr double kMinutePulseMax = 8;
constexpr double kMinutePulseMin = 2;
const ui::Color kMinutePulseOuterColor = ui::Color::rgb255(211, 211, 211);

// Counts the characters after the point, trailing zeros included: "12.340" gives 3, "12" gives 0.
int minuteDecimalsOf(const std::string& text) {
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// The cast is to a reference, so a record of another kind throws std::bad_cast instead of yielding
// a wrong number. The two readers below work the same way.
double minuteTickPrice(const ChartRecord& record) { return dynamic_cast<const MinuteAbstract&>(record).ggTimePrice(); }

double minuteTickVolume(const ChartRecord& record) { return dynamic_cast<const VolumeAbstract&>(record).ggVolume(); }

double minuteAveragePrice(const ChartRecord& record) { return dynamic_cast<const MATimeModel&>(record).ggTimeAveragePrice(); }

// The comparison of a label with the previous close, exactly.
int minuteCompareDecimal(const std::string& a, const std::string& b) {
    // Subtracting decimals avoids binary rounding, which could make a label equal to the close
    // look higher or lower. A difference that is not a number counts as equal.
    const Decimal difference = Decimal::fromString(a).subtract(Decimal::fromString(b));
    if (difference.isZero() || difference.isNaN()) return 0;
    return difference.isNegative() ? -1 : 1;
}

}  // namespace

// Built in two steps because setUp locks a weak reference to the chart, which needs a shared_ptr
// that already owns it; the constructor would be too early.
std::shared_ptr<MinuteChart> MinuteChart::create(const ui::Rect& frame) {
    std::shared_ptr<MinuteChart> chart(new MinuteChart(frame));
    chart->setUp();
    return chart;
}

MinuteChart::MinuteChart(const ui::Rect& frame)
    : ui::ChartBaseView(frame), axisFont(CommonKit::numberFontWithFontName("Roboto-Regular", 10)) {}

MinuteChart::~MinuteChart() {
    // Stops the frame and timer callbacks together with the chart that they serve.
    if (displayLink_) displayLink_->invalidate();
    if (hideTimer_) hideTimer_->invalidate();
}

void MinuteChart::setUp() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    posColor = theme.increasePriceColor;
    negColor = theme.decreasePriceColor;
    lineScaler_ = std::make_shared<DLineScaler>();
    averageScaler_ = std::make_shared<DLineScaler>();
    barScaler_ = std::make_shared<DBarScaler>();
    backCanvas_ = std::make_shared<ui::ChartCanvasLayer>();
    labelCanvas_ = std::make_shared<ui::ChartCanvasLayer>();
    animationCanvas_ = std::make_shared<ui::ChartCanvasLayer>();
    layer()->addSublayer(backCanvas_);
    layer()->addSublayer(labelCanvas_);
    layer()->addSublayer(animationCanvas_);
    animationCanvas_->setHidden(true);
    circleGradeAnimation_ = std::make_shared<ui::ChartCircleRenderer>();
    animationCanvas_->addRenderer(circleGradeAnimation_);
    gridRenderer_ = std::make_shared<ui::ChartGridRenderer>();
    bottomRenderer_ = std::make_shared<ui::ChartAxisRenderer>();
    leftRenderer_ = std::make_shared<ui::ChartAxisRenderer>();
    rightRenderer_ = std::make_shared<ui::ChartAxisRenderer>();
    backCanvas_->addRenderer(gridRenderer_);
    backCanvas_->addRenderer(bottomRenderer_);
    labelCanvas_->addRenderer(leftRenderer_);
    labelCanvas_->addRenderer(rightRenderer_);
    priceCircle_ = std::make_shared<ui::ChartCircleRenderer>();
    avgCircle_ = std::make_shared<ui::ChartCircleRenderer>();
    queryPriceView_ = CrissCrossQueryView::create(ui::Rect(0, kMargin, bounds().width(), bounds().height() - 2 * kMargin));
    queryPriceView_->setHidden(true);
    // Sets the frames of the three canvases and the crosshair view, so all four must have been
    // created by this point.
    layoutSubviews();
    configBackLayer();

    installBaseGestures();
    const auto self = core::weakSelf(this).lock();
    ui::ViewGestureRecognizers::add(
        self, std::make_shared<ui::LongPressGestureRecognizer>(core::weakCallback(this, &MinuteChart::longPressViewOnGesturer)));
    ui::ViewGestureRecognizers::add(
        self, std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(this, [](MinuteChart& chart, ui::GestureRecognizer&) {
            if (chart.onTapBlock) chart.onTapBlock(chart);
        })));
    // A pinch is taken so it does not reach the page, and does nothing.
    ui::ViewGestureRecognizers::add(self, std::make_shared<ui::PinchGestureRecognizer>());
    base_ = 1;
    displayLink_ = ui::DisplayLink::create(core::weakCallback(this, [](MinuteChart& chart, ui::DisplayLink&) {
        // The counter wraps at kPulseFrameInterval, so the pulse advances on one frame out of that
        // many.
        chart.frameCount_ = (chart.frameCount_ + 1) % kPulseFrameInterval;
        if (chart.frameCount_ == 0) chart.displayAnimationCircle();
    }));
    // The last price's pulse goes on as long as the chart shows: an
    // ornament, so the screen still comes to rest for screenshots and journeys.
    displayLink_->setDecorative(true);
    // Starts paused; setTrading(true) sets it running.
    displayLink_->setPaused(true);
}

void MinuteChart::layoutSubviews() {
    ui::ChartBaseView::layoutSubviews();
    const ui::Rect whole(0, 0, bounds().width(), bounds().height());
    backCanvas_->setFrame(whole);
    labelCanvas_->setFrame(whole);
    animationCanvas_->setFrame(whole);
    // The same area as lineRect, so a chart point becomes a point of this view by taking kMargin
    // off its y.
    queryPriceView_->setFrame(ui::Rect(0, kMargin, whole.width(), whole.height() - 2 * kMargin));
}

ui::Rect MinuteChart::lineRect() const {
    return ui::Rect(0, kMargin, bounds().width(), bounds().height() - 2 * kMargin);
}

ui::Rect MinuteChart::volumRect() const {
    // The strip lies in the bottom margin: its height works out as kMargin less kVolumeStripGap,
    // and the clamp keeps it from going negative when the gap is the larger.
    const double top = lineRect().maxY() + kVolumeStripGap;
    return ui::Rect(0, top, bounds().width(), std::max(0.0, bounds().height() - top));
}

void MinuteChart::setTrading(bool trading) {
    // Hiding the canvas alone would not last, because each pulse step with drawn ticks shows it
    // again; the link has to be paused too.
    displayLink_->setPaused(!trading);
    animationCanvas_->setHidden(!trading);
}

// The previous close as a number: the given text if there is any, else the first tick's price,
// else 1. preCloseText must choose its source in the same order, or label colours and percentages
// would refer to different prices.
double MinuteChart::p_getPreClosePrice() const {
    if (preClosePrice && !preClosePrice->empty()) return doubleValueOf(*preClosePrice);
    return objTimeAry_.empty() ? 1 : objTimeAry_.front()->ggTimePrice();
}

// The same choice as text, so that comparisons can be made in exact decimals.
std::string MinuteChart::preCloseText() const {
    if (preClosePrice && !preClosePrice->empty()) return *preClosePrice;
    return objTimeAry_.empty() ? "1" : objTimeAry_.front()->ggTimePriceString();
}

std::string MinuteChart::priceFormat() const {
    int places = static_cast<int>(quotationDecimalPlaces);
    // An unknown count takes the ticks' own decimals.
    if (places < 0) {
        places = 0;
        // The longest fraction wins: ticks of "3.1" and "3.125" give three places, so no tick's
        // price is shown shortened on the axis.
        for (const auto& tick : objTimeAry_) places = std::max(places, minuteDecimalsOf(tick->ggTimePriceString()));
    }
    return "%." + std::to_string(places) + "f";
}

// MARK: - Data

void MinuteChart::setMinuteTimeArray(Ticks ticks, int64_t totalCount) {
    objTimeAry_ = std::move(ticks);
    totalCount_ = totalCount;
    const auto count = static_cast<int64_t>(objTimeAry_.size());
    // The day's expected length sets the width, so a running session leaves room on the right. If
    // more ticks arrive than announced, their own count is used and they still fit.
    const int64_t slots = std::max(totalCount, count);
    // How many times the scaler's fixed kBottomXInterval slots the day needs. drawLineChart
    // divides x by it: with twice the slots the ratio is 2, and a point at x 100 moves to 50.
    ratio_ = static_cast<float>(static_cast<double>(slots) / kBottomXInterval);

    bottomTitleArray_.clear();
    if (objTimeAry_.empty()) {
        // The second, blank entry makes updateRenderers see two labels and therefore one column
        // over the full width.
        bottomTitleArray_ = {"08:00", ""};
    } else {
        const auto step = static_cast<int64_t>(kBottomXInterval * ratio_ / kBottomXCount);
        for (int64_t d = 0; d <= kBottomXCount; ++d) {
            const int64_t index = d * step;
            // One more label than columns, as both ends are marked. An index the session has not
            // reached adds an empty text, which keeps the later labels in their places.
            bottomTitleArray_.push_back(index < count ? objTimeAry_[static_cast<std::size_t>(index)]->ggTimeString()
                                                      : std::string());
        }
    }

    maxPrice_ = 0;
    minPrice_ = 0;
    if (!objTimeAry_.empty()) {
        double max = kChartMaxSearchStart;
        double min = kChartMinSearchStart;
        for (const auto& tick : objTimeAry_) {
            max = std::max(max, tick->ggTimePrice());
            min = std::min(min, tick->ggTimePrice());
        }
        // A flat series has no height to scale by, so the range becomes 2% either side of the
        // first price: 50 gives 49 to 51. A previous close of zero takes the same range.
        if (max == min || p_getPreClosePrice() == 0) {
            const double first = objTimeAry_.front()->ggTimePrice();
            max = first * 1.02;
            min = first * 0.98;
        }
        maxPrice_ = max;
        minPrice_ = min;
    }
    // Runs last because it hands the range just found to the scalers.
    getMAObjTimeArray();
}

// Keeps a running sum, so each average costs one addition and at most one subtraction. Until the
// window is full it averages the ticks so far: with a window of 3, prices 1, 2, 3, 4 give 1, 1.5,
// 2, 3.
void MinuteChart::getMAObjTimeArray() {
    objMATimeAry_.clear();
    double sum = 0;
    for (std::size_t i = 0; i < objTimeAry_.size(); ++i) {
        sum += objTimeAry_[i]->ggTimePrice();
        double average = 0;
        if (i + 1 >= kAverageWindow) {
            // Drops the tick that has just left the window. When the window is exactly full
            // nothing has left it yet, hence the second test.
            if (i >= kAverageWindow) sum -= objTimeAry_[i - kAverageWindow]->ggTimePrice();
            average = sum / kAverageWindow;
        } else {
            average = sum / static_cast<double>(i + 1);
        }
        objMATimeAry_.push_back(MATimeModel::modelWithPrice(average));
    }
    // Price and average share one range, so the same height means the same price on both lines.
    for (const auto& scaler : {lineScaler_, averageScaler_}) {
        scaler->max = maxPrice_;
        scaler->setMin(minPrice_);
        scaler->xMaxCount = kBottomXInterval;
        scaler->xRatio = 0;
    }
    const DLineScaler::Records ticks(objTimeAry_.begin(), objTimeAry_.end());
    lineScaler_->setObjAry(ticks, minuteTickPrice);
    averageScaler_->setObjAry(DLineScaler::Records(objMATimeAry_.begin(), objMATimeAry_.end()), minuteAveragePrice);

    double volumeMax = kChartMaxSearchStart;
    double volumeMin = kChartMinSearchStart;
    getMax(ticks, volumeMax, volumeMin, minuteTickVolume, {0, ticks.size()}, 0);
    barScaler_->max = volumeMax;
    // Volumes are measured from zero, so the minimum found above is left unused.
    barScaler_->setMin(0);
    barScaler_->xMaxCount = kBottomXInterval;
    barScaler_->xRatio = 0;
    barScaler_->barWidth = 1;
    barScaler_->setObjAry(ticks, minuteTickVolume);
}

// MARK: - Drawing

void MinuteChart::drawChart() {
    ui::ChartBaseView::drawChart();
    if (!objTimeAry_.empty()) drawLineChart();
    // The price labels and the pulsing dot stay above the line and the area
    // just drawn, which would cover the labels in the middle rows.
    layer()->addSublayer(labelCanvas_);
    layer()->addSublayer(animationCanvas_);
    // Has to precede configBackLayer, which makes one colour for each entry of leftLabels_. It
    // also puts back the full label lists, from which the last step blanks those under the tag.
    updateAxisStringPrice();
    updateRenderers();
    configBackLayer();
    backCanvas_->setNeedsDisplay();
    labelCanvas_->setNeedsDisplay();
    if (!objTimeAry_.empty()) {
        animationCanvas_->setNeedsDisplay();
        // setUp creates the crosshair view without attaching it; it joins the chart at the first
        // draw that has ticks.
        addSubview(queryPriceView_);
    }
    // Comes last since it needs the new line points for the tag's height and the updated axes to
    // find which labels the tag covers.
    updateLatestPriceDashLine();
}

// Must be called with at least one tick: it reads the first and last point and divides by ratio_,
// which could be zero for an empty day.
void MinuteChart::drawLineChart() {
    const ui::Rect area = lineRect();
    lineScaler_->rect = area;
    lineScaler_->updateScaler();
    std::vector<ui::Point> points = lineScaler_->linePoints();
    // Leaves exactly one point per tick, so a tick's index is also its point's index everywhere
    // below.
    points.resize(objTimeAry_.size());
    for (auto& point : points) point.x /= ratio_;
    // The squeezed points go back into the scaler because the tag, the pulse and the crosshair
    // read them there and must land on the line as drawn.
    lineScaler_->setLinePoints(points);

    ui::BezierPath line;
    ui::BezierPath fill;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            line.moveTo(points[i]);
            fill.moveTo(points[i]);
        } else {
            line.lineTo(points[i]);
            fill.lineTo(points[i]);
        }
    }
    // Closes the area under the line: down from the last point to the bottom edge, left along it,
    // and up to the height of the first point.
    fill.lineTo({points.back().x, area.maxY()});
    fill.lineTo({0, area.maxY()});
    fill.lineTo({0, points.front().y});
    const auto lineLayer = shapeLayer();
    lineLayer->setStrokeColor(lineColor);
    lineLayer->setLineWidth(1);
    lineLayer->setFillColor(std::nullopt);
    lineLayer->setPath(std::move(line));
    const auto areaLayer = shapeLayer();
    areaLayer->setLineWidth(0);
    areaLayer->setStrokeColor(std::nullopt);
    areaLayer->setFillColor(gradientLayerFillColor);
    areaLayer->setPath(std::move(fill));

    averageScaler_->rect = area;
    averageScaler_->updateScaler();
    // Volumes get only their rectangle here, no bars. The crosshair uses it to tell whether a
    // touch is in the strip and to read the volume at that height.
    barScaler_->rect = volumRect();
    std::vector<ui::Point> averages = averageScaler_->linePoints();
    averages.resize(points.size());
    // Taking x from the price points gives the average the same squeeze, so both dots of the
    // crosshair stand on one vertical.
    for (std::size_t i = 0; i < averages.size(); ++i) averages[i].x = points[i].x;
    averageScaler_->setLinePoints(averages);
    ui::BezierPath average;
    for (std::size_t i = 0; i < averages.size(); ++i) {
        if (i == 0) {
            average.moveTo(averages[i]);
        } else {
            average.lineTo(averages[i]);
        }
    }
    const auto averageLayer = shapeLayer();
    averageLayer->setStrokeColor(avgColor);
    averageLayer->setLineWidth(1);
    averageLayer->setFillColor(std::nullopt);
    averageLayer->setPath(std::move(average));

    // Set at each draw, so the pulse follows a changed lineColor.
    circleGradeAnimation_->gradientColors = std::pair{lineColor, kMinutePulseOuterColor};
}

void MinuteChart::updateAxisStringPrice() {
    leftLabels_.clear();
    std::vector<std::string> right;
    // Without ticks there is no price to label.
    if (!objTimeAry_.empty()) {
        // leftLabels_ keeps the complete list, while the renderer holds a copy in which labels
        // under the tag may be blanked.
        leftLabels_ = splitWithMax(maxPrice_, minPrice_, static_cast<int>(dirAxisSplitCount), priceFormat(), "");
        right = percentageStringWithBase(leftLabels_, preCloseText());
    }
    leftRenderer_->labels = leftLabels_;
    rightRenderer_->labels = right;
    bottomRenderer_->labels = bottomTitleArray_;
}

void MinuteChart::updateRenderers() {
    const std::size_t labels = bottomTitleArray_.size();
    if (labels == 0) return;
    const ui::Rect area = lineRect();
    const double width = bounds().width();
    // Labels stand at both ends of the width, so n of them bound n - 1 columns: five labels over
    // 300 points are 75 apart.
    const double column = labels <= 1 ? width : width / static_cast<double>(labels - 1);
    // A split count of zero gives a row of 0 instead of a division by zero.
    const double row = dirAxisSplitCount > 0 ? area.height() / static_cast<double>(dirAxisSplitCount) : 0;
    leftRenderer_->axis = {{0, area.minY()}, {0, area.maxY()}, 0, row};
    rightRenderer_->axis = {{width, area.minY()}, {width, area.maxY()}, 0, row};
    bottomRenderer_->axis = {{0, area.maxY()}, {width, area.maxY()}, 1, column};
    gridRenderer_->rect = area;
    gridRenderer_->rowSpacing = row;
    gridRenderer_->columnSpacing = column;
}

// Called from setUp, when there are no labels and the colour list stays empty, and again at each
// draw, when the labels and the close may have changed.
void MinuteChart::configBackLayer() {
    leftRenderer_->font = axisFont;
    leftRenderer_->anchorRatio = {1, -1};
    rightRenderer_->font = axisFont;
    rightRenderer_->anchorRatio = {-1, -1};
    std::vector<ui::Color> colors;
    const std::string close = preCloseText();
    for (const std::string& label : leftLabels_) {
        const int side = minuteCompareDecimal(label, close);
        colors.push_back(side > 0 ? posColor : side < 0 ? negColor : axisStringColor);
    }
    leftRenderer_->textColors = colors;
    // Both sides share the colours because entry i on the right is the percentage of price i on
    // the left.
    rightRenderer_->textColors = colors;
    bottomRenderer_->font = axisFont;
    bottomRenderer_->textColor = axisStringColor;
    bottomRenderer_->anchorRatio = {1, 1};
    bottomRenderer_->keepsEndsInside = true;
    for (const auto& axis : {leftRenderer_, rightRenderer_, bottomRenderer_}) axis->lineColor = gridColor;
    gridRenderer_->lineWidth = 0.25;
    gridRenderer_->color = gridColor;
}

void MinuteChart::updateLatestPriceDashLine() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    // Line and tag are made at the first draw and then reused; later draws only move, fill and
    // show or hide them.
    if (!latestPriceDashLine_) {
        latestPriceDashLine_ =
            PXMDashLineView::dashLineViewWithMftSettleLineLength(2, 2, theme.mainColor, ui::Color::clear(), true);
        addSubview(latestPriceDashLine_);
    }
    if (!latestPriceLabel_) {
        latestPriceLabel_ = std::make_shared<ui::Label>(ui::Rect(0, 0, kMinuteTagWidth, kMinuteTagHeight));
        latestPriceLabel_->setTextAlignment(ui::TextAlignment::left);
        latestPriceLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Regular", 12));
        latestPriceLabel_->setTextColor(ui::Color::white());
        latestPriceLabel_->setBackgroundColor(theme.mainColor);
        latestPriceLabel_->setAdjustsFontSizeToFitWidth(true);
        // Cuts the label into a tag pointing right: a body 45 wide, then a tip at x 55, half the
        // height down.
        ui::BezierPath arrow;
        arrow.moveTo({0, 0});
        arrow.lineTo({kMinuteTagArrowStart, 0});
        arrow.lineTo({kMinuteTagWidth, kMinuteTagHeight / 2});
        arrow.lineTo({kMinuteTagArrowStart, kMinuteTagHeight});
        arrow.lineTo({0, kMinuteTagHeight});
        arrow.close();
        latestPriceLabel_->layer()->setMaskPath(std::move(arrow));
        addSubview(latestPriceLabel_);
    }
    const auto& points = lineScaler_->linePoints();
    // Both tests are needed: without ticks there is no last price, and without points the index
    // below would have nothing to refer to.
    const bool hasTicks = !objTimeAry_.empty() && !points.empty();
    const double y = hasTicks ? points[objTimeAry_.size() - 1].y : 0;
    latestPriceDashLine_->setFrame(ui::Rect(0, y, bounds().width(), 1));
    // The dash line is 1 high, so its middle is y + 0.5 and the tag is centred there: with y at
    // 100 it spans 91.5 to 109.5.
    latestPriceLabel_->setFrame(ui::Rect(0, y + 0.5 - kMinuteTagHeight / 2, kMinuteTagWidth, kMinuteTagHeight));
    bringSubviewToFront(latestPriceLabel_.get());
    latestPriceLabel_->setText(hasTicks ? objTimeAry_.back()->ggTimePriceString() : std::string());
    latestPriceDashLine_->setHidden(!hasTicks);
    latestPriceLabel_->setHidden(!hasTicks);
    // Follows the placing of the tag, whose current frame decides which labels are hidden.
    hideAxisLabelsUnderTag(hasTicks);
}

void MinuteChart::hideAxisLabelsUnderTag(bool tagShown) {
    // A price or time label the tag lies on would peek out beside it as stray
    // digits: a price on the lowest line, the first time under it.
    const bool leftChanged = hideLabelsUnderTag(*leftRenderer_, leftLabels_, tagShown);
    // Each result is stored before the test below; calling both inside the || would skip the time
    // labels whenever a price label had changed.
    const bool bottomChanged = hideLabelsUnderTag(*bottomRenderer_, bottomTitleArray_, tagShown);
    if (leftChanged || bottomChanged) labelCanvas_->setNeedsDisplay();
}

bool MinuteChart::hideLabelsUnderTag(ui::ChartAxisRenderer& axis, const std::vector<std::string>& labels,
                                     bool tagShown) const {
    // Starts from the full list rather than the renderer's, so a label hidden earlier returns once
    // the tag has moved off it.
    std::vector<std::string> shown = labels;
    for (std::size_t i = 0; tagShown && i < shown.size(); ++i) {
        // The text is emptied, not removed, because textFrame places labels by index and a removal
        // would shift those after it.
        if (axis.textFrame(i, shown[i]).intersects(latestPriceLabel_->frame())) shown[i].clear();
    }
    // Returning false when nothing differs spares the caller a redraw of the label canvas.
    if (shown == axis.labels) return false;
    axis.labels = std::move(shown);
    return true;
}

void MinuteChart::displayAnimationCircle() {
    const auto& points = lineScaler_->linePoints();
    // The display link can fire after new ticks are set and before they are drawn. The scaler may
    // then hold fewer points than there are ticks, and the index of the last one would run past
    // the end.
    if (objTimeAry_.empty() || points.size() < objTimeAry_.size()) {
        animationCanvas_->setHidden(true);
        return;
    }
    circleGradeAnimation_->radius += base_ / 6;
    circleGradeAnimation_->center = points[objTimeAry_.size() - 1];
    // base_ carries the direction of the pulse: it turns to -1 once the radius has passed 8 and
    // back to 1 once it is under 2.
    if (circleGradeAnimation_->radius > kMinutePulseMax) base_ = -1;
    if (circleGradeAnimation_->radius < kMinutePulseMin) base_ = 1;
    animationCanvas_->setNeedsDisplay();
    animationCanvas_->setHidden(false);
}

// MARK: - Crosshair

void MinuteChart::longPressViewOnGesturer(ui::GestureRecognizer& recognizer) {
    const ui::GestureRecognizerState state = recognizer.state();
    // A new press or a move cancels the pending hide, or the crosshair would vanish under the
    // finger. An ended press leaves the timer to hideCrosshairLater, which replaces it.
    if (state != ui::GestureRecognizerState::ended && hideTimer_) {
        hideTimer_->invalidate();
        hideTimer_.reset();
    }
    const ui::Point point = recognizer.locationInView(this);
    if (state == ui::GestureRecognizerState::began) {
        queryPriceView_->setHidden(false);
        const auto& canvas = queryPriceView_->cirssLayer();
        canvas->addRenderer(avgCircle_);
        canvas->addRenderer(priceCircle_);
        canvas->addRenderer(queryPriceView_->yRationLable());
        updateQueryLayerWithPoint(point);
    } else if (state == ui::GestureRecognizerState::changed) {
        updateQueryLayerWithPoint(point);
    } else if (state == ui::GestureRecognizerState::ended || state == ui::GestureRecognizerState::cancelled) {
        // A cancelled press ends as if the finger had lifted.
        hideCrosshairLater();
    }
}

void MinuteChart::hideCrosshairLater() {
    // Fires once, so the crosshair stays readable for a while after the finger lifts. The callback
    // holds the chart weakly and drops the finished timer itself.
    hideTimer_ = core::Timer::schedule(kCrosshairHideDelayMs, false, core::weakCallback(this, [](MinuteChart& self, core::Timer&) {
                                           self.hideTimer_.reset();
                                           self.queryPriceView_->setHidden(true);
                                       }));
}

// Moves the crosshair to the tick under the finger. It relies on drawLineChart having run for the
// current ticks, as it takes both points by the tick's index.
void MinuteChart::updateQueryLayerWithPoint(ui::Point point) {
    if (objTimeAry_.empty()) return;
    const auto count = static_cast<int64_t>(objTimeAry_.size());
    // Recovers the day's slot count from ratio_, so touches are divided into the same slots as the
    // drawn line, including those still without a tick.
    const auto slots = static_cast<int64_t>(kBottomXInterval * ratio_);
    // With 300 points of width and 240 slots each slot is 1.25 wide, so a touch at x 100 picks
    // tick 80.
    const double slotWidth = slots > 0 ? bounds().width() / static_cast<double>(slots) : bounds().width();
    // A touch left of the chart selects the first tick, one past the last tick the last.
    const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(std::max(point.x, 0.0) / slotWidth), 0, count - 1);
    const auto& tick = objTimeAry_[static_cast<std::size_t>(index)];
    // The crosshair view begins below the chart's top edge; the circles and the centre are drawn
    // inside it, so this offset comes off each y.
    const double top = queryPriceView_->frame().minY();
    queryPriceView_->xAxisOffsetY = lineRect().maxY() - top + 2;
    queryPriceView_->queryView()->setQueryData(tick);
    // The query view receives the tick but stays hidden; only the crosshair with its texts and
    // dots shows.
    queryPriceView_->queryView()->setHidden(true);

    const ui::Point tickPoint = lineScaler_->linePoints()[static_cast<std::size_t>(index)];
    const std::string price = crosshairValueText(point, tickPoint, *tick);

    const std::string close = preCloseText();
    // Taken in decimals from the texts; only the division below uses doubles. A tick of 10.5
    // against a close of 10 leaves 0.5, which becomes 5.00% and, with its sign, +5.00%.
    const Decimal difference = Decimal::fromString(tick->ggTimePriceString()).subtract(Decimal::fromString(close));
    const Decimal cut = difference.rounded(4, difference.isNegative() ? Decimal::RoundingMode::Up
                                                                      : Decimal::RoundingMode::Down);
    std::string change = "0%";
    const double closeValue = p_getPreClosePrice();
    // A close of zero cannot be divided by, so the text stays at 0% and only the sign step below
    // still applies.
    if (closeValue != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f%%", doubleValueOf(cut.toPlainString()) / closeValue * 100);
        change = buffer;
    }
    // A fall brings its minus from the formatted number; a rise or no change has no sign of its
    // own and gets the plus here.
    if (cut.isZero() || !cut.isNegative()) change = "+" + change;
    queryPriceView_->setYString(price, tick->ggTimeString(), change);

    const ui::Point averagePoint = averageScaler_->linePoints()[static_cast<std::size_t>(index)];
    avgCircle_->radius = kMinuteDotRadius;
    avgCircle_->fillColor = avgColor;
    avgCircle_->center = {averagePoint.x, averagePoint.y - top};
    priceCircle_->radius = kMinuteDotRadius;
    priceCircle_->fillColor = lineColor;
    priceCircle_->center = {tickPoint.x, tickPoint.y - top};
    queryPriceView_->setCenterPoint({tickPoint.x, tickPoint.y - top});
}

// Chooses the crosshair's value text. A touch in the volume strip reads the volume at the finger's
// height, not the tick's own; elsewhere the tick's price is given if its point lies in the price
// area, and an empty text if not.
std::string MinuteChart::crosshairValueText(ui::Point touch, ui::Point tickPoint, const TimeModel& tick) const {
    const auto within = [](const ui::Rect& rect, ui::Point point) {
        return point.x >= rect.minX() && point.x <= rect.maxX() && point.y >= rect.minY() && point.y <= rect.maxY();
    };
    const ui::Rect& strip = barScaler_->rect;
    // The edges count as inside, so a strip of no height would still catch touches exactly on its
    // line; the height test rules that out.
    if (strip.height() > 0 && within(strip, touch)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f手", barScaler_->getPriceWithYPixel(touch.y));
        return buffer;
    }
    // The area's edges count as inside: the last tick and the day's low lie on them.
    return within(lineRect(), tickPoint) ? tick.ggTimePriceString() : std::string();
}
