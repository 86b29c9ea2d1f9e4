// The client's body cipher and the test broker's deciphering are written apart
// and must both agree with these vectors, worked out once with the openssl
// command line: the key was derived by hand from the table and the stamp, then
//   printf '%s' PLAIN | openssl enc -des-ede3 -K KEYHEX -a -A
// (ECB, PKCS #7 fill).
#include "Request/DESEncryptor.h"

#include "support/TestBodyDecipher.h"

#include "core/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kKeyTable = "vexlin-test-vector-table";

struct Vector {
    std::string stamp;
    std::string plain;
    std::string keyHex;
    std::string data;
};

const std::vector<Vector>& vectors() {
    static const std::vector<Vector> all = {
        {"1767225600000", "", "30774e247b5c25765530741d307554347f40207557207c55", "cZnbsV19sAI="},
        {"1767225600000", "1234567", "30774e247b5c25765530741d307554347f40207557207c55", "+gJlQKDQer4="},
        {"1767225600000", "12345678", "30774e247b5c25765530741d307554347f40207557207c55", "RVCKosu/OhtxmduxXX2wAg=="},
        {"1767225600123", "a=x%20y&n=5&name=%E4%B8%AD", "30774e247b5c25765530751f327554347f40207557207c54",
         "oyooYTlX675DFtneD6smMNEIiN2uZHDGL1fZEPcxZKs="},
        {"1767225600999", R"({"b":[1,2],"a":"x"})", "30774e247b5c257655307d14307554347f40207557207c5c",
         "Y/S/fHurAcwiB1VhWBuWA8x7dASdd4Hf"},
        // A stamp shorter than the key repeats.
        {"42", "type=NEWS&status=DISABLE", "34774c207d5c24765132741f347757307f40247655227c57",
         "b9PaRlWd2UnyBGKTRCeRIWn471UUWGxGfnj+virVlRU="},
    };
    return all;
}

TEST(BodyCipherVectorsTest, ClientEnciphersEveryVectorExactly) {
    for (const auto& vector : vectors()) {
        SCOPED_TRACE(vector.stamp + " " + vector.plain);
        EXPECT_EQ(core::Crypto::hex(DESEncryptor::keyForStamp(kKeyTable, vector.stamp)), vector.keyHex);
        EXPECT_EQ(DESEncryptor::encyptPostData(vector.plain, vector.stamp, kKeyTable), vector.data);
    }
}

TEST(BodyCipherVectorsTest, BrokerDeciphersEveryVectorExactly) {
    const TestBodyDecipher decipher(kKeyTable);
    for (const auto& vector : vectors()) {
        SCOPED_TRACE(vector.stamp + " " + vector.plain);
        EXPECT_EQ(decipher.decipher(vector.data, vector.stamp), vector.plain);
    }
}

TEST(BodyCipherVectorsTest, CipherTextGrowsByWholeBlocksWithAtLeastOneByteOfFill) {
    struct Case {
        std::size_t plainLength;
        std::size_t base64Length;
    };
    for (const Case& testCase : std::vector<Case>{{0, 12}, {7, 12}, {8, 24}, {15, 24}, {16, 32}}) {
        const auto data =
            DESEncryptor::encyptPostData(std::string(testCase.plainLength, 'x'), "1767225600000", kKeyTable);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->size(), testCase.base64Length) << testCase.plainLength;
    }
}

TEST(BodyCipherVectorsTest, NothingIsEncipheredWithoutAFullKeyTableOrAStamp) {
    EXPECT_EQ(DESEncryptor::encyptPostData("a=1", "1767225600000", "too short"), std::nullopt);
    EXPECT_EQ(DESEncryptor::encyptPostData("a=1", "1767225600000", ""), std::nullopt);
    EXPECT_EQ(DESEncryptor::encyptPostData("a=1", "", kKeyTable), std::nullopt);
}

TEST(BodyCipherVectorsTest, BrokerRefusesBodiesThatAreNotAWholeEncipheredText) {
    const TestBodyDecipher decipher(kKeyTable);
    const Vector& vector = vectors()[3];
    // Another stamp gives another key, and the fill no longer checks out.
    EXPECT_EQ(decipher.decipher(vector.data, "1767225600124"), std::nullopt);
    EXPECT_EQ(decipher.decipher(vector.data.substr(0, 12), vector.stamp), std::nullopt);
    EXPECT_EQ(decipher.decipher("not base64!", vector.stamp), std::nullopt);
    // Base64 whose last group has spare bits set stands for the same bytes as
    // the text an encoder writes; only that text is taken.
    const Vector& shortBody = vectors()[1];
    ASSERT_EQ(shortBody.data, "+gJlQKDQer4=");
    EXPECT_EQ(decipher.decipher(shortBody.data, shortBody.stamp), shortBody.plain);
    EXPECT_EQ(decipher.decipher("+gJlQKDQer5=", shortBody.stamp), std::nullopt);
    EXPECT_EQ(decipher.decipher("RVCKosu/OhtxmduxXX2wAh==", vectors()[2].stamp), std::nullopt);
    EXPECT_EQ(decipher.decipher("", vector.stamp), std::nullopt);
    EXPECT_EQ(decipher.decipher(vector.data, ""), std::nullopt);
    EXPECT_EQ(TestBodyDecipher("short").decipher(vector.data, vector.stamp), std::nullopt);
}

TEST(BodyCipherVectorsTest, BrokerReadsTheKeyTableAsHexadecimalDigits) {
    EXPECT_EQ(TestBodyDecipher::keyTableFromHex("7665786c696e2d746573742d766563746f722d7461626c65"), kKeyTable);
    EXPECT_EQ(TestBodyDecipher::keyTableFromHex("766578"), std::nullopt);
    EXPECT_EQ(TestBodyDecipher::keyTableFromHex("zz65786c696e2d746573742d766563746f722d7461626c65"), std::nullopt);
}

}  // namespace
