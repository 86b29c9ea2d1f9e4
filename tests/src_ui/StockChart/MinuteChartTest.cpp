#include "StockChart/Charts/MinuteChart.h"
#include "StockChart/DTO/MATimeModel.h"
#include "StockChart/DashLine/PXMDashLineView.h"
#include "StockChart/DataScaler/DLineScaler.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"

#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "ui/animation/DisplayLink.h"
#include "ui/controls/Label.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/kit/ChartAxisRenderer.h"
#include "ui/kit/ChartCanvasLayer.h"
#include "ui/kit/ChartCircleRenderer.h"
#include "ui/kit/ChartTextRenderer.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using chart_test::tick;

constexpr double kMinuteTestWidth = 375;
constexpr double kMinuteTestHeight = 230;
constexpr double kMinuteTestTop = 100;

class MinuteChartTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        chart = MinuteChart::create(ui::Rect(0, kMinuteTestTop, kMinuteTestWidth, kMinuteTestHeight));
        window->view()->addSubview(chart);
        window->layoutIfNeeded();
    }

    // count ticks a minute apart, prices from the list in turn.
    static MinuteChart::Ticks ticks(std::size_t count, const std::vector<std::string>& prices = {"1.10000"}) {
        MinuteChart::Ticks list;
        for (std::size_t i = 0; i < count; ++i) {
            list.push_back(tick(prices[i % prices.size()], 1700000000000.0 + static_cast<double>(i) * 60000));
        }
        return list;
    }

    void show(MinuteChart::Ticks list, int64_t total) {
        chart->setMinuteTimeArray(std::move(list), total);
        chart->drawChart();
        window->layoutIfNeeded();
    }

    void pressAt(ui::Point point) {
        window->touchDispatcher().dispatch({{9, ui::TouchPhase::began, {point.x, point.y + kMinuteTestTop}}});
        ui::EventDriver::advance(700);
    }

    std::shared_ptr<MinuteChart> chart;
};

TEST_F(MinuteChartTest, SlotsSpreadTheDayOverTheWidth) {
    struct Case {
        std::size_t ticks;
        int64_t total;
        double lastX;
        std::size_t namedTimeLabels;
    };
    const Case cases[] = {
        {240, 240, kMinuteTestWidth, 6},          // first tick on the left edge, last on the right
        {240, 0, kMinuteTestWidth, 6},            // no day size: the ticks fill the width
        {120, 480, kMinuteTestWidth * 119 / 478, 2},  // a quarter of the day: ticks 0 and 80 labelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        show(ticks(c.ticks, {"1.1", "1.2"}), c.total);
        const auto& points = chart->lineScaler()->linePoints();
        EXPECT_NEAR(points.front().x, 0, 1e-9);
        EXPECT_NEAR(points[c.ticks - 1].x, c.lastX, 0.01);
        ASSERT_EQ(chart->bottomTitleArray().size(), 7u);
        std::size_t named = 0;
        for (const auto& title : chart->bottomTitleArray()) named += title.empty() ? 0 : 1;
        EXPECT_EQ(named, c.namedTimeLabels);
    }
}

TEST_F(MinuteChartTest, AverageIsCumulativeThenOverTheLastThreeHundredTicks) {
    // Prices 1, 2, 3 ... make every mean easy to state.
    for (std::size_t count : {299u, 300u, 301u}) {
        SCOPED_TRACE(count);
        std::vector<std::string> prices;
        for (std::size_t i = 1; i <= count; ++i) prices.push_back(std::to_string(i));
        show(ticks(count, prices), 0);
        const auto& averages = chart->objMATimeAry();
        ASSERT_EQ(averages.size(), count);
        EXPECT_DOUBLE_EQ(averages[0]->price, 1);
        EXPECT_DOUBLE_EQ(averages[298]->price, 150);  // mean of 1..299
        if (count >= 300) {
            EXPECT_DOUBLE_EQ(averages[299]->price, 150.5);  // mean of 1..300
        }
        if (count >= 301) {
            EXPECT_DOUBLE_EQ(averages[300]->price, 151.5);  // mean of 2..301
        }
    }
}

TEST_F(MinuteChartTest, AFlatDayGetsTwoPercentEachSide) {
    struct Case {
        std::size_t ticks;
        std::string preClose;
    };
    for (const Case& c : {Case{1, "1.2"}, Case{20, "1.2"}, Case{20, "0"}}) {
        SCOPED_TRACE(c.ticks);
        chart->preClosePrice = c.preClose;
        auto list = ticks(c.ticks, {"1.00000"});
        if (c.preClose == "0") list.back()->price = "1.00500";  // not flat, but no previous close
        show(std::move(list), 240);
        EXPECT_NEAR(chart->kTimeChartMaxPrice(), 1.02, 1e-12);
        EXPECT_NEAR(chart->kTimeChartMinPrice(), 0.98, 1e-12);
    }
    show(ticks(1, {"1.00000"}), 240);
    // The single tick sits at mid-height, and so do the dashed line and its tag.
    const double middle = chart->lineRect().midY();
    EXPECT_NEAR(chart->lineScaler()->linePoints()[0].y, middle, 1e-9);
    EXPECT_NEAR(chart->latestPriceDashLine()->frame().minY(), middle, 1e-9);
    EXPECT_FALSE(chart->latestPriceLabel()->isHidden());
    EXPECT_EQ(chart->latestPriceLabel()->text(), "1.00000");
}

TEST_F(MinuteChartTest, LabelsTakeTheirColourAndFormat) {
    struct Case {
        int64_t decimals;
        const char* top;
    };
    chart->preClosePrice = std::string("1.15");
    for (const Case& c : {Case{2, "1.20"}, Case{0, "1"}, Case{-1, "1.200"}, Case{4, "1.2000"}}) {
        SCOPED_TRACE(c.decimals);
        chart->quotationDecimalPlaces = c.decimals;
        show(ticks(10, {"1.15", "1.1", "1.200"}), 240);
        const auto left = chart->leftRenderer()->texts();
        ASSERT_EQ(left.size(), 4u);
        EXPECT_EQ(left[0], c.top);
    }
    chart->quotationDecimalPlaces = 2;
    show(ticks(10, {"1.15", "1.1", "1.2"}), 240);
    const auto left = chart->leftRenderer()->texts();
    ASSERT_EQ(left, (std::vector<std::string>{"1.20", "1.17", "1.13", "1.10"}));
    const auto& colors = chart->leftRenderer()->textColors;
    ASSERT_EQ(colors.size(), 4u);
    EXPECT_EQ(colors[0], chart->posColor);
    EXPECT_EQ(colors[3], chart->negColor);
    EXPECT_EQ(chart->rightRenderer()->texts().front(), "4.35%");

    // A label equal to the previous close takes the axis colour.
    chart->preClosePrice = std::string("1.20");
    show(ticks(10, {"1.15", "1.1", "1.2"}), 240);
    EXPECT_EQ(chart->leftRenderer()->textColors[0], chart->axisStringColor);
    EXPECT_EQ(chart->rightRenderer()->texts().front(), "0.00%");
}

// The current price's tag covers no axis label: the one it would lie on is
// left out (its digits peeked out beside the tag), the others stay. At the
// day's lowest price the tag reaches down over the first time label too.
TEST_F(MinuteChartTest, TheCurrentPriceTagCoversNoAxisLabel) {
    chart->quotationDecimalPlaces = 2;
    chart->preClosePrice = std::string("1.15");
    struct Case {
        std::vector<std::string> prices;  // the last of ten ticks is the first price
        std::vector<std::string> left;
        bool firstTimeShown;
    };
    const Case cases[] = {
        {{"1.15", "1.1", "1.2"}, {"1.20", "1.17", "1.13", "1.10"}, true},
        {{"1.2", "1.1", "1.15"}, {"", "1.17", "1.13", "1.10"}, true},
        {{"1.1", "1.15", "1.2"}, {"1.20", "1.17", "1.13", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prices.front());
        show(ticks(10, c.prices), 240);
        EXPECT_EQ(chart->leftRenderer()->texts(), c.left);
        const auto times = chart->bottomRenderer()->texts();
        ASSERT_FALSE(times.empty());
        ASSERT_FALSE(chart->bottomTitleArray().front().empty());
        EXPECT_EQ(times.front(), c.firstTimeShown ? chart->bottomTitleArray().front() : std::string());
        // The other times are not under the tag and stay as they are.
        EXPECT_TRUE(std::equal(times.begin() + 1, times.end(), chart->bottomTitleArray().begin() + 1));
    }
}

// The price and percent labels of the middle rows lie across the line and
// its area: they are drawn above both, every time the chart is drawn.
TEST_F(MinuteChartTest, PriceLabelsDrawAboveTheLineAndItsArea) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        show(ticks(60, {"1.1", "1.15", "1.2", "1.13"}), 240);
        const auto& sublayers = chart->layer()->sublayers();
        const auto indexOf = [&sublayers](const ui::Layer* layer) {
            return std::find_if(sublayers.begin(), sublayers.end(),
                                [layer](const auto& each) { return each.get() == layer; }) -
                   sublayers.begin();
        };
        const auto labels = indexOf(chart->labelCanvas().get());
        ASSERT_LT(labels, static_cast<std::ptrdiff_t>(sublayers.size()));
        const auto& drawn = chart->labelCanvas()->renderers();
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), chart->leftRenderer()), drawn.end());
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), chart->rightRenderer()), drawn.end());
        ASSERT_FALSE(chart->visibleLayers().empty());
        for (const auto& line : chart->visibleLayers()) EXPECT_LT(indexOf(line.get()), labels);
    }
}

TEST_F(MinuteChartTest, NoTicksDrawNoPriceOrPercentLabels) {
    show(ticks(10, {"1.1", "1.2"}), 240);
    show({}, 240);
    for (const auto& text : chart->leftRenderer()->texts()) EXPECT_EQ(text, "");
    for (const auto& text : chart->rightRenderer()->texts()) EXPECT_EQ(text, "");
    EXPECT_EQ(chart->bottomTitleArray(), (std::vector<std::string>{"08:00", ""}));
    EXPECT_TRUE(chart->latestPriceDashLine()->isHidden());
    EXPECT_TRUE(chart->latestPriceLabel()->isHidden());
    EXPECT_TRUE(chart->visibleLayers().empty());
}

TEST_F(MinuteChartTest, CrosshairShowsTicksOnTheAreaEdges) {
    chart->preClosePrice = std::string("1.1");
    // The last tick is the day's low: it lies on the right and the bottom edge.
    auto list = ticks(240, {"1.2", "1.15"});
    list.back()->price = "1.05";
    show(std::move(list), 240);
    struct Case {
        double x;
        const char* price;
        const char* change;
    };
    for (const Case& c : {Case{0, "1.2", "+9.09%"}, Case{kMinuteTestWidth - 0.5, "1.05", "-4.55%"}}) {
        SCOPED_TRACE(c.x);
        pressAt({c.x, 100});
        EXPECT_EQ(chart->queryPriceView()->yAxisLable()->text, c.price);
        EXPECT_EQ(chart->queryPriceView()->yRationLable()->text, c.change);
        window->touchDispatcher().dispatch({{9, ui::TouchPhase::ended, {c.x, kMinuteTestTop + 100}}});
        ui::EventDriver::advance(MinuteChart::kCrosshairHideDelayMs);
        EXPECT_TRUE(chart->queryPriceView()->isHidden());
    }
}

// A tick that carries a traded volume, as a feed with volumes would give.
class VolumeTick : public TimeModel {
public:
    explicit VolumeTick(double volume) : volume_(volume) {}
    double ggVolume() const override { return volume_; }

private:
    double volume_;
};

TEST_F(MinuteChartTest, CrosshairReadsTheVolumeStripAtTheBottom) {
    MinuteChart::Ticks list;
    for (int i = 0; i < 4; ++i) {
        auto point = std::make_shared<VolumeTick>(100.0 * (i + 1));
        point->price = i % 2 ? "1.2" : "1.1";
        point->setTime(1700000000000.0 + i * 60000.0);
        list.push_back(point);
    }
    show(std::move(list), 240);
    const ui::Rect strip = chart->volumRect();
    ASSERT_DOUBLE_EQ(strip.minY(), kMinuteTestHeight - 2);
    ASSERT_DOUBLE_EQ(strip.height(), 2);
    struct Case {
        double y;
        const char* label;
    };
    // The strip maps its 2 pt from no volume at the bottom edge to the day's
    // largest at the top; above it the label is the tick's price.
    for (const Case& c : {Case{kMinuteTestHeight - 0.5, "100.00手"}, Case{kMinuteTestHeight - 1, "200.00手"},
                          Case{kMinuteTestHeight - 2, "400.00手"}, Case{kMinuteTestHeight - 2.5, "1.1"},
                          Case{100, "1.1"}}) {
        SCOPED_TRACE(c.y);
        pressAt({0, c.y});
        EXPECT_EQ(chart->queryPriceView()->yAxisLable()->text, c.label);
        window->touchDispatcher().dispatch({{9, ui::TouchPhase::ended, {0, kMinuteTestTop + c.y}}});
        ui::EventDriver::advance(MinuteChart::kCrosshairHideDelayMs);
    }
}

TEST_F(MinuteChartTest, ChangeIsCutToTenThousandthsBeforeItIsShown) {
    chart->preClosePrice = std::string("1.1");
    show(ticks(3, {"1.09995"}), 240);
    pressAt({0, 100});
    EXPECT_EQ(chart->queryPriceView()->yRationLable()->text, "+0.00%");
}

TEST_F(MinuteChartTest, PulsingDotSwingsOnEveryThirdRefresh) {
    show(ticks(10, {"1.1", "1.2"}), 240);
    EXPECT_TRUE(chart->displayLink()->isPaused());
    chart->setTrading(true);
    ui::EventDriver::advance(3 * 16.7 * 3);  // a few refreshes
    const double early = chart->circleGradeAnimation()->radius;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1);
    ui::EventDriver::advance(2000);
    const double later = chart->circleGradeAnimation()->radius;
    EXPECT_GE(later, 2 - 1.0 / 6);
    EXPECT_LE(later, 8 + 1.0 / 6);
    EXPECT_FALSE(chart->animationCanvas()->isHidden());
    chart->setTrading(false);
    EXPECT_TRUE(chart->animationCanvas()->isHidden());
}

TEST_F(MinuteChartTest, ShapeLayersComeBackFromThePool) {
    show(ticks(10, {"1.1", "1.2"}), 240);
    const auto first = chart->visibleLayers();
    ASSERT_EQ(first.size(), 3u);  // line, area, average
    show(ticks(12, {"1.1", "1.3"}), 240);
    EXPECT_EQ(chart->visibleLayers().size(), 3u);
    EXPECT_EQ(chart->idleLayerCount(), 0u);
    for (const auto& layer : chart->visibleLayers()) {
        EXPECT_NE(std::find(first.begin(), first.end(), layer), first.end());
    }
}

}  // namespace
