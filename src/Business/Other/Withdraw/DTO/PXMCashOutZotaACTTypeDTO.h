#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One kind of bank account a withdrawal account can be (a savings or a
// current account), as the account-type lists give it.
struct PXMCashOutZotaACTTypeDTO : PXMBaseDTO {
    // The code the forms send.
    std::optional<std::string> accountType;
    // The text shown to the user.
    std::optional<std::string> accountTypeDesc;

    void describeFields(Fields& fields) override;
};
