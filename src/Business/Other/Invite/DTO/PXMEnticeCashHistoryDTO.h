#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryRewardFlowDTO.h"

#include <optional>
#include <string>
#include <vector>

// One month of reward statistics. The month's payments and whether its row
// is unfolded are kept on the device, never read from the server.
struct PXMEnticeCashHistoryDTO : PXMBaseDTO {
    std::optional<std::string> statisticsDate;  // a moment in the month, ms since 1970
    std::optional<std::string> tradeUserCount;
    std::optional<std::string> volume;  // lots
    std::optional<std::string> cash;
    bool u_unfold = false;
    std::optional<std::vector<PXMEnticeCashHistoryRewardFlowDTO>> u_flows;

    // The month of the statistics as "yyyy-MM", counted in the broker's time
    // zone as the server counts its months (a device west of the broker
    // would otherwise name the month before); none when statisticsDate is no
    // number of milliseconds.
    std::optional<std::string> u_yearMonth() const;

    void describeFields(Fields& fields) override;
};
