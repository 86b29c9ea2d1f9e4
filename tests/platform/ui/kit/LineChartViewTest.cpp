/*
 * Covers the line chart in two layers: the geometry's static functions, checked with plain
 * numbers, and the view, shown in a window, drawn into a bitmap or driven by touches. shownChart()
 * places a chart of four entries 100 below the top of the window, so touch positions sent through
 * the driver add 100 to the chart's own y. The delegates record the indices they are told, and
 * redPixels() turns the drawing into two counts that show how far the line has been uncovered.
 */
#include "../WindowFixture.h"
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/kit/LineChartGeometry.h"
#include "ui/kit/LineChartView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TickCase {
    double min;
    double max;
    int count;
    std::vector<double> ticks;
};

TEST(LineChartGeometryTest, ValueTicksAreRoundAndCoverTheRange) {
    // The count is an upper limit, not a target: from -35 to 120 steps of 50 give five ticks,
    // while steps of 20 would run from -40 to 120 and need nine.
    for (const TickCase& c : {
             TickCase{-0.03, 0.05, 6, {-0.04, -0.02, 0, 0.02, 0.04, 0.06}},
             TickCase{0, 100, 6, {0, 20, 40, 60, 80, 100}},
             TickCase{-35, 120, 6, {-50, 0, 50, 100, 150}},
             TickCase{5, 5, 6, {4.5, 4.6, 4.7, 4.8, 4.9, 5, 5.1, 5.2, 5.3, 5.4, 5.5}},
         }) {
        const auto ticks = ui::LineChartGeometry::valueTicks(c.min, c.max, c.count);
        // Equal ends leave no span to divide, so the cover and the limit are checked here, not the
        // single values.
        if (c.min == c.max) {
            EXPECT_LE(ticks.front(), c.min);
            EXPECT_GE(ticks.back(), c.max);
            EXPECT_LE(ticks.size(), static_cast<std::size_t>(c.count));
            continue;
        }
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.min << " " << c.max;
        for (std::size_t index = 0; index < ticks.size(); ++index) {
            // Steps such as 0.02 have no exact binary form, hence the tolerance.
            EXPECT_NEAR(ticks[index], c.ticks[index], 1e-9) << c.min << " " << c.max << " #" << index;
        }
    }
}

TEST(LineChartGeometryTest, IndexTicksAreWholeAndAtMostTheCount) {
    EXPECT_EQ(ui::LineChartGeometry::indexTicks(0, 6, 7), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
    // A step of 6 stops at 24, as 30 would pass the end. In the line after, 0 is the one whole
    // number in the range.
    EXPECT_EQ(ui::LineChartGeometry::indexTicks(0, 29, 6), (std::vector<double>{0, 6, 12, 18, 24}));
    EXPECT_EQ(ui::LineChartGeometry::indexTicks(-0.5, 0.5, 6), (std::vector<double>{0}));
}

TEST(LineChartGeometryTest, TheNearestEntryAlongXWins) {
    const std::vector<ui::LineChartEntry> entries{{0, 1}, {1, 5}, {2, -3}};
    EXPECT_EQ(ui::LineChartGeometry::nearestEntry(entries, 0.4), 0u);
    EXPECT_EQ(ui::LineChartGeometry::nearestEntry(entries, 0.5), 0u) << "the first of two equally near";
    // 1.6 is 0.4 away from entry 2 and 0.6 from entry 1. A value past the end, such as 40, picks
    // the last entry.
    EXPECT_EQ(ui::LineChartGeometry::nearestEntry(entries, 1.6), 2u);
    EXPECT_EQ(ui::LineChartGeometry::nearestEntry(entries, 40), 2u);
    EXPECT_EQ(ui::LineChartGeometry::nearestEntry({}, 1), std::nullopt);
}

// Leaves chartPointTouched() to the base class, so a delegate that cares about picking alone need
// not implement it.
class RecordingChartDelegate : public ui::LineChartViewDelegate {
public:
    void chartValueSelected(ui::LineChartView&, const ui::LineChartEntry&, std::size_t index) override {
        picked.push_back(index);
    }
    std::vector<std::size_t> picked;
};

// Records both calls, so a test can tell a touch on a point from a pick.
class RecordingPointDelegate : public ui::LineChartViewDelegate {
public:
    void chartValueSelected(ui::LineChartView&, const ui::LineChartEntry&, std::size_t index) override {
        picked.push_back(index);
    }
    void chartPointTouched(ui::LineChartView&, ui::Point, std::size_t index) override { touched.push_back(index); }
    std::vector<std::size_t> picked;
    std::vector<std::size_t> touched;
};

class LineChartViewTest : public WindowFixture {
protected:
    std::shared_ptr<ui::LineChartView> shownChart() {
        auto root = std::make_shared<ui::ViewController>();
        show(root);
        auto chart = ui::LineChartView::create(ui::Rect{0, 100, 375, 240});
        ui::LineChartDataSet data;
        data.entries = {{0, 1}, {1, 5}, {2, -3}, {3, 2}};
        // No legend: its line would take the same red.
        data.lineColor = ui::Color::rgb255(255, 0, 0);
        data.lineWidth = 4;
        data.circleRadius = 3;
        data.circleColor = ui::Color::rgb255(255, 0, 0);
        chart->setDataSet(data);
        // Labels just the highest and the lowest entry; an empty text stands for no label.
        chart->setValueFormatter([](const ui::LineChartEntry& entry, std::size_t) {
            return entry.y == 5 || entry.y == -3 ? std::to_string(static_cast<int>(entry.y)) : std::string();
        });
        root->view()->addSubview(chart);
        // Lays the chart out now, as callers read its geometry straight away.
        window->layoutIfNeeded();
        return chart;
    }
    // How many pixels of the line's red show in the chart's left half and right half.
    static std::pair<int, int> redPixels(const ui::LineChartView& chart) {
        ui::BitmapContext bitmap(chart.bounds().size, 1);
        const_cast<ui::LineChartView&>(chart).draw(bitmap.context(), chart.bounds());
        const auto image = bitmap.makeImage();
        // Columns 0 to 187 of the 375 fall in the left half, the others in the right.
        std::pair<int, int> counts{0, 0};
        for (int x = 0; x < static_cast<int>(chart.bounds().width()); ++x) {
            for (int y = 0; y < static_cast<int>(chart.bounds().height()); ++y) {
                const auto colour = image->colorAtPixel(x, y);
                // Takes strong, nearly opaque red alone, which leaves out the pale edges of the
                // line. The circles have the same red and count as well.
                if (!colour || colour->red < 0.8 || colour->green > 0.3 || colour->alpha < 0.8) continue;
                (x < chart.bounds().width() / 2 ? counts.first : counts.second) += 1;
            }
        }
        return counts;
    }
};

TEST_F(LineChartViewTest, TheRevealUncoversTheChartFromTheLeftOnTheClock) {
    const auto chart = shownChart();
    chart->animateX(2500);
    EXPECT_EQ(chart->phaseX(), 0);
    EXPECT_EQ(redPixels(*chart), std::make_pair(0, 0));
    // Half of the 2500. The phase follows the manual clock, so no real time has to pass.
    advance(1250);
    EXPECT_NEAR(chart->phaseX(), 0.5, 0.02);
    const auto half = redPixels(*chart);
    EXPECT_GT(half.first, 0);
    EXPECT_EQ(half.second, 0);
    advance(1250);
    EXPECT_EQ(chart->phaseX(), 1);
    const auto whole = redPixels(*chart);
    EXPECT_GT(whole.second, 0);
    advance(1000);
    EXPECT_EQ(chart->phaseX(), 1) << "the reveal ends there";
}

TEST_F(LineChartViewTest, ADragAlongXPicksTheNearestEntryAndTellsTheDelegate) {
    const auto chart = shownChart();
    const auto delegate = std::make_shared<RecordingChartDelegate>();
    chart->setDelegate(delegate);
    const ui::LineChartGeometry placed = chart->geometry();
    const auto spot = [&](double x) {
        const ui::Point inChart = placed.point(ui::LineChartEntry{x, 0});
        // All spots share one height, as picking goes by x alone. The chart starts at x 0, so y
        // alone needs shifting to window coordinates.
        return ui::Point{inChart.x, 100 + placed.plot().midY()};
    };
    driver->drag(spot(0.1), spot(2.3), 10, 400);
    ASSERT_FALSE(delegate->picked.empty());
    // The drag may report other entries on its way, so the last one is checked: 2.3 is nearest to
    // entry 2. The tap at 2.8 then moves the highlight to 3.
    EXPECT_EQ(delegate->picked.back(), 2u);
    EXPECT_EQ(chart->highlightedIndex(), 2u);
    EXPECT_TRUE(driver->tapAt(spot(2.8)));
    advance(400);
    EXPECT_EQ(chart->highlightedIndex(), 3u);
    chart->setDataSet(std::nullopt);
    EXPECT_EQ(chart->highlightedIndex(), std::nullopt) << "new data drops the highlight";
}

TEST_F(LineChartViewTest, TextsComeFromTheFormattersAndEmptyValueTextsDrawNone) {
    const auto chart = shownChart();
    ui::LineChartOptions options;
    options.leftAxis.formatter = [](double value) { return std::to_string(static_cast<int>(value)) + "%"; };
    options.xAxis.formatter = [](double value) { return "d" + std::to_string(static_cast<int>(value)); };
    chart->setOptions(options);
    EXPECT_EQ(chart->xAxisTexts(), (std::vector<std::string>{"d0", "d1", "d2", "d3"}));
    // The data runs from -3 to 5, which gives round ticks from -4 to 6 in steps of 2; the texts
    // follow those ticks, not the entries.
    EXPECT_EQ(chart->leftAxisTexts(), (std::vector<std::string>{"-4%", "-2%", "0%", "2%", "4%", "6%"}));
    // One text for each entry, with the empty ones kept, so positions still match the entries.
    EXPECT_EQ(chart->valueTexts(), (std::vector<std::string>{"", "5", "-3", ""}));
    const ui::LineChartGeometry placed = chart->geometry();
    EXPECT_GE(placed.plot().minX(), 10) << "the left labels keep their room inside the margin";
    EXPECT_LE(placed.plot().maxY(), 240 - 10);
}

TEST_F(LineChartViewTest, SlotsPlaceEachPointOverItsOwnLabelRightOfTheValueLabels) {
    // This chart is not put in a window: its texts, margins and geometry can be read without one.
    auto chart = ui::LineChartView::create(ui::Rect{0, 0, 300, 160});
    ui::LineChartOptions options;
    options.margins = {25, 25, 25, 25};
    // Eight slots of 50 take 400, more than the 300 of the frame, and the points are not squeezed
    // to fit.
    options.xSlotWidth = 50;
    options.leftAxis.labelCount = 4;
    options.leftAxis.formatter = [](double value) { return std::to_string(static_cast<int>(value)) + "K"; };
    options.xAxis.formatter = [](double index) { return "d" + std::to_string(static_cast<int>(index)); };
    chart->setOptions(options);
    ui::LineChartDataSet data;
    data.entries = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};
    data.circleRadius = 4;
    chart->setDataSet(data);

    // Every slot gets its label, not a thinned-out few.
    EXPECT_EQ(chart->xAxisTexts(), (std::vector<std::string>{"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"}));
    EXPECT_GE(chart->leftMargin(), 25);
    const ui::LineChartGeometry placed = chart->geometry();
    for (std::size_t index = 0; index < data.entries.size(); ++index) {
        // Each point sits in the middle of its slot: with a left margin of 25, entry 0 would be at
        // 50 and entry 7 at 400.
        EXPECT_DOUBLE_EQ(placed.point(data.entries[index]).x, chart->leftMargin() + (index + 0.5) * 50) << index;
    }
    EXPECT_DOUBLE_EQ(chart->bottomMargin(), 160 - placed.plot().maxY());
    EXPECT_GT(chart->bottomMargin(), 25) << "the x labels sit in the bottom margin";

    // Short labels keep the margin as set; long ones widen it to fit them whole.
    options.leftAxis.formatter = [](double value) { return std::to_string(static_cast<int>(value)); };
    // The margin depends on the formatted texts, so it has to be worked out again whenever new
    // options bring another formatter.
    chart->setOptions(options);
    EXPECT_DOUBLE_EQ(chart->leftMargin(), 25);
    options.leftAxis.formatter = [](double value) { return std::to_string(static_cast<int>(value)) + "000000.00K"; };
    chart->setOptions(options);
    EXPECT_GT(chart->leftMargin(), 40);
}

TEST_F(LineChartViewTest, ATouchNearADrawnPointTellsTheDelegateEvenWithoutDragging) {
    const auto chart = shownChart();
    ui::LineChartOptions options = chart->options();
    options.dragEnabled = false;
    chart->setOptions(options);
    const auto delegate = std::make_shared<RecordingPointDelegate>();
    chart->setDelegate(delegate);
    const ui::Point second = chart->geometry().point(chart->dataSet()->entries[1]);
    // The reach is a straight distance that ends between 9.5 and 12: (6, -6) is about 8.5 away and
    // told, while (9, 9) is about 12.7 away and not, though each of its parts is below 9.5.
    const struct {
        ui::Point offset;
        bool told;
    } cases[] = {{{0, 0}, true}, {{6, -6}, true}, {{0, 9.5}, true}, {{0, 12}, false}, {{9, 9}, false}};
    for (const auto& c : cases) {
        delegate->touched.clear();
        chart->touchAt({second.x + c.offset.x, second.y + c.offset.y});
        EXPECT_EQ(!delegate->touched.empty(), c.told) << c.offset.x << "," << c.offset.y;
        if (c.told) EXPECT_EQ(delegate->touched.front(), 1u);
    }
    EXPECT_TRUE(delegate->picked.empty()) << "no dragging, no picking";
    EXPECT_EQ(chart->highlightedIndex(), std::nullopt);

    // Through the finger: a tap on the point is told.
    EXPECT_TRUE(driver->tapAt({second.x, 100 + second.y}));
    advance(400);
    ASSERT_FALSE(delegate->touched.empty());
    EXPECT_EQ(delegate->touched.back(), 1u);
}

}  // namespace
