#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One recent deposit of another customer, for the offer's ticker: the
// depositor's avatar address and nickname, the amount in US dollars, and when
// (a millisecond timestamp in `orderTime`, else minutes ago in `time`).
struct PXMFirstTopUpHistoryDTO : PXMBaseDTO {
    std::optional<std::string> icon;
    std::optional<std::string> money;
    std::optional<std::string> name;
    std::optional<std::string> time;
    std::optional<std::string> orderTime;

    void describeFields(Fields& fields) override;
};
