/*
 * Checks how a two-part bar divides its width, first through the rectangles it reports for a table
 * of widths, ratios and bases, then through the pixels it paints.
 */
#include "ui/graphics/BitmapContext.h"
#include "ui/graphics/GraphicsContext.h"
#include "ui/kit/RatioBarView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

struct RatioBarCase {
    double width;
    double ratio;
    std::optional<double> base;
    double win;
    double restLeft;
    double rest;
};

TEST(RatioBarViewTest, TheWinPartTakesItsShareAndNeverTheGap) {
    ui::RatioBarView bar;
    bar.setGap(6);
    // The win part is the ratio, held to 0..1 with NaN as 0, times the base, but at most the width
    // less the gap. Without a base, the width less the gap is the base: 345 - 6 = 339, half of it
    // 169.5. With base 279, a width of 260 caps the win at 254. At width 4 the gap alone is too
    // wide, so both parts are empty.
    for (const RatioBarCase& c : {
             RatioBarCase{315, 1.0 / 3, 279, 93, 99, 216},
             RatioBarCase{315, 0.5, 279, 139.5, 145.5, 169.5},
             RatioBarCase{285, 1, 279, 279, 285, 0},
             RatioBarCase{260, 1, 279, 254, 260, 0},
             RatioBarCase{345, 0.5, std::nullopt, 169.5, 175.5, 169.5},
             RatioBarCase{345, 0, std::nullopt, 0, 6, 339},
             RatioBarCase{345, 2, std::nullopt, 339, 345, 0},
             RatioBarCase{345, -1, std::nullopt, 0, 6, 339},
             RatioBarCase{345, std::numeric_limits<double>::quiet_NaN(), std::nullopt, 0, 6, 339},
             RatioBarCase{4, 0.5, std::nullopt, 0, 6, 0},
         }) {
        // One bar serves all the cases, so each sets the base again; nullopt clears the one left
        // by the case before.
        bar.setFrame(ui::Rect{0, 0, c.width, 5});
        bar.setWinBaseWidth(c.base);
        bar.setRatio(c.ratio);
        EXPECT_DOUBLE_EQ(bar.winRect().width(), c.win) << c.width << " " << c.ratio;
        EXPECT_DOUBLE_EQ(bar.restRect().minX(), c.restLeft) << c.width << " " << c.ratio;
        EXPECT_DOUBLE_EQ(bar.restRect().width(), c.rest) << c.width << " " << c.ratio;
        EXPECT_DOUBLE_EQ(bar.winRect().height(), 5);
    }
}

TEST(RatioBarViewTest, ItPaintsTheWinTheGapAndTheRest) {
    ui::RatioBarView bar;
    bar.setFrame(ui::Rect{0, 0, 100, 4});
    bar.setGap(10);
    bar.setRatio(0.5);
    bar.setColors(ui::Color::rgb255(255, 0, 0), ui::Color::rgb255(0, 0, 255));
    ui::BitmapContext bitmap(ui::Size{100, 4}, 1);
    bar.draw(bitmap.context(), bar.bounds());
    const auto image = bitmap.makeImage();
    const auto at = [&image](int x) { return image->colorAtPixel(x, 2).value_or(ui::Color::clear()); };
    // Of 100 points the gap takes 10 and each part 45: red covers 0 to 45, the gap 45 to 55, blue
    // 55 to 100. Columns 44 and 56 lie close to the inner edges.
    EXPECT_NEAR(at(10).red, 1, 0.02);
    EXPECT_NEAR(at(44).red, 1, 0.02);
    EXPECT_NEAR(at(48).alpha, 0, 0.02) << "the gap stays clear";
    EXPECT_NEAR(at(56).blue, 1, 0.02);
    EXPECT_NEAR(at(99).blue, 1, 0.02);
}

}  // namespace
