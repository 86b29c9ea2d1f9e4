#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// What only a limited-time deposit offer carries: the most cash bonus it pays
// in all and how much of it the user has received already (decimal texts),
// and its period as the server writes it.
struct PXMLimitedTimeActivityInfoDTO : PXMBaseDTO {
    std::optional<std::string> acquiredCashBonus;
    std::optional<std::string> cashBonusLimit;
    std::optional<std::string> endTime;
    std::optional<std::string> startTime;

    void describeFields(Fields& fields) override;
};
