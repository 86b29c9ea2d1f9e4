#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of the referral programme.
class PXMEnticeNetwork : public PXMBaseNetwork {
public:
    // "GET" "/activity/invite/inviterData", no parameters: the user's
    // inviter summary, one record of modelClass (PXMEnticerDataDTO).
    static Task getInviterDataWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
