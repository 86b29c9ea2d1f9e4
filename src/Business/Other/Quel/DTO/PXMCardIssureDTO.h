#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One card issuer a new card can be given.
struct PXMCardIssureDTO : PXMBaseDTO {
    std::optional<std::string> name;   // the key sent as "cardIssuer"
    std::optional<std::string> value;  // the text shown in the picker and the form

    void describeFields(Fields& fields) override;
};
