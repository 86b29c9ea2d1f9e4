#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Times as people read them. Times are milliseconds since 1970 (UTC).

// The moment written with the pattern ("yyyy-MM-dd HH:mm:ss" when absent or
// empty) in the Gregorian calendar and the device's time zone; "" for a time
// that is not a number or lies beyond any calendar date.
std::string timeSpane(double milliseconds, const std::optional<std::string>& formate);
std::string timeSpane(double milliseconds);

// How long ago the moment of a millisecond text was, by the run loop's wall
// clock: whole minutes ("Transcation_Message_Minute", at least 1, also for a
// moment still to come), whole hours ("Transcation_Message_Hour") under a day,
// whole days ("Transcation_Message_Day") up to 7 days, and the date
// "yyyy-MM-dd HH:mm:ss" beyond that, counted as a calendar difference in the
// device's time zone. The localised texts put the number in place of "%@".
// A text that does not start with a number counts as 0.
std::string timeString(std::string_view receiver);

// A count of days as every screen words it: the count in the form its
// number takes, "Day_Count_One" for one day and "Day_Count_Other" for any
// other count, each a format that puts the count in place of "%@". The text
// form takes a count that a record holds as text.
std::string dayCountText(int64_t days);
std::string dayCountText(std::string_view days);

// The localised format that counts things (steps, trades, people, hours,
// minutes, redemptions): the key's "_One" form ("Only %@ step left") when the
// count reads as one, and the key's own ("Only %@ steps left") for any other
// count. The caller fills it with stringWithFormat, the count included.
std::string countFormat(const std::string& key, std::string_view count);
std::string countFormat(const std::string& key, int64_t count);
