/*
 * Drives the chart block through its calls and simulated touches, and checks its state and texts,
 * not its pixels. Tests choose a time frame, load candles and then send quotes or touches. That
 * order counts, because a quote is merged by the frame in use and the last bar present. Frame
 * switches and taps are followed through to the visible chart, the indicator names and the
 * callbacks the block raises. Times are in milliseconds since 1970, and prices are text whose
 * exact form is compared.
 */
#include "Business/Common/View/PXMLabel.h"
#include "Business/Quotation/VW/PXMMarketSegmentVW.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMChartIndexTableVW.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"

#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/animation/DisplayLink.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/kit/ChartCanvasLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using chart_test::candle;

// Doubles hold these whole millisecond counts exactly, so sums such as bar + kBlockTestMinute - 1
// are not rounded.
constexpr double kBlockTestMinute = 60000;
constexpr double kBlockTestDay = 86400000;
// Monday 1 January 2024, 00:00 UTC.
constexpr double kBlockTestJanuaryFirst = 1704067200000.0;

class PXMChartContentVWTest : public KeyWindowTest {
protected:
    // The block's top lies at y 100 in the window, which is why touch points in the tests are
    // written as 100 plus an offset.
    std::shared_ptr<PXMChartContentVW> makeBlock(uint64_t style, PXMKLineTypeDTO::List frames) {
        auto block = PXMChartContentVW::create(ui::Rect(0, 100, 375, 360), std::move(frames), style);
        window->view()->addSubview(block);
        window->layoutIfNeeded();
        return block;
    }

    static PXMKLineTypeDTO::List quoteFrames() {
        auto frames = PXMKLineTypeDTO::defaultLineTypeArray();
        frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
        return frames;
    }

    // Answers null when there are no bars or the last one is of another type.
    static std::shared_ptr<KLineDataDTO> lastBar(const PXMChartContentVW& block) {
        const auto& bars = block.lineChart()->kLineArray();
        return bars.empty() ? nullptr : std::dynamic_pointer_cast<KLineDataDTO>(bars.back());
    }
};

TEST_F(PXMChartContentVWTest, LiveQuotesMergeIntoTheLastBar) {
    struct Case {
        const char* name;
        const char* code;
        std::optional<double> lastBarTime;  // none: no bars yet
        const char* price;
        double quoteTime;
        // Bars expected after the quote: the seeded bar alone after a merge, or one more. Skipped
        // frames are not filled in, so a quote two weeks on gives 2 bars and not 3.
        std::size_t bars;
        // A new bar starts on the frame's grid, counted from the last bar, and not at the quote's
        // time. With a daily bar at 21:00 on 31 December, a quote at 00:00 on 2 January is 27
        // hours later and starts a bar at 21:00 on 1 January.
        double lastTime;
        const char* open;
        const char* high;
        const char* low;
        const char* close;
    };
    // 600 minutes after midnight is 10:00, which lies on the grid of both the one-minute and the
    // five-minute frame.
    const double bar = kBlockTestJanuaryFirst + 600 * kBlockTestMinute;
    // A quote 59,999 ms into a minute bar still merges and one at 60,000 ms starts the next. High
    // and low change only when passed as numbers: "1.2" equals "1.20", so the high keeps its text
    // while the close takes the quote's. A quote older than the bar changes the close alone, and
    // text that is no number changes nothing. With no bars, a quote at 7 minutes and 123 ms is cut
    // down to the five-minute mark.
    const Case cases[] = {
        {"inside the bar", "MINUTE1", bar, "1.15", bar + 30000, 1, bar, "1.10", "1.20", "1.00", "1.15"},
        {"a new high", "MINUTE1", bar, "1.25", bar + 30000, 1, bar, "1.10", "1.25", "1.00", "1.25"},
        {"equal to the high", "MINUTE1", bar, "1.2", bar + 30000, 1, bar, "1.10", "1.20", "1.00", "1.2"},
        {"below the low", "MINUTE1", bar, "0.95", bar + 30000, 1, bar, "1.10", "1.20", "0.95", "0.95"},
        {"a millisecond early", "MINUTE1", bar, "1.15", bar + kBlockTestMinute - 1, 1, bar, "1.10", "1.20", "1.00", "1.15"},
        {"a whole frame later", "MINUTE1", bar, "1.15", bar + kBlockTestMinute, 2, bar + kBlockTestMinute, "1.15", "1.15", "1.15",
         "1.15"},
        {"an older time", "MINUTE1", bar, "1.15", bar - 5 * kBlockTestMinute, 1, bar, "1.10", "1.20", "1.00", "1.15"},
        {"the first quote", "MINUTE5", std::nullopt, "1.15", bar + 7 * kBlockTestMinute + 123, 1, bar + 5 * kBlockTestMinute, "1.15",
         "1.15", "1.15", "1.15"},
        // The server's days start at 21:00 UTC: the next bar keeps that grid.
        {"the next day", "DAY", kBlockTestJanuaryFirst - 3 * 3600000, "1.15", kBlockTestJanuaryFirst + kBlockTestDay, 2,
         kBlockTestJanuaryFirst + kBlockTestDay - 3 * 3600000, "1.15", "1.15", "1.15", "1.15"},
        // Weeks start on the server's Monday, not on the epoch's Thursday.
        {"the week after next", "WEEK", kBlockTestJanuaryFirst, "1.15", kBlockTestJanuaryFirst + 15 * kBlockTestDay, 2,
         kBlockTestJanuaryFirst + 14 * kBlockTestDay, "1.15", "1.15", "1.15", "1.15"},
        // January has 31 days: its last day is still January's bar.
        {"the 31st of a month", "MONTH", kBlockTestJanuaryFirst, "1.15", kBlockTestJanuaryFirst + 30.5 * kBlockTestDay, 1, kBlockTestJanuaryFirst,
         "1.10", "1.20", "1.00", "1.15"},
        {"the next month", "MONTH", kBlockTestJanuaryFirst, "1.15", kBlockTestJanuaryFirst + 31 * kBlockTestDay + 3600000, 2,
         kBlockTestJanuaryFirst + 31 * kBlockTestDay, "1.15", "1.15", "1.15", "1.15"},
        {"not a number", "MINUTE1", bar, "1.1x", bar + 30000, 1, bar, "1.10", "1.20", "1.00", "1.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
        // The frame is set before the data, as it fixes how long the last bar runs when the quote
        // arrives.
        block->timeView()->changeMftKLineViewsTimeModeOfTheCode(c.code);
        PXMChartContentVW::Candles bars;
        if (c.lastBarTime) bars.push_back(candle(*c.lastBarTime, "1.10", "1.20", "1.00", "1.10"));
        // For the first quote this passes an empty list, so the block has to make the bar by
        // itself.
        block->updateMftKLineInChartViewUsingData(bars, true);
        block->onReceivedLatestQuotation(c.price, c.quoteTime, 1);
        // Stops the test on a wrong count, so that an empty chart does not lead to reading a null
        // last bar.
        ASSERT_EQ(block->lineChart()->kLineArray().size(), c.bars);
        const auto last = lastBar(*block);
        EXPECT_DOUBLE_EQ(last->time, c.lastTime);
        EXPECT_EQ(last->openPrice, c.open);
        EXPECT_EQ(last->highestPrice, c.high);
        EXPECT_EQ(last->lowestPrice, c.low);
        EXPECT_EQ(last->closePrice, c.close);
        // Each case has a block of its own; removing it keeps old blocks from piling up in the
        // shared window.
        block->removeFromSuperview();
    }
}

TEST_F(PXMChartContentVWTest, CalendarFramesWaitForCandles) {
    for (const char* code : {"DAY", "WEEK", "MONTH"}) {
        SCOPED_TRACE(code);
        const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
        block->timeView()->changeMftKLineViewsTimeModeOfTheCode(code);
        // No candles were loaded, so there is no bar to tell where the server's day, week or month
        // starts. The quote adds no bar, while on a minute frame it would have started one by
        // rounding its time down.
        block->onReceivedLatestQuotation("1.15", kBlockTestJanuaryFirst + 5 * kBlockTestDay, 0);
        EXPECT_TRUE(block->lineChart()->kLineArray().empty());
        block->removeFromSuperview();
    }
}

TEST_F(PXMChartContentVWTest, QuotesAlsoMoveTheLastTick) {
    const auto block = makeBlock(3, quoteFrames());
    // The decision follows the candles, whichever chart is shown.
    block->updateMftKLineInChartViewUsingData({candle(kBlockTestJanuaryFirst, "1.10", "1.10", "1.10", "1.10")}, true);
    block->updateMftMinuteLineInChartViewUsingData({chart_test::tick("1.10", kBlockTestJanuaryFirst)}, 1440);
    // Ten seconds lies within the first tick's minute, so that tick's price changes from 1.10 to
    // 1.12. The next quote is a full 60,000 ms on and adds a second tick.
    block->onReceivedLatestQuotation("1.12", kBlockTestJanuaryFirst + 10000, 1);
    block->onReceivedLatestQuotation("1.13", kBlockTestJanuaryFirst + kBlockTestMinute, 1);
    const auto& ticks = block->minuteChart()->objTimeAry();
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0]->price, "1.12");
    EXPECT_EQ(ticks[1]->price, "1.13");
    // The total given with the ticks, 24 * 60 minutes, is kept as it was when live quotes add
    // ticks.
    EXPECT_EQ(block->minuteChartTotalCount(), 1440);
}

TEST_F(PXMChartContentVWTest, HeaderChangeIsExact) {
    struct Case {
        const char* open;
        const char* close;
        const char* change;
        bool rising;
    };
    // From 1 to 1.0123 is +1.23%, and trailing zeros are dropped, as in +1.2%. An open that is
    // zero or empty cannot be divided by and gives 0%. From 3 to 3.00005 is about 0.0017%, which
    // rounds to zero and then carries no plus sign and does not count as rising.
    const Case cases[] = {
        {"1", "1.0123", "+1.23%", true}, {"1", "1.012", "+1.2%", true},  {"0", "5", "0%", false},
        {"", "1", "0%", false},          {"2", "1.5", "-25%", false},    {"1.1", "1.1", "0%", false},
        {"3", "3.00005", "0%", false},  // below half a hundredth of a percent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " " + c.close);
        bool rising = false;
        const std::string change = PXMChartContentVW::changeText(c.open, c.close, rising);
        EXPECT_EQ(change, c.change);
        EXPECT_EQ(rising, c.rising);
    }
}

TEST_F(PXMChartContentVWTest, StyleZeroHoldsTheHeaderWhileTheCrosshairIsUp) {
    const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
    auto bars = chart_test::candles(60);
    block->updateMftKLineInChartViewUsingData(bars, true);
    // In this style one label holds all four prices of a bar in a single line, and without a
    // crosshair it describes the newest bar.
    const std::string newest = "High " + bars.back()->highestPrice + " Open " + bars.back()->openPrice + " Low " +
                               bars.back()->lowestPrice + " Close " + bars.back()->closePrice;
    EXPECT_EQ(block->highLabel()->text(), newest);

    // Far enough to the left to hit an older bar, so the header text has to differ from the newest
    // bar's.
    const ui::Point press{60, 100 + 120};
    window->touchDispatcher().dispatch({{5, ui::TouchPhase::began, press}});
    ui::EventDriver::advance(800);
    ASSERT_TRUE(block->lineChart()->isLongPressing());
    const std::string pressed = block->highLabel()->text();
    EXPECT_NE(pressed, newest);
    // The quote falls in the last bar and changes it, but the header must go on showing the bar
    // under the finger.
    block->onReceivedLatestQuotation("1.5", bars.back()->time + 1000, 1);
    EXPECT_EQ(block->highLabel()->text(), pressed);

    window->touchDispatcher().dispatch({{5, ui::TouchPhase::ended, press}});
    // Lifting the finger does not free the header at once; it returns to the newest bar when the
    // crosshair's hide delay has run out.
    ui::EventDriver::advance(KLineChart::kCrosshairHideDelayMs);
    // The quote that came during the press shows now. It lies above the bar's old high, so both
    // high and close read 1.5 while open and low stay as loaded.
    EXPECT_EQ(block->highLabel()->text(), "High 1.5 Open " + bars.back()->openPrice + " Low " +
                                              bars.back()->lowestPrice + " Close 1.5");
}

TEST_F(PXMChartContentVWTest, FrameSwitchShowsTheChartOfTheFrame) {
    const auto block = makeBlock(3, quoteFrames());
    std::vector<std::string> chosen;
    // Set after the block was made, so the frame chosen during creation is not recorded.
    block->itemClickedBlock = [&chosen](PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>& frame) {
        chosen.push_back(frame->code);
    };
    struct Step {
        const char* code;
        bool minute;
    };
    // The tick frame is first; M1 shares its code, so pick M1 by position.
    EXPECT_FALSE(block->minuteChart()->isHidden());
    EXPECT_TRUE(block->lineChart()->isHidden());
    EXPECT_TRUE(block->indexTableView()->isHidden());
    EXPECT_TRUE(block->settingButton()->isHidden());
    block->timeView()->changeMftKLineViewsTimeModeOfTheCode("MINUTE5");
    EXPECT_TRUE(block->minuteChart()->isHidden());
    EXPECT_FALSE(block->lineChart()->isHidden());
    EXPECT_FALSE(block->indexTableView()->isHidden());
    EXPECT_FALSE(block->settingButton()->isHidden());
    // Goes back to the tick frame by its own call, because the code MINUTE1 cannot tell that frame
    // from M1.
    block->resetMftChartTLineContentPart();
    EXPECT_FALSE(block->minuteChart()->isHidden());
    EXPECT_TRUE(block->indexTableView()->isHidden());
    EXPECT_TRUE(block->settingButton()->isHidden());
    // The single reset reports the tick frame twice, which is why MINUTE1 appears two times after
    // MINUTE5.
    EXPECT_EQ(chosen, (std::vector<std::string>{"MINUTE5", "MINUTE1", "MINUTE1"}));
    EXPECT_EQ(block->timeModelForLineType("WEEK")->title, "1W");
    // A code that is not in the list answers null, not a default frame.
    EXPECT_EQ(block->timeModelForLineType("YEAR"), nullptr);
}

// The last tick's dot pulses while the tick frame shows and the market
// trades; a candle frame or a closed market stops it.
TEST_F(PXMChartContentVWTest, TheTickDotPulsesOnlyWhileItsFrameShowsAndTheMarketTrades) {
    const auto block = makeBlock(3, quoteFrames());
    const auto& minute = *block->minuteChart();
    // The dot counts as pulsing only when its display link runs and its canvas is visible; either
    // one alone is not enough.
    const auto pulsing = [&minute] { return !minute.displayLink()->isPaused() && !minute.animationCanvas()->isHidden(); };
    EXPECT_FALSE(pulsing()) << "nothing is known of the market yet";
    block->setTradeOpen(true);
    EXPECT_TRUE(pulsing());
    block->timeView()->changeMftKLineViewsTimeModeOfTheCode("MINUTE5");
    EXPECT_FALSE(pulsing());
    // Returning to the tick frame starts the dot again without another setTradeOpen, so the block
    // has to remember the market's state across frame switches.
    block->resetMftChartTLineContentPart();
    EXPECT_TRUE(pulsing());
    block->setTradeOpen(false);
    EXPECT_FALSE(pulsing());
}

TEST_F(PXMChartContentVWTest, DoubleTapAndSettingsRaiseEvents) {
    const auto block = makeBlock(3, quoteFrames());
    std::vector<int64_t> events;
    block->eventBlock = [&events](PXMChartContentVW&, int64_t event) { events.push_back(event); };
    // Leaves the tick frame, on which the settings button is hidden and could not be tapped.
    block->timeView()->changeMftKLineViewsTimeModeOfTheCode("DAY");
    block->updateMftKLineInChartViewUsingData(chart_test::candles(60), true);
    window->layoutIfNeeded();
    driver->tap(*block->settingButton());
    const ui::Point inChart{100, 100 + 120};
    driver->tapAt(inChart);
    // The pause keeps the two taps apart as separate touches while still close enough to make a
    // double tap.
    ui::EventDriver::advance(ui::EventDriver::kDoubleTapPauseMs);
    driver->tapAt(inChart);
    ui::EventDriver::advance(500);
    // Exactly two events in this order: the single taps that make up the double tap raise none of
    // their own.
    EXPECT_EQ(events, (std::vector<int64_t>{PXMChartContentVW::kEventSettings, PXMChartContentVW::kEventDoubleTap}));
    EXPECT_EQ(block->lineChart()->kLineIndexIndexName(), "MA");  // the block's tap block took the double tap
}

TEST_F(PXMChartContentVWTest, PortraitTabsSwitchIndicatorsAndShowTheBarWhilePressing) {
    const auto block = makeBlock(2, quoteFrames());
    block->timeView()->changeMftKLineViewsTimeModeOfTheCode("MINUTE5");
    block->updateMftKLineInChartViewUsingData(chart_test::candles(60), true);
    window->layoutIfNeeded();
    const auto& main = *block->lineChartSegment();
    const auto& lower = *block->volumeSegment();
    EXPECT_EQ(main.segment()->selectedSegmentIndex(), 0);
    EXPECT_TRUE(main.textLabel()->isHidden());

    // Works out where a segment's middle lies in the window by adding the bar's place in the block
    // and the block's top at 100. The wait afterwards lets the tap settle before the next step.
    const auto tapSegment = [this](const PXMMarketSegmentVW& bar, int index) {
        const ui::Rect segment = bar.segment()->frameForSegment(index);
        const ui::Point inBar{segment.midX(), segment.midY()};
        driver->tapAt({bar.frame().minX() + inBar.x, 100 + bar.frame().minY() + inBar.y});
        ui::EventDriver::advance(500);
    };
    tapSegment(main, 2);
    EXPECT_EQ(block->lineChart()->kLineIndexIndexName(), "BOLL");
    tapSegment(lower, 1);
    EXPECT_EQ(block->lineChart()->volumIndexIndexName(), "KDJ");
    // Choosing an indicator below must leave the one over the candles alone.
    EXPECT_EQ(block->lineChart()->kLineIndexIndexName(), "BOLL");

    // While the crosshair is up, the main bar shows the pressed bar's values.
    const ui::Point press{60, 100 + main.frame().maxY() + 30};
    // The press lands 30 points under the main bar's lower edge, on the candles, and is held so
    // that the long press can begin.
    window->touchDispatcher().dispatch({{5, ui::TouchPhase::began, press}});
    ui::EventDriver::advance(800);
    ASSERT_TRUE(block->lineChart()->isLongPressing());
    EXPECT_FALSE(main.textLabel()->isHidden());
    EXPECT_NE(main.textLabel()->attributedText().string().find("Open "), std::string::npos);
    // No time is advanced here: in this style the bar's text goes away as soon as the finger
    // lifts, unlike the style 0 header, which waits for the hide delay.
    window->touchDispatcher().dispatch({{5, ui::TouchPhase::ended, press}});
    EXPECT_TRUE(main.textLabel()->isHidden());
}

TEST_F(PXMChartContentVWTest, OwnerItemBlockRunsForTheFirstFrameOnlyWhenGiven) {
    int calls = 0;
    const auto block = PXMChartContentVW::create(
        ui::Rect(0, 0, 375, 300), PXMKLineTypeDTO::defaultLineTypeArray(), 0,
        [&calls](PXMChartContentVW&, const std::shared_ptr<PXMKLineTypeDTO>&) { ++calls; });
    // A callback handed to create has already run once when create returns, for the frame the
    // block opens on. An owner must therefore be ready for the call before it holds the block.
    EXPECT_EQ(calls, 1);
    const auto plain = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
    // Without a callback the member stays empty; the block puts in no default of its own.
    EXPECT_FALSE(static_cast<bool>(plain->itemClickedBlock));
}

}  // namespace
