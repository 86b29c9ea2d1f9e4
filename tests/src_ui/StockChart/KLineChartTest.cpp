/*
 * Runs KLineChart inside a test window and checks what it lays out and draws: layer paths,
 * renderer texts, frames and scroll sizes. makeChart builds a laid-out, loaded and updated chart;
 * a test then changes the bars, the scroll offset or the indicator and reads the chart back. For
 * the lower pane, lowerAxisLabels and lowerPaneDrawing bring labels, lines and bars into one list
 * form of height and value, so that they can be compared on one scale. Charts made in one test
 * share the fixture's window, so tests that loop over cases remove each chart before making the
 * next.
 */
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/DataScaler/DBarScaler.h"
#include "StockChart/DataScaler/ChartValues.h"
#include "StockChart/DataScaler/DKLineScaler.h"
#include "StockChart/KLineIndex/IndexLayer/BaseIndexLayer.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"

#include "Extension/NSString+Decimal.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BezierPath.h"
#include "ui/kit/ChartAxisRenderer.h"
#include "ui/kit/ChartTextRenderer.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using chart_test::candle;
using chart_test::candles;

// The chart is 375 wide but its scroll view is 325 wide, and 60 bars fill that width. This is why
// 325.0 / 60, about 5.41667 points a bar, comes back in the expected positions.
constexpr double kKLineTestWidth = 375;
constexpr double kKLineTestHeight = 300;
constexpr double kKLineTestDayMs = 86400000;

class KLineChartTest : public KeyWindowTest {
protected:
    // The steps keep an order: the chart joins the window and gets its size from layout before the
    // bars arrive, and updateChart comes last, so tests can read finished geometry at once.
    std::shared_ptr<KLineChart> makeChart(const std::vector<std::shared_ptr<KLineDataDTO>>& bars, uint64_t kind = 0,
                                          double proportion = 0.6) {
        auto chart = KLineChart::create(ui::Rect(0, 100, kKLineTestWidth, kKLineTestHeight));
        // Set before the first layout, so that the split between the candle area and the lower
        // area is already right when frames are computed.
        chart->kLineProportion = proportion;
        window->view()->addSubview(chart);
        window->layoutIfNeeded();
        // The new list holds the same bar objects as the caller's vector. A test can therefore
        // change a bar it still holds, call updateChart again and see the change drawn.
        chart->setKLineArray(KLineChart::Candles(bars.begin(), bars.end()), kind);
        chart->updateChart(true);
        return chart;
    }

    // Counts only a moveTo followed directly by a lineTo at the same x, so later segments of a
    // longer polyline are left out. Both bounds are exclusive: between 162.5 and 375, a line at x
    // 200 counts and one at 162.5 does not.
    static int countVerticalLinesBetween(const ui::BezierPath& path, double from, double to) {
        int lines = 0;
        const auto& elements = path.elements();
        // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty
        // path.
        for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
            const auto& start = elements[i];
            const auto& end = elements[i + 1];
            if (start.kind != ui::BezierPath::Element::Kind::moveTo ||
                end.kind != ui::BezierPath::Element::Kind::lineTo) {
                continue;
            }
            const double x = start.points[0].x;
            // Exact equality is meant here: a vertical line gets the same x for both its ends.
            if (x == end.points[0].x && x > from && x < to) ++lines;
        }
        return lines;
    }
};

TEST_F(KLineChartTest, GeometryFollowsTheVisibleCount) {
    struct Case {
        std::size_t bars;
        double contentWidth;
        double scrollRange;
    };
    // A bar's share of the width is the candle plus a gap of 3, so the candle itself is 5.41667 -
    // 3 = 2.41667 wide.
    const double candleWidth = 325.0 / 60 - 3;
    const double pitch = candleWidth + 3;
    // 120 bars need 120 * 5.41667 = 650 points, which leaves 650 - 325 = 325 to scroll. 30 bars
    // need only 162.5, so the content takes the chart's full 375 instead and 375 - 325 = 50
    // remains.
    const Case cases[] = {
        {120, 120 * pitch, 120 * pitch - 325},
        {30, kKLineTestWidth, 50},  // the bars do not fill the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        const auto chart = makeChart(candles(c.bars));
        EXPECT_NEAR(chart->candleWidth(), candleWidth, 1e-9);
        EXPECT_NEAR(chart->pitch(), 5.41666, 1e-4);
        EXPECT_NEAR(chart->scrollView()->contentSize().width, c.contentWidth, 1e-9);
        EXPECT_NEAR(chart->scrollView()->contentSize().width - chart->scrollView()->bounds().width(), c.scrollRange,
                    1e-9);
        // Takes the chart out of the shared window, so the next case starts without it.
        chart->removeFromSuperview();
    }
}

TEST_F(KLineChartTest, RisingAndFallingCandlesGoToTheirOwnLayers) {
    struct Case {
        const char* open;
        const char* close;
        bool rising;
    };
    // A bar that closes where it opened counts as rising, so the first case pins down the tie.
    const Case cases[] = {{"1.2", "1.2", true}, {"1.2", "1.3", true}, {"1.3", "1.2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " -> " + c.close);
        const auto chart = makeChart({candle(0, c.open, "1.4", "1.1", c.close)});
        // A layer with no path and a layer with an empty path both mean that nothing was drawn.
        const bool risingDrawn = chart->redLineLayer()->path() && !chart->redLineLayer()->path()->isEmpty();
        const bool fallingDrawn = chart->greenLineLayer()->path() && !chart->greenLineLayer()->path()->isEmpty();
        EXPECT_EQ(risingDrawn, c.rising);
        EXPECT_EQ(fallingDrawn, !c.rising);
        chart->removeFromSuperview();
    }
}

TEST_F(KLineChartTest, LatestPriceLineHidesBelowTheCandleArea) {
    struct Case {
        double pointsBelowBottom;
        bool shown;
    };
    // Positive numbers put the price under the candle area, negative ones inside it.
    for (const Case& c : {Case{10, false}, Case{-10, true}}) {
        SCOPED_TRACE(c.pointsBelowBottom);
        auto bars = candles(120);
        // The chart is first built with unchanged bars, because the price to test is worked out
        // from the scale those bars produce.
        const auto chart = makeChart(bars);
        chart->scrollView()->setContentOffset({0, 0});  // the first 60 bars set the scale
        const DKLineScaler& scaler = *chart->kLineScaler();
        const double max = doubleValueOf(scaler.max);
        const double min = doubleValueOf(scaler.min());
        const double priceAtBottom = min;
        // Price per point of height. With a scale from 1.0 to 1.1 over 200 points this is 0.0005,
        // so 10 points below the bottom would be a price of 0.995 and 10 points above it 1.005.
        const double perPoint = (max - min) / scaler.rect.height();
        char close[32];
        std::snprintf(close, sizeof close, "%.5f", priceAtBottom - c.pointsBelowBottom * perPoint);
        // Only the newest bar changes. It lies outside the first 60, so the new close moves the
        // price line without moving the scale it was computed from.
        bars.back()->closePrice = close;
        chart->updateChart(true);
        // Set again after the update, so that the result does not depend on where updateChart
        // leaves the scroll position.
        chart->scrollView()->setContentOffset({0, 0});
        EXPECT_EQ(chart->latestPriceNameRender()->text, c.shown ? "Current" : "");
        // The text is compared with the very string stored as the close, so both sides have the
        // same five decimals.
        EXPECT_EQ(chart->latestPriceStringRender()->text, c.shown ? close : "");
        chart->removeFromSuperview();
    }
}

TEST_F(KLineChartTest, HighestLabelSideDependsOnTheDistanceToTheRightEdge) {
    struct Case {
        std::size_t highestBar;
        bool endsAtBar;  // "high→" left of the bar, else "←high" right of it
    };
    const double pitch = 325.0 / 60;
    // Two bars on either side of the 50 point limit: bar 52 has its centre at 52.5 * 5.41667 =
    // 284.4, 40.6 from the right edge, and bar 48 at 262.7, 62.3 from it.
    for (const Case& c : {Case{52, true}, Case{48, false}}) {
        SCOPED_TRACE(c.highestBar);
        auto bars = candles(60);
        // Raised above the other highs, so that this bar is the one that gets the label.
        bars[c.highestBar]->highestPrice = "1.20000";
        const auto chart = makeChart(bars);
        const double x = (static_cast<double>(c.highestBar) + 0.5) * pitch;
        const auto& label = *chart->maxStingRender();
        if (c.endsAtBar) {
            EXPECT_LT(325 - x, 50);
            EXPECT_EQ(label.text, "1.20000→");
            // The anchor is the label's left edge, so its right edge is the anchor plus the box
            // width. That width comes from measured text, hence the tolerance of a whole point;
            // the other branch compares the anchor directly.
            EXPECT_NEAR(label.anchor.x + label.boxFrame().width(), x, 1.0);
        } else {
            EXPECT_GE(325 - x, 50);
            EXPECT_EQ(label.text, "←1.20000");
            EXPECT_NEAR(label.anchor.x, x, 1e-9);
        }
        chart->removeFromSuperview();
    }
}

TEST_F(KLineChartTest, WholeHeightForCandlesLeavesNoLowerArea) {
    struct Case {
        double proportion;
        bool lowerShown;
        double crosshairShortening;
    };
    // With the whole height given to candles, the lower area has no height, its label is hidden
    // and the crosshair view ends 20 points short of the chart's bottom. At 0.6 it reaches the
    // bottom.
    for (const Case& c : {Case{1, false, 20}, Case{0.6, true, 0}}) {
        SCOPED_TRACE(c.proportion);
        const auto chart = makeChart(candles(60), 0, c.proportion);
        EXPECT_EQ(chart->volumFrame().height() > 0, c.lowerShown);
        EXPECT_EQ(chart->lableVolumIndex()->isHidden(), !c.lowerShown);
        // The crosshair view starts level with the candle layer, so its height is what remains
        // below that top: 300 - top, less the shortening.
        const double top = chart->redLineLayer()->frame().minY();
        EXPECT_DOUBLE_EQ(chart->queryPriceView()->frame().height(), kKLineTestHeight - top - c.crosshairShortening);
        chart->removeFromSuperview();
    }
}

TEST_F(KLineChartTest, SubIndicatorsHideTheVolumeBars) {
    const auto chart = makeChart(candles(60));
    // The names are set one after another on the same chart, so the volume bars must also stay
    // hidden when one indicator replaces another.
    for (const char* name : {"MACD", "KDJ", "RSI"}) {
        SCOPED_TRACE(name);
        chart->setIndex(name);
        EXPECT_EQ(chart->volumIndexIndexName(), name);
        EXPECT_TRUE(chart->redVolumLayer()->isHidden());
        EXPECT_TRUE(chart->greenVolumLayer()->isHidden());
    }
}

// The lower area's axis reads in the indicator's decimals: MACD on a
// five-digit symbol in five (in two every label read 0.00), KDJ and RSI,
// which run from 0 to 100, in two.
TEST_F(KLineChartTest, TheLowerAxisTakesTheIndicatorsDecimals) {
    const auto chart = makeChart(candles(60));
    for (const auto& [name, decimals] : {std::pair{"MACD", 5}, std::pair{"KDJ", 2}, std::pair{"RSI", 2}}) {
        SCOPED_TRACE(name);
        chart->setIndex(name);
        chart->updateChart(true);
        std::vector<std::string> shown;
        for (const std::string& text : chart->vAxisRenderer()->texts()) {
            // The axis keeps a slot for a label it does not show and leaves its text empty; such
            // slots have no decimals to check.
            if (!text.empty()) shown.push_back(text);
        }
        ASSERT_GE(shown.size(), 2u);
        for (const std::string& text : shown) EXPECT_EQ(decimalsOfText(text), decimals) << text;
        EXPECT_NE(shown.front(), shown.back()) << "the labels tell the top from the bottom";
    }
}

// A height in the chart and the value shown or drawn there.
struct PaneValue {
    double y;
    double value;
};

// The lower axis's labels, top first.
std::vector<PaneValue> lowerAxisLabels(const KLineChart& chart) {
    const auto points = chart.vAxisRenderer()->anchorPoints();
    const auto texts = chart.vAxisRenderer()->texts();
    std::vector<PaneValue> labels;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Texts and anchor points are matched by index, and a blank text is skipped because
        // std::stod throws when it finds no number.
        if (!texts[i].empty()) labels.push_back({points[i].y, std::stod(texts[i])});
    }
    return labels;
}

// Every visible point of the lower indicator's lines, one list per line, and
// both ends of each of its bars: the base at zero and the value's end.
struct LowerPaneDrawing {
    // Each list has one entry per visible bar, gaps included, so neighbours in a list are
    // neighbouring bars and a gap breaks the line between them.
    std::vector<std::vector<std::optional<PaneValue>>> lines;  // none at a gap
    std::vector<PaneValue> barEnds;
};

LowerPaneDrawing lowerPaneDrawing(const KLineChart& chart) {
    const BaseIndexLayer& layer = *chart.volumIndexLayer();
    // Line points and bar rectangles are relative to the layer. Adding its top turns them into
    // chart heights, which the axis labels can be compared with.
    const double top = layer.frame().minY();
    const ChartRange range = chart.visibleRange();
    LowerPaneDrawing drawing;
    for (const auto& line : layer.aryLineScalar()) {
        auto& points = drawing.lines.emplace_back();
        for (std::size_t i = range.location; i < range.end(); ++i) {
            // Narrowed to float before the gap check and the comparison, so both work on the value
            // in float precision.
            const double value = static_cast<float>(line->dataAry()[i]);
            if (isChartGap(value)) {
                points.emplace_back();
            } else {
                points.push_back(PaneValue{top + line->linePoints()[i].y, value});
            }
        }
    }
    if (const auto& bars = layer.barScaler()) {
        for (std::size_t i = range.location; i < range.end(); ++i) {
            const double value = static_cast<float>(bars->dataAry()[i]);
            if (isChartGap(value)) continue;
            const ui::Rect& bar = bars->barRects()[i];
            // Heights grow downwards. A bar of value 0.002 whose rectangle runs from 10 to 30 has
            // its zero base at 30 and its value at 10; for a negative value the base is the upper
            // edge and the value the lower one.
            drawing.barEnds.push_back({top + (value >= 0 ? bar.maxY() : bar.minY()), 0});
            drawing.barEnds.push_back({top + (value >= 0 ? bar.minY() : bar.maxY()), value});
        }
    }
    return drawing;
}

// Closes that rise faster and faster: every MACD value in view is above zero.
std::vector<std::shared_ptr<KLineDataDTO>> acceleratingCandles(std::size_t count) {
    std::vector<std::shared_ptr<KLineDataDTO>> bars;
    const auto text = [](double price) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.5f", price);
        return std::string(buffer);
    };
    for (std::size_t i = 0; i < count; ++i) {
        // Bar 10 closes at 1 + 0.00001 * 100 = 1.00100 and opens at bar 9's close, 1.00081. Its
        // high is 1.00120 and its low 1.00061.
        const double close = 1 + 0.00001 * static_cast<double>(i * i);
        // The first bar has no bar before it: i - 1 is unsigned and would wrap around, so the bar
        // opens at its own close.
        const double open = i == 0 ? close : 1 + 0.00001 * static_cast<double>((i - 1) * (i - 1));
        bars.push_back(candle(1700000000000.0 + static_cast<double>(i) * 60000, text(open), text(close + 0.0002),
                              text(open - 0.0002), text(close)));
    }
    return bars;
}

// Each lower pane's axis reads its lines and bars where they are drawn: the
// label at a height is the value a line has there, what is drawn between the
// top and the bottom label lies between their values, and each drawn point
// lies where the labels' scale puts its value. (On a scale from 0 the RSI
// labels read 39 and 7 over lines at 48, and all-positive MACD bars rose
// from their own zero below the lines' lowest value.)
TEST_F(KLineChartTest, EachLowerPaneIsLabelledOnTheScaleItsLinesAndBarsAreDrawnOn) {
    struct Fixture {
        const char* name;
        std::vector<std::shared_ptr<KLineDataDTO>> bars;
    };
    // The two fixtures complement each other: the rising one keeps MACD above zero, where a scale
    // that bars and lines do not share would show up.
    const Fixture fixtures[] = {{"drifting", candles(120)}, {"rising", acceleratingCandles(120)}};
    for (const Fixture& fixture : fixtures) {
        const auto chart = makeChart(fixture.bars);
        for (const std::string& name : KLineChart::kVolumIndexLayerClazzName()) {
            SCOPED_TRACE(std::string(fixture.name) + " " + name);
            chart->setIndex(name);
            // Moves to the newest bars without animation, so the labels and the visible range read
            // next belong to the final position.
            chart->scrollChartToRightAnimated(false);
            const auto labels = lowerAxisLabels(*chart);
            ASSERT_GE(labels.size(), 2u);
            const PaneValue& upper = labels.front();
            const PaneValue& lower = labels.back();
            ASSERT_LT(upper.y, lower.y);
            // The most a rounded label can differ from the exact value: 0.005 with two decimals,
            // 0.000005 with five.
            const double half = 0.5 * std::pow(10.0, -chart->volumIndexLayer()->valueDecimals());
            // Heights grow downwards while values grow upwards, so the label value falls by this
            // much for each point of y. The assertion above keeps the divisor positive.
            const double perPoint = (upper.value - lower.value) / (lower.y - upper.y);
            const auto onLabelScale = [&](double y) { return upper.value - (y - upper.y) * perPoint; };
            // The labels are rounded: read further from them, so is the scale.
            const ui::Rect pane = chart->volumIndexLayer()->frame();
            // Both labels can be off by half a step in opposite directions, and that error grows
            // with the distance from them. In a pane 100 high with labels 80 apart, the factor is
            // 1 + 2 * 100 / 80 = 3.5 half steps.
            const double reach = 1 + 2 * pane.height() / (lower.y - upper.y);

            const LowerPaneDrawing drawing = lowerPaneDrawing(*chart);
            ASSERT_FALSE(drawing.lines.empty());
            std::vector<PaneValue> drawn = drawing.barEnds;
            for (const auto& line : drawing.lines) {
                for (std::size_t i = 0; i < line.size(); ++i) {
                    if (!line[i]) continue;
                    drawn.push_back(*line[i]);
                    // The last point and a point before a gap start no segment, so there is
                    // nothing to intersect with a label.
                    if (i + 1 == line.size() || !line[i + 1]) continue;
                    // Where the segment to the next point crosses a label's height.
                    const PaneValue& from = *line[i];
                    const PaneValue& to = *line[i + 1];
                    for (const PaneValue& label : labels) {
                        // A positive product means that both ends lie on the same side of the
                        // label. A level segment is skipped as well, since the interpolation below
                        // divides by the difference in height.
                        if (from.y == to.y || (label.y - from.y) * (label.y - to.y) > 0) continue;
                        const double crossing =
                            from.value + (to.value - from.value) * (label.y - from.y) / (to.y - from.y);
                        // The extra one per cent leaves room for floating-point error when the
                        // label was rounded by almost exactly half a step.
                        EXPECT_NEAR(crossing, label.value, half * 1.01) << "the label at y " << label.y;
                    }
                }
            }
            ASSERT_FALSE(drawn.empty());
            for (const PaneValue& point : drawn) {
                EXPECT_GE(point.y, pane.minY() - 1e-6);
                EXPECT_LE(point.y, pane.maxY() + 1e-6);
                if (point.y >= upper.y && point.y <= lower.y) {
                    EXPECT_LE(point.value, upper.value + half) << "drawn at y " << point.y;
                    EXPECT_GE(point.value, lower.value - half) << "drawn at y " << point.y;
                }
                // Unlike the range check above, this covers points beyond the outer labels too,
                // which is why it needs the wider tolerance.
                EXPECT_NEAR(onLabelScale(point.y), point.value, half * reach) << "drawn at y " << point.y;
            }
        }
        chart->removeFromSuperview();
    }
}

TEST_F(KLineChartTest, AnEmptyListClearsWhatThePreviousBarsDrew) {
    const auto chart = makeChart(candles(60));
    // Makes sure there was a label to clear; otherwise the empty texts below would prove nothing.
    ASSERT_FALSE(chart->maxStingRender()->text.empty());
    chart->clear();
    chart->updateChart(true);
    EXPECT_TRUE(!chart->redLineLayer()->path() || chart->redLineLayer()->path()->isEmpty());
    EXPECT_TRUE(!chart->greenLineLayer()->path() || chart->greenLineLayer()->path()->isEmpty());
    EXPECT_EQ(chart->maxStingRender()->text, "");
    EXPECT_EQ(chart->minStringRender()->text, "");
    EXPECT_EQ(chart->latestPriceStringRender()->text, "");
    EXPECT_TRUE(chart->lableKLineIndex()->attributedText().empty());
    // Without bars the content falls back to the chart's width, as it does for too few bars.
    EXPECT_DOUBLE_EQ(chart->scrollView()->contentSize().width, kKLineTestWidth);
}

TEST_F(KLineChartTest, CandlesAndTheMainIndicatorShareOneScale) {
    // A sudden fall puts the upper band above every visible high.
    auto bars = candles(60);
    // The last 20 bars fall to a flat 1.00000 and keep their times. Bands over the bars around the
    // fall become very wide, while the earlier highs stay in view.
    for (std::size_t i = 40; i < bars.size(); ++i) {
        bars[i] = candle(bars[i]->time, "1.00000", "1.00020", "0.99980", "1.00000");
    }
    const auto chart = makeChart(bars);
    chart->setIndex("BOLL");
    const ChartRange range = chart->visibleRange();
    // The search starts from the limits meant for it, so that getIndexWithRange can replace them
    // with the band's own extremes.
    double bandMax = kChartMaxSearchStart;
    double bandMin = kChartMinSearchStart;
    chart->kLineIndexLayer()->getIndexWithRange(range, bandMax, bandMin);
    const DKLineScaler& scaler = *chart->kLineScaler();
    const double highest = 1.10045;  // the highest visible high of the fixture
    ASSERT_GT(bandMax, highest);
    EXPECT_GE(doubleValueOf(scaler.max), bandMax);
    // The top of the scale may lie above the band by less than one step of the fifth decimal,
    // which allows rounding up but no extra margin.
    EXPECT_LT(doubleValueOf(scaler.max) - bandMax, 0.00001);
    EXPECT_EQ(scaler.digitalNumber(), 5);  // the candles' decimals
}

TEST_F(KLineChartTest, DateTitlesFollowTheTimeAxisKind) {
    const auto titled = [](const KLineChart& chart) {
        std::vector<std::pair<std::size_t, std::string>> titles;
        for (std::size_t i = 0; i < chart.kLineTitles().size(); ++i) {
            if (!chart.kLineTitles()[i].empty()) titles.emplace_back(i, chart.kLineTitles()[i]);
        }
        return titles;
    };
    // Noon UTC keeps every date on its day in any zone within twelve hours.
    const double novemberFifth2023 = 1699185600000.0;
    const double januaryFifteenth2019 = 1547553600000.0;
    const auto days = makeChart(candles(20, novemberFifth2023, kKLineTestDayMs), KLineChart::kStyleDay);
    const auto dayTitles = titled(*days);
    // 20 daily bars get a title at every eighth bar: 0, 8 and 16.
    ASSERT_EQ(dayTitles.size(), 3u);
    EXPECT_EQ(dayTitles[0].first, 0u);
    EXPECT_EQ(dayTitles[1].first, 8u);
    EXPECT_EQ(dayTitles[2].first, 16u);
    EXPECT_EQ(dayTitles[1].second.size(), 5u);  // MM/dd
    EXPECT_EQ(dayTitles[1].second[2], '/');

    const auto minutes = makeChart(candles(9), KLineChart::kStyleIntraday);
    // The same spacing gives nine intraday bars two titles, at the first and the last bar.
    EXPECT_EQ(titled(*minutes).size(), 2u);
    EXPECT_EQ(titled(*minutes)[0].second[2], ':');  // HH:mm

    // Weekly bars from November 2023 to March 2024.
    const auto weeks = makeChart(candles(20, novemberFifth2023, 7 * kKLineTestDayMs), KLineChart::kStyleWeek);
    const auto weekTitles = titled(*weeks);
    ASSERT_EQ(weekTitles.size(), 2u);
    // November reads as a bare month, while the January title carries the new year. Only the text
    // of the second one is checked, not its bar.
    EXPECT_EQ(weekTitles[0], std::make_pair(std::size_t{0}, std::string("11")));
    EXPECT_EQ(weekTitles[1].second, "2024-01");

    // Monthly bars from January 2019: a title every other year.
    std::vector<std::shared_ptr<KLineDataDTO>> months;
    for (int m = 0; m < 36; ++m) {
        // Steps of 30.4 days from mid-month keep each bar in its own month. Bar 24 is 729.6 days
        // after the start, on 14 January 2021 in UTC, and so gets the second title.
        months.push_back(candle(januaryFifteenth2019 + m * 30.4 * kKLineTestDayMs, "1.1", "1.2", "1.0", "1.15"));
    }
    const auto monthly = makeChart(months, KLineChart::kStyleMonth);
    const auto monthTitles = titled(*monthly);
    ASSERT_EQ(monthTitles.size(), 2u);
    EXPECT_EQ(monthTitles[0].second, "2019-01");
    EXPECT_EQ(monthTitles[1].second, "2021-01");
}

TEST_F(KLineChartTest, PriceAxisHasNoTextAtTheTopAndFourBelow) {
    const auto chart = makeChart(candles(60));
    const auto texts = chart->kAxisRenderer()->texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "");
    const auto points = chart->kAxisRenderer()->anchorPoints();
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // The label under the current price's tag gives way to it.
        ui::ChartTextRenderer label;
        // The text is worked out again from the scale, because a covered label reads as empty and
        // its box could not be measured from that.
        label.text = chart->kLineScaler()->getPriceWithPoint(points[i]);
        label.font = chart->kAxisRenderer()->font;
        label.anchor = points[i];
        label.anchorRatio = chart->kAxisRenderer()->anchorRatio;
        const bool covered = label.boxFrame().intersects(chart->latestPriceStringRender()->boxFrame());
        EXPECT_EQ(texts[i].empty(), covered) << i;
        if (covered) continue;
        EXPECT_TRUE(isPlainDecimalText(texts[i])) << texts[i];
        // Counts the digits after the point: "1.10045" has 7 characters with the point at index 1,
        // so 7 - 1 - 1 = 5.
        EXPECT_EQ(texts[i].size() - texts[i].find('.') - 1, 5u);
    }
    // From the top down, prices fall; the last one is the lowest visible low.
    EXPECT_GT(doubleValueOf(texts[1]), doubleValueOf(texts[4]));
    EXPECT_EQ(texts[4], chart->kLineScaler()->min());
}

TEST_F(KLineChartTest, DateLinesContinueBeyondTheNewestBar) {
    const auto chart = makeChart(candles(30, 1699185600000.0, kKLineTestDayMs), KLineChart::kStyleDay);
    // 30 bars end at 30 * 5.41667 = 162.5, well short of the chart's width, and date lines are
    // expected in the space after them.
    const double lastBar = chart->scrollView()->contentSize().width > 0 ? 30 * chart->pitch() : 0;
    ASSERT_LT(lastBar, kKLineTestWidth);
    EXPECT_GT(countVerticalLinesBetween(*chart->gridLayer()->path(), lastBar, kKLineTestWidth), 0);

    const auto full = makeChart(candles(120, 1699185600000.0, kKLineTestDayMs), KLineChart::kStyleDay);
    // 120 bars end at 650, beyond the view, so no line may follow. The bound of 1e9 stands for no
    // limit on the right.
    EXPECT_EQ(countVerticalLinesBetween(*full->gridLayer()->path(), 120 * full->pitch(), 1e9), 0);
}

TEST_F(KLineChartTest, OpenPriceLineShowsInsideTheRangeOnly) {
    const auto chart = makeChart(candles(60));
    // The tags are read straight after the call, so setOpenPrice has to refresh them without an
    // updateChart.
    chart->setOpenPrice(std::string("1.10000"));
    EXPECT_EQ(chart->openPriceNameRender()->text, "Opening");
    EXPECT_DOUBLE_EQ(chart->openPriceNameRender()->anchor.x, 5);
    EXPECT_EQ(chart->openPriceStringRender()->text, "1.10000");
    // Zero lies far below the visible prices, so both tags must lose the text they had just shown.
    chart->setOpenPrice(std::string("0"));
    EXPECT_EQ(chart->openPriceNameRender()->text, "");
    EXPECT_EQ(chart->openPriceStringRender()->text, "");
}

// An opening price at or near the current one: both tags show whole, side by
// side in height, each on its own side; the lines stay at their prices.
TEST_F(KLineChartTest, TheOpeningAndCurrentTagsNeverOverlap) {
    const auto bars = candles(60);
    const std::string close = bars.back()->ggClose();
    const auto chart = makeChart(bars);
    // The offsets are added in decimal arithmetic, so a step of 0.00001 is exact and cannot be
    // lost to binary rounding before the price is formatted.
    const Decimal last = Decimal::fromString(close);
    for (const char* offset : {"0", "0.00001", "-0.00001", "0.00004"}) {
        SCOPED_TRACE(offset);
        chart->setOpenPrice(last.add(Decimal::fromString(offset)).toFixedString(5));
        chart->updateChart(true);
        // Both tags must be showing first, since a hidden tag could not prove that the two keep
        // apart.
        ASSERT_EQ(chart->openPriceNameRender()->text, "Opening");
        ASSERT_EQ(chart->latestPriceNameRender()->text, "Current");
        for (const auto& [current, opening] :
             {std::pair{chart->latestPriceNameRender(), chart->openPriceNameRender()},
              std::pair{chart->latestPriceStringRender(), chart->openPriceStringRender()}}) {
            EXPECT_FALSE(current->boxFrame().intersects(opening->boxFrame()));
        }
    }
}

// The axis label where the current price's tag lies gives way to it (a tag
// over a label left a stray digit showing); the others show.
TEST_F(KLineChartTest, TheCurrentPriceTagCoversNoAxisLabel) {
    const auto chart = makeChart(candles(60));
    const auto& axis = *chart->kAxisRenderer();
    const auto points = axis.anchorPoints();
    ASSERT_GE(points.size(), 4u);
    ASSERT_FALSE(chart->latestPriceStringRender()->text.empty());
    // The tag hangs centred on its price: put it just over the third label.
    chart->latestPriceStringRender()->anchor.y = points[2].y - 4;
    // Read after the tag has moved and without an updateChart in between, so texts() has to take
    // the tag's present position into account.
    const auto texts = axis.texts();
    EXPECT_EQ(texts[2], "");
    for (const std::size_t i : {std::size_t{1}, std::size_t{3}}) {
        EXPECT_EQ(texts[i], chart->kLineScaler()->getPriceWithPoint(points[i])) << i;
    }
}

TEST_F(KLineChartTest, SettingsChangeRebuildsTheIndicatorLayers) {
    const auto chart = makeChart(candles(60));
    const auto before = chart->kLineIndexLayer();
    // The checks follow directly, so the rebuild has to be finished when post returns.
    core::NotificationCenter::defaultCenter().post("kLineSettingChangedNotification");
    EXPECT_NE(chart->kLineIndexLayer(), before);
    // The new layer must also be attached to the scroll view's layer, or the indicator would exist
    // without being drawn or scrolled with the candles.
    EXPECT_EQ(chart->kLineIndexLayer()->superlayer().get(), chart->scrollView()->layer().get());
}

}  // namespace
