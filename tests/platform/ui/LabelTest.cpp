/*
 * Labels are measured and drawn, and the measured sizes are compared with the ink, the pixels that
 * the text really leaves on the rendered screen. A test usually makes a label that is on no screen
 * yet, gives it a frame, and passes it to the fixture's ink helper, which shows it and returns the
 * bounds of what was drawn. The label stays on the screen afterwards, so loops take it off before
 * the next one is drawn. The last test works without the screen and compares snapshots of a
 * changed label with those of a fresh one, pixel by pixel.
 */
#include "ControlTestSupport.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using ui::AttributedString;
using ui::Color;
using ui::Font;
using ui::Label;
using ui::LineBreakMode;
using ui::Rect;
using ui::Size;
using ui::TextAlignment;
using ui::TextAttributes;

// The tests count on this text needing more than two lines at widths of 150 and 160 points, and on
// it being far wider than 120 points in one line.
const std::string kLongLabelText =
    "Your order to buy 2 lots of EURUSD at 1.08452 was filled; margin in use is now 1,204.50 USD.";

class LabelTest : public ui::test::ScreenTest {
protected:
    // The size of 17 is what linesIn divides by, so a label given another font can't be counted
    // with it. The label gets no frame here and is not yet on the screen.
    std::shared_ptr<Label> makeLabel(const std::string& text, int lines = 1) {
        auto label = std::make_shared<Label>();
        label->setText(text);
        label->setFont(Font::system(17));
        label->setTextColor(Color::black());
        label->setNumberOfLines(lines);
        return label;
    }

    // The lines that a height holds, in the label's font.
    static int linesIn(double height) { return static_cast<int>(std::lround(height / Font::system(17).lineHeight())); }

    // The ink of the label alone on the screen.
    Rect inkOf(const std::shared_ptr<Label>& label) {
        // The label is left on the screen, so a second label shown without removing the first
        // would add its ink to the result.
        show(label);
        const auto ink = ui::test::inkBounds(render());
        EXPECT_TRUE(ink.has_value()) << "nothing drawn";
        // With no ink the expectation above has already failed; the empty rectangle lets the test
        // run on and report its other checks instead of reading an empty optional.
        return ink.value_or(Rect());
    }

    // One unit of slack on each side allows for soft glyph edges and for ink bounds that fall on
    // whole pixels. This catches ink that spills out, not ink that is too small, so tests that
    // care about missing text check its extent themselves.
    static void expectInside(const Rect& ink, const Rect& frame) {
        EXPECT_GE(ink.minX(), frame.minX() - 1);
        EXPECT_LE(ink.maxX(), frame.maxX() + 1);
        EXPECT_GE(ink.minY(), frame.minY() - 1);
        EXPECT_LE(ink.maxY(), frame.maxY() + 1);
    }
};

TEST_F(LabelTest, OneLineMeasuresWhatItDraws) {
    auto label = makeLabel("Margin 1,234.50 USD");
    label->setFrame({20, 30, 0, 0});
    // The frame starts with an origin and no size, so the size compared below comes wholly from
    // measuring the text.
    label->sizeToFit();
    const Rect frame = label->frame();
    EXPECT_EQ(frame.size, label->intrinsicContentSize());
    EXPECT_EQ(linesIn(frame.height()), 1);

    const Rect ink = inkOf(label);
    expectInside(ink, frame);
    // The ink reaches across the measured width: nothing measured is left blank.
    EXPECT_LE(ink.minX(), frame.minX() + 3);
    EXPECT_GE(ink.maxX(), frame.maxX() - 3);
    // A line's height includes room above and below the glyphs, so the ink can't fill it; 60
    // percent is enough to show that real glyphs were drawn.
    EXPECT_GE(ink.height(), frame.height() * 0.6);
}

TEST_F(LabelTest, ManyLinesMeasureWhatTheyDraw) {
    struct Case {
        int numberOfLines;
        int expectedLines;  // 0: more than two
    };
    // Zero lines means as many as the text needs. The other two cases cap the same text at two
    // lines and at one.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{1, 1}}) {
        SCOPED_TRACE("numberOfLines " + std::to_string(c.numberOfLines));
        auto label = makeLabel(kLongLabelText, c.numberOfLines);
        // The height of 0 sets no limit here: the result is still as high as the lines allowed,
        // and only the width of 160 makes the text wrap.
        const Size size = label->sizeThatFits({160, 0});
        label->setFrame({20, 30, size.width, size.height});
        const int lines = linesIn(size.height);
        if (c.expectedLines > 0) {
            EXPECT_EQ(lines, c.expectedLines);
        } else {
            EXPECT_GT(lines, 2);
        }
        EXPECT_LE(size.width, 160);

        const Rect ink = inkOf(label);
        expectInside(ink, label->frame());
        // Ink bands are counted on the drawn screen, so this ties the number of lines worked out
        // from the measured height to the number really painted.
        EXPECT_EQ(ui::test::inkBands(render()), lines);
        // The last line's ink comes down into the last measured line.
        EXPECT_GT(ink.maxY(), label->frame().maxY() - Font::system(17).lineHeight());
        // The next pass counts bands over the whole screen, so this label must be gone by then.
        label->removeFromSuperview();
    }
}

TEST_F(LabelTest, LinesThatDoNotFitTheBoundsAreLeftOut) {
    auto label = makeLabel(kLongLabelText, 0);
    const double lineHeight = Font::system(17).lineHeight();
    // Two and a half lines of height leave the third line only half its room. It must be left out
    // whole rather than cut through, which leaves two bands of ink.
    label->setFrame({20, 30, 160, std::floor(lineHeight * 2.5)});
    const Rect ink = inkOf(label);
    EXPECT_EQ(ui::test::inkBands(render()), 2);
    expectInside(ink, label->frame());
}

TEST_F(LabelTest, TextWiderThanTheLabelIsCutAtItsEdge) {
    for (LineBreakMode mode :
         {LineBreakMode::truncatingTail, LineBreakMode::truncatingMiddle, LineBreakMode::clipping}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto label = makeLabel(kLongLabelText);
        label->setLineBreakMode(mode);
        label->setFrame({20, 30, 120, 30});
        const Rect ink = inkOf(label);
        EXPECT_EQ(ui::test::inkBands(render()), 1);
        EXPECT_LE(ink.maxX(), label->frame().maxX() + 1);
        // At least 100 of the 120 points carry ink, so the text is cut close to the edge and not
        // dropped or shortened far more than needed.
        EXPECT_GT(ink.width(), 100);
        label->removeFromSuperview();
    }
}

TEST_F(LabelTest, TextIsCentredVerticallyAndPlacedByAlignment) {
    struct Case {
        TextAlignment alignment;
        double expectedInkMidXOffset;  // from the frame's middle, in half the free width
    };
    for (const Case& c :
         {Case{TextAlignment::left, -1}, Case{TextAlignment::center, 0}, Case{TextAlignment::right, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto label = makeLabel("Equity");
        label->setTextAlignment(c.alignment);
        // The width is taken from the text itself, before the label gets a frame much wider than
        // it.
        const double textWidth = label->intrinsicContentSize().width;
        label->setFrame({20, 100, 300, 90});
        const Rect ink = inkOf(label);
        const Rect frame = label->frame();
        EXPECT_NEAR(ink.midY(), frame.midY(), 4);
        // This is the space on one side of centred text. If the text were 50 wide in this 300 wide
        // frame, it would be 125, and left-aligned ink would have its middle at 170 - 125 = 45,
        // half a text width in from the edge at 20.
        const double freeHalf = (frame.width() - textWidth) / 2;
        EXPECT_NEAR(ink.midX(), frame.midX() + c.expectedInkMidXOffset * freeHalf, 3);
        label->removeFromSuperview();
    }
}

TEST_F(LabelTest, ShrinksTheFontToFitDownToTheMinimumScale) {
    auto label = makeLabel("Balance 12,345,678.90");
    const double naturalWidth = label->intrinsicContentSize().width;
    // Half the natural width calls for a scale near 0.5. The minimum set below is 0.3, so it does
    // not come into play yet.
    label->setFrame({20, 30, std::floor(naturalWidth / 2), 30});
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.3);
    EXPECT_NEAR(label->currentFontScale(), 0.5, 0.03);
    EXPECT_LE(label->currentFontScale() * naturalWidth, label->frame().width() + 1);
    // Measuring stays at the real font size.
    EXPECT_EQ(label->intrinsicContentSize().width, naturalWidth);

    const Rect ink = inkOf(label);
    expectInside(ink, label->frame());
    EXPECT_GT(ink.width(), label->frame().width() * 0.8);

    // The text still needs about 0.5 to fit, but the minimum now lies above that, so the scale
    // stops at exactly 0.8.
    label->setMinimumScaleFactor(0.8);
    EXPECT_DOUBLE_EQ(label->currentFontScale(), 0.8);
    // With room to spare the scale returns to 1; the font is never enlarged to fill the label.
    label->setFrame({20, 30, naturalWidth + 1, 30});
    EXPECT_DOUBLE_EQ(label->currentFontScale(), 1);
}

// A one-line text too wide for its label shrinks as far as the minimum scale
// lets it and no further: below that it is cut, as a person would see it.
TEST_F(LabelTest, ShrinkingToFitFitsShrinksAndStopsAtTheMinimumScale) {
    struct Case {
        const char* name;
        bool adjusts;
        double widthShare;  // of the text's natural width
        double minimumScale;
        double expectedScale;
        bool cutShort;
    };
    // The frame is the natural width times the share, so the share is also the scale that would
    // just fit. A share of 0.7 gives 0.7, while 0.3 is held at the minimum of 0.5 and leaves the
    // text cut; a share above 1 leaves the font as it is.
    const Case cases[] = {
        {"fits", true, 1.02, 0.5, 1, false},
        {"shrinks", true, 0.7, 0.5, 0.7, false},
        {"stops at the minimum and is cut", true, 0.3, 0.5, 0.5, true},
        {"does not adjust", false, 0.7, 0.5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto label = makeLabel("Bid 42,511.35");
        const double naturalWidth = label->intrinsicContentSize().width;
        label->setAdjustsFontSizeToFitWidth(c.adjusts);
        label->setMinimumScaleFactor(c.minimumScale);
        label->setFrame({20, 30, std::floor(naturalWidth * c.widthShare), 30});
        EXPECT_NEAR(label->currentFontScale(), c.expectedScale, 0.03);
        EXPECT_EQ(label->isTextCutShort(), c.cutShort);
        // The ink is checked for the labels that adjust, including the one held at its minimum,
        // whose cut text must still stay inside the frame.
        if (c.adjusts) expectInside(inkOf(label), label->frame());
        label->removeFromSuperview();
    }
}

TEST_F(LabelTest, IntrinsicSizeWrapsAtThePreferredWidthOnlyWithSeveralLines) {
    auto label = makeLabel(kLongLabelText, 0);
    // Before a preferred width is set, even a label with unlimited lines measures as one long
    // line.
    const Size oneLine = label->intrinsicContentSize();
    EXPECT_EQ(linesIn(oneLine.height), 1);
    label->setPreferredMaxLayoutWidth(150);
    const Size wrapped = label->intrinsicContentSize();
    EXPECT_LE(wrapped.width, 150);
    EXPECT_GT(linesIn(wrapped.height), 2);
    // The preferred width gives the same size as asking for what fits in 150 points, and the
    // height of 10 passed here does not cut the result down.
    EXPECT_EQ(wrapped, label->sizeThatFits({150, 10}));

    // A label of one line can't wrap, so the preferred width still set on it must have no effect.
    label->setNumberOfLines(1);
    EXPECT_EQ(label->intrinsicContentSize(), oneLine);
    EXPECT_EQ(Label().intrinsicContentSize(), Size());
}

TEST_F(LabelTest, AttributedTextKeepsItsOwnAttributesAndTakesTheLabelsElsewhere) {
    auto label = makeLabel("");
    label->setFont(Font::system(15));
    label->setTextColor(Color::rgb255(20, 30, 40));
    AttributedString text("Pay 10 now");
    // The range starts at character 4 and is 2 long, so it covers the "10" in "Pay 10 now". The
    // characters around it get no attributes and must take the label's font and colour.
    text.setAttributes(TextAttributes{.font = Font::system(13), .foregroundColor = Color::rgb255(255, 0, 0)}, {4, 2});
    label->setAttributedText(text);
    EXPECT_EQ(label->text(), "Pay 10 now");

    const AttributedString shown = label->attributedText();
    EXPECT_EQ(shown.attributesAt(0).font, Font::system(15));
    EXPECT_EQ(shown.attributesAt(0).foregroundColor, Color::rgb255(20, 30, 40));
    EXPECT_EQ(shown.attributesAt(4).font, Font::system(13));
    EXPECT_EQ(shown.attributesAt(4).foregroundColor, Color::rgb255(255, 0, 0));

    label->setText("Plain");
    // Plain text replaces the attributed text entirely: one run is left, in the label's own font
    // of 15 and without the 13 point part.
    EXPECT_EQ(label->attributedText().runs().size(), 1u);
    EXPECT_EQ(label->attributedText().attributesAt(0).font, Font::system(15));
}

TEST_F(LabelTest, HighlightedLabelDrawsInItsHighlightedColour) {
    auto label = makeLabel("Highlighted");
    label->setHighlightedTextColor(Color::white());
    label->setFrame({20, 30, 200, 30});
    label->setHighlighted(true);
    // The comma operator shows the label before rendering it. White text on the screen leaves no
    // ink that can be found, so finding none means the highlighted colour was used and not the
    // black one.
    EXPECT_FALSE(ui::test::inkBounds((show(label), render())).has_value());
    label->setHighlighted(false);
    EXPECT_TRUE(ui::test::inkBounds(render()).has_value());
}

// Labels keep the layouts they drew and measured; any change of what a label
// shows or where must show in its next drawing and measure as on a fresh label.
TEST_F(LabelTest, ChangesAfterDrawingShowAsOnAFreshLabel) {
    struct Change {
        const char* name;
        std::function<void(Label&)> apply;
    };
    // An entry is applied both to a label that was already drawn and to a fresh one, so it must do
    // the same thing each time and keep no state of its own.
    const Change changes[] = {
        {"text", [](Label& l) { l.setText("Equity 27,385.60 USD"); }},
        {"colour", [](Label& l) { l.setTextColor(Color::rgba(0.9, 0.1, 0.1, 1)); }},
        {"font", [](Label& l) { l.setFont(Font::system(13, ui::FontWeight::bold)); }},
        {"alignment", [](Label& l) { l.setTextAlignment(TextAlignment::right); }},
        {"lines", [](Label& l) { l.setNumberOfLines(0); }},
        {"line break", [](Label& l) { l.setLineBreakMode(LineBreakMode::truncatingHead); }},
        {"attributed",
         [](Label& l) { l.setAttributedText(AttributedString("Balance", TextAttributes{.font = Font::system(20)})); }},
        {"narrower", [](Label& l) { l.setFrame({0, 0, 150, 120}); }},
        {"shrinks to fit",
         [](Label& l) {
             l.setAdjustsFontSizeToFitWidth(true);
             l.setMinimumScaleFactor(0.5);
         }},
        {"highlighted",
         [](Label& l) {
             l.setHighlightedTextColor(Color::rgba(0.1, 0.6, 0.2, 1));
             l.setHighlighted(true);
         }},
    };
    // Both labels of a pair come from here, so they differ only in having been drawn and measured
    // before the change.
    const auto makeDrawn = [this] {
        auto label = makeLabel(kLongLabelText, 2);
        label->setFrame({0, 0, 300, 120});
        return label;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto drawnBefore = makeDrawn();
        const auto before = ui::Renderer::snapshot(*drawnBefore, 1);
        // The result is not needed. The call makes the label measure itself before the change, so
        // a layout kept from measuring could show up as stale below.
        drawnBefore->intrinsicContentSize();
        change.apply(*drawnBefore);
        const auto fresh = makeDrawn();
        change.apply(*fresh);
        EXPECT_EQ(drawnBefore->intrinsicContentSize(), fresh->intrinsicContentSize());
        EXPECT_EQ(drawnBefore->sizeThatFits({120, 0}), fresh->sizeThatFits({120, 0}));
        const auto later = ui::Renderer::snapshot(*drawnBefore, 1);
        const auto expected = ui::Renderer::snapshot(*fresh, 1);
        // Every change shows: a layout kept for the text as it was must not come back.
        bool changed = false;
        // The search stops at the first pixel that differs. Without it, a change that had no
        // effect on either label would pass the comparison with the fresh one.
        for (int y = 0; y < 120 && !changed; ++y) {
            for (int x = 0; x < 300 && !changed; ++x) changed = later->colorAtPixel(x, y) != before->colorAtPixel(x, y);
        }
        EXPECT_TRUE(changed);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 300; ++x) {
                // Colours must be exactly equal. The assertion leaves the test at the first
                // difference instead of reporting up to 300 x 120 = 36,000 pixels.
                ASSERT_EQ(later->colorAtPixel(x, y), expected->colorAtPixel(x, y)) << x << ", " << y;
            }
        }
    }
}

}  // namespace
