/*
 * Joins lists of mixed values into one text and checks where the joining stops. An absent piece
 * ends the list, wherever it stands, and everything after it is dropped.
 */
#include "Extension/SafeStringsJoin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(SafeStringsJoinTest, JoinsUpToTheFirstAbsentPiece) {
    const std::optional<std::string> absent;
    const char* nullText = nullptr;
    EXPECT_EQ(SafeStringsJoin({std::nullopt, "a"}), "");
    EXPECT_EQ(SafeStringsJoin({"first", std::nullopt, "second", std::nullopt}), "first");
    EXPECT_EQ(SafeStringsJoin({"key_", absent, "_tail"}), "key_");
    // A null C string ends the list just as std::nullopt does.
    EXPECT_EQ(SafeStringsJoin({"a", nullText, "b"}), "a");
    EXPECT_EQ(SafeStringsJoin({"/path?id=", std::string("42"), "&n=", 12, std::nullopt}), "/path?id=42&n=12");
    EXPECT_EQ(SafeStringsJoin({"", "", std::nullopt}), "");
    EXPECT_EQ(SafeStringsJoin({}), "");
}

TEST(SafeStringsJoinTest, OtherValuesJoinByTheirText) {
    // The pieces are "x", "12", "-3", "0.5", "2" and "1": a whole double loses its decimals and
    // true becomes 1.
    EXPECT_EQ(SafeStringsJoin({"x", 12, -3L, 0.5, 2.0, true, std::nullopt}), "x12-30.521");
    const nlohmann::ordered_json object = {{"a", 1}};
    EXPECT_EQ(SafeStringsJoin({"v", nlohmann::ordered_json("s"), nlohmann::ordered_json(7), object, std::nullopt}),
              "vs7{\"a\":1}");
    // JSON null counts as absent, whereas JSON false below is the value "0".
    EXPECT_EQ(SafeStringsJoin({"v", nlohmann::ordered_json(), "after"}), "v");
    EXPECT_EQ(SafeStringsJoin({"v", nlohmann::ordered_json(false), nlohmann::ordered_json(1.25)}), "v01.25");
}

}  // namespace
