/*
 * Checks Base64 encoding on one line and wrapped to a width, including which widths leave the text
 * unwrapped. Expected wrapped texts are cut from the unwrapped result and joined again by a small
 * helper, so the wrapping tests rely on the plain encoding being right.
 */
#include "Extension/NSData+Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The break goes between parts only, which is what lets a comparison catch a stray one at the end.
std::string lines(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\r\n") + part;
    return text;
}

// Empty data gives none and not an empty string, with or without a width.
TEST(NSDataBase64Test, EncodesOnOneLineAndNothingForEmptyData) {
    EXPECT_EQ(zt_base64EncodedString("Man"), "TWFu");
    EXPECT_EQ(zt_base64EncodedString("Ma"), "TWE=");
    EXPECT_EQ(zt_base64EncodedString(std::string("\xfb\xff", 2)), "+/8=");
    EXPECT_EQ(zt_base64EncodedString(""), std::nullopt);
    EXPECT_EQ(zt_base64EncodedStringWithWrapWidth("", 64), std::nullopt);
}

// The width is rounded down to a multiple of four, since a group of four characters is never
// split: 10 wraps like 8, and 39 gives a line of 36 and one of 4.
TEST(NSDataBase64Test, WrapsAtWholeGroupsWithoutABreakAfterTheLastLine) {
    const std::string thirty(30, 'a');  // 40 characters of Base64
    const std::string text = *zt_base64EncodedString(thirty);
    ASSERT_EQ(text.size(), 40u);
    auto part = [&](std::size_t from, std::size_t length) { return text.substr(from, length); };

    struct Case {
        unsigned long width;
        std::string expected;
    };
    const Case cases[] = {
        {0, text},
        {3, text},  // no whole group fits
        {10, lines({part(0, 8), part(8, 8), part(16, 8), part(24, 8), part(32, 8)})},
        {8, lines({part(0, 8), part(8, 8), part(16, 8), part(24, 8), part(32, 8)})},
        {12, lines({part(0, 12), part(12, 12), part(24, 12), part(36, 4)})},
        {39, lines({part(0, 36), part(36, 4)})},
        {40, text},  // not shorter than the text
        {1000, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(zt_base64EncodedStringWithWrapWidth(thirty, c.width), c.expected);
    }
}

// Both widths are multiples of four and so are used in full: the 100 characters split into 64 and
// 36, or 76 and 24.
TEST(NSDataBase64Test, Widths64And76MakeTheStandardLines) {
    const std::string data(75, 'x');  // 100 characters of Base64
    const std::string text = *zt_base64EncodedString(data);
    EXPECT_EQ(zt_base64EncodedStringWithWrapWidth(data, 64), lines({text.substr(0, 64), text.substr(64)}));
    EXPECT_EQ(zt_base64EncodedStringWithWrapWidth(data, 76), lines({text.substr(0, 76), text.substr(76)}));
    // 48 bytes give exactly 64 characters: one line, no break after it
    EXPECT_EQ(zt_base64EncodedStringWithWrapWidth(std::string(48, 'x'), 64),
              zt_base64EncodedString(std::string(48, 'x')));
}

}  // namespace
