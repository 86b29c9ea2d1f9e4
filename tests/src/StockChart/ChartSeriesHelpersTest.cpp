/*
 * Tests the free functions that prepare chart data: extremes for the axis range, stacked rows,
 * axis and percent labels, JSON rows for scripts, and calendar steps. The series functions work on
 * plain lists or candle records, and several hand results back through reference arguments, so
 * tests also check what those hold after empty input. The date tests fix the time zone first,
 * because both the stepping and the text made from a date depend on it.
 */
#include "StockChart/DTO/KLineDataDTO.h"
#include "StockChart/GUtils/NSArray+GGGraphics.h"
#include "StockChart/GUtils/NSDate+GGDate.h"
#include "Util/DateFormatter.h"
#include "StockChart/DTO/ChartRecord.h"
#include "core/RunLoop.h"
#include "src/Util/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

std::shared_ptr<KLineAbstract> extremeCandle(const char* high, const char* low) {
    auto record = std::make_shared<KLineDataDTO>();
    record->highestPrice = high;
    record->lowestPrice = low;
    return record;
}

TEST(ChartSeriesTest, CandleExtremesKeepTheFirstOfEqualValues) {
    // The range {0, 3} leaves out the fourth candle, whose 9 and 0.1 would win both searches. The
    // second and third candles tie, and index 1 must be reported.
    const std::vector<std::shared_ptr<KLineAbstract>> candles = {extremeCandle("1.2", "1.0"), extremeCandle("1.5", "0.9"),
                                                                 extremeCandle("1.5", "0.9"), extremeCandle("9", "0.1")};
    double max = 0;
    double min = 0;
    // Starts at an index beyond the four candles, so a result that was not written can't pass for
    // a right one.
    std::size_t maxIndex = 9;
    std::size_t minIndex = 9;
    getKLineMax(candles, max, min, maxIndex, minIndex, {0, 3});
    EXPECT_DOUBLE_EQ(max, 1.5);
    EXPECT_EQ(maxIndex, 1u);
    EXPECT_DOUBLE_EQ(min, 0.9);
    EXPECT_EQ(minIndex, 1u);
}

struct ExtremesCase {
    std::vector<double> values;
    double base;
    double max;
    double min;
};

TEST(ChartSeriesTest, ExtremesStartFromTheGapMarkerAndArePadded) {
    // The padding is the range times base, on either side: (3 - 1) * 0.1 = 0.2 gives 3.2 and 0.8.
    // For -3 and -1 the maximum stays at the gap marker, where the search began, because neither
    // value exceeds it.
    for (const ExtremesCase& c : {ExtremesCase{{1, 3, 2}, 0.1, 3.2, 0.8}, ExtremesCase{{1, 3, 2}, 0, 3, 1},
                                  ExtremesCase{{-3, -1}, 0, kChartGapMarker, -3}}) {
        double max = 0;
        double min = 0;
        getMax(c.values, max, min, c.base);
        EXPECT_NEAR(max, c.max, 1e-6);
        EXPECT_NEAR(min, c.min, 1e-6);
    }
    double max = 7;
    double min = 5;
    // An empty list leaves the caller's two values untouched.
    getMax(std::vector<double>{}, max, min, 0.1);
    EXPECT_EQ(max, 7);
    EXPECT_EQ(min, 5);
}

TEST(ChartSeriesTest, StackedRowsAddOnTheRowBelow) {
    using Rows = std::vector<std::vector<double>>;
    // Each row adds the finished row just below it, column by column: 3 + 1 = 4, then -1 + 4 = 3.
    // Where the row below is shorter, as for 4 and 5, the value stays as it is; the search does
    // not go further down.
    EXPECT_EQ(aryAddUp({{1, 2}, {3}, {-1, 4, 5}}), (Rows{{1, 2}, {4}, {3, 4, 5}}));
    // Rises stack on rises and falls on falls, past rows of the other sign.
    EXPECT_EQ(aryPNAddUp({{1, -2}, {3, -1}, {-4, 2}, {-1, 1}}), (Rows{{1, -2}, {4, -3}, {-4, 2}, {-5, 3}}));
    EXPECT_EQ(aryAddUp({}), Rows{});
}

TEST(ChartSeriesTest, ExtremesOverListsAndAbsoluteValues) {
    double max = 0;
    double min = 0;
    getTwoDimensionaMax({{1, 3, 2}, {-3, -1}}, max, min, 0);
    EXPECT_NEAR(max, 3, 1e-6);
    EXPECT_NEAR(min, -3, 1e-6);
    // Each list is padded by its own range before the lists are compared. The first gives 3 + 0.2;
    // the second counts its range from the gap marker, close to zero, down to -3, which gives -3 -
    // 0.3. A shared range of 6 would have given 3.6 and -3.6.
    getTwoDimensionaMax({{1, 3, 2}, {-3, -1}}, max, min, 0.1);
    EXPECT_NEAR(max, 3.2, 1e-6);
    EXPECT_NEAR(min, -3.3, 1e-6);
    // Unlike getMax, an empty input overwrites both results with the search's starting values.
    getTwoDimensionaMax({}, max, min, 0.1);
    EXPECT_EQ(max, kChartMaxSearchStart);
    EXPECT_EQ(min, kChartMinSearchStart);

    const DLineScaler::Records candles = {std::make_shared<KLineDataDTO>(), std::make_shared<KLineDataDTO>()};
    const std::vector<double> values = {-7.5, 2};
    std::size_t next = 0;
    // Ignores the blank record and hands out the prepared values in turn, starting over after the
    // last. The largest size wins regardless of sign: -7.5 gives 7.5.
    const auto read = [&](const ChartRecord&) { return values[next++ % values.size()]; };
    EXPECT_DOUBLE_EQ(getAbsMax(candles, read), 7.5);
    EXPECT_EQ(getAbsMax({}, read), kChartMaxSearchStart);

    const auto rows = nlohmann::ordered_json::parse(R"([{"ma5": 1.5}, {"ma10": 2}, 3, {"ma5": "x"}])");
    // One entry for each row keeps the positions aligned: a missing key or a row that is no object
    // becomes null. The text "x" is passed on unconverted.
    EXPECT_EQ(numbarArrayForKey(rows, "ma5"), nlohmann::ordered_json::parse(R"([1.5, null, null, "x"])"));
}

TEST(ChartSeriesTest, RowExtremesSkipGapMarkers) {
    double max = 0;
    double min = 0;
    // The second key's gap marker must not become the minimum, which is 2.
    getDictionaryArray(IndexRows{{{"a", 2}, {"b", kChartGapMarker}}, {{"a", 5}}}, max, min);
    EXPECT_EQ(max, 5);
    EXPECT_EQ(min, 2);
    getDictionaryArray({}, max, min);
    EXPECT_EQ(max, kChartMaxSearchStart);
    EXPECT_EQ(min, kChartMinSearchStart);
}

TEST(ChartSeriesTest, SplitLabelsRunFromMaxToMin) {
    // The count is the number of intervals, so 3 gives four labels, 0.1 apart. The last argument
    // is appended after formatting. With 0 intervals a single label remains, the minimum.
    EXPECT_EQ(splitWithMax(1.3, 1.0, 3, "%.2f", ""), (std::vector<std::string>{"1.30", "1.20", "1.10", "1.00"}));
    EXPECT_EQ(splitWithMax(4, 2, 2, "%.1f", "%"), (std::vector<std::string>{"4.0%", "3.0%", "2.0%"}));
    EXPECT_EQ(splitWithMax(4, 2, 0, "%.1f", ""), (std::vector<std::string>{"2.0"}));
}

// Values and base are texts because a double can't hold 1.00125 exactly, and its change of 0.125%
// might then round down.
struct PercentCase {
    std::vector<std::string> values;
    std::string base;
    std::vector<std::string> expected;
};

TEST(ChartSeriesTest, PercentLabelsAreExactDecimalsRoundedToTwoPlaces) {
    // A label is the change relative to the base: (2.2 - 2) / 2 = 10.00%. A base of 0 allows no
    // division and gives a plain "0%" without decimals.
    for (const PercentCase& c : {
             PercentCase{{"2.2", "1.9", "2"}, "2", {"10.00%", "-5.00%", "0.00%"}},
             PercentCase{{"1", "3"}, "0", {"0%", "0%"}},
             // A low-priced symbol still shows its change.
             PercentCase{{"0.000123", "0.000120"}, "0.000121", {"1.65%", "-0.83%"}},
             // A half of the last shown place rounds away from zero.
             PercentCase{{"1.00125", "0.99875"}, "1", {"0.13%", "-0.13%"}},
         }) {
        EXPECT_EQ(percentageStringWithBase(c.values, c.base), c.expected) << c.base;
    }
}

TEST(ChartSeriesTest, ScriptRowsCarryThePriceTexts) {
    auto record = std::make_shared<KLineDataDTO>();
    record->openPrice = "1.1";
    record->closePrice = "1.20";
    record->highestPrice = "1.3";
    record->lowestPrice = "1.0";
    record->newvol = 42;
    const auto rows = JsonFromObj({record});
    ASSERT_EQ(rows.size(), 1u);
    // Prices stay the texts they were, so "1.20" keeps its last zero. The volume is not among
    // these keys; it comes as a number from the separate volume rows.
    EXPECT_EQ(rows[0], (nlohmann::ordered_json{{"open", "1.1"}, {"close", "1.20"}, {"high", "1.3"}, {"low", "1.0"}}));
    EXPECT_EQ(JsonFrmVolums({record})[0]["volum"], 42.0);
}

// Builds the instant from UTC fields, whatever zone is in force.
Date at(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)) + hours(hour) +
           minutes(minute);
}

// Formats in the zone currently set, so the expected texts hold only under the test's
// ScopedTimeZone.
std::string dateText(Date date) { return DateFormatter("yyyy-MM-dd HH:mm").stringFromDate(date); }

TEST(ChartDateTest, MonthAndYearStepsKeepTheTimeOfDay) {
    ScopedTimeZone utc("UTC");
    const Date march15 = at(2024, 3, 15, 10, 30);
    EXPECT_EQ(dateText(dateAddMonthScalerFirstDay(march15, 1)), "2024-04-01 10:30");
    EXPECT_EQ(dateText(dateAddMonthScalerFirstDay(march15, -3)), "2023-12-01 10:30");
    EXPECT_EQ(dateText(dateAddYearScalerFistMonthDay(march15, 2)), "2026-01-01 10:30");
    // The arguments are years, months and days. January 31 plus one month has no matching day and
    // ends on February 29, the last day of that month.
    EXPECT_EQ(dateText(dateAddByYear(at(2024, 1, 31, 9, 0), 0, 1, 0)), "2024-02-29 09:00");
    // Years and months are applied before days: 15 February 2025 plus 20 days is 7 March. Adding
    // the days first would lead to 4 March.
    EXPECT_EQ(dateText(dateAddByYear(march15, 1, -1, 20)), "2025-03-07 10:30");
}

TEST(ChartDateTest, StepsFollowTheDevicesZone) {
    ScopedTimeZone tokyo("Asia/Tokyo");
    // 15 March 2024 23:30 UTC is already the 16th, 08:30 in Tokyo.
    const Date date = at(2024, 3, 15, 23, 30);
    // A step of 0 months still moves to the first of the month and keeps the local time of day.
    EXPECT_EQ(dateText(dateAddMonthScalerFirstDay(date, 0)), "2024-03-01 08:30");
}

TEST(ChartDateTest, IntervalsCountWholeUnits) {
    ScopedTimeZone utc("UTC");
    const Date monday = at(2024, 3, 4, 12, 0);
    const Date twoWeeksLater = at(2024, 3, 18, 12, 0);
    EXPECT_EQ(interValDay(monday, twoWeeksLater), 14);
    EXPECT_EQ(interValWeek(monday, twoWeeksLater), 2);
    // Two weekends lie in the 14 days, which leaves 10.
    EXPECT_EQ(interValDayWithoutWeekEndDay(monday, twoWeeksLater), 10);
    EXPECT_EQ(interValDay(twoWeeksLater, monday), -14);
    // A month counts once its day is reached: March 14 is one day short of the second month, March
    // 15 completes it. Backwards, the extra minute leaves two months incomplete, so the result is
    // cut towards zero, to -1.
    EXPECT_EQ(interValMonth(at(2024, 1, 15, 0, 0), at(2024, 3, 14, 0, 0)), 1);
    EXPECT_EQ(interValMonth(at(2024, 1, 15, 0, 0), at(2024, 3, 15, 0, 0)), 2);
    EXPECT_EQ(interValMonth(at(2024, 3, 15, 0, 0), at(2024, 1, 15, 0, 1)), -1);
}

TEST(ChartDateTest, SecondsAndThePresentMoment) {
    ScopedTimeZone tokyo("Asia/Tokyo");
    // The 999 milliseconds are cut off, not rounded up to 48.
    EXPECT_EQ(second(at(2024, 3, 4, 12, 0) + std::chrono::seconds(47) + std::chrono::milliseconds(999)), 47);
    EXPECT_EQ(second(at(2024, 3, 4, 12, 0)), 0);
    // Taken from the main loop's clock, so that the expected text rests on the same time source as
    // the function.
    const Date now{std::chrono::milliseconds(core::RunLoop::main().clock().wallMs())};
    EXPECT_EQ(stringWithFormat(ymdFormat()), stringWithDate(now, ymdFormat()));
}

TEST(ChartDateTest, WeekdayNames) {
    ScopedTimeZone utc("UTC");
    EXPECT_EQ(dayFromWeekday(at(2024, 3, 4, 12, 0)), "星期一");
    EXPECT_EQ(dayFromWeekday(at(2024, 3, 10, 12, 0)), "星期天");
    // Numbers run from 1 to 7 and end with Saturday, so Sunday opens the week. Values on either
    // side give an empty text.
    EXPECT_EQ(weekdayName(7), "星期六");
    EXPECT_EQ(weekdayName(0), "");
    EXPECT_EQ(weekdayName(8), "");
    EXPECT_EQ(ymdHmsFormat(), "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(ymdFormatJoinedByString("/"), "yyyy/MM/dd");
}

}  // namespace
