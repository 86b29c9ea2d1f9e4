#pragma once

#include "Request/PXMBaseNetwork.h"

// The requests of the message centre; so far the one behind the session's message dot.
class PXMCorrespondenceNetwork : public PXMBaseNetwork {
public:
    // "GET" "/front/message/unread", no parameters: true when a message is unread.
    static Task checkHasUnReadMessageWithModelClass(const ModelClass& modelClass, Completion onCompletionBlock);
};
