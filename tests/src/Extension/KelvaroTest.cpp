/*
 * Exercises the text, JSON, colour and list helpers with small literal inputs. The attributed text
 * tests share two attribute sets and one helper that compares the complete list of runs, so a run
 * too many or a shifted border fails. The remaining tests call free functions directly and mostly
 * look at the edges: empty input, malformed input and indexes outside the list.
 */
#include "Extension/NSArray+Safe.h"
#include "Extension/NSDictionary+Kelvaro.h"
#include "Extension/NSMutableArray+Operation.h"
#include "Extension/NSMutableAttributedString+Kelvaro.h"
#include "Extension/NSString+Kelvaro.h"
#include "Extension/UIColor+Kelvaro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const ui::TextAttributes kBase{.font = ui::Font::system(14), .foregroundColor = ui::Color::black()};
const ui::TextAttributes kImportant{.font = ui::Font::system(14, ui::FontWeight::bold),
                                    .foregroundColor = ui::Color::rgb255(240, 80, 0)};

struct Span {
    std::size_t location;
    std::size_t length;
    ui::TextAttributes attributes;
};

// The size is asserted first because the loop indexes runs() by the expected spans. A failed
// ASSERT leaves only this helper, and the calling test carries on.
void expectRuns(const ui::AttributedString& text, const std::vector<Span>& spans) {
    ASSERT_EQ(text.runs().size(), spans.size()) << text.string();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(text.runs()[i].range, (ui::TextRange{spans[i].location, spans[i].length})) << i;
        EXPECT_EQ(text.runs()[i].attributes, spans[i].attributes) << i;
    }
}

TEST(KelvaroAttributedTextTest, MarkedPartsTakeTheImportantAttributes) {
    const auto text = toAttrMWith("Pay {{10}} now", kBase, kImportant);
    EXPECT_EQ(text.string(), "Pay 10 now");
    expectRuns(text, {{0, 4, kBase}, {4, 2, kImportant}, {6, 4, kBase}});

    // Positions count characters, not bytes: the euro sign takes three bytes in UTF-8 but one
    // place here, so "€5" is the span 0 to 2 and the "3" sits at 10.
    const auto two = toAttrMWith("{{\xE2\x82\xAC" "5}} bonus, {{3}} days", kBase, kImportant);
    EXPECT_EQ(two.string(), "\xE2\x82\xAC" "5 bonus, 3 days");
    expectRuns(two, {{0, 2, kImportant}, {2, 8, kBase}, {10, 1, kImportant}, {11, 5, kBase}});
}

TEST(KelvaroAttributedTextTest, TextWithoutMarksKeepsItsTagsAndTheBase) {
    const auto text = toAttrMWith("Open {{ tag", kBase, kImportant);
    EXPECT_EQ(text.string(), "Open {{ tag");
    expectRuns(text, {{0, 11, kBase}});
}

// The tags are removed first, which leaves "10 of 10", and the marked text is then searched from
// the start. The attributes land on the "10" at 0, and the one at 6 stays in the base run.
TEST(KelvaroAttributedTextTest, MarkedPartIsLookedUpByItsFirstOccurrence) {
    const auto text = toAttrMWith("10 of {{10}}", kBase, kImportant);
    expectRuns(text, {{0, 2, kImportant}, {2, 6, kBase}});
}

TEST(KelvaroAttributedTextTest, ChangeOneOrAllOccurrences) {
    ui::AttributedString text("aaa b aaa", kBase);
    // A text that does not occur and an empty text both leave the single run of 9 untouched.
    changeWithText(text, "zz", kImportant);
    changeWithText(text, "", kImportant);
    expectRuns(text, {{0, 9, kBase}});

    // Matches do not overlap: after "aa" at 0 the search goes on at 2, so the third "a" keeps the
    // base, and the next match is at 6.
    changeAllWithText(text, "aa", kImportant);
    expectRuns(text, {{0, 2, kImportant}, {2, 4, kBase}, {6, 2, kImportant}, {8, 1, kBase}});

    // The "b" at 4 splits the base run 2 to 6 into three, which makes it the run with index 2.
    changeWithText(text, "b", std::nullopt);
    EXPECT_EQ(text.runs()[2].attributes, ui::TextAttributes{}) << "no attributes clears them";
}

// Words are split with the punctuation dropped, while the Chinese variant puts every character on
// a line of its own. It must cut between characters and not bytes, or the multi-byte ones would
// break.
TEST(KelvaroStringTest, WordsAndCharactersOneALine) {
    EXPECT_EQ(tokenizer("Terms and conditions"), "Terms\nand\nconditions");
    EXPECT_EQ(tokenizer("Hello, world!"), "Hello\nworld");
    EXPECT_EQ(tokenizer(""), "");
    EXPECT_EQ(tokenizerInChinese("\xE9\x82\x80\xE8\xAF\xB7\xE5\xA5\xBD"),
              "\xE9\x82\x80\n\xE8\xAF\xB7\n\xE5\xA5\xBD");
    EXPECT_EQ(tokenizerInChinese("a\xF0\x9F\x98\x80"), "a\n\xF0\x9F\x98\x80") << "an emoji stays whole";
    EXPECT_EQ(tokenizerInChinese(""), "");
}

TEST(KelvaroStringTest, JsonObjectsAndArrays) {
    EXPECT_FALSE(toDict("[1]"));
    ASSERT_TRUE(toArray("[1]"));
    EXPECT_EQ(*toArray("[1]"), nlohmann::ordered_json::array({1}));
    ASSERT_TRUE(toDict(R"({"a":1})"));
    EXPECT_EQ((*toDict(R"({"a":1})"))["a"], 1);
    EXPECT_FALSE(toArray(R"({"a":1})"));
    EXPECT_FALSE(toDict("not json"));
    EXPECT_FALSE(toArray(""));
}

// The reversal also goes by character, so the euro sign's three bytes keep their order. Decoding
// is strict: a space or a line break inside the input fails it and is not skipped.
TEST(KelvaroStringTest, ReversedBase64) {
    EXPECT_EQ(base64DecodeThenReversed("4oKsIFREU1UgeXVC"), "Buy USDT \xE2\x82\xAC");
    EXPECT_FALSE(base64DecodeThenReversed("4oKsIFRE U1UgeXVC"));
    EXPECT_FALSE(base64DecodeThenReversed("4oKsIFREU1UgeXVC\n"));
    EXPECT_FALSE(base64DecodeThenReversed("%%%"));
    EXPECT_FALSE(base64DecodeThenReversed("/w==")) << "0xFF is no UTF-8";
}

TEST(KelvaroStringTest, PresenceAndColourAndJson) {
    EXPECT_FALSE(isNotEmptyWithString(std::nullopt));
    EXPECT_FALSE(isNotEmptyWithString(std::string()));
    EXPECT_TRUE(isNotEmptyWithString(std::string(" ")));

    // Components are cut off, not rounded: 0.5 * 255 is 127.5 and gives 127, and 0.999 * 255 is
    // 254.7 and gives 254.
    EXPECT_EQ(rgbs(ui::Color::rgba(1, 0.5, 0.999)), (std::array<int, 3>{255, 127, 254}));

    // Keys keep the order they were given in, and slashes are escaped. A value JSON cannot
    // express, such as NaN, empties the whole result.
    EXPECT_EQ(jsonString({{"url", "a/b"}, {"n", 1}}), R"({"url":"a\/b","n":1})");
    EXPECT_EQ(jsonString({{"bad", std::numeric_limits<double>::quiet_NaN()}}), "");
}

TEST(SafeListTest, FindObjectAtIndexAnswersNoneOutOfRange) {
    const std::vector<std::string> rows = {"a", "b"};
    EXPECT_EQ(pxm_findObjectAtIndex(rows, -1), nullptr);
    EXPECT_EQ(pxm_findObjectAtIndex(rows, 2), nullptr);
    EXPECT_EQ(pxm_findObjectAtIndex(std::vector<int>{}, 0), nullptr);
    ASSERT_NE(pxm_findObjectAtIndex(rows, 1), nullptr);
    EXPECT_EQ(*pxm_findObjectAtIndex(rows, 1), "b");
}

// The callback may return an optional or a shared pointer; empty ones are dropped. From an
// optional the value itself is taken, so 2 and 4 become plain 20 and 40.
TEST(SafeListTest, MapLeavesOutNone) {
    const std::vector<int> numbers = {1, 2, 3, 4};
    const auto evens = pxm_map(numbers, [](int n) { return n % 2 ? std::nullopt : std::optional<int>(n * 10); });
    EXPECT_EQ(evens, (std::vector<int>{20, 40}));
    const auto none = pxm_map(numbers, [](int) { return std::shared_ptr<int>(); });
    EXPECT_TRUE(none.empty());
}

// The target index counts in the finished list: moving 0 to 2 takes out "a" and puts it after "c".
// An index of 3, on either side, is past the end and changes nothing.
TEST(SafeListTest, MoveObjectEndsAtTheTargetIndex) {
    struct Case {
        std::size_t from;
        std::size_t to;
        std::vector<char> expected;
    };
    const Case cases[] = {
        {0, 2, {'b', 'c', 'a'}},
        {2, 0, {'c', 'a', 'b'}},
        {1, 3, {'a', 'b', 'c'}},
        {3, 0, {'a', 'b', 'c'}},
        {1, 1, {'a', 'b', 'c'}},
    };
    for (const auto& [from, to, expected] : cases) {
        std::vector<char> list = {'a', 'b', 'c'};
        zt_moveObjectAtIndex(list, from, to);
        EXPECT_EQ(list, expected) << from << " to " << to;
    }
}

}  // namespace
