/*
 * Checks the arithmetic that turns chart values into pixels and back. The free functions return
 * mappings for one axis; the scaler classes take a rectangle, a value range and data, and
 * updateScaler then builds candle shapes, line points or bars from them. Reverse lookups turn a
 * touched point into a price or an index. The rectangles are chosen so that expected pixels can be
 * worked out by hand, and y grows downwards, so the maximum lies at the top.
 */
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/DataScaler/AxisScalers.h"
#include "StockChart/DataScaler/DBarScaler.h"
#include "StockChart/DataScaler/DKLineScaler.h"
#include "StockChart/DataScaler/DLineScaler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct MappingCase {
    double value;
    double expected;
};

TEST(AxisScalersTest, CandlePricesMapFromTheTopOfTheirRectangle) {
    // The rectangle begins at y 20, yet 1.3 maps to 0: the result counts from the rectangle's own
    // top. 1.15 is halfway down the range, so 150 / 2 = 75.
    const auto fig = kLineScaler(1.3, 1.0, ui::Rect(0, 20, 100, 150));
    for (const MappingCase& c : {MappingCase{1.3, 0}, MappingCase{1.0, 150}, MappingCase{1.15, 75}}) {
        EXPECT_NEAR(fig(c.value), c.expected, 1e-9) << c.value;
    }
    // With equal limits there is no range to divide by; the value lands on the bottom edge, at the
    // full height of 150.
    EXPECT_NEAR(kLineScaler(1.2, 1.2, ui::Rect(0, 0, 10, 150))(1.2), 150, 1e-9);
}

TEST(AxisScalersTest, LineValuesMapInTheRectanglesOwnSpace) {
    const ui::Rect rect(0, 10, 50, 100);
    // Unlike the candle mapping, this one adds the rectangle's origin. For 1 in the range 2 to -2:
    // 10 + (2 - 1) / 4 * 100 = 35.
    const auto aroundZero = y_axiScaler(2, -2, rect);
    for (const MappingCase& c : {MappingCase{0, 60}, MappingCase{2, 10}, MappingCase{-2, 110}, MappingCase{1, 35}}) {
        EXPECT_NEAR(aroundZero(c.value), c.expected, 1e-9) << c.value;
    }
    const auto positive = y_axiScaler(10, 4, rect);
    for (const MappingCase& c : {MappingCase{4, 110}, MappingCase{10, 10}, MappingCase{7, 60}}) {
        EXPECT_NEAR(positive(c.value), c.expected, 1e-9) << c.value;
    }
}

TEST(AxisScalersTest, IndicesMapToSlotCentresOrEdges) {
    const ui::Rect rect(0, 0, 400, 10);
    // With 0.5 the width is split into four slots of 100 and an index maps to its slot's middle.
    // With 0 the first and last index sit on the two edges, which leaves three steps of 400 / 3.
    const auto centres = x_axiScaler(4, rect, 0.5);
    const auto edges = x_axiScaler(4, rect, 0);
    const std::vector<double> expectedCentres = {50, 150, 250, 350};
    const std::vector<double> expectedEdges = {0, 400.0 / 3, 800.0 / 3, 400};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(centres(i), expectedCentres[static_cast<std::size_t>(i)], 1e-9) << i;
        EXPECT_NEAR(edges(i), expectedEdges[static_cast<std::size_t>(i)], 1e-9) << i;
    }
    // The left edge is added as well: 20 + 50 = 70.
    EXPECT_NEAR(x_axiScaler(4, ui::Rect(20, 0, 400, 10), 0.5)(0), 70, 1e-9);
}

// Limits and price are texts because the number of decimals, trailing zeros included, is part of
// what is checked.
struct PriceUnderPointCase {
    const char* max;
    const char* min;
    double y;
    const char* price;
};

class PriceUnderPointTest : public ::testing::TestWithParam<PriceUnderPointCase> {};

TEST_P(PriceUnderPointTest, ThePriceHasTheDecimalsOfTheMinimum) {
    const PriceUnderPointCase& c = GetParam();
    DKLineScaler scaler;
    scaler.rect = ui::Rect(0, 20, 300, 150);
    scaler.max = c.max;
    // Goes through a setter, unlike max, because the minimum's text also fixes how many decimals a
    // price is shown with.
    scaler.setMin(c.min);
    EXPECT_EQ(scaler.getPriceWithPoint({0, c.y}), c.price);
}

// The rectangle spans y 20 to 170. At 95, halfway, 1.30 and 1.00 give 1.15. A point at 5 lies 15
// above the top and is not held at the limit: 1.30 + 0.30 * 15 / 150 = 1.33. Minimum 1234 has no
// decimals, so neither has 1267.
INSTANTIATE_TEST_SUITE_P(Points, PriceUnderPointTest,
                         ::testing::Values(PriceUnderPointCase{"1.30", "1.00", 170, "1.00"},
                                           PriceUnderPointCase{"1.30", "1.00", 95, "1.15"},
                                           PriceUnderPointCase{"1.30", "1.00", 20, "1.30"},
                                           PriceUnderPointCase{"1.30", "1.00", 5, "1.33"},
                                           PriceUnderPointCase{"1.23470", "1.23456", 170, "1.23456"},
                                           PriceUnderPointCase{"1.23470", "1.23456", 20, "1.23470"},
                                           PriceUnderPointCase{"1300", "1234", 95, "1267"}));

TEST(DKLineScalerTest, TheMinimumTextGivesTheDecimals) {
    DKLineScaler scaler;
    // Decimals are counted in the text as written: "1.10" gives 2, where the number 1.1 would give
    // 1.
    for (const auto& [text, decimals] : std::vector<std::pair<std::string, int64_t>>{
             {"1.23456", 5}, {"1234", 0}, {"0.1", 1}, {"1.10", 2}}) {
        scaler.setMin(text);
        EXPECT_EQ(scaler.digitalNumber(), decimals) << text;
    }
}

std::shared_ptr<KLineAbstract> scalerCandle(const char* open, const char* close, const char* high, const char* low) {
    auto record = std::make_shared<KLineDataDTO>();
    record->openPrice = open;
    record->closePrice = close;
    record->highestPrice = high;
    record->lowestPrice = low;
    return record;
}

TEST(DKLineScalerTest, BodiesRunFromTheHigherOfOpenAndClose) {
    DKLineScaler scaler;
    scaler.rect = ui::Rect(0, 0, 300, 150);
    scaler.shapeWidth = 8;
    scaler.shapeInterval = 2;
    // The getters tell the scaler which price plays which part, so it reads records through
    // KLineAbstract. The three candles are a fall, a rise and one that closes where it opened.
    scaler.setObjArray({scalerCandle("1.2", "1.1", "1.3", "1.0"), scalerCandle("1.1", "1.2", "1.3", "1.0"),
                        scalerCandle("1.15", "1.15", "1.3", "1.0")},
                       &KLineAbstract::ggOpen, &KLineAbstract::ggClose, &KLineAbstract::ggHigh, &KLineAbstract::ggLow);
    scaler.max = "1.3";
    scaler.setMin("1.0");
    // Comes after the rectangle, sizes, records and limits, since the shapes are worked out from
    // them. The range of 0.3 covers 150 pixels, so 1.2 lies at 50 and 1.1 at 100.
    scaler.updateScaler();
    const auto& shapes = scaler.kShapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_NEAR(shapes[0].body.origin.y, 50, 1e-4);  // the open, 1.2
    EXPECT_NEAR(shapes[0].body.size.height, 50, 1e-4);
    EXPECT_NEAR(shapes[1].body.origin.y, 50, 1e-4);  // the close, 1.2
    EXPECT_NEAR(shapes[2].body.size.height, 0, 1e-4);
    // Each candle takes 8 + 2 = 10 pixels. The second is centred at 15 and its body starts half a
    // width to the left, at 11; three candles make the content 30 wide.
    EXPECT_NEAR(shapes[1].high.x, 15, 1e-9);
    EXPECT_NEAR(shapes[1].body.origin.x, 11, 1e-9);
    EXPECT_NEAR(shapes[0].high.y, 0, 1e-4);
    EXPECT_NEAR(shapes[0].low.y, 150, 1e-4);
    EXPECT_EQ(scaler.contentSize(), (ui::Size{30, 150}));
}

struct IndexOfPointCase {
    double x;
    int64_t index;
};

TEST(DLineScalerTest, IndexOfPointStaysWithinTheValues) {
    DLineScaler scaler;
    scaler.rect = ui::Rect(0, 0, 100, 50);
    scaler.setDataAry(std::vector<double>(10, 1.0));
    // Ten values over 100 pixels have their centres at 5, 15 and so on. The index goes from 0 to 1
    // between 14 and 16, around the second centre, not at the slot edge of 10. Points outside are
    // held to the first or last index.
    for (const IndexOfPointCase& c : {IndexOfPointCase{14, 0}, IndexOfPointCase{16, 1}, IndexOfPointCase{-5, 0},
                                      IndexOfPointCase{200, 9}, IndexOfPointCase{95, 9}}) {
        EXPECT_EQ(scaler.indexOfPoint({c.x, 0}), c.index) << c.x;
    }
}

TEST(DLineScalerTest, IndexOfPointWithoutValuesIsTheFirst) {
    DLineScaler scaler;
    scaler.rect = ui::Rect(0, 0, 100, 50);
    EXPECT_EQ(scaler.indexOfPoint({50, 0}), 0);
    // Neither rectangle nor values: the lookup still has to return 0. A caller must check for data
    // itself before using that index.
    DBarScaler bars;
    bars.setDataAry({});
    EXPECT_EQ(bars.indexOfPoint({50, 0}), 0);
}

TEST(DLineScalerTest, GapMarkersGiveGapPoints) {
    DLineScaler scaler;
    scaler.rect = ui::Rect(0, 0, 40, 100);
    // The marker keeps its place as kGapPoint, so linePoints stays aligned with the values. The
    // others sit at slot centres, 5 to 35, with 1 on the bottom at 100 and 5 on the top at 0.
    scaler.setDataAry({1, kChartGapMarker, 3, 5});
    scaler.max = 5;
    scaler.setMin(1);
    scaler.updateScaler();
    EXPECT_EQ(scaler.linePoints()[1], DLineScaler::kGapPoint);
    EXPECT_EQ(scaler.linePoints()[0], (ui::Point{5, 100}));
    EXPECT_EQ(scaler.linePoints()[3], (ui::Point{35, 0}));
}

TEST(DLineScalerTest, TheBaseValueHoldsTheMinimumDown) {
    DLineScaler scaler;
    scaler.rect = ui::Rect(0, 10, 40, 100);
    scaler.setAroundNumber(0);
    scaler.setDataAry({3, 5});
    scaler.max = 5;
    // Asks for 3, but the base value 0 is lower and becomes the minimum, so the base line stays
    // inside the chart at its bottom: 10 + 100 = 110.
    scaler.setMin(3);
    EXPECT_EQ(scaler.min(), 0);
    scaler.updateScaler();
    EXPECT_NEAR(scaler.aroundY(), 110, 1e-9);
    // Pixel 60 is halfway between 10 and 110, hence 2.5. Pixel 500 lies far below the rectangle
    // and is held at the minimum, whereas the candle scaler extrapolates above its top.
    EXPECT_NEAR(scaler.getPriceWithYPixel(60), 2.5, 1e-9);
    EXPECT_NEAR(scaler.getPriceWithYPixel(500), 0, 1e-9);
}

TEST(DBarScalerTest, BarsSplitAtZeroAndEachShowsOnce) {
    DBarScaler scaler;
    scaler.rect = ui::Rect(0, 0, 40, 100);
    scaler.barWidth = 2;
    // The range 2 to -2 covers 100 pixels, 25 per unit, with zero at 50. Slots are 10 wide, so a
    // bar of width 2 around the centre 5 starts at 4.
    scaler.setDataAry({2, -1, 0, kChartGapMarker});
    scaler.max = 2;
    scaler.setAroundNumber(0);
    scaler.setMin(-2);
    scaler.updateScaler();
    std::vector<ui::Rect> positive;
    std::vector<ui::Rect> negative;
    // A span doesn't own its rectangles, so they are copied into vectors for the checks that
    // follow.
    scaler.getPositiveData([&](std::span<const ui::Rect> rects) { positive.assign(rects.begin(), rects.end()); });
    scaler.getNegativeData([&](std::span<const ui::Rect> rects) { negative.assign(rects.begin(), rects.end()); });
    // Both lists hold one entry for each value, so an index means the same bar in either. The list
    // of the other sign gets a bar of no height.
    ASSERT_EQ(positive.size(), 4u);
    ASSERT_EQ(negative.size(), 4u);
    EXPECT_EQ(positive[0], ui::Rect(4, 0, 2, 50));   // 2 rises from the zero line at 50
    EXPECT_EQ(negative[0].size.height, 0);
    EXPECT_EQ(negative[1], ui::Rect(14, 50, 2, 25));  // -1 hangs below it
    EXPECT_EQ(positive[1].size.height, 0);
    EXPECT_EQ(positive[2].size.height, 0);           // zero is an up bar of no height
    EXPECT_EQ(negative[2].size.height, 0);
    EXPECT_EQ(negative[3].size.height, 0);           // a gap counts as positive
    EXPECT_EQ(positive[3], ui::Rect(34, 50, 2, 0));  // and shows no bar at all
}

}  // namespace
