/*
 * Draws a tiny image and looks up colours by points given in pixels, not in the image's own
 * points. Fractions are cut down to the pixel that contains them, and points outside give no
 * colour.
 */
#include "Extension/UIImage+ColorAtPixel.h"

#include "src/Extension/TestImages.h"

#include <gtest/gtest.h>

namespace {

TEST(UIImageColorAtPixelTest, ReadsThePixelUnderAPointInPixels) {
    // 2 by 2 points at scale 2: 4 by 4 pixels, the bottom right pixel translucent green
    const ui::ImagePtr image = ui::BitmapContext::render({2, 2}, 2, [](ui::GraphicsContext& context) {
        context.setFillColor(ui::Color::rgba(1, 0, 0));
        context.fillRect({0, 0, 1, 1});
        context.setFillColor(ui::Color::rgba(0, 1, 0, 0.4));
        context.fillRect({1.5, 1.5, 0.5, 0.5});
    });
    // Cut down to pixel (1, 1), the last red one: the 1-point square covers pixels 0 and 1.
    const auto red = colorAtPixel(*image, {1.9, 1.2});
    ASSERT_TRUE(red);
    EXPECT_EQ(*red, ui::Color::rgba(1, 0, 0));
    const auto green = colorAtPixel(*image, {3.99, 3});
    ASSERT_TRUE(green);
    EXPECT_NEAR(green->green, 1, 0.01) << "premultiplication undone";
    EXPECT_NEAR(green->alpha, 0.4, 0.01);
    EXPECT_EQ(colorAtPixel(*image, {2, 0}), ui::Color::clear());

    // 4 is the first coordinate past the edge. -0.5 would become 0 if merely truncated, so
    // negatives must be refused before that.
    for (const ui::Point outside : {ui::Point{4, 0}, ui::Point{0, 4}, ui::Point{-0.5, 0}, ui::Point{0, -1}}) {
        SCOPED_TRACE(testing::Message() << outside.x << ", " << outside.y);
        EXPECT_EQ(colorAtPixel(*image, outside), std::nullopt);
    }
}

}  // namespace
