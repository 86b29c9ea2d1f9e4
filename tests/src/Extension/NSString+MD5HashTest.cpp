/*
 * Compares hexadecimal MD5 digests with known ones, including non-ASCII text.
 */
#include "Extension/NSString+MD5Hash.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Digests from RFC 1321's test suite and `openssl md5`.
TEST(NSStringMD5HashTest, DigestsTheUtf8BytesUpToTheFirstNul) {
    EXPECT_EQ(zt_md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(zt_md5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(zt_md5String("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(zt_md5String("é€"), "d75285edbed0b771f00bbaefc623c709");
    // The explicit length 7 keeps the NUL inside the string; the digest still equals that of
    // "abc".
    EXPECT_EQ(zt_md5String(std::string("abc\0def", 7)), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
