/*
 * Combines a row of time frames with a candle chart and a minute chart, showing at most one of the
 * two charts at a time. create() builds the subviews for one of four styles, and layoutSubviews
 * places them by the same style number. Picking a frame switches the chart and hands the choice to
 * itemClickedBlock, whose owner can then pass in candles or ticks. Live quotes change the last bar
 * or open a new one, then go through the same update methods as loaded data. The frame selected in
 * timeView_ decides the bar length and the time axis.
 */
#include "Common/Chart/PXMChartContentVW.h"

#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/PXMMarketSegmentVW.h"
#include "Common/Chart/PXMChartIndexTableVW.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMThemeManager.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DTO/TimeModel.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"
#include "Util/CommonKit.h"
#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Image.h"
#include "ui/kit/ChartTextRenderer.h"
#include "ui/scroll/ScrollView.h"
#include "ui/window/Screen.h"

#include <chrono>
#include <cmath>

namespace {

// The candle share of the chart's height and the gap between the candle and
// the lower area, by style.
constexpr double kChartBlockProportion[] = {1.0, 0.6, 0.55, 0.6};
// Indexed by style_ like the proportions above, so both tables need an entry for each style.
constexpr double kChartBlockVolumeGap[] = {0, 0, 40, 0};
constexpr double kChartBlockHeaderHeight = 12;
constexpr double kChartBlockMenuBottomGap = 20;
const ui::Color kChartBlockHeaderValueColor = ui::Color::rgb255(46, 52, 91);
const ui::Color kChartBlockTextLabelColor = ui::Color::rgb255(46, 53, 75);

constexpr int64_t kChartBlockDayMs = 86400000;
constexpr int64_t kChartBlockWeekMs = 7 * kChartBlockDayMs;

bool chartBlockContains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A price text compared exactly: negative when a < b.
int chartBlockCompareDecimal(const std::string& a, const std::string& b) {
    // Comparing the strings themselves would go wrong: "9.5" sorts after "10.2" as text, and
    // "1.10" differs from "1.1" though the prices are equal.
    const Decimal difference = Decimal::fromString(a).subtract(Decimal::fromString(b));
    if (difference.isZero()) return 0;
    return difference.isNegative() ? -1 : 1;
}

// The start of the month n months after the bar at ms, same day and time (UTC).
double chartBlockAddMonths(double ms, int months) {
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(static_cast<int64_t>(ms))};
    // Splits the bar's time into a date and a time of day, so that the month can be moved on the
    // calendar and the time of day added back afterwards.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const year_month_day moved = date + std::chrono::months(months);
    // A day the target month lacks falls back to that month's last day: 31 January plus one month
    // is 28 February, or 29 in a leap year.
    const sys_days target = moved.ok() ? sys_days(moved) : sys_days(moved.year() / moved.month() / last);
    return static_cast<double>((target + (time - day)).time_since_epoch().count());
}

}  // namespace

std::shared_ptr<PXMChartContentVW> PXMChartContentVW::create(const ui::Rect& frame, PXMKLineTypeDTO::List kLineTypes,
                                                             uint64_t style, ItemClickedBlock itemClickedBlock) {
    // The subviews are built after make_shared, not in the constructor, because the callbacks set
    // up there refer weakly to a view that a shared_ptr must already own.
    auto view = std::make_shared<PXMChartContentVW>(Key{}, frame, std::move(kLineTypes), style);
    view->onInitViews(itemClickedBlock);
    return view;
}

// An unknown style becomes 0. This also keeps style_ inside the four-entry proportion and gap
// tables, which onInitViews indexes without a further check.
PXMChartContentVW::PXMChartContentVW(Key, const ui::Rect& frame, PXMKLineTypeDTO::List kLineTypes, uint64_t style)
    : ui::View(frame), style_(style > 3 ? 0 : style), timeViewModels_(std::move(kLineTypes)) {}

PXMChartContentVW::~PXMChartContentVW() { core::Log::debug("chart", "-----PXMChartContentVW--is Dealloc"); }

// The width kept free on the right for the indicator column, which exists in styles 1 and 3.
double PXMChartContentVW::rightInset() const { return style_ == 1 || style_ == 3 ? kMenuWidth : 0; }

// Runs once, from create(). The candle chart comes first because the indicator column is bound to
// it, and the first frame is chosen near the end, when the views it shows or hides exist.
void PXMChartContentVW::onInitViews(const ItemClickedBlock& itemClickedBlock) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = frame().width();
    const double height = frame().height();
    timeView_ = PXMKlineTypeVW::create(ui::Rect(0, 0, width, 40), timeViewModels_);
    timeView_->clickCallBack = core::weakCallback(
        this, [](PXMChartContentVW& self, const std::shared_ptr<PXMKLineTypeDTO>& chosen, int64_t) {
            self.onRefreshDataForTimeModel(chosen);
        });

    const double barHeight = timeView_->frame().height();
    // Style 2 leaves 40 points under the bar for the indicator segment and 8 at the bottom for the
    // strip. With a bar of 40 and a view 500 high, the chart starts at 80, is 412 high and ends at
    // 492. layoutSubviews reads this frame in style 2 and does not set it, whereas the other
    // styles get a new one there.
    lineChart_ = KLineChart::create(ui::Rect(0, (style_ != 0 ? barHeight : 0) + (style_ == 2 ? 40 : 0),
                                             width - rightInset(), height - barHeight - (style_ == 2 ? 48 : 0)));
    lineChart_->offsetForLineAndVolume = kChartBlockVolumeGap[style_];
    lineChart_->fallColor = theme.decreasePriceColor;
    lineChart_->riseColor = theme.increasePriceColor;
    lineChart_->kLineProportion = kChartBlockProportion[style_];
    installChartBlocks();

    addSubview(timeView_);
    addSubview(lineChart_);
    if (style_ == 0) {
        highLabel_ = std::make_shared<ui::Label>();
        highLabel_->setFont(CommonKit::numberFontWithFontName("Roboto-Regular", 9));
        highLabel_->setTextColor(theme.subtitleColor);
        addSubview(highLabel_);
    }
    if (style_ == 1 || style_ == 3) {
        indexTableView_ = PXMChartIndexTableVW::create(ui::Rect());
        indexTableView_->setScrollEnabled(false);
        // The column works on the chart itself, so lineChart_ must be made before this point.
        indexTableView_->setKChart(lineChart_);
        indexTableView_->setBackgroundColor(theme.backgroundColor);
        indexTableView_->onSettingEventBlock = core::weakCallback(this, [](PXMChartContentVW& self) {
            if (self.eventBlock) self.eventBlock(self, kEventSettings);
        });
        addSubview(indexTableView_);
        settingButton_ = std::make_shared<ui::Button>(ui::Rect(0, 0, width, kBarHeight));
        settingButton_->setImage(ui::Image::named(kSettingImageName), ui::ControlState::normal);
        settingButton_->addTarget(core::weakCallback(this,
                                                     [](PXMChartContentVW& self, ui::Control&) {
                                                         if (self.eventBlock) self.eventBlock(self, kEventSettings);
                                                     }),
                                  ui::ControlEvents::touchUpInside);
        addSubview(settingButton_);
        barLine_ = std::make_shared<ui::View>();
        barLine_->setBackgroundColor(theme.separatorColor);
        addSubview(barLine_);
    }
    if (style_ == 2) {
        // Both segments share one callback: the chart gets just the indicator's name, not which
        // segment it came from.
        const auto switchIndicator = core::weakCallback(
            this, [](PXMChartContentVW& self, const std::string& name) { self.lineChart_->setIndex(name); });
        lineChartSegment_ = PXMMarketSegmentVW::create(ui::Rect(0, 0, width - 20, 28),
                                                       KLineChart::kLineIndexLayerClazzName());
        lineChartSegment_->block = switchIndicator;
        volumeSegment_ = PXMMarketSegmentVW::create(ui::Rect(0, 0, width - 20, 28),
                                                    KLineChart::kVolumIndexLayerClazzName());
        volumeSegment_->block = switchIndicator;
        addSubview(lineChartSegment_);
        addSubview(volumeSegment_);
        bottomStrip_ = std::make_shared<ui::View>();
        bottomStrip_->setBackgroundColor(theme.backgroundColor);
        addSubview(bottomStrip_);
    }
    if (style_ == 3) {
        textLabel_ = PXMLabel::labelWithInset(ui::EdgeInsets{0, 10, 0, 10}, "", kChartBlockTextLabelColor,
                                              CommonKit::numberFontWithFontName("Roboto-Medium", 11),
                                              ui::TextAlignment::left);
        textLabel_->setBackgroundColor(theme.backgroundColor);
        textLabel_->setAdjustsFontSizeToFitWidth(true);
        // Stays hidden until a long press. It has the frame of the time bar and is added after it,
        // so while shown it covers the bar with the pressed bar's prices.
        textLabel_->setHidden(true);
        addSubview(textLabel_);
    }
    if (style_ == 2 || style_ == 3) {
        // Just styles 2 and 3 put the minute chart on screen. It is added after the segments and
        // so lies over them, which is why switching charts need not hide the segments.
        addSubview(minuteChart());
        lineChart_->setHidden(true);
    }
    // Must be stored before the first frame is chosen below, or the owner would not hear of that
    // choice. The block therefore already runs inside create(), before the caller has the returned
    // pointer, and should use the view passed to it.
    this->itemClickedBlock = itemClickedBlock;
    if (!timeViewModels_.empty()) onRefreshDataForTimeModel(timeViewModels_.front());
    // The candles' scroll view stays clear: the grid and the date lines lie
    // on the scroll view behind it, which carries the background.
    lineChart_->backScrollView()->setBackgroundColor(theme.backgroundColor);
    lineChart_->setBackgroundColor(theme.backgroundColor);
    setBackgroundColor(theme.backgroundColor);
    setNeedsLayout();
}

void PXMChartContentVW::installChartBlocks() {
    lineChart_->tapBlock = core::weakCallback(this, [](PXMChartContentVW& self, KLineChart&) {
        if (self.eventBlock) self.eventBlock(self, kEventDoubleTap);
    });
    lineChart_->longPressBlock = core::weakCallback(
        this, [](PXMChartContentVW& self, KLineChart&, int64_t, const std::shared_ptr<KLineAbstract>& bar) {
            // A bar of another type gives a null pointer here, which p_updateOpenCloseHighLow
            // accepts.
            self.p_updateOpenCloseHighLow(std::dynamic_pointer_cast<KLineDataDTO>(bar));
        });
    // The press state toggles the price text, while longPressBlock above fills it. Styles 0 and 1
    // have nothing to toggle.
    lineChart_->longPressStateBlock = core::weakCallback(this, [](PXMChartContentVW& self, bool pressing) {
        if (self.style_ == 2) self.lineChartSegment_->setShowText(pressing);
        if (self.style_ == 3) self.textLabel_->setHidden(!pressing);
    });
}

// Makes the minute chart on first use. Setters and tick updates come through here too, so in
// styles 0 and 1 the chart can exist without a superview; code that must not create it tests
// minuteChart_ instead.
const std::shared_ptr<MinuteChart>& PXMChartContentVW::minuteChart() {
    if (minuteChart_) return minuteChart_;
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const double width = frame().width();
    const double height = frame().height();
    // A starting frame: in styles 2 and 3 layoutSubviews replaces it.
    minuteChart_ = MinuteChart::create(style_ == 2 ? ui::Rect(0, 30, width, height - 38)
                                                   : ui::Rect(0, 0, width, height - 20));
    minuteChart_->setBackgroundColor(theme.backgroundColor);
    minuteChart_->gridColor = ui::Color::rgb255(221, 221, 221);
    minuteChart_->lineColor = theme.blueColor;
    minuteChart_->lineFillColor = ui::Color::white().withAlpha(0.15);
    const auto& crosshair = minuteChart_->queryPriceView();
    for (const auto& label : {crosshair->xAxisLable(), crosshair->yAxisLable(), crosshair->yRationLable()}) {
        label->textColor = theme.titleColor;
        label->fillColor = theme.darkBackgroundColor;
    }
    return minuteChart_;
}

void PXMChartContentVW::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width();
    const double height = bounds().height();
    const double inset = rightInset();
    switch (style_) {
    case 0:
        highLabel_->setFrame(ui::Rect(5, 0, width - 10, kChartBlockHeaderHeight));
        timeView_->setFrame(ui::Rect(0, height - kBarHeight, width, kBarHeight));
        lineChart_->setFrame(ui::Rect(0, kChartBlockHeaderHeight, width, height - kBarHeight - kChartBlockHeaderHeight));
        break;
    case 1:
    case 3: {
        // In style 3 the separator has a row of its own under the bar, so the content starts one
        // point lower. In style 1 the line is drawn over the bar's last point and needs no extra
        // room.
        const double menuTop = kBarHeight + (style_ == 3 ? 1 : 0);
        const double menuBottom = style_ == 1 ? kChartBlockMenuBottomGap + ui::Screen::main().safeAreaInsets().bottom : 0;
        // Placed before the bar and the chart, because style 1 takes their widths from this
        // frame's left edge.
        indexTableView_->setFrame(ui::Rect(width - 1 - kMenuWidth, menuTop, kMenuWidth, height - menuTop - menuBottom));
        const double barWidth = style_ == 1 ? indexTableView_->frame().minX() - 3 : width - inset;
        timeView_->setFrame(ui::Rect(0, 0, barWidth, kBarHeight));
        settingButton_->setFrame(ui::Rect(width - 1 - kMenuWidth, 0, kMenuWidth, kBarHeight));
        barLine_->setFrame(style_ == 1 ? ui::Rect(0, kBarHeight - 1, barWidth, 1) : ui::Rect(0, kBarHeight, width, 1));
        lineChart_->setFrame(ui::Rect(0, menuTop, style_ == 1 ? indexTableView_->frame().minX() : barWidth,
                                      height - menuTop));
        if (textLabel_) textLabel_->setFrame(timeView_->frame());
        break;
    }
    case 2: {
        timeView_->setFrame(ui::Rect(0, 0, width, kBarHeight));
        lineChartSegment_->setFrame(ui::Rect(10, kBarHeight + 10, width - 20, 28));
        const ui::Rect chart = lineChart_->frame();
        // Puts the segment just below the candle area, in the gap reserved by
        // kChartBlockVolumeGap. For a chart at y 80 and 400 high that is 80 + 400 * 0.55 + 15 =
        // 315.
        volumeSegment_->setFrame(ui::Rect(10, chart.minY() + chart.height() * kChartBlockProportion[2] + 15, width - 20, 28));
        bottomStrip_->setFrame(ui::Rect(0, height - 8, width, 8));
        break;
    }
    default:
        break;
    }
    // Runs after the switch because it uses the frames set there. The minute chart reaches from
    // the bar's bottom to the candle chart's bottom, so in style 2 it also takes the space of the
    // first segment.
    if (minuteChart_ && (style_ == 2 || style_ == 3)) {
        const ui::Rect chart = lineChart_->frame();
        const double top = timeView_->frame().maxY();
        minuteChart_->setFrame(ui::Rect(chart.minX(), top, chart.width(), chart.maxY() - top));
    }
}

// MARK: - Frames

void PXMChartContentVW::onRefreshDataForTimeModel(const std::shared_ptr<PXMKLineTypeDTO>& chosen) {
    if (!chosen) return;
    const bool menuShown = style_ == 1 || style_ == 3;
    if (chosen->isTLine) {
        if (minuteChart_) minuteChart_->setHidden(false);
        lineChart_->setHidden(true);
        if (indexTableView_) indexTableView_->setHidden(true);
        if (settingButton_) settingButton_->setHidden(true);
    } else {
        if (minuteChart_) minuteChart_->setHidden(true);
        lineChart_->setHidden(false);
        if (indexTableView_) {
            indexTableView_->setHidden(!menuShown);
            // The column is refreshed each time the candles come back, so its rows are rebuilt for
            // the chart now shown.
            indexTableView_->reloadData();
        }
        if (settingButton_) settingButton_->setHidden(!menuShown);
    }
    // Has to follow the switch above, since it reads whether the minute chart is hidden.
    updateMinutePulse();
    if (itemClickedBlock) itemClickedBlock(*this, chosen);
}

void PXMChartContentVW::setTradeOpen(bool tradeOpen) {
    tradeOpen_ = tradeOpen;
    updateMinutePulse();
}

void PXMChartContentVW::updateMinutePulse() {
    if (!minuteChart_) return;
    // Trading is signalled only while the market is open and the chart is both in a view and not
    // hidden. Whatever changes one of these conditions should call this method again.
    minuteChart_->setTrading(tradeOpen_ && minuteChart_->superview() && !minuteChart_->isHidden());
}

// Gives null when no frame has this code; the match is exact, unlike the substring tests used for
// the time axis.
std::shared_ptr<PXMKLineTypeDTO> PXMChartContentVW::timeModelForLineType(const std::string& code) const {
    for (const auto& frame : timeViewModels_) {
        if (frame->code == code) return frame;
    }
    return nullptr;
}

void PXMChartContentVW::resetMftChartTLineContentPart() {
    // Searches the bar's own list, so that i is a valid position in the bar. The first minute-line
    // frame wins, and without one nothing changes.
    const auto& frames = timeView_->timeModelArray();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i]->isTLine) continue;
        // Moves the bar's mark first, then refreshes, so the owner's block runs after the bar has
        // been told of the new position.
        timeView_->updateMftKLineViewTimeModeOfLocationIndex(static_cast<int64_t>(i));
        onRefreshDataForTimeModel(frames[i]);
        return;
    }
}

uint64_t PXMChartContentVW::timeAxisKind() const {
    // Without a selected frame the code is empty, matches none of the tests and gives the intraday
    // axis.
    const auto& selected = timeView_->selectedTimeViewModel();
    const std::string code = selected ? selected->code : std::string();
    if (chartBlockContains(code, "DAY")) return KLineChart::kStyleDay;
    if (chartBlockContains(code, "WEEK")) return KLineChart::kStyleWeek;
    if (chartBlockContains(code, "MONTH")) return KLineChart::kStyleMonth;
    return KLineChart::kStyleIntraday;
}

// MARK: - Data

void PXMChartContentVW::updateMftKLineInChartViewUsingData(Candles candles, bool rise) {
    const bool empty = candles.empty();
    // The last bar is kept for the header before the list is converted to the chart's own element
    // type.
    const std::shared_ptr<KLineDataDTO> last = empty ? nullptr : candles.back();
    lineChart_->setKLineArray(KLineChart::Candles(candles.begin(), candles.end()), timeAxisKind());
    lineChart_->updateChart(rise);
    // During a long press the header belongs to the bar under the finger, so a live update must
    // not overwrite it. An empty list leaves the text as it is.
    if (style_ == 0 && !lineChart_->isLongPressing() && !empty) p_updateOpenCloseHighLow(last);
}

void PXMChartContentVW::updateMftMinuteLineInChartViewUsingData(Ticks ticks, int64_t totalCount) {
    // Remembered because live quotes use the overload without a count, which draws with the last
    // one given here.
    minuteChartTotalCount_ = totalCount;
    updateMftMinuteLineInChartViewUsingData(std::move(ticks));
}

void PXMChartContentVW::updateMftMinuteLineInChartViewUsingData(Ticks ticks) {
    minuteChart()->setMinuteTimeArray(std::move(ticks), minuteChartTotalCount_);
    minuteChart()->drawChart();
}

// Works out when the bar for a quote at time opens, all in milliseconds. An empty result means it
// cannot be known yet, and the caller then drops the quote.
std::optional<double> PXMChartContentVW::newBarTime(double time, double lastTime, bool hasBar) const {
    const auto& selected = timeView_->selectedTimeViewModel();
    const std::string code = selected ? selected->code : std::string();
    const double frameMs = static_cast<double>(selected ? selected->seconds : 60) * 1000;
    const bool calendar = chartBlockContains(code, "DAY") || chartBlockContains(code, "WEEK") || chartBlockContains(code, "MONTH");
    if (!hasBar) {
        // Days, weeks and months open on the server's calendar, which only
        // its candles tell; intraday frames open on whole frames.
        if (calendar || frameMs <= 0) return std::nullopt;
        // Rounds down to a whole frame since the epoch: with 300000 ms frames, a quote at 1000000
        // opens its bar at 900000.
        return std::trunc(time / frameMs) * frameMs;
    }
    if (chartBlockContains(code, "MONTH")) {
        double start = chartBlockAddMonths(lastTime, 1);
        // Skips months without quotes: with a last bar on 1 January and a quote on 15 April, the
        // new bar opens on 1 April. Each try counts from lastTime, because stepping from a
        // shortened date would lose the day: 31 January, 28 February, then 28 March instead of 31
        // March.
        for (int months = 2; chartBlockAddMonths(lastTime, months) <= time; ++months) start = chartBlockAddMonths(lastTime, months);
        return start;
    }
    const double step = chartBlockContains(code, "WEEK") ? static_cast<double>(kChartBlockWeekMs)
                        : chartBlockContains(code, "DAY") ? static_cast<double>(kChartBlockDayMs)
                                                : frameMs;
    // Counts whole steps from the last bar, not from the epoch, which keeps the server's own
    // opening times. On 5-minute frames, a last bar at 10:00 and a quote at 10:12 give 10:10, and
    // no bar is made for 10:05.
    return lastTime + std::floor((time - lastTime) / step) * step;
}

void PXMChartContentVW::onReceivedLatestQuotation(const std::string& price, double time, int64_t rise) {
    // Text that is not a plain decimal is dropped here, before it can reach a bar's price fields
    // or the comparisons below.
    if (!isPlainDecimalText(price)) return;
    const auto& selected = timeView_->selectedTimeViewModel();
    const double frameMs = static_cast<double>(selected ? selected->seconds : 60) * 1000;
    // The list is new but its pointers are the chart's own bars, so changing the last one below
    // changes the bar the chart holds.
    Candles bars;
    for (const auto& bar : lineChart_->kLineArray()) {
        if (auto candle = std::dynamic_pointer_cast<KLineDataDTO>(bar)) bars.push_back(candle);
    }
    Ticks ticks = minuteChart_ ? minuteChart_->objTimeAry() : Ticks();
    const std::shared_ptr<KLineDataDTO> last = bars.empty() ? nullptr : bars.back();
    const double lastTime = last ? last->time : 0;
    // Months differ in length: the next one is due at the same day of the next month.
    const bool months = selected && chartBlockContains(selected->code, "MONTH") && last;
    // A quote exactly on the boundary opens a new bar. One older than the last bar gives a
    // negative difference and still counts towards that bar.
    const bool nextBarDue = months ? time >= chartBlockAddMonths(lastTime, 1) : time - lastTime >= frameMs;

    if (!nextBarDue && last) {
        last->closePrice = price;
        if (!ticks.empty()) ticks.back()->price = price;
        // The open price stays put; the high and low move only when the price passes them. With a
        // high of 1.25 and a low of 1.20, a quote of 1.26 raises the high and leaves the low.
        if (chartBlockCompareDecimal(last->highestPrice, price) < 0) last->highestPrice = price;
        if (chartBlockCompareDecimal(last->lowestPrice, price) > 0) last->lowestPrice = price;
    } else {
        const std::optional<double> opens = newBarTime(time, lastTime, last != nullptr);
        // Reached when a day, week or month frame has no candle yet; the quote is then ignored
        // until candles have been loaded.
        if (!opens) return;
        auto bar = std::make_shared<KLineDataDTO>();
        bar->setTime(*opens);
        // The first quote is the whole bar so far, so all four prices start equal.
        bar->openPrice = price;
        bar->closePrice = price;
        bar->highestPrice = price;
        bar->lowestPrice = price;
        bars.push_back(bar);
        auto tick = std::make_shared<TimeModel>();
        tick->price = price;
        tick->setTime(*opens);
        ticks.push_back(tick);
    }
    // Passes a copy, since the count of bars is needed again below. A rise value other than 1 is
    // handed on as not rising.
    updateMftKLineInChartViewUsingData(bars, rise == 1);
    updateMftMinuteLineInChartViewUsingData(std::move(ticks));
    // Scrolls just when a bar was added, so a price change in the current bar does not pull a user
    // away from older candles. It comes after the update, so the chart already holds the new bar.
    if (nextBarDue || !last) {
        if (lineChart_->kLineCountVisibale < static_cast<int64_t>(bars.size())) {
            lineChart_->scrollChartToRightAnimated(false);
        } else {
            // The bars do not fill the visible range yet, so the chart is set to its start instead
            // of its right end.
            lineChart_->scrollChartToPrecentPosition(0, false);
        }
    }
}

void PXMChartContentVW::setQuotationDecimalPlaces(int64_t places) {
    quotationDecimalPlaces_ = places;
    // Uses the getter, so the value is not lost if the minute chart has not been made yet.
    minuteChart()->quotationDecimalPlaces = places;
    lineChart_->quotationDecimalPlaces = places;
}

void PXMChartContentVW::setPreClosePrice(const std::optional<std::string>& price) {
    preClosePrice_ = price;
    minuteChart()->preClosePrice = price;
}

void PXMChartContentVW::setOpenPrice(const std::optional<std::string>& price) {
    openPrice_ = price;
    lineChart_->setOpenPrice(price);
}

void PXMChartContentVW::clear() {
    // Empties the chart through the normal update, which also sets the axis for the selected
    // frame, before the chart's own clear.
    updateMftKLineInChartViewUsingData({}, true);
    lineChart_->clear();
}

// MARK: - Header

std::string PXMChartContentVW::changeText(const std::string& open, const std::string& close, bool& rising) {
    const Decimal openValue = decimalOrZero(open);
    Decimal ratio;
    // A zero open price, or one that decimalOrZero turns into zero, skips the division.
    if (!openValue.isZero()) {
        const Decimal change = Decimal::fromString(close).subtract(openValue);
        // Four places in the ratio become two in the percentage: an open of 1.5 and a close of
        // 1.55 give 0.0333 and the text "+3.33%".
        ratio = change.divide(openValue).rounded(4, Decimal::RoundingMode::Plain);
    }
    const Decimal percent = ratio.multiply(Decimal::hundred());
    // Judged after rounding, so a move from 100000 to 100001 counts as zero: it gets no plus sign
    // and is not rising. A fall brings its minus sign from the number itself.
    rising = !percent.isZero() && !percent.isNegative();
    return (rising ? "+" : "") + percent.toPlainString() + "%";
}

// Fills whichever header the style has: highLabel_ in style 0, the segment in style 2, textLabel_
// in style 3. The pointer tests below stand in for a check of the style.
void PXMChartContentVW::p_updateOpenCloseHighLow(const std::shared_ptr<KLineDataDTO>& bar) {
    if (!bar) {
        if (highLabel_) highLabel_->setText("");
        return;
    }
    if (highLabel_) {
        highLabel_->setText("High " + bar->highestPrice + " Open " + bar->openPrice + " Low " + bar->lowestPrice +
                            " Close " + bar->closePrice);
    }
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const ui::Font font = CommonKit::numberFontWithFontName("Roboto-Regular", 9);
    ui::AttributedString text;
    const auto add = [&text, &font](const std::string& part, const ui::Color& color) {
        text.append(ui::AttributedString(part, ui::TextAttributes{.font = font, .foregroundColor = color}));
    };
    // Holds pointers to the bar's strings to avoid copying them; they stay valid because the bar
    // outlives this call.
    const std::pair<const char*, const std::string*> parts[] = {
        {"Open ", &bar->openPrice}, {"Close ", &bar->closePrice}, {"High ", &bar->highestPrice}, {"Low ", &bar->lowestPrice}};
    for (const auto& [name, value] : parts) {
        add(name, theme.subtitleColor);
        add(*value + "  ", kChartBlockHeaderValueColor);
    }
    bool rising = false;
    const std::string change = changeText(bar->openPrice, bar->closePrice, rising);
    // An unchanged price is not rising and so takes the falling colour.
    add("(" + change + ")", rising ? theme.increasePriceColor : theme.decreasePriceColor);
    // Stored in all styles, including those without a label for the coloured text.
    headerText_ = text;
    if (lineChartSegment_) lineChartSegment_->updateAttributeText(text);
    if (textLabel_) textLabel_->setAttributedText(text);
}
