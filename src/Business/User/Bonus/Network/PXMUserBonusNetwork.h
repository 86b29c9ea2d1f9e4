#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of the trading bonus.
class PXMUserBonusNetwork : public PXMBaseNetwork {
public:
    // "GET" "/activity/bonus/bonusInfo", no parameters: the summary.
    static Task getBonusInfoWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
