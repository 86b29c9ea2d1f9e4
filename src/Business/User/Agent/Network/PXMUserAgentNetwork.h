#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of the personal-agent area.
class PXMUserAgentNetwork : public PXMBaseNetwork {
public:
    // "GET" "/crm/agent/info", no parameters: the signed-in customer's agent.
    static Task getAgentInfoModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
