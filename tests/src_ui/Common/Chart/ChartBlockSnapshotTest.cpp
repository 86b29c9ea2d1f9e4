#include "Common/Chart/PXMChartContentVW.h"
#include "Common/Chart/PXMKlineTypeVW.h"
#include "StockChart/Charts/KLineChart.h"
#include "StockChart/Charts/MinuteChart.h"
#include "StockChart/DTO/KLineDataDTO.h"

#include "BuildPaths.h"
#include "src_ui/KeyWindowTest.h"
#include "src_ui/StockChart/ChartTestCandles.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/graphics/Image.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kSnapshotTop = 100;
constexpr double kSnapshotHeight = 420;

// Screens of the chart block written as PNGs for the developer to look at.
class ChartBlockSnapshotTest : public KeyWindowTest {
protected:
    static PXMChartContentVW::Candles fixedCandles() {
        std::ifstream in(std::string(VEXLIN_SOURCE_DIR) + "/tests/data/kline_candles.json");
        return KLineDataDTO::candlesWithJSON(nlohmann::ordered_json::parse(in));
    }

    std::shared_ptr<PXMChartContentVW> makeBlock(uint64_t style, PXMKLineTypeDTO::List frames) {
        window->view()->setBackgroundColor(ui::Color::white());
        auto block = PXMChartContentVW::create(ui::Rect(0, kSnapshotTop, 375, kSnapshotHeight), std::move(frames), style);
        window->view()->addSubview(block);
        window->layoutIfNeeded();
        return block;
    }

    static PXMKLineTypeDTO::List quoteFrames() {
        auto frames = PXMKLineTypeDTO::defaultLineTypeArray();
        frames.insert(frames.begin(), PXMKLineTypeDTO::timeTypeModel());
        return frames;
    }

    // Writes the window as a PNG and checks that the block's area is drawn.
    void writeAndCheck(const std::string& name) {
        window->layoutIfNeeded();
        const auto file = std::filesystem::current_path() / (name + ".png");
        ASSERT_TRUE(window->writePng(file, 1));
        std::ifstream png(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
        const auto picture = ui::Image::fromData(bytes, 1);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->size(), (ui::Size{375, 812}));
        const auto snapshot = window->snapshot(1);
        const auto background = snapshot->colorAtPixel(2, static_cast<int>(kSnapshotTop + kSnapshotHeight / 2));
        int drawn = 0;
        for (int y = static_cast<int>(kSnapshotTop); y < static_cast<int>(kSnapshotTop + kSnapshotHeight); y += 2) {
            for (int x = 0; x < 375; x += 2) {
                const auto color = snapshot->colorAtPixel(x, y);
                if (color && background && *color != *background) ++drawn;
            }
        }
        EXPECT_GT(drawn, 1500) << name;
    }
};

TEST_F(ChartBlockSnapshotTest, CandlesWithMovingAveragesAndMacd) {
    const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
    block->updateMftKLineInChartViewUsingData(fixedCandles(), true);
    block->lineChart()->scrollChartToRightAnimated(false);
    block->setOpenPrice(std::string("1.07000"));
    writeAndCheck("chart_block_candles");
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
    ASSERT_GT(row, 10);
    constexpr int kScale = 3;
    const auto picture = window->snapshot(kScale);
    ASSERT_NE(picture, nullptr);
    // The visible part of the scroll view holding the grid, in the window.
    const double left = chart.backScrollView()->convertPointTo(chart.backScrollView()->bounds().origin, nullptr).x;
    const double right = left + chart.backScrollView()->bounds().size.width;
    const auto rowInWindow = [&](double y) { return chart.backScrollView()->convertPointTo({0, y}, nullptr).y; };
    const auto background = chart.backScrollView()->backgroundColor();
    ASSERT_TRUE(background);
    // Off the background by more than rounding to 8 bits.
    const auto differs = [&background](const ui::Color& color) {
        constexpr double kTolerance = 3.0 / 255;
        return std::abs(color.red - background->red) > kTolerance ||
               std::abs(color.green - background->green) > kTolerance ||
               std::abs(color.blue - background->blue) > kTolerance;
    };
    for (uint64_t k = 1; k < chart.kAxisSplit; ++k) {
        SCOPED_TRACE(k);
        const double y = rowInWindow(candles.minY() + row * static_cast<double>(k));
        int columns = 0;
        int marked = 0;
        for (int x = static_cast<int>(left * kScale) + 2; x < static_cast<int>(right * kScale) - 2; x += 3) {
            ++columns;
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
    for (const auto& bar : fixedCandles()) ticks.push_back(chart_test::tick(bar->closePrice, bar->time));
    block->setPreClosePrice(std::string("1.10000"));
    block->updateMftMinuteLineInChartViewUsingData(ticks, 240);
    writeAndCheck("chart_block_ticks");
}

TEST_F(ChartBlockSnapshotTest, LandscapeStyleWithTheIndicatorMenu) {
    const auto block = makeBlock(3, quoteFrames());
    block->timeView()->changeMftKLineViewsTimeModeOfTheCode("MINUTE5");
    block->updateMftKLineInChartViewUsingData(fixedCandles(), true);
    block->lineChart()->setIndex("BOLL");
    block->lineChart()->setIndex("KDJ");
    block->lineChart()->scrollChartToRightAnimated(false);
    writeAndCheck("chart_block_menu");
}

TEST_F(ChartBlockSnapshotTest, CrosshairUp) {
    const auto block = makeBlock(0, PXMKLineTypeDTO::defaultLineTypeArray());
    block->updateMftKLineInChartViewUsingData(fixedCandles(), true);
    block->lineChart()->scrollChartToRightAnimated(false);
    window->touchDispatcher().dispatch({{3, ui::TouchPhase::began, {150, kSnapshotTop + 100}}});
    ui::EventDriver::advance(800);
    ASSERT_TRUE(block->lineChart()->isLongPressing());
    writeAndCheck("chart_block_crosshair");
}

}  // namespace
