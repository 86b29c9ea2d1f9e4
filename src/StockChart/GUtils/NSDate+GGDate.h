#pragma once

#include "Util/Date.h"

#include <string>

// The calendar steps and intervals with which the candle chart spaces its
// date lines, all in the Gregorian calendar of the device's time zone. The
// time of day stays what it was.

// The date plus years, months and days at once (negative values go back); a
// day beyond the new month's end becomes its last day (31 January + 1 month
// is the end of February).
Date dateAddByYear(Date date, int years, int months, int days);
// The first day of the date's month, plus months.
Date dateAddMonthScalerFirstDay(Date date, int months);
// 1 January of the date's year, plus years.
Date dateAddYearScalerFistMonthDay(Date date, int years);

// Whole units from the date to other (negative when other is earlier).
int interValDay(Date date, Date other);
int interValMonth(Date date, Date other);
int interValWeek(Date date, Date other);
// Days less two for every whole week between them.
int interValDayWithoutWeekEndDay(Date date, Date other);

// The second of the minute, 0 to 59, in the device's time zone.
int second(Date date);

// 1 Sunday to 7 Saturday, in the device's time zone.
int weekdayOf(Date date);
// "星期天" for 1 to "星期六" for 7; "" for any other number.
std::string weekdayName(int weekday);
std::string dayFromWeekday(Date date);

// The fixed patterns of the charts' date texts.
std::string ymdFormat();     // yyyy-MM-dd
std::string hmsFormat();     // HH:mm:ss
std::string dmyFormat();     // dd/MM/yyyy
std::string myFormat();      // MM/yyyy
std::string ymdHmsFormat();  // yyyy-MM-dd HH:mm:ss
std::string ymdFormatJoinedByString(const std::string& separator);
std::string stringWithDate(Date date, const std::string& format);
// The present moment of the run loop's clock with the pattern.
std::string stringWithFormat(const std::string& format);
