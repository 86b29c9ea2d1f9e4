#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One amount paid into the piggy bank: what for, when (milliseconds since
// 1970 as a text) and how much (a decimal text, shown as a credit).
struct PXMUserPiggyBankRecordModel : PXMBaseDTO {
    std::optional<std::string> amount;
    std::optional<std::string> name;
    std::optional<std::string> time;

    void describeFields(Fields& fields) override {
        fields("amount", amount);
        fields("name", name);
        fields("time", time);
    }
};
