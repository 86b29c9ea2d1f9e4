/*
 * Checks the conversions between UTF-16 units and UTF-8 byte offsets, then the attributed string,
 * whose text is UTF-8 while its length and ranges count UTF-16 units. Ranges are written as start
 * and length. The runs cover the text without gaps, and neighbours with equal attributes are
 * joined, so the number of runs is itself a check. One sample string with characters of one to
 * four bytes serves both groups of tests, so that mixing up bytes, units and characters gives
 * different numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/text/AttributedString.h"
#include "ui/text/Utf16.h"

namespace ui {
namespace {

// "a", "é" (2 bytes), "中" (3 bytes), "😀" (4 bytes, a surrogate pair), "b".
constexpr const char* kMixed = "a\u00E9\u4E2D\U0001F600b";

TEST(Utf16Test, CountsAndConvertsUnitsOfEveryCharacterWidth) {
    EXPECT_EQ(utf16::length(""), 0u);
    EXPECT_EQ(utf16::length("abc"), 3u);
    // Five characters, 11 bytes, 6 units: only the emoji takes two units.
    EXPECT_EQ(utf16::length(kMixed), 6u);
    // A flag is two characters outside the basic plane.
    EXPECT_EQ(utf16::length("\U0001F1EC\U0001F1E7"), 4u);

    struct Case {
        std::size_t unit;
        std::size_t byte;
    };
    // Each pair is a character boundary, and the conversion must hold in both directions. Unit 4
    // is left out because it falls inside the emoji and has no byte offset of its own.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 6}, Case{5, 10}, Case{6, 11}}) {
        EXPECT_EQ(utf16::toUtf8Offset(kMixed, c.unit), c.byte) << c.unit;
        EXPECT_EQ(utf16::toUtf16Offset(kMixed, c.byte), c.unit) << c.byte;
    }
}

TEST(Utf16Test, PositionsInsideACharacterSnapToItsStart) {
    EXPECT_EQ(utf16::toUtf8Offset(kMixed, 4), 6u);    // between the halves of the emoji
    EXPECT_EQ(utf16::toUtf16Offset(kMixed, 8), 3u);   // inside the emoji's bytes
    EXPECT_EQ(utf16::toUtf16Offset(kMixed, 4), 2u);   // inside "中"
    EXPECT_EQ(utf16::toUtf8Offset(kMixed, 99), 11u);  // past the end
    EXPECT_EQ(utf16::toUtf16Offset(kMixed, 99), 6u);
    // Malformed bytes count one unit each and never stop the count.
    EXPECT_EQ(utf16::length("a\xFF\xF0\x9F!"), 5u);
}

// Attributes not named here stay unset, so adding red to bold text changes the colour and leaves
// the font.
TextAttributes red() { return {.foregroundColor = Color::rgba(1, 0, 0)}; }
TextAttributes bold() { return {.font = Font::system(14, FontWeight::bold)}; }

TEST(AttributedStringTest, RangesCountUtf16UnitsAcrossEmojiAndCjk) {
    AttributedString text(kMixed);
    ASSERT_EQ(text.length(), 6u);
    text.addAttributes(red(), {3, 2});  // the emoji

    // The optional second argument receives the whole run around the index, so asking at unit 2
    // yields the range from 0 to 3.
    TextRange run;
    EXPECT_EQ(text.attributesAt(3, &run), red());
    EXPECT_EQ(run, (TextRange{3, 2}));
    EXPECT_EQ(text.attributesAt(4), red());
    EXPECT_EQ(text.attributesAt(2, &run), TextAttributes{});
    EXPECT_EQ(run, (TextRange{0, 3}));
    EXPECT_EQ(text.attributesAt(5, &run), TextAttributes{});
    EXPECT_EQ(run, (TextRange{5, 1}));

    EXPECT_EQ(text.rangeOf("\U0001F600"), (TextRange{3, 2}));
    EXPECT_EQ(text.rangeOf("b"), (TextRange{5, 1}));
    // The search starts at unit 1, past the only match.
    EXPECT_EQ(text.rangeOf("a", 1), std::nullopt);
    EXPECT_EQ(text.rangeOf(""), std::nullopt);
}

TEST(AttributedStringTest, RunsSplitWhereAttributesChangeAndMergeWhenEqualAgain) {
    AttributedString text("0123456789", bold());
    text.addAttributes(red(), {2, 3});
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1].range, (TextRange{2, 3}));
    TextAttributes boldRed = bold();
    // Builds the expected mix: attributes set in the argument are laid over those already there.
    boldRed.merge(red());
    EXPECT_EQ(text.runs()[1].attributes, boldRed);

    // The same colour on the neighbouring range joins the runs.
    text.addAttributes(red(), {5, 2});
    // Still three: bold on 0 to 2, bold red on 2 to 7, bold on 7 to 10.
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1].range, (TextRange{2, 5}));

    // Taking the colour off again leaves one run.
    text.removeAttribute(TextAttributeKey::foregroundColor, {0, 10});
    ASSERT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text.runs()[0], (AttributedString::Run{{0, 10}, bold()}));
}

TEST(AttributedStringTest, SetReplacesEveryAttributeWhileAddKeepsTheOthers) {
    AttributedString text("Pay 10 now", bold());
    text.addAttributes(red(), {4, 2});
    EXPECT_TRUE(text.attributesAt(4).font.has_value());
    EXPECT_EQ(text.attributesAt(4).foregroundColor, Color::rgba(1, 0, 0));

    // Setting discards what was there, so the font is lost on "10" while the text on either side
    // stays bold.
    text.setAttributes(red(), {4, 2});
    EXPECT_FALSE(text.attributesAt(4).font.has_value());
    EXPECT_EQ(text.attributesAt(4), red());
    EXPECT_EQ(text.attributesAt(3), bold());
    EXPECT_EQ(text.runs().size(), 3u);

    // An empty range changes nothing.
    const AttributedString before = text;
    text.setAttributes({}, {2, 0});
    EXPECT_EQ(text, before);
}

TEST(AttributedStringTest, AppendShiftsRunsAndJoinsEqualNeighbours) {
    AttributedString text("Price ", bold());
    text.append(AttributedString("\u4E2D\U0001F600", bold()));  // "中😀": 3 units
    text.append(AttributedString(" up", red()));
    EXPECT_EQ(text.string(), "Price \u4E2D\U0001F600 up");
    EXPECT_EQ(text.length(), 12u);
    // The 6 units of "Price " and the 3 appended ones are both bold and join into one run of 9;
    // the red run starts right after it.
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[0].range, (TextRange{0, 9}));
    EXPECT_EQ(text.runs()[1], (AttributedString::Run{{9, 3}, red()}));

    // Appending nothing must not leave an empty run behind.
    text.append(AttributedString());
    EXPECT_EQ(text.runs().size(), 2u);
}

TEST(AttributedStringTest, SubstringKeepsAttributesAndNeverCutsACharacter) {
    AttributedString text(kMixed);
    // Attributes may begin or end between the halves of a character; only cutting the text there
    // is ruled out.
    text.addAttributes(red(), {1, 3});  // "é中" and the emoji's first half

    // Runs are counted from the start of the piece: the red part that ended at unit 4 now ends at
    // 2, and the emoji's second half is a run of its own.
    const AttributedString middle = text.substring({2, 3});
    EXPECT_EQ(middle.string(), "\u4E2D\U0001F600");
    EXPECT_EQ(middle.length(), 3u);
    ASSERT_EQ(middle.runs().size(), 2u);
    EXPECT_EQ(middle.runs()[0], (AttributedString::Run{{0, 2}, red()}));
    EXPECT_EQ(middle.runs()[1].range, (TextRange{2, 1}));

    // A range ending between the emoji's halves stops before the emoji.
    const AttributedString cut = text.substring({0, 4});
    EXPECT_EQ(cut.string(), "a\u00E9\u4E2D");
    EXPECT_EQ(cut.length(), 3u);
    // The runs have to shrink with the text: had they kept the requested 4 units, the last one
    // would reach past the end.
    EXPECT_EQ(cut.runs().back().range.end(), 3u);
}

TEST(AttributedStringTest, EnumerateRunsCutsRunsToTheRange) {
    AttributedString text("abcdef");
    text.addAttributes(red(), {2, 2});
    std::vector<TextRange> seen;
    // Units 1 to 4 are asked for, so the outer runs are cut to one unit each, while positions
    // still count from the start of the whole text.
    text.enumerateRuns({1, 4}, [&](const TextAttributes&, TextRange range) { seen.push_back(range); });
    EXPECT_EQ(seen, (std::vector<TextRange>{{1, 1}, {2, 2}, {4, 1}}));
}

TEST(AttributedStringTest, RangesPastTheEndThrow) {
    AttributedString text("abc");
    // The index equal to the length is already out of range, as no character stands there.
    EXPECT_THROW(text.attributesAt(3), std::out_of_range);
    EXPECT_THROW(text.addAttributes(red(), {2, 2}), std::out_of_range);
    // Even an empty range throws when it starts past the end.
    EXPECT_THROW(text.substring({4, 0}), std::out_of_range);
    // The largest possible length must be refused, not shortened to the end of the text.
    EXPECT_THROW(text.removeAttribute(TextAttributeKey::font, {0, static_cast<std::size_t>(-1)}), std::out_of_range);
    // The failed calls left the runs unsplit.
    EXPECT_EQ(text.runs().size(), 1u);
}

TEST(AttributedStringTest, MalformedUtf8IsReplacedSoIndicesStayConsistent) {
    const AttributedString text("a\xFF!");
    // The bad byte becomes U+FFFD, which is one unit, the same as the unit counted for a malformed
    // byte, so the indices do not shift.
    EXPECT_EQ(text.string(), "a\uFFFD!");
    EXPECT_EQ(text.length(), 3u);
}

TEST(AttributedStringTest, AttachmentIsOneObjectReplacementCharacter) {
    auto attachment = std::make_shared<TextAttachment>(TextAttachment{Rect(0, -2, 16, 16), nullptr});
    const AttributedString text = AttributedString::attachment(attachment, bold());
    EXPECT_EQ(text.string(), "\uFFFC");
    // U+FFFC takes three bytes in UTF-8 but one unit, so an attachment occupies a single index.
    EXPECT_EQ(text.length(), 1u);
    // Pointers are compared: the string refers to the same attachment object, with the given font
    // kept beside it.
    EXPECT_EQ(text.attributesAt(0).attachment, attachment);
    EXPECT_EQ(text.attributesAt(0).font, bold().font);
}

}  // namespace
}  // namespace ui
