/*
 * Turns order events pushed over a STOMP topic into toasts and fresh trade lists. connect opens a
 * socket, connectCompleted subscribes the user's topic on each successful attempt, and a body then
 * runs through receivedEvent to p_handleLatestClosePostion. Two session notifications steer it: a
 * sign-in change rebuilds the connection after a delay, while a user record change only adds a
 * missing subscription. subscribedTopic_ and connectedBefore_ describe the socket in webSocket_,
 * so connect resets both when it replaces that socket.
 */
#include "Util/Socket/PXMMarketClosePositionSocket.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMClosePositionVC.h"
#include "Business/Trade/VC/PXMHistoryVC.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Business/Trade/VC/PXMPendingVC.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMRunInfo.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMLatestClosePostionDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "Util/Webview/PXMTrustedWebOrigin.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/Url.h"
#include "core/WeakSelf.h"

#include <utility>

namespace {

constexpr const char* kEventSocketLogTag = "close-position-socket";

struct EventStyle {
    const char* type;
    PXMToastStyle style;
};

// Matched by exact, case-sensitive text. A type outside the table, or none at all, gets the
// success style in toastStyleWithType, so a new kind of failure needs its own row here.
constexpr EventStyle kEventStyles[] = {
    {"SL", PXMToastStyleStopLossTakeProfit}, {"TP", PXMToastStyleStopLossTakeProfit},
    {"STOP_OUT", PXMToastStyleStopOut},      {"MARGIN_CALL", PXMToastStyleMarginCall},
    {"SUCCESS", PXMToastStyleSuccess},       {"FAIL", PXMToastStyleFailure},
};

// All three conditions matter: a session can be signed in before its record or id is there, and an
// empty id would make the topic the bare prefix "/topic/login_".
std::optional<std::string> signedInUserId() {
    const auto& session = PXMUserManager::sharedManager();
    if (!session.isLogin() || !session.user()) return std::nullopt;
    const auto& userId = session.user()->userId;
    if (!userId || userId->empty()) return std::nullopt;
    return userId;
}

}  // namespace

PXMMarketClosePositionSocket::PXMMarketClosePositionSocket(Key) : badEvents_(kEventSocketLogTag) {}

std::shared_ptr<PXMMarketClosePositionSocket> PXMMarketClosePositionSocket::create() {
    // Observing starts only after make_shared returns: inside the constructor no shared_ptr owns
    // the object yet, so no weak reference to it could be taken.
    auto socket = std::make_shared<PXMMarketClosePositionSocket>(Key{});
    socket->observeSession();
    return socket;
}

PXMMarketClosePositionSocket& PXMMarketClosePositionSocket::sharedInstance() {
    // Held for the whole process, so that weak references to it always resolve.
    static const auto* instance = new std::shared_ptr<PXMMarketClosePositionSocket>(create());
    return **instance;
}

void PXMMarketClosePositionSocket::observeSession() {
    auto& center = core::NotificationCenter::defaultCenter();
    loginObserver_ = center.addObserver(PXMUserManager::kUserLoginStateChangeNotification, nullptr,
                                        core::weakCallback(this, [](PXMMarketClosePositionSocket& self,
                                                                    const core::Notification&) {
                                            self.handleLoginStateChanged();
                                        }));
    userInfoObserver_ = center.addObserver(PXMUserManager::kUserInfoChangeNotification, nullptr,
                                           core::weakCallback(this, [](PXMMarketClosePositionSocket& self,
                                                                       const core::Notification&) {
                                               self.userInfoChanged();
                                           }));
}

void PXMMarketClosePositionSocket::connect() {
    const std::string url =
        PXMRunInfo::sharedManager().settingModel().market_socketUrl.value_or("") + PXMMarketSocket::kSocketPath;
    // Cleared before the new socket exists, so that its first opening counts as a first one and
    // not as a return after a gap.
    subscribedTopic_.reset();
    connectedBefore_ = false;
    webSocket_ = PXMWebSocket::initAndConnectWebSocket(
        url, std::nullopt,
        core::weakCallback(this, [](PXMMarketClosePositionSocket& self, PXMWebSocket& socket,
                                    const std::optional<net::StompFrame>&,
                                    const std::optional<net::StompError>& error) {
            self.connectCompleted(socket, error);
        }));
}

// Runs after failed attempts too. The address check keeps a late report of a replaced socket from
// clearing the topic that the current one has subscribed.
void PXMMarketClosePositionSocket::connectCompleted(PXMWebSocket& socket, const std::optional<net::StompError>& error) {
    // Every attempt starts with no subscriptions.
    if (&socket != webSocket_.get()) return;
    subscribedTopic_.reset();
    if (error || !socket.connected()) return;
    subscribeAllClosePostionTopic();
    // Subscribing comes first, so that events can already arrive while the lists load. When
    // attempts open, fail and open again, the first sets connectedBefore_, the second only clears
    // the topic, and the third subscribes and fetches.
    if (connectedBefore_) refetchTradeState();
    connectedBefore_ = true;
}

void PXMMarketClosePositionSocket::refetchTradeState() {
    if (!signedInUserId()) return;
    PXMMetaTraderACTManager::shardManager().asyncPositionAndCapital();
    const auto trade = PXMMetaTraderVC::inTradeTab();
    if (const auto pending = trade ? trade->pendingPage() : nullptr) pending->loadListData();
}

std::optional<std::string> PXMMarketClosePositionSocket::subscribeAllClosePostionTopic() {
    const auto userId = signedInUserId();
    if (!userId || !webSocket_) return std::nullopt;
    const std::string topic = kTopicPrefix + *userId;
    const auto identifier = webSocket_->subscribeTo(
        topic, core::weakCallback(this, [](PXMMarketClosePositionSocket& self, PXMWebSocket&,
                                           const PXMWebSocket::Headers&, const std::string& body) {
            self.receivedEvent(body);
        }));
    // A subscription that yields no identifier is not recorded, so the next user record change on
    // an open connection tries again.
    if (identifier) subscribedTopic_ = topic;
    return identifier;
}

// The record arrives after the token: a connection that found no user yet
// subscribes the topic now, so that no event of the first minutes is lost.
void PXMMarketClosePositionSocket::userInfoChanged() {
    const auto userId = signedInUserId();
    if (!userId || !webSocket_ || !webSocket_->connected()) return;
    // Record changes can come repeatedly; subscribing the same topic twice could bring each event,
    // and its toast, twice.
    if (subscribedTopic_ == kTopicPrefix + *userId) return;
    // Another user's topic is the sign-in change's to replace, a second later.
    if (subscribedTopic_) return;
    subscribeAllClosePostionTopic();
}

void PXMMarketClosePositionSocket::receivedEvent(const std::string& body) {
    const auto event = PXMBaseDTO::modelWithJSONString<PXMLatestClosePostionDTO>(body);
    if (!event) {
        badEvents_.warn("event dropped", "event dropped: the body is no JSON object");
        return;
    }
    p_handleLatestClosePostion(*event);
}

void PXMMarketClosePositionSocket::p_handleLatestClosePostion(const PXMLatestClosePostionDTO& event) {
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(true);
    // An order event is the broker's positions changing (an order filled, a
    // level reached, a stop-out): the lists ask again rather than wait for
    // the next refresh, so a filled order is on the positions it leads to.
    refetchTradeState();
    // On the closed deals already: the list takes the new deal, and the
    // notice leads nowhere else.
    const auto shown = PXMHistoryVC::shownClosedDeals();
    if (shown) shown->reloadFromFirstPage();
    const auto toast = PXMCommonToastVW::viewWithStyle(toastStyleWithType(event.type), event.title.value_or(""),
                                                       event.content,
                                                       shown ? PXMCommonToastVW::TapBlock() : tapBlockForLink(event.link));
    toast->show();
}

// No link gives an empty block without a warning; a refused one is logged in redacted form. The
// link is judged when the event arrives, against the web domain set at that time, not at the tap.
PXMCommonToastVW::TapBlock PXMMarketClosePositionSocket::tapBlockForLink(const std::optional<std::string>& link) {
    if (!link || link->empty()) return {};
    if (!isOpenableLink(link, PXMRunInfo::sharedManager().settingModel().webDomain)) {
        badEvents_.warn("event link not opened",
                        "event link not opened: neither an app route nor a page of the web base address: " +
                            core::Log::redactedUrl(*link));
        return {};
    }
    // Captures a copy of the link, as the tap comes after the event itself is gone.
    return [link] { PXMRouter::openURLString(link); };
}

// The session is read when the delay ends, not when the change is announced. With a sign-out at 0
// ms and a sign-in at 400 ms, both runs, at 1000 and 1400 ms, find someone signed in, and the
// second replaces the first one's connection. After a plain sign-out the closed socket stays in
// webSocket_, so holding one does not mean being connected.
void PXMMarketClosePositionSocket::handleLoginStateChanged() {
    core::dispatchAfter(kLoginChangeDelayMs, core::weakCallback(this, [](PXMMarketClosePositionSocket& self) {
                            if (self.webSocket_) self.webSocket_->disconnect();
                            self.subscribedTopic_.reset();
                            if (PXMUserManager::sharedManager().isLogin()) self.connect();
                        }));
}

PXMToastStyle PXMMarketClosePositionSocket::toastStyleWithType(const std::optional<std::string>& type) {
    for (const auto& [name, style] : kEventStyles) {
        if (type == name) return style;
    }
    return PXMToastStyleSuccess;
}

bool PXMMarketClosePositionSocket::isOpenableLink(const std::optional<std::string>& link,
                                                  const std::optional<std::string>& webDomain) {
    if (!link) return false;
    const auto url = core::Url::parse(*link);
    if (!url) return false;
    // Scheme and host must both match for a route; the route scheme with another host goes on to
    // the web address test, like other links that parse.
    if (url->scheme() == PXMRouter::kScheme && url->host() == PXMRouter::kHost) return true;
    return PXMTrustedWebOrigin::isTrusted(link, webDomain, {});
}
