#pragma once

#include "Business/Trade/Network/PXMMetaTraderBaseNetwork.h"

// The trade queries of the current trading account.
class PXMMetaTraderQueryNetwork : public PXMMetaTraderBaseNetwork {
public:
    // "GET" "/trade/query/holdPositionRealtime/list" with the account alone:
    // the open positions. The trading-account service keeps the task so that
    // it never sends a second one while this one runs.
    static Task getHoldPositionListWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
