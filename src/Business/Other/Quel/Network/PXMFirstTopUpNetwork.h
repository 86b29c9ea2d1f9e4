#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of the first-deposit offers.
class PXMFirstTopUpNetwork : public PXMBaseNetwork {
public:
    // "GET" "/activity/deposit/info", no parameters: the user's current
    // deposit offer, the first-deposit one or a limited-time one.
    static Task getActivityDepositInfoWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
