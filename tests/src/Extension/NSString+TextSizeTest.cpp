/*
 * Measures text with a real system font and checks sizes against that font's line height rather
 * than fixed pixel values. Rounded and exact measurements are compared with each other, then
 * wrapping, line spacing and heights computed from a line count alone.
 */
#include "Extension/NSString+TextSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::infinity();
const char* const kSentence = "Gold rallied to a record high as the dollar slipped after the payrolls report.";

class NSStringTextSizeTest : public ::testing::Test {
protected:
    const ui::Font font_ = ui::Font::system(15);
    double line() const { return font_.lineHeight(); }
};

TEST_F(NSStringTextSizeTest, NaturalSizeIsRoundedUpAndFollowsLineBreaks) {
    EXPECT_EQ(zt_sizeWithFont("EURUSD", std::nullopt), ui::Size{});
    const ui::Size exact = boundingRectWithfont("EURUSD 1.07125", font_, {kUnlimited, kUnlimited});
    const ui::Size rounded = zt_sizeWithFont("EURUSD 1.07125", font_);
    EXPECT_EQ(rounded, (ui::Size{std::ceil(exact.width), std::ceil(exact.height)}));
    // A measurement of zero would satisfy the rounding check above, so the width must also be
    // plausible.
    EXPECT_GT(exact.width, 50);
    EXPECT_NEAR(exact.height, line(), 0.01);

    // No width limit: only the text's own breaks start new lines.
    EXPECT_NEAR(zt_sizeWithFont(kSentence, font_).height, std::ceil(line()), 0.01);
    // Both \n and \r start a new line, which makes three lines here.
    EXPECT_NEAR(zt_sizeWithFont("Bid\nAsk\rSpread", font_).height, std::ceil(3 * line()), 1);
}

TEST_F(NSStringTextSizeTest, BlocksWrapWithinTheWidth) {
    const ui::Size block = boundingRectWithfont(kSentence, font_, {120, kUnlimited});
    EXPECT_LE(block.width, 120);
    EXPECT_GT(block.height, 3 * line() - 0.01);
    // With a size limit the result equals the exact block, with no rounding up.
    EXPECT_EQ(zt_sizeWithFont(kSentence, font_, {120, kUnlimited}), block);
    EXPECT_EQ(zt_sizeWithFont(kSentence, std::nullopt, {120, kUnlimited}), ui::Size{});

    // Line spacing comes between the lines only.
    const double lines = std::round(block.height / line());
    // Spacing of 4 adds 4 for each gap, so a block of n lines grows by (n - 1) * 4.
    const ui::Size spaced = boundingRectWithfont(kSentence, font_, {120, kUnlimited}, 4);
    EXPECT_NEAR(spaced.height, block.height + (lines - 1) * 4, 0.01);

    // Measured as one line, the text is one line high and no wider than allowed.
    const ui::Size firstLine = boundingFontLeadingRectWithfont(kSentence, font_, {120, kUnlimited});
    EXPECT_NEAR(firstLine.height, line(), 0.01);
    EXPECT_LE(firstLine.width, 120);
    EXPECT_EQ(sizeWithFont(kSentence, font_, {120, kUnlimited}, ui::LineBreakMode::wordWrap, {}), firstLine);
}

TEST_F(NSStringTextSizeTest, HeightsOfLineCounts) {
    // Three lines need two breaks between them; one line or none needs no break.
    EXPECT_EQ(stringWithNumerOfLine(3), "\r\r");
    EXPECT_EQ(stringWithNumerOfLine(1), "");
    EXPECT_EQ(stringWithNumerOfLine(0), "");

    EXPECT_EQ(zt_heightWithFont(font_, 0), 0);
    EXPECT_EQ(zt_heightWithFont(std::nullopt, 2), 0);
    EXPECT_EQ(zt_heightWithFont(font_, 1), std::ceil(line()));
    EXPECT_EQ(zt_heightWithFont(font_, 3), std::ceil(3 * line()));

    const ui::TextAttributes attributes{.font = font_, .paragraphStyle = ui::ParagraphStyle{.lineSpacing = 4}};
    EXPECT_EQ(zt_heightWithAttribute(attributes, 0), 0);
    EXPECT_NEAR(zt_heightWithAttribute(attributes, 1), line(), 0.01);
    // Three lines have two gaps: 3 line heights plus 2 * 4 = 8 points.
    EXPECT_NEAR(zt_heightWithAttribute(attributes, 3), 3 * line() + 2 * 4, 0.01);
}

}  // namespace
