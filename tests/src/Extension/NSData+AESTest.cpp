#include "Extension/NSData+AES.h"

#include "core/Crypto.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string hex(const std::optional<std::string>& bytes) { return bytes ? core::Crypto::hex(*bytes) : "(none)"; }

// Cipher texts worked out with `openssl enc -aes-128-ecb` and `-aes-256-ecb`.
TEST(NSDataAESTest, MatchesReferenceCipherTexts) {
    // 16 bytes in, two blocks out: the padding adds a whole block.
    const auto aes128 = zt_AES128EncryptWithKey("exactly16bytes!!", "0123456789abcdef");
    EXPECT_EQ(hex(aes128), "bf24a1d62ea995fab0141297665c9e22377222e061a924c591cd9c27ea163ed4");
    ASSERT_TRUE(aes128);
    EXPECT_EQ(zt_AES128DecryptWithKey(*aes128, "0123456789abcdef"), "exactly16bytes!!");

    // the key text "short" zero-padded to 32 bytes
    const auto aes256 = zt_AES256EncryptWithKey("price 1.23456", "short");
    EXPECT_EQ(hex(aes256), "6aa99f3f48e4b1f26c12f28a546b1f03");
    ASSERT_TRUE(aes256);
    EXPECT_EQ(zt_AES256DecryptWithKey(*aes256, "short"), "price 1.23456");
}

TEST(NSDataAESTest, KeySizesAreKeptApart) {
    // The same short key text makes a 128-bit and a 256-bit key of different ciphers.
    EXPECT_NE(zt_AES128EncryptWithKey("price", "short"), zt_AES256EncryptWithKey("price", "short"));
    EXPECT_EQ(zt_AES128EncryptWithKey("price", "0123456789abcdefX"), std::nullopt) << "17-byte key";
    EXPECT_TRUE(zt_AES256EncryptWithKey("price", "0123456789abcdefX"));
    EXPECT_EQ(zt_AES256EncryptWithKey("price", std::string(33, 'k')), std::nullopt);
}

TEST(NSDataAESTest, DecipheringFailsWholeOnBadInput) {
    const auto cipher = zt_AES128EncryptWithKey("exactly16bytes!!", "0123456789abcdef");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(zt_AES128DecryptWithKey(cipher->substr(0, 24), "0123456789abcdef"), std::nullopt);
    EXPECT_EQ(zt_AES128DecryptWithKey(*cipher, "fedcba9876543210"), std::nullopt);
    EXPECT_EQ(zt_AES256DecryptWithKey(*cipher, "0123456789abcdef"), std::nullopt);
}

}  // namespace
