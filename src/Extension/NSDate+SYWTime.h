#pragma once

#include "Util/Date.h"

#include <string>

// How long ago the moment was, by the run loop's wall clock, in the
// system's built-in Chinese wording: "刚刚" under a minute (and for a moment
// still to come), then minutes ("2分钟前") and hours ("6小时前") within six
// hours or today, "昨天 HH:mm" for yesterday, "MM-dd HH:mm" earlier this year
// and "yyyy-MM-dd HH:mm" before. Days are those of the device's time zone.
std::string zt_timeString(Date receiver);
