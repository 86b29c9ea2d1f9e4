/*
 * Holds core::Crypto to known answers for triple DES, MD5, SHA-1 and Base64, most of them worked
 * out with openssl. Tables of cases run in both directions where there are two, and longer
 * generated data is checked by round trip. Input that cannot be processed must come back as
 * nullopt and not as a partial result. The tests share constants but no state, so they can run in
 * any order.
 */
#include "core/Crypto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using core::Base64Lines;
using core::Base64Skipping;
using core::Crypto;

// Takes two digits at a time, so "4eba" gives the two bytes 0x4e and 0xba. A single digit left at
// the end is ignored, and std::stoi throws on a pair that does not start with a hex digit.
std::string bytesFromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

// Worked out once with `openssl enc -des-ede3 -K <key> -nopad`.
struct TripleDesCase {
    // 48 digits, for the 24 bytes of a three-part key.
    const char* keyHex;
    const char* plainHex;
    const char* cipherHex;
};

// Nothing is filled up or stripped by the cipher calls, so the fill stands in the plain text here.
// {"a":1} has 7 bytes and takes one byte 01; eight digits already make a block and take eight
// bytes 08. Decrypting must return those bytes too.
const TripleDesCase kTripleDesCases[] = {
    // "The qufck brown fox jump"
    {"0123456789abcdef23456789abcdef01456789abcdef0123",
     "54686520717566636b2062726f776e20666f78206a756d70",
     "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900"},
    {"0123456789abcdef23456789abcdef01456789abcdef0123", "0000000000000000", "4eba739c998bcb60"},
    // {"a":1} filled to one block
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "7b2261223a317d01", "0a69539bfe0639e5"},
    // "12345678" and a whole block of fill
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "31323334353637380808080808080808",
     "59b7c4a9b756ddd1a3cf6ec88bd97d73"},
};

TEST(CryptoTest, TripleDesMatchesKnownAnswersBothWays) {
    for (const auto& c : kTripleDesCases) {
        SCOPED_TRACE(c.cipherHex);
        const std::string key = bytesFromHex(c.keyHex);
        const std::string plain = bytesFromHex(c.plainHex);
        const std::string cipher = bytesFromHex(c.cipherHex);
        // The result is an optional: a refusal compares unequal to the text and fails the case
        // without being dereferenced.
        EXPECT_EQ(Crypto::tripleDesEncrypt(plain, key), cipher);
        EXPECT_EQ(Crypto::tripleDesDecrypt(cipher, key), plain);
    }
}

// The key must have exactly 24 bytes and the data whole blocks of 8. Each row breaks one of the
// two rules and keeps the other, so a refusal can be put down to that rule, and both directions
// must refuse.
TEST(CryptoTest, TripleDesRefusesWrongKeyOrDataLength) {
    const std::string key(24, 'k');
    const std::string block(8, 'b');
    struct Case {
        std::string data;
        std::string key;
    };
    const Case cases[] = {
        {block, std::string(16, 'k')},  // a two-key length is not taken
        {block, std::string(25, 'k')},
        {block, ""},
        {std::string(7, 'b'), key},
        {std::string(9, 'b'), key},
        {std::string(1, 'b'), key},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.data.size()) + " bytes, key " + std::to_string(c.key.size()));
        EXPECT_EQ(Crypto::tripleDesEncrypt(c.data, c.key), std::nullopt);
        EXPECT_EQ(Crypto::tripleDesDecrypt(c.data, c.key), std::nullopt);
    }
    // Zero bytes are zero whole blocks: the answer is an empty text, which is not the same as
    // nullopt.
    EXPECT_EQ(Crypto::tripleDesEncrypt("", key), std::string());
}

TEST(CryptoTest, TripleDesTakesAnyBytesAsKeyAndRoundTripsLongData) {
    std::string key;
    // Runs from 0xff down to 0x5e. Bytes such as 0xff have even parity where DES keys by
    // convention have odd, so a parity check on the key would fail this test.
    for (int i = 0; i < 24; ++i) key += static_cast<char>(0xff - i * 7);
    std::string data;
    // 31 is odd, so the low byte passes through all 256 values, zero included, before it repeats;
    // text handling that stops at a zero byte would show.
    for (int i = 0; i < 8 * 1000; ++i) data += static_cast<char>(i * 31);
    const auto cipher = Crypto::tripleDesEncrypt(data, key);
    ASSERT_TRUE(cipher);
    // Equal sizes show that no block of fill was added, though the data ends on a block boundary.
    EXPECT_EQ(cipher->size(), data.size());
    EXPECT_NE(*cipher, data);
    EXPECT_EQ(Crypto::tripleDesDecrypt(*cipher, key), data);
}

TEST(CryptoTest, DigestsMatchKnownAnswers) {
    // Worked out once with `openssl dgst -md5` and `openssl dgst -sha1`.
    struct Case {
        // A std::string and not a pointer, since one case begins with a zero byte and needs its
        // length given.
        std::string data;
        const char* md5;
        const char* sha1;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {std::string("\x00\xff\x10", 3), "481e4551ec039aada760901cf52b1917",
         "a14c2fba17201c1ead45b6c4af4409fbfc16ba8a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.md5);
        EXPECT_EQ(Crypto::md5Hex(c.data), c.md5);
        EXPECT_EQ(Crypto::sha1Hex(c.data), c.sha1);
        // The raw digest is compared as well, 16 bytes for MD5 and 20 for SHA-1, against the same
        // hex turned into bytes.
        EXPECT_EQ(Crypto::md5(c.data), bytesFromHex(c.md5));
        EXPECT_EQ(Crypto::sha1(c.data), bytesFromHex(c.sha1));
    }
    EXPECT_EQ(Crypto::md5Hex("Grüße"), "49c5f675b49037b6044b803ac9d1a6d7");  // of the UTF-8 bytes
}

// Worked out once with `openssl base64`; its wrapped output uses "\n" and ends
// with one, where the platform's lines end with "\r\n" and the last has none.
const std::string kHundredA(100, 'A');
// The encoding of 48 letters A, as each 3 bytes become 4 characters. 100 letters therefore make
// two such lines and 4 bytes over, which give "QUFBQQ==".
const std::string kLine64 = "QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFB";

TEST(CryptoTest, Base64EncodesWithTheStandardAlphabetAndLineOptions) {
    struct Case {
        std::string data;
        Base64Lines lines;
        std::string text;
    };
    // The short texts go through all three remainders of a division by 3, with two, one or no fill
    // characters. The bytes fb ff bf split into the values 62, 63, 62, 63 and so reach "+" and
    // "/". At 76 characters a line holds 57 bytes, which leaves 43 of the 100 for the second.
    const Case cases[] = {
        {"", Base64Lines::Unbroken, ""},
        {"f", Base64Lines::Unbroken, "Zg=="},
        {"fo", Base64Lines::Unbroken, "Zm8="},
        {"foo", Base64Lines::Unbroken, "Zm9v"},
        {"foob", Base64Lines::Unbroken, "Zm9vYg=="},
        {"fooba", Base64Lines::Unbroken, "Zm9vYmE="},
        {"foobar", Base64Lines::Unbroken, "Zm9vYmFy"},
        {"\xfb\xff\xbf", Base64Lines::Unbroken, "+/+/"},
        {kHundredA, Base64Lines::Unbroken, kLine64 + kLine64 + "QUFBQQ=="},
        {kHundredA, Base64Lines::Wrap64, kLine64 + "\r\n" + kLine64 + "\r\nQUFBQQ=="},
        {kHundredA, Base64Lines::Wrap76,
         "QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFB\r\n"
         "QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQQ=="},
        {std::string(48, 'A'), Base64Lines::Wrap64, kLine64},  // a full last line gets no break
        {std::string(96, 'A'), Base64Lines::Wrap64, kLine64 + "\r\n" + kLine64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Crypto::base64Encode(c.data, c.lines), c.text);
        // No skipping is named here, so the default must accept the line breaks of the wrapped
        // cases.
        EXPECT_EQ(Crypto::base64Decode(c.text), c.data);
    }
}

TEST(CryptoTest, Base64DecodingSkipsOnlyWhatItIsAllowedTo) {
    struct Case {
        std::string text;
        Base64Skipping skipping;
        std::optional<std::string> data;
    };
    // The modes widen step by step: Nothing refuses even a line feed, LineBreaks passes over "\r"
    // and "\n", also after the fill, but refuses a space, and UnknownCharacters drops whatever
    // lies outside the alphabet.
    const Case cases[] = {
        {"Zm9v\r\nYmFy", Base64Skipping::LineBreaks, "foobar"},
        {"Zm9v\nYmE=\n", Base64Skipping::LineBreaks, "fooba"},
        {"Zm9v\nYmFy", Base64Skipping::Nothing, std::nullopt},
        {"Zm9v YmFy", Base64Skipping::LineBreaks, std::nullopt},
        {"Zm9v YmFy", Base64Skipping::UnknownCharacters, "foobar"},
        {" Zm9v\t*Ym\nFy ", Base64Skipping::UnknownCharacters, "foobar"},
        {"Zm9vYmFy", Base64Skipping::Nothing, "foobar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Crypto::base64Decode(c.text, c.skipping), c.data);
    }
}

TEST(CryptoTest, Base64DecodingRefusesMalformedText) {
    // These run with the default skipping, so a stray "!" is refused and not passed over.
    // "Zg==Zg==" is two valid texts in a row, yet fill may stand only at the very end.
    const char* malformed[] = {
        "Zg=",       // not whole groups of four
        "Zm9",       // fill missing
        "Z===",      // three fill characters
        "====",
        "Zg==Zg==",  // fill before the end
        "=Zg=",
        "Zm=v",
        "Zm9v!",     // outside the alphabet
        "Zm9-",      // the URL-safe alphabet is not this one
        "Zm9_",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Crypto::base64Decode(text), std::nullopt);
    }
}

TEST(CryptoTest, Base64RoundTripsDataLargerThanOneChunk) {
    std::string data;
    // 200,003 leaves 2 over when divided by 3, so the text ends in a filled group. The shifted
    // part changes every 256 bytes, which makes neighbouring stretches differ.
    for (int i = 0; i < 200'003; ++i) data += static_cast<char>((i * 131) ^ (i >> 8));
    const std::string text = Crypto::base64Encode(data, Base64Lines::Wrap64);
    // The first break comes after exactly 64 characters.
    EXPECT_EQ(text.find("\r\n"), 64u);
    EXPECT_EQ(Crypto::base64Decode(text), data);
    EXPECT_EQ(Crypto::base64Decode(Crypto::base64Encode(data)), data);
}

}  // namespace
