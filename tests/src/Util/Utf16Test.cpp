/*
 * Checks the conversion between UTF-8 and UTF-16 and the splitting of UTF-16 text into visible
 * characters. The unit counts must agree with the ui text code even for malformed bytes, since
 * offsets counted by one side would otherwise miss their place in the other's text.
 */
#include "Util/Utf16.h"
#include "ui/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Utf16Test, ConversionHasAsManyUnitsAsThePlatformCounts) {
    const std::string texts[] = {"", "abc", "é", "中文", "😀", "a😀b", "a\x80z", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80"};
    for (const auto& text : texts) {
        EXPECT_EQ(utf16::fromUtf8(text).size(), ui::utf16::length(text)) << text;
    }
    // One unit each for a and b, two for the surrogate pair.
    EXPECT_EQ(utf16::fromUtf8("a😀b").size(), 4u);
}

TEST(Utf16Test, ConvertsBothWaysAndReplacesWhatIsNotUtf8) {
    const std::string mixed = "a é 中 😀 🇨🇳";
    EXPECT_EQ(utf16::toUtf8(utf16::fromUtf8(mixed)), mixed);
    EXPECT_EQ(utf16::fromUtf8("😀"), (std::u16string{0xD83D, 0xDE00}));
    // a stray continuation byte, a cut sequence, an overlong encoding, an encoded surrogate
    EXPECT_EQ(utf16::fromUtf8("a\x80z"), u"a\uFFFDz");
    // The count of replacements matters as well: the cut sequence gives one per byte, the two
    // cases after it one for the whole.
    EXPECT_EQ(utf16::fromUtf8("\xE4\xB8"), u"\uFFFD\uFFFD");
    EXPECT_EQ(utf16::fromUtf8("\xC0\xAF"), u"\uFFFD");
    EXPECT_EQ(utf16::fromUtf8("\xED\xA0\x80"), u"\uFFFD");
    // A high surrogate without its low half is replaced alone, and the b after it is kept.
    EXPECT_EQ(utf16::toUtf8(std::u16string{u'a', 0xD83D, u'b'}), "a\uFFFDb");
}

std::vector<std::u16string> pieces(const std::string& text) {
    const std::u16string units = utf16::fromUtf8(text);
    std::vector<std::u16string> result;
    // The loop ends only because each sequence end lies beyond its start.
    for (std::size_t start = 0; start < units.size();) {
        const std::size_t end = utf16::composedCharacterSequenceEnd(units, start);
        result.push_back(units.substr(start, end - start));
        start = end;
    }
    return result;
}

TEST(Utf16Test, ComposedCharacterSequencesKeepWhatAPersonSeesAsOneCharacter) {
    EXPECT_EQ(pieces("ab").size(), 2u);
    EXPECT_EQ(pieces("e\u0301x").size(), 2u);                     // combining accent
    EXPECT_EQ(pieces("1\uFE0F\u20E3").size(), 1u);                // keycap
    EXPECT_EQ(pieces("👍🏽").size(), 1u);                          // skin tone
    EXPECT_EQ(pieces("👨\u200D👩\u200D👧").size(), 1u);            // family joined by zero-width joiners
    // Four regional indicators in a row pair up from the left.
    EXPECT_EQ(pieces("🇨🇳🇺🇸").size(), 2u);                        // two flags
    EXPECT_EQ(pieces("\r\n\n").size(), 2u);
    EXPECT_EQ(pieces("a\u200Db").size(), 2u);                     // a joiner joins pictographs only
}

}  // namespace
