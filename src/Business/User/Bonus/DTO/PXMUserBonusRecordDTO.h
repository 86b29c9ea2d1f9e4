#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One entry of the user's bonus records: its title (type), a signed amount,
// the expiry in milliseconds since 1970 and the amount still available, all
// as the server's texts. "TIMEOUT" (exactly) marks an expired entry.
struct PXMUserBonusRecordDTO : PXMBaseDTO {
    static constexpr const char* kStatusTimeout = "TIMEOUT";

    std::optional<std::string> id;
    std::optional<std::string> createTime;
    std::optional<std::string> expireTime;
    std::optional<std::string> money;
    std::optional<std::string> source;
    std::optional<std::string> type;
    std::optional<std::string> status;
    std::optional<std::string> surplus;

    bool isExpired() const { return status == kStatusTimeout; }

    void describeFields(Fields& fields) override;
};
