/*
 * Turns an event's history JSON into record objects that the table and the chart then share.
 * Decoding fills the raw fields, and didFinishDecoding passes the list through the public setter,
 * so both ways of supplying a history follow the same rules.
 */
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarDetailDTO.h"

#include "Extension/NSString+Extension.h"

#include <utility>

bool PXMEconomicCalendarDetailDTO::u_showChart() const {
    const auto effective = [](const std::optional<std::string>& text) {
        return text && judgeStringIsEffectiveWith(nlohmann::ordered_json(*text));
    };
    for (const auto& record : records_) {
        if (effective(record->previous) || effective(record->actual) || effective(record->forecast)) return true;
    }
    return false;
}

void PXMEconomicCalendarDetailDTO::setCalendarEconomicRecordList(nlohmann::ordered_json list) {
    calendarEconomicRecordList = std::move(list);
    // The raw field is already null at this point, while both lists still hold the earlier
    // history.
    if (calendarEconomicRecordList.is_null()) return;
    records_.clear();
    reversed_.clear();
    // Any other value that is not an array leaves both lists empty.
    if (!calendarEconomicRecordList.is_array()) return;
    for (const auto& element : calendarEconomicRecordList) {
        auto record = PXMBaseDTO::modelWithJSON<PXMEconomicCalendarListDTO>(element);
        if (record) records_.push_back(std::make_shared<PXMEconomicCalendarListDTO>(std::move(*record)));
    }
    // Walks backwards: releases r1, r2, r3 with no figure in r2 give the points r3, r1. Both the
    // shown text and the number in actualNum must be present.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        // A release published without a figure ("null") is no point: drawn
        // at 0 it would pull the line and the axis to a value nobody reported.
        if ((*it)->actual && !(*it)->actual->empty() && (*it)->u_actualChartValue()) reversed_.push_back(*it);
    }
}

void PXMEconomicCalendarDetailDTO::describeFields(Fields& fields) {
    fields("id", id);
    fields("eventTitle", eventTitle);
    fields("eventContent", eventContent);
    fields("calendarEconomicRecordList", calendarEconomicRecordList);
}

void PXMEconomicCalendarDetailDTO::didFinishDecoding() {
    // The by-value parameter takes the content out of the field before the setter writes it back.
    setCalendarEconomicRecordList(std::move(calendarEconomicRecordList));
}
