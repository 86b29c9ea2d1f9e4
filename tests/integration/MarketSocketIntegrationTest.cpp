/*
 * Runs a market feed client against the test broker's STOMP server and judges it by what its
 * listener writes into a text log and by the topics and frames the server has seen. A test usually
 * connects, waits until both topics are subscribed, then sends frames or moves the test clock and
 * waits for the expected log line. Timed behaviour such as beats, retries and paced quotes moves
 * with advance(), while waitFor() and settle() let messages travel between the two ends. The swing
 * test alone steps the broker's feed directly, with no client connected.
 */
#include "IntegrationBrokerTest.h"

#include "Extension/NSString+Decimal.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/QuoteListenerLog.h"
#include "support/TestMarketSymbols.h"

#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/WarningThrottle.h"
#include "net/Reachability.h"
#include "net/StompClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The topics without a group; setting a group replaces both with their "/group/<id>/" forms.
constexpr const char* kAllQuotes = "/topic/latest_quotation/*.*";
constexpr const char* kAllRates = "/topic/exchange_rate/*";
constexpr int64_t kQuietMs = 100;

// A feed of the test's own on the broker's "/webSocket/market", with one
// listener writing into log.
class MarketSocketIntegrationTest : public IntegrationBrokerTest {
protected:
    // The network status is forced to WiFi so that the client does not depend on the machine's own
    // network. The setting is shared by the process, so TearDown() lifts it again.
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
        feed = PXMMarketSocketTestAccess::create();
        listener = std::make_shared<QuoteListenerLog>("L", log);
        feed->addDelegate(listener);
    }
    // The feed goes first, and the loop runs on for a while so that the closing of its connection
    // is done before the broker is torn down.
    void TearDown() override {
        feed.reset();
        core::runUntil([] { return false; }, kQuietMs);
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        IntegrationBrokerTest::TearDown();
    }

    TestStompServer& market() { return broker().market(); }

    std::vector<std::string> destinations() {
        std::vector<std::string> topics;
        for (const auto& subscription : market().subscriptions()) topics.push_back(subscription.destination);
        return topics;
    }
    // The lists must match exactly, order included, so a leftover topic fails too. The second
    // comparison prints the actual topics when the wait ends without a match.
    void waitForTopics(const std::vector<std::string>& topics) {
        waitFor([&] { return destinations() == topics; });
        EXPECT_EQ(destinations(), topics);
    }
    std::size_t count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
    // Good for a test's first connection only, as it waits for a count of exactly one. It returns
    // once the topics are in, because a quote sent earlier would have no subscriber.
    void connect() {
        feed->connect();
        waitFor([&] { return count("L connected") == 1; });
        waitForTopics({kAllQuotes, kAllRates});
    }
    // Counts since the server began recording, so a test compares the number before and after a
    // step.
    int subscribeFrames() const {
        const auto& frames = broker().market().receivedFrames();
        return static_cast<int>(std::count_if(frames.begin(), frames.end(),
                                              [](const auto& frame) { return frame.command == "SUBSCRIBE"; }));
    }
    // The predicate is never true, so the loop runs the whole time; used before checking that
    // nothing more has happened.
    static void settle() { core::runUntil([] { return false; }, kQuietMs); }

    std::shared_ptr<PXMMarketSocket> feed;
    std::vector<std::string> log;
    std::shared_ptr<QuoteListenerLog> listener;
};

TEST_F(MarketSocketIntegrationTest, TheRandomWalkReachesListenersAsDecimalTexts) {
    connect();
    // Rates come once in kRateEverySteps steps, so this advance reaches the first batch. Its line
    // then marks the end of the stretch whose quotes are counted exactly below.
    advance(TestMarketFeed::kStepMs * TestMarketFeed::kRateEverySteps);
    waitFor([&] {
        return std::any_of(log.begin(), log.end(), [](const auto& line) { return line.starts_with("L rate "); });
    });
    int quotes = 0;
    for (const auto& line : log) {
        if (!line.starts_with("L quote ")) continue;
        ++quotes;
        // "L quote CODE ASK/BID @T"
        const std::string code = line.substr(8, line.find(' ', 8) - 8);
        // In "L quote EURUSD 1.1/1.0 @1" the code starts at 8 and has 6 characters, so the prices
        // start at 9 + 6 = 15 and, with " @" at 22, are 22 - 15 = 7 long: "1.1/1.0".
        const std::string prices = line.substr(9 + code.size(), line.find(" @") - 9 - code.size());
        const std::string ask = prices.substr(0, prices.find('/'));
        const std::string bid = prices.substr(prices.find('/') + 1);
        const auto& symbols = testMarketSymbols();
        const auto symbol = std::find_if(symbols.begin(), symbols.end(), [&](const auto& s) { return s.code == code; });
        ASSERT_NE(symbol, symbols.end()) << line;
        for (const auto& price : {ask, bid}) {
            EXPECT_TRUE(isPlainDecimalText(price)) << line;
            const auto point = price.find('.');
            // Trailing zeros count: "1.10" has 4 characters with the point at 1, so 4 - 1 - 1 = 2
            // decimals. A price without a point has scale 0.
            EXPECT_EQ(point == std::string::npos ? 0 : static_cast<int>(price.size() - point - 1), symbol->scale)
                << line;
        }
    }
    EXPECT_EQ(quotes, TestMarketFeed::kSymbolsPerStep * TestMarketFeed::kRateEverySteps);
}

// Swinging, every symbol's bid goes above and below its previous close.
TEST_F(MarketSocketIntegrationTest, SwingingBidsRiseAndFallAgainstTheirClose) {
    // This local name hides the fixture's client: here it is the broker's feed, stepped by hand
    // without the clock.
    auto& feed = broker().marketFeed();
    feed.setSwingAroundClose(true);
    std::map<std::string, std::pair<bool, bool>> sides;
    for (int i = 0; i < 4000; ++i) {
        feed.step();
        for (const auto& symbol : testMarketSymbols()) {
            const auto quote = feed.quote(symbol.code);
            ASSERT_TRUE(quote);
            std::string digits = quote->bid;
            // Without its point the bid is a whole number in the units of the previous close,
            // "1.08523" becoming 108523, so no floating-point rounding enters the comparison. A
            // bid equal to the close sets neither side.
            std::erase(digits, '.');
            const int64_t bid = std::stoll(digits);
            auto& [above, below] = sides[symbol.code];
            above = above || bid > testPreviousClose(symbol);
            below = below || bid < testPreviousClose(symbol);
        }
    }
    for (const auto& symbol : testMarketSymbols()) {
        SCOPED_TRACE(symbol.code);
        EXPECT_TRUE(sides[symbol.code].first);
        EXPECT_TRUE(sides[symbol.code].second);
    }
}

// At a set pace every second brings that many quotes, each symbol in turn,
// the set share of them cut short (dropped by the client), and one batch of rates.
TEST_F(MarketSocketIntegrationTest, AFeedAtASetPaceSendsThatManyQuotesOverEverySymbol) {
    constexpr int kPerSecond = 410;
    constexpr int kSeconds = 2;
    broker().marketFeed().setPace(kPerSecond, 0.1);
    connect();
    // Multiplied before dividing, to stay exact in integers: 2 * 410 = 820 quotes, of which 82 are
    // cut short and 820 * 9 / 10 = 738 arrive.
    const int expected = kSeconds * kPerSecond * 9 / 10;
    const auto quoteLines = [&] {
        return std::count_if(log.begin(), log.end(), [](const auto& line) { return line.starts_with("L quote "); });
    };
    // The clock moves as a real one does, a little at a time, and what was
    // sent has arrived before it moves on: a client that keeps up passes
    // every quote on (one that fell behind would pass on only the latest).
    for (int step = 0; step < kSeconds * 100; ++step) {
        advance(10);
        const auto& feed = broker().marketFeed();
        waitFor([&] { return quoteLines() >= feed.pacedQuotes() - feed.malformedQuotes(); });
    }
    // Lets surplus quotes and the last rates arrive, so that the exact totals below would also
    // catch too many.
    settle();

    EXPECT_EQ(broker().marketFeed().pacedQuotes(), kSeconds * kPerSecond);
    EXPECT_EQ(broker().marketFeed().malformedQuotes(), kSeconds * kPerSecond / 10);
    EXPECT_EQ(quoteLines(), expected);
    std::map<std::string, int> perSymbol;
    for (const auto& line : log) {
        if (line.starts_with("L quote ")) ++perSymbol[line.substr(8, line.find(' ', 8) - 8)];
    }
    ASSERT_EQ(perSymbol.size(), testMarketSymbols().size());
    for (const auto& [code, quotes] : perSymbol) {
        // Each symbol may fall two below the rounded-down even share, since the quotes cut short
        // need not be spread evenly. With 20 symbols, for instance, the floor would be 738 / 20 -
        // 2 = 34.
        EXPECT_GE(quotes, expected / static_cast<int>(testMarketSymbols().size()) - kSeconds) << code;
    }
    const auto rateLines =
        std::count_if(log.begin(), log.end(), [](const auto& line) { return line.starts_with("L rate "); });
    EXPECT_EQ(rateLines, kSeconds * static_cast<long>(testMarketRates().size()));
}

TEST_F(MarketSocketIntegrationTest, AGroupChangeMovesTheTopicsOnce) {
    connect();
    feed->updateGroup("g1");
    waitForTopics({"/topic/latest_quotation/group/g1/*.*", "/topic/exchange_rate/group/g1/*"});
    // Taken after the move, so naming the same group again must leave it unchanged: a repeated
    // group sends no new SUBSCRIBE.
    const int subscribed = subscribeFrames();
    feed->updateGroup("g1");
    settle();
    EXPECT_EQ(subscribeFrames(), subscribed);

    broker().marketFeed().publishQuote("EURUSD", "1.08535", "1.08523");
    waitFor([&] { return log.back().starts_with("L quote EURUSD 1.08535/1.08523"); });

    feed->updateGroup(std::nullopt);
    waitForTopics({kAllQuotes, kAllRates});
}

// The connect() helper is not used, as it waits for the topics without a group. The exact match
// also shows that those are not subscribed alongside.
TEST_F(MarketSocketIntegrationTest, AGroupSetBeforeTheConnectionIsSubscribedOnConnecting) {
    feed->updateGroup("g2");
    feed->connect();
    waitForTopics({"/topic/latest_quotation/group/g2/*.*", "/topic/exchange_rate/group/g2/*"});
}

TEST_F(MarketSocketIntegrationTest, BadFramesAndBodiesDropAlone) {
    connect();
    // Messages carry the subscription id the client chose, so the id can be read only after
    // connect() has seen the topics arrive.
    const std::string id = market().subscriptionIdFor(kAllQuotes);
    const auto message = [&](const std::string& body) { return TestStompServer::messageFrame(id, kAllQuotes, body); };
    const std::string good1 = message(R"({"s":"EURUSD","t":1,"a":"1.1","b":"1.0"})");
    const std::string good2 = message(R"({"s":"GBPUSD","t":2,"a":"1.3","b":"1.2"})");
    const std::string good3 = message(R"({"s":"XAUUSD","t":3,"a":"2341.8","b":"2341.5"})");

    // Six bad messages, each to be dropped without closing the link: text that is no JSON, an
    // array, a quote without a symbol, a price with a comma, a header line without a colon and a
    // body of 2 MiB. The s suffix keeps the NUL that ends a frame inside the string.
    market().sendRaw(message("{not json"));
    market().sendRaw(message(R"([{"s":"EURUSD"}])"));
    market().sendRaw(message(R"({"t":1,"a":"1.1","b":"1.0"})"));
    market().sendRaw(message(R"({"s":"EURUSD","a":"1,1","b":"1.0"})"));
    market().sendRaw("MESSAGE\nsubscription:" + id + "\nno colon here\n\n{}\0"s);
    market().sendRaw("MESSAGE\nsubscription:" + id + "\n\n" + std::string(2 << 20, 'x') + "\0"s);
    // The first good frame is split over two sends and must be joined again. The second send also
    // holds a newline between frames and an unknown command, neither of which may cost the good
    // frames around them.
    market().sendRaw(good1.substr(0, 20));
    market().sendRaw(good1.substr(20) + "\n" + good2 + "BOGUS\n\n\0"s + good3);
    // One connection line and three good quotes.
    waitFor([&] { return log.size() == 4; });
    EXPECT_EQ(log, (std::vector<std::string>{"L connected", "L quote EURUSD 1.1/1.0 @1", "L quote GBPUSD 1.3/1.2 @2",
                                             "L quote XAUUSD 2341.8/2341.5 @3"}));
    EXPECT_TRUE(feed->webSocket()->connected());
}

// A broken or hostile feed can send bad messages as fast as it likes: the
// log shows the first few of each kind, then one line with the count per
// interval, and the good quote after them still arrives.
TEST_F(MarketSocketIntegrationTest, AFloodOfBadMessagesTakesAFewLogLines) {
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it has to be taken out again before the test
    // returns.
    core::Log::setSink([&warnings](core::LogLevel level, std::string_view tag, std::string_view message) {
        if (level == core::LogLevel::Warning) warnings.push_back(std::string(tag) + ": " + std::string(message));
    });
    connect();
    const std::string id = market().subscriptionIdFor(kAllQuotes);
    constexpr int kBatches = 20;
    constexpr int kPerBatch = 100;
    for (int batch = 0; batch < kBatches; ++batch) {
        std::string frames;
        for (int i = 0; i < kPerBatch; ++i) {
            // The body breaks off inside the price, so it is no JSON. Together with the next frame
            // each round gives one warning of either kind, 20 * 100 = 2000 of each in all.
            frames += TestStompServer::messageFrame(id, kAllQuotes, R"({"s":"EURUSD","a":"1.)");
            frames += "MESSAGE\nsubscription:" + id + "\nno colon here\n\n{}\0"s;
        }
        market().sendRaw(frames);
    }
    market().sendRaw(TestStompServer::messageFrame(id, kAllQuotes, R"({"s":"EURUSD","t":1,"a":"1.1","b":"1.0"})"));
    waitFor([&] { return log.back() == "L quote EURUSD 1.1/1.0 @1"; });
    // The held-back count is logged when the interval has passed, so the clock must move before
    // the sink is removed.
    advance(core::WarningThrottle::kIntervalMs);
    core::Log::setSink({});

    const int full = core::WarningThrottle::kFullWarnings;
    const std::string heldBack = std::to_string(kBatches * kPerBatch - full) + " more in the last 10 s";
    const std::vector<std::string> expected = {
        "market-socket: quote dropped: the body is no JSON object",
        "stomp: frame dropped: header line without ':'",
    };
    // Two kinds, each with its full warnings and one line for the rest. That line counts 2000 less
    // the full ones and names the kind but no reason.
    ASSERT_EQ(warnings.size(), 2u * (full + 1)) << ::testing::PrintToString(warnings);
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), line), full);
    }
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "market-socket: quote dropped: " + heldBack), 1);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "stomp: frame dropped: " + heldBack), 1);
}

TEST_F(MarketSocketIntegrationTest, SilenceEndsTheConnectionWhichComesBackSubscribed) {
    connect();
    feed->updateGroup("g3");
    waitForTopics({"/topic/latest_quotation/group/g3/*.*", "/topic/exchange_rate/group/g3/*"});
    market().setSilent(true);
    // The server promised a beat every 10 s; more than twice that without one ends the link.
    for (int second = 0; second < 30 && feed->webSocket()->connected(); ++second) advance(1000);
    EXPECT_FALSE(feed->webSocket()->connected());
    // The ended link keeps no subscriptions; the group's topics have to be subscribed afresh on
    // the next one.
    EXPECT_TRUE(feed->webSocket()->subTaskArray().empty());

    market().setSilent(false);
    // The first retry needs no waiting time, so advancing by nothing is enough to start it.
    advance(0);
    waitFor([&] { return count("L connected") == 2; });
    waitForTopics({"/topic/latest_quotation/group/g3/*.*", "/topic/exchange_rate/group/g3/*"});
    broker().marketFeed().publishQuote("USDJPY", "151.288", "151.274");
    waitFor([&] { return log.back() == "L quote USDJPY 151.288/151.274 @" + std::to_string(clock().wallMs()); });
}

// Silent for longer than its beat allows, with the connection kept: the
// client gives the link up and tries again while the feed is still silent,
// so its CONNECT goes unanswered. That attempt is given up in turn, its
// listeners are told the feed is down, and the next one, once the feed flows
// again, brings the quotes back.
TEST_F(MarketSocketIntegrationTest, AFeedSilentBeyondItsBeatComesBackOnceItFlowsAgain) {
    constexpr int64_t kSilentMs = 28'000;
    // The unanswered attempt's time to answer and the longest back-off after it.
    constexpr int64_t kBackWithinMs = net::StompClient::kConnectAnswerMs + 16'000;
    connect();
    const auto connects = [&] {
        const auto& frames = market().receivedFrames();
        return std::count_if(frames.begin(), frames.end(), [](const auto& frame) { return frame.command == "CONNECT"; });
    };
    market().setSilent(true);
    // Both loops below share this counter, so the silence lasts 28 s in all wherever the link
    // ends: if that is at 21 000, seven steps remain for the second loop.
    int64_t silentFor = 0;
    for (; silentFor < kSilentMs && feed->webSocket()->connected(); silentFor += 1000) advance(1000);
    ASSERT_FALSE(feed->webSocket()->connected());
    advance(0);
    // One CONNECT came from connect(), so the second is the retry, sent while the server still
    // says nothing.
    waitFor([&] { return connects() == 2; });
    ASSERT_EQ(connects(), 2) << "the new attempt's CONNECT reached the silent feed";
    for (; silentFor < kSilentMs; silentFor += 1000) advance(1000);
    EXPECT_GE(count("L failed"), 1u) << "the unanswered attempt is given up while the feed is silent";
    EXPECT_EQ(count("L connected"), 1u);

    market().setSilent(false);
    int64_t flowingFor = 0;
    for (; flowingFor <= kBackWithinMs && count("L connected") < 2; flowingFor += 1000) {
        advance(1000);
        // Lets an answer arrive before the clock moves on; otherwise the attempt could run out of
        // time with its reply still on the way.
        settle();
    }
    ASSERT_EQ(count("L connected"), 2u) << "no connection " << flowingFor << " ms after the feed flows again";
    waitForTopics({kAllQuotes, kAllRates});
    broker().marketFeed().publishQuote("USDJPY", "151.288", "151.274");
    waitFor([&] { return log.back() == "L quote USDJPY 151.288/151.274 @" + std::to_string(clock().wallMs()); });
}

TEST_F(MarketSocketIntegrationTest, AnErrorReplyIsRetriedWithBackOff) {
    connect();
    // Set before the connections drop, so that the first retry already meets the error.
    market().setConnectError("broker restarting");
    market().dropConnections();
    waitFor([&] { return !feed->webSocket()->connected(); });
    advance(0);
    waitFor([&] { return count("L failed") == 1; });
    market().setConnectError(std::nullopt);
    // The back-off after this first failure is 2000 ms: at 1999 there must be no new connection,
    // and the one millisecond more brings it.
    advance(1999);
    settle();
    EXPECT_EQ(count("L connected"), 1u);
    advance(1);
    waitFor([&] { return count("L connected") == 2; });
    waitForTopics({kAllQuotes, kAllRates});
}

}  // namespace
