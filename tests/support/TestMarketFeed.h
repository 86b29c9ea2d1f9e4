#pragma once

#include "support/TestMarketSymbols.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
//
// At a set pace (setPace) the walk instead publishes that many quotes a
// second, taking the symbols in turn, every kPacedStepMs with as many quotes
// as have fallen due since it started, and rates once a second; a share of
// those quotes can be sent cut short, as a broken feed would.
class TestMarketFeed {
public:
    static constexpr int64_t kStepMs = 250;
    static constexpr int kRateEverySteps = 4;
    static constexpr int kSymbolsPerStep = 3;
    static constexpr int64_t kPacedStepMs = 10;
    static constexpr int64_t kPacedRateEveryMs = 1000;
    // How long the bids of a paced feed are remembered.
    static constexpr int64_t kRecentBidsMs = 10'000;

    explicit TestMarketFeed(TestStompServer& server);
    ~TestMarketFeed();
    TestMarketFeed(const TestMarketFeed&) = delete;
    TestMarketFeed& operator=(const TestMarketFeed&) = delete;

    // One step of the walk, now.
    void step();
    // Publishes quotesPerSecond quotes a second from now on (0: back to the
    // steps above), of which the share malformedShare (0 to 1) are cut short.
    void setPace(int quotesPerSecond, double malformedShare = 0);
    // With swing on, every bid heads from its opening bid to as far past the
    // previous close on the other side and back, a few ticks of noise on each
    // move, so that every symbol rises and falls against its close (what
    // someone trying the client wants to see). Off, the walk is the plain
    // random walk that tests count on.
    void setSwingAroundClose(bool swing) { swing_ = swing; }
    // While held, the walk's steps publish nothing (a test's own quotes
    // still go out), so that time can pass with the market standing still:
    // an order then fills at the very price its ticket showed. Every reset
    // of the broker lets the market move again.
    void setHeld(bool held) { held_ = held; }
    // Quotes published at the set pace, and of them how many were cut short.
    int64_t pacedQuotes() const { return pacedQuotes_; }
    int64_t malformedQuotes() const { return malformedQuotes_; }
    // At a set pace, the bids code had at some moment of the last withinMs
    // (up to kRecentBidsMs): the one current when that span began and those
    // sent since, oldest first. What a client may show if it keeps up.
    std::vector<std::string> recentBids(const std::string& code, int64_t withinMs) const;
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
    // Back to the opening prices for quote(), with nothing traded.
    void forgetQuotes() {
        lastQuotes_.clear();
        traded_.clear();
        publishedRates_.clear();
    }
    // What the well-formed quotes of a code traded in one minute, in points
    // of the symbol's decimals: its last bid, its lowest bid and its highest
    // ask. Quotes whose prices are no price at those decimals count for
    // nothing here.
    struct TradedMinute {
        int64_t lastBid = 0;
        int64_t lowestBid = 0;
        int64_t highestAsk = 0;
    };
    // The minutes of the last day the feed traded code in, by minutes since
    // 1970 on the run loop's wall clock, oldest first; empty before its
    // first quote.
    const std::map<int64_t, TradedMinute>& tradedMinutes(const std::string& code) const;
    static constexpr int64_t kMinutesKept = 1440;
    // Told every quote that becomes a code's current one, after it went out;
    // one listener per name (the trading side, the price alerts), in name order.
    using QuoteListener = std::function<void(const std::string& code, const Quote& quote)>;
    void setQuoteListener(const std::string& name, QuoteListener listener) {
        quoteListeners_[name] = std::move(listener);
    }

    // One order event of a user (type "SL", "TP", "STOP_OUT", "MARGIN_CALL",
    // "SUCCESS" or "FAIL", with a title, a text and a link) to
    // "/topic/login_USERID"; answers how many sessions got it.
    int publishUserEvent(const std::string& userId, const std::string& type, const std::string& title,
                         const std::string& content, const std::string& link);
    // A body of the test's own, well-formed or not, to the user's topic.
    int publishUserEvent(const std::string& userId, const std::string& body);
    static std::string userEventTopic(const std::string& userId) { return "/topic/login_" + userId; }

    // Every exchange rate now (pairRate), as the walk sends them every
    // kRateEverySteps steps; answers how many sessions got the last one.
    int publishRates();
    // The rate of a currency in US dollars that the rate topics sent last,
    // the opening rate before they sent any: what the broker's books
    // convert profits at, as a client does from the topics. "1" both for US
    // dollars; nothing for a currency the feed has no rate of.
    std::optional<TestMarketRateTexts> rate(const std::string& currency) const;
    // What one unit of currency is worth in US dollars now: a currency
    // quoted against the dollar (EURUSD) at its pair's current quote, one
    // the dollar is quoted in (USDJPY) at the inverse of its pair's current
    // bid, at the rate's digits and with its spread; a currency without a
    // pair (the pegged Hong Kong dollar) at its opening rate; "1" both for
    // US dollars; nothing for a currency the feed has no rate of. What a
    // margin is taken at, and what the next beat of the rates sends.
    std::optional<TestMarketRateTexts> pairRate(const std::string& currency) const;

    // Whether a quote destination takes a symbol of category.
    static bool quoteTopicTakes(const std::string& destination, const std::string& category, const std::string& code);
    static bool isRateTopic(const std::string& destination);

private:
    void start();
    void pacedStep();
    void publishPacedQuote();
    // Moves code's bid by a random few ticks; answers its new ask and bid texts.
    Quote walk(const std::string& code);
    void rememberBid(const std::string& code, const std::string& bid);
    void rememberTraded(const std::string& code, const Quote& quote);

    TestStompServer& server_;
    std::mt19937 random_;
    std::map<std::string, int64_t> bidTicks_;
    // With swing: +1 or -1 per code, the way its bid heads.
    std::map<std::string, int> heading_;
    bool swing_ = false;
    bool held_ = false;
    std::map<std::string, Quote> lastQuotes_;
    std::map<std::string, std::map<int64_t, TradedMinute>> traded_;
    std::map<std::string, TestMarketRateTexts> publishedRates_;
    std::map<std::string, QuoteListener> quoteListeners_;
    std::shared_ptr<core::Timer> timer_;
    int steps_ = 0;
    int quotesPerSecond_ = 0;
    double malformedShare_ = 0;
    int64_t pacedSinceMs_ = 0;
    int64_t pacedSinceStart_ = 0;
    int64_t lastPacedRatesMs_ = 0;
    int64_t pacedQuotes_ = 0;
    int64_t malformedQuotes_ = 0;
    std::size_t nextSymbol_ = 0;
    struct SentBid {
        int64_t atMs;
        std::string bid;
    };
    std::map<std::string, std::deque<SentBid>> recentBids_;
};
