#pragma once

#include "Business/Base/PXMBaseDTO.h"

// Two milestones of the user's account, asked for when a withdrawal starts.
struct PXMUserTagDTO : PXMBaseDTO {
    bool finishFirstDeposit = false;  // a first deposit has been completed
    bool openLiveAccount = false;     // a live trading account has been opened

    void describeFields(Fields& fields) override;
};
