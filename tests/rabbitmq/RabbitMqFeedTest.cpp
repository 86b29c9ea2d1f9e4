#include "RabbitMqTest.h"

#include "Util/Socket/PXMMarketSocket.h"
#include "Util/Socket/PXMWebSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/QuoteListenerLog.h"

#include "core/RunLoop.h"
#include "net/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// RabbitMQ takes one segment after "/topic/" (a routing key, "." between its
// words, "*" for one word): the quote and rate topics here are the dotted
// forms of the feed's, decoded by the feed's own handlers; the user's event
// topic is the feed's exactly.
constexpr const char* kQuotes = "/topic/latest_quotation.*.*";
constexpr const char* kRates = "/topic/exchange_rate.*";
constexpr const char* kUserEvents = "/topic/login_7";
constexpr int64_t kQuietMs = 100;
constexpr int kPublishTries = 20;

std::string quoteDestination(const std::string& category, const std::string& symbol) {
    return "/topic/latest_quotation." + category + "." + symbol;
}
std::string rateDestination(const std::string& currency) { return "/topic/exchange_rate." + currency; }

// One connection of the client's own PXMWebSocket to the node's
// "/webSocket/market", whose connect callback subscribes the three topics as
// the feeds do in theirs; quotes and rates go through a quote feed of the
// test's own to a listener writing into log, user events into log as they are.
class RabbitMqFeedTest : public RabbitMqTest {
protected:
    void SetUp() override {
        RabbitMqTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
        feed = PXMMarketSocketTestAccess::create();
        listener = std::make_shared<QuoteListenerLog>("L", log);
        feed->addDelegate(listener);
    }
    void TearDown() override {
        link.reset();
        core::runUntil([] { return false; }, kQuietMs);
        feed.reset();
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        RabbitMqTest::TearDown();
    }

    void open(std::optional<PXMWebSocket::Headers> headers = std::nullopt) {
        link = PXMWebSocket::initAndConnectWebSocket(
            node().webSocketUrl(), std::move(headers),
            [this](PXMWebSocket& socket, const std::optional<net::StompFrame>&,
                   const std::optional<net::StompError>& error) {
                log.push_back(error || !socket.connected() ? "link failed" : "link connected");
                if (error || !socket.connected()) return;
                socket.subscribeTo(kQuotes, [this](PXMWebSocket&, const PXMWebSocket::Headers&, const std::string& body) {
                    PXMMarketSocketTestAccess::receiveQuotation(*feed, body);
                });
                socket.subscribeTo(kRates, [this](PXMWebSocket&, const PXMWebSocket::Headers&, const std::string& body) {
                    PXMMarketSocketTestAccess::receiveRate(*feed, body);
                });
                socket.subscribeTo(kUserEvents,
                                   [this](PXMWebSocket&, const PXMWebSocket::Headers&, const std::string& body) {
                                       log.push_back("event " + body);
                                   });
            });
        waitFor([&] { return count("link connected") == 1; });
    }

    std::size_t count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
    bool heard(const std::string& line) const { return count(line) > 0; }

    // The node binds a topic when it has read the SUBSCRIBE, which the client
    // does not wait for: publishes until the first message of a topic is heard.
    void publishUntilHeard(const std::string& destination, const std::string& body, const std::string& line) {
        for (int tries = 0; tries < kPublishTries && !heard(line); ++tries) {
            ASSERT_TRUE(node().publish(destination, body));
            core::runUntil([&] { return heard(line); }, kQuietMs * 2);
        }
        ASSERT_TRUE(heard(line)) << line;
    }
    // Every topic delivers; the log starts afresh.
    void expectEveryTopicDelivers(const std::string& mark) {
        publishUntilHeard(quoteDestination("FOREX", "EURUSD"), R"({"s":"EURUSD","t":)" + mark + R"(,"a":"1.08535","b":"1.08523"})",
                          "L quote EURUSD 1.08535/1.08523 @" + mark);
        publishUntilHeard(rateDestination("JPY"), R"({"c":"JPY","a":"0.00662","b":"0.00661"})",
                          "L rate JPY 0.00662/0.00661");
        const std::string event = R"({"type":"TP","title":"Take profit )" + mark + R"("})";
        publishUntilHeard(kUserEvents, event, "event " + event);
        log.clear();
    }

    std::shared_ptr<PXMWebSocket> link;
    std::shared_ptr<PXMMarketSocket> feed;
    std::vector<std::string> log;
    std::shared_ptr<QuoteListenerLog> listener;
};

TEST_F(RabbitMqFeedTest, QuotesRatesAndUserEventsReachTheirHandlers) {
    open();
    std::vector<std::string> topics;
    for (const auto& task : link->subTaskArray()) topics.push_back(task.topic());
    EXPECT_EQ(topics, (std::vector<std::string>{kQuotes, kRates, kUserEvents}));
    expectEveryTopicDelivers("1");

    // Each message is decoded alone: a bad one is dropped and the next one passes.
    const std::string gold = quoteDestination("METAL", "XAUUSD");
    ASSERT_TRUE(node().publish(gold, R"({"s":"XAUUSD","t":2,"a":"2341,8","b":"2341.5"})"));
    ASSERT_TRUE(node().publish(gold, R"(["XAUUSD"])"));
    ASSERT_TRUE(node().publish(gold, R"({"s":"XAUUSD","t":3,"a":"2341.8","b":"2341.5"})"));
    ASSERT_TRUE(node().publish(rateDestination("CHF"), R"({"c":"CHF","a":"1.1254","b":"1.1251"})"));
    waitFor([&] { return log.size() == 2; });
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"L quote XAUUSD 2341.8/2341.5 @3", "L rate CHF 1.1254/1.1251"}));
    EXPECT_TRUE(link->connected());
}

TEST_F(RabbitMqFeedTest, ATopicHeldTwiceStaysUntilItsLastHolderLetsGo) {
    open();
    expectEveryTopicDelivers("1");
    const auto first = link->subscribeTo(kRates, {});
    const auto second = link->subscribeTo(kRates, {});
    ASSERT_TRUE(first);
    EXPECT_EQ(second, first);

    // Three holders: the link's own and the two above.
    link->unSubscribe(*first);
    link->unSubscribe(*first);
    publishUntilHeard(rateDestination("JPY"), R"({"c":"JPY","a":"0.00663","b":"0.00662"})", "L rate JPY 0.00663/0.00662");

    link->unSubscribe(*first);
    EXPECT_EQ(link->subTaskArray().size(), 2u);
    // The node has read the UNSUBSCRIBE once a later topic's message comes through the same link.
    ASSERT_TRUE(node().publish(rateDestination("JPY"), R"({"c":"JPY","a":"0.00664","b":"0.00663"})"));
    publishUntilHeard(kUserEvents, R"({"type":"SL"})", R"(event {"type":"SL"})");
    core::runUntil([] { return false; }, kQuietMs);
    EXPECT_FALSE(heard("L rate JPY 0.00664/0.00663"));
}

TEST_F(RabbitMqFeedTest, HeartBeatsKeepAnIdleLinkOpen) {
    // Both sides agree on a beat every second each way; the node closes a
    // link silent beyond that, and the client drops a node silent for two
    // seconds of its clock, which here runs no faster than real time. The
    // link stays idle for longer than either side waits.
    open(PXMWebSocket::Headers{{"heart-beat", "1000,1000"}});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(7);
    while (std::chrono::steady_clock::now() < end && link->connected()) {
        advance(kQuietMs);
        core::runUntil([] { return false; }, kQuietMs);
    }
    EXPECT_TRUE(link->connected());
    EXPECT_EQ(log, (std::vector<std::string>{"link connected"}));
    expectEveryTopicDelivers("2");
}

TEST_F(RabbitMqFeedTest, AfterABrokerRestartTheLinkReconnectsAndEveryTopicReceivesAgain) {
    open();
    expectEveryTopicDelivers("1");

    node().stop();
    waitFor([&] { return !link->connected(); });
    EXPECT_TRUE(link->subTaskArray().empty());
    // The first attempt comes at once and finds no broker; the next one waits two seconds.
    advance(0);
    waitFor([&] { return heard("link failed"); });
    const auto failure = node().start();
    ASSERT_FALSE(failure) << *failure;

    for (int second = 0; second < 60 && !heard("link connected"); ++second) {
        advance(1000);
        core::runUntil([&] { return heard("link connected"); }, kQuietMs * 2);
    }
    ASSERT_EQ(log, (std::vector<std::string>{"link failed", "link connected"}));
    EXPECT_EQ(link->subTaskArray().size(), 3u);
    expectEveryTopicDelivers("2");
}

}  // namespace
