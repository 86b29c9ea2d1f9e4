/*
 * Checks how fonts are looked up, by face name or by system weight, and the metrics they report.
 * Font::named gives an optional that is empty for a name it does not know, while Font::system
 * always gives a font. The two routes must meet: a named upright face equals the system font of
 * the same weight and size. The expected families and weights depend on the Roboto faces being
 * installed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "ui/text/Font.h"

namespace ui {
namespace {

struct NamedCase {
    const char* name;
    int weight;
    bool italic;
    // The system font it is one font with; none for an italic.
    std::optional<FontWeight> systemWeight;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamedCase. Failures then show the face name instead of raw bytes.
void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedFontTest : public ::testing::TestWithParam<NamedCase> {};

TEST_P(NamedFontTest, ResolvesToTheInstalledRobotoFace) {
    const NamedCase& c = GetParam();
    const std::optional<Font> font = Font::named(c.name, 16);
    // Stops the test here on an empty result, since the lines below dereference the optional.
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->familyName(), "Roboto");
    EXPECT_EQ(font->faceWeight(), c.weight);
    EXPECT_EQ(font->isItalic(), c.italic);
    EXPECT_DOUBLE_EQ(font->pointSize(), 16);
    // Skipped for the italic, which has no system font to compare with.
    if (c.systemWeight) EXPECT_EQ(*font, Font::system(16, *c.systemWeight));
}

INSTANTIATE_TEST_SUITE_P(BundleFonts, NamedFontTest,
                         ::testing::Values(NamedCase{"Roboto-Regular", 400, false, FontWeight::regular},
                                           NamedCase{"Roboto-Medium", 500, false, FontWeight::medium},
                                           NamedCase{"Roboto-Bold", 700, false, FontWeight::bold},
                                           NamedCase{"Roboto-BoldItalic", 700, true, std::nullopt}),
                         [](const auto& param) {
                             std::string name = param.param.name;
                             // Test names may hold only letters, digits and underscores, so
                             // "Roboto-BoldItalic" becomes "RobotoBoldItalic".
                             std::erase(name, '-');
                             return name;
                         });

TEST(FontTest, UnknownNamesGiveNothingSoCallersApplyTheirFallback) {
    // Lookup is exact. A family name without a face, a name in lower case and an empty name all
    // fail, and so does a face outside the known names, even though a black system weight exists.
    for (const char* name : {"HarmonyOS_Sans_Bold", "FZDHTJW--GB1-0", "", "Roboto", "roboto-regular", "Roboto-Black"}) {
        EXPECT_FALSE(Font::named(name, 14).has_value()) << name;
    }
}

TEST(FontTest, RoundedBoldNameFallsBackToABoldSans) {
    // Unlike the unknown names above, this one is answered with a substitute: the system bold of
    // the same size.
    const std::optional<Font> font = Font::named("ArialRoundedMTBold", 18);
    ASSERT_TRUE(font.has_value());
    EXPECT_GE(font->faceWeight(), 700);
    EXPECT_FALSE(font->isItalic());
    EXPECT_EQ(*font, Font::system(18, FontWeight::bold));
}

TEST(FontTest, SystemWeightsGetHeavierInOrder) {
    const FontWeight weights[] = {FontWeight::ultraLight, FontWeight::thin,   FontWeight::light,
                                  FontWeight::regular,    FontWeight::medium, FontWeight::semibold,
                                  FontWeight::bold,       FontWeight::heavy,  FontWeight::black};
    int previous = 0;
    for (FontWeight weight : weights) {
        const Font font = Font::system(15, weight);
        // Equal weights are allowed, because neighbouring weights may share one face; only a step
        // back to a lighter face fails.
        EXPECT_GE(font.faceWeight(), previous);
        previous = font.faceWeight();
    }
    EXPECT_LT(Font::system(15, FontWeight::ultraLight).faceWeight(), 400);
    EXPECT_EQ(Font::system(15).faceWeight(), 400);
    EXPECT_EQ(Font::system(15, FontWeight::medium).faceWeight(), 500);
    EXPECT_EQ(Font::system(15, FontWeight::bold).faceWeight(), 700);
    EXPECT_GT(Font::system(15, FontWeight::black).faceWeight(), 700);
}

TEST(FontTest, MetricsAreOrderedAndScaleWithTheSize) {
    for (const Font& font :
         {Font::system(17), Font::system(13, FontWeight::semibold), *Font::named("Roboto-Bold", 26)}) {
        // Adds the point size to failure messages, to tell which of the fonts failed.
        SCOPED_TRACE(font.pointSize());
        EXPECT_GT(font.ascender(), font.capHeight());
        EXPECT_GT(font.capHeight(), font.xHeight());
        EXPECT_GT(font.xHeight(), 0);
        // Descent is measured downwards as a negative number, which is why the line height
        // subtracts it: an ascender of 15 and a descender of -4 would give 19.
        EXPECT_LT(font.descender(), 0);
        EXPECT_DOUBLE_EQ(font.lineHeight(), font.ascender() - font.descender());
        // A sans face's line is a little more than its size.
        EXPECT_GT(font.lineHeight(), font.pointSize());
        EXPECT_LT(font.lineHeight(), 1.5 * font.pointSize());

        // Doubling the size must double each metric to within 0.01 and leave the weight as it was.
        const Font doubled = font.withSize(2 * font.pointSize());
        EXPECT_NEAR(doubled.ascender(), 2 * font.ascender(), 0.01);
        EXPECT_NEAR(doubled.descender(), 2 * font.descender(), 0.01);
        EXPECT_NEAR(doubled.capHeight(), 2 * font.capHeight(), 0.01);
        EXPECT_NEAR(doubled.xHeight(), 2 * font.xHeight(), 0.01);
        EXPECT_EQ(doubled.faceWeight(), font.faceWeight());
    }
}

TEST(FontTest, EqualityComparesFamilyWeightAndSize) {
    EXPECT_EQ(Font::system(15), Font::system(15));
    EXPECT_EQ(Font::system(15).withSize(16), Font::system(16));
    EXPECT_NE(Font::system(15), Font::system(16));
    EXPECT_NE(Font::system(15), Font::system(15, FontWeight::semibold));
    // Family, weight 700 and size are the same here, so the slant alone must make them unequal.
    EXPECT_NE(*Font::named("Roboto-Bold", 15), *Font::named("Roboto-BoldItalic", 15));
}

TEST(FontTest, SizeZeroHasNoExtent) {
    const Font font = Font::system(0);
    EXPECT_DOUBLE_EQ(font.pointSize(), 0);
    EXPECT_DOUBLE_EQ(font.lineHeight(), 0);
    // Negative sizes are raised to zero, so -3 gives a font of size 0.
    EXPECT_DOUBLE_EQ(Font::system(-3).pointSize(), 0);
}

}  // namespace
}  // namespace ui
