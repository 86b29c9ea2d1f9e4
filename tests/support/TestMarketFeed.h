#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace core {
class Timer;
}

class TestStompServer;

// The test broker's live market: a random walk of whole ticks for its
// symbols, published as decimal texts every kStepMs to the quote topics
// ("/topic/latest_quotation/CATEGORY.SYMBOL", "*" for either, optionally after
// "group/GROUP/"), and exchange rates every kRateEverySteps steps to
// "/topic/exchange_rate/*" and its group form. It runs on the run loop's
// clock from the first subscription on, with a fixed seed.
class TestMarketFeed {
public:
    static constexpr int64_t kStepMs = 250;
    static constexpr int kRateEverySteps = 4;
    static constexpr int kSymbolsPerStep = 3;

    explicit TestMarketFeed(TestStompServer& server);
    ~TestMarketFeed();
    TestMarketFeed(const TestMarketFeed&) = delete;
    TestMarketFeed& operator=(const TestMarketFeed&) = delete;

    // One step of the walk, now.
    void step();
    // One quote as JSON text to the quote topics that take code; answers how many got it.
    int publishQuote(const std::string& code, const std::string& body);
    // A well-formed quote of code with these prices; it becomes the code's
    // current quote.
    int publishQuote(const std::string& code, const std::string& ask, const std::string& bid);
    // The current ask and bid of code: the last well-formed quote published,
    // else the walk's opening prices; nothing for a code the broker does not
    // trade. What orders fill at.
    struct Quote {
        std::string ask;
        std::string bid;
    };
    std::optional<Quote> quote(const std::string& code) const;
    // Back to the opening prices for quote().
    void forgetQuotes() { lastQuotes_.clear(); }
    // Told every quote that becomes a code's current one, after it went out.
    using QuoteListener = std::function<void(const std::string& code, const Quote& quote)>;
    void setQuoteListener(QuoteListener listener) { quoteListener_ = std::move(listener); }

    // One order event of a user (type "SL", "TP", "STOP_OUT", "MARGIN_CALL",
    // "SUCCESS" or "FAIL", with a title, a text and a link) to
    // "/topic/login_USERID"; answers how many sessions got it.
    int publishUserEvent(const std::string& userId, const std::string& type, const std::string& title,
                         const std::string& content, const std::string& link);
    // A body of the test's own, well-formed or not, to the user's topic.
    int publishUserEvent(const std::string& userId, const std::string& body);
    static std::string userEventTopic(const std::string& userId) { return "/topic/login_" + userId; }

    // Every exchange rate now, as the walk sends them every kRateEverySteps
    // steps; answers how many sessions got the last one.
    int publishRates();

    // Whether a quote destination takes a symbol of category.
    static bool quoteTopicTakes(const std::string& destination, const std::string& category, const std::string& code);
    static bool isRateTopic(const std::string& destination);

private:
    void start();

    TestStompServer& server_;
    std::mt19937 random_;
    std::map<std::string, int64_t> bidTicks_;
    std::map<std::string, Quote> lastQuotes_;
    QuoteListener quoteListener_;
    std::shared_ptr<core::Timer> timer_;
    int steps_ = 0;
};
