/*
 * Marks waiting quote messages that a newer one may replace. markOf reads a raw message, frame
 * first and body second, and gives a key and a level only when every check passes; coalescing
 * hands it to the inbox with the comparison of levels.
 */
#include "Util/Socket/PXMQuoteCoalescing.h"

#include "Extension/NSString+Decimal.h"
#include "Util/QuotePrices.h"

#include "core/JsonParsing.h"
#include "net/StompDecoder.h"

#include <string_view>

namespace {

constexpr std::string_view kCoalescedQuoteTopicPrefix = "/topic/latest_quotation/";

// A member that is a text, or none.
const std::string* quoteTextMember(const nlohmann::ordered_json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

}  // namespace

std::optional<net::WebSocketInbox::Mark> PXMQuoteCoalescing::markOf(const std::string& message) {
    const auto frame = net::StompDecoder::wholeFrame(message);
    if (!frame || frame->command != "MESSAGE") return std::nullopt;
    const auto destination = frame->header("destination");
    const auto subscription = frame->header("subscription");
    // The prefix covers the quote topics with and without a group, but not the exchange rates.
    if (!destination || !subscription || !destination->starts_with(kCoalescedQuoteTopicPrefix)) return std::nullopt;
    const auto body = core::parseFlatOrderedJson(frame->body);
    if (!body || !body->is_object()) return std::nullopt;
    // Only quotes the feed passes on: one it drops must never stand in for one it shows.
    const std::string* symbol = quoteTextMember(*body, "s");
    const std::string* ask = quoteTextMember(*body, "a");
    const std::string* bid = quoteTextMember(*body, "b");
    if (!symbol || symbol->empty() || !ask || !bid || !QuotePrices(*ask, *bid).isMarketQuote()) {
        return std::nullopt;
    }
    // EURUSD on subscription 3 gets the key "3", a line break, "EURUSD"; on another subscription
    // it gets another key, so neither displaces the other.
    return net::WebSocketInbox::Mark{*subscription + "\n" + *symbol, *bid};
}

net::WebSocketInbox::Coalescing PXMQuoteCoalescing::coalescing() {
    // Levels compare as numbers, not as texts: 9.5 is below 10.2, though as text it sorts above.
    return {markOf, [](const std::string& one, const std::string& two) { return compareDecimalOrZero(one, two); }};
}
