#pragma once

#include "Business/Base/PXMBaseDTO.h"

// The signed-in user's copy-trading state.
struct PXMMyMasterDTO : PXMBaseDTO {
    bool master = false;          // the user is a master trader
    bool autoFollowFlag = false;  // automatic following is on

    void describeFields(Fields& fields) override;
};
