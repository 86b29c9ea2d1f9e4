/*
 * Checks how JSON text is parsed into an optional value, with failure shown as no value and, where
 * the caller passes a string for it, an error text. The short form accepts a bare scalar; the form
 * with options takes its rules from flags.
 */
#include "Extension/NSData+JSON.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::ordered_json;

TEST(NSDataJSONTest, FragmentsOnlyWhenAllowed) {
    EXPECT_EQ(zt_objectFromJSONData("12"), ordered_json(12));
    EXPECT_EQ(zt_objectFromJSONData("\"a\""), ordered_json("a"));
    EXPECT_EQ(zt_objectFromJSONData("null"), ordered_json(nullptr));

    std::string error;
    EXPECT_EQ(zt_objectFromJSONDataWithParseOptions("12", 0, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // The two mutable flags do not imply the fragment flag, and a null error pointer is accepted
    // on failure.
    EXPECT_EQ(
        zt_objectFromJSONDataWithParseOptions("12", JSONReadingMutableContainers | JSONReadingMutableLeaves, nullptr),
        std::nullopt);
    EXPECT_EQ(zt_objectFromJSONDataWithParseOptions("[12]", 0, nullptr), ordered_json::parse("[12]"));
}

TEST(NSDataJSONTest, KeepsTheOrderOfKeys) {
    const auto value = zt_objectFromJSONData(R"({"symbol":"EURUSD","bid":"1.0712","ask":"1.0714"})");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), R"({"symbol":"EURUSD","bid":"1.0712","ask":"1.0714"})");
}

TEST(NSDataJSONTest, InvalidJsonGivesNothingAndTheError) {
    // The byte 0xFF cannot occur in UTF-8, so that entry fails on its encoding although its quotes
    // balance.
    for (const std::string data : {"", "{", "{\"a\":1,}", "[1] [2]", "\"\xff\"", "NaN"}) {
        SCOPED_TRACE(data);
        std::string error;
        EXPECT_EQ(zt_objectFromJSONDataWithParseOptions(data, JSONReadingFragmentsAllowed, &error), std::nullopt);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(zt_objectFromJSONData(data), std::nullopt);
    }
}

}  // namespace
