#pragma once

#include <optional>
#include <string>

// A reward record's time, milliseconds since 1970 as the server's decimal
// text, in the device's time zone with format; "--" when the record has no
// time (absent, empty or not a plain number), never the start of 1970.
std::string bonusTimeText(const std::optional<std::string>& milliseconds, const std::string& format);
