/*
 * Feeds literal texts to the string predicates and to the two text transformations, and compares
 * the answers with results written out by hand. The predicates take a text that may be absent, and
 * the first one takes any JSON value, so absent and non-text inputs are covered along with empty
 * ones. The larger rules are tables of input and verdict, walked by one loop that names the row on
 * failure.
 */
#include "Extension/NSString+Extension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using nlohmann::ordered_json;

TEST(NSStringExtensionTest, EffectiveStringsAreNonEmptyTextsOtherThanPlaceholders) {
    EXPECT_TRUE(judgeStringIsEffectiveWith("abc"));
    EXPECT_TRUE(judgeStringIsEffectiveWith(" "));
    // Placeholders are matched with their exact case: "Null" counts as real text although "null"
    // and "NULL" do not.
    EXPECT_TRUE(judgeStringIsEffectiveWith("Null"));
    EXPECT_FALSE(judgeStringIsEffectiveWith(""));
    EXPECT_FALSE(judgeStringIsEffectiveWith("null"));
    EXPECT_FALSE(judgeStringIsEffectiveWith("nil"));
    EXPECT_FALSE(judgeStringIsEffectiveWith("NULL"));
    EXPECT_FALSE(judgeStringIsEffectiveWith("NSNull"));
    // JSON null, a number and an array are refused because they are not texts, even when, as here,
    // the array holds an effective one.
    EXPECT_FALSE(judgeStringIsEffectiveWith(ordered_json()));
    EXPECT_FALSE(judgeStringIsEffectiveWith(ordered_json(12)));
    EXPECT_FALSE(judgeStringIsEffectiveWith(ordered_json::array({"a"})));
}

TEST(NSStringExtensionTest, PasswordRule) {
    // Length runs from 8 to 24 inclusive, so 7 and 25 characters fail with otherwise valid
    // letters. The row ending in a line break guards against a pattern whose end anchor would
    // accept a final newline.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"abcdefgh", true},
        {std::string(24, '7'), true},
        {"Aa1~!/@#$%^&*()-_=+|[{}]", true},   // 24 characters, all punctuation allowed
        {"Aa1~!/@#$%^&*()-_=+|[{}];", false},  // 25
        {";:'\",<.>?-", true},
        {"abcdefg", false},
        {std::string(25, 'a'), false},
        {"abcd efgh", false},
        {"abcd\\efgh", false},
        {"abcd`efgh", false},
        {"abcdéfgh", false},
        {"abcdefgh\n", false},
        {"", false},
        {std::nullopt, false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text.value_or("absent"));
        EXPECT_EQ(judgeStringIsValidPwdWith(text), valid);
    }
}

TEST(NSStringExtensionTest, SpecialCharactersAreAsciiPunctuationWithoutBackslash) {
    EXPECT_TRUE(judgeStringContainSpecialCharactersWith("user_name"));
    EXPECT_TRUE(judgeStringContainSpecialCharactersWith("a{b"));
    EXPECT_TRUE(judgeStringContainSpecialCharactersWith("x/"));
    EXPECT_FALSE(judgeStringContainSpecialCharactersWith("back\\slash"));
    EXPECT_FALSE(judgeStringContainSpecialCharactersWith("plain name 中文"));
    EXPECT_FALSE(judgeStringContainSpecialCharactersWith("fullwidth\uFF01"));
    EXPECT_FALSE(judgeStringContainSpecialCharactersWith(std::nullopt));
}

TEST(NSStringExtensionTest, EmojiTest) {
    // The circled digits U+278B to U+2792 are exempt only as the whole text: one alone is no
    // emoji, but two together, or one after a pictograph, are reported.
    const std::pair<std::string, bool> cases[] = {
        {"hi \U0001F600", true},          // a pictograph outside the basic plane
        {"\u00A9", true},                 // a single symbol
        {"1\uFE0F\u20E3", true},          // keycap sequence
        {"#\u20E3", true},
        {"\u2764\uFE0F", true},           // emoji presentation
        {"\u261D\U0001F3FB", true},       // a basic-plane base with a skin tone: second unit U+D83C
        {"\u278B", false},                // dingbat digit, no emoji
        {"\u2792", false},
        {"\u2791\u2793", true},
        {"\U0001F600\u278B", true},
        {"中文和English", false},
        {"\u2B50", true},
        {"\u2B06", true},
        {"\u2935", true},
        {"\u3299", true},
        {"\u3030", true},
        {"\U0001D11E", true},             // musical symbol, in the emoji block range
        {"\U00020000", false},            // CJK ideograph outside the basic plane
        {"e\u0301", false},
        {"", false},
    };
    for (const auto& [text, emoji] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(judgeStringContainEmojiWith(text), emoji);
    }
    EXPECT_FALSE(judgeStringContainEmojiWith(std::nullopt));
}

TEST(NSStringExtensionTest, TrimRemovesOuterWhiteSpaceAndEverySpace) {
    EXPECT_EQ(trim("  a b  "), "ab");
    EXPECT_EQ(trim("\n\t 138 0013 8000 \r\n"), "13800138000");
    // Spaces go everywhere, but other white space goes only at the ends, so an inner tab survives.
    EXPECT_EQ(trim("a\tb"), "a\tb");
    EXPECT_EQ(trim("\u3000name@mail.com\u00A0"), "name@mail.com");
    EXPECT_EQ(trim(""), "");
}

TEST(NSStringExtensionTest, AddSymbolSignsValuesWithoutMinus) {
    EXPECT_EQ(addSymbol("12.5"), "+12.5");
    EXPECT_EQ(addSymbol("0"), "+0");
    EXPECT_EQ(addSymbol("-3.2"), "-3.2");
    // A minus anywhere suppresses the plus, not just a leading one.
    EXPECT_EQ(addSymbol("1-2"), "1-2");
    EXPECT_EQ(addSymbol(""), "+");
}

}  // namespace
