/*
 * Checks the base chart without a window: how its back scroll view follows the front one, how its
 * layers are stacked and how volume bars become a path. The volume test fills the chart's own
 * scaler first and then asks for the layer update, since the path is built from the scaled
 * records.
 */
#include "StockChart/Charts/BaseStockChart.h"
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DataScaler/DBarScaler.h"

#include "ui/kit/ChartCanvasLayer.h"
#include "ui/scroll/ScrollView.h"
#include "ui/view/ShapeLayer.h"

#include <gtest/gtest.h>

namespace {

struct BackScrollCase {
    double frontOffset;
    double backOffset;
};

TEST(BaseStockChartTest, TheBackScrollViewStopsAtBothEnds) {
    const auto chart = BaseStockChart::create(ui::Rect(0, 0, 300, 200));
    chart->scrollView()->setContentSize({1000, 200});
    chart->backScrollView()->setContentSize({1000, 200});
    // The content is 1000 wide and the view 300, so the furthest offset is 1000 - 300 = 700: 730
    // is cut to 700 and -30 to 0.
    for (const BackScrollCase& c : {BackScrollCase{-30, 0}, BackScrollCase{0, 0}, BackScrollCase{250, 250},
                                    BackScrollCase{700, 700}, BackScrollCase{730, 700}}) {
        // Moving the front view tells the chart, which moves the back view.
        chart->scrollView()->setContentOffset({c.frontOffset, 0});
        EXPECT_EQ(chart->backScrollView()->contentOffset(), (ui::Point{c.backOffset, 0})) << c.frontOffset;
    }
}

TEST(BaseStockChartTest, TheStructureFillsTheViewInItsOrder) {
    const auto chart = BaseStockChart::create(ui::Rect(0, 0, 300, 200));
    chart->setFrame(ui::Rect(0, 0, 320, 240));
    chart->layoutSubviews();
    EXPECT_EQ(chart->scrollView()->frame(), ui::Rect(0, 0, 320, 240));
    EXPECT_EQ(chart->backScrollView()->frame(), ui::Rect(0, 0, 320, 240));
    EXPECT_FALSE(chart->backScrollView()->isUserInteractionEnabled());
    const auto& layers = chart->layer()->sublayers();
    // Sublayers draw in list order, so the back scroll view lies at the bottom and the strings on
    // top.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0], chart->backScrollView()->layer());
    EXPECT_EQ(layers[1], chart->scrollView()->layer());
    EXPECT_EQ(layers[2], chart->stringLayer());
    EXPECT_EQ(chart->scrollView()->layer()->sublayers()[0], chart->redVolumLayer());
}

TEST(BaseStockChartTest, VolumeBarsOfTheRangeGoToTheFallingLayerByDefault) {
    const auto chart = BaseStockChart::create(ui::Rect(0, 0, 300, 200));
    std::vector<std::shared_ptr<ChartRecord>> records;
    for (int volume : {10, 20, 30}) {
        auto candle = std::make_shared<KLineDataDTO>();
        candle->newvol = volume;
        records.push_back(candle);
    }
    DBarScaler& scaler = *chart->volumScaler();
    scaler.rect = ui::Rect(0, 0, 30, 60);
    scaler.barWidth = 8;
    scaler.setObjAry(records, [](const ChartRecord& r) { return dynamic_cast<const VolumeAbstract&>(r).ggVolume(); });
    scaler.max = 30;
    scaler.setMin(0);
    // A range is a start and a length, so {1, 2} takes records 1 and 2. Their bars, 8 wide, are
    // centred at 15 and 25 and span 11 to 29; 20 of 30 over 60 points stands 40 high.
    scaler.updateScalerWithRange({1, 2});
    chart->setVolumRect(ui::Rect(0, 100, 30, 60));
    chart->updateVolumLayer({1, 2});
    EXPECT_EQ(chart->greenVolumLayer()->frame(), ui::Rect(0, 100, 30, 60));
    EXPECT_TRUE(chart->redVolumLayer()->path()->isEmpty());
    // Bars 1 and 2 (20 and 30 of 30) rise from the bottom edge.
    EXPECT_EQ(chart->greenVolumLayer()->path()->bounds(), ui::Rect(11, 0, 18, 60));
    // A range of length zero must clear the bars drawn before, not leave the old path standing.
    chart->updateVolumLayer({0, 0});
    EXPECT_TRUE(chart->greenVolumLayer()->path()->isEmpty());
}

}  // namespace
