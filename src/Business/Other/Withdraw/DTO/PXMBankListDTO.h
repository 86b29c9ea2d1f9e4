#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One bank the own withdrawal account can pay into, as the bank list gives it.
struct PXMBankListDTO : PXMBaseDTO {
    std::optional<std::string> bankId;
    std::optional<std::string> bankName;
    std::optional<std::string> countryCode;
    std::optional<std::string> locationId;

    void describeFields(Fields& fields) override;
};
