/*
 * Checks that an overlay is stretched across its base image and which size and scale the result
 * has.
 */
#include "Extension/UIImage+Overlay.h"

#include "src/Extension/TestImages.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using ui::test::kGreen;
using ui::test::kRed;

TEST(UIImageOverlayTest, DrawsTheOverlayStretchedOverTheWholeImage) {
    // Stretched from 5 to 20 points, the 2.5 green points become 10, or 30 of the 60 pixel rows at
    // scale 3, so row 2 is green and row 57 red.
    const ui::ImagePtr badge = imageWithRect({5, 5}, 1, {0, 0, 5, 2.5}, kGreen);  // green top half
    const ui::ImagePtr overlaid = zt_overlayWith(*filledImage({20, 20}, 3, kRed), *badge);
    ASSERT_TRUE(overlaid);
    EXPECT_EQ(overlaid->size(), (ui::Size{20, 20}));
    EXPECT_EQ(overlaid->scale(), 3);
    EXPECT_TRUE(pixelIs(*overlaid, 59, 2, kGreen));
    EXPECT_TRUE(pixelIs(*overlaid, 59, 57, kRed));
}

TEST(UIImageOverlayTest, LowScalesAreDrawnAtScaleOne) {
    const ui::ImagePtr badge = filledImage({5, 5}, 1, kGreen);
    // Each pair is the base image's scale and the scale of the result; 1.5 falls to 1.
    const std::pair<double, double> cases[] = {{1.0, 1.0}, {1.5, 1.0}, {2.0, 2.0}};
    for (const auto& [scale, kept] : cases) {
        SCOPED_TRACE(scale);
        const ui::ImagePtr overlaid = zt_overlayWith(*filledImage({20, 20}, scale, kRed), *badge);
        ASSERT_TRUE(overlaid);
        EXPECT_EQ(overlaid->scale(), kept);
        EXPECT_EQ(overlaid->size(), (ui::Size{20, 20}));
    }
}

}  // namespace
