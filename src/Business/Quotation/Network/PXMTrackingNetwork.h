#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <string>

// The statistics behind the tracking rankings: a ranking list by type (and
// symbol category), the paged market-fluctuation timeline, both for the
// trading account current when sent, and the symbol categories of the chips.
class PXMTrackingNetwork : public PXMBaseNetwork {
public:
    static constexpr const char* kListPath = "/ai/statistics/list";
    static constexpr const char* kFluctuationListPath = "/ai/statistics/marketFluctuationList";
    static constexpr const char* kCategoryListPath = "/ai/statistics/categoryList";

    // "category" goes only when not empty.
    static Task getAIListWithType(const std::string& type, const std::string& category, const ModelClass& modelClass,
                                  Completion completion);
    static Task getmarketFluctuationListWithPageNo(int64_t pageNo, int64_t pageSize, const ModelClass& modelClass,
                                                   Completion completion);
    // Sends no parameters at all.
    static Task getCategoryListWithModelClass(const ModelClass& modelClass, Completion completion);
};
