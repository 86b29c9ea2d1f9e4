#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One invitee's progress through identity verification and the first
// deposit, with the rewards the inviter earned on the way.
struct PXMEnticeeListDTO : PXMBaseDTO {
    std::optional<std::string> inviteesId;
    std::optional<std::string> nickname;
    std::optional<std::string> name;  // shown masked
    std::optional<std::string> mobile;  // shown masked
    std::optional<std::string> profilePhoto;
    bool firstDeposit = false;
    bool firstDepositRemindStatus = false;  // reminded already
    std::optional<std::string> inviterGetCashBonus;  // decimal text
    std::optional<std::string> kycRedPackageStatus;  // "INIT", "RECEIVE_PROCESSING", "TIMEOUT", "CAN_RECEIVE", "RECEIVED"
    std::optional<std::string> kycRedPackageMoney;  // decimal text
    std::optional<std::string> kycRemindStatus;
    std::optional<std::string> redPackageUserId;  // claimed as redPackageId

    void describeFields(Fields& fields) override;
};
