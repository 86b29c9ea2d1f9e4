/*
 * Checks the colour, size and scale of generated one-colour images and that a size without width
 * gives none.
 */
#include "Extension/UIImage+PureColor.h"

#include "src/Extension/TestImages.h"

#include <gtest/gtest.h>

namespace {

TEST(UIImagePureColorTest, FillsTheWholeImageAtTheScreensScale) {
    const ui::Color separator = ui::Color::rgb255(0xE5, 0xE7, 0xEB, 0.5);
    const ui::ImagePtr image = zt_imageWithPureColor(separator);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (ui::Size{3, 3}));
    EXPECT_EQ(image->scale(), 3);
    // 3x3 points at scale 3 are 9x9 pixels; this walks the diagonal from bottom left to top right.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(pixelIs(*image, i, 8 - i, separator));

    const ui::ImagePtr bar = zt_imageWithPureColor(ui::Color::black(), {375, 1});
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->pixelWidth(), 1125);
    // The bar is 1125x3 pixels, so this is its last one.
    EXPECT_TRUE(pixelIs(*bar, 1124, 2, ui::Color::black()));
    EXPECT_FALSE(zt_imageWithPureColor(ui::Color::black(), {0, 10}));
}

}  // namespace
