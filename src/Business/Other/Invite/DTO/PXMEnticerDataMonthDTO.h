#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// This month as an inviter: either the summary of the month or one invitee's
// row of it; each answer fills the fields it has. Amounts are decimal texts
// in US dollars, volumes in lots.
struct PXMEnticerDataMonthDTO : PXMBaseDTO {
    std::optional<std::string> profilePhoto;
    std::optional<std::string> monthTotalCash;
    std::optional<std::string> totalCash;
    int64_t inviteSuccess = 0;
    std::optional<std::string> monthCanReceiveCash;  // claimable only above 0
    std::optional<std::string> monthReceivedCash;
    std::optional<std::string> nickname;
    std::optional<std::string> name;  // shown masked
    std::optional<std::string> mobile;  // shown masked
    int64_t registerDays = 0;
    std::optional<std::string> volume;
    std::optional<std::string> inviterCash;  // extraCash included
    std::optional<std::string> extraCash;
    bool doubleFlag = false;  // counts double

    void describeFields(Fields& fields) override;
};
