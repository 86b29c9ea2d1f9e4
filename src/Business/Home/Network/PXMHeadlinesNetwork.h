#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <string>

// The news area: its categories and a page of one category's items. Each
// completion receives one PXMResponseResult on the main thread.
class PXMHeadlinesNetwork : public PXMBaseNetwork {
public:
    // No parameters at all; records of PXMCategoryDTO.
    static Task newsCategoryWithCompletionBlock(Completion completion);
    // "category" always goes, the empty text for every category.
    static Task newsListWithModelClass(const ModelClass& modelClass, const std::string& category, int64_t pageNo,
                                       int64_t pageSize, Completion completion);
};
