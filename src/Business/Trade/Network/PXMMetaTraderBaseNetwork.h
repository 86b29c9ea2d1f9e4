#pragma once

#include "Request/PXMBaseNetwork.h"

#include <nlohmann/json.hpp>

// The base of the trade requests: every parameter set of a trade command or
// query carries the current trading account.
class PXMMetaTraderBaseNetwork : public PXMBaseNetwork {
public:
    // "accountId" of the current account when it has one, then every entry
    // of parms (a caller's own "accountId" wins).
    static nlohmann::ordered_json mt_parms(const nlohmann::ordered_json& parms);
};
