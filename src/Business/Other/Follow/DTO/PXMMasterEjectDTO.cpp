#include "Business/Other/Follow/DTO/PXMMasterEjectDTO.h"

#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/Other/Follow/DTO/PXMMasterRecordDTO.h"

std::string PXMMasterEjectDTO::type() const {
    if (isMonthMaster()) return "MONTH";
    return isWeekMaster() ? "WEEK" : "NONE";
}

const std::string& PXMMasterEjectDTO::identifier() {
    if (identifier_) return *identifier_;
    const auto& user = PXMUserManager::sharedManager().user();
    const std::string userPart = user && user->userId && !user->userId->empty() ? *user->userId : "UNLOGIN";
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
