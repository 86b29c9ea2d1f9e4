/*
 * Checks Base64 and percent coding of UTF-8 text. Decoding returns an optional: bytes can be had
 * from any well-formed input, but text only when those bytes are UTF-8. Percent encoding works
 * byte by byte, and decoding must give back the original text.
 */
#include "Extension/NSString+Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NSStringBase64Test, DecodesIgnoringCharactersOutsideTheAlphabet) {
    const std::string text = "Prices in €: 1.2345 / 1.2347, updated every second.";
    const std::string encoded = *zt_base64EncodedString(text);
    std::string broken;
    // Pieces of 10 characters are not a multiple of 4, so the inserted line breaks fall inside
    // Base64 groups and the decoder has to regroup after skipping them.
    for (std::size_t i = 0; i < encoded.size(); i += 10) broken += encoded.substr(i, 10) + "\r\n ";
    EXPECT_EQ(zt_base64DecodedString(broken), text);
    EXPECT_EQ(zt_base64DecodedData(broken), text);
}

TEST(NSStringBase64Test, DecodingGivesNothingForEmptyOrUnusableText) {
    EXPECT_EQ(zt_base64DecodedData(""), std::nullopt);
    EXPECT_EQ(zt_base64DecodedData("  \r\n"), std::nullopt) << "nothing decoded";
    EXPECT_EQ(zt_base64DecodedData("TWF"), std::nullopt) << "not whole groups";
    EXPECT_EQ(zt_base64DecodedData("TW=u"), std::nullopt) << "fill in the middle";
    // bytes that are not UTF-8 are data but not text
    EXPECT_EQ(zt_base64DecodedData("/+8="), std::string("\xff\xef", 2));
    EXPECT_EQ(zt_base64DecodedString("/+8="), std::nullopt);
}

TEST(NSStringBase64Test, UrlEncodingKeepsOnlyWhatCannotChangeAQueryValue) {
    // Slash and question mark stay bare, while "&", "=", "+" and "#" are escaped because they
    // would end or alter a query value.
    const std::pair<std::string, std::string> cases[] = {
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"/path?x", "/path?x"},
        {"AZaz09-._~", "AZaz09-._~"},
        {":#[]@!$&'()*+,;=", "%3A%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D"},
        {"%", "%25"},
        {"é€", "%C3%A9%E2%82%AC"},
        {"😀", "%F0%9F%98%80"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(zt_stringByURLEncode(plain), encoded);
        EXPECT_EQ(zt_stringByURLDecode(encoded), plain);
    }
}

TEST(NSStringBase64Test, UrlEncodingALongTextOfEmojiIsWholeAndRoundTrips) {
    std::string emoji;
    std::string expected;
    for (int i = 0; i < 120; ++i) {
        // Even rounds add two code points, 8 bytes in UTF-8, and odd rounds one of 4 bytes. The
        // uneven mix would expose an encoder that cuts long text into pieces in the middle of a
        // character.
        emoji += i % 2 ? "😀" : "👍🏽";  // a pair, and a pair with a skin-tone pair
        expected += i % 2 ? "%F0%9F%98%80" : "%F0%9F%91%8D%F0%9F%8F%BD";
    }
    EXPECT_EQ(zt_stringByURLEncode(emoji), expected);
    EXPECT_EQ(zt_stringByURLDecode(expected), emoji);
}

TEST(NSStringBase64Test, UrlDecodingRefusesBrokenPercentSequences) {
    // A plus sign stays a plus and does not become a space, which matches the encoder writing a
    // space as %20.
    EXPECT_EQ(zt_stringByURLDecode("1+1"), "1+1");
    EXPECT_EQ(zt_stringByURLDecode("%zz"), std::nullopt);
    EXPECT_EQ(zt_stringByURLDecode("abc%4"), std::nullopt);
    EXPECT_EQ(zt_stringByURLDecode("%FF"), std::nullopt) << "not UTF-8";
}

}  // namespace
