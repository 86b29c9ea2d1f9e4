/*
 * Checks a pie chart first as numbers, by the angles it gives to its values, and then as pixels,
 * by drawing its ring into a bitmap and reading points around the centre.
 */
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/kit/PieChartView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

TEST(PieChartViewTest, SectorsShareTheTurnByTheirPositiveValues) {
    ui::PieChartView pie(ui::Rect{0, 0, 100, 100},
                         {{0.25, ui::Color::black()}, {-1, ui::Color::black()},
                          {std::numeric_limits<double>::quiet_NaN(), ui::Color::black()}, {0.75, ui::Color::black()}});
    // The list keeps an entry for each value, empty for -1 and NaN, so indexes still match the
    // data. The values that count add up to 1: 0.25 gets a quarter turn, pi/2, and 0.75 runs from
    // there to 2 pi.
    const auto angles = pie.sectorAngles();
    ASSERT_EQ(angles.size(), 4u);
    ASSERT_TRUE(angles[0] && angles[3]);
    EXPECT_FALSE(angles[1]);
    EXPECT_FALSE(angles[2]);
    EXPECT_NEAR(angles[0]->second - angles[0]->first, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(angles[3]->first, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(angles[3]->second, 2 * std::numbers::pi, 1e-9);
}

TEST(PieChartViewTest, TheBaseRingIsTheLargestCircleWithAHalfRadiusHole) {
    ui::PieChartView pie(ui::Rect{0, 0, 200, 120}, {{1, ui::Color::rgb255(0, 0, 255)}});
    pie.notifyDataSetChanged();
    EXPECT_EQ(pie.outerRadius(), 60);
    EXPECT_EQ(pie.innerRadius(), 30);
    ui::BitmapContext bitmap(ui::Size{200, 120}, 1);
    pie.draw(bitmap.context(), pie.bounds());
    const auto image = bitmap.makeImage();
    const auto alphaAt = [&image](int x, int y) {
        return image->colorAtPixel(x, y).value_or(ui::Color::clear()).alpha;
    };
    // Half the shorter side gives a radius of 60 around (100, 60), and the hole ends at 30.
    // Distances of 45, 15 and 75 therefore fall in the ring, in the hole and beyond the edge.
    EXPECT_GT(alphaAt(100 + 45, 60), 0.9) << "inside the ring";
    EXPECT_LT(alphaAt(100 + 15, 60), 0.1) << "in the hole";
    EXPECT_LT(alphaAt(100 + 75, 60), 0.1) << "outside";
}

}  // namespace
