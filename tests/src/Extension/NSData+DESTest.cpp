#include "Extension/NSData+DES.h"

#include "core/Crypto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string desHex(const std::optional<std::string>& bytes) { return bytes ? core::Crypto::hex(*bytes) : "(none)"; }

// Cipher texts worked out with `openssl enc -des-cbc -provider legacy -provider default`.
TEST(NSDataDESTest, MatchesReferenceCipherTexts) {
    struct Case {
        const char* plain;
        const char* key;
        std::optional<std::string> iv;
        const char* cipherHex;
    };
    const Case cases[] = {
        // 8 bytes in, two blocks out: the padding adds a whole block.
        {"abcdefgh", "key", std::nullopt, "abb6ef06f554aa310ff13230aa170436"},
        // an empty IV text means eight zero bytes, as no IV does
        {"abcdefgh", "key", std::string(), "abb6ef06f554aa310ff13230aa170436"},
        // only the first 8 bytes of a longer IV text count
        {"vexlin trading", "key", std::string("12345678abc"), "1ef49f6e865c9f19e70fadefdebe3bb9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const auto cipher = zt_DESEncryptWithKey(c.plain, c.key, c.iv);
        EXPECT_EQ(desHex(cipher), c.cipherHex);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(zt_DESDecryptWithKey(*cipher, c.key, c.iv), c.plain);
    }
}

TEST(NSDataDESTest, AShortKeyIsZeroPaddedAndALongOneRefused) {
    const auto padded = zt_DESEncryptWithKey("abcdefgh", std::string("key\0\0\0\0\0", 8), std::nullopt);
    EXPECT_EQ(padded, zt_DESEncryptWithKey("abcdefgh", "key", std::nullopt));
    EXPECT_EQ(zt_DESEncryptWithKey("abcdefgh", "ninebytes", std::nullopt), std::nullopt);
    EXPECT_EQ(zt_DESDecryptWithKey(*padded, "ninebytes", std::nullopt), std::nullopt);
}

TEST(NSDataDESTest, DecipheringFailsWholeOnBadInput) {
    const auto cipher = zt_DESEncryptWithKey("vexlin trading", "key", std::nullopt);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(zt_DESDecryptWithKey(cipher->substr(0, 12), "key", std::nullopt), std::nullopt) << "not whole blocks";
    EXPECT_EQ(zt_DESDecryptWithKey("", "key", std::nullopt), std::nullopt);
    // Deciphering with another key ends in padding that does not check out.
    EXPECT_EQ(zt_DESDecryptWithKey(*cipher, "other", std::nullopt), std::nullopt);
}

}  // namespace
