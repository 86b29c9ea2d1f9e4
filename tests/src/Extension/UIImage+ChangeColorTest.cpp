/*
 * Replaces one colour in images drawn by the test and reads pixels back to see which ones changed.
 * The striped image offers an exact match, a different colour and a near miss, so both too strict
 * and too loose a comparison would show.
 */
#include "Extension/UIImage+ChangeColor.h"

#include "src/Extension/TestImages.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

namespace {

using ui::test::kBlue;
using ui::test::kGreen;
using ui::test::kRed;

const ui::Color kAlmostRed = ui::Color::rgb255(254, 0, 0);

// Opaque stripes: red, green, and a red one step darker, at scale 2.
ui::ImagePtr stripes() {
    // At scale 2 the 30 by 10 points become 60 by 20 pixels, each stripe 20 pixels wide; the tests
    // sample at x = 10, 30 and 50, the stripe centres.
    return ui::BitmapContext::render({30, 10}, 2, [](ui::GraphicsContext& context) {
        context.setFillColor(kRed);
        context.fillRect({0, 0, 10, 10});
        context.setFillColor(kGreen);
        context.fillRect({10, 0, 10, 10});
        context.setFillColor(kAlmostRed);
        context.fillRect({20, 0, 10, 10});
    });
}

TEST(UIImageChangeColorTest, ExactlyTheOneColourIsReplaced) {
    const ui::ImagePtr changed = zt_imageWithChangingColor(*stripes(), kRed, kBlue);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->size(), (ui::Size{30, 10}));
    EXPECT_EQ(changed->scale(), 2);
    EXPECT_TRUE(pixelIs(*changed, 10, 10, kBlue));
    EXPECT_TRUE(pixelIs(*changed, 30, 10, kGreen));
    EXPECT_TRUE(pixelIs(*changed, 50, 10, kAlmostRed));
}

TEST(UIImageChangeColorTest, ComponentsAreCutToWholeNumbersAndAlphaIsNotCompared) {
    // 254.9 is cut to 254, which the third stripe has
    const ui::ImagePtr changed = zt_imageWithChangingColor(*stripes(), ui::Color::rgba(254.9 / 255, 0, 0, 0.2), kBlue);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(pixelIs(*changed, 10, 10, kRed));
    EXPECT_TRUE(pixelIs(*changed, 50, 10, kBlue));
}

TEST(UIImageChangeColorTest, TheFillShowsWhereTheImageIsTransparent) {
    const ui::ImagePtr dot = imageWithRect({10, 10}, 1, {0, 0, 5, 10}, kRed);
    // Green does not occur in the image, so nothing is replaced, yet the empty right half still
    // turns blue.
    const ui::ImagePtr changed = zt_imageWithChangingColor(*dot, kGreen, kBlue);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(pixelIs(*changed, 2, 5, kRed));
    EXPECT_TRUE(pixelIs(*changed, 7, 5, kBlue));
}

}  // namespace
