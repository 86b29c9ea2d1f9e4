/*
 * Works out what the calendar screens need from an event's raw fields: a usable time, numbers read
 * from texts, a flag name and the reminder options still open. Times pass through u_eventTime and
 * numbers through leadingNumber, so a value refused there is treated as absent by the methods
 * built on them. Only the level is corrected on decoding; the other values are checked each time
 * they are asked for.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"

#include <charconv>
#include <cmath>

#include "Extension/NSString+Format.h"
#include "Info/BundleEx.h"
#include "Util/DateFormatter.h"
#include "core/RunLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Far beyond any date a calendar event could have, well inside the range of
// whole milliseconds.
constexpr double kLatestEventTimeMs = 1e15;

// One reminder choice: how many minutes before the event it applies, and the code that becomes the
// model's type.
struct CalendarRemindOption {
    int64_t minutes;
    const char* type;
};

// The options in the order they are offered.
constexpr CalendarRemindOption kCalendarRemindOptions[] = {
    {0, "PUBLISHED"},      {5, "FIVE_MINUTES_AGO"}, {10, "TEN_MINUTES_AGO"},
    {15, "FIFTEEN_MINUTES_AGO"}, {30, "HALF_HOUR_AGO"},     {60, "ONE_HOUR_AGO"},
};

}  // namespace

std::optional<Date> PXMEconomicCalendarListDTO::u_eventTime() const {
    // A number beyond any calendar's years (or none) is no usable time.
    if (!eventTime || !std::isfinite(*eventTime) || std::fabs(*eventTime) > kLatestEventTimeMs) return std::nullopt;
    // The range check above must come first, since converting a double that does not fit int64_t
    // is undefined. Any fraction of a millisecond is dropped.
    const Date date{std::chrono::milliseconds(static_cast<int64_t>(*eventTime))};
    // A moment that cannot be expressed in local time counts as no time at all, so later code need
    // not handle that failure.
    if (!DateFormatter::localTime(date)) return std::nullopt;
    return date;
}

// Reads only the start of the text and ignores what follows, so "3.5%" gives 3.5, while "null", an
// empty text and one with a leading space give none.
std::optional<double> PXMEconomicCalendarListDTO::leadingNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const char* begin = text->data();
    const char* end = begin + text->size();
    // from_chars accepts a minus sign but no plus, so "+0.3" would otherwise be refused.
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    const auto read = std::from_chars(begin, end, value);
    // from_chars also reads "inf" and "nan" as numbers, hence the finite check; a figure too large
    // for a double comes back as an error.
    if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> PXMEconomicCalendarListDTO::u_actualChartValue() const { return leadingNumber(actualNum); }

int PXMEconomicCalendarListDTO::u_actualTrend() const {
    // Compares the plain number fields, not the shown texts. An actual of 2.5 against a previous
    // of 2.1 gives 1; if either is missing the answer is 0, the same as for equal values.
    const auto actualValue = leadingNumber(actualNum);
    const auto previousValue = leadingNumber(previousNum);
    if (!actualValue || !previousValue || *actualValue == *previousValue) return 0;
    return *actualValue > *previousValue ? 1 : -1;
}

std::optional<std::string> PXMEconomicCalendarListDTO::u_flagImageName() const {
    if (!countryCode || countryCode->empty()) return std::nullopt;
    // Plain character ranges keep the test to ASCII letters whatever the locale. The code is
    // returned in the case it came in.
    const bool letters = std::all_of(countryCode->begin(), countryCode->end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    if (!letters) return std::nullopt;
    return countryCode;
}

bool PXMEconomicCalendarListDTO::isToComeAt(int64_t nowMs) const {
    const auto time = u_eventTime();
    // An event exactly at nowMs is no longer to come, and neither is one without a usable time.
    return time && time->time_since_epoch().count() > nowMs;
}

std::vector<PXMEconomicCalendarPickerDataDTO> PXMEconomicCalendarListDTO::pickerDataModels() const {
    return pickerDataModelsAt(core::RunLoop::main().clock().wallMs());
}

std::vector<PXMEconomicCalendarPickerDataDTO> PXMEconomicCalendarListDTO::pickerDataModelsAt(int64_t nowMs) const {
    std::vector<PXMEconomicCalendarPickerDataDTO> options;
    const auto time = u_eventTime();
    if (!time) return options;
    // Negative once the event has passed, in which case the loop below keeps no option.
    const double secondsAhead = static_cast<double>(time->time_since_epoch().count() - nowMs) / 1000.0;
    for (const auto& option : kCalendarRemindOptions) {
        // An option stays only while its firing moment is still ahead. For an event 10 minutes
        // away, 600 seconds, the 0 and 5 minute options stay and the 10 minute one goes, as 600 is
        // not more than 600.
        if (secondsAhead <= static_cast<double>(option.minutes * 60)) continue;
        PXMEconomicCalendarPickerDataDTO model;
        // The option at publication has a title of its own; the others put their minutes into a
        // shared format text.
        model.title = option.minutes == 0
                          ? BundleEx::localized("Calendar_When_Publish")
                          : stringWithFormat(BundleEx::localized("Calendar_Preview_Minutes"),
                                             {std::to_string(option.minutes)});
        model.timeOffset = option.minutes;
        model.type = option.type;
        options.push_back(std::move(model));
    }
    return options;
}

void PXMEconomicCalendarListDTO::describeFields(Fields& fields) {
    fields("actual", "actualOriginal", actual);
    fields("actualNum", actualNum);
    fields("actualUnit", actualUnit);
    fields("currency", currency);
    fields("eventTitle", eventTitle);
    fields("forecast", "forecastOriginal", forecast);
    fields("forecastNum", forecastNum);
    fields("forecastUnit", forecastUnit);
    fields("previous", "previousOriginal", previous);
    fields("previousNum", previousNum);
    fields("previousUnit", previousUnit);
    fields("eventTime", eventTime);
    fields("id", id);
    fields("calendarEconomicId", calendarEconomicId);
    fields("level", level);
    fields("remindStatus", remindStatus);
    fields("remindType", remindType);
    fields("countryCode", countryCode);
    fields("countryName", countryName);
}

// Clamps what was decoded, so -1 becomes 0 and 7 becomes 3; a level assigned later is not checked.
void PXMEconomicCalendarListDTO::didFinishDecoding() { level = std::clamp<int64_t>(level, 0, kMaxLevel); }
