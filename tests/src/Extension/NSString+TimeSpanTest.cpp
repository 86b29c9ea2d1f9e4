/*
 * Checks how moments and counts turn into words. Absolute times depend on the device's time zone,
 * relative ones also on the current time and the string table, so the tests pin each of these
 * before calling. The fixture sets a manual clock, a fixed zone and a small English table, while
 * the count tests switch the app language and read the regular tables. Language and resource
 * overrides outlive a test unless they are reset, hence the resets at the end.
 */
#include "Extension/NSString+Format.h"
#include "Extension/NSString+TimeSpan.h"

#include "Info/BundleEx.h"
#include "core/Paths.h"
#include "src/Util/LocalDate.h"
#include "src/Util/ScopedTimeZone.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

double ms(Date date) { return static_cast<double>(date.time_since_epoch().count()); }
std::string text(Date date) { return std::to_string(date.time_since_epoch().count()); }

TEST(NSStringTimeSpanTest, WritesTheMomentInTheDevicesTimeZone) {
    {
        // The inner block ends this zone's scope before the next zone is set.
        const ScopedTimeZone zone("Asia/Shanghai");
        EXPECT_EQ(timeSpane(0), "1970-01-01 08:00:00");
        EXPECT_EQ(timeSpane(0, std::string()), "1970-01-01 08:00:00");
        EXPECT_EQ(timeSpane(0, std::nullopt), "1970-01-01 08:00:00");
        // A given pattern replaces the default one, and the 7 seconds simply drop out.
        EXPECT_EQ(timeSpane(ms(localDate(2024, 3, 1, 9, 5, 7)), std::string("dd MMM yyyy HH:mm")), "01 Mar 2024 09:05");
    }
    const ScopedTimeZone zone("America/New_York");
    EXPECT_EQ(timeSpane(0), "1969-12-31 19:00:00");
    // NaN names no moment, so the text is empty rather than a date.
    EXPECT_EQ(timeSpane(NAN), "");
}

// Relative times read their wording from a string table of the test's own.
class NSStringTimeStringTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        const std::filesystem::path resources = folder_.path() / "bundle";
        std::filesystem::create_directories(resources / "en.lproj");
        // The stream is a temporary that closes at the end of the statement, so the table is
        // completely written before the override below points to it.
        std::ofstream(resources / "en.lproj" / "Localizable.json")
            << R"({"Transcation_Message_Day": "%@ d ago", "Transcation_Message_Hour": "%@ h ago",)"
            << R"( "Transcation_Message_Minute": "%@ min ago"})";
        core::Paths::setResourceDirOverride(resources);
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // Undoes SetUp in reverse order. This runs while folder_ still exists, so the resource
        // override never outlasts the folder it names.
        BundleEx::setLanguage(std::nullopt);
        core::Paths::setResourceDirOverride({});
        ManualClockTest::TearDown();
    }
    void setNow(Date now) { clock().setWallMs(now.time_since_epoch().count()); }

    ScopedTimeZone zone_{"Asia/Shanghai"};
    TemporaryFolder folder_;
};

TEST_F(NSStringTimeStringTest, MinutesHoursAndDaysUpToAWeek) {
    const Date now = localDate(2026, 3, 15, 12, 0);
    setNow(now);
    // Units are cut down, not rounded: 2 minutes 59 seconds gives 2, and 7 days 23 hours gives 7.
    // Anything under a minute, or in the future, is shown as 1 minute. From 8 days on the full
    // date appears. The last row is exactly a year back, with no months or days left over, so the
    // year must be taken into account too.
    const std::pair<Date, std::string> cases[] = {
        {now - seconds(30), "1 min ago"},
        {now, "1 min ago"},
        {now + minutes(10), "1 min ago"},  // a moment still to come
        {now - minutes(2) - seconds(59), "2 min ago"},
        {now - minutes(59) - seconds(59), "59 min ago"},
        {now - hours(1), "1 h ago"},
        {now - hours(23) - minutes(59), "23 h ago"},
        {now - days(1), "1 d ago"},
        {now - days(7), "7 d ago"},
        {now - days(7) - hours(23), "7 d ago"},
        {now - days(8), "2026-03-07 12:00:00"},
        {localDate(2026, 2, 14, 12, 0), "2026-02-14 12:00:00"},  // a month and a day
        {localDate(2025, 3, 15, 12, 0), "2025-03-15 12:00:00"},
    };
    for (const auto& [moment, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(timeString(text(moment)), expected);
    }
}

TEST_F(NSStringTimeStringTest, DaysAreCountedAfterWholeCalendarMonths) {
    // February 2026 has 28 days, which makes this date sensitive to how months are added.
    setNow(localDate(2026, 3, 1, 10, 0));
    // 31 January plus a month is 28 February: a month and a day ago
    EXPECT_EQ(timeString(text(localDate(2026, 1, 31, 10, 0))), "2026-01-31 10:00:00");
    // 22 February plus a month is past now: no whole month, seven days
    EXPECT_EQ(timeString(text(localDate(2026, 2, 22, 10, 0))), "7 d ago");
    // From 21 February to 1 March is 8 days, one past the limit for relative wording.
    EXPECT_EQ(timeString(text(localDate(2026, 2, 21, 10, 0))), "2026-02-21 10:00:00");
}

TEST_F(NSStringTimeStringTest, ReadsTheLeadingNumberOfTheText) {
    const Date now = localDate(2026, 3, 15, 12, 0);
    setNow(now);
    EXPECT_EQ(timeString(" " + text(now - hours(3)) + "abc"), "3 h ago");
    // std::to_string writes a double with six decimals, so the text carries a ".000000" tail that
    // must not disturb the reading.
    EXPECT_EQ(timeString(std::to_string(ms(now - hours(5)))), "5 h ago");
    // Text without a leading number reads as 0, which is the epoch, 08:00 in Shanghai.
    EXPECT_EQ(timeString("not a time"), "1970-01-01 08:00:00");
    // The number parses but lies far beyond any representable date, and the result is empty.
    EXPECT_EQ(timeString("-1e300"), "");
}

// A count of days takes the form its language gives that number: one day,
// more days, and a language without such forms writes both alike.
TEST(NSStringTimeSpanTest, ACountOfDaysIsWordedForItsNumber) {
    struct Case {
        const char* language;
        int64_t days;
        const char* text;
    };
    // Zero takes the plural in English, while Japanese, Korean and Chinese use one form for 1 and
    // 2 alike.
    const Case cases[] = {
        {"en", 1, "1 day"},     {"en", 2, "2 days"},   {"en", 0, "0 days"},  {"de", 1, "1 Tag"},
        {"de", 2, "2 Tage"},    {"pt-PT", 1, "1 dia"}, {"it", 2, "2 giorni"}, {"ja", 1, "1日"},
        {"ja", 2, "2日"},       {"ko", 2, "2일"},      {"zh-Hans", 1, "1天"},
    };
    for (const Case& c : cases) {
        BundleEx::setLanguage(std::string(c.language));
        EXPECT_EQ(dayCountText(c.days), c.text) << c.language << " " << c.days;
    }
    BundleEx::setLanguage(std::nullopt);
}

// A count of things takes the form its language gives that number, as a
// count of days does: "1 step", never "1 steps".
TEST(NSStringTimeSpanTest, ACountOfThingsIsWordedForItsNumber) {
    struct Case {
        const char* language;
        const char* key;
        std::string count;
        const char* text;
    };
    // The count is passed as text and appears as written. "01" still selects the singular, but
    // "1.0" selects the plural, so the form depends on more than the numeric value.
    const Case cases[] = {
        {"en", "Open_Account_Flow_Quit_Desc1", "1", "Only 1 step left to get $10"},
        {"en", "Open_Account_Flow_Quit_Desc1", "2", "Only 2 steps left to get $10"},
        {"de", "Open_Account_Flow_Quit_Desc1", "1", "Nur noch 1 Schritt bis zu $10"},
        {"ja", "Open_Account_Flow_Quit_Desc1", "1", "あと1ステップで$10を獲得できます"},
        {"en", "Statistics_Count", "1", "1 trade"},
        {"en", "Statistics_Count", "11", "11 trades"},
        {"en", "Statistics_Count", "0", "0 trades"},
        {"en", "Living_People_Wait", "1", "1 person is waiting"},
        {"es", "Living_People_Numbers", "1", "1 persona"},
        {"en", "Demo_Account_Expired_In_Hours", "1", "Expires in 1 hour"},
        {"en", "Bonus_Redeemed_Times", "01", "01 redemption left this month"},
        {"en", "Genius_Participate_Follows", "1.0", "1.0 copiers"},
    };
    for (const Case& c : cases) {
        BundleEx::setLanguage(std::string(c.language));
        // countFormat only picks the wording; stringWithFormat then fills in the count first and
        // "$10" second. Formats with a single placeholder leave the second argument unused.
        EXPECT_EQ(stringWithFormat(countFormat(c.key, c.count), {c.count, "$10"}), c.text)
            << c.language << " " << c.key << " " << c.count;
    }
    BundleEx::setLanguage("en");
    // The overload for integers returns the same kind of format, with its placeholder still
    // unfilled.
    EXPECT_EQ(countFormat("Statistics_Count", int64_t{1}), "%@ trade");
    BundleEx::setLanguage(std::nullopt);
}

}  // namespace
