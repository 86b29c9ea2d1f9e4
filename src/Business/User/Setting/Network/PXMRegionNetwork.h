#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests about the user's region.
class PXMRegionNetwork : public PXMBaseNetwork {
public:
    // The region the server holds for the user.
    static Task getUserRegionWithModelClass(const ModelClass& modelClass, Completion completion);
};
