#pragma once

#include "Util/Socket/PXMWebSocket.h"
#include "core/NotificationCenter.h"
#include "core/WarningThrottle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct PXMConversationDTO;
struct ORVELChatroomMicModel;
class PXMConversationRoomSocketTestAccess;

// The live rooms' chat: a STOMP connection of its own to the socket base
// URL joined with "/webSocket/im" that only receives. It subscribes the
// current room's new and withdrawn messages and the signed-in user's
// co-host queue, and hands each message, as a record, to the handlers the
// room in front set last (one set of handlers; each replaces the one
// before). Every successful connection, a reconnection after a drop or
// after the application came back included, subscribes all three afresh;
// a sign-in change moves the co-host queue to the new user, subscribed as
// soon as the user's record names the user. Sending goes
// over HTTP. Messages are never logged: a body that gives no record is
// dropped with a line that names only its destination. Main thread only.
class PXMConversationRoomSocket : public std::enable_shared_from_this<PXMConversationRoomSocket> {
    struct Key {};

public:
    static constexpr const char* kSocketPath = "/webSocket/im";
    static constexpr const char* kNewMessagePrefix = "/topic/new_message_";
    static constexpr const char* kBlockedMessagePrefix = "/topic/message_blocked_";
    static constexpr const char* kMicPrefix = "/queue/mic_";

    using MessageBlock = std::function<void(const PXMConversationDTO& message)>;
    using MicMessageBlock = std::function<void(const ORVELChatroomMicModel& event)>;

    // Made on first use; follows sign-in changes for the rest of the process.
    static PXMConversationRoomSocket& sharedInstance();
    explicit PXMConversationRoomSocket(Key);

    void setNewMessageBlock(MessageBlock block) { newMessageBlock_ = std::move(block); }
    void setBlockedMessageBlock(MessageBlock block) { blockedMessageBlock_ = std::move(block); }
    void setMicMessageBlock(MicMessageBlock block) { micMessageBlock_ = std::move(block); }

    // Replaces the connection by a new one for the room; nothing without a room.
    void connect(const std::optional<std::string>& roomId);
    // Drops the three subscriptions; the connection and the room stay.
    void unsubscribe();
    // Drops the co-host queue only.
    void unsubscribeMic();

    const std::shared_ptr<PXMWebSocket>& webSocket() const { return webSocket_; }
    const std::optional<std::string>& currentRoomId() const { return currentRoomId_; }

private:
    friend class PXMConversationRoomSocketTestAccess;

    static std::shared_ptr<PXMConversationRoomSocket> create();
    void onSubAction();
    void onMicSubAction();
    void onLoginChanged();
    void onUserInfoChanged();
    using RecordDelivery = std::function<bool(PXMConversationRoomSocket& self, const std::string& body)>;
    std::optional<std::string> subscribeRecords(const std::string& destination, RecordDelivery deliver);

    std::shared_ptr<PXMWebSocket> webSocket_;
    std::optional<std::string> currentRoomId_;
    std::optional<std::string> identifier_;
    std::optional<std::string> blockedIdentifier_;
    std::optional<std::string> micIdentifier_;
    MessageBlock newMessageBlock_;
    MessageBlock blockedMessageBlock_;
    MicMessageBlock micMessageBlock_;
    core::NotificationCenter::Token loginObserver_;
    core::NotificationCenter::Token userInfoObserver_;
    core::WarningThrottle badMessages_;
};
