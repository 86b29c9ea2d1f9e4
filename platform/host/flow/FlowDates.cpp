/*
 * Scans a text for date placeholders and replaces each with a date worked out from one given day.
 * The offset between the opening and the colon moves the day, and the format after the colon
 * writes it out. A malformed placeholder throws std::invalid_argument, so no partly expanded text
 * is returned.
 */
#include "host/flow/FlowDates.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace host {

namespace {

using namespace std::chrono;

// Stops before the colon, because an offset may stand between them.
constexpr std::string_view kOpening = "${today";

std::string padded(unsigned value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*u", width, value);
    return text;
}

year_month_day movedBy(year_month_day day, char unit, int count) {
    // Counting through sys_days carries into the next month or year: 30 January and 3 days give 2
    // February.
    if (unit == 'D') return year_month_day(sys_days(day) + days(count));
    // Moves the year and month alone, so 31 January 2024 less a month lands in December 2023. The
    // day is then capped at the month's last: 31 March 2024 less a month gives min(31, 29), 29
    // February.
    const year_month moved = year_month(day.year(), day.month()) + months(count);
    const auto last = year_month_day_last(moved.year(), month_day_last(moved.month())).day();
    return year_month_day(moved.year(), moved.month(), std::min(day.day(), last));
}

// "-1M" or "+3D" after "today"; nothing for today itself.
year_month_day offsetDay(year_month_day today, std::string_view offset) {
    // Must come first, since front() and back() below need a character to read.
    if (offset.empty()) return today;
    const char unit = offset.back();
    // The shortest offset has a sign, one digit and a unit, so "+D" is refused here.
    if ((offset.front() != '+' && offset.front() != '-') || (unit != 'D' && unit != 'M') || offset.size() < 3) {
        throw std::invalid_argument("a date offset is +ND, -ND, +NM or -NM, not \"" + std::string(offset) + "\"");
    }
    int count = 0;
    for (const char digit : offset.substr(1, offset.size() - 2)) {
        if (digit < '0' || digit > '9') throw std::invalid_argument("a date offset counts in digits");
        count = count * 10 + (digit - '0');
    }
    return movedBy(today, unit, offset.front() == '-' ? -count : count);
}

std::string formatted(year_month_day day, std::string_view format) {
    struct Field {
        std::string_view token;
        unsigned value;
        int width;  // 0: as many digits as the value has
    };
    // Longer tokens first, so that "MM" is not read as two "M".
    const Field fields[] = {{"yyyy", static_cast<unsigned>(static_cast<int>(day.year())), 4},
                            {"MM", static_cast<unsigned>(day.month()), 2},
                            {"M", static_cast<unsigned>(day.month()), 0},
                            {"dd", static_cast<unsigned>(day.day()), 2},
                            {"d", static_cast<unsigned>(day.day()), 0}};
    std::string text;
    for (std::size_t at = 0; at < format.size();) {
        const std::string_view rest = format.substr(at);
        // The first token that fits wins at each position. On 5 March, "M/dd" gives "3/05"; a lone
        // "yy" fits no token and is copied as it stands.
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&rest](const Field& each) { return rest.starts_with(each.token); });
        if (field == std::end(fields)) {
            text += format[at++];
            continue;
        }
        text += padded(field->value, field->width);
        at += field->token.size();
    }
    return text;
}

}  // namespace

std::string FlowDates::expand(const std::string& text, year_month_day today) {
    std::string result;
    std::size_t from = 0;
    for (auto at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, from)) {
        const auto colon = text.find(':', at);
        const auto close = text.find('}', at);
        // The last test catches a colon that belongs to later text, as in "${today} at 10:30".
        if (colon == std::string::npos || close == std::string::npos || close < colon) {
            throw std::invalid_argument("a date is written \"${today:yyyy-MM}\" or \"${today-1M:MM}\"");
        }
        const std::string_view whole(text);
        const auto offset = whole.substr(at + kOpening.size(), colon - at - kOpening.size());
        result += text.substr(from, at - from);
        result += formatted(offsetDay(today, offset), whole.substr(colon + 1, close - colon - 1));
        // Goes on after the brace in the source text, so what was written out is not scanned
        // again.
        from = close + 1;
    }
    return result + text.substr(from);
}

std::string FlowDates::expandForToday(const std::string& text) {
    // Reads the clock once, so placeholders in one text agree even around midnight.
    GDateTime* now = g_date_time_new_now_local();
    const year_month_day today{year(g_date_time_get_year(now)), month(static_cast<unsigned>(g_date_time_get_month(now))),
                               day(static_cast<unsigned>(g_date_time_get_day_of_month(now)))};
    g_date_time_unref(now);
    return expand(text, today);
}

}  // namespace host
