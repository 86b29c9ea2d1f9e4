#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Community/Calendar/DTO/PXMEconomicCalendarListDTO.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// An event's detail: its title, description and its past releases, as the
// server lists them. From the history it keeps two lists of event records:
// every release in the server's order (the rows of the history table) and,
// reversed, those whose actual is a number (the points of the chart).
struct PXMEconomicCalendarDetailDTO : PXMBaseDTO {
    using Release = std::shared_ptr<PXMEconomicCalendarListDTO>;

    std::optional<std::string> id;
    std::optional<std::string> eventTitle;
    std::optional<std::string> eventContent;
    // The history as received.
    nlohmann::ordered_json calendarEconomicRecordList;

    const std::vector<Release>& u_calendarEconomicRecordList() const { return records_; }
    const std::vector<Release>& u_reverse_calendarEconomicRecordList() const { return reversed_; }
    // Whether any release has a previous, actual or forecast value worth
    // showing (not empty, not a "null"-like text): the chart and the table
    // show only then.
    bool u_showChart() const;

    // Keeps the history and works both lists out of it: elements that are
    // not objects are left out. Null (no history sent) keeps the lists.
    void setCalendarEconomicRecordList(nlohmann::ordered_json list);

    void describeFields(Fields& fields) override;

protected:
    void didFinishDecoding() override;

private:
    std::vector<Release> records_;
    std::vector<Release> reversed_;
};
