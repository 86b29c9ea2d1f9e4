#pragma once

#include "Request/PXMBaseNetwork.h"

// The trading statistics request of the statistics page.
class PXMStatisticsNetwork : public PXMBaseNetwork {
public:
    // "GET" "/trade/query/statistic" for the current trading account
    // ("accountId" only when it has one).
    static Task getStatisticsWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
