#pragma once

#include "StockChart/Charts/BaseStockChart.h"
#include "core/NotificationCenter.h"
#include "ui/graphics/Color.h"
#include "ui/text/Font.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseIndexLayer;
class CrissCrossQueryView;
class DKLineScaler;
class KLineAbstract;

namespace core {
class Timer;
}
namespace ui {
class ChartAxisRenderer;
class ChartLineRenderer;
class ChartTextRenderer;
class GestureRecognizer;
class Label;
class ShapeLayer;
}  // namespace ui

// The candle chart of one symbol in one time frame. Inside the sideways
// scrolling content: the candle area (candles, the main indicator overlay,
// the visible range's highest and lowest prices) over the lower area (a sub
// indicator, or the volume bars under the volume average). A 50-point strip
// at the right edge stays put and holds the price texts and the value boxes
// of the latest-price and open-price lines. Two title lines show the
// indicators' values of one bar.
//
// Touch: dragging scrolls (a fling snaps to whole bars), a pinch shows 20 to
// 80 bars, pulling more than 40 pt past the oldest bar asks the owner for
// older bars once until endLoadingState(), a long press shows the crosshair
// (hidden 2 s after the finger lifts), a double tap goes to tapBlock or steps
// the indicator of the tapped area.
//
// The owner calls setKLineArray() with the whole list, then updateChart().
// Prices stay the candles' texts; doubles only place things. Main thread
// only. Make one with create().
class KLineChart : public BaseStockChart {
public:
    using Candles = std::vector<std::shared_ptr<KLineAbstract>>;
    using RefreshBlockType = std::function<void()>;
    using LongPressBlockType = std::function<void(KLineChart&, int64_t index, const std::shared_ptr<KLineAbstract>&)>;
    using LongPressStateBlockType = std::function<void(bool pressing)>;
    using TapBlockType = std::function<void(KLineChart&)>;
    using IndexChangeBlockType = std::function<void(const std::string& name)>;

    // Time-axis kinds.
    static constexpr uint64_t kStyleIntraday = 0;
    static constexpr uint64_t kStyleDay = 1;
    static constexpr uint64_t kStyleWeek = 2;
    static constexpr uint64_t kStyleMonth = 3;

    static constexpr double kPriceStripWidth = 50;
    static constexpr double kTitleHeight = 15;
    static constexpr double kPullDistance = 40;
    static constexpr int64_t kCrosshairHideDelayMs = 2000;
    static constexpr const char* kVolumeUnit = "万手";

    static std::shared_ptr<KLineChart> create(const ui::Rect& frame);
    ~KLineChart() override;

    static const std::vector<std::string>& kLineIndexLayerClazzName();
    static const std::vector<std::string>& kVolumIndexLayerClazzName();

    // Settings.
    int64_t kLineCountVisibale = 60;
    int64_t kMaxCountVisibale = 80;
    int64_t kMinCountVisibale = 20;
    double kInterval = 3.0;
    uint64_t kAxisSplit = 4;
    ui::Color riseColor = ui::Color::rgb255(234, 82, 83);
    ui::Color fallColor = ui::Color::rgb255(77, 166, 73);
    ui::Color gridColor = ui::Color::rgb255(225, 225, 225);
    ui::Color axisStringColor = ui::Color::rgb255(132, 132, 132);
    ui::Font axisFont;
    int64_t kLineIndexIndex = 0;
    int64_t volumIndexIndex = 0;
    double kLineProportion = 0.6;
    int64_t quotationDecimalPlaces = 0;
    double offsetForLineAndVolume = 0;
    RefreshBlockType RefreshBlock;
    LongPressBlockType longPressBlock;
    LongPressStateBlockType longPressStateBlock;
    TapBlockType tapBlock;

    const Candles& kLineArray() const { return kLineArray_; }
    uint64_t kStyle() const { return kStyle_; }
    const std::optional<std::string>& openPrice() const { return openPrice_; }

    // Data and drawing.
    void setKLineArray(Candles candles);
    void setKLineArray(Candles candles, uint64_t type);
    void clear();
    void updateChart(bool rise);
    void kLineSubLayerRespond();
    void refreshKlineAndVolumIndexLayer();
    void setOpenPrice(const std::optional<std::string>& price);
    void updateIndexStringForIndex(int64_t index);
    void updateKLineIndexLayer(int64_t position);
    void updateVolumIndexLayer(int64_t position);
    void setIndexChangeBlock(IndexChangeBlockType block) { indexChangeBlk_ = std::move(block); }
    // Switches the main or the lower indicator by name; other names change nothing.
    void setIndex(const std::string& name);

    // Geometry.
    double kLineChartHeight() const;
    ui::Rect kLineFrame() const;
    ui::Rect volumFrame() const;
    // The visible bars: from the scroll offset, at most kLineCountVisibale.
    ChartRange visibleRange() const;
    double candleWidth() const;
    double pitch() const { return candleWidth() + kInterval; }

    // Scrolling and loading.
    void endLoadingState() { isLoadingMore_ = false; }
    void scrollChartToRightAnimated(bool animated);
    void scrollChartToPrecentPosition(double fraction, bool animated);
    // The bar under an x of the content, clamped to the bars.
    int64_t pointConvertIndex(double x) const;
    void updateQueryLayerWithPoint(ui::Point point);

    // Working state the owners read.
    bool isLongPressing() const { return isLongPressing_; }
    bool isLoadingMore() const { return isLoadingMore_; }
    const std::string& kLineIndexIndexName() const { return kLineIndexIndexName_; }
    const std::string& volumIndexIndexName() const { return volumIndexIndexName_; }
    const std::shared_ptr<BaseIndexLayer>& kLineIndexLayer() const { return kLineIndexLayer_; }
    const std::shared_ptr<BaseIndexLayer>& volumIndexLayer() const { return volumIndexLayer_; }

    // Parts, made on first use.
    const std::shared_ptr<DKLineScaler>& kLineScaler();
    const std::shared_ptr<ui::ShapeLayer>& redLineLayer() const { return redLineLayer_; }
    const std::shared_ptr<ui::ShapeLayer>& greenLineLayer() const { return greenLineLayer_; }
    const std::shared_ptr<ui::ShapeLayer>& gridLayer() const { return gridLayer_; }
    const std::shared_ptr<ui::ChartAxisRenderer>& axisRenderer() const { return axisRenderer_; }
    const std::shared_ptr<ui::ChartAxisRenderer>& kAxisRenderer() const { return kAxisRenderer_; }
    const std::shared_ptr<ui::ChartAxisRenderer>& vAxisRenderer() const { return vAxisRenderer_; }
    const std::shared_ptr<CrissCrossQueryView>& queryPriceView() const { return queryPriceView_; }
    const std::shared_ptr<ui::Label>& lableKLineIndex() const { return lableKLineIndex_; }
    const std::shared_ptr<ui::Label>& lableVolumIndex() const { return lableVolumIndex_; }
    const std::shared_ptr<ui::ChartLineRenderer>& latestPriceLineRender() const { return latestPriceLineRender_; }
    const std::shared_ptr<ui::ChartTextRenderer>& latestPriceStringRender() const { return latestPriceStringRender_; }
    const std::shared_ptr<ui::ChartTextRenderer>& latestPriceNameRender() const { return latestPriceNameRender_; }
    const std::shared_ptr<ui::ChartLineRenderer>& openPriceLineRender() const { return openPriceLineRender_; }
    const std::shared_ptr<ui::ChartTextRenderer>& openPriceStringRender() const { return openPriceStringRender_; }
    const std::shared_ptr<ui::ChartTextRenderer>& openPriceNameRender() const { return openPriceNameRender_; }
    const std::shared_ptr<ui::ChartTextRenderer>& maxStingRender() const { return maxStingRender_; }
    const std::shared_ptr<ui::ChartTextRenderer>& minStringRender() const { return minStringRender_; }
    // The date title of each bar ("" for none), computed once per bar list.
    const std::vector<std::string>& kLineTitles() const { return kLineTitles_; }

    bool volumIsRed(const ChartRecord& record) const override;
    void scrollViewContentSizeDidChange() override;
    void layoutSubviews() override;

    // ScrollViewDelegate:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

    // Gesture actions.
    void pinchesViewOnGesturer(ui::GestureRecognizer& recognizer);
    void longPressViewOnGesturer(ui::GestureRecognizer& recognizer);
    void touchIndexLayer(ui::GestureRecognizer& recognizer);

protected:
    explicit KLineChart(const ui::Rect& frame);
    void setupViews() override;

private:
    static bool isRed(const KLineAbstract& candle);

    void baseConfigKLineLayer();
    void baseConfigRendererAndLayer();
    void updateSubLayer();
    void updateKLineLayerWithRange(ChartRange range);
    void updateVolumLayerWithRange(ChartRange range);
    void updateGridBackLayerWithRange(ChartRange range);
    void addDateLinesBeyondLastBar(std::vector<double>& xs) const;
    void updateLatestPriceRender(bool rise);
    void updateKLineTitles();
    void placeExtremeLabel(ui::ChartTextRenderer& label, ui::Point point, const std::string& price);
    // Hides a price line: no line, no texts, no name-box insets.
    static void hidePriceLine(ui::ChartLineRenderer& line, ui::ChartTextRenderer& value, ui::ChartTextRenderer& name);
    // The y of a price in the chart, truncated to two decimals; none when
    // the line must be hidden.
    std::optional<double> priceLineY(double price);
    // Whether an axis text at the point would lie under the current or the
    // opening price's tag: such a label gives way to the tag.
    bool axisTextMeetsPriceTag(const ui::ChartAxisRenderer& axis, const std::string& text, ui::Point point) const;
    // Moves the opening price's tags off the current price's, to the side of
    // its own line, when the two prices lie too close; the lines stay.
    void separateOpeningTags(double currentY);
    void installGestures();
    void p_hiddenQueryLayer();
    void cancelPendingHide();
    void endLongPress();
    std::string lowerAreaValueText(double y);

    Candles kLineArray_;
    uint64_t kStyle_ = kStyleIntraday;
    std::optional<std::string> openPrice_;
    std::vector<std::string> kLineTitles_;

    std::shared_ptr<DKLineScaler> kLineScaler_;
    std::shared_ptr<ui::ShapeLayer> greenLineLayer_;
    std::shared_ptr<ui::ShapeLayer> redLineLayer_;
    std::shared_ptr<ui::ShapeLayer> gridLayer_;
    std::shared_ptr<ui::ChartAxisRenderer> axisRenderer_;
    std::shared_ptr<ui::ChartAxisRenderer> kAxisRenderer_;
    std::shared_ptr<ui::ChartAxisRenderer> vAxisRenderer_;
    std::shared_ptr<CrissCrossQueryView> queryPriceView_;
    double currentZoom_ = -0.001;
    double zoomCenterSpacingLeft_ = 0;
    uint64_t zoomCenterIndex_ = 0;
    std::shared_ptr<BaseIndexLayer> kLineIndexLayer_;
    std::shared_ptr<BaseIndexLayer> volumIndexLayer_;
    std::shared_ptr<ui::Label> lableKLineIndex_;
    std::shared_ptr<ui::Label> lableVolumIndex_;
    IndexChangeBlockType indexChangeBlk_;
    bool isLoadingMore_ = false;
    bool isWaitPulling_ = false;
    bool isLongPressing_ = false;
    // The bar under the finger while it holds the crosshair; none once it lifts.
    std::optional<int64_t> heldBar_;
    std::shared_ptr<ui::ChartLineRenderer> latestPriceLineRender_;
    std::shared_ptr<ui::ChartTextRenderer> latestPriceStringRender_;
    std::shared_ptr<ui::ChartTextRenderer> latestPriceNameRender_;
    std::shared_ptr<ui::ChartLineRenderer> openPriceLineRender_;
    std::shared_ptr<ui::ChartTextRenderer> openPriceStringRender_;
    std::shared_ptr<ui::ChartTextRenderer> openPriceNameRender_;
    std::shared_ptr<ui::ChartTextRenderer> maxStingRender_;
    std::shared_ptr<ui::ChartTextRenderer> minStringRender_;
    bool isLastPriceUp_ = true;
    std::string kLineIndexIndexName_;
    std::string volumIndexIndexName_;
    std::shared_ptr<core::Timer> hideTimer_;
    core::NotificationCenter::Token settingObserver_;
};
