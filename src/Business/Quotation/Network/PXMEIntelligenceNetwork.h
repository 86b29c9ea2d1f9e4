#pragma once

#include "Request/PXMBaseNetwork.h"

#include <cstdint>
#include <string>

// The hot-trade list: the symbols the broker ranks as most traded now,
// for the current trading account when there is one.
class PXMEIntelligenceNetwork : public PXMBaseNetwork {
public:
    static Task getHotTradeWithModelClass(const ModelClass& modelClass, bool openTradeSentiment,
                                          Completion completion);
    static Task getHotTradeWithModelClass(const ModelClass& modelClass, const std::string& categoryCode,
                                          bool openTradeSentiment, int64_t pageNo, int64_t pageSize,
                                          Completion completion);
};
