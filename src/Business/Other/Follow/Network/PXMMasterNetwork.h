#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of copy trading; so far the one the session's user refresh makes.
class PXMMasterNetwork : public PXMBaseNetwork {
public:
    // "GET" "/follow/master/mine", no parameters: the signed-in user's
    // copy-trading state (callers pass PXMMyMasterDTO).
    static Task geniusInfoMineWithModelClass(const ModelClass& modelClass, Completion completionBlock);
};
