/*
 * Describes each calendar request by its path, parameters and verb, and leaves sending, decoding
 * and completion to requestDataFromUrl of the base class. The reads are GET requests that pass on
 * the caller's model class; the reminder change is a PUT without one.
 */
#include "Business/Community/Calendar/Network/PXMEconomicCalendarNetwork.h"

#include <utility>

// endTime comes before startTime, and both are strings, so swapped arguments still compile and
// would reverse the range.
PXMEconomicCalendarNetwork::Task PXMEconomicCalendarNetwork::getFinancialCalendarListWithModelClass(
    const ModelClass& modelClass, const std::string& endTime, const std::string& startTime,
    const std::optional<std::string>& countryCategoryCode, const std::optional<std::string>& levelCategoryCode,
    int64_t pageNo, int64_t pageSize, Completion completion) {
    // Pairs that each begin with a string make nlohmann build an object here, not an array.
    nlohmann::ordered_json parameters = {{"to", endTime}, {"from", startTime}, {"pageNo", pageNo}, {"pageSize", pageSize}};
    // A filter section with nothing or only "all" marked joins to an empty text, so its key is
    // left out of the request.
    if (countryCategoryCode && !countryCategoryCode->empty()) parameters["countryCategoryCodeList"] = *countryCategoryCode;
    if (levelCategoryCode && !levelCategoryCode->empty()) parameters["levelCategoryCodeList"] = *levelCategoryCode;
    return requestDataFromUrl(urlWithSuffixPath("/calendar/economic/list"), parameters, PXMNetGET, modelClass,
                              std::move(completion));
}

PXMEconomicCalendarNetwork::Task PXMEconomicCalendarNetwork::getFinancialCalendarDetailWithModelClass(
    const ModelClass& modelClass, const std::string& id, const std::string& calendarEconomicId, Completion completion) {
    return requestDataFromUrl(urlWithSuffixPath("/calendar/economic/detail"),
                              {{"id", id}, {"calendarEconomicId", calendarEconomicId}}, PXMNetGET, modelClass,
                              std::move(completion));
}

// Setting, changing and cancelling share this call and differ only in status; remindType is sent
// in each case, also when cancelling.
PXMEconomicCalendarNetwork::Task PXMEconomicCalendarNetwork::addRemindWithCalendarEconomicRecordId(
    const std::string& recordId, const std::string& remindType, const std::string& status, Completion completion) {
    // The key names the record, one occurrence of an event, whereas the detail request sends both
    // id and calendarEconomicId.
    return requestDataFromUrl(urlWithSuffixPath("/calendar/addRemind"),
                              {{"calendarEconomicRecordId", recordId}, {"remindType", remindType}, {"status", status}},
                              PXMNetPUT, nullptr, std::move(completion));
}

PXMEconomicCalendarNetwork::Task PXMEconomicCalendarNetwork::getFinancialCalendarFilterWithModelClass(
    const ModelClass& modelClass, Completion completion) {
    // An explicit empty object, because a default-made JSON value would be null.
    return requestDataFromUrl(urlWithSuffixPath("/calendar/filter/category"), nlohmann::ordered_json::object(),
                              PXMNetGET, modelClass, std::move(completion));
}
