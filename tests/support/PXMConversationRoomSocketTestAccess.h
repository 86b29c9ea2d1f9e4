#pragma once

#include "Util/Socket/PXMConversationRoomSocket.h"

#include <optional>
#include <string>

// The chat connection's subscription ids, and a way to let go of its
// connection after a test.
class PXMConversationRoomSocketTestAccess {
public:
    static const std::optional<std::string>& identifier() { return socket().identifier_; }
    static const std::optional<std::string>& micIdentifier() { return socket().micIdentifier_; }
    static void forgetConnection() {
        auto& chat = socket();
        chat.webSocket_.reset();
        chat.currentRoomId_.reset();
        chat.identifier_.reset();
        chat.blockedIdentifier_.reset();
        chat.micIdentifier_.reset();
        chat.setNewMessageBlock(nullptr);
        chat.setBlockedMessageBlock(nullptr);
        chat.setMicMessageBlock(nullptr);
    }

private:
    static PXMConversationRoomSocket& socket() { return PXMConversationRoomSocket::sharedInstance(); }
};
