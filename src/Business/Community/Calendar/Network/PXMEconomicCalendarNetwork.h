#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>

// The economic calendar's endpoints: a day's events, an event's detail with
// its history, the user's reminders and the filter categories. Each
// completion receives one PXMResponseResult on the main thread.
class PXMEconomicCalendarNetwork : public PXMBaseNetwork {
public:
    // "from" and "to" are milliseconds since 1970 as decimal texts; the
    // comma-joined filter codes go only when not empty.
    static Task getFinancialCalendarListWithModelClass(const ModelClass& modelClass, const std::string& endTime,
                                                       const std::string& startTime,
                                                       const std::optional<std::string>& countryCategoryCode,
                                                       const std::optional<std::string>& levelCategoryCode,
                                                       int64_t pageNo, int64_t pageSize, Completion completion);
    static Task getFinancialCalendarDetailWithModelClass(const ModelClass& modelClass, const std::string& id,
                                                         const std::string& calendarEconomicId, Completion completion);
    // status is "ENABLE" to set or change a reminder, "DISABLE" to cancel it.
    static Task addRemindWithCalendarEconomicRecordId(const std::string& recordId, const std::string& remindType,
                                                      const std::string& status, Completion completion);
    static Task getFinancialCalendarFilterWithModelClass(const ModelClass& modelClass, Completion completion);
};
