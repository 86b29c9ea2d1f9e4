#pragma once

#include "Business/Quotation/Model/PXMCategorySymbolDTO.h"

#include <memory>
#include <vector>

// One chip of the copy-trading feed's category panel: a symbol category, or
// the chip for all of them.
struct PXMMasterCategoryFilterDTO {
    std::shared_ptr<PXMCategorySymbolDTO> model;
    bool selected = false;
    bool isAll = false;

    // The chip for all categories, selected, then one chip per category in order.
    static std::vector<std::shared_ptr<PXMMasterCategoryFilterDTO>> modelsWithCategories(
        const std::vector<std::shared_ptr<PXMCategorySymbolDTO>>& categories);
};
