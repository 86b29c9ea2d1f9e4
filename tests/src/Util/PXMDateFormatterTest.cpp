/*
 * Checks how dates and millisecond times become text: the default and given patterns, the ordinal
 * day, the time zone and input that is no date. Tests that expect a written time first set up a
 * ScopedTimeZone, because the text depends on the device's zone.
 */
#include "Util/PXMDateFormatter.h"

#include "src/Util/LocalDate.h"
#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PXMDateFormatterTest, CommonPatternsWithTheOrdinalDay) {
    // This has to stand before the localDate calls, which look up the device's offset at the
    // moment they run.
    const ScopedTimeZone zone("Europe/London");
    EXPECT_EQ(PXMDateFormatter::stringFromDate(localDate(2024, 3, 1, 9, 5, 7)), "09:05:07, 1st Mar 2024");
    EXPECT_EQ(PXMDateFormatter::stringFromDate(localDate(2024, 11, 22, 18, 30), "hh:mm a, dd MMM yyyy", true),
              "06:30 PM, 22nd Nov 2024");
    EXPECT_EQ(PXMDateFormatter::stringFromDate(localDate(2024, 11, 22, 18, 30), "hh:mm a, dd MMM yyyy", false),
              "06:30 PM, 22 Nov 2024");
    EXPECT_EQ(PXMDateFormatter::commonFormatter().stringFromDate(localDate(2024, 7, 4, 23, 59, 58)),
              "23:59:58, 04 Jul 2024");
    EXPECT_EQ(PXMDateFormatter::commonFormatterWithoutSeconds().stringFromDate(localDate(2024, 7, 4, 0, 15)),
              "12:15 AM, 04 Jul 2024");
}

TEST(PXMDateFormatterTest, MillisecondTimesAreWrittenInTheDevicesTimeZone) {
    {
        // The inner block ends this zone before the next one is set. Eight hours west of UTC, time
        // 0 still falls on the previous day.
        const ScopedTimeZone westOfUtc("America/Los_Angeles");
        EXPECT_EQ(PXMDateFormatter::stringFromTimeInteval(0), "16:00:00, 31st Dec 1969");
    }
    const ScopedTimeZone utc("UTC");
    EXPECT_EQ(PXMDateFormatter::stringFromTimeInteval(0), "00:00:00, 1st Jan 1970");
    // The fraction of a millisecond is cut off; rounding it up would give 09:05:08.000.
    EXPECT_EQ(PXMDateFormatter::stringFromTimeInteval(1'709'283'907'999.9, "HH:mm:ss.SSS", false), "09:05:07.999");
    EXPECT_EQ(PXMDateFormatter::stringFromTimeInteval(32'503'680'000'000, "yyyy-MM-dd", false), "3000-01-01");
}

TEST(PXMDateFormatterTest, TimesThatAreNoDateGiveAnEmptyText) {
    EXPECT_EQ(PXMDateFormatter::stringFromTimeInteval(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(PXMDateFormatter::stringFromTimeInteval(std::numeric_limits<double>::infinity()), "");
    // This value is finite, so checking for NaN and infinity alone would not catch it, yet it is
    // far beyond any 64-bit count of milliseconds.
    EXPECT_EQ(PXMDateFormatter::stringFromTimeInteval(1e300), "");
}

}  // namespace
