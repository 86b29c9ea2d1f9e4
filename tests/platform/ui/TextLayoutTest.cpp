/*
 * Checks that text layouts measure, wrap, truncate, align and draw styled text consistently, and
 * that the layout cache hands out the right ones. Most tests build an attributed string, lay it
 * out and compare its measured size, line count or character rectangles with expected values.
 * Others go on to draw the layout with Cairo on a transparent canvas and read the pixels back, so
 * that measurement and drawing are checked against each other. Character positions and ranges
 * count UTF-16 units, and distances are in points. The cache test compares the returned pointers,
 * since an equal request must give back the very same layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

#include "ui/text/TextLayout.h"
#include "ui/text/TextLayoutCache.h"

namespace ui {
namespace {

// Room on each side of a drawn layout. Ink that strays to the left of the layout or above it lands
// in this margin and gives a negative coordinate, where it would otherwise be cut off unseen.
constexpr double kMargin = 20;

// Owns an image surface and knows how many pixels make a point. The readers do not check bounds
// and need a surface to be set, which render does.
struct Canvas {
    // The deleter's type is a plain function pointer, so the function itself has to be passed in
    // even while the surface is null.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{nullptr, cairo_surface_destroy};
    double scale = 1;

    unsigned char* pixel(int x, int y) const {
        // Cairo asks for a flush before the pixel memory is read directly, as drawing may still be
        // pending. Rows are found by the stride, which may be longer than four bytes times the
        // width.
        cairo_surface_flush(surface.get());
        return cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get()) + 4 * x;
    }
    int pixelWidth() const { return cairo_image_surface_get_width(surface.get()); }
    int pixelHeight() const { return cairo_image_surface_get_height(surface.get()); }
    // The colour (ARGB bytes, premultiplied) at a point.
    const unsigned char* at(Point p) const {
        // The point counts from the canvas corner, so callers add kMargin to a position in the
        // layout. The result is cut to a whole pixel: at scale 3 an x of 20.5 becomes pixel 61.
        return pixel(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
    }
};

// Draws the layout on a transparent canvas with room around it, at origin (kMargin, kMargin).
Canvas render(const TextLayout& layout, Size room, double scale = 1) {
    Canvas canvas;
    canvas.scale = scale;
    // A new ARGB image starts out fully transparent, so any alpha found later is ink. A room 275
    // wide at scale 3 gives (275 + 40) * 3 = 945 pixels.
    canvas.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                    static_cast<int>(std::ceil((room.width + 2 * kMargin) * scale)),
                                                    static_cast<int>(std::ceil((room.height + 2 * kMargin) * scale))));
    cairo_t* cr = cairo_create(canvas.surface.get());
    cairo_scale(cr, scale, scale);
    layout.draw(cr, {kMargin, kMargin});
    // Only the drawing context goes. The canvas keeps its own reference to the surface.
    cairo_destroy(cr);
    return canvas;
}

// The bounding box of every pixel with some ink, in points relative to the layout's origin.
std::optional<Rect> inkBounds(const Canvas& canvas) {
    // The box starts inside out, so the first inked pixel sets all four sides. If there is none,
    // maxX stays at -1 and the result is empty.
    int minX = canvas.pixelWidth(), minY = canvas.pixelHeight(), maxX = -1, maxY = -1;
    for (int y = 0; y < canvas.pixelHeight(); ++y) {
        for (int x = 0; x < canvas.pixelWidth(); ++x) {
            if (canvas.pixel(x, y)[3] == 0) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return std::nullopt;
    const double s = canvas.scale;
    // The last pixel covers a full pixel of width, hence the + 1. At scale 3, ink from pixel 60 to
    // 89 gives x = 60 / 3 - 20 = 0 and a width of 30 / 3 = 10.
    return Rect(minX / s - kMargin, minY / s - kMargin, (maxX + 1 - minX) / s, (maxY + 1 - minY) / s);
}

// Without a style the attribute stays unset, which is not the same as passing a default
// ParagraphStyle.
AttributedString plain(const std::string& text, const Font& font = Font::system(15),
                       std::optional<ParagraphStyle> style = std::nullopt) {
    return AttributedString(text, {.font = font, .paragraphStyle = style});
}

ParagraphStyle aligned(TextAlignment alignment) { return {.alignment = alignment}; }

const char* const kLongParagraph =
    "Deposits reach your trading account within a few minutes; bank transfers may take up to "
    "three working days depending on your bank and the currency you send.";

// One text with the limits it is laid out in. A line limit of 0 means no limit, and an empty mode
// passes no line break mode to the layout.
struct DrawCase {
    const char* name;
    AttributedString text;
    double maxWidth;
    std::size_t lines;
    std::optional<LineBreakMode> mode;
    std::size_t expectedLines;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// DrawCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawnTextTest : public ::testing::TestWithParam<DrawCase> {};

// What a screen measures is what it gets: every pixel drawn lies inside the measured size,
// the last measured line and the widest one are really drawn, and a layout made at the
// measured size keeps the same lines. Checked at scale 1 and at the screen's scale 3.
TEST_P(DrawnTextTest, InkStaysInsideTheMeasuredSize) {
    const DrawCase& c = GetParam();
    const TextLayout layout(c.text, {c.maxWidth, TextLayout::unlimited}, c.lines, c.mode);
    const Size size = layout.size();
    EXPECT_EQ(layout.lineCount(), c.expectedLines);
    // size() is the exact size rounded up to whole points, so a view given that size can hold the
    // whole text.
    EXPECT_EQ(size.width, std::ceil(layout.exactSize().width));
    EXPECT_EQ(size.height, std::ceil(layout.exactSize().height));
    EXPECT_LE(size.width, std::ceil(c.maxWidth));

    // Scale 3 makes overhangs of a third of a point visible, which scale 1 can blur into a
    // neighbouring pixel.
    for (double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const std::optional<Rect> ink = inkBounds(render(layout, size, scale));
        ASSERT_TRUE(ink.has_value());
        EXPECT_GE(ink->minX(), 0);
        EXPECT_GE(ink->minY(), 0);
        EXPECT_LE(ink->maxX(), size.width);
        EXPECT_LE(ink->maxY(), size.height);
        // The lower bounds catch a size measured too large. The ink must come within 12 points of
        // the right edge and reach into the last line: with four lines it has to go beyond about
        // three quarters of the height.
        EXPECT_GT(ink->maxX(), size.width - 12);
        EXPECT_GT(ink->maxY(), size.height - layout.exactSize().height / c.expectedLines);
    }

    // Feeding the measured size back as the limit must change nothing. If the rounding lost even a
    // fraction of a point, the widest line could wrap or the last one could drop out.
    const TextLayout atMeasuredSize(c.text, size, c.lines, c.mode);
    EXPECT_EQ(atMeasuredSize.lineCount(), layout.lineCount());
    EXPECT_EQ(atMeasuredSize.size(), size);
}

// Three runs with different fonts, sizes and scripts, so a line has to combine glyphs and heights
// from several fonts. Font::named must find its font, because the result is dereferenced at once.
AttributedString mixedScripts() {
    AttributedString text("Profit \U0001F600 ", {.font = Font::system(15)});
    text.append(AttributedString("\u76C8\u5229 \u0E01\u0E33\u0E44\u0E23 ",
                                 {.font = Font::system(15, FontWeight::medium)}));
    text.append(AttributedString("+12.50", {.font = *Font::named("Roboto-Bold", 20)}));
    return text;
}

// The explicit breaks case expects three lines because "\r\n" counts as one break, not two. The
// last argument turns each case's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, DrawnTextTest,
    ::testing::Values(
        DrawCase{"OneLineLabel", plain("Available margin 1,250.00 USD"), TextLayout::unlimited, 1,
                 LineBreakMode::truncatingTail, 1},
        DrawCase{"WrappedParagraph", plain(kLongParagraph, Font::system(13)), 275, 0, std::nullopt, 4},
        DrawCase{"LongTextLimitedToTwoLines", plain(kLongParagraph, Font::system(13)), 275, 2, LineBreakMode::truncatingTail,
                 2},
        DrawCase{"ExplicitBreaks", plain("Bid\nAsk 1.0842\r\nSpread", Font::system(12)), TextLayout::unlimited, 0,
                 std::nullopt, 3},
        DrawCase{"EmojiCjkAndThai", mixedScripts(), 150, 0, std::nullopt, 2},
        DrawCase{"Arabic", plain("\u0627\u0644\u0631\u0628\u062D \u0627\u0644\u064A\u0648\u0645"),
                 TextLayout::unlimited, 0, std::nullopt, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextLayoutTest, OneLineHeightIsTheFontsLineHeight) {
    const Font font = Font::system(17);
    const TextLayout layout(plain("Hello, trader", font));
    EXPECT_NEAR(layout.exactSize().height, font.lineHeight(), 1e-3);
    // The baseline is measured down from the top of the layout, so for a single line it equals the
    // font's ascender.
    EXPECT_NEAR(layout.firstBaseline(), font.ascender(), 1e-3);
    EXPECT_EQ(layout.size().height, std::ceil(font.lineHeight()));
}

TEST(TextLayoutTest, AWidthBeyondWhatPangoHoldsDoesNotWrap) {
    const AttributedString text = plain(kLongParagraph, Font::system(14));
    // Pango counts in integers with 1024 units to a point, so it can hold little more than two
    // million points. Each of these widths exceeds that, and a plain conversion could overflow
    // into a small or negative width that wraps the text.
    for (double width : {1e9, 3.48e41, std::numeric_limits<double>::max()}) {
        EXPECT_EQ(TextLayout(text, {width, TextLayout::unlimited}).lineCount(), 1u) << width;
    }
}

TEST(TextLayoutTest, LineLimitKeepsTwoLinesOfALongText) {
    const Font font = Font::system(14);
    const AttributedString text = plain(kLongParagraph, font);
    const TextLayout all(text, {200, TextLayout::unlimited});
    // The text must need more than two lines at this width, or the limit below would have nothing
    // to cut.
    ASSERT_GT(all.lineCount(), 2u);
    EXPECT_FALSE(all.isTruncated());

    // Text left out by the limit counts as truncated in both modes, also in wordWrap, which is not
    // one of the truncating modes. The height covers only the two lines kept.
    for (LineBreakMode mode : {LineBreakMode::truncatingTail, LineBreakMode::wordWrap}) {
        const TextLayout two(text, {200, TextLayout::unlimited}, 2, mode);
        EXPECT_EQ(two.lineCount(), 2u);
        EXPECT_TRUE(two.isTruncated());
        EXPECT_NEAR(two.exactSize().height, 2 * font.lineHeight(), 1e-3);
        EXPECT_EQ(two.size().height, std::ceil(2 * font.lineHeight()));
    }
}

TEST(TextLayoutTest, LinesThatDoNotFitTheHeightAreLeftOut) {
    const Font font = Font::system(14);
    // Two and a half line heights hold two whole lines. The third would be cut through, so it is
    // dropped and the layout reports itself as truncated.
    const TextLayout layout(plain(kLongParagraph, font), {200, 2.5 * font.lineHeight()});
    EXPECT_EQ(layout.lineCount(), 2u);
    EXPECT_TRUE(layout.isTruncated());
    // The first line is kept even when nothing fits.
    EXPECT_EQ(TextLayout(plain(kLongParagraph, font), {200, 1}).lineCount(), 1u);
}

TEST(TextLayoutTest, LineLimitCountsLinesOfEveryParagraph) {
    // Each of the four lines is a paragraph of its own, so a limit applied to each paragraph would
    // keep them all.
    const TextLayout layout(plain("one\ntwo\nthree\nfour"), {TextLayout::unlimited, TextLayout::unlimited}, 3);
    EXPECT_EQ(layout.lineCount(), 3u);
    EXPECT_TRUE(layout.isTruncated());
    // A point below the third line hits nothing, so the fourth line is really gone and not just
    // undrawn.
    EXPECT_FALSE(layout.characterIndexAt({2, layout.exactSize().height + 5}).has_value());
}

// Which characters stay visible shows where the ellipsis went.
TEST(TextLayoutTest, TruncationModesHideTheHeadTheMiddleOrTheTail) {
    const AttributedString text = plain("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // The text has 36 characters, so the last index is 35.
    const std::size_t last = text.length() - 1;
    // Asks which characters lie just inside the left and right ends of the one line kept. The
    // probe height is 3 points above the baseline, within the letters, and 99 stands for no
    // character there.
    const auto shown = [&](LineBreakMode mode) {
        const TextLayout layout(text, {120, TextLayout::unlimited}, 1, mode);
        EXPECT_TRUE(layout.isTruncated());
        EXPECT_LE(layout.size().width, 120);
        const double middle = layout.firstBaseline() - 3;
        return std::pair{layout.characterIndexAt({1, middle}).value_or(99),
                         layout.characterIndexAt({layout.exactSize().width - 1, middle}).value_or(99)};
    };
    // Truncating the tail keeps character 0 and loses the last one, truncating the head does the
    // reverse, and truncating the middle keeps both ends.
    const auto [tailFirst, tailLast] = shown(LineBreakMode::truncatingTail);
    EXPECT_EQ(tailFirst, 0u);
    EXPECT_LT(tailLast, last);
    const auto [headFirst, headLast] = shown(LineBreakMode::truncatingHead);
    EXPECT_GT(headFirst, 0u);
    EXPECT_EQ(headLast, last);
    const auto [middleFirst, middleLast] = shown(LineBreakMode::truncatingMiddle);
    EXPECT_EQ(middleFirst, 0u);
    EXPECT_EQ(middleLast, last);
}

TEST(TextLayoutTest, ClippingKeepsEachParagraphOnOneLineCutAtTheWidth) {
    const TextLayout layout(plain(kLongParagraph), {100, TextLayout::unlimited}, 0, LineBreakMode::clipping);
    EXPECT_EQ(layout.lineCount(), 1u);
    // The canvas is far wider than the layout's 100 points, so ink running past the cut would be
    // seen. The lower bound then shows that letters go right up to the cut and no ellipsis or
    // early break leaves a gap.
    const std::optional<Rect> ink = inkBounds(render(layout, {400, 40}));
    ASSERT_TRUE(ink.has_value());
    EXPECT_LE(ink->maxX(), 100);
    EXPECT_GT(ink->maxX(), 95);
}

TEST(TextLayoutTest, AlignmentMovesTheInkWithinTheWidth) {
    // The fixed width of 300 leaves free space around the short word, which alignment needs in
    // order to have any effect. The ink is dereferenced unchecked, so the text must draw
    // something.
    const auto inkFor = [](TextAlignment alignment, const char* text) {
        const TextLayout layout(plain(text, Font::system(15), aligned(alignment)), {300, TextLayout::unlimited});
        return *inkBounds(render(layout, {300, 30}));
    };
    const Rect left = inkFor(TextAlignment::left, "Hello");
    const Rect center = inkFor(TextAlignment::center, "Hello");
    const Rect right = inkFor(TextAlignment::right, "Hello");
    // The small allowances here and below leave room for the blank space that fonts keep beside
    // their glyphs.
    EXPECT_LT(left.minX(), 3);
    EXPECT_NEAR(center.midX(), 150, 1.5);
    EXPECT_GT(right.maxX(), 297);
    EXPECT_EQ(inkFor(TextAlignment::natural, "Hello"), left);

    // Natural alignment follows the writing direction; explicit left does not.
    const char* arabic = "\u0645\u0631\u062D\u0628\u0627";
    EXPECT_GT(inkFor(TextAlignment::natural, arabic).maxX(), 297);
    EXPECT_LT(inkFor(TextAlignment::left, arabic).minX(), 3);
}

TEST(TextLayoutTest, CentredLinesOfAnUnlimitedWidthShareOneCentre) {
    // With no width given, the lines are centred within the widest one, not within some huge
    // limit.
    const TextLayout layout(
        plain("Short\nA much longer second line", Font::system(15), aligned(TextAlignment::center)));
    const std::vector<Rect> first = layout.rectsForRange({0, 5});
    // The line break is character 5, so the second line starts at 6.
    const std::vector<Rect> second = layout.rectsForRange({6, 26});
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(first[0].midX(), second[0].midX(), 0.01);
    EXPECT_NEAR(second[0].width(), layout.exactSize().width, 0.01);
}

TEST(TextLayoutTest, JustifiedLinesReachTheRightEdgeExceptTheLast) {
    const AttributedString text = plain(kLongParagraph, Font::system(13), aligned(TextAlignment::justified));
    const TextLayout layout(text, {275, TextLayout::unlimited});
    const std::vector<Rect> lines = layout.rectsForRange({0, text.length()});
    // One rectangle for each line is needed for the index below to stand for a line.
    ASSERT_EQ(lines.size(), layout.lineCount());
    // Written as i + 1 < size() to leave out the last line without subtracting from an unsigned
    // count, which would wrap round for an empty list. The last line keeps its natural width.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_NEAR(lines[i].maxX(), 275, 0.01) << i;
    EXPECT_LT(lines.back().maxX(), 270);
}

// A paragraph style and what it should add to the size of the same text laid out without it.
// Testing the difference keeps the font's own measurements out of the expected numbers.
struct StyleCase {
    const char* name;
    ParagraphStyle style;
    const char* text;
    double extraHeight;  // beyond the font's line height times the line count
    double extraWidth;   // beyond the text's width without the style
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class ParagraphStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ParagraphStyleTest, SpacingAndIndentsChangeTheMeasuredSize) {
    const StyleCase& c = GetParam();
    const Font font = Font::system(14);
    const TextLayout bare(plain(c.text, font));
    const TextLayout styled(plain(c.text, font, c.style));
    EXPECT_NEAR(styled.exactSize().height, bare.exactSize().height + c.extraHeight, 1e-3);
    EXPECT_NEAR(styled.exactSize().width, bare.exactSize().width + c.extraWidth, 1e-3);

    const std::optional<Rect> ink = inkBounds(render(styled, styled.size()));
    ASSERT_TRUE(ink.has_value());
    EXPECT_LE(ink->maxY(), styled.size().height);
    // In these cases the extra width comes only from indents at the left, so the ink must start at
    // least that far in.
    EXPECT_GE(ink->minX(), c.extraWidth);
}

// Line spacing goes between lines only: three lines have two gaps, 2 * 3 = 6. The two paragraphs
// have one gap that gets both spacings, 4 + 12 = 16, with nothing added after the last one. The
// head indent case sets both indents to 8, and its single line is moved by 8 once, not by 16.
INSTANTIATE_TEST_SUITE_P(
    Styles, ParagraphStyleTest,
    ::testing::Values(
        StyleCase{"LineSpacingBetweenLines", {.lineSpacing = 3}, "Bid\nAsk\nLast", 6, 0},
        StyleCase{"ParagraphSpacingAfterParagraphs", {.lineSpacing = 4, .paragraphSpacing = 12}, "One\nTwo", 16, 0},
        StyleCase{"FirstLineHeadIndent", {.firstLineHeadIndent = 20}, "Indented", 0, 20},
        StyleCase{"HeadIndentOfEveryLine", {.firstLineHeadIndent = 8, .headIndent = 8}, "Indented", 0, 8}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextLayoutTest, LineHeightsFollowMultipleMinimumAndBaselineOffset) {
    const Font font = Font::system(14);
    const double natural = font.lineHeight();
    // Takes the attributes by value and adds the font, so each case names only its paragraph
    // style.
    const auto height = [&](TextAttributes attributes) {
        attributes.font = font;
        return TextLayout(AttributedString("Quote", attributes)).exactSize().height;
    };
    EXPECT_NEAR(height({.paragraphStyle = ParagraphStyle{.lineHeightMultiple = 2}}), 2 * natural, 1e-2);
    EXPECT_NEAR(height({.paragraphStyle = ParagraphStyle{.minimumLineHeight = 30}}), 30, 1e-2);
    // A minimum below the natural height changes nothing, as it can only raise a line.
    EXPECT_NEAR(height({.paragraphStyle = ParagraphStyle{.minimumLineHeight = 10}}), natural, 1e-2);
    // The maximum has the last word over the multiple: twice the natural height is cut back to 25.
    EXPECT_NEAR(height({.paragraphStyle = ParagraphStyle{.maximumLineHeight = 25, .lineHeightMultiple = 2}}), 25, 1e-2);
}

TEST(TextLayoutTest, BaselineOffsetRaisesTheLineTop) {
    const Font font = Font::system(14);
    AttributedString text("Quote", {.font = font});
    // Only the final "e" is raised, yet the whole line grows: its top moves up by 5, so the
    // baseline lies 5 further below the top.
    text.addAttributes({.baselineOffset = 5}, {4, 1});
    const TextLayout layout(text);
    EXPECT_NEAR(layout.exactSize().height, font.lineHeight() + 5, 1e-2);
    EXPECT_NEAR(layout.firstBaseline(), font.ascender() + 5, 1e-2);
}

TEST(TextLayoutTest, RaisedLastDigitSitsAboveTheBaseline) {
    AttributedString price("25.85", {.font = Font::system(20, FontWeight::bold)});
    price.append(AttributedString("8", {.font = Font::system(12, FontWeight::bold), .baselineOffset = 5}));
    const TextLayout layout(price);
    // Characters 3 and 4 are the large "85", and character 5 is the small raised "8" that was
    // appended.
    const Rect big = layout.rectsForRange({3, 2}).at(0);
    const Rect raised = layout.rectsForRange({5, 1}).at(0);
    EXPECT_GT(raised.minX(), big.maxX() - 0.01);

    const Canvas canvas = render(layout, layout.size());
    // Finds the last row with ink in the columns of a rectangle. Rows are scanned downwards and
    // each hit overwrites the one before. The first column is skipped, since it may hold the edge
    // of the neighbouring glyph. The row includes the margin, which cancels out when two results
    // are subtracted.
    const auto lowestInkRow = [&](const Rect& columns) {
        int lowest = -1;
        for (int y = 0; y < canvas.pixelHeight(); ++y) {
            for (int x = static_cast<int>(kMargin + columns.minX()) + 1; x < static_cast<int>(kMargin + columns.maxX());
                 ++x) {
                if (canvas.pixel(x, y)[3] > 0) lowest = y;
            }
        }
        return lowest;
    };
    // Both digits sit on their baselines: the raised one 5 points higher.
    EXPECT_EQ(lowestInkRow(big) - lowestInkRow(raised), 5);
}

TEST(TextLayoutTest, LinkIsFoundUnderItsRectangle) {
    AttributedString text("Read the \U0001F4C4 terms and conditions before you trade",
                          {.font = Font::system(15)});
    // "Read the " takes 9 units, the emoji 2 and the space after it 1, which puts the link at 12.
    const TextRange link = *text.rangeOf("terms and conditions");
    EXPECT_EQ(link.location, 12u);  // the emoji counts two units
    text.addAttributes({.link = "https://example.com/terms"}, link);
    const TextLayout layout(text, {150, TextLayout::unlimited});
    // The text has to wrap, so that the link is looked for in a layout of several lines.
    ASSERT_GT(layout.lineCount(), 1u);

    const std::vector<Rect> rects = layout.rectsForRange(link);
    ASSERT_FALSE(rects.empty());
    // A round trip from range to rectangles and back: the middle of each rectangle must lead to a
    // character of the link, as a tap on it would.
    for (const Rect& rect : rects) {
        const std::optional<std::size_t> index = layout.characterIndexAt(rect.center());
        ASSERT_TRUE(index.has_value());
        EXPECT_TRUE(link.contains(*index)) << *index;
        EXPECT_EQ(text.attributesAt(*index).link, "https://example.com/terms");
    }
    const Rect firstWord = layout.rectsForRange({0, 4}).at(0);
    // The middle of "Read" falls on its second letter, so a hit gives the character under the
    // point and not the start of the word.
    EXPECT_EQ(layout.characterIndexAt(firstWord.center()), 1u);

    // Points to the left of the text or below it give no character, not the nearest one.
    EXPECT_FALSE(layout.characterIndexAt({-5, 5}).has_value());
    EXPECT_FALSE(layout.characterIndexAt({5, layout.exactSize().height + 1}).has_value());
}

TEST(TextLayoutTest, RangeAcrossAWrapGivesARectanglePerLine) {
    const AttributedString text = plain(kLongParagraph, Font::system(13));
    const TextLayout layout(text, {200, TextLayout::unlimited});
    const std::vector<Rect> rects = layout.rectsForRange({0, text.length()});
    ASSERT_GT(rects.size(), 1u);
    ASSERT_EQ(rects.size(), layout.lineCount());
    // Each rectangle has the full height of its line and begins where the one above ends, so a
    // highlighted range shows no gaps between lines.
    for (std::size_t i = 1; i < rects.size(); ++i) EXPECT_NEAR(rects[i].minY(), rects[i - 1].maxY(), 1e-6);
    EXPECT_TRUE(layout.rectsForRange({text.length(), 0}).empty());
}

TEST(TextLayoutTest, AttachmentTakesItsBoundsAndIsDrawnThere) {
    // The drawing function writes to this vector by reference, so it must outlive each drawing of
    // the layout.
    std::vector<Rect> drawnAt;
    auto icon =
        std::make_shared<TextAttachment>(TextAttachment{Rect(0, -3, 16, 16), [&](cairo_t* cr, const Rect& r) {
                                                            drawnAt.push_back(r);
                                                            cairo_set_source_rgb(cr, 1, 0, 0);
                                                            cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
                                                            cairo_fill(cr);
                                                        }});
    AttributedString text("Pay ", {.font = Font::system(15)});
    text.append(AttributedString::attachment(icon));
    text.append(AttributedString(" now", {.font = Font::system(15)}));

    const TextLayout layout(text);
    // The same text with both spaces but no icon, in the same font, so the difference in width is
    // the 16 points of the attachment.
    const TextLayout withoutIcon(plain("Pay  now"));
    EXPECT_NEAR(layout.exactSize().width, withoutIcon.exactSize().width + 16, 1e-3);

    const Canvas canvas = render(layout, layout.size());
    // Exactly one call for one render, so building and measuring the layout did not run the
    // drawing function.
    ASSERT_EQ(drawnAt.size(), 1u);
    // The attachment takes up one character, here the one at index 4 after "Pay ".
    const Rect slot = layout.rectsForRange({4, 1}).at(0);
    // The function is given canvas coordinates while the slot is relative to the layout, so the
    // margin is taken off.
    EXPECT_NEAR(drawnAt[0].x() - kMargin, slot.x(), 1e-3);
    EXPECT_NEAR(drawnAt[0].width(), 16, 1e-6);
    // Cairo keeps the current point in 1/256 units.
    EXPECT_NEAR(drawnAt[0].maxY() - kMargin, layout.firstBaseline() + 3, 1.0 / 256);
    const unsigned char* middle = canvas.at({kMargin + slot.midX(), drawnAt[0].midY()});
    // The bytes of a pixel lie in the order blue, green, red, alpha, so index 2 is red.
    EXPECT_EQ(middle[2], 255);  // red
    EXPECT_EQ(middle[1], 0);
}

TEST(TextLayoutTest, ImageAttachmentTakesTheImageSizeAndDrawsIt) {
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 36, 36);
    cairo_t* cr = cairo_create(pixels);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // 36 pixels at a scale of 3 to the point.
    const ImagePtr image = Image::fromSurface(pixels, 3);  // 12 x 12 points
    // Gives up the test's own reference before anything is drawn. The image has to hold on to what
    // it needs.
    cairo_surface_destroy(pixels);
    ASSERT_TRUE(image);

    AttributedString text("Gift ", {.font = Font::system(15)});
    text.append(AttributedString::attachment(TextAttachment::image(image)));
    const TextLayout layout(text);
    const Rect slot = layout.rectsForRange({5, 1}).at(0);
    EXPECT_NEAR(slot.width(), 12, 1e-3);

    const Canvas canvas = render(layout, layout.size());
    // The image sits on the baseline.
    const unsigned char* inside = canvas.at({kMargin + slot.midX(), kMargin + layout.firstBaseline() - 6});
    EXPECT_EQ(inside[1], 255);
    EXPECT_EQ(inside[3], 255);
    // One point below the baseline is empty, while 6 above it, in the middle of the 12 point
    // image, is solid green.
    EXPECT_EQ(canvas.at({kMargin + slot.midX(), kMargin + layout.firstBaseline() + 1})[3], 0);

    const auto empty = TextAttachment::image(nullptr, Rect(0, 0, 8, 8));
    // Without an image there is nothing to draw, but the attachment still keeps the bounds it was
    // given, so it can reserve its space.
    EXPECT_FALSE(empty->draw);
    EXPECT_EQ(empty->bounds, Rect(0, 0, 8, 8));
}

TEST(TextLayoutTest, ColoursAreDrawnAndTextWithoutOneIsBlack) {
    AttributedString text("AAA",
                          {.font = Font::system(30, FontWeight::black), .foregroundColor = Color::rgba(0, 0, 1)});
    text.append(AttributedString(
        "WWW", {.font = Font::system(30, FontWeight::black), .backgroundColor = Color::rgba(0, 1, 0, 0.5)}));
    const TextLayout layout(text);
    const Canvas canvas = render(layout, layout.size());
    const Rect blue = layout.rectsForRange({0, 3}).at(0);
    const Rect black = layout.rectsForRange({3, 3}).at(0);

    int bluePixels = 0;
    for (int x = static_cast<int>(kMargin + blue.minX()); x < static_cast<int>(kMargin + blue.maxX()); ++x) {
        const unsigned char* p = canvas.pixel(x, static_cast<int>(kMargin + layout.firstBaseline() - 5));
        // Only fully covered pixels are compared, as the smoothed edges of the letters carry less
        // alpha and so smaller colour bytes.
        if (p[3] == 255) {
            EXPECT_EQ(p[0], 255);
            EXPECT_EQ(p[2], 0);
            ++bluePixels;
        }
    }
    // Makes sure that the row crossed some letters, or the checks in the loop would never have
    // run.
    EXPECT_GT(bluePixels, 0);
    // Half-transparent green behind the second run, black glyphs over it.
    const unsigned char* aboveGlyphs = canvas.at({kMargin + black.midX(), kMargin + black.minY() + 1.5});
    // Half of 255 rounds to about 128. The colour bytes are premultiplied by alpha, so the green
    // byte is 128 as well and not 255.
    EXPECT_NEAR(aboveGlyphs[3], 128, 1);
    EXPECT_NEAR(aboveGlyphs[1], 128, 1);
    int blackPixels = 0;
    for (int x = static_cast<int>(kMargin + black.minX()); x < static_cast<int>(kMargin + black.maxX()); ++x) {
        const unsigned char* p = canvas.pixel(x, static_cast<int>(kMargin + layout.firstBaseline() - 5));
        if (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0) ++blackPixels;
    }
    EXPECT_GT(blackPixels, 0);
}

// For each pixel row, the strongest coverage of a pure colour: the BGRA byte index channel
// (0 blue, 2 red) equal to the alpha, the other colour bytes 0.
std::vector<int> coverageOf(const Canvas& canvas, int channel) {
    std::vector<int> rows(static_cast<std::size_t>(canvas.pixelHeight()), 0);
    for (int y = 0; y < canvas.pixelHeight(); ++y) {
        for (int x = 0; x < canvas.pixelWidth(); ++x) {
            const unsigned char* p = canvas.pixel(x, y);
            // With premultiplied alpha a fully saturated colour byte equals the alpha. Black text
            // has alpha but no colour, so it drops out. 2 - channel picks the opposite colour
            // byte. Transparent pixels pass too, but add only 0.
            const bool pure = p[channel] == p[3] && p[1] == 0 && p[2 - channel] == 0;
            if (pure) rows[static_cast<std::size_t>(y)] = std::max<int>(rows[static_cast<std::size_t>(y)], p[3]);
        }
    }
    return rows;
}

// Rows (relative to the layout) where some coverage is drawn, and how many separate lines it forms.
struct Lines {
    // A value of -1 in first and last stands for no coverage.
    int first = -1;
    int last = -1;
    int count = 0;
};

Lines linesIn(const std::vector<int>& coverage) {
    Lines lines;
    for (std::size_t y = 0; y < coverage.size(); ++y) {
        if (coverage[y] == 0) continue;
        const int row = static_cast<int>(y) - static_cast<int>(kMargin);
        if (lines.first < 0) lines.first = row;
        lines.last = row;
        const int next = y + 1 < coverage.size() ? coverage[y + 1] : 0;
        // Counts peaks, so two lines may blur into each other and need no empty row between them.
        // Rows of 255, 60, 255 give two, as the middle row is below the one before it. Rows of
        // 100, 255, 255, 80 give one: asking for a strict drop after the row lets only the last of
        // equal rows count.
        if (coverage[y] >= (y > 0 ? coverage[y - 1] : 0) && coverage[y] > next) ++lines.count;
    }
    return lines;
}

TEST(TextLayoutTest, UnderlineAndStrikethroughAreDrawnInTheirColours) {
    // Four letters "m" reach no lower than the baseline, so black ink does not get in the way of
    // the underline.
    const Font font = Font::system(30);
    const auto draw = [&](UnderlineStyle underline) {
        const TextLayout layout(AttributedString("mmmm", {.font = font,
                                                          .underlineStyle = underline,
                                                          .underlineColor = Color::rgba(1, 0, 0),
                                                          .strikethroughStyle = StrikethroughStyle::single,
                                                          .strikethroughColor = Color::rgba(0, 0, 1)}));
        return std::pair{render(layout, layout.size()), layout.firstBaseline()};
    };
    const auto [doubled, baseline] = draw(UnderlineStyle::doubleLine);

    const Lines red = linesIn(coverageOf(doubled, 2));
    EXPECT_EQ(red.count, 2);
    // The underline lies below the baseline, and the strikethrough checked next lies between the
    // baseline and the x-height, across the letters.
    EXPECT_GT(red.first, baseline);
    const Lines blue = linesIn(coverageOf(doubled, 0));
    EXPECT_EQ(blue.count, 1);
    EXPECT_GT(blue.first, baseline - font.xHeight());
    EXPECT_LT(blue.last, baseline);

    EXPECT_EQ(linesIn(coverageOf(draw(UnderlineStyle::single).first, 2)).count, 1);
    EXPECT_EQ(linesIn(coverageOf(draw(UnderlineStyle::none).first, 2)).count, 0);
}

TEST(TextLayoutTest, KernAddsSpaceBetweenCharacters) {
    const Font font = Font::system(15);
    const double bare = TextLayout(plain("abcd", font)).exactSize().width;
    const double kerned = TextLayout(AttributedString("abcd", {.font = font, .kern = 2})).exactSize().width;
    // Four characters have three gaps: the last one adds no space after it, so the width grows by
    // 6 and not by 8.
    EXPECT_NEAR(kerned, bare + 3 * 2, 0.01);
}

TEST(TextLayoutTest, CharacterWrapBreaksInsideWords) {
    const AttributedString text = plain("Withdrawal confirmation pending");
    // Takes the rectangle of the second line and asks for the character one point inside its left
    // end. at(1) throws if the text did not wrap, and a point that hits nothing gives 0, which
    // fails the checks below.
    const auto secondLineStart = [&](LineBreakMode mode) {
        const TextLayout layout(text, {130, TextLayout::unlimited}, 0, mode);
        const Rect second = layout.rectsForRange({0, text.length()}).at(1);
        return layout.characterIndexAt({second.minX() + 1, second.midY()}).value_or(0);
    };
    EXPECT_EQ(secondLineStart(LineBreakMode::wordWrap), 11u);  // "confirmation"
    const std::size_t split = secondLineStart(LineBreakMode::charWrap);
    // "Withdrawal " fills 0 to 10 and "confirmation" 11 to 22. Breaking by characters fills the
    // first line further, so the second starts within the word.
    EXPECT_GT(split, 11u);
    EXPECT_LT(split, 23u);  // inside "confirmation"
}

TEST(TextLayoutTest, EmptyTextAndZeroSizedFontMeasureNothing) {
    // The braces matter: with round brackets C++ would read this line as the declaration of a
    // function.
    const TextLayout empty{AttributedString()};
    EXPECT_EQ(empty.size(), (Size{0, 0}));
    EXPECT_EQ(empty.lineCount(), 0u);
    EXPECT_FALSE(inkBounds(render(empty, {10, 10})).has_value());

    // This text has characters, but at size 0 they take no room and leave no ink.
    const TextLayout hidden(plain("Submit", Font::system(0)));
    EXPECT_EQ(hidden.size(), (Size{0, 0}));
    EXPECT_FALSE(inkBounds(render(hidden, {10, 10})).has_value());
}

TEST(TextLayoutTest, EmptyLinesTakeTheFontAndLineHeightOfTheirBreak) {
    const Font font = Font::system(14);
    // The break at the end opens a second, empty line, which adds a full line height.
    const TextLayout trailing(plain("Notice\n", font));
    EXPECT_EQ(trailing.lineCount(), 2u);
    EXPECT_NEAR(trailing.exactSize().height, 2 * font.lineHeight(), 1e-3);

    const Font big = Font::system(28);
    AttributedString blankLine("Title\n\nBody", {.font = font});
    // The breaks are at 5 and 6. The blank line takes its height from the one at 6, so it is as
    // tall as the big font while the lines around it keep theirs.
    blankLine.addAttributes({.font = big}, {6, 1});  // the second break, which ends the empty line
    EXPECT_NEAR(TextLayout(blankLine).exactSize().height, 2 * font.lineHeight() + big.lineHeight(), 1e-3);

    const TextLayout tall(plain("Notice\n", font, ParagraphStyle{.minimumLineHeight = 30}));
    // The minimum height also applies to the empty last line: 2 * 30 = 60.
    EXPECT_NEAR(tall.exactSize().height, 60, 1e-3);
}

// The cache gives a kept layout back only for the same text laid out the
// same way, and keeps the most recently used ones.
TEST(TextLayoutCacheTest, KeepsTheRecentLayoutsOfEqualTextsAndSettings) {
    TextLayoutCache cache(3);
    const AttributedString text("Equity 1,234.50");
    const auto kept = cache.layout(text, {200, 40}, 1, LineBreakMode::truncatingTail);
    // The text is a separate object with the same content, so the same pointer shows that the
    // cache compares values and not addresses.
    EXPECT_EQ(cache.layout(AttributedString("Equity 1,234.50"), {200, 40}, 1, LineBreakMode::truncatingTail), kept);

    struct Case {
        const char* name;
        AttributedString text;
        Size maxSize;
        std::size_t lines;
        std::optional<LineBreakMode> mode;
    };
    AttributedString coloured = text;
    coloured.addAttributes(TextAttributes{.foregroundColor = Color::rgba(1, 0, 0, 1)}, {0, 6});
    // Each case differs from the first request in one point only, so a failure names the part of
    // the key that was ignored.
    const Case others[] = {
        {"characters", AttributedString("Equity 1,234.51"), {200, 40}, 1, LineBreakMode::truncatingTail},
        {"attributes", coloured, {200, 40}, 1, LineBreakMode::truncatingTail},
        {"size", text, {60, 40}, 1, LineBreakMode::truncatingTail},
        {"lines", text, {200, 40}, 0, LineBreakMode::truncatingTail},
        {"mode", text, {200, 40}, 1, std::nullopt},
    };
    for (const Case& c : others) {
        SCOPED_TRACE(c.name);
        // A new cache for each case keeps both layouts well within its limit of 3, so nothing here
        // depends on what is pushed out.
        TextLayoutCache fresh(3);
        const auto layout = fresh.layout(c.text, c.maxSize, c.lines, c.mode);
        EXPECT_NE(layout, fresh.layout(text, {200, 40}, 1, LineBreakMode::truncatingTail));
        EXPECT_EQ(fresh.layout(c.text, c.maxSize, c.lines, c.mode), layout);
    }

    // Three more texts push out the least recently used one, not the one used again.
    const auto first = cache.layout(AttributedString("one"));
    cache.layout(AttributedString("two"));
    // The cache is full with the equity text, "one" and "two". Using "one" again makes it the most
    // recent, so "three" pushes out the equity text and "four" pushes out "two".
    EXPECT_EQ(cache.layout(AttributedString("one")), first);
    cache.layout(AttributedString("three"));
    cache.layout(AttributedString("four"));
    EXPECT_EQ(cache.layout(AttributedString("one")), first);
    // Asked for last, because a miss stores a new layout and pushes out another. The test still
    // holds the old layout, so the new one cannot turn up at the same address by chance.
    EXPECT_NE(cache.layout(text, {200, 40}, 1, LineBreakMode::truncatingTail), kept);

    // Cleared, it shapes every text again; what it handed out stays usable.
    cache.clear();
    EXPECT_NE(cache.layout(AttributedString("one")), first);
    EXPECT_GT(first->exactSize().width, 0);
}

}  // namespace
}  // namespace ui
