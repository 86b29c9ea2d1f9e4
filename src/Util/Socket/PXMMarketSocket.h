#pragma once

#include "Util/Socket/PXMFeedPriceGuard.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "Util/Socket/PXMWebSocket.h"

#include "core/MulticastDelegate.h"
#include "core/WarningThrottle.h"

#include <memory>
#include <optional>
#include <string>

class PXMMarketSocketTestAccess;

// The live quote feed of the whole client: one STOMP connection to the socket
// base URL joined with "/webSocket/market", on which it subscribes the
// all-symbols quote topic and the exchange-rate topic of the current trading
// account's group, and hands every quote and rate to all its listeners, one
// after another, synchronously on the main thread. The feed filters nothing:
// each listener picks the symbols it shows.
//
// A message that is no JSON object, a quote without a symbol or whose ask and
// bid are no prices a market quotes (a decimal text without a sign or a bare
// point, above zero, the ask not below the bid; QuotePrices::isMarketQuote),
// and a rate without a currency or with such prices, is logged (the first few
// of each kind in full, then a count every interval) and dropped: a wrong
// price must never reach a position, and every screen keeps the last good one.
// So is a quote or rate that departs from its last good one by more than a
// market moves between two ticks (PXMFeedPriceGuard; each new connection
// starts afresh, as the market may have moved while the feed was away).
//
// Listeners are held weakly; a listener that is gone is skipped. Main thread only.
class PXMMarketSocket : public std::enable_shared_from_this<PXMMarketSocket> {
    struct Key {};

public:
    static constexpr const char* kSocketPath = "/webSocket/market";

    // The one feed, created on first use; it does not connect by itself.
    static PXMMarketSocket& sharedInstance();
    explicit PXMMarketSocket(Key);

    // Opens the connection (a second call replaces it); its every attempt is
    // told to the listeners, and each successful one subscribes the topics.
    void connect();

    void addDelegate(const std::shared_ptr<PXMQuotationWebSocketDelegate>& delegate);
    void removeDelegate(const PXMQuotationWebSocketDelegate* delegate);

    // Switches the topics to a trading account's group; none or "" for no
    // group. The same group again changes nothing.
    void updateGroup(const std::optional<std::string>& groupId);
    const std::optional<std::string>& currentGroupId() const { return currentGroupId_; }

    std::optional<std::string> subscribeAllLatestQuotation();
    std::optional<std::string> subscribeLatestQuotationTopicWithCategoryCode(const std::optional<std::string>& categoryCode,
                                                                            const std::optional<std::string>& symbolCode);
    // A missing code stands as "*".
    std::string latestQuotationTopicWithCategoryCode(const std::optional<std::string>& categoryCode,
                                                     const std::optional<std::string>& symbolCode) const;
    std::string rateTopic() const;
    std::optional<std::string> subscribeAllRateTopic();
    void unSubscribeWithIdentifer(const std::string& identifier);
    // Subscribes the all-symbols quote topic and the rate topic of the current group.
    void p_onSubAction();

    const std::shared_ptr<PXMWebSocket>& webSocket() const { return webSocket_; }

private:
    friend class PXMMarketSocketTestAccess;

    static std::shared_ptr<PXMMarketSocket> create();
    void connectCompleted(PXMWebSocket& socket, const std::optional<net::StompError>& error);
    void receivedQuotation(const std::string& body);
    void receivedRate(const std::string& body);

    std::shared_ptr<PXMWebSocket> webSocket_;
    core::MulticastDelegate<PXMQuotationWebSocketDelegate> multiDelegate_;
    std::optional<std::string> currentGroupId_;
    core::WarningThrottle droppedMessages_;
    PXMFeedPriceGuard priceGuard_;
};
