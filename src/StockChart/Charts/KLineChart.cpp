/*
 * Draws a candlestick chart with an indicator area below it, and turns touches into scrolling,
 * zooming, a crosshair and a change of indicator. New bars are handed to the scalers and to the
 * indicator layers; updateChart then sets colours, sizes the layers and redraws. A redraw goes
 * through updateSubLayer, which derives the visible bars from the scroll offset and passes that
 * one range to the candles, the lower area and the grid before it updates titles and price lines.
 * Scrolling and zooming end in the same method. These steps share the candle scaler, so
 * baseConfigKLineLayer must have given it a size before positions mean anything.
 */
#include "StockChart/Charts/KLineChart.h"

#include "Extension/NSString+Decimal.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineSettingManager.h"
#include "StockChart/DTO/KLineAbstract.h"
#include "StockChart/DTO/VolumeAbstract.h"
#include "StockChart/DataScaler/DBarScaler.h"
#include "StockChart/DataScaler/DKLineScaler.h"
#include "StockChart/GUtils/NSArray+GGGraphics.h"
#include "StockChart/GUtils/NSDate+GGDate.h"
#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "StockChart/KLineIndex/IndexLayer/MAVOLLayer.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"
#include "StockChart/QueryView/QueryView.h"
#include "Util/CommonKit.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/event/GestureRecognizer.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/PinchGestureRecognizer.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/graphics/BezierPath.h"
#include "ui/kit/ChartAxisRenderer.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/kit/ChartLineRenderer.h"
#include "ui/kit/ChartTextRenderer.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/ShapeLayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kKLineTitleStep = 8;  // a date title on every 8th bar of intraday and day charts
constexpr double kKLineBoxFontSize = 9;
constexpr double kKLineTitleFontSize = 8.5;
constexpr const char* kKLineNumberFont = "Roboto-Regular";
constexpr const char* kKLineCurrentText = "Current";
constexpr const char* kKLineOpeningText = "Opening";

// Rounds halves away from zero, as the chart's bar arithmetic does.
int64_t kLineRoundedIndex(double value) { return static_cast<int64_t>(std::llround(value)); }

// The exact decimal of a double's shortest text.
Decimal kLineDecimalOf(double value) {
    // The shortest text that reads back as the same double has at most 24 characters, so the
    // buffer is large enough and the error code needs no check. The value 0.1 gives "0.1" and not
    // its long binary expansion.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Decimal::fromString(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

// A price bound for the candle scale: the candle's own text when the
// indicator did not widen the range, else the widened value rounded outwards
// to the candles' decimals, so candles and overlay share one scale.
std::string kLineBoundText(double bound, double candleBound, const std::string& candleText, int decimals,
                      Decimal::RoundingMode outwards) {
    // The exact comparison is meant: a caller passes the same double twice when nothing widened
    // the range. At four decimals a widened maximum of 1.23456 becomes 1.2346 and a widened
    // minimum of 1.23456 becomes 1.2345, so the rounded range still covers the indicator.
    if (bound == candleBound) return candleText;
    return kLineDecimalOf(bound).rounded(decimals, outwards).toFixedString(decimals);
}

// Fits patterns that give one plain number: "05" is read as 5. Text that does not start with a
// digit leaves the 0 set below.
int kLineIntOfDate(Date date, const char* pattern) {
    const std::string text = stringWithDate(date, pattern);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

ui::Rect kLineWithHeight(ui::Rect rect, double height) {
    rect.size.height = height;
    return rect;
}

// The outline a candle is drawn with, one point wide.
constexpr double kKLineCandleLine = 1;

// Adds the rectangle between two corners, given by their coordinates.
void kLineAddBox(ui::BezierPath& path, double left, double top, double right, double bottom) {
    // The corners go round in the same direction for each box whose left is below its right and
    // whose top is below its bottom. Overlapping boxes of one candle therefore add up under a
    // nonzero winding fill instead of cutting holes into each other.
    path.moveTo({left, top});
    path.lineTo({right, top});
    path.lineTo({right, bottom});
    path.lineTo({left, bottom});
    path.close();
}

// A candle as the boxes it covers: its body filled and outlined, and its
// wicks as butt-ended lines, all kKLineCandleLine wide. One fill of the
// boxes paints what filling the body and then stroking the outline and the
// wicks painted, at about half the cost (most of a scroll step went into
// those two passes), but for a few pixels inside candles where two passes
// left the colour a 255th short. An empty body's outline is a line along
// it that ends at its corners.
void kLineAddCandle(ui::BezierPath& path, const GGKShape& shape) {
    // Half the outline lies outside the body. A body from x 10 to 16 and y 20 to 40 becomes a box
    // from 9.5 to 16.5 and 19.5 to 40.5; a flat body at y 20 becomes a bar from 10 to 16 and 19.5
    // to 20.5.
    const double half = kKLineCandleLine / 2;
    const ui::Rect& body = shape.body;
    if (body.height() > 0) {
        kLineAddBox(path, body.minX() - half, body.minY() - half, body.maxX() + half, body.maxY() + half);
    } else {
        kLineAddBox(path, body.minX(), body.minY() - half, body.maxX(), body.minY() + half);
    }
    const auto wick = [&path, half](double x, double from, double to) {
        // A wick of no length adds nothing, as when the high equals the top of the body. Sorting
        // the two ends keeps the box's corners in the order kLineAddBox needs.
        if (from != to) kLineAddBox(path, x - half, std::min(from, to), x + half, std::max(from, to));
    };
    // The y axis points down, so the upper wick meets the body at minY and the lower one at maxY.
    wick(shape.high.x, shape.high.y, body.minY());
    wick(shape.low.x, body.maxY(), shape.low.y);
}

}  // namespace

// The order matters: kLineIndexIndex is a position in this list, and a double tap moves through
// it. The names are also what BaseIndexLayer::layerWithName receives and what setIndex compares,
// so a new entry must be a name that method can make a layer for.
const std::vector<std::string>& KLineChart::kLineIndexLayerClazzName() {
    static const std::vector<std::string> kNames{"MA", "EMA", "BOLL"};
    return kNames;
}

// The indicators of the lower area, under the same rules as the list above; volumIndexIndex is the
// position here. A name should stand in only one of the two lists, because setIndex searches the
// main list first.
const std::vector<std::string>& KLineChart::kVolumIndexLayerClazzName() {
    static const std::vector<std::string> kNames{"MACD", "KDJ", "RSI"};
    return kNames;
}

// The chart must be owned by a shared pointer before setupViews runs, because the gesture,
// notification and delegate connections made there are taken from that owner.
std::shared_ptr<KLineChart> KLineChart::create(const ui::Rect& frame) {
    std::shared_ptr<KLineChart> chart(new KLineChart(frame));
    chart->setupViews();
    return chart;
}

KLineChart::KLineChart(const ui::Rect& frame)
    : BaseStockChart(frame), axisFont(CommonKit::numberFontWithFontName(kKLineNumberFont, 10)) {}

// Stops a hide that is still waiting, so that no timer stays scheduled for a chart that is gone.
KLineChart::~KLineChart() {
    if (hideTimer_) hideTimer_->invalidate();
}

void KLineChart::setupViews() {
    BaseStockChart::setupViews();
    const double width = frame().size.width;
    const double height = frame().size.height;
    // The base gave both scroll views the full width. Here they lose the price strip on the right,
    // which stays free for the price tags and does not scroll.
    scrollView()->setFrame(ui::Rect(0, 0, width - kPriceStripWidth, height));
    backScrollView()->setFrame(ui::Rect(0, 0, width - kPriceStripWidth, height));

    gridLayer_ = std::make_shared<ui::ShapeLayer>();
    redLineLayer_ = std::make_shared<ui::ShapeLayer>();
    greenLineLayer_ = std::make_shared<ui::ShapeLayer>();
    // Candles and grid are redrawn on every scroll step: the cheaper edges pay off.
    for (const auto& layer : {gridLayer_, redLineLayer_, greenLineLayer_}) layer->setFastAntialiasing(true);
    backScrollView()->layer()->addSublayer(gridLayer_);
    scrollView()->layer()->addSublayer(redLineLayer_);
    scrollView()->layer()->addSublayer(greenLineLayer_);

    axisRenderer_ = std::make_shared<ui::ChartAxisRenderer>();
    kAxisRenderer_ = std::make_shared<ui::ChartAxisRenderer>();
    vAxisRenderer_ = std::make_shared<ui::ChartAxisRenderer>();
    latestPriceLineRender_ = std::make_shared<ui::ChartLineRenderer>();
    latestPriceStringRender_ = std::make_shared<ui::ChartTextRenderer>();
    latestPriceNameRender_ = std::make_shared<ui::ChartTextRenderer>();
    openPriceLineRender_ = std::make_shared<ui::ChartLineRenderer>();
    openPriceStringRender_ = std::make_shared<ui::ChartTextRenderer>();
    openPriceNameRender_ = std::make_shared<ui::ChartTextRenderer>();
    maxStingRender_ = std::make_shared<ui::ChartTextRenderer>();
    minStringRender_ = std::make_shared<ui::ChartTextRenderer>();
    for (const auto& axis : {axisRenderer_, kAxisRenderer_, vAxisRenderer_}) {
        axis->lineWidth = 0.25;
        stringLayer()->addRenderer(axis);
    }
    stringLayer()->addRenderer(openPriceLineRender_);
    stringLayer()->addRenderer(openPriceStringRender_);
    stringLayer()->addRenderer(openPriceNameRender_);
    stringLayer()->addRenderer(latestPriceLineRender_);
    stringLayer()->addRenderer(latestPriceStringRender_);
    stringLayer()->addRenderer(latestPriceNameRender_);
    stringLayer()->addRenderer(maxStingRender_);
    stringLayer()->addRenderer(minStringRender_);

    lableVolumIndex_ = std::make_shared<ui::Label>();
    lableKLineIndex_ = std::make_shared<ui::Label>();
    for (const auto& label : {lableVolumIndex_, lableKLineIndex_}) {
        label->setFont(CommonKit::numberFontWithFontName(kKLineNumberFont, kKLineTitleFontSize));
        label->setTextAlignment(ui::TextAlignment::left);
        addSubview(label);
    }

    // Added last, so the crosshair lies above the scroll views and the indicator titles. It stays
    // hidden until a long press begins.
    queryPriceView_ = CrissCrossQueryView::create(ui::Rect(0, 0, width, height));
    queryPriceView_->setHidden(true);
    addSubview(queryPriceView_);

    installGestures();

    // A changed indicator setting rebuilds both indicator layers. The weak callback keeps the
    // notification centre from holding the chart alive.
    settingObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        KLineSettingManager::kChangedNotification, nullptr,
        core::weakCallback(this, [](KLineChart& self, const core::Notification&) { self.refreshKlineAndVolumIndexLayer(); }));
}

// Attaches pinch, long press and double tap to the chart itself. The handlers are weak because the
// chart would otherwise be held by recognizers that belong to it.
void KLineChart::installGestures() {
    const auto self = core::weakSelf(this).lock();
    auto pinch = std::make_shared<ui::PinchGestureRecognizer>(core::weakCallback(this, &KLineChart::pinchesViewOnGesturer));
    auto press =
        std::make_shared<ui::LongPressGestureRecognizer>(core::weakCallback(this, &KLineChart::longPressViewOnGesturer));
    auto doubleTap = std::make_shared<ui::TapGestureRecognizer>(core::weakCallback(this, &KLineChart::touchIndexLayer));
    doubleTap->setNumberOfTapsRequired(2);
    ui::ViewGestureRecognizers::add(self, pinch);
    ui::ViewGestureRecognizers::add(self, press);
    ui::ViewGestureRecognizers::add(self, doubleTap);
}

// The const methods read the member directly and cannot make a scaler; they treat a missing one as
// width 0. Code that needs to write to the scaler comes through here.
const std::shared_ptr<DKLineScaler>& KLineChart::kLineScaler() {
    if (!kLineScaler_) kLineScaler_ = std::make_shared<DKLineScaler>();
    return kLineScaler_;
}

// A bar that closes where it opened counts as rising. Candles and volume bars both ask this
// method, so the two colours of a bar agree.
bool KLineChart::isRed(const KLineAbstract& candle) {
    return doubleValueOf(candle.ggClose()) >= doubleValueOf(candle.ggOpen());
}

// A record that is no candle goes to the falling layer.
bool KLineChart::volumIsRed(const ChartRecord& record) const {
    const auto* candle = dynamic_cast<const KLineAbstract*>(&record);
    return candle && isRed(*candle);
}

// MARK: - Geometry

double KLineChart::kLineChartHeight() const { return bounds().size.height - kTitleHeight; }

// The bottom edge lies at kLineChartHeight() times kLineProportion. With a view height of 420, a
// title height of 20 and a proportion of 0.7, the chart height is 400, and the frame starts at 20
// and is 400 * 0.7 - 20 = 260 high, ending at 280.
ui::Rect KLineChart::kLineFrame() const {
    return ui::Rect(0, kTitleHeight, scrollView()->frame().size.width,
                    kLineChartHeight() * kLineProportion - kTitleHeight);
}

// Lies below the candles with a title row and an extra offset between, and leaves one title height
// free at the bottom for the dates. With a proportion of 1 no room is left and the height becomes
// 0 instead of negative. The width is that of the whole content, since the area scrolls with the
// candles.
ui::Rect KLineChart::volumFrame() const {
    const double top = kLineFrame().maxY() + kTitleHeight + offsetForLineAndVolume;
    const double height = std::max(0.0, bounds().size.height - kTitleHeight - top);
    const double contentWidth = kLineScaler_ ? kLineScaler_->contentSize().width : 0;
    return ui::Rect(0, top, contentWidth, height);
}

double KLineChart::candleWidth() const {
    return kLineScaler_ ? kLineScaler_->shapeWidth : 0;
}

// Turns the scroll offset into bar indices. With a step of 10, an offset of 94 starts at bar 9 and
// one of 95 at bar 10. Of 100 bars with 40 to show, a start at 80 gives a length of 20. The end
// never passes the number of bars, which is what lets updateKLineLayerWithRange index the bars
// without its own check.
ChartRange KLineChart::visibleRange() const {
    const auto count = static_cast<int64_t>(kLineArray_.size());
    const double step = pitch();
    const double left = kLineScaler_ ? kLineScaler_->rect.origin.x : 0;
    int64_t start = step > 0 ? kLineRoundedIndex((scrollView()->contentOffset().x - left) / step) : 0;
    start = std::clamp<int64_t>(start, 0, count);
    const int64_t length = std::min<int64_t>(std::max<int64_t>(kLineCountVisibale, 0), count - start);
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(length)};
}

void KLineChart::layoutSubviews() {
    // The base stretches both scroll views over the whole width at each layout, so the price strip
    // has to be taken off again afterwards.
    BaseStockChart::layoutSubviews();
    const double width = bounds().size.width - kPriceStripWidth;
    scrollView()->setFrame(ui::Rect(0, 0, width, bounds().size.height));
    backScrollView()->setFrame(ui::Rect(0, 0, width, bounds().size.height));
}

// MARK: - Data

void KLineChart::setKLineArray(Candles candles, uint64_t type) {
    // Set before the bars are handed on, because the other overload builds the date titles from
    // the style.
    kStyle_ = type;
    setKLineArray(std::move(candles));
}

// Passes the bars to the candle scaler, the volume scaler and the indicator layers, which must
// hold the same list since they are addressed by the same index. It does not call the drawing
// methods itself; the screen follows with the next updateChart or redraw.
void KLineChart::setKLineArray(Candles candles) {
    kLineArray_ = std::move(candles);
    // The candle scale keeps a list it was given; an empty list starts a new
    // one so nothing of the previous bars is drawn or measured.
    if (kLineArray_.empty()) {
        kLineScaler_ = std::make_shared<DKLineScaler>();
    } else {
        kLineScaler()->setObjArray(kLineArray_, &KLineAbstract::ggOpen, &KLineAbstract::ggClose,
                                   &KLineAbstract::ggHigh, &KLineAbstract::ggLow);
    }
    // A new scaler is made each time, so no rectangles of the previous bars remain. Its range and
    // bar width are therefore unset until baseConfigKLineLayer runs. A record without a volume
    // counts as 0.
    auto volumes = std::make_shared<DBarScaler>();
    volumes->setObjAry(DLineScaler::Records(kLineArray_.begin(), kLineArray_.end()), [](const ChartRecord& record) {
        const auto* volume = dynamic_cast<const VolumeAbstract*>(&record);
        return volume ? volume->ggVolume() : 0.0;
    });
    setVolumScaler(std::move(volumes));
    if (kLineIndexLayer_) kLineIndexLayer_->setKLineArray(kLineArray_);
    if (volumIndexLayer_) volumIndexLayer_->setKLineArray(kLineArray_);
    updateKLineTitles();
}

// Layers keep their old paths until the next redraw, which then takes the branches for an empty
// list.
void KLineChart::clear() { setKLineArray({}); }

void KLineChart::updateKLineTitles() {
    // One entry for each bar, with an empty string for a bar without a date. The grid code relies
    // on the indices matching those of the bars.
    kLineTitles_.assign(kLineArray_.size(), std::string());
    if (kStyle_ == kStyleIntraday || kStyle_ == kStyleDay) {
        const char* pattern = kStyle_ == kStyleIntraday ? "HH:mm" : "MM/dd";
        for (std::size_t i = 0; i < kLineArray_.size(); i += kKLineTitleStep) {
            kLineTitles_[i] = stringWithDate(kLineArray_[i]->ggKLineDate(), pattern);
        }
    } else if (kStyle_ == kStyleWeek) {
        // The start value is more than 2 away from any month, so the first bar gets a title. After
        // that a title comes when the month differs by at least 3: January is followed by April,
        // and after November the next January qualifies because 11 and 1 are 10 apart. January
        // shows its year as well.
        int lastMonth = -2;
        for (std::size_t i = 0; i < kLineArray_.size(); ++i) {
            const Date date = kLineArray_[i]->ggKLineDate();
            const int month = kLineIntOfDate(date, "MM");
            if (std::abs(lastMonth - month) <= 2) continue;
            lastMonth = month;
            kLineTitles_[i] = month == 1 ? stringWithDate(date, "yyyy-MM") : stringWithDate(date, "MM");
        }
    } else if (kStyle_ == kStyleMonth) {
        // Storing the year after the titled one skips that year: a title in 2020 stores 2021, so
        // the bars of 2021 are passed over and the first bar of 2022 is titled.
        int lastYear = 0;
        for (std::size_t i = 0; i < kLineArray_.size(); ++i) {
            const Date date = kLineArray_[i]->ggKLineDate();
            const int year = kLineIntOfDate(date, "yyyy");
            if (lastYear >= year) continue;
            kLineTitles_[i] = stringWithDate(date, "yyyy-MM");
            lastYear = year + 1;
        }
    }
}

// MARK: - Drawing

void KLineChart::updateChart(bool rise) {
    // Kept because scrolling and zooming redraw the current price line later without being told
    // the direction again.
    isLastPriceUp_ = rise;
    // Colours and text callbacks come first, then the sizes, then the drawing that uses both.
    baseConfigRendererAndLayer();
    baseConfigKLineLayer();
    updateSubLayer();
    // This call and the next make new indicator layers; the first updateChart is what creates them
    // when no indicator was chosen before. Each ends in its own updateSubLayer and reports its
    // name through indexChangeBlk_, so a listener hears both names on each update.
    updateKLineIndexLayer(kLineIndexIndex);
    updateVolumIndexLayer(volumIndexIndex);
}

// The part of updateChart that a zoom needs: sizes and drawing change, while colours and indicator
// layers stay as they are.
void KLineChart::kLineSubLayerRespond() {
    baseConfigKLineLayer();
    updateSubLayer();
}

// Derives the bar width from the zoom and then gives the layers, the scroll content and the
// scalers matching sizes. The order counts: the content size depends on the bar width, and the
// lower area's frame depends on the content size.
void KLineChart::baseConfigKLineLayer() {
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    const ui::Rect candles = kLineFrame();
    // One title height less than the candle frame, which leaves a row under the candles where the
    // date texts are placed.
    redLineLayer_->setFrame(kLineWithHeight(candles, candles.size.height - kTitleHeight));

    DKLineScaler& scaler = *kLineScaler();
    const ui::Rect layerFrame = redLineLayer_->frame();
    scaler.rect = ui::Rect(0, layerFrame.origin.y, layerFrame.size.width, layerFrame.size.height);
    // At least one bar, so the division below cannot be by zero. For a width of 300, 50 visible
    // bars and an interval of 1, each bar has a slot of 6 and a body 5 wide.
    const double visible = static_cast<double>(std::max<int64_t>(kLineCountVisibale, 1));
    scaler.shapeWidth = scaler.rect.size.width / visible - kInterval;
    scaler.shapeInterval = kInterval;
    if (kLineIndexLayer_) kLineIndexLayer_->setCurrentKLineWidth(scaler.shapeWidth);
    if (volumIndexLayer_) volumIndexLayer_->setCurrentKLineWidth(scaler.shapeWidth);

    const ui::Size content = scaler.contentSize();
    // A few bars may fill less than the view. The content is then widened to the view's width, so
    // the grid and its frame still reach across.
    const double contentWidth = std::max(content.width, width);
    ui::View::performWithoutAnimation([&] {
        gridLayer_->setFrame(ui::Rect(0, 0, contentWidth, height));
        scrollView()->setContentSize({contentWidth, content.height});
        backScrollView()->setContentSize({contentWidth, content.height});
        redLineLayer_->setFrame(ui::Rect(layerFrame.origin, {contentWidth, content.height}));
        greenLineLayer_->setFrame(redLineLayer_->frame());
        if (kLineIndexLayer_) kLineIndexLayer_->setFrame(ui::Rect(redLineLayer_->frame().origin, {content.width, content.height}));
        lableKLineIndex_->setFrame(ui::Rect(0, 0, width, kTitleHeight));
        const double top = redLineLayer_->frame().origin.y;
        // Starts at the top of the candle layer, so y values inside the crosshair view differ from
        // the chart's by that origin; updateQueryLayerWithPoint adds it back. When the candles
        // take the whole height, 20 points stay free at the bottom.
        queryPriceView_->setFrame(ui::Rect(0, top, width, height - top - (kLineProportion == 1 ? 20 : 0)));
        queryPriceView_->rightKLinePadding = kPriceStripWidth;
        // Read only now, because volumFrame takes its width from the scaler's content size, which
        // is right only after shapeWidth was set above.
        const ui::Rect lower = volumFrame();
        setVolumRect(lower);
        // The bars are drawn in the volume layer's own coordinates, hence the origin of 0. For the
        // same reason a y of the chart must have the layer's top subtracted before it is given to
        // lowerAreaValueText.
        volumScaler()->rect = ui::Rect(0, 0, lower.size.width, lower.size.height);
        volumScaler()->barWidth = scaler.shapeWidth;
        lableVolumIndex_->setFrame(ui::Rect(0, lower.origin.y + 5, width, kTitleHeight));
        // When the lower area has no room its title would fall below the view, so it is hidden.
        lableVolumIndex_->setHidden(lableVolumIndex_->frame().maxY() >= height);
        if (volumIndexLayer_) volumIndexLayer_->setFrame(lower);
    });
}

// Sets what does not depend on the bars or the zoom: colours, fonts, boxes and the callbacks that
// supply axis texts. It runs on each updateChart, so a changed colour or font property is taken
// over there.
void KLineChart::baseConfigRendererAndLayer() {
    // Candles are filled as the boxes their outlines cover (kLineAddCandle).
    redLineLayer_->setStrokeColor(std::nullopt);
    redLineLayer_->setFillColor(riseColor);
    redVolumLayer()->setStrokeColor(riseColor);
    redVolumLayer()->setFillColor(riseColor);
    greenLineLayer_->setStrokeColor(std::nullopt);
    greenLineLayer_->setFillColor(fallColor);
    greenVolumLayer()->setStrokeColor(fallColor);
    greenVolumLayer()->setFillColor(fallColor);
    gridLayer_->setStrokeColor(gridColor);
    gridLayer_->setFillColor(std::nullopt);
    gridLayer_->setLineWidth(0.25);

    for (const auto& axis : {axisRenderer_, kAxisRenderer_, vAxisRenderer_}) {
        axis->textColor = axisStringColor;
        axis->drawsLine = false;
        axis->font = axisFont;
    }
    // The callbacks are stored in renderers that the chart owns. A strong pointer in them would
    // form a cycle, and the chart would never be released.
    const std::weak_ptr<KLineChart> weakSelf = core::weakSelf(this);
    kAxisRenderer_->anchorRatio = {1, -1};
    kAxisRenderer_->textBlock = [weakSelf](std::size_t index, std::size_t, ui::Point point) {
        auto self = weakSelf.lock();
        // The first position on the axis stays without a text.
        if (!self || index == 0) return std::string();
        std::string text = self->kLineScaler()->getPriceWithPoint(point);
        // A price that would overlap the tag of the current or the opening price is left out, so
        // the two are not printed over each other. The check reads where the tags stand at the
        // time the callback runs.
        return self->axisTextMeetsPriceTag(*self->kAxisRenderer_, text, point) ? std::string() : text;
    };
    vAxisRenderer_->anchorRatio = {1, -1};
    vAxisRenderer_->textBlock = [weakSelf](std::size_t index, std::size_t, ui::Point point) {
        auto self = weakSelf.lock();
        if (!self || index == 0) return std::string();
        // The point is in the chart's coordinates, while the value scale starts at the top of the
        // volume layer.
        return self->lowerAreaValueText(point.y - self->redVolumLayer()->frame().origin.y);
    };

    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const ui::Font boxFont = CommonKit::numberFontWithFontName(kKLineNumberFont, kKLineBoxFontSize);
    for (const auto& value : {latestPriceStringRender_, openPriceStringRender_}) {
        value->font = boxFont;
        value->textColor = ui::Color::white();
        value->insets = ui::EdgeInsets{1, 0, 1, 0};
        value->cornerRadius = 2;
        value->anchorRatio = {1, 0};
    }
    for (const auto& name : {latestPriceNameRender_, openPriceNameRender_}) {
        name->font = boxFont;
        name->textColor = theme.increasePriceColor;
        name->fillColor = theme.backgroundColor;
        name->borderColor = theme.increasePriceColor;
        name->borderWidth = 0.5;
        name->cornerRadius = 2;
        name->anchorRatio = {1, 0};
    }
    latestPriceNameRender_->insets = ui::EdgeInsets{1, 5, 1, 5};
    latestPriceNameRender_->text = kKLineCurrentText;
    for (const auto& label : {maxStingRender_, minStringRender_}) {
        label->font = boxFont;
        label->textColor = axisStringColor;
        label->anchorRatio = {1, 0};
    }
}

// Redraws what depends on the scroll offset, the zoom or the newest quote. It is called for each
// scroll step, so work added here is paid for on each of them.
void KLineChart::updateSubLayer() {
    const ChartRange range = visibleRange();
    // Candles go first because this call sets the price scale and the candle shapes. The grid then
    // takes the x of its date lines from those shapes, and the price lines take their y from that
    // scale.
    updateKLineLayerWithRange(range);
    updateVolumLayerWithRange(range);
    updateGridBackLayerWithRange(range);
    // While a finger holds the crosshair the titles stay on its bar, through
    // the redraws that quotes merged into the newest bar cause.
    updateIndexStringForIndex(heldBar_.value_or(static_cast<int64_t>(range.end()) - 1));
    // Comes last with the direction remembered from updateChart, and also places the opening price
    // line again, since the scale may have moved.
    updateLatestPriceRender(isLastPriceUp_);
}

void KLineChart::updateKLineLayerWithRange(ChartRange range) {
    if (kLineArray_.empty()) {
        // Nothing of the previous bars stays on screen.
        redLineLayer_->setPath(std::nullopt);
        greenLineLayer_->setPath(std::nullopt);
        maxStingRender_->text.clear();
        minStringRender_->text.clear();
        stringLayer()->setNeedsDisplay();
        return;
    }
    double max = kChartMaxSearchStart;
    double min = kChartMinSearchStart;
    std::size_t maxIndex = 0;
    std::size_t minIndex = 0;
    // Finds the highest and lowest price of the range and the bars they belong to. The indices are
    // used for the texts and the labels below, so they count from the start of the whole list, not
    // of the range.
    getKLineMax(kLineArray_, max, min, maxIndex, minIndex, range);
    if (maxIndex >= kLineArray_.size() || minIndex >= kLineArray_.size()) return;
    const std::string highText = kLineArray_[maxIndex]->ggHigh();
    const std::string lowText = kLineArray_[minIndex]->ggLow();
    // The indicator widens copies. The candles' own extremes are kept, so that kLineBoundText can
    // tell whether the range was changed.
    double widenedMax = max;
    double widenedMin = min;
    if (kLineIndexLayer_) kLineIndexLayer_->getIndexWithRange(range, widenedMax, widenedMin);

    // Candles and the main indicator share one vertical scale.
    DKLineScaler& scaler = *kLineScaler();
    // The text with more decimals decides: "1.2345" and "1.2" give 4, so neither bound loses
    // digits when it is rounded.
    const int decimals = std::max(decimalsOfText(highText), decimalsOfText(lowText));
    scaler.max = kLineBoundText(widenedMax, max, highText, decimals, Decimal::RoundingMode::Up);
    scaler.setMin(kLineBoundText(widenedMin, min, lowText, decimals, Decimal::RoundingMode::Down));
    if (kLineIndexLayer_) {
        // The indicator gets the bounds read back from the scaler, after rounding. With the
        // unrounded ones its lines would be slightly off against the candles.
        kLineIndexLayer_->updateLayerWithRange(range, doubleValueOf(scaler.max), doubleValueOf(scaler.min()));
    }
    // Must follow the new bounds, because the shapes read below are computed from them.
    scaler.updateScalerWithRange(range);

    ui::BezierPath rising;
    ui::BezierPath falling;
    const auto& shapes = scaler.kShapes();
    for (std::size_t i = range.location; i < range.end(); ++i) {
        // Shapes are addressed by the bar's index in the whole list, so the shape and the bar of
        // one index belong together.
        kLineAddCandle(isRed(*kLineArray_[i]) ? rising : falling, shapes[i]);
    }
    redLineLayer_->setPath(std::move(rising));
    greenLineLayer_->setPath(std::move(falling));

    const double offsetX = scrollView()->contentOffset().x;
    const GGKShape& highest = shapes[maxIndex];
    // Shapes lie in the scrolling candle layer and labels on the fixed canvas: the scroll offset
    // is taken off x, and the layer's top is added to y.
    placeExtremeLabel(*maxStingRender_, {highest.high.x - offsetX, highest.high.y + kTitleHeight}, highText);
    const GGKShape& lowest = shapes[minIndex];
    placeExtremeLabel(*minStringRender_, {lowest.low.x - offsetX, lowest.low.y + kTitleHeight}, lowText);
    stringLayer()->setNeedsDisplay();
}

void KLineChart::placeExtremeLabel(ui::ChartTextRenderer& label, ui::Point point, const std::string& price) {
    // Near the right edge the label ends at the bar, else it starts there.
    if (scrollView()->bounds().size.width - point.x < kPriceStripWidth) {
        // The text must be set before boxFrame is asked for, since the shift to the left is the
        // measured width of the box. A bar at x 300 with a box 41.3 wide gets its anchor at 258.
        label.text = price + "→";
        label.anchor = {point.x - std::ceil(label.boxFrame().size.width), point.y};
    } else {
        label.text = "←" + price;
        label.anchor = point;
    }
}

// Takes a y measured from the top of the lower area. Whether the value is a volume is read from
// the visibility of the volume layer, so the answer follows what updateVolumLayerWithRange last
// decided to show.
std::string KLineChart::lowerAreaValueText(double y) {
    const double value = volumScaler()->getPriceWithYPixel(y);
    const bool volumes = !redVolumLayer()->isHidden();
    const char* unit = volumes ? kVolumeUnit : "";
    // An indicator's axis reads as its title does: MACD in the symbol's
    // decimals (two would read 0.00 on a five-digit symbol), KDJ and RSI in two.
    const int decimals = volumes || !volumIndexLayer_ ? BaseIndexLayer::kOscillatorDecimals
                                                      : volumIndexLayer_->valueDecimals();
    return BaseIndexLayer::valueText(value, decimals) + unit;
}

// Draws the lower area for the range. The volume bars show only under a MAVOLLayer; under another
// indicator they are hidden, and the volume scaler then serves as the value scale for the axis and
// the crosshair.
void KLineChart::updateVolumLayerWithRange(ChartRange range) {
    const bool showsVolume = std::dynamic_pointer_cast<MAVOLLayer>(volumIndexLayer_) != nullptr;
    redVolumLayer()->setHidden(!showsVolume);
    greenVolumLayer()->setHidden(!showsVolume);
    double max = kChartMaxSearchStart;
    double min = kChartMinSearchStart;
    DBarScaler& volumes = *volumScaler();
    if (showsVolume) {
        getMax(volumes.lineObjAry(), max, min,
               [](const ChartRecord& record) {
                   const auto* volume = dynamic_cast<const VolumeAbstract*>(&record);
                   return volume ? volume->ggVolume() : 0.0;
               },
               range, 0.1);
        // Volume bars stand on zero, whatever the smallest volume in view is.
        min = 0;
    }
    if (volumIndexLayer_) {
        // The layer may change the bounds first and then draws with the result, so the bars, the
        // lines and the axis end up on the same range.
        volumIndexLayer_->getIndexWithRange(range, max, min);
        volumIndexLayer_->updateLayerWithRange(range, max, min);
    }
    // The axis and the crosshair read the lower area on the scale its lines
    // are drawn on (a scale from 0 would label an RSI line at 48 as 39). With
    // nothing in view the searches are still at their starts: 0 then.
    volumes.setMin(min > max ? 0 : min);
    volumes.max = max;
    // The bounds must be set before this call, and updateVolumLayer must follow it for the same
    // range, because it draws the rectangles computed here.
    volumes.updateScalerWithRange(range);
    updateVolumLayer(range);
    stringLayer()->setNeedsDisplay();
}

void KLineChart::updateGridBackLayerWithRange(ChartRange range) {
    const ui::Rect candles = redLineLayer_->frame();
    const ui::Rect lower = redVolumLayer()->frame();
    // The row height comes from the candle area and is used for the lower area as well, so the
    // grid lines have the same spacing in both. A split of 0 gives no rows, only the outlines.
    const double row = kAxisSplit > 0 ? candles.size.height / static_cast<double>(kAxisSplit) : 0;
    const double visibleWidth = scrollView()->bounds().size.width;
    const double offsetX = scrollView()->contentOffset().x;

    ui::BezierPath grid;
    const auto addGrid = [&grid, row](const ui::Rect& area) {
        if (row > 0) {
            // An area 90 high with rows of 20 gives 90 / 20 + 1 = 5.5, cut to 5, so lines are
            // drawn at 20, 40, 60 and 80. For a height of 100 the last line falls on the bottom
            // edge.
            const auto rows = static_cast<int64_t>(area.size.height / row + 1);
            for (int64_t k = 1; k < rows; ++k) {
                const double y = area.origin.y + row * static_cast<double>(k);
                grid.moveTo({area.minX(), y});
                grid.lineTo({area.maxX(), y});
            }
        }
        grid.append(ui::BezierPath::rect(area));
    };
    addGrid(ui::Rect(candles.origin.x, lower.origin.y, candles.size.width, lower.size.height));
    addGrid(candles);

    vAxisRenderer_->axis = {{visibleWidth, lower.minY()}, {visibleWidth, lower.maxY()}, 0, row};
    kAxisRenderer_->axis = {{visibleWidth, candles.minY()},
                            {visibleWidth, candles.maxY()},
                            0,
                            kAxisSplit > 0 ? candles.size.height / static_cast<double>(kAxisSplit) : 0};
    // The dates are added anew on each pass; without this the texts of earlier scroll positions
    // would pile up.
    axisRenderer_->clearAddedTexts();
    axisRenderer_->axis = {{0, bounds().size.height}, {bounds().size.width, bounds().size.height}, 1.5, 0};

    const auto addDateLine = [&](double x) {
        grid.moveTo({x, candles.minY()});
        grid.lineTo({x, candles.maxY()});
        grid.moveTo({x, lower.minY()});
        grid.lineTo({x, lower.maxY()});
    };
    const auto& shapes = kLineScaler()->kShapes();
    // Titles and shapes are filled by different methods, so the loop also stops at the end of
    // either list.
    for (std::size_t i = range.location; i < range.end() && i < kLineTitles_.size() && i < shapes.size(); ++i) {
        if (kLineTitles_[i].empty()) continue;
        const double x = shapes[i].high.x;
        addDateLine(x);
        // The line is drawn in the scrolling content, but its text sits on the fixed canvas, so
        // the scroll offset is taken off.
        axisRenderer_->addText(kLineTitles_[i], {x - offsetX, kLineFrame().maxY()});
    }
    std::vector<double> beyond;
    addDateLinesBeyondLastBar(beyond);
    // These lines mark dates after the newest bar and get no text.
    for (double x : beyond) addDateLine(x);
    gridLayer_->setPath(std::move(grid));
    stringLayer()->setNeedsDisplay();
}

// Continues the date grid into the empty space to the right of the last bar when the bars do not
// fill the view. Each line is placed by counting how many bars would fit before the next date.
void KLineChart::addDateLinesBeyondLastBar(std::vector<double>& xs) const {
    if (kLineArray_.empty() || !kLineScaler_) return;
    const double width = bounds().size.width;
    // Starts at the right end of the bars' own content, not of the widened scroll content, which
    // would leave no space to fill.
    double x = kLineScaler_->contentSize().width + greenLineLayer_->frame().origin.x;
    const double interval = kLineScaler_->interval();
    if (width <= x || interval <= 0) return;
    Date date = kLineArray_.back()->ggKLineDate();
    while (x < width) {
        Date next;
        int count = 0;
        if (kStyle_ == kStyleIntraday || kStyle_ == kStyleDay) {
            next = dateAddMonthScalerFirstDay(date, 1);
            count = interValDayWithoutWeekEndDay(date, next);
        } else if (kStyle_ == kStyleWeek) {
            next = dateAddMonthScalerFirstDay(date, 3);
            count = interValWeek(date, next);
        } else if (kStyle_ == kStyleMonth) {
            next = dateAddYearScalerFistMonthDay(date, 2);
            count = interValMonth(date, next);
        } else {
            return;
        }
        // A count of 0 would leave x unchanged and the loop would never end.
        if (count <= 0) return;
        // With 10 bars up to the next date and an interval of 6, the line stands 60 points further
        // right. The width is tested before the step, so the last line may lie past the edge.
        x += count * interval;
        xs.push_back(x);
        date = next;
    }
}

// There is no flag for a hidden price line: it has no length and its texts are empty. Other
// methods read an empty text as "not shown". The insets are cleared too, because padding alone
// would still give the empty name a box.
void KLineChart::hidePriceLine(ui::ChartLineRenderer& line, ui::ChartTextRenderer& value, ui::ChartTextRenderer& name) {
    line.start = {0, 0};
    line.end = {0, 0};
    value.text.clear();
    name.text.clear();
    name.insets = ui::EdgeInsets{};
}

std::optional<double> KLineChart::priceLineY(double price) {
    const ui::Rect candles = redLineLayer_->frame();
    // Cut to hundredths of a point, so 123.4567 becomes 123.45.
    const double y = std::trunc((kLineScaler()->getPointYWithPrice(price) + candles.origin.y) * 100) / 100;
    // A price of 0 or less, one that is no number, or one outside the candle area has no line.
    // Since unreadable prices may not be told apart from real ones later, the test belongs here,
    // where both price lines pass.
    if (price <= 0 || std::isnan(price) || y < kTitleHeight || y > candles.maxY()) return std::nullopt;
    return y;
}

void KLineChart::updateLatestPriceRender(bool rise) {
    // The opening line is put back at its true height first, because the scale may have changed
    // since the last pass. Only then can separateOpeningTags below compare it with the new current
    // price.
    if (openPrice_) setOpenPrice(openPrice_);
    const std::optional<double> y =
        kLineArray_.empty() ? std::nullopt : priceLineY(doubleValueOf(kLineArray_.back()->ggClose()));
    if (!y) {
        hidePriceLine(*latestPriceLineRender_, *latestPriceStringRender_, *latestPriceNameRender_);
        stringLayer()->setNeedsDisplay();
        return;
    }
    const ui::Color color = rise ? riseColor : fallColor;
    const double visibleWidth = scrollView()->bounds().size.width;
    latestPriceLineRender_->start = {0, *y};
    latestPriceLineRender_->end = {visibleWidth, *y};
    latestPriceLineRender_->color = color;
    latestPriceLineRender_->width = 0.5;
    // The tag shows the close as the bar's own text, so its digits are not changed by a conversion
    // to double and back.
    latestPriceStringRender_->text = kLineArray_.back()->ggClose();
    latestPriceStringRender_->fillColor = color;
    latestPriceStringRender_->anchor = {visibleWidth, *y};
    latestPriceNameRender_->text = kKLineCurrentText;
    latestPriceNameRender_->textColor = color;
    latestPriceNameRender_->borderColor = color;
    latestPriceNameRender_->insets = ui::EdgeInsets{1, 5, 1, 5};
    latestPriceNameRender_->anchor = {5, *y};
    separateOpeningTags(*y);
    stringLayer()->setNeedsDisplay();
}

bool KLineChart::axisTextMeetsPriceTag(const ui::ChartAxisRenderer& axis, const std::string& text,
                                       ui::Point point) const {
    // A label that is never drawn: it gets the axis text's font, anchor and anchor ratio, so that
    // its box is the place the text would take up.
    ui::ChartTextRenderer label;
    label.text = text;
    label.font = axis.font;
    label.anchor = point;
    label.anchorRatio = axis.anchorRatio;
    const ui::Rect box = label.boxFrame();
    for (const auto& tag : {latestPriceStringRender_, openPriceStringRender_}) {
        // A tag without text is not shown and blocks nothing.
        if (!tag->text.empty() && box.intersects(tag->boxFrame())) return true;
    }
    return false;
}

// Moves the opening price's tags away when its name box overlaps the current price's. The line
// stays at its true price; only the tags shift.
void KLineChart::separateOpeningTags(double currentY) {
    if (openPriceNameRender_->text.empty()) return;
    const ui::Rect current = latestPriceNameRender_->boxFrame();
    const ui::Rect opening = openPriceNameRender_->boxFrame();
    if (!current.intersects(opening)) return;
    // Half of both heights is the distance at which the boxes just touch. With boxes 12 high and
    // the current price at y 100, an opening line at 103 gets its tags at 112 and one at 97 gets
    // them at 88. At equal heights the opening tags go below.
    const double apart = (current.size.height + opening.size.height) / 2;
    const double openingY = openPriceLineRender_->start.y >= currentY ? currentY + apart : currentY - apart;
    openPriceNameRender_->anchor.y = openingY;
    openPriceStringRender_->anchor.y = openingY;
}

void KLineChart::setOpenPrice(const std::optional<std::string>& price) {
    // The redraw passes openPrice_ itself, so this may assign the value to itself, which leaves it
    // unchanged. The price is kept even when no line can be shown, and a later redraw tries again.
    openPrice_ = price;
    const std::optional<double> y =
        kLineArray_.empty() || !price ? std::nullopt : priceLineY(doubleValueOf(*price));
    if (!y) {
        hidePriceLine(*openPriceLineRender_, *openPriceStringRender_, *openPriceNameRender_);
        stringLayer()->setNeedsDisplay();
        return;
    }
    const double visibleWidth = scrollView()->bounds().size.width;
    openPriceNameRender_->text = kKLineOpeningText;
    openPriceNameRender_->insets = ui::EdgeInsets{1, 5, 1, 5};
    openPriceNameRender_->textColor = riseColor;
    openPriceNameRender_->borderColor = riseColor;
    openPriceNameRender_->anchor = {5, *y};
    openPriceLineRender_->start = {0, *y};
    openPriceLineRender_->end = {visibleWidth, *y};
    openPriceLineRender_->color = riseColor;
    openPriceLineRender_->width = 0.5;
    openPriceStringRender_->text = *price;
    openPriceStringRender_->fillColor = riseColor;
    openPriceStringRender_->anchor = {visibleWidth, *y};
    // Needed when the opening price is set between redraws: the current price's tags are then
    // already in place. During a redraw the separation is repeated once the current price has its
    // new height.
    if (!latestPriceNameRender_->text.empty()) separateOpeningTags(latestPriceLineRender_->start.y);
    stringLayer()->setNeedsDisplay();
}

// Shows the indicator values of one bar in both title rows. An index outside the layer's data,
// such as the -1 that an empty visible range gives, or a layer without data clears the title.
void KLineChart::updateIndexStringForIndex(int64_t index) {
    const auto showTitle = [index](const std::shared_ptr<BaseIndexLayer>& layer, ui::Label& label) {
        const bool inside = index >= 0 && layer && layer->datas() &&
                            index < static_cast<int64_t>(layer->datas()->size());
        label.setAttributedText(inside ? layer->attrStringWithIndex(index) : std::nullopt);
    };
    showTitle(volumIndexLayer_, *lableVolumIndex_);
    showTitle(kLineIndexLayer_, *lableKLineIndex_);
}

// Makes both layers anew at their present positions, so the chosen indicators stay the same.
void KLineChart::refreshKlineAndVolumIndexLayer() {
    updateKLineIndexLayer(kLineIndexIndex);
    updateVolumIndexLayer(volumIndexIndex);
}

// Replaces the main indicator by a new layer, even when the position is unchanged; updateChart and
// a changed setting rely on that.
void KLineChart::updateKLineIndexLayer(int64_t position) {
    const auto& names = kLineIndexLayerClazzName();
    // A position outside the list falls back to the first indicator.
    if (position < 0 || position >= static_cast<int64_t>(names.size())) position = 0;
    kLineIndexIndex = position;
    // Held in a local so that the old layer outlives its removal and can be handed to the new one
    // as its predecessor.
    const std::shared_ptr<BaseIndexLayer> previous = kLineIndexLayer_;
    if (previous) previous->removeFromSuperlayer();
    kLineIndexIndexName_ = names[static_cast<std::size_t>(position)];
    kLineIndexLayer_ = BaseIndexLayer::layerWithName(kLineIndexIndexName_);
    kLineIndexLayer_->setPredecessor(previous);
    ui::Rect frame = redLineLayer_->frame();
    // The candle layer may be widened to fill the view. The indicator takes only the width of the
    // bars themselves.
    frame.size.width = kLineScaler()->contentSize().width;
    kLineIndexLayer_->setFrame(frame);
    kLineIndexLayer_->setKLineArray(kLineArray_);
    kLineIndexLayer_->setCurrentKLineWidth(kLineScaler()->shapeWidth);
    kLineIndexLayer_->setIndexTitleAttrDic(ui::TextAttributes{.foregroundColor = axisStringColor});
    scrollView()->layer()->addSublayer(kLineIndexLayer_);
    // The new layer has data and sizes by now but no drawing for the visible range. The redraw
    // also recomputes the price scale, because this indicator may need a wider range than the
    // previous one.
    updateSubLayer();
    // Called after the redraw, so a listener finds the new layer already drawn.
    if (indexChangeBlk_) indexChangeBlk_(kLineIndexIndexName_);
}

// The lower area's counterpart of updateKLineIndexLayer, with the same fallback to the first name.
void KLineChart::updateVolumIndexLayer(int64_t position) {
    const auto& names = kVolumIndexLayerClazzName();
    if (position < 0 || position >= static_cast<int64_t>(names.size())) position = 0;
    volumIndexIndex = position;
    const std::shared_ptr<BaseIndexLayer> previous = volumIndexLayer_;
    if (previous) previous->removeFromSuperlayer();
    volumIndexIndexName_ = names[static_cast<std::size_t>(position)];
    volumIndexLayer_ = BaseIndexLayer::layerWithName(volumIndexIndexName_);
    volumIndexLayer_->setPredecessor(previous);
    // Takes over the frame of the volume layer, so baseConfigKLineLayer must have placed that
    // layer before.
    volumIndexLayer_->setFrame(redVolumLayer()->frame());
    volumIndexLayer_->setKLineArray(kLineArray_);
    volumIndexLayer_->setCurrentKLineWidth(kLineScaler()->shapeWidth);
    volumIndexLayer_->setIndexTitleAttrDic(ui::TextAttributes{.foregroundColor = axisStringColor});
    scrollView()->layer()->addSublayer(volumIndexLayer_);
    updateSubLayer();
    if (indexChangeBlk_) indexChangeBlk_(volumIndexIndexName_);
}

// "EMA" selects position 1 of the main indicators and "KDJ" position 1 of the lower ones. A name
// in neither list changes nothing.
void KLineChart::setIndex(const std::string& name) {
    const auto& main = kLineIndexLayerClazzName();
    const auto& lower = kVolumIndexLayerClazzName();
    if (const auto found = std::find(main.begin(), main.end(), name); found != main.end()) {
        updateKLineIndexLayer(found - main.begin());
    } else if (const auto other = std::find(lower.begin(), lower.end(), name); other != lower.end()) {
        updateVolumIndexLayer(other - lower.begin());
    }
}

// MARK: - Scrolling

void KLineChart::scrollViewContentSizeDidChange() {
    // The base moves the grid view first. The redraw is needed on each step because the paths hold
    // only the bars of the visible range, so bars that scroll into view have not been drawn yet.
    BaseStockChart::scrollViewContentSizeDidChange();
    updateSubLayer();
}

void KLineChart::scrollViewDidScroll(ui::ScrollView& scrollView) {
    scrollViewContentSizeDidChange();
    const double x = scrollView.contentOffset().x;
    // Loading older bars takes two steps. A pull beyond kPullDistance only arms it; the request
    // goes out when the content has come back to exactly 0. While isLoadingMore_ is set another
    // pull does not arm it, so one load cannot start a second.
    if (x < -kPullDistance && !isLoadingMore_) isWaitPulling_ = true;
    if (isWaitPulling_ && x == 0) {
        isLoadingMore_ = true;
        // Cleared before the callback, so scroll events that the callback causes do not start the
        // load again.
        isWaitPulling_ = false;
        if (RefreshBlock) RefreshBlock();
    }
}

void KLineChart::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
    const double step = pitch();
    if (step <= 0) return;
    // Settles on the nearest whole bar, so none is cut at the left edge: with a step of 6, an
    // offset of 47 is 7.83 steps, which rounds to 8 and gives 48.
    const double snapped = static_cast<double>(kLineRoundedIndex(scrollView.contentOffset().x / step)) * step;
    scrollView.setContentOffset({snapped, 0}, false);
    // Called directly, so the redraw for the snapped offset does not depend on the scroll view
    // reporting the change.
    scrollViewContentSizeDidChange();
}

void KLineChart::scrollChartToRightAnimated(bool animated) { scrollChartToPrecentPosition(1, animated); }

// A fraction of 0 is the left end and 1 the right end. With a content width of 1000, a view of 300
// and a right inset of 20 the range is 720, so 0.5 scrolls to 360.
void KLineChart::scrollChartToPrecentPosition(double fraction, bool animated) {
    const ui::ScrollView& scroll = *scrollView();
    const double range = scroll.contentSize().width - scroll.bounds().size.width + scroll.contentInset().right;
    scrollView()->setContentOffset({range * fraction, scroll.contentOffset().y}, animated);
}

// Finds the bar whose slot holds x, measured in the content. It cuts where visibleRange rounds:
// with a step of 6, 47 belongs to bar 7. Points past the last bar give the last bar. The result is
// 0 for an empty list too, so a caller must check for bars before using it as an index.
int64_t KLineChart::pointConvertIndex(double x) const {
    const auto count = static_cast<int64_t>(kLineArray_.size());
    const double step = pitch();
    if (count == 0 || x < 0 || step <= 0) return 0;
    const auto index = static_cast<int64_t>(x / step);
    return std::min(index, count - 1);
}

// MARK: - Gestures

void KLineChart::pinchesViewOnGesturer(ui::GestureRecognizer& recognizer) {
    // The cast relies on installGestures, which connects this handler to the pinch recognizer
    // only.
    auto& pinch = static_cast<ui::PinchGestureRecognizer&>(recognizer);
    // Two moving fingers would otherwise drag the chart as well. The end or cancellation of the
    // pinch turns scrolling on again.
    scrollView()->setScrollEnabled(false);
    const double offsetX = scrollView()->contentOffset().x;
    switch (pinch.state()) {
    case ui::GestureRecognizerState::ended:
    case ui::GestureRecognizerState::cancelled:
        // A cancelled pinch ends as if the fingers had lifted.
        currentZoom_ = pinch.scale();
        scrollView()->setScrollEnabled(true);
        break;
    case ui::GestureRecognizerState::began: {
        // A zoom of 0 cannot serve as the divisor used while the fingers move, and the midpoint
        // below needs two touches.
        if (currentZoom_ == 0 || pinch.numberOfTouches() < 2) break;
        // Goes on from the scale the last pinch ended with, so the first ratio is close to 1 and
        // the chart does not jump.
        pinch.setScale(currentZoom_);
        const double middle = (pinch.locationOfTouch(0, this).x + pinch.locationOfTouch(1, this).x) / 2;
        // Remembers the bar midway between the fingers and, below, its distance from the left
        // edge. The zoom uses both to keep that bar under the fingers.
        zoomCenterIndex_ = static_cast<uint64_t>(pointConvertIndex(offsetX + middle));
        const auto& shapes = kLineScaler()->kShapes();
        zoomCenterSpacingLeft_ = zoomCenterIndex_ < shapes.size() ? shapes[zoomCenterIndex_].high.x - offsetX : 0;
        break;
    }
    case ui::GestureRecognizerState::changed: {
        // The ratio is the change since the last event, not since the start. Going from a scale of
        // 1 to 1.25 with 50 visible bars asks for 50 / 1.25 = 40 bars.
        const double ratio = pinch.scale() / currentZoom_;
        currentZoom_ = pinch.scale();
        const int64_t current = kLineCountVisibale;
        const int64_t wanted = kLineRoundedIndex(static_cast<double>(current) / ratio);
        // Nothing is redrawn when the rounded count is the same, or when the zoom is already at
        // the limit it is being pushed against.
        if (wanted == current || (wanted > current && current == kMaxCountVisibale) ||
            (wanted < current && current == kMinCountVisibale)) {
            break;
        }
        kLineCountVisibale = std::clamp(wanted, kMinCountVisibale, kMaxCountVisibale);
        // Must come before the offset is computed, because it sets the new bar pitch and the new
        // content width that the next lines read.
        kLineSubLayerRespond();
        // The centre of the remembered bar minus its old distance from the left edge. For bar 20,
        // a pitch of 7.5 and a distance of 100 that is 20.5 * 7.5 - 100 = 53.75.
        double x = (static_cast<double>(zoomCenterIndex_) + 0.5) * pitch() - zoomCenterSpacingLeft_;
        x = std::max(x, 0.0);
        // The content is at least as wide as the whole chart view and so not narrower than the
        // scroll view, which keeps this upper limit from falling below 0.
        x = std::min(x, scrollView()->contentSize().width - scrollView()->frame().size.width);
        scrollView()->setContentOffset({x, 0}, false);
        break;
    }
    default:
        break;
    }
}

void KLineChart::longPressViewOnGesturer(ui::GestureRecognizer& recognizer) {
    // Scrolling stays off while the finger moves the crosshair, and also after it lifts, until
    // p_hiddenQueryLayer turns it on again.
    scrollView()->setScrollEnabled(false);
    const ui::GestureRecognizerState state = recognizer.state();
    const bool lifted = state == ui::GestureRecognizerState::ended || state == ui::GestureRecognizerState::cancelled;
    // A new press may begin while the crosshair of the last one still waits to be hidden. Without
    // this the old timer would hide it under the finger.
    if (state != ui::GestureRecognizerState::ended) cancelPendingHide();
    if (state == ui::GestureRecognizerState::began) {
        // The crosshair is placed before it is shown, so it does not appear at its previous
        // position. Without bars it stays hidden.
        updateQueryLayerWithPoint(recognizer.locationInView(this));
        queryPriceView_->setHidden(kLineArray_.empty());
        isLongPressing_ = true;
        if (longPressStateBlock) longPressStateBlock(true);
    } else if (state == ui::GestureRecognizerState::changed) {
        isLongPressing_ = true;
        updateQueryLayerWithPoint(recognizer.locationInView(this));
    } else if (lifted) {
        // A cancelled press ends as if the finger had lifted.
        endLongPress();
    }
}

void KLineChart::endLongPress() {
    // Released before the redraw, so the indicator titles return to the last visible bar.
    heldBar_.reset();
    updateSubLayer();
    if (longPressStateBlock) longPressStateBlock(false);
    // The crosshair remains readable for kCrosshairHideDelayMs after the finger lifts. The timer
    // fires once, and its weak callback does nothing to a chart that is gone.
    hideTimer_ = core::Timer::schedule(kCrosshairHideDelayMs, false,
                                       core::weakCallback(this, [](KLineChart& self, core::Timer&) { self.p_hiddenQueryLayer(); }));
}

void KLineChart::cancelPendingHide() {
    if (hideTimer_) hideTimer_->invalidate();
    hideTimer_.reset();
}

// The real end of a long press: until now isLongPressing_ stayed true and scrolling stayed off.
void KLineChart::p_hiddenQueryLayer() {
    hideTimer_.reset();
    scrollView()->setScrollEnabled(true);
    queryPriceView_->setHidden(true);
    isLongPressing_ = false;
    if (!kLineArray_.empty() && longPressBlock) {
        // Reports the newest bar, so a listener that showed the held bar's values can go back to
        // the latest ones.
        longPressBlock(*this, static_cast<int64_t>(kLineArray_.size()) - 1, kLineArray_.back());
    }
}

// Moves the crosshair to a point in the chart's coordinates and reports the bar under it. The
// vertical line snaps to the bar, while the horizontal line follows the finger.
void KLineChart::updateQueryLayerWithPoint(ui::Point point) {
    if (kLineArray_.empty()) {
        queryPriceView_->queryView()->setQueryData(nullptr);
        queryPriceView_->setHidden(true);
        return;
    }
    const double offsetX = scrollView()->contentOffset().x;
    // The finger's x is relative to the view, and bars are counted in the content, so the scroll
    // offset is added.
    const int64_t index = pointConvertIndex(point.x + offsetX);
    const auto bar = kLineArray_[static_cast<std::size_t>(index)];
    // Set before the listener is called, so a redraw that the listener causes already keeps the
    // titles on this bar.
    heldBar_ = index;
    if (longPressBlock) longPressBlock(*this, index, bar);
    queryPriceView_->xAxisOffsetY = redLineLayer_->frame().size.height + 2;

    // The crosshair's horizontal line runs at the finger's y in the
    // crosshair view, which starts at the candle layer's top: the value read
    // is the one at that line, on the scale of the area it crosses.
    std::string value;
    const ui::Rect candles = redLineLayer_->frame();
    const ui::Rect lower = redVolumLayer()->frame();
    // Turns the finger's y into the height at which the line really appears: with the crosshair
    // view starting at 20, a finger at 80 puts the line at 100 in the chart.
    const double lineY = point.y + queryPriceView_->frame().origin.y;
    // Above the candles, between the two areas and below the lower one there is no scale, and the
    // value stays empty.
    if (lineY >= candles.minY() && lineY <= candles.maxY()) {
        value = kLineScaler()->getPriceWithPoint({0, lineY});
    } else if (lineY >= lower.minY() && lineY <= lower.maxY()) {
        value = lowerAreaValueText(lineY - lower.origin.y);
    }
    updateIndexStringForIndex(index);
    queryPriceView_->setYString(value, bar->ggKLineDateStr());
    const auto& shapes = kLineScaler()->kShapes();
    // Shapes are computed by the candle redraw and may be fewer than the bars when none has run
    // for this list; x is 0 then.
    const double x = static_cast<std::size_t>(index) < shapes.size() ? shapes[static_cast<std::size_t>(index)].high.x : 0;
    queryPriceView_->setCenterPoint({x - offsetX, point.y});
}

void KLineChart::touchIndexLayer(ui::GestureRecognizer& recognizer) {
    // A listener for taps takes the gesture over completely, and the indicators do not change.
    if (tapBlock) {
        tapBlock(*this);
        return;
    }
    const ui::Point point = recognizer.locationInView(this);
    const ui::Point content{point.x + scrollView()->contentOffset().x, point.y + queryPriceView_->frame().origin.y};
    if (greenLineLayer_->frame().contains(content)) {
        // The remainder leads back to the start: with three names the positions run 0, 1, 2 and
        // then 0 again.
        updateKLineIndexLayer((kLineIndexIndex + 1) % static_cast<int64_t>(kLineIndexLayerClazzName().size()));
    }
    if (volumIndexLayer_ && volumIndexLayer_->frame().contains(content)) {
        updateVolumIndexLayer((volumIndexIndex + 1) % static_cast<int64_t>(kVolumIndexLayerClazzName().size()));
    }
}
