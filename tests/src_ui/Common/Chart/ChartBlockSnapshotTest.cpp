/*
 * Renders the chart block in a window and probes the pixels of the picture. A test picks a style
 * and a list of frames, loads candles from a JSON file or ticks made from them, and takes a
 * snapshot. It then asks the chart's own scaler, layers or crosshair where something should be,
 * converts that point to window coordinates and compares the colour found there. Expected
 * positions thus come from the chart's geometry, and a test fails when drawing and geometry part
 * ways. Data, scrolling and layout must all be done before the snapshot.
 */
#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "StockChart/DTO/KLineDataDTO.h"

#include "BuildPaths.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartPixelProbe.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "support/TemporaryFolder.h"
#include "StockChart/DataScaler/DKLineScaler.h"
#include "StockChart/DataScaler/DLineScaler.h"
#include "StockChart/QueryView/CrissCrossQueryView.h"
#include "ui/controls/Label.h"
#include "ui/kit/ChartLineRenderer.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/ShapeLayer.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/graphics/Image.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The block's top edge in the window; touches aimed at the block add this to their y.
constexpr double kSnapshotTop = 100;
constexpr double kSnapshotHeight = 420;

// Screens of the chart block, written as PNGs and checked for what each must
// draw where the chart places it.
class ChartBlockSnapshotTest : public KeyWindowTest {
protected:
    // Parses the file anew on each call, so every caller gets its own candles. The path starts
    // from a compiled-in source folder and does not depend on the working directory. A missing
    // file leaves nothing to parse, and the parser throws.
    static PXMChartContentVW::Candles fixedCandles() {
        std::ifstream in(std::string(VEXLIN_SOURCE_DIR) + "/tests/data/kline_candles.json");
        return KLineDataDTO::candlesWithJSON(nlohmann::ordered_json::parse(in));
    }

    // The white background gives the probes beside a candle or line a known colour to find. The
    // layout pass runs before the block is handed back, so its charts have their frames when data
    // arrives.
    std::shared_ptr<PXMChartContentVW> makeBlock(uint64_t style, PXMKLineTypeDTO::List frames) {
        window->view()->setBackgroundColor(ui::Color::white());
        auto block = PXMChartContentVW::create(ui::Rect(0, kSnapshotTop, 375, kSnapshotHeight), std::move(frames), style);
        window->view()->addSubview(block);
        window->layoutIfNeeded();
        return block;
    }

    // The block opens on the first frame of its list, so putting the tick frame in front makes it
    // start with the tick chart.
    static PXMKLineTypeDTO::List quoteFrames() {
        auto frames = PXMKLineTypeDTO::defaultLineTypeArray();
        frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
        return frames;
    }

    // Writes the window as a PNG into a folder of the test's own, and
    // answers the window's picture at the screen's scale.
    ui::ImagePtr writePicture(const std::string& name) {
        // Two pictures are made. The PNG is written at scale 1 and read back at scale 1, so a size
        // of 375 by 812 shows that the file holds the whole window. The returned snapshot is taken
        // separately at scale 3, which gives the colour probes three pixels per point.
        window->layoutIfNeeded();
        const auto file = folder_.path() / (name + ".png");
        EXPECT_TRUE(window->writePng(file, 1));
        std::ifstream png(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        const auto written = ui::Image::fromData(bytes, 1);
        EXPECT_NE(written, nullptr);
        if (written) EXPECT_EQ(written->size(), (ui::Size{375, 812}));
        return window->snapshot(3);
    }

    // The visible candle with the tallest body is drawn where the chart's
    // scaler puts it, in the colour of its direction, with the background
    // beside it.
    static void expectTallestCandleDrawn(KLineChart& chart, const ui::Image& picture) {
        // The range is half open: location is the first visible candle and end() is one past the
        // last. The shapes must reach end() for the loop below to stay within them.
        const ChartRange range = chart.visibleRange();
        const auto& shapes = chart.kLineScaler()->kShapes();
        ASSERT_GE(shapes.size(), range.end());
        std::size_t tallest = range.location;
        for (std::size_t i = range.location; i < range.end(); ++i) {
            if (shapes[i].body.height() > shapes[tallest].body.height()) tallest = i;
        }
        const ui::Rect body = shapes[tallest].body;
        // With more than 2 points of height the middle lies over a point from the top and bottom
        // edges, clear of their blended pixels.
        ASSERT_GT(body.height(), 2) << "a body tall enough to probe";
        // Shapes are measured from the layer the candles are drawn in. Adding that layer's origin
        // gives scroll view coordinates, and converting to nullptr gives window coordinates with
        // the scroll offset taken into account.
        const ui::Point origin = chart.redLineLayer()->frame().origin;
        const auto inWindow = [&](double x, double y) {
            return chart.scrollView()->convertPointTo({origin.x + x, origin.y + y}, nullptr);
        };
        const auto& candle = *chart.kLineArray()[tallest];
        // Prices are kept as text and are compared as numbers here. A close equal to the open
        // counts as rising.
        const bool rising = std::stod(candle.ggClose()) >= std::stod(candle.ggOpen());
        EXPECT_TRUE(chartDrawsColourAt(picture, inWindow(body.midX(), body.midY()),
                                       rising ? chart.riseColor : chart.fallColor))
            << "the body of candle " << tallest;
        // One point left of the body at mid-height, where the candle's own wick does not reach.
        // This catches a body drawn too wide or shifted to the left.
        EXPECT_FALSE(chartDrawsColourAt(picture, inWindow(body.minX() - 1, body.midY()),
                                        rising ? chart.riseColor : chart.fallColor))
            << "nothing of its colour just left of it";
    }

    // A title of the chart names each series of its indicator with its value.
    static void expectTitleNames(const ui::Label& label, std::initializer_list<const char*> series) {
        // The colon closes the name, so "MA5:" is not satisfied by a longer name such as "MA50:".
        for (const char* name : series) {
            EXPECT_NE(label.text().find(std::string(name) + ":"), std::string::npos) << label.text();
        }
    }
    // ... and, shown, shows it whole.
    static void expectTitleShown(const ui::Label& label, std::initializer_list<const char*> series) {
        expectTitleNames(label, series);
        EXPECT_FALSE(label.isHidden());
        EXPECT_FALSE(label.isTextCutShort()) << label.text();
    }

    TemporaryFolder folder_;
};

TEST_F(ChartBlockSnapshotTest, CandlesWithMovingAveragesAndMacd) {
    const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
    block->updateMftKLineInChartViewUsingData(fixedCandles(), true);
    // Brings the newest candles into view. Without animation the chart is already at rest when the
    // picture is taken.
    block->lineChart()->scrollChartToRightAnimated(false);
    block->setOpenPrice(std::string("1.07000"));
    const auto picture = writePicture("chart_block_candles");
    expectTallestCandleDrawn(*block->lineChart(), *picture);
    // In this style the titles wait in the chart for the crosshair (the
    // block's header shows the bar meanwhile), naming the newest bar's values.
    expectTitleNames(*block->lineChart()->lableKLineIndex(), {"MA5", "MA10", "MA20"});
    expectTitleNames(*block->lineChart()->lableVolumIndex(), {"DIFF", "DEA", "STICK"});
}

// The candle area's grid rows lie where the chart computes them, one row of
// the area's height split in kAxisSplit apart, and show through the candles'
// scroll view across the whole visible width.
TEST_F(ChartBlockSnapshotTest, TheCandleGridShowsItsRows) {
    const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
    block->updateMftKLineInChartViewUsingData(fixedCandles(), true);
    block->lineChart()->scrollChartToRightAnimated(false);
    window->layoutIfNeeded();
    const auto& chart = *block->lineChart();
    const ui::Rect candles = chart.redLineLayer()->frame();
    const double row = candles.size.height / static_cast<double>(chart.kAxisSplit);
    // Rows more than 10 points apart keep the three-pixel probe below from touching a neighbouring
    // row.
    ASSERT_GT(row, 10);
    constexpr int kScale = 3;
    const auto picture = window->snapshot(kScale);
    ASSERT_NE(picture, nullptr);
    // The visible part of the scroll view holding the grid, in the window.
    const double left = chart.backScrollView()->convertPointTo(chart.backScrollView()->bounds().origin, nullptr).x;
    // The origin of the bounds follows the scroll offset, so the left edge above is that of the
    // visible part and not of the whole content; adding the width of the bounds gives the right
    // edge.
    const double right = left + chart.backScrollView()->bounds().size.width;
    const auto rowInWindow = [&](double y) { return chart.backScrollView()->convertPointTo({0, y}, nullptr).y; };
    const auto background = chart.backScrollView()->backgroundColor();
    ASSERT_TRUE(background);
    // Off the background by more than rounding to 8 bits.
    const auto differs = [&background](const ui::Color& color) {
        // Three steps of an 8-bit channel, about 0.012. One channel beyond it is enough to count
        // as different.
        constexpr double kTolerance = 3.0 / 255;
        return std::abs(color.red - background->red) > kTolerance ||
               std::abs(color.green - background->green) > kTolerance ||
               std::abs(color.blue - background->blue) > kTolerance;
    };
    // Starts at 1 and stops before kAxisSplit, so only the inner rows are checked and not the top
    // and bottom edges of the area.
    for (uint64_t k = 1; k < chart.kAxisSplit; ++k) {
        SCOPED_TRACE(k);
        const double y = rowInWindow(candles.minY() + row * static_cast<double>(k));
        int columns = 0;
        int marked = 0;
        // Works in pixels: at scale 3 a step of 3 is one probe per point. Two pixels are left out
        // at each end to stay off the edges.
        for (int x = static_cast<int>(left * kScale) + 2; x < static_cast<int>(right * kScale) - 2; x += 3) {
            ++columns;
            // Cutting y * kScale to a whole number can land one pixel beside a thin line, so the
            // pixels above and below are tried too. The break counts a column once however many of
            // the three differ.
            for (int dy = -1; dy <= 1; ++dy) {
                const auto color = picture->colorAtPixel(x, static_cast<int>(y * kScale) + dy);
                if (color && differs(*color)) {
                    ++marked;
                    break;
                }
            }
        }
        // Candles and their labels cross the rows here and there.
        EXPECT_GT(marked, columns * 3 / 4) << "grid row at y " << y << ": " << marked << " of " << columns;
    }
}

TEST_F(ChartBlockSnapshotTest, TickFrame) {
    const auto block = makeBlock(3, quoteFrames());
    MinuteChart::Ticks ticks;
    // Each candle's close and time become one tick, so the ticks line up one to one with the
    // candles in the file.
    for (const auto& bar : fixedCandles()) ticks.push_back(chart_test::tick(bar->closePrice, bar->time));
    block->setPreClosePrice(std::string("1.10000"));
    block->updateMftMinuteLineInChartViewUsingData(ticks, 240);
    const auto picture = writePicture("chart_block_ticks");
    // The price line through the middle tick, and the latest price beside the chart.
    const auto& minute = *block->minuteChart();
    const auto& points = minute.lineScaler()->linePoints();
    // One point per tick is needed before a point can be picked by its index.
    ASSERT_EQ(points.size(), ticks.size());
    const ui::Point middle = points[points.size() / 2];
    // These points are in the minute chart's own coordinates, so they convert straight from it,
    // with no layer origin to add as for candles.
    EXPECT_TRUE(chartDrawsColourAt(*picture, minute.convertPointTo(middle, nullptr), minute.lineColor, 0.15, 1));
    EXPECT_FALSE(chartDrawsColourAt(*picture, minute.convertPointTo({middle.x, middle.y - 12}, nullptr), minute.lineColor,
                                    0.15, 1))
        << "the line is where the tick is, not above it";
    // Parsing the file again gives the same last close, and the label must show that text
    // unchanged, without rounding.
    EXPECT_EQ(minute.latestPriceLabel()->text(), fixedCandles().back()->closePrice);
    EXPECT_FALSE(minute.latestPriceLabel()->isHidden());
    EXPECT_FALSE(minute.latestPriceLabel()->isTextCutShort());
}

TEST_F(ChartBlockSnapshotTest, LandscapeStyleWithTheIndicatorMenu) {
    const auto block = makeBlock(3, quoteFrames());
    // The list starts with the tick frame, so a candle frame has to be chosen before the candle
    // chart is the one on screen.
    block->timeView()->changeMftKLineViewsTimeModeOfTheCode("MINUTE5");
    block->updateMftKLineInChartViewUsingData(fixedCandles(), true);
    // The name decides which area an indicator goes to: BOLL replaces the one over the candles and
    // KDJ the one below. The second call therefore leaves the first in place, and both titles are
    // checked.
    block->lineChart()->setIndex("BOLL");
    block->lineChart()->setIndex("KDJ");
    block->lineChart()->scrollChartToRightAnimated(false);
    const auto picture = writePicture("chart_block_menu");
    expectTallestCandleDrawn(*block->lineChart(), *picture);
    expectTitleShown(*block->lineChart()->lableKLineIndex(), {"M", "T", "B"});
    expectTitleShown(*block->lineChart()->lableVolumIndex(), {"K", "D", "J"});
}

TEST_F(ChartBlockSnapshotTest, CrosshairUp) {
    const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
    block->updateMftKLineInChartViewUsingData(fixedCandles(), true);
    block->lineChart()->scrollChartToRightAnimated(false);
    // The finger goes down 100 points below the block's top and is never lifted, so the crosshair
    // is still up when the picture is taken.
    window->touchDispatcher().dispatch({{3, ui::TouchPhase::began, {150, kSnapshotTop + 100}}});
    // Holding still for 800 ms is long enough for the touch to become a long press, which the next
    // line confirms.
    ui::EventDriver::advance(800);
    ASSERT_TRUE(block->lineChart()->isLongPressing());
    const auto picture = writePicture("chart_block_crosshair");
    // The crosshair's lines cross under the finger's bar.
    const auto& crosshair = *block->lineChart()->queryPriceView();
    EXPECT_FALSE(crosshair.isHidden());
    // The x line is the vertical one, found by its x, and the y line the horizontal one, found by
    // its y.
    const auto& vertical = *crosshair.xLine();
    const auto& horizontal = *crosshair.yLine();
    EXPECT_TRUE(chartDrawsColourAt(*picture, crosshair.convertPointTo({vertical.start.x, 20}, nullptr), vertical.color,
                                   0.15, 0.5))
        << "the vertical line";
    // Probed 30 points to the right of the vertical line, so that the crossing point cannot pass
    // for the horizontal line.
    EXPECT_TRUE(chartDrawsColourAt(*picture, crosshair.convertPointTo({vertical.start.x + 30, horizontal.start.y}, nullptr),
                                   horizontal.color, 0.15, 0.5))
        << "the horizontal line";
    // The vertical line stands at a bar and not exactly at the finger, so it may lie up to one
    // bar's pitch from x 150.
    EXPECT_NEAR(crosshair.convertPointTo(vertical.start, nullptr).x, 150, block->lineChart()->pitch())
        << "at the finger";
}

}  // namespace
