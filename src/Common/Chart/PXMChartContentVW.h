#pragma once

#include "Common/Chart/PXMKLineTypeDTO.h"
#include "ui/text/AttributedString.h"
#include "ui/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KLineChart;
class KLineDataDTO;
class MinuteChart;
class PXMChartIndexTableVW;
class PXMKlineTypeVW;
class PXMLabel;
class PXMMarketSegmentVW;
class TimeModel;

namespace ui {
class Button;
class Label;
}  // namespace ui

// The chart block that the quote detail, landscape quote, position and
// pending-order screens embed: the time-frame bar, the candle chart, the
// minute chart (styles 2 and 3), an open/high/low/close header and, by
// style, the indicator menu and a settings button.
//
// It never requests data: its owner loads candles or ticks for the chosen
// frame and hands them over, and forwards the bid of every live quote of its
// symbol, which the block merges into the last candle and the last tick.
// Prices stay decimal texts; comparisons and the header's change are decimal
// arithmetic.
//
// Styles: 0 position and pending-order detail (header line, candles, bar at
// the bottom); 1 bar, menu and candles (no screen uses it); 2 portrait quote
// detail; 3 landscape quote (bar, settings, menu, candles, header over the
// bar while pressing). Make one with create().
class PXMChartContentVW : public ui::View {
    struct Key {};

public:
    using ItemClickedBlock = std::function<void(PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>&)>;
    // Event 1: the candle chart was double-tapped; 2: the indicator settings were asked for.
    using EventBlock = std::function<void(PXMChartContentVW&, int64_t event)>;
    using Candles = std::vector<std::shared_ptr<KLineDataDTO>>;
    using Ticks = std::vector<std::shared_ptr<TimeModel>>;

    static constexpr int64_t kEventDoubleTap = 1;
    static constexpr int64_t kEventSettings = 2;
    static constexpr double kBarHeight = 30;
    static constexpr double kMenuWidth = 40;
    static constexpr const char* kSettingImageName = "chart_kline_setting_icon";

    // The owner's item block, when given, is called once for the first frame.
    static std::shared_ptr<PXMChartContentVW> create(const ui::Rect& frame, PXMKLineTypeDTO::List kLineTypes,
                                                     uint64_t style, ItemClickedBlock itemClickedBlock = {});
    PXMChartContentVW(Key, const ui::Rect& frame, PXMKLineTypeDTO::List kLineTypes, uint64_t style);
    ~PXMChartContentVW() override;

    ItemClickedBlock itemClickedBlock;
    EventBlock eventBlock;

    uint64_t style() const { return style_; }
    const PXMKLineTypeDTO::List& timeViewModels() const { return timeViewModels_; }
    const std::shared_ptr<PXMKlineTypeVW>& timeView() const { return timeView_; }
    const std::shared_ptr<KLineChart>& lineChart() const { return lineChart_; }
    // Made on first use.
    const std::shared_ptr<MinuteChart>& minuteChart();
    const std::shared_ptr<ui::Label>& highLabel() const { return highLabel_; }
    const std::shared_ptr<PXMLabel>& textLabel() const { return textLabel_; }
    const std::shared_ptr<PXMChartIndexTableVW>& indexTableView() const { return indexTableView_; }
    // The indicator tab bars of style 2.
    const std::shared_ptr<PXMMarketSegmentVW>& lineChartSegment() const { return lineChartSegment_; }
    const std::shared_ptr<PXMMarketSegmentVW>& volumeSegment() const { return volumeSegment_; }
    const std::shared_ptr<ui::Button>& settingButton() const { return settingButton_; }
    int64_t minuteChartTotalCount() const { return minuteChartTotalCount_; }
    int64_t quotationDecimalPlaces() const { return quotationDecimalPlaces_; }
    const std::optional<std::string>& preClosePrice() const { return preClosePrice_; }
    const std::optional<std::string>& openPrice() const { return openPrice_; }

    // Data from the owner.
    void updateMftKLineInChartViewUsingData(Candles candles, bool rise);
    void updateMftMinuteLineInChartViewUsingData(Ticks ticks, int64_t totalCount);
    void updateMftMinuteLineInChartViewUsingData(Ticks ticks);
    // Merges one live bid at a time (ms) into the last candle and tick; a
    // price that is not a decimal number is ignored.
    void onReceivedLatestQuotation(const std::string& price, double time, int64_t rise);
    void setQuotationDecimalPlaces(int64_t places);
    void setPreClosePrice(const std::optional<std::string>& price);
    void setOpenPrice(const std::optional<std::string>& price);
    // Whether the symbol's market trades now: the tick frame's last point
    // pulses only then, and only while that frame shows.
    void setTradeOpen(bool tradeOpen);
    bool tradeOpen() const { return tradeOpen_; }
    void clear();

    // Frames.
    void onRefreshDataForTimeModel(const std::shared_ptr<PXMKLineTypeDTO>& frame);
    std::shared_ptr<PXMKLineTypeDTO> timeModelForLineType(const std::string& code) const;
    void resetMftChartTLineContentPart();

    // The header's rich text of the bar shown last: open, close, high, low
    // and the change in brackets.
    const std::optional<ui::AttributedString>& headerText() const { return headerText_; }
    // "(+1.23%)" of a bar: the change of close against open, exact.
    static std::string changeText(const std::string& open, const std::string& close, bool& rising);

    void layoutSubviews() override;

private:
    void onInitViews(const ItemClickedBlock& itemClickedBlock);
    void installChartBlocks();
    void updateMinutePulse();
    void p_updateOpenCloseHighLow(const std::shared_ptr<KLineDataDTO>& bar);
    // Where a quote at time opens its bar, or none when it must wait for candles.
    std::optional<double> newBarTime(double time, double lastTime, bool hasBar) const;
    uint64_t timeAxisKind() const;
    double rightInset() const;

    uint64_t style_ = 0;
    PXMKLineTypeDTO::List timeViewModels_;
    std::shared_ptr<PXMKlineTypeVW> timeView_;
    std::shared_ptr<KLineChart> lineChart_;
    std::shared_ptr<MinuteChart> minuteChart_;
    std::shared_ptr<ui::Label> highLabel_;
    std::shared_ptr<PXMLabel> textLabel_;
    std::shared_ptr<PXMChartIndexTableVW> indexTableView_;
    std::shared_ptr<PXMMarketSegmentVW> lineChartSegment_;
    std::shared_ptr<PXMMarketSegmentVW> volumeSegment_;
    std::shared_ptr<ui::Button> settingButton_;
    std::shared_ptr<ui::View> barLine_;
    std::shared_ptr<ui::View> bottomStrip_;
    int64_t minuteChartTotalCount_ = 0;
    int64_t quotationDecimalPlaces_ = 0;
    std::optional<std::string> preClosePrice_;
    std::optional<std::string> openPrice_;
    std::optional<ui::AttributedString> headerText_;
    bool tradeOpen_ = false;
};
