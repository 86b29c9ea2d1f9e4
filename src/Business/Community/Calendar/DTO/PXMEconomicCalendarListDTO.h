#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarPickerDataDTO.h"
#include "Util/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One occurrence of an economic event: its values as shown ("actual",
// "forecast", "previous", unit included) and as plain numbers, its time,
// importance, country and the user's reminder on it. The calendar page, its
// rows, the reminder sheet and the detail screen hold the same instance
// (through a shared pointer), so a reminder change is seen by all of them.
struct PXMEconomicCalendarListDTO : PXMBaseDTO {
    // The highest importance; a level outside 0...kMaxLevel is clamped.
    static constexpr int64_t kMaxLevel = 3;
    static constexpr const char* kRemindEnable = "ENABLE";
    static constexpr const char* kRemindDisable = "DISABLE";

    std::optional<std::string> actual;
    std::optional<std::string> actualNum;
    std::optional<std::string> actualUnit;
    std::optional<std::string> currency;
    std::optional<std::string> eventTitle;
    std::optional<std::string> forecast;
    std::optional<std::string> forecastNum;
    std::optional<std::string> forecastUnit;
    std::optional<std::string> previous;
    std::optional<std::string> previousNum;
    std::optional<std::string> previousUnit;
    // Milliseconds since 1970 (UTC); none when the server sent no number.
    std::optional<double> eventTime;
    std::optional<std::string> id;
    std::optional<std::string> calendarEconomicId;
    int64_t level = 0;
    std::optional<std::string> remindStatus;
    std::optional<std::string> remindType;
    std::optional<std::string> countryCode;
    std::optional<std::string> countryName;

    // Set by the calendar page on the last event of today's list that lies
    // before now: its row draws the current-time band.
    bool u_showTimeSeperate = false;

    // The event's moment; none without a usable time (no number, or one no
    // calendar can place), and such an event offers no reminder.
    std::optional<Date> u_eventTime() const;
    // The values as shown: none (drawn "--") for a text that does not start
    // with a number, such as the "null" the server publishes for a release
    // that gave no figure, so that no screen shows it as a value.
    std::optional<std::string> u_actual() const { return shownValue(actual); }
    std::optional<std::string> u_forecast() const { return shownValue(forecast); }
    std::optional<std::string> u_previous() const { return shownValue(previous); }
    // How the actual compares with the previous: 1 above, -1 below, 0 when
    // they are equal or either is no number (the row then shows the
    // neutral colour).
    int u_actualTrend() const;
    // The actual as the history chart draws it: the number the text starts
    // with (after one "+"); none without a text or a finite number there,
    // and such a release is no point of the chart.
    std::optional<double> u_actualChartValue() const;
    bool u_remindStatus() const { return remindStatus == kRemindEnable; }
    // The bundle image of the country's flag; none for a code that is not
    // plain letters, so that a server's text never names another file.
    std::optional<std::string> u_flagImageName() const;
    // Whether the event lies after the moment now (milliseconds since 1970).
    bool isToComeAt(int64_t nowMs) const;

    // The reminder options still open at the run loop's current time, in
    // the fixed order from "at publication" to "an hour before".
    std::vector<PXMEconomicCalendarPickerDataDTO> pickerDataModels() const;
    // The same at a given moment.
    std::vector<PXMEconomicCalendarPickerDataDTO> pickerDataModelsAt(int64_t nowMs) const;

    void describeFields(Fields& fields) override;

    // The number a value text starts with (after one "+"); none when it
    // starts with no finite number.
    static std::optional<double> leadingNumber(const std::optional<std::string>& text);

protected:
    void didFinishDecoding() override;

private:
    static std::optional<std::string> shownValue(const std::optional<std::string>& text) {
        return leadingNumber(text) ? text : std::nullopt;
    }
};
