#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <string>

// The signed-in user's summary as an inviter: the invite code and link that
// share cards carry, how many friends joined and what they earned the user.
// Amounts are decimal texts in US dollars.
struct PXMEnticerDataDTO : PXMBaseDTO {
    std::string inviteCode;
    std::string inviteAddress;  // the invitation link
    int64_t inviteCount = 0;
    std::string totalCash;
    std::string totalCashBack;
    std::string totalCashBonus;
    std::string monthCanReceiveCash;
    bool unReceive = false;  // a reward waits to be claimed
    bool bind = false;       // the user is bound to an inviter
    bool kyc = false;

    void describeFields(Fields& fields) override;
};
