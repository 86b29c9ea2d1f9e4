#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One order event of the signed-in user: a position closed by stop loss or
// take profit, a stop-out, a margin call, or a success or failure notice,
// with the texts to show and the link a tap on the notice opens.
struct PXMLatestClosePostionDTO : PXMBaseDTO {
    std::optional<std::string> type;  // "SL", "TP", "STOP_OUT", "MARGIN_CALL", "SUCCESS" or "FAIL"
    std::optional<std::string> title;
    std::optional<std::string> content;
    std::optional<std::string> link;

    void describeFields(Fields& fields) override;
};
