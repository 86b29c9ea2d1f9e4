#pragma once

#include "Business/Other/Live/VC/Room/PXMLiveStreamConversationVC.h"

#include <utility>
#include <vector>

// Gives a chat page its history as if the server had answered it.
class PXMLiveStreamConversationVCTestAccess {
public:
    static void setHistory(PXMLiveStreamConversationVC& page, std::vector<PXMConversationDTO> history) {
        page.chatDatas_ = std::move(history);
        page.itemSizes_.clear();
    }
};
