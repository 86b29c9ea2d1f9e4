/*
 * Parses JSON texts into optional values: objects and bare numbers succeed, while empty or
 * malformed text gives no value.
 */
#include "Extension/NSString+JSON.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::ordered_json;

TEST(NSStringJSONTest, ParsesFramesAndBareValues) {
    EXPECT_EQ(zt_objectFromJSONString("12"), ordered_json(12));
    EXPECT_EQ(zt_objectFromJSONString(R"({"s":"XAUUSD","b":2345.61})"),
              ordered_json::parse(R"({"s":"XAUUSD","b":2345.61})"));
    EXPECT_EQ(zt_objectFromJSONString(""), std::nullopt);
    EXPECT_EQ(zt_objectFromJSONString("not json"), std::nullopt);
}

TEST(NSStringJSONTest, AnEmptyTextLeavesTheErrorAlone) {
    std::string error = "untouched";
    EXPECT_EQ(zt_objectFromJSONStringWithParseOptions("", JSONReadingFragmentsAllowed, &error), std::nullopt);
    EXPECT_EQ(error, "untouched");
    // Options of 0 do not admit a bare value, so "true" fails here and, unlike the empty text,
    // overwrites the error.
    EXPECT_EQ(zt_objectFromJSONStringWithParseOptions("true", 0, &error), std::nullopt);
    EXPECT_NE(error, "untouched");
}

}  // namespace
