#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One co-host microphone event of the signed-in user's own queue.
struct ORVELChatroomMicModel : PXMBaseDTO {
    int64_t micRecordId = 0;
    int64_t fromUserId = 0;
    int64_t toUserId = 0;
    double timestamp = 0;
    // "ACCEPT", "REQUEST", "CANCEL", "END", "REJECT", "CLOSE_MIC" or "OPEN_MIC".
    std::optional<std::string> status;

    // 1 to 7 for the statuses above, in that order; 0 for any other text.
    unsigned u_status() const;

    void describeFields(Fields& fields) override;
};
