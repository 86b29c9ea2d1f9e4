#pragma once

#include "Business/Base/PXMBaseDTO.h"
#include "StockChart/DTO/TimeModel.h"

#include <cstdint>

// The minute line of a symbol's trading day: how many one-minute points the
// day has in all, and the points so far.
struct PXMTimeDTO : PXMBaseDTO {
    int64_t minute1Count = 0;
    TimeModel::List selectKlineCacheSubList;

    void describeFields(Fields& fields) override;
    // The points are ticks of the minute chart; ones without a decimal price are left out.
    void modelCustomTransformFromDictionary(const nlohmann::ordered_json& json) override;
};
