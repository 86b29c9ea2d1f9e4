/*
 * Turns a text of milliseconds into a formatted time, checking the text first so that one like
 * "abc" gives "--" without being converted.
 */
#include "Business/User/Bonus/VW/PXMBonusTimeText.h"

#include "Extension/NSString+Decimal.h"
#include "Util/PXMDateFormatter.h"

std::string bonusTimeText(const std::optional<std::string>& milliseconds, const std::string& format) {
    if (!milliseconds || !isPlainDecimalText(*milliseconds)) return "--";
    const std::string text = PXMDateFormatter::stringFromTimeInteval(doubleValueOf(*milliseconds), format, false);
    return text.empty() ? "--" : text;
}
