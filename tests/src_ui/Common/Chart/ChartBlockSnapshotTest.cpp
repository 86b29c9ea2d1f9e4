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

#include <gtest/gtest.h>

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
