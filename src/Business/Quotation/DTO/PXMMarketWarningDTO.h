#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One price alert of the user, as the server keeps it: the symbol, the
// watched side, the condition, the trigger price (a decimal text, shown as
// received) and the repetition, each as its key string, and whether it is
// switched on. The u_ values are worked out from the keys at every read.
struct PXMMarketWarningDTO : PXMBaseDTO {
    std::optional<std::string> id;
    std::optional<std::string> symbolCode;
    std::optional<std::string> direction;
    std::optional<std::string> compareOperator;
    std::optional<std::string> price;
    std::optional<std::string> alarmType;
    bool switchFlag = false;

    // A new alert: "ONLY_ONCE", "SELL" (the bid) and "GE", switched off.
    static std::shared_ptr<PXMMarketWarningDTO> newWarningDefaultModel();

    uint64_t u_direction() const;
    uint64_t u_compareOperator() const;
    uint64_t u_alarmType() const;
    // The localised side and condition, a blank, then the price.
    std::string u_description() const;
    // The localised repetition.
    std::string u_remindDescription() const;

    void describeFields(Fields& fields) override;
};
