/*
 * Checks that a two-letter day in a date format is written with its English ordinal suffix, while
 * the rest of the format is left to the formatter. Each test fixes the time zone before building
 * dates, so that the day number does not depend on the machine.
 */
#include "Extension/NSDateFormatter+Suffix.h"

#include "src/Util/LocalDate.h"
#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NSDateFormatterSuffixTest, EveryDayOfTheMonthTakesItsEnglishSuffix) {
    const ScopedTimeZone zone("Asia/Shanghai");
    const DateFormatter formatter("dd");
    const std::string expected[] = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
                                    "9th",  "10th", "11th", "12th", "13th", "14th", "15th", "16th",
                                    "17th", "18th", "19th", "20th", "21st", "22nd", "23rd", "24th",
                                    "25th", "26th", "27th", "28th", "29th", "30th", "31st"};
    // January has all 31 days. The run covers 11 to 13, which take "th" although 1 to 3 and 21 to
    // 23 do not.
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(pxm_stringFromDate(formatter, localDate(2024, 1, day, 12, 0)), expected[day - 1]) << "day " << day;
    }
}

TEST(NSDateFormatterSuffixTest, OnlyTwoLetterDaysTakeASuffix) {
    const ScopedTimeZone zone("UTC");
    const Date march2 = localDate(2024, 3, 2, 8, 0);
    EXPECT_EQ(pxm_stringFromDate(DateFormatter("d MMM"), march2), "2 Mar");
    EXPECT_EQ(pxm_stringFromDate(DateFormatter("HH:mm, dd MMM"), march2), "08:00, 2nd Mar");
    EXPECT_EQ(pxm_stringFromDate(DateFormatter("dd/dd"), march2), "2nd/2nd");
}

TEST(NSDateFormatterSuffixTest, AFormatterUsedAgainWritesTheNextDayWithItsOwnSuffix) {
    const ScopedTimeZone zone("UTC");
    const DateFormatter formatter("dd MMM");
    EXPECT_EQ(pxm_stringFromDate(formatter, localDate(2024, 3, 1, 8, 0)), "1st Mar");
    EXPECT_EQ(pxm_stringFromDate(formatter, localDate(2024, 3, 22, 8, 0)), "22nd Mar");
    // The suffix belongs to one date, so it must not stay in the formatter's format; otherwise the
    // 22nd could be written with the "st" of the 1st.
    EXPECT_EQ(formatter.dateFormat(), "dd MMM");
}

}  // namespace
