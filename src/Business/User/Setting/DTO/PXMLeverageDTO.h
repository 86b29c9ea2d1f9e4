#pragma once

#include "Business/Base/PXMBaseDTO.h"

#include <optional>
#include <string>

// One leverage the broker offers for a trading account, 1:proportion.
struct PXMLeverageDTO : PXMBaseDTO {
    // The account's current leverage, or the one the server preselects; a
    // choice made on screen moves this mark to the chosen record.
    bool current = false;
    // The n of 1:n.
    std::optional<std::string> proportion;

    void describeFields(Fields& fields) override;
};
