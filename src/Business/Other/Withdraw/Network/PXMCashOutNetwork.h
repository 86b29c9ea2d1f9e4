#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of the withdrawal entry.
class PXMCashOutNetwork : public PXMBaseNetwork {
public:
    // "GET" "/pay/withdraw/common/channel", no parameters: the list of withdrawal channels.
    static Task withdrawChannelWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
