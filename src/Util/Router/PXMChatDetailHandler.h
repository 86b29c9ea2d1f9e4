#pragma once

#include "Util/Router/PXMRouterOpenInterceptor.h"

// "/app/im/chat/detail", the link of a chat message's push: the chat is the
// live customer chat, so the link opens it as a screen's own live-chat
// shortcut does (the live-chat channel's group; before the channel list is
// known, the list is asked for again and nothing opens yet).
class PXMChatDetailHandler : public PXMRouterHandler {
public:
    void customePageOpenHandleWithURL(const std::optional<core::Url>& url, const PXMRouterItem& item) override;
};
