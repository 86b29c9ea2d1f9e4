#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <memory>
#include <optional>
#include <string>

struct PXMCashOutZotaInfoDTO;

// One bank the payment gateway pays out to, as the gateway's bank list
// gives it. Its id is text and is compared as text, so "7" and "07" are two
// banks; the gateway account form sends it as "bankId".
struct PXMCashOutZotaBankDTO : PXMBaseDTO {
    std::optional<std::string> name;
    std::optional<std::string> id;

    // The bank a saved account names: its id as decimal text ("0" without
    // one) and its bank name.
    static std::shared_ptr<PXMCashOutZotaBankDTO> bankOf(const PXMCashOutZotaInfoDTO& account);

    void describeFields(Fields& fields) override;
};
