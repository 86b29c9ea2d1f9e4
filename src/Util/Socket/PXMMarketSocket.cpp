/*
 * Passes live quotes and exchange rates from one STOMP connection to many listeners. connect opens
 * the socket, connectCompleted announces each attempt and then subscribes through p_onSubAction,
 * and arriving bodies go to receivedQuotation or receivedRate, which parse, check the prices, ask
 * priceGuard_ and only then call the listeners. currentGroupId_ shapes the topic texts and
 * outlives a connection, so a reconnect subscribes the same group, while updateGroup swaps the
 * topics on a live one.
 */
#include "Util/Socket/PXMMarketSocket.h"

#include "Info/PXMRunInfo.h"
#include "Util/QuotePrices.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMQuoteCoalescing.h"

#include "core/JsonParsing.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"

#include <optional>
#include <string>

namespace {

constexpr const char* kMarketSocketLogTag = "market-socket";
constexpr const char* kAnyCode = "*";

// Bodies come thousands a second: the quick reader of flat objects reads
// them, as the full reader would.
template <class Record>
std::optional<Record> feedRecordOfBody(const std::string& body) {
    // A body that does not parse goes on as JSON null, so that both kinds of failure end as no
    // record, which the callers log and drop.
    return PXMBaseDTO::modelWithJSON<Record>(core::parseFlatOrderedJson(body).value_or(nullptr));
}

bool areMarketPrices(const std::string& ask, const std::string& bid) { return QuotePrices(ask, bid).isMarketQuote(); }

// The monotonic clock, so that a change of the device's date or time cannot shorten or stretch the
// guard's quiet and settling spans.
int64_t nowMs() { return core::RunLoop::main().clock().monotonicMs(); }

// Rates and quotes are held to their own last good pairs, never to each other's.
std::string rateKey(const std::string& currency) { return "rate " + currency; }

}  // namespace

std::shared_ptr<PXMMarketSocket> PXMMarketSocket::create() { return std::make_shared<PXMMarketSocket>(Key{}); }

PXMMarketSocket::PXMMarketSocket(Key) : droppedMessages_(kMarketSocketLogTag) {}

PXMMarketSocket& PXMMarketSocket::sharedInstance() {
    // Held for the whole process, so that weak references to it always resolve.
    static const auto* instance = new std::shared_ptr<PXMMarketSocket>(create());
    return **instance;
}

void PXMMarketSocket::connect() {
    const std::string url = PXMRunInfo::sharedManager().settingModel().market_socketUrl.value_or("") + kSocketPath;
    // The coalescing passed last lets a newer quote replace waiting ones, so receivedQuotation
    // need not see every tick while the main thread is behind.
    webSocket_ = PXMWebSocket::initAndConnectWebSocket(
        url, std::nullopt,
        core::weakCallback(this, [](PXMMarketSocket& feed, PXMWebSocket& socket, const std::optional<net::StompFrame>&,
                                    const std::optional<net::StompError>& error) {
            feed.connectCompleted(socket, error);
        }),
        PXMQuoteCoalescing::coalescing());
}

void PXMMarketSocket::connectCompleted(PXMWebSocket& socket, const std::optional<net::StompError>& error) {
    // Read once, before the listeners run, so that all of them are told the same state. The
    // address test below comes after them: a listener that calls connect() in its callback makes
    // this socket an old one, which then subscribes nothing.
    const bool connected = socket.connected();
    // The feed was away: the market may have moved anywhere meanwhile.
    if (connected) priceGuard_.forgetAll();
    multiDelegate_.invoke([connected, &error](PXMQuotationWebSocketDelegate& delegate) {
        delegate.socket_onQuotationSocketConnectChanged(connected, error);
    });
    // An attempt of a connection that connect() has since replaced subscribes nothing here.
    if (!error && connected && &socket == webSocket_.get()) p_onSubAction();
}

void PXMMarketSocket::addDelegate(const std::shared_ptr<PXMQuotationWebSocketDelegate>& delegate) {
    multiDelegate_.add(delegate);
}

void PXMMarketSocket::removeDelegate(const PXMQuotationWebSocketDelegate* delegate) {
    if (delegate) multiDelegate_.remove(delegate);
}

// None and "" both become "" and so count as one group; before the first call nothing is stored,
// so even "" then passes as a change. The group is stored first because the topic texts are built
// from it, and the old topics go before the new ones come, or quotes of two groups would mix.
// Subscriptions made for single symbols go too and are not restored here.
void PXMMarketSocket::updateGroup(const std::optional<std::string>& groupId) {
    const std::string group = groupId.value_or("");
    if (currentGroupId_ == group) return;
    currentGroupId_ = group;
    if (webSocket_) webSocket_->unSubscribeeAll();
    p_onSubAction();
}

std::string PXMMarketSocket::latestQuotationTopicWithCategoryCode(const std::optional<std::string>& categoryCode,
                                                                  const std::optional<std::string>& symbolCode) const {
    const std::string category = categoryCode.value_or(kAnyCode);
    const std::string symbol = symbolCode.value_or(kAnyCode);
    const std::string group = currentGroupId_.value_or("");
    if (group.empty()) return "/topic/latest_quotation/" + category + "." + symbol;
    return "/topic/latest_quotation/group/" + group + "/" + category + "." + symbol;
}

std::string PXMMarketSocket::rateTopic() const {
    const std::string group = currentGroupId_.value_or("");
    if (group.empty()) return "/topic/exchange_rate/*";
    return "/topic/exchange_rate/group/" + group + "/*";
}

std::optional<std::string> PXMMarketSocket::subscribeAllLatestQuotation() {
    return subscribeLatestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt);
}

std::optional<std::string> PXMMarketSocket::subscribeLatestQuotationTopicWithCategoryCode(
    const std::optional<std::string>& categoryCode, const std::optional<std::string>& symbolCode) {
    // None before the first connect(). The topic is built with the group of this moment, which is
    // why a group change has to subscribe anew.
    if (!webSocket_) return std::nullopt;
    return webSocket_->subscribeTo(
        latestQuotationTopicWithCategoryCode(categoryCode, symbolCode),
        core::weakCallback(this, [](PXMMarketSocket& feed, PXMWebSocket&, const PXMWebSocket::Headers&,
                                    const std::string& body) { feed.receivedQuotation(body); }));
}

std::optional<std::string> PXMMarketSocket::subscribeAllRateTopic() {
    if (!webSocket_) return std::nullopt;
    return webSocket_->subscribeTo(
        rateTopic(), core::weakCallback(this, [](PXMMarketSocket& feed, PXMWebSocket&, const PXMWebSocket::Headers&,
                                                 const std::string& body) { feed.receivedRate(body); }));
}

void PXMMarketSocket::unSubscribeWithIdentifer(const std::string& identifier) {
    if (webSocket_) webSocket_->unSubscribe(identifier);
}

void PXMMarketSocket::p_onSubAction() {
    subscribeAllLatestQuotation();
    subscribeAllRateTopic();
}

void PXMMarketSocket::receivedQuotation(const std::string& body) {
    const auto quote = feedRecordOfBody<PXMLatestMarketDTO>(body);
    if (!quote) {
        droppedMessages_.warn("quote dropped", "quote dropped: the body is no JSON object");
        return;
    }
    if (quote->s.empty()) {
        droppedMessages_.warn("quote dropped", "quote dropped: no symbol code");
        return;
    }
    if (!areMarketPrices(quote->a, quote->b)) {
        droppedMessages_.warn("quote dropped", "quote of " + quote->s +
                                                   " dropped: ask or bid is no price above zero, or the ask is below the bid");
        return;
    }
    // The guard is asked last because admit keeps state: a pair it takes becomes the symbol's
    // reference, so malformed prices must be dropped earlier. With 1.10 as the last good bid, 1.30
    // lies about 18 percent away, past the bound of 10, and is dropped unless the guard's time
    // rules let it in.
    if (!priceGuard_.admit(quote->s, QuotePrices(quote->a, quote->b), nowMs())) {
        droppedMessages_.warn("quote departs", "quote of " + quote->s + " dropped: " + quote->b +
                                                   " departs from the last good bid by more than a market moves");
        return;
    }
    // The record is a local of this call, so a listener that kept the reference would be left with
    // a dangling one.
    multiDelegate_.invoke(
        [&quote](PXMQuotationWebSocketDelegate& delegate) { delegate.socket_onReceivedLatestQuotation(*quote); });
}

void PXMMarketSocket::receivedRate(const std::string& body) {
    const auto rate = feedRecordOfBody<PXMLatestRateDTO>(body);
    if (!rate) {
        droppedMessages_.warn("rate dropped", "rate dropped: the body is no JSON object");
        return;
    }
    if (rate->c.empty() || !areMarketPrices(rate->a, rate->b)) {
        droppedMessages_.warn("rate dropped",
                              "rate dropped: no currency, ask or bid no rate above zero, or the ask below the bid");
        return;
    }
    // The prefixed key gives a currency its own history: "USD" is tracked as "rate USD", apart
    // from a symbol of the same code.
    if (!priceGuard_.admit(rateKey(rate->c), QuotePrices(rate->a, rate->b), nowMs())) {
        droppedMessages_.warn("rate departs", "rate of " + rate->c + " dropped: " + rate->b +
                                                  " departs from the last good rate by more than a market moves");
        return;
    }
    multiDelegate_.invoke([&rate](PXMQuotationWebSocketDelegate& delegate) { delegate.socket_onReceivedLatestRate(*rate); });
}
