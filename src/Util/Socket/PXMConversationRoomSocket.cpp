/*
 * Keeps one chat connection for the current room and turns its frames into records for the
 * handlers. connect() replaces the connection, and its callback renews the subscriptions on each
 * success; the two notifications touch the co-host queue alone. The three stored identifiers tell
 * what is subscribed on the present connection, so they are cleared whenever a subscription or the
 * connection is given up.
 */
#include "Util/Socket/PXMConversationRoomSocket.h"

#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMRunInfo.h"
#include "core/WeakSelf.h"

#include <utility>

namespace {

constexpr const char* kChatSocketLogTag = "chat-socket";

// None when signed out, but also when signed in with the user's record or its id still lacking;
// callers treat these alike and subscribe no co-host queue.
std::optional<std::string> chatUserId() {
    const auto& session = PXMUserManager::sharedManager();
    if (!session.isLogin() || !session.user()) return std::nullopt;
    const auto& userId = session.user()->userId;
    if (!userId || userId->empty()) return std::nullopt;
    return userId;
}

}  // namespace

// The private Key keeps construction to this class, while the constructor stays public as
// make_shared needs.
PXMConversationRoomSocket::PXMConversationRoomSocket(Key) : badMessages_(kChatSocketLogTag) {}

std::shared_ptr<PXMConversationRoomSocket> PXMConversationRoomSocket::create() {
    auto socket = std::make_shared<PXMConversationRoomSocket>(Key{});
    // The observers are added here, not in the constructor: a weak reference to the object can be
    // had only once a shared_ptr owns it.
    socket->loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(socket.get(),
                           [](PXMConversationRoomSocket& self, const core::Notification&) { self.onLoginChanged(); }));
    socket->userInfoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr,
        core::weakCallback(socket.get(),
                           [](PXMConversationRoomSocket& self, const core::Notification&) { self.onUserInfoChanged(); }));
    return socket;
}

PXMConversationRoomSocket& PXMConversationRoomSocket::sharedInstance() {
    // Held for the whole process, so that weak references to it always resolve.
    static const auto* instance = new std::shared_ptr<PXMConversationRoomSocket>(create());
    return **instance;
}

void PXMConversationRoomSocket::connect(const std::optional<std::string>& roomId) {
    // No room leaves the present connection as it is. An empty room id does go on and replaces it,
    // but onSubAction then subscribes only the co-host queue.
    if (!roomId) return;
    currentRoomId_ = roomId;
    // These identifiers belong to the connection being replaced. If kept, the next unsubscribe()
    // would send them to the new one, and onUserInfoChanged would take the co-host queue for
    // subscribed.
    identifier_.reset();
    blockedIdentifier_.reset();
    micIdentifier_.reset();
    const std::string url = PXMRunInfo::sharedManager().settingModel().market_socketUrl.value_or("") + kSocketPath;
    webSocket_ = PXMWebSocket::initAndConnectWebSocket(
        url, std::nullopt,
        core::weakCallback(this, [](PXMConversationRoomSocket& self, PXMWebSocket& socket,
                                    const std::optional<net::StompFrame>&,
                                    const std::optional<net::StompError>& error) {
            // An attempt of a connection that was replaced since is none of ours.
            if (&socket != self.webSocket_.get()) return;
            if (error || !socket.connected()) return;
            // After a reconnection the identifiers of the earlier session are still set; dropping
            // them first leaves one subscription for each destination.
            self.unsubscribe();
            self.onSubAction();
        }));
}

void PXMConversationRoomSocket::onSubAction() {
    if (currentRoomId_ && !currentRoomId_->empty()) {
        identifier_ = subscribeRecords(kNewMessagePrefix + *currentRoomId_,
                                       [](PXMConversationRoomSocket& self, const std::string& body) {
                                           const auto message = PXMBaseDTO::modelWithJSONString<PXMConversationDTO>(body);
                                           if (message && self.newMessageBlock_) self.newMessageBlock_(*message);
                                           // The answer depends on parsing alone: a good message
                                           // that finds no handler set is passed over without a
                                           // warning.
                                           return message.has_value();
                                       });
        blockedIdentifier_ = subscribeRecords(kBlockedMessagePrefix + *currentRoomId_,
                                              [](PXMConversationRoomSocket& self, const std::string& body) {
                                                  const auto message =
                                                      PXMBaseDTO::modelWithJSONString<PXMConversationDTO>(body);
                                                  if (message && self.blockedMessageBlock_) {
                                                      self.blockedMessageBlock_(*message);
                                                  }
                                                  return message.has_value();
                                              });
    }
    onMicSubAction();
}

void PXMConversationRoomSocket::onMicSubAction() {
    const auto userId = chatUserId();
    if (!userId) return;
    // The queue goes by user, not room: user "42" listens on "/queue/mic_42". The identifier is
    // overwritten here, so a caller must first have dropped the old subscription or seen that
    // there is none.
    micIdentifier_ = subscribeRecords(kMicPrefix + *userId, [](PXMConversationRoomSocket& self, const std::string& body) {
        const auto event = PXMBaseDTO::modelWithJSONString<ORVELChatroomMicModel>(body);
        if (event && self.micMessageBlock_) self.micMessageBlock_(*event);
        return event.has_value();
    });
}

// deliver answers whether the body gave a record; one that did not is
// dropped with a line naming only where it came.
std::optional<std::string> PXMConversationRoomSocket::subscribeRecords(const std::string& destination,
                                                                       RecordDelivery deliver) {
    if (!webSocket_) return std::nullopt;
    // The callback holds this object weakly, as the connection it is given to is itself held by
    // this object.
    return webSocket_->subscribeTo(
        destination, core::weakCallback(this, [destination, deliver = std::move(deliver)](
                                                  PXMConversationRoomSocket& self, PXMWebSocket&,
                                                  const PXMWebSocket::Headers&, const std::string& body) {
            if (deliver(self, body)) return;
            self.badMessages_.warn("chat message dropped",
                                   "chat message dropped: the body on " + destination + " is no JSON object");
        }));
}

void PXMConversationRoomSocket::unsubscribe() {
    if (webSocket_) {
        if (identifier_) webSocket_->unSubscribe(*identifier_);
        if (blockedIdentifier_) webSocket_->unSubscribe(*blockedIdentifier_);
    }
    // Cleared even without a connection, so that no stale identifier outlives the call.
    identifier_.reset();
    blockedIdentifier_.reset();
    unsubscribeMic();
}

void PXMConversationRoomSocket::unsubscribeMic() {
    if (webSocket_ && micIdentifier_) webSocket_->unSubscribe(*micIdentifier_);
    micIdentifier_.reset();
}

// The user's record comes after the sign-in: the queue it names is
// subscribed once it is known, so that no co-host event of the first
// moments goes to nobody.
void PXMConversationRoomSocket::onUserInfoChanged() {
    // A record can change many times in one session; a set identifier means the queue is already
    // subscribed. When not connected nothing is lost, since the connection callback subscribes it.
    if (!webSocket_ || micIdentifier_ || !webSocket_->connected()) return;
    onMicSubAction();
}

void PXMConversationRoomSocket::onLoginChanged() {
    if (!webSocket_) return;
    // The old user's queue goes first, while its identifier is known. After a sign-out nothing
    // follows; after a sign-in without a record yet, the identifier stays none and
    // onUserInfoChanged subscribes later.
    unsubscribeMic();
    onMicSubAction();
}
