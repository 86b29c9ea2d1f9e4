// The JSON bodies of the quote feed: quotes, exchange rates and order events.
#include "Extension/NSString+Decimal.h"
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "FuzzRecord.h"
#include "Util/Decimal.h"
#include "Util/QuotePrices.h"
#include "Util/Socket/PXMLatestClosePostionDTO.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMQuoteCoalescing.h"
#include "core/JsonParsing.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A price the feed accepts (a plain decimal the decimal type can hold) is a
// number whose plain text reads back as itself, and a price the broker sent
// as text reaches the listeners exactly as sent. A plain decimal too large to
// hold is no price at all.
void checkPrice(const nlohmann::ordered_json& body, const char* key, const std::string& price) {
    const auto value = plainDecimalValue(price);
    if (!value) return;
    FUZZ_CHECK(Decimal::fromString(value->toPlainString()).toPlainString() == value->toPlainString());
    if (body.contains(key) && body[key].is_string()) FUZZ_CHECK(body[key].get<std::string>() == price);
}

// Whether two trees' top-level values are of the same kinds, which equality
// does not tell apart (an unsigned 5 equals a signed 5).
bool sameMemberKinds(const nlohmann::ordered_json& one, const nlohmann::ordered_json& other) {
    if (one.type() != other.type() || one.size() != other.size()) return false;
    if (!one.is_object()) return true;
    auto next = other.begin();
    for (const auto& member : one) {
        if (member.type() != (next++)->type()) return false;
    }
    return true;
}

// The body as the feed's quote topic sends it, its length given so that any
// byte may stand in it.
std::string quoteFrameOf(const std::string& body) {
    return "MESSAGE\ndestination:/topic/latest_quotation/*.*\nsubscription:sub-0\ncontent-length:" +
           std::to_string(body.size()) + "\n\n" + body + std::string(1, '\0');
}

bool isTextMember(const nlohmann::ordered_json& body, const char* key) {
    return body.is_object() && body.contains(key) && body[key].is_string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = expectedJson<nlohmann::ordered_json>(text);
    const auto body = parsed.value_or(nullptr);

    const auto quote = PXMBaseDTO::modelWithJSONString<PXMLatestMarketDTO>(text);
    const auto rate = PXMBaseDTO::modelWithJSONString<PXMLatestRateDTO>(text);
    const auto event = PXMBaseDTO::modelWithJSONString<PXMLatestClosePostionDTO>(text);
    // The feed's quick reader of flat bodies reads every text as the full
    // reader does: the same tree, or the same refusal for the same reason.
    std::string fullError;
    std::string flatError;
    const auto full = core::parseOrderedJson(text, &fullError);
    const auto flat = core::parseFlatOrderedJson(text, &flatError);
    FUZZ_CHECK(flat.has_value() == full.has_value() && flatError == fullError);
    if (flat) FUZZ_CHECK(flat->dump() == full->dump() && sameMemberKinds(*flat, *full));
    // Every body that is a JSON object makes each record; nothing else makes
    // any, nor a body nested too deep.
    FUZZ_CHECK(quote.has_value() == body.is_object());
    FUZZ_CHECK(rate.has_value() == body.is_object());
    FUZZ_CHECK(event.has_value() == body.is_object());
    // A quote may stand in for older ones of its symbol exactly when the feed
    // passes it on (a symbol, and prices a market can quote: unsigned
    // decimals above zero, the ask not below the bid) and its symbol and
    // prices came as texts; it is marked with that symbol and bid.
    const auto mark = PXMQuoteCoalescing::markOf(quoteFrameOf(text));
    const bool passedOn = quote && !quote->s.empty() && QuotePrices(quote->a, quote->b).isMarketQuote();
    if (passedOn) {
        FUZZ_CHECK(isAboveZeroDecimalText(quote->b) && compareDecimalOrZero(quote->a, quote->b) >= 0);
        FUZZ_CHECK(quote->a.find_first_of("+-") == std::string::npos && quote->b.find_first_of("+-") == std::string::npos);
    }
    const bool sentAsTexts = isTextMember(body, "s") && isTextMember(body, "a") && isTextMember(body, "b");
    FUZZ_CHECK(mark.has_value() == (passedOn && sentAsTexts));
    if (mark) FUZZ_CHECK(mark->key == "sub-0\n" + quote->s && mark->level == quote->b);
    if (!body.is_object()) return 0;

    FUZZ_CHECK(roundTrips(*quote));
    FUZZ_CHECK(roundTrips(*rate));
    FUZZ_CHECK(roundTrips(*event));
    checkPrice(body, "a", quote->a);
    checkPrice(body, "b", quote->b);
    checkPrice(body, "a", rate->a);
    checkPrice(body, "b", rate->b);
    return 0;
}
