#pragma once

#include "Util/Date.h"
#include "Util/DateFormatter.h"

#include <string>

// Writes the date with the formatter's pattern, the two-digit day ("dd")
// written as the day with its English ordinal suffix: 1st, 2nd, 3rd, 4th,
// 11th, 12th, 13th, 21st, 22nd, 23rd, 31st. A pattern without "dd" is
// written as it is. The formatter keeps its own pattern, so it can be used
// again for another date.
std::string pxm_stringFromDate(const DateFormatter& formatter, Date date);
