#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One bonus tier of the first-deposit offer. The custom-amount tile also
// hands a typed amount to its owner in `money`.
struct PXMFirstTopUpNoviceRechargeDTO : PXMBaseDTO {
    std::optional<std::string> id;
    std::optional<std::string> money;        // US dollars
    std::optional<std::string> bonus;        // "cashback"
    std::optional<std::string> cashReward;   // "cashBonus", normalised after reading
    std::optional<std::string> cashPercent;
    std::optional<std::string> choose;

    void describeFields(Fields& fields) override;
    // The cash bonus as a decimal of at most six places without trailing
    // zeros; "0" when it is missing or no number.
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
