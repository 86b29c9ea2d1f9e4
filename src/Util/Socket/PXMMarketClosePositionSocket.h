#pragma once

#include "Business/Common/Toast/PXMCommonToastVW.h"
#include "Util/Socket/PXMWebSocket.h"
#include "core/NotificationCenter.h"
#include "core/WarningThrottle.h"

#include <memory>
#include <optional>
#include <string>

struct PXMLatestClosePostionDTO;

// The signed-in user's order events: a STOMP connection of its own to the
// socket base URL joined with "/webSocket/market", subscribed to
// "/topic/login_{userId}", turning every event into a banner at the top of
// the screen and marking the closed-deal history unread.
//
// Start-up calls connect() once; after that the socket follows the sign-in
// state itself: one second after every sign-in change the connection is
// closed and, while someone is signed in, replaced by a new one for the new
// user's topic. A user record that arrives after the connection subscribes
// the topic then.
//
// Events sent while the connection was down are not sent again: after every
// reconnection the positions, the capital and the pending-order page, once
// it has been shown, are fetched once, so that what those events changed
// shows all the same.
//
// The topic carries no proof of who published an event, so its link is
// opened only when it is one of the app's own routes or an address on the
// web base address; any other event shows its notice without a tap action.
// Main thread only.
class PXMMarketClosePositionSocket : public std::enable_shared_from_this<PXMMarketClosePositionSocket> {
    struct Key {};

public:
    static constexpr const char* kTopicPrefix = "/topic/login_";
    static constexpr int64_t kLoginChangeDelayMs = 1000;

    // Created on first use, following sign-in changes; not connected.
    static PXMMarketClosePositionSocket& sharedInstance();
    explicit PXMMarketClosePositionSocket(Key);

    // Opens a new connection (replacing the old one) that subscribes the
    // signed-in user's topic on every successful attempt.
    void connect();
    // The signed-in user's topic subscribed; none when nobody is signed in
    // (or the user is not known yet) or the socket is not connected.
    std::optional<std::string> subscribeAllClosePostionTopic();
    // Shows the event as a banner and marks the closed deals unread.
    void p_handleLatestClosePostion(const PXMLatestClosePostionDTO& event);
    void handleLoginStateChanged();

    // The banner style of an event type; a type not known is a success.
    static PXMToastStyle toastStyleWithType(const std::optional<std::string>& type);
    // Whether an event's link may be opened: an in-app route ("vexlin://qzr/...")
    // or an address with the scheme, host and port of webDomain.
    static bool isOpenableLink(const std::optional<std::string>& link, const std::optional<std::string>& webDomain);

    const std::shared_ptr<PXMWebSocket>& webSocket() const { return webSocket_; }

private:
    static std::shared_ptr<PXMMarketClosePositionSocket> create();
    void observeSession();
    void connectCompleted(PXMWebSocket& socket, const std::optional<net::StompError>& error);
    // Positions, capital and the pending orders asked again: after a
    // reconnect, and at each order event.
    void refetchTradeState();
    void receivedEvent(const std::string& body);
    void userInfoChanged();
    PXMCommonToastVW::TapBlock tapBlockForLink(const std::optional<std::string>& link);

    std::shared_ptr<PXMWebSocket> webSocket_;
    // The topic of the current connection, once subscribed.
    std::optional<std::string> subscribedTopic_;
    // Whether the current connection has been open before: its next opening
    // is a reconnection after a gap in the events.
    bool connectedBefore_ = false;
    core::NotificationCenter::Token loginObserver_;
    core::NotificationCenter::Token userInfoObserver_;
    // What the topic brings that cannot be used, as it may come without end.
    core::WarningThrottle badEvents_;
};
