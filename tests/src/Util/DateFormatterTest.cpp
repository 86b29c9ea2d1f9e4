/*
 * Checks the text a pattern-based date formatter writes, for pattern letters, the twelve-hour
 * clock and time zones. A scoped object sets the device's zone for the length of a block, and the
 * formatter uses that zone unless it was given one of its own. Fixed moments, counted from 1970 in
 * UTC, make each expected text exact.
 */
#include "Util/DateFormatter.h"

#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace {

// 2024-03-01 09:05:07.042 UTC
const Date kMarchFirst{std::chrono::milliseconds(1'709'283'907'042)};

TEST(DateFormatterTest, WritesEachPatternLetter) {
    const ScopedTimeZone utc("UTC");
    // Fraction letters cut from the left: of 042 milliseconds, one S shows the 0. Quoted text is
    // copied as it stands, a doubled quote writes a single one, and characters that are not
    // pattern letters pass through.
    const std::pair<std::string, std::string> cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-01 09:05:07"},
        {"yy/M/d H:m:s", "24/3/1 9:5:7"},
        {"dd MMM yyyy", "01 Mar 2024"},
        {"MMMM", "March"},
        {"hh:mm a", "09:05 AM"},
        {"HH:mm:ss.SSS", "09:05:07.042"},
        {"S", "0"},
        {"'at' HH 'o''clock'", "at 09 o'clock"},
        {"''HH''", "'09'"},
        {"MM-dd\nHH:mm:ss", "03-01\n09:05:07"},
        {"yyyy%@MM", "2024%@03"},
        {"", ""},
    };
    for (const auto& [pattern, expected] : cases) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(DateFormatter(pattern).stringFromDate(kMarchFirst), expected);
    }
}

TEST(DateFormatterTest, TwelveHourClockAroundNoonAndMidnight) {
    const ScopedTimeZone utc("UTC");
    // Hours 0 and 12 both read 12, and only the AM or PM mark separates them; 18 becomes 6.
    const DateFormatter formatter("hh:mm a h");
    EXPECT_EQ(formatter.stringFromDate(Date{std::chrono::hours(0)}), "12:00 AM 12");
    EXPECT_EQ(formatter.stringFromDate(Date{std::chrono::hours(12)}), "12:00 PM 12");
    EXPECT_EQ(formatter.stringFromDate(Date{std::chrono::hours(18) + std::chrono::minutes(30)}), "06:30 PM 6");
}

TEST(DateFormatterTest, WritesInTheDevicesTimeZone) {
    // Built before either zone is set, so the device's zone must be looked up at each call and not
    // kept from construction.
    const DateFormatter formatter("yyyy-MM-dd HH:mm");
    {
        const ScopedTimeZone newYork("America/New_York");
        EXPECT_EQ(formatter.stringFromDate(Date{}), "1969-12-31 19:00");
        // a moment before 1970, and one after the spring change to daylight time
        EXPECT_EQ(formatter.stringFromDate(Date{std::chrono::milliseconds(-1)}), "1969-12-31 18:59");
        // This is 07:00 UTC; four hours behind gives 03:00, while the winter offset of five would
        // give 02:00.
        EXPECT_EQ(formatter.stringFromDate(Date{std::chrono::milliseconds(1'710'054'000'000)}), "2024-03-10 03:00");
    }
    const ScopedTimeZone shanghai("Asia/Shanghai");
    EXPECT_EQ(formatter.stringFromDate(Date{}), "1970-01-01 08:00");
}

}  // namespace

namespace {

TEST(DateFormatterTest, AZoneOfItsOwnWinsOverTheDevicesAndKeepsItsSummerTime) {
    const ScopedTimeZone device("Asia/Tokyo");
    DateFormatter formatter("yyyy-MM-dd HH:mm");
    formatter.setTimeZone(core::TimeZone::named("America/New_York"));
    EXPECT_EQ(formatter.stringFromDate(kMarchFirst), "2024-03-01 04:05") << "winter: five hours behind UTC";
    const Date july{std::chrono::milliseconds(1'719'792'000'000)};  // 2024-07-01 00:00 UTC
    EXPECT_EQ(formatter.stringFromDate(july), "2024-06-30 20:00") << "summer: four hours behind";
    // Setting no zone removes the formatter's own one, and Tokyo, nine hours ahead of UTC, applies
    // again.
    formatter.setTimeZone(std::nullopt);
    EXPECT_EQ(formatter.stringFromDate(july), "2024-07-01 09:00") << "back to the device's zone";
    EXPECT_FALSE(core::TimeZone::named("Mars/Olympus").has_value());
    EXPECT_FALSE(core::TimeZone::named("").has_value());
}

}  // namespace
