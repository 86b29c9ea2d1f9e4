#include "support/LaunchedAppTest.h"

#include "Business/Common/Toast/PXMCommonToastVW.h"
#include "Business/Quotation/Manager/PXMCommonSymbolListManager.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderNetwork.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Business/Trade/VC/PXMClosePositionVC.h"
#include "Business/Trade/VC/PXMHistoryVC.h"
#include "Business/Trade/VC/PXMPendingVC.h"
#include "Business/Trade/VC/PXMPositionVC.h"
#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "Extension/NSString+Decimal.h"
#include "Request/Manager/PXMNetworkRequestManager.h"
#include "Util/Socket/PXMMarketClosePositionSocket.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/TestMarketSymbols.h"
#include "src_ui/ShownTexts.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "net/HttpTask.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/CategoryDotView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kUser = TestBrokerUsers::kSampleUserId;
constexpr const char* kOtherUser = TestBrokerUsers::kOtherUserId;

// The application launched against the broker, as a user signs in and out:
// its start opens the order-event socket next to the quote feed and fetches
// the common symbol list.
class SignedInFeedsIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        AppDelegate::setRouteOpener([](const std::string&, bool) { return true; });
        PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
        core::Log::setSink([this](core::LogLevel, std::string_view, std::string_view message) {
            if (message.find("event link") != std::string_view::npos) logLines_.emplace_back(message);
        });
    }
    void TearDown() override {
        core::Log::setSink({});
        PXMMarketSocketTestAccess::forgetConnection(PXMMarketSocket::sharedInstance());
        LaunchedAppTest::TearDown();
    }

    void signInAs(const std::string& userId) {
        session().updateToken(broker().users().issueToken(userId));
        waitFor([&] { return session().user() && session().user()->userId == userId; });
        // The socket follows a sign-in a second later.
        advance(PXMMarketClosePositionSocket::kLoginChangeDelayMs);
    }

    std::vector<std::string> destinations() {
        std::vector<std::string> topics;
        for (const auto& subscription : broker().market().subscriptions()) topics.push_back(subscription.destination);
        return topics;
    }
    bool subscribed(const std::string& topic) {
        const auto topics = destinations();
        return std::find(topics.begin(), topics.end(), topic) != topics.end();
    }
    // Whether a quote of code published now reaches the client: one of its
    // subscriptions takes the symbol.
    bool quotesReach(const std::string& code) {
        const TestMarketSymbol* symbol = testMarketSymbol(code);
        if (!symbol) return false;
        const auto topics = destinations();
        return std::any_of(topics.begin(), topics.end(), [&](const std::string& topic) {
            return TestMarketFeed::quoteTopicTakes(topic, symbol->category, code);
        });
    }

    // The banners on the key window, oldest first.
    static std::vector<std::shared_ptr<PXMCommonToastVW>> banners() {
        std::vector<std::shared_ptr<PXMCommonToastVW>> found;
        const auto window = ui::Application::shared().keyWindow();
        if (!window) return found;
        for (const auto& view : window->view()->subviews()) {
            if (auto banner = std::dynamic_pointer_cast<PXMCommonToastVW>(view)) found.push_back(std::move(banner));
        }
        return found;
    }

    TestMarketFeed& feed() { return broker().marketFeed(); }

    // Whether the client holds the position with that order id.
    static bool holdsPosition(int64_t orderId) {
        const auto& positions = PXMMetaTraderACTManager::shardManager().positionArray();
        return positions && std::any_of(positions->begin(), positions->end(),
                                         [orderId](const auto& each) { return each->orderId == orderId; });
    }

    std::vector<std::string> logLines_;
};

TEST_F(SignedInFeedsIntegrationTest, ASignedInUsersEventsShowAsBannersWhoseLinksOpenOnlyWhenTheyAreOurOwn) {
    launchSignedOut();
    // Signed out, the socket connects yet subscribes nothing.
    waitFor([&] { return broker().market().connectedSessions() == 2; });
    EXPECT_FALSE(subscribed(TestMarketFeed::userEventTopic(kUser)));

    signInAs(kUser);
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kUser)); });

    struct Case {
        const char* type;
        const char* link;
        PXMToastStyle style;
        bool opens;
    };
    const Case cases[] = {
        {"TP", "vexlin://qzr/trade/history", PXMToastStyleStopLossTakeProfit, true},
        {"STOP_OUT", "", PXMToastStyleStopOut, false},
        {"MARGIN_CALL", "https://evil.test/deposit?token=secret", PXMToastStyleMarginCall, false},
        {"FAIL", "vexlin://qzr/app/login", PXMToastStyleFailure, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::size_t before = banners().size();
        PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
        ASSERT_EQ(feed().publishUserEvent(kUser, c.type, std::string("Title ") + c.type, "Ticket 42", c.link), 1);
        waitFor([&] { return banners().size() == before + 1; });
        const auto banner = banners().back();
        EXPECT_EQ(banner->style(), c.style);
        EXPECT_EQ(banner->title(), std::string("Title ") + c.type);
        EXPECT_EQ(banner->subtitle(), "Ticket 42");
        EXPECT_EQ(static_cast<bool>(banner->block()), c.opens);
        EXPECT_TRUE(PXMClosePositionUnreadManager::sharedManager().haveUnread());
    }
    // The foreign link was logged without its query.
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_.front().find("https://evil.test/deposit"), std::string::npos);
    EXPECT_EQ(logLines_.front().find("secret"), std::string::npos);

    // A body that is no event is dropped; the next one still shows.
    const std::size_t before = banners().size();
    feed().publishUserEvent(kUser, "[not an event");
    feed().publishUserEvent(kUser, "SL", "Stop loss", "EURUSD", "");
    waitFor([&] { return banners().size() == before + 1; });
    EXPECT_EQ(banners().back()->title(), "Stop loss");
}

// A position the broker closes at its stop loss or take profit is told with
// the price it closed at as the symbol is quoted, with every digit.
TEST_F(SignedInFeedsIntegrationTest, APositionClosedAtItsLevelIsToldAtTheSymbolsDigits) {
    launchSignedOut();
    signInAs(kUser);
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kUser)); });
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    waitFor([&] { return accounts.currentAccount().has_value(); });
    const std::string accountId = accounts.currentAccount()->accountId;
    broker().trading().account(accountId)->balance = "100000";
    struct Case {
        const char* symbol;
        int64_t side;
        const char* sl;
        const char* tp;
        // The quote that reaches the level.
        const char* ask;
        const char* bid;
        const char* told;
    };
    const Case cases[] = {
        {"JPN225", 0, "33450", "", "33458", "33450", "JPN225 BUY 0.1 closed at 33450"},
        {"US30", 0, "37560.0", "", "37562.0", "37560.0", "US30 BUY 0.1 closed at 37560.0"},
        {"EURUSD", 1, "", "1.08400", "1.08400", "1.08388", "EURUSD SELL 0.1 closed at 1.08400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        std::optional<PXMResponseResult> opened;
        PXMMetaTraderNetwork::openOrderWithSymbolCode(c.symbol, c.side, "0.1", "1", c.sl, c.tp, "", "", {},
                                                      [&opened](const PXMResponseResult& result) { opened = result; });
        waitFor([&] { return opened.has_value(); });
        ASSERT_EQ(opened->responseCode(), 200) << opened->responseMessage().value_or("");
        const std::size_t before = banners().size();
        feed().publishQuote(c.symbol, c.ask, c.bid);
        waitFor([&] { return banners().size() == before + 1; });
        EXPECT_EQ(banners().back()->subtitle(), c.told);
    }
}

// What the broker does on its own as the euro falls is told as it happens:
// the sample user's buy limit at 1.0800 fills, the margin level falls
// below 100 % and then below 50 %, where every position is closed, the
// largest loss first.
TEST_F(SignedInFeedsIntegrationTest, AFilledOrderAMarginCallAndAStopOutShowTheirBanners) {
    launchSignedOut();
    feed().setHeld(true);
    signInAs(kUser);
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kUser)); });
    struct Told {
        PXMToastStyle style;
        std::string title;
        std::string subtitle;
    };
    const auto toldAfter = [&](const char* ask, const char* bid, std::size_t count) {
        const std::size_t before = banners().size();
        feed().publishQuote("EURUSD", ask, bid);
        waitFor([&] { return banners().size() >= before + count; });
        std::vector<Told> told;
        const auto shown = banners();
        for (std::size_t i = before; i < shown.size(); ++i) {
            told.push_back({shown[i]->style(), shown[i]->title(), shown[i]->subtitle().value_or("")});
        }
        return told;
    };
    const auto check = [](const std::vector<Told>& told, const std::vector<Told>& expected) {
        ASSERT_EQ(told.size(), expected.size());
        for (std::size_t i = 0; i < told.size(); ++i) {
            SCOPED_TRACE(expected[i].title);
            EXPECT_EQ(told[i].style, expected[i].style);
            EXPECT_EQ(told[i].title, expected[i].title);
            EXPECT_EQ(told[i].subtitle.rfind(expected[i].subtitle, 0), 0u) << told[i].subtitle;
        }
    };

    const auto held = [] {
        const auto& positions = PXMMetaTraderACTManager::shardManager().positionArray();
        return positions ? positions->size() : 0u;
    };
    waitFor([&] { return held() > 0; });
    const std::size_t heldBefore = held();
    check(toldAfter("1.08000", "1.07988", 1),
          {{PXMToastStyleSuccess, "Pending order filled", "EURUSD BUY 0.2 at 1.0800"}});
    // The positions the banner leads to hold the filled order at once.
    waitFor([&] { return held() == heldBefore + 1; });
    // Equity 216.14 against the margin held: below the call's line, above the stop-out's.
    check(toldAfter("1.06182", "1.06170", 1), {{PXMToastStyleMarginCall, "Margin call", "Your margin level is 62.75%"}});
    PXMClosePositionUnreadManager::sharedManager().setHaveUnread(false);
    check(toldAfter("1.05012", "1.05000", 3), {{PXMToastStyleStopOut, "Stop out", "EURUSD BUY 0.2 closed at 1.05000"},
                                               {PXMToastStyleStopOut, "Stop out", "EURUSD BUY 0.1 closed at 1.05000"},
                                               {PXMToastStyleStopOut, "Stop out", "XAUUSD SELL 0.01 closed at 2034.86"}});
    EXPECT_TRUE(PXMClosePositionUnreadManager::sharedManager().haveUnread());
}

TEST_F(SignedInFeedsIntegrationTest, TheTopicFollowsTheSignedInUser) {
    launchSignedOut();
    signInAs(kUser);
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kUser)); });

    session().logout();
    advance(PXMMarketClosePositionSocket::kLoginChangeDelayMs);
    waitFor([&] { return !subscribed(TestMarketFeed::userEventTopic(kUser)); });
    EXPECT_EQ(feed().publishUserEvent(kUser, "SL", "Stop loss", "EURUSD", ""), 0);

    signInAs(kOtherUser);
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kOtherUser)); });
    EXPECT_FALSE(subscribed(TestMarketFeed::userEventTopic(kUser)));
}

// What the broker's feed declares in CONNECTED: it beats every sendsMs (0:
// never) and wants the client's beats every wantsMs.
struct FeedHeartBeat {
    int64_t sendsMs;
    int64_t wantsMs;
};

class QuietOrderEventSocketTest : public SignedInFeedsIntegrationTest,
                                  public ::testing::WithParamInterface<FeedHeartBeat> {};

// A quiet minute on the order-event socket, against a feed without heart-beats
// and against one that beats every 10 s: the connection stays the one it
// was, and the event that ends the minute shows.
TEST_P(QuietOrderEventSocketTest, TheConnectionOutlastsAQuietMinute) {
    broker().market().setHeartBeat(GetParam().sendsMs, GetParam().wantsMs);
    launchSignedOut();
    signInAs(kUser);
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kUser)); });
    // Each socket connects on a thread of its own: the count is taken once
    // every one of them has been answered, so a late first CONNECT is no reconnect.
    const auto& quotes = PXMMarketSocket::sharedInstance().webSocket();
    waitFor([&] { return !quotes || quotes->connected(); });
    const auto connects = [] {
        const auto& frames = broker().market().receivedFrames();
        return std::count_if(frames.begin(), frames.end(),
                             [](const TestStompServer::Frame& frame) { return frame.command == "CONNECT"; });
    };
    const auto connectsBefore = connects();

    for (int tenSeconds = 0; tenSeconds < 6; ++tenSeconds) {
        advance(10000);
        // Beats that fell due travel before the clock moves on.
        core::runUntil([] { return false; }, 50);
    }

    EXPECT_TRUE(PXMMarketClosePositionSocket::sharedInstance().webSocket()->connected());
    EXPECT_EQ(connects(), connectsBefore) << "no connection was dropped and opened again";
    const std::size_t before = banners().size();
    ASSERT_EQ(feed().publishUserEvent(kUser, "TP", "Take profit", "EURUSD", ""), 1);
    waitFor([&] { return banners().size() == before + 1; });
    EXPECT_EQ(banners().back()->title(), "Take profit");
}

INSTANTIATE_TEST_SUITE_P(FeedHeartBeats, QuietOrderEventSocketTest,
                         ::testing::Values(FeedHeartBeat{0, 0}, FeedHeartBeat{10000, 10000}),
                         [](const ::testing::TestParamInfo<FeedHeartBeat>& info) {
                             return info.param.sendsMs == 0 ? std::string("NoBeats") : std::string("BeatsEvery10s");
                         });

// Events the broker sent while the order-event connection was down are not
// sent again: once it is back, the positions, the capital and the pending
// orders on screen are fetched once, and orders booked meanwhile show
// without waiting for the next refresh.
TEST_F(SignedInFeedsIntegrationTest, AnOrderBookedWhileTheFeedWasDownShowsOnceItIsBack) {
    launchSignedOut();
    signInAs(kUser);
    const auto held = &SignedInFeedsIntegrationTest::holdsPosition;
    waitFor([&] { return held(7000001) && subscribed(TestMarketFeed::userEventTopic(kUser)); });
    waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight(); });
    const auto asked = [](const char* path) {
        return std::count_if(broker().requests().begin(), broker().requests().end(),
                             [path](const TestBrokerRequest& each) { return each.recorded.path == path; });
    };
    // The user looks at his pending orders.
    const auto root = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
    ASSERT_TRUE(root);
    root->selectWithTabItemTag(PXMRTVC::kTagTrade);
    CommonKit::keyWindow()->layoutIfNeeded();
    const auto trade = PXMMetaTraderVC::inTradeTab();
    ASSERT_TRUE(trade);
    trade->selectTab(PXMMetaTraderVC::kPagePending);
    CommonKit::keyWindow()->layoutIfNeeded();
    const auto pending = trade->pendingPage();
    ASSERT_TRUE(pending);
    waitFor([&] { return !pending->dataSourceArray().empty() && net::HttpTask::runningCount() == 0; });
    const std::size_t pendingBefore = pending->dataSourceArray().size();
    const auto positionsAsked = asked("/trade/query/holdPositionRealtime/list");
    const auto capitalAsked = asked("/trade/account/capital");
    const auto pendingAsked = asked("/trade/query/pendingRealtime/list");
    const auto& events = PXMMarketClosePositionSocket::sharedInstance().webSocket();

    broker().market().dropConnections();
    waitFor([&] { return !events->connected(); });
    std::optional<PXMResponseResult> opened;
    PXMMetaTraderNetwork::openOrderWithSymbolCode("EURUSD", 0, "0.1", feed().quote("EURUSD")->ask, "", "", "", "",
                                                  {}, [&opened](const PXMResponseResult& result) { opened = result; });
    waitFor([&] { return opened.has_value(); });
    ASSERT_EQ(opened->responseCode(), 200);
    const int64_t orderId = (*opened->rawData())["orderId"].get<int64_t>();
    EXPECT_FALSE(held(orderId));
    std::optional<PXMResponseResult> added;
    PXMMetaTraderNetwork::addPendingOrderWithSymbolCode(
        "EURUSD", 0, "0.1", "1.07000", "", "", {}, [&added](const PXMResponseResult& result) { added = result; });
    waitFor([&] { return added.has_value(); });
    ASSERT_EQ(added->responseCode(), 200);

    // The first attempt after a drop goes at once.
    advance(0);
    waitFor([&] { return events->connected() && subscribed(TestMarketFeed::userEventTopic(kUser)); });
    waitFor([&] { return held(orderId); });
    waitFor([&] { return pending->dataSourceArray().size() == pendingBefore + 1; });
    waitFor([] { return !PXMMetaTraderACTManagerTestAccess::inFlight() && net::HttpTask::runningCount() == 0; });
    core::runUntil([] { return false; }, 200);
    EXPECT_EQ(asked("/trade/query/holdPositionRealtime/list"), positionsAsked + 1);
    EXPECT_EQ(asked("/trade/account/capital"), capitalAsked + 1);
    EXPECT_EQ(asked("/trade/query/pendingRealtime/list"), pendingAsked + 1);
}

// The other half of the feed: the broker's quotes re-price the signed-in
// user's positions through the service the start registered on the feed.
TEST_F(SignedInFeedsIntegrationTest, QuotesOfTheBrokersFeedRepriceTheUsersPositions) {
    launchSignedOut();
    signInAs(kUser);
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    const auto position = [&](int64_t orderId) -> std::shared_ptr<PXMMetaTraderPositionDTO> {
        if (!accounts.positionArray()) return nullptr;
        for (const auto& each : *accounts.positionArray()) {
            if (each->orderId == orderId) return each;
        }
        return nullptr;
    };
    waitFor([&] { return position(7000001) && position(7000002); });
    // The topics of the current account's group are in place.
    const std::string quotes =
        PXMMarketSocket::sharedInstance().latestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt);
    waitFor([&] { return accounts.currentAccount() && subscribed(quotes); });

    struct Case {
        int64_t orderId;
        const char* symbol;
        const char* ask;
        const char* bid;
        const char* price;  // a buy closes at the bid, a sell at the ask
    };
    const Case cases[] = {{7000001, "EURUSD", "1.10612", "1.10600", "1.10600"},
                          {7000002, "XAUUSD", "2005.50", "2005.20", "2005.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        ASSERT_GE(feed().publishQuote(c.symbol, c.ask, c.bid), 1);
        waitFor([&] { return position(c.orderId)->currentPrice == c.price; });
    }
    // The change at the symbol's digits, as the prices it is taken from.
    EXPECT_EQ(position(7000001)->u_priceChange(), "0.00600");
    EXPECT_EQ(position(7000002)->u_priceChange(), "5.50");
}

TEST_F(SignedInFeedsIntegrationTest, TheStartFetchesTheCommonSymbolList) {
    int changes = 0;
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMCommonSymbolListManager::kCommonSymbolListChangedNotification, nullptr,
        [&changes](const core::Notification&) { ++changes; });
    launchSignedOut();
    auto& manager = PXMCommonSymbolListManager::sharedManager();
    waitFor([&] { return manager.symbolList().size() == TestBrokerMarkets::symbols().size(); });
    const auto gold = manager.getCommonSymbolListModelWithCode(std::string("XAUUSD"));
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->tag, "Hot");
    EXPECT_FALSE(gold->isStock());
    const auto apple = manager.getCommonSymbolListModelWithCode(std::string("AAPL"));
    ASSERT_TRUE(apple);
    EXPECT_TRUE(apple->isStock());
    EXPECT_FALSE(manager.getCommonSymbolListModelWithCode(std::string("NOPE")));
    EXPECT_FALSE(manager.getCommonSymbolListModelWithCode(std::nullopt));

    // A failed fetch on the next sign-in change keeps the list and posts nothing.
    const int before = changes;
    const auto fetches = [&] {
        return std::count_if(broker().requests().begin(), broker().requests().end(), [](const TestBrokerRequest& each) {
            return each.recorded.path == "/market/common/symbol/list";
        });
    };
    const auto fetched = fetches();
    broker().on("GET", "/market/common/symbol/list",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "unavailable"); });
    signInAs(kUser);
    waitFor([&] { return fetches() > fetched; });
    // Time for the answer to come back.
    core::runUntil([] { return false; }, 200);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(manager.symbolList().size(), TestBrokerMarkets::symbols().size());

    // So does a 200 whose data is an object and no list.
    broker().on("GET", "/market/common/symbol/list", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", nlohmann::ordered_json{{"symbolCode", "XAUUSD"}});
    });
    const auto refetched = fetches();
    session().logout();
    waitFor([&] { return fetches() > refetched; });
    core::runUntil([] { return false; }, 200);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(manager.symbolList().size(), TestBrokerMarkets::symbols().size());
    EXPECT_TRUE(manager.getCommonSymbolListModelWithCode(std::string("XAUUSD")));
    signInAs(kUser);

    // A successful fetch on the next change is announced once.
    broker().markets().serve(broker());
    session().logout();
    waitFor([&] { return changes == before + 1; });
}

// Positions of symbols that count their profit in dollars, yen, francs and
// pounds, of gold and of an index: at every quote of the broker's feed the
// client's profit in the account's dollars is the broker's to the cent, and
// a position whose rates went stale takes the feed's next rates.
TEST_F(SignedInFeedsIntegrationTest, ProfitsInEveryCurrencyAreTheBrokersToTheCent) {
    launchSignedOut();
    signInAs(kUser);
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    const std::string quotes =
        PXMMarketSocket::sharedInstance().latestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt);
    waitFor([&] { return accounts.currentAccount() && subscribed(quotes); });
    const std::string accountId = accounts.currentAccount()->accountId;
    auto& books = broker().trading();
    books.account(accountId)->balance = "1000000";

    const auto held = [&](int64_t orderId) -> std::shared_ptr<PXMMetaTraderPositionDTO> {
        for (const auto& each : accounts.positionArray().value_or(PXMMetaTraderACTManager::PositionList())) {
            if (each->orderId == orderId) return each;
        }
        return nullptr;
    };
    const auto cents = [](const std::string& profit) {
        return calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, profit, std::string("0"), 2);
    };

    struct Quote {
        const char* ask;
        const char* bid;
    };
    struct Case {
        const char* symbol;
        int64_t side;  // 0 buy, 1 sell
        const char* lots;
        const char* currency;
        std::vector<Quote> quotes;
    };
    const Case cases[] = {
        {"EURUSD", 0, "0.5", "USD", {{"1.08601", "1.08589"}, {"1.08311", "1.08299"}}},
        {"USDJPY", 1, "0.37", "JPY", {{"149.560", "149.546"}, {"149.101", "149.087"}}},
        {"USDCHF", 0, "0.2", "CHF", {{"0.88321", "0.88305"}, {"0.87905", "0.87889"}}},
        {"EURGBP", 1, "0.3", "GBP", {{"0.85612", "0.85598"}, {"0.85401", "0.85387"}}},
        {"XAUUSD", 0, "0.05", "USD", {{"2041.26", "2040.96"}, {"2028.80", "2028.50"}}},
        {"JPN225", 0, "0.1", "JPY", {{"33512", "33504"}, {"33401", "33393"}}},
    };
    int64_t yenOrder = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        std::optional<PXMResponseResult> opened;
        PXMMetaTraderNetwork::openOrderWithSymbolCode(c.symbol, c.side, c.lots, feed().quote(c.symbol)->ask, "", "",
                                                      "", "", {},
                                                      [&opened](const PXMResponseResult& result) { opened = result; });
        waitFor([&] { return opened.has_value(); });
        ASSERT_EQ(opened->responseCode(), 200);
        const int64_t orderId = (*opened->rawData())["orderId"].get<int64_t>();
        bool loaded = false;
        accounts.asyncPositonListOnCompletionBlock([&loaded](const auto&) { loaded = true; });
        waitFor([&] { return loaded; });
        ASSERT_TRUE(held(orderId));
        EXPECT_EQ(held(orderId)->profitCurrency, c.currency);
        if (std::string(c.symbol) == "USDJPY") yenOrder = orderId;
        for (const Quote& quote : c.quotes) {
            SCOPED_TRACE(quote.ask);
            ASSERT_GE(feed().publishQuote(c.symbol, quote.ask, quote.bid), 1);
            waitFor([&] { return held(orderId)->currentPrice == (c.side == 1 ? quote.ask : quote.bid); });
            EXPECT_EQ(cents(held(orderId)->profit), books.profitAt(accountId, orderId));
        }
    }

    // The yen position with the rates of a dollar, as a stale record would
    // have them: the feed's rates bring it back to the broker's figure,
    // which those rates move too.
    // Loads of the later cases gave it the broker's stored price; a quote
    // first brings it to the feed's.
    ASSERT_NE(yenOrder, 0);
    ASSERT_TRUE(held(yenOrder));
    ASSERT_GE(feed().publishQuote("USDJPY", "149.322", "149.308"), 1);
    waitFor([&] { return held(yenOrder)->currentPrice == "149.322"; });
    const auto booked = books.profitAt(accountId, yenOrder);
    held(yenOrder)->syncProfitRateWithAskRate("1", "1");
    ASSERT_NE(cents(held(yenOrder)->profit), booked);
    ASSERT_GE(feed().publishRates(), 1);
    waitFor([&] { return cents(held(yenOrder)->profit) == books.profitAt(accountId, yenOrder); });
}

// A day of trading at the broker through the trade endpoints, while the
// broker's feed re-prices what the client holds: the client's profit is the
// broker's own to the cent at every quote.
TEST_F(SignedInFeedsIntegrationTest, TradesAtTheBrokerFollowTheFeedToTheCent) {
    using Network = PXMMetaTraderNetwork;
    using Query = PXMMetaTraderQueryNetwork;
    using Completion = PXMBaseNetwork::Completion;
    launchSignedOut();
    signInAs(kUser);
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    const std::string quotes =
        PXMMarketSocket::sharedInstance().latestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt);
    waitFor([&] { return accounts.currentAccount() && subscribed(quotes); });
    const std::string accountId = accounts.currentAccount()->accountId;
    auto& books = broker().trading();
    // Enough money for a position of a yen symbol.
    books.account(accountId)->balance = "100000";

    std::optional<PXMResponseResult> answer;
    const auto send = [&](const std::function<void(Completion)>& request) {
        answer.reset();
        request([&answer](const PXMResponseResult& result) { answer = result; });
        waitFor([&] { return answer.has_value(); });
        return *answer;
    };
    const auto reload = [&] {
        bool loaded = false;
        accounts.asyncPositonListOnCompletionBlock([&loaded](const auto&) { loaded = true; });
        waitFor([&] { return loaded; });
    };
    const auto held = [&](int64_t orderId) -> std::shared_ptr<PXMMetaTraderPositionDTO> {
        for (const auto& each : accounts.positionArray().value_or(PXMMetaTraderACTManager::PositionList())) {
            if (each->orderId == orderId) return each;
        }
        return nullptr;
    };

    // A sell of a 3-digit symbol fills at the feed's bid, not the price the client saw.
    const std::string bid = feed().quote("USDJPY")->bid;
    const PXMResponseResult opened = send([](Completion done) {
        Network::openOrderWithSymbolCode("USDJPY", 1, "0.37", "149.000", "", "", "", "", {}, done);
    });
    ASSERT_EQ(opened.responseCode(), 200);
    const int64_t orderId = (*opened.rawData())["orderId"].get<int64_t>();
    reload();
    ASSERT_TRUE(held(orderId));
    EXPECT_EQ(held(orderId)->openPrice, trimmedDecimalText(bid));

    struct Quote {
        const char* ask;
        const char* bid;
    };
    for (const Quote& quote : {Quote{"149.560", "149.546"}, Quote{"149.487", "149.473"}, Quote{"150.0015", "149.9"},
                               Quote{"149.532", "149.518"}}) {
        SCOPED_TRACE(quote.ask);
        ASSERT_GE(feed().publishQuote("USDJPY", quote.ask, quote.bid), 1);
        waitFor([&] { return held(orderId)->currentPrice == quote.ask; });
        const auto cents = calculateTwoPriceOperationWithType(PXMPriceOperationType::Add, held(orderId)->profit,
                                                              std::string("0"), 2);
        EXPECT_EQ(cents, books.profitAt(accountId, orderId));
    }

    // Part of it closed at the client's price.
    const std::string order = std::to_string(orderId);
    EXPECT_EQ(send([&](Completion done) {
                  Network::closePositionOrderWithOrderId(order, "0.12", held(orderId)->currentPrice, {}, done);
              }).responseCode(),
              200);
    reload();
    EXPECT_EQ(held(orderId)->volume, "0.25");

    // Levels keep the stop level from the ask the sell closes at; "0" clears them.
    EXPECT_EQ(send([&](Completion done) { Network::updateOrderWithOrderID(order, "149.535", "149.000", {}, done); })
                  .responseCode(),
              TestBrokerTrading::kCodeRefused)
        << "a stop loss inside the stop level";
    books.refuseNext("/trade/order/update", 10086, "Market closed");
    EXPECT_EQ(send([&](Completion done) { Network::updateOrderWithOrderID(order, "150.000", "149.000", {}, done); })
                  .responseMessage(),
              std::optional<std::string>("Market closed"));
    ASSERT_EQ(send([&](Completion done) { Network::updateOrderWithOrderID(order, "150.000", "149.000", {}, done); })
                  .responseCode(),
              200);
    reload();
    // At the symbol's digits, as they were sent, whatever zeros the broker drops.
    EXPECT_EQ(held(orderId)->sl, "150.000");
    EXPECT_EQ(held(orderId)->tp, "149.000");
    ASSERT_EQ(send([&](Completion done) {
                  Network::updateOrderWithOrderID(order, std::nullopt, std::nullopt, {}, done);
              }).responseCode(),
              200);
    reload();
    EXPECT_EQ(held(orderId)->sl, "");
    EXPECT_EQ(held(orderId)->tp, "");

    // A pending buy below the market: added, moved, then cancelled with its
    // answer lost on the way back.
    const auto pendings = [&] {
        return send([](Completion done) {
                   Query::getPendingListWithModelClass(PXMResponseResult::modelClass<PXMMetaTraderPendingDTO>(), done);
               })
            .records<PXMMetaTraderPendingDTO>();
    };
    const std::size_t before = pendings().size();
    ASSERT_EQ(send([](Completion done) {
                  Network::addPendingOrderWithSymbolCode("EURUSD", 0, "0.1", "1.07000", "", "", {}, done);
              }).responseCode(),
              200);
    auto list = pendings();
    ASSERT_EQ(list.size(), before + 1);
    const auto added = list.back();
    EXPECT_EQ(added->type, "BUY_LIMIT");
    const std::string pendingId = std::to_string(added->orderId);
    books.slowNext("/trade/pending/update", 2'000);
    bool updated = false;
    Network::updatePendingOrderWithOrderId(pendingId, "1.06000", "1.05000", "", {},
                                           [&updated](const PXMResponseResult&) { updated = true; });
    waitFor([&] { return broker().lastRequest("/trade/pending/update") != nullptr; });
    EXPECT_FALSE(updated) << "the answer is on its way";
    advance(2'000);
    waitFor([&] { return updated; });
    list = pendings();
    EXPECT_EQ(list.back()->pendingPrice, "1.06000");
    EXPECT_EQ(list.back()->sl, "1.05000");

    books.dropNextAnswer("/trade/pending/cancel");
    std::optional<int64_t> cancelled;
    Network::cancelPendingOrderWithOrderId(pendingId, {},
                                           [&cancelled](const PXMResponseResult& result) { cancelled = result.responseCode(); });
    waitFor([&] { return broker().lastRequest("/trade/pending/cancel") != nullptr; });
    EXPECT_FALSE(cancelled.has_value());
    EXPECT_EQ(books.account(accountId)->pendings.size(), before) << "the change was made all the same";
    advance(PXMNetworkRequestManager::kDefaultTimeOutInterval * 1000);
    waitFor([&] { return cancelled.has_value(); });
    EXPECT_EQ(*cancelled, PXMResponseResult::kCodeLocalFailure);
    EXPECT_EQ(pendings().size(), before);
}

// The broker closes a position whose stop loss its feed reaches: the Trade
// tab's list and the capital follow the broker, and the unread deal badges
// the tab.
TEST_F(SignedInFeedsIntegrationTest, AStopLossTheFeedReachesClosesThePositionOnTheTradeTab) {
    auto& book = *broker().trading().account("L-" + std::string(kUser));
    // EURUSD BUY at 1.1000; the feed's EURUSD starts near 1.0846.
    book.positions.front().sl = "1.08000";
    launchSignedOut();
    signInAs(kUser);
    auto& accounts = PXMMetaTraderACTManager::shardManager();
    const auto held = &SignedInFeedsIntegrationTest::holdsPosition;
    waitFor([&] { return held(7000001) && held(7000002); });
    const std::string quotes =
        PXMMarketSocket::sharedInstance().latestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt);
    waitFor([&] { return accounts.currentAccount() && subscribed(quotes); });
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kUser)); });

    const auto root = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
    ASSERT_TRUE(root);
    root->selectWithTabItemTag(PXMRTVC::kTagTrade);
    const auto trade = std::dynamic_pointer_cast<PXMMetaTraderVC>(
        root->navigationControllerWithTag(PXMRTVC::kTagTrade)->viewControllers().front());
    ASSERT_TRUE(trade);
    CommonKit::keyWindow()->layoutIfNeeded();
    const auto list = trade->positionPage()->positionListView();
    waitFor([&] { return list->dataSourceArray().size() == 2; });
    const size_t bannersBefore = banners().size();

    // One tick above the level nothing happens; at the level the broker closes.
    ASSERT_GE(feed().publishQuote("EURUSD", "1.08013", "1.08001"), 1);
    EXPECT_EQ(book.positions.size(), 2u);
    ASSERT_GE(feed().publishQuote("EURUSD", "1.08012", "1.08000"), 1);
    ASSERT_EQ(book.positions.size(), 1u);
    EXPECT_EQ(book.deals.back().closeType, "SL");
    EXPECT_EQ(book.deals.back().closePrice, "1.08");

    waitFor([&] { return !held(7000001) && list->dataSourceArray().size() == 1; });
    waitFor([&] {
        const auto capital = accounts.capitalModel();
        return capital && PXMMarketUtil::compare(capital->balance, book.balance) == 0;
    });
    EXPECT_EQ(PXMMarketUtil::compare(book.balance, std::string("800")), 0) << "0.1 lots of 100000 lost 0.02";
    waitFor([&] { return banners().size() == bannersBefore + 1; });
    EXPECT_TRUE(PXMClosePositionUnreadManager::sharedManager().haveUnread());
    const auto badge = root->tabBar()->viewWithTag(PXMRTVC::kTagTrade + PXMRTVC::kBadgeTagOffset);
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->isHidden());
}

// What the broker closed by itself is read once the user has looked at the
// closed deals: the Trade tab's badge and the History dot stay off while
// Home and the Trade tab show again, each loading the accounts again, and
// after the user signs in again; the next close brings them back.
TEST_F(SignedInFeedsIntegrationTest, ClosedDealsOnceReadStayReadUntilTheNextClose) {
    auto& book = *broker().trading().account("L-" + std::string(kUser));
    // EURUSD BUY at 1.1000 and XAUUSD SELL at 2000; the feed's prices start near 1.0846 and 2034.
    book.positions.at(0).sl = "1.08000";
    book.positions.at(1).sl = "2050";
    launchSignedOut();
    signInAs(kUser);
    const auto held = &SignedInFeedsIntegrationTest::holdsPosition;
    waitFor([&] { return held(7000001) && held(7000002); });
    const std::string quotes =
        PXMMarketSocket::sharedInstance().latestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt);
    waitFor([&] { return subscribed(quotes) && subscribed(TestMarketFeed::userEventTopic(kUser)); });

    const auto root = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
    ASSERT_TRUE(root);
    // Every showing of a tab loads the accounts: all its answers are in before a look.
    const auto show = [&](int64_t tag) {
        root->selectWithTabItemTag(tag);
        for (int round = 0; round < 3; ++round) {
            advance(1'000);
            CommonKit::keyWindow()->layoutIfNeeded();
            waitFor([] { return net::HttpTask::runningCount() == 0; });
            core::RunLoop::main().drain();
        }
    };
    show(PXMRTVC::kTagTrade);
    const auto trade = std::dynamic_pointer_cast<PXMMetaTraderVC>(
        root->navigationControllerWithTag(PXMRTVC::kTagTrade)->viewControllers().front());
    ASSERT_TRUE(trade);
    const auto dots = std::dynamic_pointer_cast<ui::CategoryDotView>(trade->categoryView());
    ASSERT_TRUE(dots);
    const auto badgeShown = [&] {
        const auto badge = root->tabBar()->viewWithTag(PXMRTVC::kTagTrade + PXMRTVC::kBadgeTagOffset);
        return badge && !badge->isHidden();
    };
    const auto dotShown = [&] { return dots->dotStates().at(PXMMetaTraderVC::kPageHistory); };

    ASSERT_GE(feed().publishQuote("EURUSD", "1.08012", "1.08000"), 1);
    ASSERT_EQ(book.deals.back().closeType, "SL");
    waitFor([&] { return badgeShown() && dotShown(); });

    const auto found = shownElements(host::FlowSelector(BundleEx::localized("Trade_Phistory")));
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(ui::EventDriver(CommonKit::keyWindow()->touchDispatcher()).tapAt(found.front().frame.center()));
    show(PXMRTVC::kTagTrade);
    const auto closed = PXMHistoryVC::shownClosedDeals();
    ASSERT_TRUE(closed);
    waitFor([&] { return closed->dealAt(0) && closed->dealAt(0)->dealId == book.deals.back().dealId; });
    EXPECT_FALSE(badgeShown());
    EXPECT_FALSE(dotShown());

    const int listsBefore = requestsTo("/trade/account/list");
    show(PXMRTVC::kTagHome);
    EXPECT_FALSE(badgeShown()) << "on Home";
    show(PXMRTVC::kTagTrade);
    EXPECT_FALSE(badgeShown()) << "on the Trade tab";
    EXPECT_FALSE(dotShown());
    EXPECT_GE(requestsTo("/trade/account/list"), listsBefore + 2) << "each showing loaded the accounts";

    // The broker, told nothing of the reading, still answers the deal unread
    // when the user signs in again.
    const int unreadAsked = requestsTo("/trade/query/closePosition/unread");
    session().logout();
    show(PXMRTVC::kTagHome);
    signInAs(kUser);
    waitFor([&] { return held(7000002) && requestsTo("/trade/query/closePosition/unread") > unreadAsked; });
    show(PXMRTVC::kTagHome);
    EXPECT_FALSE(badgeShown()) << "signed in again";
    EXPECT_FALSE(dotShown());

    // Signed in again, the client subscribes to the user's events and to the
    // quotes anew, each in its own time.
    waitFor([&] { return subscribed(TestMarketFeed::userEventTopic(kUser)) && quotesReach("XAUUSD"); });
    ASSERT_GE(feed().publishQuote("XAUUSD", "2050.00", "2049.70"), 1);
    ASSERT_EQ(book.deals.back().closeType, "SL");
    waitFor([&] { return badgeShown() && dotShown(); });
}

}  // namespace
