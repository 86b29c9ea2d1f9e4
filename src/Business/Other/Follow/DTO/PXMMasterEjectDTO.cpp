#include "Business/Other/Follow/DTO/PXMMasterEjectDTO.h"

#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

std::string PXMMasterEjectDTO::type() const {
    if (isMonthMaster()) return "MONTH";
    return isWeekMaster() ? "WEEK" : "NONE";
}

const std::string& PXMMasterEjectDTO::identifier(const std::optional<std::string>& signedInUserId) {
    if (identifier_) return *identifier_;
    const std::string userPart = signedInUserId && !signedInUserId->empty() ? *signedInUserId : "UNLOGIN";
    std::string start = "00000000";
    std::string end = "00000000";
    if (isMonthMaster()) {
        start = PXMMasterRecordDTO::dateText(monthStartTime, "yyyyMMdd");
        end = PXMMasterRecordDTO::dateText(monthEndTime, "yyyyMMdd");
    } else if (isWeekMaster()) {
        start = PXMMasterRecordDTO::dateText(weekStartTime, "yyyyMMdd");
        end = PXMMasterRecordDTO::dateText(weekEndTime, "yyyyMMdd");
    }
    identifier_ = userPart + "-" + type() + "-" + start + "-" + end;
    return *identifier_;
}

void PXMMasterEjectDTO::describeFields(Fields& fields) {
    fields("monthEndTime", monthEndTime);
    fields("monthStartTime", monthStartTime);
    fields("monthRanking", monthRanking);
    fields("volume", volume);
    fields("weekEndTime", weekEndTime);
    fields("weekRanking", weekRanking);
    fields("weekStartTime", weekStartTime);
}
