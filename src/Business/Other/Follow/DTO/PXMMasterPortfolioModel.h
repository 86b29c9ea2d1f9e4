#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "Business/Other/Follow/DTO/PXMMasterPortfolioCategoryDataModel.h"

#include <cstdint>
#include <vector>

// How a master's closed trades of the period divide over the symbol
// categories, in the server's order.
struct PXMMasterPortfolioModel : PXMBaseDTO {
    int64_t closeCount = 0;
    std::vector<PXMMasterPortfolioCategoryDataModel> tradeDataListByCategoryCode;

    void describeFields(Fields& fields) override;
};
