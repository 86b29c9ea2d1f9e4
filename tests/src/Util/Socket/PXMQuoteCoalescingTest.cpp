/*
 * Checks how PXMQuoteCoalescing marks a raw STOMP message. A whole, valid quote gets a key, made
 * of its subscription id and symbol, and a level, which is its bid; anything else gets no mark. A
 * last part checks the order in which levels are compared.
 */
#include "Util/Socket/PXMQuoteCoalescing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A MESSAGE frame of the given topic and body, as the feed sends one.
std::string quoteFrame(const std::string& destination, const std::string& body, const std::string& more = "") {
    // The blank line after the headers separates them from the body, so whatever is passed as more
    // must end in its own line break. The closing NUL is added as a string of length one, because
    // a "\0" literal would count as empty text and add nothing.
    return "MESSAGE\ndestination:" + destination + "\nsubscription:sub-0\nmessage-id:m-1\n" + more + "\n" + body +
           std::string(1, '\0');
}

TEST(PXMQuoteCoalescingTest, MarksOnlyWholeQuoteFramesTheFeedWouldPassOn) {
    const std::string quotes = "/topic/latest_quotation/*.*";
    const std::string quote = R"({"s":"EURUSD","t":1,"a":"1.2","b":"1.1"})";
    struct Case {
        const char* name;
        std::string message;
        std::optional<std::string> key;
        std::string level;
    };
    // Line breaks around a frame are heart-beats and do no harm, but a second frame, or just the
    // start of one, leaves the message unmarked. The frame cut at 60 characters ends inside its
    // subscription line, before any body. A bid sent as a JSON number is refused too, as prices
    // are expected as texts.
    const std::vector<Case> cases = {
        {"a quote", quoteFrame(quotes, quote), "sub-0\nEURUSD", "1.1"},
        {"a quote with heart-beats around it", "\n" + quoteFrame(quotes, quote) + "\r\n\n", "sub-0\nEURUSD", "1.1"},
        {"a quote of a group", quoteFrame("/topic/latest_quotation/group/g7/*.*", quote), "sub-0\nEURUSD", "1.1"},
        {"a rate", quoteFrame("/topic/exchange_rate/*", R"({"c":"EUR","a":"1.2","b":"1.1"})"), std::nullopt, ""},
        {"an order event", quoteFrame("/user/topic/order", quote), std::nullopt, ""},
        {"an ask that is no decimal", quoteFrame(quotes, R"({"s":"EURUSD","a":"abc","b":"1.1"})"), std::nullopt, ""},
        {"a bid sent as a number", quoteFrame(quotes, R"({"s":"EURUSD","a":"1.2","b":1.1})"), std::nullopt, ""},
        {"a negative bid", quoteFrame(quotes, R"({"s":"EURUSD","a":"1.2","b":"-1.1"})"), std::nullopt, ""},
        {"a zero ask", quoteFrame(quotes, R"({"s":"EURUSD","a":"0","b":"1.1"})"), std::nullopt, ""},
        {"an ask below its bid", quoteFrame(quotes, R"({"s":"EURUSD","a":"1.1","b":"1.2"})"), std::nullopt, ""},
        {"a signed ask", quoteFrame(quotes, R"({"s":"EURUSD","a":"+1.2","b":"1.1"})"), std::nullopt, ""},
        {"no symbol", quoteFrame(quotes, R"({"s":"","a":"1.2","b":"1.1"})"), std::nullopt, ""},
        {"a body that is no JSON", quoteFrame(quotes, R"({"s":"EURUSD","a":"1.2")"), std::nullopt, ""},
        {"two frames in one message", quoteFrame(quotes, quote) + quoteFrame(quotes, quote), std::nullopt, ""},
        {"a frame cut short", quoteFrame(quotes, quote).substr(0, 60), std::nullopt, ""},
        {"a frame and the start of the next", quoteFrame(quotes, quote) + "MESSAGE\n", std::nullopt, ""},
        {"no subscription", "MESSAGE\ndestination:" + quotes + "\n\n" + quote + std::string(1, '\0'), std::nullopt,
         ""},
        {"a frame of another command", "ERROR\ndestination:" + quotes + "\nsubscription:sub-0\n\n" + quote +
                                           std::string(1, '\0'),
         std::nullopt, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto mark = PXMQuoteCoalescing::markOf(each.message);
        // Stops the test unless both sides have a value or both have none, so the key is there to
        // be read below.
        ASSERT_EQ(mark.has_value(), each.key.has_value());
        if (!mark) continue;
        EXPECT_EQ(mark->key, *each.key);
        EXPECT_EQ(mark->level, each.level);
    }
    // The levels order as prices do, not as texts.
    const auto compare = PXMQuoteCoalescing::coalescing().compareLevels;
    EXPECT_GT(compare("10.5", "9.75"), 0);
    EXPECT_EQ(compare("1.10", "1.1"), 0);
    EXPECT_LT(compare("-0.5", "0.25"), 0);
}

}  // namespace
