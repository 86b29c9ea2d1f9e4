/*
 * Checks text helpers for blank tests and trimming, format checks on user input, and lengths
 * weighted by character width. The weights are summed over UTF-16 units, though the texts are
 * passed as UTF-8, so an emoji counts as two units. The cutting function uses such weights to
 * shorten a text and must still end on a whole character.
 */
#include "Extension/NSString+Addition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(NSStringAdditionTest, EmptyBlankAndNullTexts) {
    EXPECT_TRUE(isNilOrEmptyForString(std::nullopt));
    EXPECT_TRUE(isNilOrEmptyForString(""));
    // Spaces count as content here, while isBlankString treats such a text as blank.
    EXPECT_FALSE(isNilOrEmptyForString("  "));

    EXPECT_EQ(stringByReplaceNullString(std::nullopt), "");
    EXPECT_EQ(stringByReplaceNullString(" \n a b \t"), "a b");
    EXPECT_EQ(stringByReplaceNullString(" \r\n "), "");
    // Trimming goes beyond ASCII: U+2028 is a line separator and U+0085 a next-line control.
    EXPECT_EQ(stringNotNil("\u2028x\u0085"), "x");

    EXPECT_TRUE(isBlankString(""));
    EXPECT_TRUE(isBlankString(" \t\r\n\u3000"));
    EXPECT_FALSE(isBlankString(" . "));
}

TEST(NSStringAdditionTest, EmailAddresses) {
    // "museum" has 6 letters and passes, 7 letters do not, so the last label is limited to 6.
    // Surrounding spaces are not trimmed before the check.
    const std::pair<std::string, bool> cases[] = {
        {"john.doe+fx@mail.example.com", true},
        {"a_b%c-d@sub-domain.co", true},
        {"x@y.museum", true},
        {"x@y.abcdefg", false},  // last label of 7 letters
        {"a@b@c.com", false},
        {"name@domain", false},
        {"name@.com", false},
        {"na me@domain.com", false},
        {"name@domain.com ", false},
        {"名字@domain.com", false},
        {"", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(isValidateEmail(text), valid);
    }
    EXPECT_EQ(removeSufferEmail("john.doe@mail.com"), "john.doe");
    EXPECT_EQ(removeSufferEmail("not an address"), "not an address");
}

TEST(NSStringAdditionTest, PatternsPhoneNumbersNicknamesAndDigits) {
    // The pattern is searched for anywhere in the text, ignoring case, unless it carries its own
    // anchors. A pattern that does not compile counts as no match instead of raising an error.
    EXPECT_TRUE(predicate("ab+c", "xxABBCxx"));
    EXPECT_FALSE(predicate("^abc$", "xabc"));
    EXPECT_FALSE(predicate("(unclosed", "(unclosed"));

    EXPECT_TRUE(isValidatePhoneNum("13800138000"));
    EXPECT_FALSE(isValidatePhoneNum("23800138000"));
    EXPECT_FALSE(isValidatePhoneNum("1380013800"));
    EXPECT_FALSE(isValidatePhoneNum("138001380001"));

    EXPECT_TRUE(isValidateNickname("Trader_01"));
    EXPECT_TRUE(isValidateNickname("交易员一号"));
    EXPECT_FALSE(isValidateNickname("交易员 一号"));
    EXPECT_FALSE(isValidateNickname("dash-name"));
    // U+9FA6 is a Chinese character in Unicode but lies outside the accepted range.
    EXPECT_FALSE(isValidateNickname("\u9FA6"));
    EXPECT_FALSE(isValidateNickname(""));

    // Empty text passes, so a caller that needs at least one digit must test for emptiness as
    // well.
    EXPECT_TRUE(isVailidAllNumbers(""));
    EXPECT_TRUE(isVailidAllNumbers("0123"));
    EXPECT_TRUE(isVailidAllNumbers("١٢٣"));  // Arabic-Indic digits
    EXPECT_FALSE(isVailidAllNumbers("12.5"));
    EXPECT_FALSE(isVailidAllNumbers(" 12"));
}

TEST(NSStringAdditionTest, WebAddresses) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"https://www.example.com", true},
        {"http://example.com:8080/path/to?x=1&y=2", true},
        {"www.example.com", true},
        {"www.", false},
        {"ftp://example.com", false},
        {"https://example.com/page#part", false},
        {"https://exa mple.com", false},
        {"example.com", false},
        {std::nullopt, false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text.value_or("absent"));
        EXPECT_EQ(isValidUrl(text), valid);
    }
}

TEST(NSStringAdditionTest, WeightsOfMixedTextsCountUtf16Units) {
    // Both ends of the double-weight range are exclusive: U+4E00 and U+9FFF weigh 1, U+4E01 weighs
    // 2. An emoji's two surrogates lie outside the range and add 1 each.
    EXPECT_EQ(numberOfStringInByte("\u4E00"), 1);
    EXPECT_EQ(numberOfStringInByte("\u4E01"), 2);
    EXPECT_EQ(numberOfStringInByte("\u9FFF"), 1);
    EXPECT_EQ(numberOfStringInByte("ab中"), 4);
    EXPECT_EQ(numberOfStringInByte("😀"), 2);

    EXPECT_EQ(stringCharLength("ab"), 2);
    // Here any non-ASCII unit weighs 2, so é counts 2 and an emoji's two surrogates make 4.
    EXPECT_EQ(stringCharLength("é中"), 4);
    EXPECT_EQ(stringCharLength("😀"), 4);

    EXPECT_EQ(integerNumberConvertByMixString("  "), 0);
    EXPECT_EQ(integerNumberConvertByMixString(""), 0);
    EXPECT_EQ(integerNumberConvertByMixString("ab"), 1);
    // The weight is halved and rounded up: "abc" weighs 3 and gives 2. Blank text gives 0,
    // although two spaces would otherwise give 1.
    EXPECT_EQ(integerNumberConvertByMixString("abc"), 2);
    EXPECT_EQ(integerNumberConvertByMixString("中文"), 2);
    EXPECT_EQ(integerNumberConvertByMixString("中 a"), 2);
    EXPECT_EQ(integerNumberConvertByMixString("😀"), 2);
}

TEST(NSStringAdditionTest, CutsByWeightWithoutSplittingACharacter) {
    EXPECT_EQ(subStringByByteWithIndex("abcdef", 3), "abc");
    // Characters are taken until their weight reaches the index: the first brings 2, the second 4,
    // which passes 3 and stops the cut.
    EXPECT_EQ(subStringByByteWithIndex("中文字", 3), "中文");  // may weigh one more than the index
    EXPECT_EQ(subStringByByteWithIndex("中文字", 4), "中文");
    EXPECT_EQ(subStringByByteWithIndex("ab", 10), "ab");
    // The weight reaches 2 between the emoji's two surrogates; the second is kept too, since half
    // a pair is not a character.
    EXPECT_EQ(subStringByByteWithIndex("a😀b", 2), "a😀");
    EXPECT_EQ(subStringByByteWithIndex("", 2), "");
}

TEST(NSStringAdditionTest, LineFeedsBecomeSpaces) {
    // The carriage return and the line feed each become a space, hence the two spaces after
    // "first"; the ends are trimmed.
    EXPECT_EQ(replaceLineFeedCharacter("\n first\r\nsecond\nthird \n"), "first  second third");
}

}  // namespace
