#include "IntegrationBrokerTest.h"

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "net/Reachability.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

class MarketManagerIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
        changes_ = core::NotificationCenter::defaultCenter().addObserver(
            PXMMarketManager::kWatchListChangedNotification, nullptr,
            [this](const core::Notification&) { ++changeCount_; });
    }
    void TearDown() override {
        manager_.reset();
        changes_.reset();
        core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
        IntegrationBrokerTest::TearDown();
    }

    PXMMarketManager& started() {
        manager_ = PXMMarketManager::create();
        manager_->config();
        return *manager_;
    }
    static void signIn(const std::string& userId) {
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(userId));
    }
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path;
        return count;
    }
    static std::vector<std::string> codesOf(const std::optional<PXMMarketManager::SymbolList>& list) {
        std::vector<std::string> codes;
        if (list) {
            for (const auto& symbol : *list) codes.push_back(symbol->symbolCode.value_or(""));
        }
        return codes;
    }
    void waitForWatchList() {
        waitFor([this] { return manager_->isWatchListLoaded(); });
    }

    std::shared_ptr<PXMMarketManager> manager_;
    core::NotificationCenter::Token changes_;
    int changeCount_ = 0;
};

Json smallCategoryList() {
    return Json::array({{{"categoryCode", "FOREX"},
                         {"categoryName", "Forex"},
                         {"symbolList", Json::array({{{"symbolCode", "EURUSD"}, {"ask", "1.1"}, {"bid", "1.0"}}})}}});
}

TEST_F(MarketManagerIntegrationTest, CategoryListLoadsOnceForEveryoneWhoAsksMeanwhile) {
    broker().on("GET", "/symbol/category/list", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", smallCategoryList(), 1000);
    });
    auto manager = PXMMarketManager::create();
    std::vector<int> order;
    std::vector<const PXMMarketManager::CategoryList*> seen;
    for (int caller = 1; caller <= 3; ++caller) {
        manager->syncMarketSymbolListOnCompletionBlock([&, caller](const auto& list) {
            order.push_back(caller);
            seen.push_back(list ? &*list : nullptr);
        });
    }
    waitFor([] { return requestsTo("/symbol/category/list") == 1; });
    advance(1000);
    waitFor([&order] { return order.size() == 3; });
    EXPECT_EQ(requestsTo("/symbol/category/list"), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(seen[0]->front()->categoryCode, "FOREX");

    // Once answered, the next call sends a request of its own.
    bool again = false;
    manager->syncMarketSymbolListOnCompletionBlock([&again](const auto&) { again = true; });
    waitFor([] { return requestsTo("/symbol/category/list") == 2; });
    advance(1000);
    waitFor([&again] { return again; });
}

TEST_F(MarketManagerIntegrationTest, CachedCategoryListShowsAtOnceAndOutlivesAFailedLoad) {
    auto& first = started();
    waitFor([&first] { return first.categorySymbolList().has_value(); });
    ASSERT_EQ(first.categorySymbolList()->size(), 7u);
    const auto stored = core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey);
    ASSERT_TRUE(stored);

    // The next launch has no network: the last list shows before any answer.
    broker().on("GET", "/symbol/category/list",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    auto relaunched = PXMMarketManager::create();
    relaunched->config();
    ASSERT_TRUE(relaunched->categorySymbolList());
    EXPECT_EQ(relaunched->categorySymbolList()->size(), 7u);
    const auto gold = relaunched->filterSymbolsWithSymbolCode("XAUUSD");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->categoryCode, "METAL");
    EXPECT_TRUE(gold->askAttr);

    std::optional<std::size_t> answered;
    relaunched->syncMarketSymbolListOnCompletionBlock(
        [&answered](const auto& list) { answered = list ? list->size() : 0; });
    waitFor([&answered] { return answered.has_value(); });
    EXPECT_EQ(*answered, 7u);
    EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey), stored);
}

TEST_F(MarketManagerIntegrationTest, LookupsByCategoryAndSymbol) {
    auto& manager = started();
    waitFor([&manager] { return manager.categorySymbolList().has_value(); });
    const auto hongKong = manager.filterSymbolsWithCategoryCode("SHARE_HK");
    ASSERT_TRUE(hongKong);
    EXPECT_EQ(hongKong->size(), 5u);
    // The lookups hand out the category list's own records.
    EXPECT_EQ(manager.filterSymbolsWithSymbolCode("00700").get(), hongKong->front().get());
    EXPECT_FALSE(manager.filterSymbolsWithCategoryCode("BONDS"));
    EXPECT_FALSE(manager.filterSymbolsWithCategoryCode(""));
    EXPECT_FALSE(manager.filterSymbolsWithSymbolCode("NOPE"));
}

TEST_F(MarketManagerIntegrationTest, WatchListRoundTrip) {
    signIn(TestBrokerUsers::kSampleUserId);
    auto& manager = started();
    waitForWatchList();
    waitFor([&manager] { return manager.categorySymbolList().has_value(); });
    EXPECT_EQ(codesOf(manager.watchList()), broker().markets().watchList(TestBrokerUsers::kSampleUserId));
    EXPECT_TRUE(manager.isWatchedWithSymbolCode("AAPL"));
    EXPECT_FALSE(manager.isWatchedWithSymbolCode("USOIL"));

    const int changesBefore = changeCount_;
    std::optional<bool> added;
    manager.addWatch("USOIL", [&added](bool success) { added = success; });
    EXPECT_EQ(changeCount_, changesBefore + 1);
    // The watchlist holds the category list's very record.
    EXPECT_EQ(manager.watchList()->back().get(), manager.filterSymbolsWithSymbolCode("USOIL").get());
    waitFor([&added] { return added.has_value(); });
    EXPECT_TRUE(*added);
    const TestBrokerRequest* upload = broker().lastRequest("/market/watchlist/update");
    ASSERT_NE(upload, nullptr);
    EXPECT_TRUE(upload->plainText.has_value());
    EXPECT_EQ(upload->parameter("watchlist"), "XAUUSD,EURUSD,GBPUSD,BTCUSD,AAPL,USOIL");
    EXPECT_FALSE(upload->parameters.contains("accountId"));

    std::optional<bool> removed;
    manager.removeWatch("EURUSD", [&removed](bool success) { removed = success; });
    waitFor([&removed] { return removed.has_value(); });
    EXPECT_TRUE(*removed);

    // Watched already, or unknown: nothing at all, not even an answer.
    bool called = false;
    const std::size_t uploads = requestsTo("/market/watchlist/update");
    manager.addWatch("USOIL", [&called](bool) { called = true; });
    manager.addWatch("NOPE", [&called](bool) { called = true; });
    manager.removeWatch("EURUSD", [&called](bool) { called = true; });
    core::RunLoop::main().drain();
    EXPECT_FALSE(called);
    EXPECT_EQ(requestsTo("/market/watchlist/update"), uploads);

    // A reorder keeps the caller's order, and the server keeps it for the next launch.
    auto reordered = *manager.watchList();
    std::swap(reordered.front(), reordered.back());
    std::optional<bool> stored;
    manager.updateWatchListWithSymbols(reordered, [&stored](bool success, const auto&) { stored = success; });
    waitFor([&stored] { return stored.has_value(); });
    const std::vector<std::string> expected = {"USOIL", "GBPUSD", "BTCUSD", "AAPL", "XAUUSD"};
    EXPECT_EQ(broker().markets().watchList(TestBrokerUsers::kSampleUserId), expected);

    auto relaunched = PXMMarketManager::create();
    bool loaded = false;
    relaunched->syncWatchListFromServer([&loaded](bool success) { loaded = success; });
    waitFor([&loaded] { return loaded; });
    EXPECT_EQ(codesOf(relaunched->watchList()), expected);
}

TEST_F(MarketManagerIntegrationTest, NothingIsUploadedFromAListThatNeverLoaded) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().on("GET", "/market/watchlist",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    auto& manager = started();
    waitFor([&manager] { return manager.categorySymbolList().has_value(); });
    waitFor([] { return requestsTo("/market/watchlist") == 1; });
    core::RunLoop::main().drain();

    std::vector<bool> answers;
    const auto record = [&answers](bool success) { answers.push_back(success); };
    manager.addWatch("USOIL", record);
    manager.removeWatch("XAUUSD", record);
    manager.updateWatchListWithSymbols({manager.filterSymbolsWithSymbolCode("AAPL")},
                                       [&record](bool success, const auto&) { record(success); });
    manager.updateWatchListToServer(record);
    core::RunLoop::main().drain();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(manager.watchList());
    EXPECT_EQ(requestsTo("/market/watchlist/update"), 0u);
    // The server's list is untouched.
    EXPECT_EQ(broker().markets().watchList(TestBrokerUsers::kSampleUserId).size(), 5u);
}

TEST_F(MarketManagerIntegrationTest, AnAnswerForAnEarlierSignInIsDropped) {
    // The signed-in list answers late; the signed-out one at once.
    broker().on("GET", "/market/watchlist", [](const TestBrokerRequest& request) {
        const std::string user = broker().users().signedInUser(request);
        Json list = Json::array();
        for (const auto& code : user.empty() ? TestBrokerMarkets::defaultWatchList()
                                             : broker().markets().watchList(user)) {
            list.push_back({{"symbolCode", code}});
        }
        return TestBroker::envelope(200, "success", std::move(list), user.empty() ? 0 : 1000);
    });
    signIn(TestBrokerUsers::kSampleUserId);
    auto& manager = started();
    std::optional<bool> lateLoad;
    manager.syncWatchListFromServer([&lateLoad](bool success) { lateLoad = success; });
    waitFor([] { return requestsTo("/market/watchlist") == 2; });

    const int changesBefore = changeCount_;
    PXMUserManager::sharedManager().logout();
    // Signing out marks the list unloaded and tells the screens at once.
    EXPECT_FALSE(manager.isWatchListLoaded());
    EXPECT_EQ(changeCount_, changesBefore + 1);
    waitForWatchList();
    EXPECT_EQ(codesOf(manager.watchList()), TestBrokerMarkets::defaultWatchList());

    // The first user's late answers reach a signed-out manager: dropped.
    const int changesAfterLoad = changeCount_;
    advance(1000);
    waitFor([&lateLoad] { return lateLoad.has_value(); });
    EXPECT_FALSE(*lateLoad);
    core::RunLoop::main().runUntil([] { return false; }, 200);
    EXPECT_EQ(codesOf(manager.watchList()), TestBrokerMarkets::defaultWatchList());
    EXPECT_EQ(changeCount_, changesAfterLoad);
}

TEST_F(MarketManagerIntegrationTest, SigningInLoadsTheUsersOwnList) {
    auto& manager = started();
    waitForWatchList();
    EXPECT_EQ(codesOf(manager.watchList()), TestBrokerMarkets::defaultWatchList());

    signIn(TestBrokerUsers::kOtherUserId);
    EXPECT_FALSE(manager.isWatchListLoaded());
    waitForWatchList();
    EXPECT_EQ(codesOf(manager.watchList()), (std::vector<std::string>{"USOIL", "NAS100"}));
}

TEST_F(MarketManagerIntegrationTest, MissingListsLoadWhenTheAppBecomesActive) {
    broker().on("GET", "/symbol/category/list",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    auto& manager = started();
    bool failed = false;
    manager.syncMarketSymbolListOnCompletionBlock([&failed](const auto& list) { failed = !list; });
    waitFor([&failed] { return failed; });
    broker().reset();

    core::NotificationCenter::defaultCenter().post(ui::Application::kDidBecomeActiveNotification);
    advance(PXMMarketManager::kBecomeActiveDelayMs - 1);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo("/symbol/category/list"), 0u);
    advance(1);
    waitFor([&manager] { return manager.categorySymbolList().has_value(); });
    EXPECT_EQ(manager.categorySymbolList()->size(), 7u);
}

TEST_F(MarketManagerIntegrationTest, ResetForgetsBothListsAndLoadsThemAgain) {
    signIn(TestBrokerUsers::kSampleUserId);
    auto& manager = started();
    waitFor([&manager] { return manager.categorySymbolList().has_value() && manager.isWatchListLoaded(); });
    const std::size_t categoryLoads = requestsTo("/symbol/category/list");
    const std::size_t watchListLoads = requestsTo("/market/watchlist");

    manager.reset();
    EXPECT_FALSE(manager.categorySymbolList());
    EXPECT_FALSE(manager.watchList());
    EXPECT_FALSE(core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey));
    // Nothing is uploaded from the forgotten list until it is back.
    std::optional<bool> added;
    manager.addWatch("USOIL", [&added](bool success) { added = success; });
    EXPECT_EQ(added, false);

    waitFor([&manager] { return manager.categorySymbolList().has_value() && manager.isWatchListLoaded(); });
    EXPECT_EQ(requestsTo("/symbol/category/list"), categoryLoads + 1);
    EXPECT_EQ(requestsTo("/market/watchlist"), watchListLoads + 1);
    EXPECT_EQ(codesOf(manager.watchList()), broker().markets().watchList(TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(requestsTo("/market/watchlist/update"), 0u);
}

}  // namespace
