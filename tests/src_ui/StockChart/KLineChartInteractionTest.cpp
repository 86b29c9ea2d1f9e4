/*
 * Drives a candle chart in a test window with simulated touches and a stepped clock, then checks
 * what the chart shows and reports. The fixture puts the chart into the window, fills it with 120
 * candles and draws it, so a test starts from a laid-out chart. Touches go in as window
 * coordinates, either through the driver's whole gestures or as raw phases sent to the touch
 * dispatcher. Time moves when the event driver is advanced, which is why presses, flings and the
 * crosshair's delayed hiding are followed by an explicit advance before the checks.
 */
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DataScaler/ChartValues.h"
#include "StockChart/DataScaler/DKLineScaler.h"
#include "StockChart/DataScaler/DLineScaler.h"
#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "StockChart/KLineIndex/IndexRow.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ChartLineRenderer.h"
#include "ui/kit/ChartTextRenderer.h"

#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/scroll/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using chart_test::candles;

constexpr double kInteractionTop = 100;
// The chart is 375 by 300 and starts at y 100, so this point, (187, 250) in the window, lies at
// its middle.
const ui::Point kInteractionCenter{187, kInteractionTop + 150};

class KLineChartInteractionTest : public KeyWindowTest {
protected:
    // The base SetUp comes first because it provides the window. The chart is laid out before it
    // gets its candles and is drawn, so the drawing works with the final frame.
    void SetUp() override {
        KeyWindowTest::SetUp();
        chart = KLineChart::create(ui::Rect(0, kInteractionTop, 375, 300));
        window->view()->addSubview(chart);
        window->layoutIfNeeded();
        const auto bars = candles(120);
        chart->setKLineArray(KLineChart::Candles(bars.begin(), bars.end()));
        chart->updateChart(true);
    }

    // Two fingers on a horizontal line through kInteractionCenter, distance apart.
    void fingers(double distance, ui::TouchPhase phase) {
        // Both touches go in one dispatch, so the recogniser sees them together, and they keep the
        // ids 101 and 102 so that later phases continue the same fingers. A distance of 40 puts
        // them at x 167 and 207.
        window->touchDispatcher().dispatch({{101, phase, {kInteractionCenter.x - distance / 2, kInteractionCenter.y}},
                                            {102, phase, {kInteractionCenter.x + distance / 2, kInteractionCenter.y}}});
        ui::EventDriver::advance(16);
    }

    // Taps twice at a window point with the driver's own double-tap pause between the taps. The
    // 500 ms afterwards keep the next call's first tap from following closely on this pair.
    void doubleTapAt(ui::Point point) {
        driver->tapAt(point);
        ui::EventDriver::advance(ui::EventDriver::kDoubleTapPauseMs);
        driver->tapAt(point);
        ui::EventDriver::advance(500);
    }

    std::shared_ptr<KLineChart> chart;
};

// The visible count is divided by the ratio of the finger distances between two steps, then held
// within 20 and 80. Spreading from 30 to 60 turns 60 bars into 30; closing from 90 to 72 turns 75
// into 93.75, rounded to 94 and shown as 80.
TEST_F(KLineChartInteractionTest, PinchShowsBetweenTwentyAndEightyBars) {
    struct Case {
        int64_t startCount;
        std::vector<double> distances;  // after the first, which begins the pinch
        std::vector<int64_t> counts;    // the visible count after each step
    };
    const Case cases[] = {
        {60, {30, 60, 120, 240}, {60, 30, 20, 20}},  // ratio 2 each step: 30, 15 shown as 20, then nothing
        {75, {90, 72}, {75, 80}},                    // ratio 0.8: 94 shown as 80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startCount);
        chart->kLineCountVisibale = c.startCount;
        chart->updateChart(true);
        // The fingers land 10 pt closer than the first listed distance. The move to that distance
        // begins the pinch and leaves the count as it was, which is why the first expected count
        // equals the start count.
        fingers(c.distances.front() - 10, ui::TouchPhase::began);
        for (std::size_t i = 0; i < c.distances.size(); ++i) {
            fingers(c.distances[i], ui::TouchPhase::moved);
            EXPECT_EQ(chart->kLineCountVisibale, c.counts[i]) << "step " << i;
        }
        fingers(c.distances.back(), ui::TouchPhase::ended);
        EXPECT_TRUE(chart->scrollView()->isScrollEnabled());
        // The candle width must follow the count the pinch ended on: 20 bars give 325 / 20 - 3 =
        // 13.25, and 80 bars give 1.0625.
        const double expectedWidth = 325.0 / static_cast<double>(c.counts.back()) - 3;
        EXPECT_NEAR(chart->candleWidth(), expectedWidth, 1e-9);
    }
}

// A request needs two things: a pull that goes far enough past the left end, and the content's
// return to offset 0. The offsets are set directly, so no finger or bounce animation takes part.
TEST_F(KLineChartInteractionTest, PullingPastTheOldestBarAsksForOlderBarsOnce) {
    int requests = 0;
    chart->RefreshBlock = [&requests] { ++requests; };
    const auto bounce = [this](std::vector<double> offsets) {
        for (double x : offsets) chart->scrollView()->setContentOffset({x, 0});
    };
    bounce({-10, -30, -12, 0});
    EXPECT_EQ(requests, 0);  // 30 pt is not enough
    // This pull goes far enough but ends at -45, and the next one carries on from there. The
    // request at offset 0 therefore shows that the chart remembers the deep pull while the content
    // passes -20 on its way back.
    bounce({-20, -45});
    EXPECT_EQ(requests, 0);  // nothing while the content is pulled
    bounce({-20, 0});
    EXPECT_EQ(requests, 1);  // back at its end
    // Two more full pulls add no request, because the first one's load has not been ended. After
    // endLoadingState the same pull counts again.
    bounce({-45, 0, -50, 0});
    EXPECT_EQ(requests, 1);  // still loading
    chart->endLoadingState();
    bounce({-45, 0});
    EXPECT_EQ(requests, 2);
}

TEST_F(KLineChartInteractionTest, AFlingComesToRestOnAWholeBar) {
    // Starting halfway leaves bars on both sides, so the fling has room to run before it meets an
    // end of the content.
    chart->scrollChartToPrecentPosition(0.5, false);
    driver->drag({300, kInteractionTop + 120}, {120, kInteractionTop + 120}, 4, 40);
    // The wait is long enough for the scrolling to come to rest; an offset read earlier could lie
    // between two bars.
    ui::EventDriver::advance(5000);
    const double x = chart->scrollView()->contentOffset().x;
    // The resting offset divided by the pitch, the width one bar takes up, must be a whole number.
    // Offset 0 would pass that check too, so the last check rules out a chart that simply lies at
    // its left end.
    const double bars = x / chart->pitch();
    EXPECT_NEAR(bars, std::round(bars), 1e-9);
    EXPECT_GT(x, 0);
}

// The position is divided by the pitch and rounded down, so 5.5 pitches fall in bar 5. Positions
// before the first bar give 0, and those past the last give 119, the last index of 120 candles, so
// the result can be used as an index.
TEST_F(KLineChartInteractionTest, XMapsToABarWithinTheBars) {
    const double pitch = chart->pitch();
    struct Case {
        double x;
        int64_t bar;
    };
    for (const Case& c : {Case{-10, 0}, Case{0, 0}, Case{pitch * 5.5, 5}, Case{pitch * 119.9, 119}, Case{1e6, 119}}) {
        EXPECT_EQ(chart->pointConvertIndex(c.x), c.bar) << c.x;
    }
}

TEST_F(KLineChartInteractionTest, DoubleTapStepsTheIndicatorOfTheTappedArea) {
    const ui::Point candleArea{150, kInteractionTop + 60};
    // The chart starts on MA, so three double taps go through the main indicators and return to
    // it. The lower area has a cycle of its own, starting at MACD, and stepping one area leaves
    // the other's indicator alone.
    for (const char* expected : {"EMA", "BOLL", "MA"}) {
        doubleTapAt(candleArea);
        EXPECT_EQ(chart->kLineIndexIndexName(), expected);
    }
    EXPECT_EQ(chart->volumIndexIndexName(), "MACD");
    const ui::Point lowerArea{150, kInteractionTop + chart->volumFrame().minY() + 20};
    for (const char* expected : {"KDJ", "RSI", "MACD"}) {
        doubleTapAt(lowerArea);
        EXPECT_EQ(chart->volumIndexIndexName(), expected);
    }
    EXPECT_EQ(chart->kLineIndexIndexName(), "MA");

    int taps = 0;
    // With tapBlock set, a double tap goes to the block instead of stepping the indicator. It is
    // called once for the pair of taps, not once per tap, and MA stays.
    chart->tapBlock = [&taps](KLineChart&) { ++taps; };
    doubleTapAt(candleArea);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(chart->kLineIndexIndexName(), "MA");
}

TEST_F(KLineChartInteractionTest, CrosshairHidesTwoSecondsAfterTheFingerLifts) {
    std::vector<bool> states;
    std::vector<int64_t> reported;
    chart->longPressStateBlock = [&states](bool pressing) { states.push_back(pressing); };
    chart->longPressBlock = [&reported](KLineChart&, int64_t index, const std::shared_ptr<KLineAbstract>&) {
        reported.push_back(index);
    };
    // Showing the oldest bars keeps the index under the finger far from 119. The report of 119
    // when the crosshair hides can then not be mistaken for the pressed bar.
    chart->scrollChartToPrecentPosition(0, false);
    ASSERT_TRUE(driver->longPress(*chart, 800));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    ASSERT_FALSE(reported.empty());
    EXPECT_LT(reported.back(), 60);  // the bar under the finger
    EXPECT_FALSE(chart->queryPriceView()->isHidden());
    // Lifting the finger ends the press, as the states show, but scrolling stays off for as long
    // as the crosshair is still visible.
    EXPECT_FALSE(chart->scrollView()->isScrollEnabled());

    // The two advances add up to exactly the delay: 10 ms before it the crosshair must still be
    // there, and at the delay itself it must be gone.
    ui::EventDriver::advance(KLineChart::kCrosshairHideDelayMs - 10);
    EXPECT_FALSE(chart->queryPriceView()->isHidden());
    ui::EventDriver::advance(10);
    EXPECT_TRUE(chart->queryPriceView()->isHidden());
    EXPECT_TRUE(chart->scrollView()->isScrollEnabled());
    EXPECT_FALSE(chart->isLongPressing());
    EXPECT_EQ(reported.back(), 119);  // the newest bar
}

// Held where the crosshair's line crosses a lower indicator's line at a
// candle, the crosshair reads that candle's value of the indicator (on a
// scale from 0 it read "0.00000" at the lowest MACD bars).
TEST_F(KLineChartInteractionTest, TheCrosshairReadsTheLowerIndicatorsValueAtItsLine) {
    std::vector<int64_t> reported;
    chart->longPressBlock = [&reported](KLineChart&, int64_t index, const std::shared_ptr<KLineAbstract>&) {
        reported.push_back(index);
    };
    for (const std::string& name : KLineChart::kVolumIndexLayerClazzName()) {
        SCOPED_TRACE(name);
        chart->setIndex(name);
        chart->scrollChartToRightAnimated(false);
        const BaseIndexLayer& layer = *chart->volumIndexLayer();
        const ui::Rect pane = layer.frame();
        const ChartRange range = chart->visibleRange();
        // The search below starts 20 candles into the view, so the view has to be well longer than
        // that.
        ASSERT_GT(range.length, 40u);
        for (std::size_t line = 0; line < layer.aryLineScalar().size(); ++line) {
            const DLineScaler& scaler = *layer.aryLineScalar()[line];
            // A candle in the middle of the view, its line point inside the pane.
            std::size_t candle = range.location + 20;
            // Candles without a value, or whose point lies within 2 pt of the pane's top or
            // bottom, are passed over. The gap test comes first, so a gap's point is not looked
            // at. Running out of visible candles fails the assertion below instead of reading on.
            while (candle < range.end() && (isChartGap(scaler.dataAry()[candle]) ||
                                            scaler.linePoints()[candle].y < 2 ||
                                            scaler.linePoints()[candle].y > pane.height() - 2)) {
                ++candle;
            }
            ASSERT_LT(candle, range.end()) << "line " << line;
            const double value = static_cast<float>(scaler.dataAry()[candle]);
            const double lineY = pane.minY() + scaler.linePoints()[candle].y;
            // Shape positions are measured along the scrolling content, so the scroll offset is
            // taken off to get the place in the visible chart.
            const double x = chart->kLineScaler()->kShapes()[candle].high.x - chart->scrollView()->contentOffset().x;
            // The crosshair's line runs at the finger's height in the crosshair view.
            const ui::Point finger =
                chart->convertPointTo({x, lineY - chart->queryPriceView()->frame().minY()}, nullptr);
            window->touchDispatcher().dispatch({{7, ui::TouchPhase::began, finger}});
            ui::EventDriver::advance(800);
            ASSERT_TRUE(chart->isLongPressing());
            EXPECT_EQ(reported.back(), static_cast<int64_t>(candle));
            const auto& crosshair = *chart->queryPriceView();
            EXPECT_NEAR(crosshair.convertPointTo(crosshair.yLine()->start, chart.get()).y, lineY, 1e-9);
            const std::string reading = crosshair.yAxisLable()->text;
            // A text rounded to n decimals can be off by half a unit of the last one, for example
            // 0.005 with two decimals. The extra one percent leaves room for floating-point error.
            const double half = 0.5 * std::pow(10.0, -layer.valueDecimals());
            EXPECT_NEAR(std::stod(reading), value, half * 1.01) << "line " << line << " reads " << reading;
            window->touchDispatcher().dispatch({{7, ui::TouchPhase::ended, finger}});
            // Waiting out the delay hides the crosshair, so the next line's press starts from the
            // chart's resting state.
            ui::EventDriver::advance(KLineChart::kCrosshairHideDelayMs);
        }
    }
}

// Held on a candle, both title lines read that candle's values of their
// indicators, also when a quote merged into the newest candle redraws the
// chart under the finger; lifted, they read the newest candle's again.
TEST_F(KLineChartInteractionTest, TheTitlesReadTheCandleUnderTheFinger) {
    struct Case {
        std::string name;
        // The row's field and the key on screen can differ: BOLL stores "m" and shows "M".
        std::vector<std::pair<std::string, std::string>> keys;  // row field, shown key
        int decimals;
        bool lower;
    };
    const Case cases[] = {
        {"MA", {{"MA5", "MA5"}, {"MA10", "MA10"}, {"MA20", "MA20"}, {"MA40", "MA40"}}, 5, false},
        {"EMA", {{"EMA5", "EMA5"}, {"EMA10", "EMA10"}, {"EMA20", "EMA20"}, {"EMA40", "EMA40"}}, 5, false},
        {"BOLL", {{"m", "M"}, {"t", "T"}, {"b", "B"}}, 5, false},
        {"MACD", {{"DIFF", "DIFF"}, {"DEA", "DEA"}, {"STICK", "STICK"}}, 5, true},
        {"KDJ", {{"k", "K"}, {"d", "D"}, {"j", "J"}}, 2, true},
        {"RSI", {{"RSI6", "RSI6"}, {"RSI12", "RSI12"}, {"RSI24", "RSI24"}}, 2, true},
    };
    auto bars = candles(120);
    // The quote goes into a copy, so the candle the chart already holds stays unchanged until the
    // new array is set.
    const auto quoted = std::make_shared<KLineDataDTO>(*bars.back());
    quoted->highestPrice = "1.10400";
    quoted->closePrice = "1.10400";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chart->setIndex(c.name);
        chart->scrollChartToRightAnimated(false);
        // Builds the expected title from the layer's own row, each key preceded by three spaces.
        // The layer is looked up on each call, so a call after the redraw reads the recomputed
        // values. A missing field gives a text that cannot match, so the failure names it.
        const auto titleOf = [this, &c](std::size_t candle) {
            const auto& layer = c.lower ? chart->volumIndexLayer() : chart->kLineIndexLayer();
            const IndexRow& row = layer->datas().value().at(candle);
            std::string title;
            for (const auto& key : c.keys) {
                const auto field = row.find(key.first);
                if (field == row.end()) return "no " + key.first;
                title += "   " + key.second + ":" + BaseIndexLayer::valueText(field->second, c.decimals);
            }
            return title;
        };
        const auto shownTitle = [this, &c] {
            return (c.lower ? chart->lableVolumIndex() : chart->lableKLineIndex())->attributedText().string();
        };
        const ChartRange range = chart->visibleRange();
        ASSERT_EQ(range.end(), bars.size());
        const std::size_t candle = range.location + 15;
        const std::size_t newest = bars.size() - 1;
        const double x = chart->kLineScaler()->kShapes()[candle].high.x - chart->scrollView()->contentOffset().x;
        const ui::Point finger = chart->convertPointTo({x, 60}, nullptr);
        window->touchDispatcher().dispatch({{7, ui::TouchPhase::began, finger}});
        ui::EventDriver::advance(800);
        ASSERT_TRUE(chart->isLongPressing());
        EXPECT_EQ(shownTitle(), titleOf(candle));

        // The owner merges a quote into the newest candle and redraws.
        bars.back() = quoted;
        chart->setKLineArray(KLineChart::Candles(bars.begin(), bars.end()));
        chart->updateChart(true);
        // If both candles had the same title, the checks around this one could not tell which of
        // them is shown.
        ASSERT_NE(titleOf(candle), titleOf(newest));
        EXPECT_EQ(shownTitle(), titleOf(candle));

        window->touchDispatcher().dispatch({{7, ui::TouchPhase::ended, finger}});
        // The title goes back to the newest candle as soon as the finger lifts, while the
        // crosshair still waits to hide; the later check shows that hiding leaves it there.
        EXPECT_EQ(shownTitle(), titleOf(newest));
        ui::EventDriver::advance(KLineChart::kCrosshairHideDelayMs);
        EXPECT_EQ(shownTitle(), titleOf(newest));
    }
}

TEST_F(KLineChartInteractionTest, ANewPressWithinTwoSecondsKeepsTheCrosshair) {
    ASSERT_TRUE(driver->longPress(*chart, 800));
    ui::EventDriver::advance(1000);
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::began, kInteractionCenter}});
    // By now 2500 ms have passed since the first finger lifted, so the first press's pending hide
    // would have struck if the second press had not called it off.
    ui::EventDriver::advance(1500);  // the second press has begun
    EXPECT_FALSE(chart->queryPriceView()->isHidden());
    EXPECT_TRUE(chart->isLongPressing());
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::ended, kInteractionCenter}});
    ui::EventDriver::advance(KLineChart::kCrosshairHideDelayMs);
    EXPECT_TRUE(chart->queryPriceView()->isHidden());
}

TEST_F(KLineChartInteractionTest, CancelledGesturesEndAsIfTheFingersLifted) {
    std::vector<bool> states;
    chart->longPressStateBlock = [&states](bool pressing) { states.push_back(pressing); };
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::began, kInteractionCenter}});
    ui::EventDriver::advance(800);
    ASSERT_TRUE(chart->isLongPressing());
    // A cancelled press reports its end at once, like a lifted finger, and still leaves the hiding
    // to the delay.
    window->touchDispatcher().dispatch({{7, ui::TouchPhase::cancelled, kInteractionCenter}});
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    ui::EventDriver::advance(KLineChart::kCrosshairHideDelayMs);
    EXPECT_TRUE(chart->queryPriceView()->isHidden());
    EXPECT_TRUE(chart->scrollView()->isScrollEnabled());
    EXPECT_FALSE(chart->isLongPressing());

    fingers(40, ui::TouchPhase::began);
    fingers(60, ui::TouchPhase::moved);
    // Scrolling is off during a pinch so that the moving fingers do not drag the content as well.
    // Cancelling has to turn it on again, or the chart would stay stuck.
    EXPECT_FALSE(chart->scrollView()->isScrollEnabled());
    fingers(60, ui::TouchPhase::cancelled);
    EXPECT_TRUE(chart->scrollView()->isScrollEnabled());
}

}  // namespace
