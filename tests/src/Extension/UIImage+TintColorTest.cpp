/*
 * Checks the tinting of an icon: the fraction sets how much of the icon's own colour returns over
 * the tint, while its transparency, its name and, without a colour, the image itself are kept.
 */
#include "Extension/UIImage+TintColor.h"

#include "src/Extension/TestImages.h"
#include "support/TestColors.h"

#include <gtest/gtest.h>

namespace {

using ui::test::kBlue;
using ui::test::kRed;

// An icon: a blue square, half transparent on its right, on a transparent ground.
ui::ImagePtr icon() {
    return ui::BitmapContext::render({10, 10}, 1, [](ui::GraphicsContext& context) {
        context.setFillColor(kBlue);
        context.fillRect({2, 2, 3, 6});
        context.setFillColor(kBlue.withAlpha(0.5));
        context.fillRect({5, 2, 3, 6});
    });
}

TEST(UIImageTintColorTest, FractionZeroGivesASilhouetteInTheColour) {
    const ui::ImagePtr tinted = zt_imageTintedWithColor(icon(), kRed);
    ASSERT_TRUE(tinted);
    EXPECT_EQ(tinted->size(), (ui::Size{10, 10}));
    EXPECT_EQ(tinted->scale(), 3);
    // The copy has scale 3, so pixel 9 is point 3 in the opaque part (2 to 5), pixel 18 is point 6
    // in the half transparent part (5 to 8), and pixel 1 lies outside the square.
    EXPECT_TRUE(pixelIs(*tinted, 9, 9, kRed));
    EXPECT_TRUE(pixelIs(*tinted, 18, 9, kRed.withAlpha(0.5))) << "the icon's own transparency stays";
    EXPECT_TRUE(pixelIs(*tinted, 1, 1, ui::Color::clear()));
}

TEST(UIImageTintColorTest, FractionMixesTheIconsOwnColoursBackInsideItsShape) {
    const ui::ImagePtr full = zt_imageTintedWithColor(icon(), kRed, 1);
    ASSERT_TRUE(full);
    EXPECT_TRUE(pixelIs(*full, 9, 9, kBlue));
    EXPECT_TRUE(pixelIs(*full, 1, 1, ui::Color::clear()));

    const ui::ImagePtr half = zt_imageTintedWithColor(icon(), kRed, 0.5);
    ASSERT_TRUE(half);
    // Half the red tint and half the icon's blue.
    EXPECT_TRUE(pixelIs(*half, 9, 9, ui::Color::rgba(0.5, 0, 0.5)));
}

TEST(UIImageTintColorTest, TheCopyKeepsTheBundleNameOfItsImage) {
    const ui::ImagePtr tinted = zt_imageTintedWithColor(icon()->withName("icon_back"), kRed);
    ASSERT_TRUE(tinted);
    EXPECT_EQ(tinted->name(), "icon_back");
}

TEST(UIImageTintColorTest, WithoutAColourTheImageItself) {
    // icon() renders a new image on each call, so one is kept here to compare identity.
    const ui::ImagePtr image = icon();
    EXPECT_EQ(zt_imageTintedWithColor(image, std::nullopt), image);
    EXPECT_EQ(zt_imageTintedWithColor(image, std::nullopt, 1), image);
}

}  // namespace
