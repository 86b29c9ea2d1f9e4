#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"

#include <optional>
#include <string>
#include <vector>

// One symbol category with its symbols, in the server's order.
struct PXMCategorySymbolDTO : PXMBaseDTO {
    std::optional<std::string> categoryCode;
    std::optional<std::string> categoryName;
    std::vector<PXMSymbolDTO> symbolList;
    // A mark that screens listing categories set for their own display.
    bool selectFlag = false;

    void describeFields(Fields& fields) override;
};
