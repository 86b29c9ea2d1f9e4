// The calendar's events and an event's detail with its past releases, as the
// server answers them, and what the rows and the reminder sheet read of them.
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A moment well inside any calendar: reminders are offered against it.
constexpr int64_t kCalendarFuzzNowMs = 1'700'000'000'000;

void checkEvent(const PXMEconomicCalendarListDTO& event) {
    FUZZ_CHECK(roundTrips(event));
    FUZZ_CHECK(event.level >= 0 && event.level <= PXMEconomicCalendarListDTO::kMaxLevel);
    // A flag is named only by a code of plain letters, and by that code.
    const auto flag = event.u_flagImageName();
    if (flag) {
        FUZZ_CHECK(flag == event.countryCode && !flag->empty());
        FUZZ_CHECK(std::all_of(flag->begin(), flag->end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        }));
    }
    // An event without a usable time offers no reminder; one with a time
    // offers at most the six options (at publication, and 5, 10, 15, 30 and
    // 60 minutes before), only while it is still to come.
    const auto options = event.pickerDataModelsAt(kCalendarFuzzNowMs);
    if (!event.u_eventTime()) FUZZ_CHECK(options.empty());
    FUZZ_CHECK(options.size() <= 6);
    if (!options.empty()) FUZZ_CHECK(event.isToComeAt(kCalendarFuzzNowMs));
    // The trend compares two numbers: none without both, and swapping them
    // turns it round.
    const int trend = event.u_actualTrend();
    FUZZ_CHECK(trend >= -1 && trend <= 1);
    if (!event.actualNum || !event.previousNum) FUZZ_CHECK(trend == 0);
    // The chart's value of the actual: a finite number or none, none
    // without a text; one "+" in front changes nothing; a number as a
    // program writes it reads back as that number.
    const auto value = event.u_actualChartValue();
    if (value) FUZZ_CHECK(std::isfinite(*value));
    if (!event.actualNum) FUZZ_CHECK(!value);
    if (event.actualNum && (event.actualNum->empty() || event.actualNum->front() != '+')) {
        PXMEconomicCalendarListDTO signedRelease = event;
        signedRelease.actualNum = "+" + *event.actualNum;
        FUZZ_CHECK(signedRelease.u_actualChartValue() == value);
    }
    if (value) {
        char written[64];
        const auto end = std::to_chars(written, written + sizeof written, *value).ptr;
        PXMEconomicCalendarListDTO rewritten = event;
        rewritten.actualNum = std::string(written, end);
        FUZZ_CHECK(rewritten.u_actualChartValue() == value);
    }
    // A value is shown only as a text that starts with a number; the actual
    // colours only beside a previous that is a number too.
    for (const auto& shown : {event.u_actual(), event.u_forecast(), event.u_previous()}) {
        if (shown) FUZZ_CHECK(PXMEconomicCalendarListDTO::leadingNumber(shown));
    }
    if (!value || !PXMEconomicCalendarListDTO::leadingNumber(event.previousNum)) FUZZ_CHECK(trend == 0);
    PXMEconomicCalendarListDTO swapped = event;
    std::swap(swapped.actualNum, swapped.previousNum);
    FUZZ_CHECK(swapped.u_actualTrend() == -trend);
}

void checkDetail(const PXMEconomicCalendarDetailDTO& detail, const Json& json) {
    FUZZ_CHECK(roundTrips(detail));
    const auto& releases = detail.u_calendarEconomicRecordList();
    const auto list = json.find("calendarEconomicRecordList");
    size_t objects = 0;
    if (list != json.end() && list->is_array()) {
        for (const auto& element : *list) objects += element.is_object() ? 1 : 0;
    }
    FUZZ_CHECK(releases.size() == objects);
    for (const auto& release : releases) checkEvent(*release);
    // The chart's points: the releases with an actual that is a number, oldest first.
    std::vector<PXMEconomicCalendarDetailDTO::Release> points;
    for (auto it = releases.rbegin(); it != releases.rend(); ++it) {
        if ((*it)->actual && !(*it)->actual->empty() && (*it)->u_actualChartValue()) points.push_back(*it);
    }
    FUZZ_CHECK(points == detail.u_reverse_calendarEconomicRecordList());
    if (releases.empty()) FUZZ_CHECK(!detail.u_showChart());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = expectedJson<Json>(text);
    const bool object = expected && expected->is_object();
    const auto event = PXMBaseDTO::modelWithJSONString<PXMEconomicCalendarListDTO>(text);
    FUZZ_CHECK(event.has_value() == object);
    if (event) checkEvent(*event);
    const auto detail = PXMBaseDTO::modelWithJSONString<PXMEconomicCalendarDetailDTO>(text);
    FUZZ_CHECK(detail.has_value() == object);
    if (detail) checkDetail(*detail, *expected);
    return 0;
}
