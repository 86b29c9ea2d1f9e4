/*
 * Checks writing JSON values as compact text, with slashes escaped or left bare. Anything that is
 * not an object or array, or that holds a value JSON cannot express, gives no result.
 */
#include "Extension/NSObject+JSON.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using nlohmann::ordered_json;

TEST(NSObjectJSONTest, WritesCompactJsonInKeyOrderWithEscapedSlashes) {
    const ordered_json answer = {{"questionId", 7}, {"answer", "B"}, {"url", "https://h5.example/quiz"}};
    EXPECT_EQ(zt_JSONString(answer), R"({"questionId":7,"answer":"B","url":"https:\/\/h5.example\/quiz"})");
    EXPECT_EQ(zt_JSONData(answer), zt_JSONString(answer));
    EXPECT_EQ(zt_JSONStringFilteringSlashEscape(answer),
              R"({"questionId":7,"answer":"B","url":"https://h5.example/quiz"})");
}

// Escaped, the value reads a\\\/b; removing the slash's own escape leaves a\\/b, which parses back
// to the same value. Losing one more backslash would leave a\/b, which parses as a/b.
TEST(NSObjectJSONTest, FilteringKeepsABackslashBeforeASlashValid) {
    const ordered_json value = {{"path", "a\\/b"}};  // a backslash, then a slash
    const auto filtered = zt_JSONStringFilteringSlashEscape(value);
    ASSERT_TRUE(filtered);
    EXPECT_EQ(ordered_json::parse(*filtered), value);
    EXPECT_EQ(ordered_json::parse(*zt_JSONString(value)), value);
}

TEST(NSObjectJSONTest, OnlyObjectsAndArraysOfWritableValues) {
    EXPECT_EQ(zt_JSONString(ordered_json::array()), "[]");
    EXPECT_EQ(zt_JSONString(ordered_json("text")), std::nullopt);
    EXPECT_EQ(zt_JSONString(ordered_json(12)), std::nullopt);
    EXPECT_EQ(zt_JSONString(ordered_json(nullptr)), std::nullopt);
    EXPECT_EQ(zt_JSONData(ordered_json::array({1.5, std::numeric_limits<double>::infinity()})), std::nullopt);
    // The library's own dump would write NaN and infinity as null, so refusing them takes a check
    // that also reaches nested values.
    EXPECT_EQ(zt_JSONData({{"a", {{"b", std::numeric_limits<double>::quiet_NaN()}}}}), std::nullopt);
    EXPECT_EQ(zt_JSONData({{"name", std::string("\xff")}}), std::nullopt) << "not UTF-8";
}

}  // namespace
