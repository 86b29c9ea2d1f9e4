/*
 * Checks that an image can be fitted into a box with its proportions kept or drawn on a canvas of
 * a given size, reading single pixels of green test images to see where the scaled drawing landed.
 */
#include "Extension/UIImage+OCNResize.h"

#include "src/Extension/TestImages.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

namespace {

using ui::test::kGreen;

TEST(UIImageOCNResizeTest, FitsInsideTheBoxKeepingProportions) {
    struct Case {
        ui::Size image;
        ui::Size box;
        bool scaleIfSmaller;
        ui::Size expected;
    };
    const Case cases[] = {
        {{1000, 500}, {300, 300}, false, {300, 150}}, {{500, 1000}, {300, 300}, false, {150, 300}},
        {{100, 50}, {300, 300}, false, {100, 50}},    {{100, 50}, {300, 300}, true, {300, 150}},
        {{300, 50}, {300, 300}, false, {300, 50}},   // not smaller in both directions
        {{700, 300}, {100, 100}, false, {100, 42}},  // 42.857 rounded down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.width << "x" << c.image.height << " in " << c.box.width << "x"
                                        << c.box.height);
        // The tighter side decides: 1000x500 in 300x300 allows 0.3 by width and 0.6 by height, so
        // 0.3 gives 300x150.
        const ui::ImagePtr fitted =
            ocn_resizedImageToFitInSize(filledImage(c.image, 1, kGreen), c.box, c.scaleIfSmaller);
        ASSERT_TRUE(fitted);
        EXPECT_EQ(fitted->size(), c.expected);
        // The last pixel on both axes must be green, which fails when the drawing stops short of
        // its canvas.
        EXPECT_TRUE(
            pixelIs(*fitted, static_cast<int>(c.expected.width) - 1, static_cast<int>(c.expected.height) - 1, kGreen));
    }
}

TEST(UIImageOCNResizeTest, ItsOwnPixelSizeGivesTheImageItself) {
    // 100x50 points at scale 2 are 200x100 pixels, so the size asked for is measured in pixels.
    const ui::ImagePtr image = filledImage({100, 50}, 2, kGreen);
    EXPECT_EQ(ocn_resizedImageToSize(image, {200, 100}), image);
    EXPECT_EQ(ocn_resizedImageToFitInSize(image, {300, 300}, false), image);
}

TEST(UIImageOCNResizeTest, TheWidthDecidesTheScaleAndTheHeightOnlyTheCanvas) {
    // the right half green, the left half transparent
    const ui::ImagePtr image = imageWithRect({100, 50}, 1, {50, 0, 50, 50}, kGreen);
    // Width 100 to 50 gives the factor 0.5, so the drawing is 50x25 at the top of the canvas and
    // green fills x 25 to 50, y 0 to 25.
    const ui::ImagePtr square = ocn_resizedImageToSize(image, {50, 50});
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size(), (ui::Size{50, 50}));
    EXPECT_TRUE(pixelIs(*square, 40, 10, kGreen));
    EXPECT_TRUE(pixelIs(*square, 10, 10, ui::Color::clear()));
    EXPECT_TRUE(pixelIs(*square, 40, 30, ui::Color::clear())) << "below the scaled image";
    EXPECT_FALSE(ocn_resizedImageToSize(image, {0, 0}));
}

}  // namespace
