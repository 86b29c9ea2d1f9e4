#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <cstdint>
#include <optional>
#include <string>

// One pending order of the current trading account: which order, on which
// symbol. The quote detail counts them with the positions on its symbol.
struct PXMMetaTraderPendingDTO : PXMBaseDTO {
    int64_t orderId = 0;
    std::optional<std::string> symbol;

    void describeFields(Fields& fields) override;
};
