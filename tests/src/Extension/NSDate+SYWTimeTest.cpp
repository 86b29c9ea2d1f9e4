/*
 * Checks the wording of a moment's age relative to a clock the tests set by hand. Recent moments
 * are told in minutes or hours, older ones by calendar day in the device's time zone. A test fixes
 * the zone first, then the clock, then compares texts, because the calendar dates it builds depend
 * on the zone.
 */
#include "Extension/NSDate+SYWTime.h"

#include "src/Util/LocalDate.h"
#include "src/Util/ScopedTimeZone.h"
#include "support/ManualClockTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class NSDateSYWTimeTest : public ManualClockTest {
protected:
    // The raw tick count is handed over unconverted, so Date's tick must be the unit setWallMs
    // takes.
    void setNow(Date now) { clock().setWallMs(now.time_since_epoch().count()); }
};

TEST_F(NSDateSYWTimeTest, RecentMomentsInMinutesAndHours) {
    const ScopedTimeZone zone("Asia/Shanghai");
    const Date now = localDate(2026, 1, 15, 20, 0);
    setNow(now);
    // Rounding happens after the unit is chosen: 3599 s is still under an hour, and 3599 / 60 =
    // 59.98 gives 60 minutes, not 1 hour. Likewise 210 / 60 = 3.5 goes to 4, but 9000 / 3600 = 2.5
    // goes to 2.
    const std::pair<Date, std::string> cases[] = {
        {now, "刚刚"},
        {now - seconds(59), "刚刚"},
        {now + minutes(10), "刚刚"},  // a moment still to come
        {now - seconds(60), "1分钟前"},
        {now - seconds(90), "2分钟前"},
        {now - seconds(149), "2分钟前"},
        // Halves go to the even neighbour, as "%.0f" rounds them.
        {now - seconds(150), "2分钟前"},
        {now - seconds(210), "4分钟前"},
        {now - seconds(9000), "2小时前"},
        {now - seconds(3599), "60分钟前"},
        {now - hours(1), "1小时前"},
        {now - hours(5) - minutes(59), "6小时前"},
        {now - seconds(21599), "6小时前"},
        {now - hours(7), "7小时前"},  // six hours and more, still today
    };
    for (const auto& [moment, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(zt_timeString(moment), expected);
    }
}

TEST_F(NSDateSYWTimeTest, OlderMomentsByCalendarDay) {
    const ScopedTimeZone zone("Asia/Shanghai");
    setNow(localDate(2026, 1, 15, 23, 30));
    // 23 hours 20 minutes is 23.33 hours, and the same calendar day keeps it in hours.
    EXPECT_EQ(zt_timeString(localDate(2026, 1, 15, 0, 10)), "23小时前");
    EXPECT_EQ(zt_timeString(localDate(2026, 1, 14, 23, 59)), "昨天 23:59");
    EXPECT_EQ(zt_timeString(localDate(2026, 1, 14, 0, 0)), "昨天 00:00");
    EXPECT_EQ(zt_timeString(localDate(2026, 1, 13, 23, 59)), "01-13 23:59");
    EXPECT_EQ(zt_timeString(localDate(2025, 12, 31, 8, 5)), "2025-12-31 08:05");

    // seven hours ago is yesterday shortly after midnight
    setNow(localDate(2026, 1, 15, 3, 0));
    EXPECT_EQ(zt_timeString(localDate(2026, 1, 14, 20, 0)), "昨天 20:00");
    // and yesterday of the first of January lies in the year before
    setNow(localDate(2026, 1, 1, 9, 0));
    EXPECT_EQ(zt_timeString(localDate(2025, 12, 31, 1, 0)), "昨天 01:00");
    EXPECT_EQ(zt_timeString(localDate(2025, 12, 30, 1, 0)), "2025-12-30 01:00");
}

TEST_F(NSDateSYWTimeTest, DaysFollowTheDevicesTimeZoneAcrossADaylightSavingChange) {
    const ScopedTimeZone newYork("America/New_York");
    setNow(localDate(2024, 3, 10, 12, 0));  // the day the clocks went forward
    EXPECT_EQ(zt_timeString(localDate(2024, 3, 9, 22, 0)), "昨天 22:00");
    // The clocks skipped from 02:00 to 03:00, so 01:00 to noon is 10 elapsed hours, not 11.
    EXPECT_EQ(zt_timeString(localDate(2024, 3, 10, 1, 0)), "10小时前");
}

}  // namespace
