/*
 * Drives PXMMarketManager against the test broker and checks what it shows, sends and posts for
 * the category list and the watchlist. A test scripts or reads the broker, makes the manager with
 * started() or create(), and waits on conditions while answers come in through the run loop.
 * Answers that are held back are released by advance(), so the order of events is fixed by the
 * test. Requests logged by the broker show what was sent, and a counter of watchlist notifications
 * shows what the screens were told. Sign-in state, stored defaults and the notification center are
 * shared by the process, so the fixture clears its stored key on both sides of a test.
 */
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
using WatchCodes = std::vector<std::string>;

// Holds the manager under test together with a count of its change notifications. The observer
// names no sender, so a second manager created in a test could add to the same count. Tests
// therefore take a snapshot of the count and compare differences.
class MarketManagerIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // config() shows a stored category list at once, so a list left by an earlier test would
        // satisfy the waits below before the broker had answered.
        core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
        changes_ = core::NotificationCenter::defaultCenter().addObserver(
            PXMMarketManager::kWatchListChangedNotification, nullptr,
            [this](const core::Notification&) { ++changeCount_; });
    }
    void TearDown() override {
        // The manager goes first, while the broker and the observer it may still reach are alive.
        // The observer's callback captures this fixture, so its token is dropped here too, before
        // the base fixture is torn down.
        manager_.reset();
        changes_.reset();
        core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
        IntegrationBrokerTest::TearDown();
    }

    // Keeps the manager in the fixture so that the returned reference stays valid until
    // TearDown(); a second call would replace the manager and leave the earlier reference
    // dangling. config() starts loading both lists by itself, so tests wait for them without
    // asking.
    PXMMarketManager& started() {
        manager_ = PXMMarketManager::create();
        manager_->config();
        return *manager_;
    }
    // Has the broker issue the token, so that the broker can tell whose requests follow. Called
    // before started(), it makes the manager's first watchlist load the user's own; called
    // afterwards, it makes a running manager drop its list and load again.
    static void signIn(const std::string& userId) {
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(userId));
    }
    // Compares the whole path, so "/market/watchlist" does not count uploads to
    // "/market/watchlist/update". The count starts again at zero after broker().reset().
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path;
        return count;
    }
    // An absent list and an empty one both give an empty result, so tests that care about the
    // difference look at watchList() itself. A symbol without a code becomes "", which keeps the
    // length and positions comparable.
    static std::vector<std::string> codesOf(const std::optional<PXMMarketManager::SymbolList>& list) {
        std::vector<std::string> codes;
        if (list) {
            for (const auto& symbol : *list) codes.push_back(symbol->symbolCode.value_or(""));
        }
        return codes;
    }
    // Needs started() first, as it reads manager_. After a sign-in the loaded flag must have been
    // cleared before this is called, or the wait ends on the old list.
    void waitForWatchList() {
        waitFor([this] { return manager_->isWatchListLoaded(); });
    }

    std::shared_ptr<PXMMarketManager> manager_;
    core::NotificationCenter::Token changes_;
    int changeCount_ = 0;
};

// Json::array is spelled out at both levels because a bare braced list can be taken for an object
// or collapse when it has a single element.
Json smallCategoryList() {
    return Json::array({{{"categoryCode", "FOREX"},
                         {"categoryName", "Forex"},
                         {"symbolList", Json::array({{{"symbolCode", "EURUSD"}, {"ask", "1.1"}, {"bid", "1.0"}}})}}});
}

// Three calls made before any answer must share one request, and each must be answered, in the
// order of calling. The broker holds its answer back for 1000 ms so that all three are waiting
// when it comes.
TEST_F(MarketManagerIntegrationTest, CategoryListLoadsOnceForEveryoneWhoAsksMeanwhile) {
    broker().on("GET", "/symbol/category/list", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", smallCategoryList(), 1000);
    });
    // config() is left out, so the requests counted are only those the callers below cause.
    auto manager = PXMMarketManager::create();
    std::vector<int> order;
    std::vector<const PXMMarketManager::CategoryList*> seen;
    for (int caller = 1; caller <= 3; ++caller) {
        manager->syncMarketSymbolListOnCompletionBlock([&, caller](const auto& list) {
            order.push_back(caller);
            // Stores the address and not a copy: equal addresses further down show that the
            // callers were handed one and the same list. The pointer is read again after the
            // callbacks have returned, so the list has to outlive them.
            seen.push_back(list ? &*list : nullptr);
        });
    }
    // The request has to be with the broker before the clock moves, otherwise there is no
    // held-back answer yet for advance() to release.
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

// A first manager loads and stores the sample list, then a second one starts while the broker
// refuses the load. The second must show the stored list, hand it to callers whose load failed,
// and leave the stored string as it was.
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
    // Nothing runs the loop between config() and this check, so the list can only have come from
    // the store.
    ASSERT_TRUE(relaunched->categorySymbolList());
    EXPECT_EQ(relaunched->categorySymbolList()->size(), 7u);
    const auto gold = relaunched->filterSymbolsWithSymbolCode("XAUUSD");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->categoryCode, "METAL");
    EXPECT_TRUE(gold->askAttr);

    // Separates three outcomes: no value means no answer yet, 0 means an answer without a list,
    // and 7 means the kept list was handed over.
    std::optional<std::size_t> answered;
    relaunched->syncMarketSymbolListOnCompletionBlock(
        [&answered](const auto& list) { answered = list ? list->size() : 0; });
    waitFor([&answered] { return answered.has_value(); });
    EXPECT_EQ(*answered, 7u);
    EXPECT_EQ(core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey), stored);

    // A 200 whose data is an object and no list is a failed load as well.
    broker().on("GET", "/symbol/category/list", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", nlohmann::ordered_json{{"categoryCode", "FOREX"}});
    });
    // Cleared so that the wait below cannot end on the answer of the previous load.
    answered.reset();
    relaunched->syncMarketSymbolListOnCompletionBlock(
        [&answered](const auto& list) { answered = list ? list->size() : 0; });
    waitFor([&answered] { return answered.has_value(); });
    EXPECT_EQ(*answered, 7u);
    EXPECT_EQ(relaunched->categorySymbolList()->size(), 7u);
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
    // An unknown or empty category code gives no value at all, not an empty list.
    EXPECT_FALSE(manager.filterSymbolsWithCategoryCode("BONDS"));
    EXPECT_FALSE(manager.filterSymbolsWithCategoryCode(""));
    EXPECT_FALSE(manager.filterSymbolsWithSymbolCode("NOPE"));
}

TEST_F(MarketManagerIntegrationTest, WatchListRoundTrip) {
    // Signing in before the manager starts keeps the signed-out default list out of this test.
    signIn(TestBrokerUsers::kSampleUserId);
    auto& manager = started();
    waitForWatchList();
    // addWatch() takes its record from the category list and answers false for a code it does not
    // find there, so the edits below need this list as well as the watchlist.
    waitFor([&manager] { return manager.categorySymbolList().has_value(); });
    EXPECT_EQ(codesOf(manager.watchList()), broker().markets().watchList(TestBrokerUsers::kSampleUserId));
    EXPECT_TRUE(manager.isWatchedWithSymbolCode("AAPL"));
    EXPECT_FALSE(manager.isWatchedWithSymbolCode("USOIL"));

    const int changesBefore = changeCount_;
    std::optional<bool> added;
    manager.addWatch("USOIL", [&added](bool success) { added = success; });
    // Checked before the loop runs: the new symbol shows and is announced inside addWatch(),
    // without waiting for the server.
    EXPECT_EQ(changeCount_, changesBefore + 1);
    // The watchlist holds the category list's very record.
    EXPECT_EQ(manager.watchList()->back().get(), manager.filterSymbolsWithSymbolCode("USOIL").get());
    waitFor([&added] { return added.has_value(); });
    EXPECT_TRUE(*added);
    const TestBrokerRequest* upload = broker().lastRequest("/market/watchlist/update");
    ASSERT_NE(upload, nullptr);
    EXPECT_TRUE(upload->plainText.has_value());
    // An upload carries the whole list joined by commas, not just the change, and a new symbol
    // goes to the end.
    EXPECT_EQ(upload->parameter("watchlist"), "XAUUSD,EURUSD,GBPUSD,BTCUSD,AAPL,USOIL");
    EXPECT_FALSE(upload->parameters.contains("accountId"));

    std::optional<bool> removed;
    manager.removeWatch("EURUSD", [&removed](bool success) { removed = success; });
    waitFor([&removed] { return removed.has_value(); });
    EXPECT_TRUE(*removed);

    // Watched already, or unknown: nothing sent, but an answer at once.
    std::vector<bool> answers;
    const std::size_t uploads = requestsTo("/market/watchlist/update");
    manager.addWatch("USOIL", [&answers](bool success) { answers.push_back(success); });
    manager.addWatch("NOPE", [&answers](bool success) { answers.push_back(success); });
    manager.removeWatch("EURUSD", [&answers](bool success) { answers.push_back(success); });
    // Compared before the loop is drained, so the three callbacks must have run inside the calls.
    // USOIL is already watched and EURUSD already gone, which counts as success; NOPE is in no
    // category, which does not.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    // Gives an upload that was wrongly queued the chance to go out before the count is compared.
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo("/market/watchlist/update"), uploads);

    // A reorder keeps the caller's order, and the server keeps it for the next launch.
    auto reordered = *manager.watchList();
    // Swaps in a copy, leaving the manager's own list alone until the update. XAUUSD, GBPUSD,
    // BTCUSD, AAPL, USOIL becomes USOIL, GBPUSD, BTCUSD, AAPL, XAUUSD.
    std::swap(reordered.front(), reordered.back());
    std::optional<bool> stored;
    manager.updateWatchListWithSymbols(reordered, [&stored](bool success, const auto&) { stored = success; });
    waitFor([&stored] { return stored.has_value(); });
    const std::vector<std::string> expected = {"USOIL", "GBPUSD", "BTCUSD", "AAPL", "XAUUSD"};
    EXPECT_EQ(broker().markets().watchList(TestBrokerUsers::kSampleUserId), expected);

    auto relaunched = PXMMarketManager::create();
    bool loaded = false;
    // The new manager has no watchlist of its own, so the order compared below is the one the
    // server kept. The flag takes the value of success, so a failed load leaves the wait unmet.
    relaunched->syncWatchListFromServer([&loaded](bool success) { loaded = success; });
    waitFor([&loaded] { return loaded; });
    EXPECT_EQ(codesOf(relaunched->watchList()), expected);
}

// Every add and remove answers, and the screens hear of the list only
// when its symbols change: a request that finds the list as asked sends and
// posts nothing, a refused upload takes its change back.
TEST_F(MarketManagerIntegrationTest, EveryEditAnswersAndPostsOnlyWhenTheSymbolsChange) {
    // One edit of the sample list and what must come of it. Rows are independent, because the loop
    // reloads the sample before each of them.
    struct Case {
        const char* name;
        bool add;
        const char* code;
        // The broker answers the upload with code 500.
        bool refused;
        bool answer;
        int changes;  // notifications until the answer
        std::size_t uploads;
        WatchCodes after;
    };
    const WatchCodes sample = {"XAUUSD", "EURUSD", "GBPUSD", "BTCUSD", "AAPL"};
    // A refused edit counts two changes for one upload: the first when the edit shows at once, the
    // second when it is taken back. A refused removal of GBPUSD must put it back at index 2,
    // between EURUSD and BTCUSD, and not at the end.
    const Case cases[] = {
        {"add a watched symbol", true, "EURUSD", false, true, 0, 0, sample},
        {"remove a symbol not watched", false, "USOIL", false, true, 0, 0, sample},
        {"add a symbol no category has", true, "NOPE", false, false, 0, 0, sample},
        {"add a new symbol", true, "USOIL", false, true, 1, 1, {"XAUUSD", "EURUSD", "GBPUSD", "BTCUSD", "AAPL", "USOIL"}},
        {"remove a watched symbol", false, "GBPUSD", false, true, 1, 1, {"XAUUSD", "EURUSD", "BTCUSD", "AAPL"}},
        {"a refused add is taken back", true, "USOIL", true, false, 2, 1, sample},
        {"a refused remove is put back in its place", false, "GBPUSD", true, false, 2, 1, sample},
    };
    signIn(TestBrokerUsers::kSampleUserId);
    auto& manager = started();
    waitFor([&manager] { return manager.categorySymbolList().has_value() && manager.isWatchListLoaded(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sample answers again, and a token the broker knows after that.
        broker().reset();
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
        // Installed after reset(), which drops handlers along with the request log.
        if (c.refused) {
            broker().on("PUT", "/market/watchlist/update",
                        [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
        }
        // Every case starts from the sample list, loaded again.
        bool reloaded = false;
        manager.syncWatchListFromServer([&reloaded](bool success) { reloaded = success; });
        waitFor([&reloaded] { return reloaded; });
        ASSERT_EQ(codesOf(manager.watchList()), sample);

        // Taken after the reload, since going back to the sample can itself post: after the row
        // that adds USOIL the list shrinks from six symbols to five.
        const int changesBefore = changeCount_;
        std::optional<bool> answer;
        // Refers to a variable of this iteration, so the wait below must see the answer before the
        // iteration ends.
        const auto answered = [&answer](bool success) { answer = success; };
        if (c.add) {
            manager.addWatch(c.code, answered);
        } else {
            manager.removeWatch(c.code, answered);
        }
        waitFor([&answer] { return answer.has_value(); });
        EXPECT_EQ(*answer, c.answer);
        EXPECT_EQ(changeCount_ - changesBefore, c.changes);
        EXPECT_EQ(codesOf(manager.watchList()), c.after);
        EXPECT_EQ(requestsTo("/market/watchlist/update"), c.uploads);
    }

    // A load that brings the symbols already held tells no screen.
    const int changesBefore = changeCount_;
    bool reloaded = false;
    manager.syncWatchListFromServer([&reloaded](bool success) { reloaded = success; });
    waitFor([&reloaded] { return reloaded; });
    EXPECT_EQ(changeCount_, changesBefore);
    // Signing out empties a shown list at once: that is a change.
    PXMUserManager::sharedManager().logout();
    // Counted without running the loop, so the list is emptied and announced inside logout().
    EXPECT_EQ(changeCount_, changesBefore + 1);
    EXPECT_TRUE(codesOf(manager.watchList()).empty());
}

// With the watchlist load refused, the manager does not know what the server holds. An edit
// uploaded now would replace the server's five symbols with one or none, so each kind of edit must
// answer false and send nothing.
TEST_F(MarketManagerIntegrationTest, NothingIsUploadedFromAListThatNeverLoaded) {
    signIn(TestBrokerUsers::kSampleUserId);
    broker().on("GET", "/market/watchlist",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    auto& manager = started();
    // With the categories loaded, USOIL and AAPL are known symbols, so a false answer can only be
    // due to the watchlist.
    waitFor([&manager] { return manager.categorySymbolList().has_value(); });
    waitFor([] { return requestsTo("/market/watchlist") == 1; });
    // The request is out at this point; draining lets the manager take in the refusal before the
    // edits start.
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
    // The list stays absent. An empty list would read as a user who watches nothing.
    EXPECT_FALSE(manager.watchList());
    EXPECT_EQ(requestsTo("/market/watchlist/update"), 0u);
    // The server's list is untouched.
    EXPECT_EQ(broker().markets().watchList(TestBrokerUsers::kSampleUserId).size(), 5u);
}

// Two loads for the signed-in user are still out when the user signs out. The signed-out list
// loads first, and the late answers must neither replace it nor post a change.
TEST_F(MarketManagerIntegrationTest, AnAnswerForAnEarlierSignInIsDropped) {
    // The signed-in list answers late; the signed-out one at once.
    broker().on("GET", "/market/watchlist", [](const TestBrokerRequest& request) {
        // Identity is read from each request, so one handler serves both states: a signed-in
        // user's answer waits 1000 ms, a signed-out one goes out at once.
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
    // A second load beside the one begun by started(). This one has a callback, which shows how a
    // dropped answer is reported: false.
    manager.syncWatchListFromServer([&lateLoad](bool success) { lateLoad = success; });
    waitFor([] { return requestsTo("/market/watchlist") == 2; });

    const int changesBefore = changeCount_;
    PXMUserManager::sharedManager().logout();
    // Signing out marks the list unloaded; no list was shown yet, so the
    // screens have nothing to redraw until the signed-out list loads.
    EXPECT_FALSE(manager.isWatchListLoaded());
    EXPECT_EQ(changeCount_, changesBefore);
    waitForWatchList();
    EXPECT_EQ(codesOf(manager.watchList()), TestBrokerMarkets::defaultWatchList());

    // The first user's late answers reach a signed-out manager: dropped.
    const int changesAfterLoad = changeCount_;
    advance(1000);
    waitFor([&lateLoad] { return lateLoad.has_value(); });
    EXPECT_FALSE(*lateLoad);
    // The load begun by started() has no callback to wait for, so the loop simply runs on to its
    // limit of 200, giving that late answer time to arrive and do its damage.
    core::RunLoop::main().runUntil([] { return false; }, 200);
    EXPECT_EQ(codesOf(manager.watchList()), TestBrokerMarkets::defaultWatchList());
    EXPECT_EQ(changeCount_, changesAfterLoad);
}

TEST_F(MarketManagerIntegrationTest, SigningInLoadsTheUsersOwnList) {
    auto& manager = started();
    waitForWatchList();
    EXPECT_EQ(codesOf(manager.watchList()), TestBrokerMarkets::defaultWatchList());

    signIn(TestBrokerUsers::kOtherUserId);
    // The flag is cleared within the sign-in itself; were it still set, the wait that follows
    // would end at once on the signed-out list.
    EXPECT_FALSE(manager.isWatchListLoaded());
    waitForWatchList();
    EXPECT_EQ(codesOf(manager.watchList()), (std::vector<std::string>{"USOIL", "NAS100"}));
}

// A category list that failed to load is fetched again once the app becomes active, after a delay
// of kBecomeActiveDelayMs.
TEST_F(MarketManagerIntegrationTest, MissingListsLoadWhenTheAppBecomesActive) {
    broker().on("GET", "/symbol/category/list",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Server busy"); });
    auto& manager = started();
    bool failed = false;
    manager.syncMarketSymbolListOnCompletionBlock([&failed](const auto& list) { failed = !list; });
    // The failure must be in before the broker is reset, or the load still under way could be
    // answered with the sample and hide the retry.
    waitFor([&failed] { return failed; });
    // Removes the failing handler and empties the request log, so the zero expected below covers
    // only what follows.
    broker().reset();

    core::NotificationCenter::defaultCenter().post(ui::Application::kDidBecomeActiveNotification);
    // Stops one millisecond short of the delay, where no request may be out; the single
    // millisecond added afterwards must set off the load.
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
    // The first loads stay in the log, so the reload is checked as exactly one more request for
    // each list.
    const std::size_t categoryLoads = requestsTo("/symbol/category/list");
    const std::size_t watchListLoads = requestsTo("/market/watchlist");

    // Both lists and the stored string are gone as soon as this returns, and the manager starts
    // loading again unasked.
    manager.reset();
    EXPECT_FALSE(manager.categorySymbolList());
    EXPECT_FALSE(manager.watchList());
    EXPECT_FALSE(core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey));
    // Nothing is uploaded from the forgotten list until it is back.
    std::optional<bool> added;
    manager.addWatch("USOIL", [&added](bool success) { added = success; });
    // An optional without a value is not equal to false, so this also proves that addWatch()
    // answered inside the call.
    EXPECT_EQ(added, false);

    waitFor([&manager] { return manager.categorySymbolList().has_value() && manager.isWatchListLoaded(); });
    EXPECT_EQ(requestsTo("/symbol/category/list"), categoryLoads + 1);
    EXPECT_EQ(requestsTo("/market/watchlist"), watchListLoads + 1);
    EXPECT_EQ(codesOf(manager.watchList()), broker().markets().watchList(TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(requestsTo("/market/watchlist/update"), 0u);
}

}  // namespace
