/*
 * Drives the trading-account service through a test broker and checks its state, the requests it
 * sends, the cache and what its delegates hear. Tests first program the broker's answers and then,
 * in most cases, sign in through signInAndLoad(), which returns once the first loads have landed
 * and the event log is empty. From there they act on the service and move the clock with
 * advance(), which also releases delayed answers. The service, user session, cache and broker are
 * shared objects, so the fixture resets the service around each test. Delegate calls arrive in a
 * later turn of the run loop, hence the drain() before many checks of recorded events. The second
 * fixture adds closing, with one position placed straight into the service.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/PXMClosePositionUnreadManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "support/AccountRequestPaths.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Access = PXMMetaTraderACTManagerTestAccess;

constexpr const char* kAccountListPath = "/trade/account/list";
constexpr const char* kAccountOpenInfoPath = "/trade/account/open/info";
constexpr const char* kAccountKycPath = "/user/info/identity/status";

// The live account is the one chosen as current, so later checks expect L-7 in requests. The demo
// account only shows up in the list size of 2.
const Json kAccounts = Json::array({
    {{"accountId", "L-7"}, {"accountType", "LIVE"}, {"groupId", "live-usd"}},
    {{"accountId", "D-9"}, {"accountType", "DEMO"}, {"groupId", "demo-usd"}},
});
// The equity of 999 differs from balance plus creadit, 1000 + 50 = 1050, so a check can tell the
// broker's own figure from one the service worked out.
const Json kCapital = {{"balance", "1000"}, {"creadit", "50"}, {"margin", "200"}, {"equity", "999"}};
// Order 1 carries a take profit of 1.5, which the quote tests cross; order 2 has none. Current
// prices equal open prices and profits are 0, so the positions add nothing to a worked-out equity.
const Json kPositions = Json::array({
    {{"orderId", 1}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "1"}, {"openPrice", "1.1"},
     {"currentPrice", "1.1"}, {"profit", "0"}, {"tp", "1.5"}},
    {{"orderId", 2}, {"symbol", "XAUUSD"}, {"direction", "SELL"}, {"volume", "1"}, {"openPrice", "2000"},
     {"currentPrice", "2000"}, {"profit", "0"}},
});

// What the delegates heard, in order.
class Recorder : public PXMMetaTraderACTManagerProtocol {
public:
    // Delegate calls in arrival order. Tests clear it before a step and then compare the whole
    // sequence, or use count() where other loads may mix in.
    std::vector<std::string> events;

    void onMTAccountManagerCurrentAccountChanged() override { events.emplace_back("current"); }
    void onMTAccountManagerOpenAccountStatusChanged() override { events.emplace_back("status"); }
    void onMTAccountManagerOpenUserInfoChanged() override { events.emplace_back("openInfo"); }
    // A null capital is a report of its own, logged as "capital:none", so a test can tell it from
    // a capital that was loaded.
    void onMTAccountManagerCapitalChanged(const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) override {
        events.emplace_back(capital ? "capital" : "capital:none");
    }
    // Keeps an absent list apart from an empty one: nullopt gives "list:none", an empty list
    // "list:0". An expired demo account reports the first, a sign-out the second.
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override {
        events.push_back(positions ? "list:" + std::to_string(positions->size()) : "list:none");
    }
    void onMTAccountManagerPositionChanged(const Position& position) override {
        events.push_back("position:" + std::to_string(position->orderId));
    }
    int count(const std::string& event) const { return int(std::count(events.begin(), events.end(), event)); }
};

// The trading-account service of the running client against the broker:
// signing in starts it, as it does in the application.
class AccountServiceIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // The service outlives a single test, so state left by an earlier one has to go before the
        // answers and the recorder are set up.
        service().reset();
        answer(kAccountListPath, kAccounts);
        answer(kCapitalPath, kCapital);
        answer(kPositionsPath, kPositions);
        answer(kAccountOpenInfoPath, {{"name", "Ada Li"}, {"documentNo", "X123"}, {"email", "ada@example.com"}});
        answer(kAccountKycPath, {{"status", "APPROVED"}});
        recorder_ = std::make_shared<Recorder>();
        service().addDelegate(recorder_);
    }
    void TearDown() override {
        // The recorder leaves before the base class tears down, so the events of the teardown are
        // not logged. Removal goes by address, so this must be the same object that was added.
        service().removeDelegate(recorder_.get());
        IntegrationBrokerTest::TearDown();
        service().reset();
    }

    // Static, like session() and requestsTo(), so that the captureless lambdas given to waitFor()
    // can call it.
    static PXMMetaTraderACTManager& service() { return PXMMetaTraderACTManager::shardManager(); }
    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }

    // Answers a GET path with code 200 and the given data from now on; calling it again for the
    // path changes the answer. The handler runs long after this returns, so it captures data and
    // delay by value. A delayed answer is released by advance().
    static void answer(const std::string& path, Json data, int64_t delayMs = 0) {
        broker().on("GET", path, [data, delayMs](const TestBrokerRequest&) {
            return TestBroker::envelope(200, "success", data, delayMs);
        });
    }
    // Counts the requests the broker has received on exactly this path, whatever their method.
    // Signing in already causes some, so tests take the count first and compare against it plus
    // the expected number.
    static int requestsTo(std::string_view path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }

    // Signs the sample user in and waits until everything the sign-in loads has landed.
    void signInAndLoad() {
        session().updateToken(broker().users().issueToken());
        // The capital can also come from the cache, so a capital model alone does not show that
        // the broker was asked. The request count closes that gap.
        waitFor([] {
            return service().positionArray() && !service().positionArray()->empty() && service().capitalModel() &&
                   service().openInfo() && service().kycInfo() && requestsTo(kCapitalPath) > 0;
        });
        // A test must start with nothing in flight: a position load asked for during another is
        // dropped, and its completion would never run.
        waitFor([] { return !Access::inFlight(); });
        // Delivers the delegate calls still queued, so that clearing the log on the next line
        // removes them too and they cannot turn up in the test's own events.
        core::RunLoop::main().drain();
        recorder_->events.clear();
    }

    // The ask comes before the bid in the arguments, so quote("EURUSD", "1.6001", "1.6") has a bid
    // of 1.6.
    static PXMLatestMarketDTO quote(const std::string& symbol, const std::string& ask, const std::string& bid) {
        PXMLatestMarketDTO quote;
        quote.s = symbol;
        quote.a = ask;
        quote.b = bid;
        return quote;
    }

    // Kept by the fixture so that tests can read the events and TearDown() can remove the same
    // object.
    std::shared_ptr<Recorder> recorder_;
};

// Capital and positions are requested for one account, so both requests must carry the accountId
// of the account chosen from the list. The cache is checked too, because a later start of the
// service reads from it.
TEST_F(AccountServiceIntegrationTest, SigningInLoadsAccountsCapitalPositionsAndIdentity) {
    signInAndLoad();

    ASSERT_TRUE(service().currentAccount());
    EXPECT_EQ(service().currentAccount()->accountId, "L-7") << "a usable live account wins";
    EXPECT_EQ(service().status(), PXMMetaTraderACTManager::kStatusLive);
    EXPECT_EQ(broker().lastRequest(kCapitalPath)->parameter("accountId"), "L-7");
    EXPECT_EQ(broker().lastRequest(kPositionsPath)->parameter("accountId"), "L-7");
    EXPECT_EQ(service().positionArray()->size(), 2u);
    EXPECT_EQ(service().openInfo()->name, "Ada Li");
    EXPECT_EQ(service().openInfoStatus(), PXMMetaTraderACTManager::kOpenInfoApproved);

    auto& cache = PXMCacheManager::sharedManager();
    EXPECT_EQ(cache.arrayForType<PXMMetaTraderAccountModel>(PXMCacheTypeTradeAccountList).size(), 2u);
    EXPECT_EQ(cache.arrayForType<PXMMetaTraderPositionDTO>(PXMCacheTypeTradePosition).size(), 2u);
    EXPECT_TRUE(Access::timerRunning());
}

// Every answer here has code 200 and valid JSON, but data of the wrong kind, such as an object
// where a list belongs, a list where an object belongs, a bare string or null. Each must count as
// a failed load and leave the earlier state standing.
TEST_F(AccountServiceIntegrationTest, AnswersOfTheWrongShapeAreFailedLoadsThatChangeNothing) {
    signInAndLoad();
    // Later compared as a pointer, so the check demands the very same object and not merely equal
    // figures.
    const auto capitalBefore = service().capitalModel();
    struct Case {
        const char* path;
        Json data;
    };
    const Case cases[] = {
        {kAccountListPath, {{"accountId", "X-1"}, {"accountType", "LIVE"}}},
        {kAccountListPath, nullptr},
        {kCapitalPath, Json::array({kCapital})},
        {kCapitalPath, "1000"},
        {kPositionsPath, {{"orderId", 5}, {"symbol", "EURUSD"}}},
        {kPositionsPath, nullptr},
        {kAccountKycPath, Json::array({{{"status", "REJECTED"}}})},
        {kAccountOpenInfoPath, "Bob"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.path) + " " + test.data.dump());
        answer(test.path, test.data);
        // The callbacks write to this local by reference. The waitFor() below keeps it alive until
        // the answer has come.
        std::optional<bool> success;
        const auto done = [&success](bool ok, const std::optional<std::string>&) { success = ok; };
        const std::string path = test.path;
        if (path == kAccountListPath) service().getMTAccountList(done);
        if (path == kCapitalPath) service().getMTAccountCapitalOnCompletionBlock([&success](bool ok) { success = ok; });
        if (path == kPositionsPath) {
            // This callback hands over positions and no success flag, so its arrival is noted as
            // false. What shows that the answer was rejected is the list, which must still hold
            // two positions.
            service().asyncPositonListOnCompletionBlock([&success](const auto&) { success = false; });
        }
        if (path == kAccountKycPath) service().getKycStatusOnCompletionBlock(done);
        if (path == kAccountOpenInfoPath) service().getMTOpenUserInfoOnCompletionBlock(done);
        waitFor([&] { return success.has_value(); });
        EXPECT_FALSE(*success);
        EXPECT_EQ(service().accountList().size(), 2u);
        EXPECT_EQ(service().currentAccount()->accountId, "L-7");
        EXPECT_EQ(service().capitalModel(), capitalBefore);
        EXPECT_EQ(service().positionArray()->size(), 2u);
        EXPECT_EQ(service().openInfoStatus(), PXMMetaTraderACTManager::kOpenInfoApproved);
        EXPECT_EQ(service().openInfo()->name, "Ada Li");
        // The next case may load the same path. Were a load still running, the new one could be
        // dropped, its completion would not run and the wait for success would not end well.
        waitFor([] { return !Access::inFlight(); });
    }
}

// A 600 envelope is a refusal with a message. The message reaches the caller, the two accounts
// stay, and the delegates still hear status and then current, so a screen waiting for the load to
// end is not left hanging.
TEST_F(AccountServiceIntegrationTest, AFailedAccountListKeepsTheListAndStillTellsTheDelegates) {
    signInAndLoad();
    broker().on("GET", kAccountListPath, [](const TestBrokerRequest&) { return TestBroker::envelope(600, "busy"); });
    std::optional<std::string> message;
    std::optional<bool> success;
    service().getMTAccountList([&](bool ok, const std::optional<std::string>& text) {
        success = ok;
        message = text;
    });
    waitFor([&] { return success.has_value(); });
    // The completion can run before the delegates are told, so the queue is emptied before the
    // event order is compared.
    core::RunLoop::main().drain();
    EXPECT_FALSE(*success);
    EXPECT_EQ(message, "busy");
    EXPECT_EQ(service().accountList().size(), 2u);
    EXPECT_TRUE(service().accountListKnown()) << "what the broker answered before still stands";
    EXPECT_EQ(recorder_->events, (std::vector<std::string>{"status", "current"}));
}

// Every showing of Home, Markets, Trade and Me loads the accounts again, and
// the screens that follow the current account (the Me tab's agent among
// them) hear of it after each load, whether the accounts changed or not; so
// do they at a sign-out and at the first load after a sign-in.
TEST_F(AccountServiceIntegrationTest, EveryLoadOfTheAccountsTellsTheCurrentAccount) {
    signInAndLoad();
    Json reviewed = kAccounts;
    reviewed[0]["underReview"] = true;
    Json regrouped = kAccounts;
    regrouped[0]["groupId"] = "live-eur";
    struct Case {
        const char* name;
        Json accounts;
    };
    // The order matters: each set of accounts is compared with the one loaded before it. The list
    // goes from unchanged, twice, to a changed flag, to that same flag again, to another group,
    // and every step must be reported alike.
    const Case cases[] = {
        {"the same accounts", kAccounts},
        {"the same accounts once more", kAccounts},
        {"the live account under review", reviewed},
        {"the same again", reviewed},
        {"the live account's other group", regrouped},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        answer(kAccountListPath, test.accounts);
        recorder_->events.clear();
        bool loaded = false;
        // Both calls load the account list, back to back. Unlike a second position load, neither
        // is dropped: both finish, and each tells the delegates.
        service().syncOpenInfoAndAccountList();
        service().getMTAccountList([&loaded](bool ok, const std::optional<std::string>&) { loaded = ok; });
        // The status and the current account are told after each of the two loads.
        waitFor([&] { return loaded && recorder_->count("status") == 2; });
        // Loads started by the new list may still be running. They have to end before the next
        // case changes the answer and clears the log.
        waitFor([] { return !Access::inFlight(); });
        core::RunLoop::main().drain();
        EXPECT_EQ(recorder_->count("current"), 2);
    }

    recorder_->events.clear();
    session().logout();
    core::RunLoop::main().drain();
    EXPECT_EQ(recorder_->count("current"), 1) << "signing out";
    recorder_->events.clear();
    // The same accounts as in the last case, so the sign-in brings nothing new compared with the
    // time before the sign-out and must be reported all the same.
    answer(kAccountListPath, regrouped);
    session().updateToken(broker().users().issueToken());
    waitFor([] { return service().currentAccount().has_value() && !Access::inFlight(); });
    core::RunLoop::main().drain();
    EXPECT_EQ(recorder_->count("current"), 1) << "signing in, to the accounts of before";
}

// Checks the interval from both sides: nothing one millisecond early, one request for each path at
// the full interval. The second round shows that the timer repeats.
TEST_F(AccountServiceIntegrationTest, ATickEveryThirtySecondsRefreshesPositionsAndCapital) {
    signInAndLoad();
    const int positions = requestsTo(kPositionsPath);
    const int capital = requestsTo(kCapitalPath);

    advance(PXMMetaTraderACTManager::kRefreshIntervalMs - 1);
    EXPECT_EQ(requestsTo(kPositionsPath), positions);
    advance(1);
    waitFor([&] { return requestsTo(kPositionsPath) == positions + 1 && requestsTo(kCapitalPath) == capital + 1; });
    // The refresh has to finish before the next tick, whose loads would otherwise meet one in
    // flight and be dropped.
    waitFor([] { return !Access::inFlight(); });

    advance(PXMMetaTraderACTManager::kRefreshIntervalMs);
    waitFor([&] { return requestsTo(kPositionsPath) == positions + 2 && requestsTo(kCapitalPath) == capital + 2; });
}

// The notification does not refresh by itself but starts a delay. One millisecond before its end
// no request may have gone out; the last millisecond brings exactly one.
TEST_F(AccountServiceIntegrationTest, BecomingActiveRefreshesHalfASecondLater) {
    signInAndLoad();
    const int positions = requestsTo(kPositionsPath);
    core::NotificationCenter::defaultCenter().post(ui::Application::kDidBecomeActiveNotification, nullptr);
    advance(PXMMetaTraderACTManager::kBecomeActiveDelayMs - 1);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kPositionsPath), positions);
    advance(1);
    waitFor([&] { return requestsTo(kPositionsPath) == positions + 1; });
}

// The held EURUSD buy takes profit at 1.5, so a bid of 1.6 lies beyond it and the positions are
// fetched without waiting for the tick.
TEST_F(AccountServiceIntegrationTest, AQuoteCrossingATakeProfitRefreshesAtOnceWithoutMovingTheTimer) {
    signInAndLoad();
    const int positions = requestsTo(kPositionsPath);
    // Puts the crossing in the middle of an interval. If it re-armed the timer, the next tick
    // would come 30 s after the crossing, at 40 s, instead of at 30 s.
    advance(10'000);

    const auto crossing = quote("EURUSD", "1.6001", "1.6");
    service().socket_onReceivedLatestQuotation(crossing);
    waitFor([&] { return requestsTo(kPositionsPath) == positions + 1; });
    waitFor([] { return !Access::inFlight(); });

    // With an interval of 30,000 ms this is 19,999 ms, which ends one millisecond before the tick
    // that was due from the start.
    advance(PXMMetaTraderACTManager::kRefreshIntervalMs - 10'000 - 1);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kPositionsPath), positions + 1) << "the crossing did not re-arm the timer";
    advance(1);
    waitFor([&] { return requestsTo(kPositionsPath) == positions + 2; });
}

// A feed whose quotes stay beyond a take profit the server has not closed
// yet: one refetch at once, then at most one a second, and none once the
// quotes stop crossing.
TEST_F(AccountServiceIntegrationTest, QuotesThatKeepCrossingATakeProfitRefetchAtMostOnceASecond) {
    signInAndLoad();
    const int positions = requestsTo(kPositionsPath);
    const int capital = requestsTo(kCapitalPath);
    const auto crossing = quote("EURUSD", "1.6001", "1.6");
    // Each quote is followed by a fiftieth of the refetch interval, 20 ms, so 50 quotes fill one
    // interval. Waiting for idle after each one makes sure that a low request count comes from the
    // pacing and not from loads dropped in flight.
    const auto flood = [&](int quotes) {
        for (int i = 0; i < quotes; ++i) {
            service().socket_onReceivedLatestQuotation(crossing);
            advance(PXMMetaTraderACTManager::kCrossingRefetchIntervalMs / 50);
            waitFor([] { return !Access::inFlight(); });
        }
    };
    flood(45);  // 0.9 s of quotes
    EXPECT_EQ(requestsTo(kPositionsPath), positions + 1);
    EXPECT_EQ(requestsTo(kCapitalPath), capital + 1);
    // The quotes now reach from 0.9 s to 1.9 s and pass the end of the first pause at 1.0 s. That
    // is where the second fetch goes out; the next may not come before 2.0 s.
    flood(50);  // the next second
    EXPECT_EQ(requestsTo(kPositionsPath), positions + 2) << "the crossings of the pause, fetched once it ended";
    // The quotes have stopped, but those after 1.0 s are still owed a fetch, which comes at 2.0 s.
    // No crossing falls into the pause after it, so nothing follows.
    advance(3 * PXMMetaTraderACTManager::kCrossingRefetchIntervalMs);
    waitFor([] { return !Access::inFlight(); });
    EXPECT_EQ(requestsTo(kPositionsPath), positions + 3) << "the last crossings, fetched once";
    const int settled = requestsTo(kPositionsPath);
    // The whole test covers 7.9 s, well short of the 30 s timer, so a request in this stretch
    // could only come from the crossings.
    advance(3 * PXMMetaTraderACTManager::kCrossingRefetchIntervalMs);
    waitFor([] { return !Access::inFlight(); });
    EXPECT_EQ(requestsTo(kPositionsPath), settled);
}

// The delayed answer keeps the first load in flight while the second is asked for. Only one
// request is sent, one completion runs and the delegates hear of the list once, so callers must
// not rely on a completion to end a waiting state.
TEST_F(AccountServiceIntegrationTest, ALoadAskedForWhileOneIsInFlightIsDropped) {
    signInAndLoad();
    answer(kPositionsPath, kPositions, 1'000);
    const int before = requestsTo(kPositionsPath);
    int first = 0;
    int second = 0;
    service().asyncPositonListOnCompletionBlock([&first](const auto&) { ++first; });
    service().asyncPositonListOnCompletionBlock([&second](const auto&) { ++second; });
    waitFor([&] { return requestsTo(kPositionsPath) == before + 1; });
    advance(1'000);
    waitFor([&] { return first == 1; });
    // Gives a second completion, if one were queued, the chance to run before it is counted.
    core::RunLoop::main().drain();
    EXPECT_EQ(second, 0) << "a dropped load never calls its completion";
    EXPECT_EQ(requestsTo(kPositionsPath), before + 1);
    EXPECT_EQ(recorder_->count("list:2"), 1);
}

// The exact order is part of the contract. The delegates are sent an empty list, "list:0", while
// positionArray() itself has no value afterwards. The cache must be emptied as well, since the
// service fills itself from it when it starts.
TEST_F(AccountServiceIntegrationTest, SigningOutForgetsTheUserAndTellsTheDelegatesInOrder) {
    signInAndLoad();
    session().logout();
    core::RunLoop::main().drain();

    EXPECT_EQ(recorder_->events,
              (std::vector<std::string>{"capital:none", "openInfo", "list:0", "status", "current"}));
    EXPECT_FALSE(service().currentAccount());
    EXPECT_EQ(service().capitalModel(), nullptr);
    EXPECT_FALSE(service().positionArray());
    EXPECT_FALSE(service().kycInfo()) << "the next user must not inherit the identity status";
    EXPECT_FALSE(service().openInfo()) << "nor the name and document number";
    EXPECT_FALSE(Access::timerRunning());
    auto& cache = PXMCacheManager::sharedManager();
    EXPECT_FALSE(cache.objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital));
    EXPECT_TRUE(cache.arrayForType<PXMMetaTraderPositionDTO>(PXMCacheTypeTradePosition).empty());
    EXPECT_TRUE(cache.arrayForType<PXMMetaTraderAccountModel>(PXMCacheTypeTradeAccountList).empty());
}

TEST_F(AccountServiceIntegrationTest, AnAnswerToARequestSentBeforeASignOutIsDropped) {
    // The first user's answers are slow; the second user has no account.
    const std::string first = broker().users().issueToken();
    const std::string second = broker().users().issueToken(TestBrokerUsers::kOtherUserId);
    for (const char* path : {kAccountListPath, kAccountOpenInfoPath, kAccountKycPath}) {
        const Json data =
            path == std::string(kAccountListPath) ? kAccounts : Json{{"name", "Ada Li"}, {"status", "APPROVED"}};
        // Tells the users apart by the token in the Authorization header: the first gets real data
        // after 1,000 ms, any other gets null at once. One object with both name and status serves
        // the two identity paths.
        broker().on("GET", path, [data, first](const TestBrokerRequest& request) {
            const bool slow = request.recorded.header("Authorization") == "Bearer " + first;
            return TestBroker::envelope(200, "success", slow ? data : Json(nullptr), slow ? 1'000 : 0);
        });
    }
    session().updateToken(first);
    // The first user's requests must have reached the broker before the sign-out. Otherwise none
    // would be in flight and the test would prove nothing about late answers.
    waitFor([] {
        return requestsTo(kAccountListPath) == 1 && requestsTo(kAccountKycPath) == 1 &&
               requestsTo(kAccountOpenInfoPath) == 1;
    });
    session().logout();
    session().updateToken(second);
    // Releases the first user's answers while the second user is signed in, the moment at which
    // they could land in the wrong session.
    advance(1'000);
    std::optional<bool> answered;
    service().getKycStatusOnCompletionBlock([&answered](bool ok, const std::optional<std::string>&) { answered = ok; });
    // Any outcome will do here: the null status counts as a failed load, and only the fact that
    // the second user's request was answered matters.
    waitFor([&] { return answered.has_value(); });
    // The condition never holds, so the loop runs for the whole 200 and a late answer has time to
    // do its damage before the checks.
    core::runUntil([] { return false; }, 200);

    EXPECT_TRUE(service().accountList().empty()) << "the first user's accounts never reach the second";
    EXPECT_FALSE(service().kycInfo());
    EXPECT_FALSE(service().openInfo());
    EXPECT_TRUE(PXMCacheManager::sharedManager()
                    .arrayForType<PXMMetaTraderAccountModel>(PXMCacheTypeTradeAccountList)
                    .empty());
}

// Without a user, config() tells the delegates nothing, starts no timer and sends no request.
// Asking for loads still answers the caller, and the two calls together bring each of the three
// events just once.
TEST_F(AccountServiceIntegrationTest, ConfigWhileSignedOutOnlyResets) {
    service().config();
    core::RunLoop::main().drain();
    EXPECT_TRUE(recorder_->events.empty());
    EXPECT_FALSE(Access::timerRunning());
    EXPECT_EQ(requestsTo(kAccountListPath), 0);

    bool answered = false;
    service().syncOpenInfoAndAccountList();
    // Succeeds only for a failure without a message. The flag is checked right after the call,
    // with no turn of the run loop between, so the callback has to run inside the call.
    service().getMTAccountList([&answered](bool ok, const std::optional<std::string>& message) {
        answered = !ok && !message;
    });
    EXPECT_TRUE(answered) << "signed out, at once and without a request";
    // The joined loads' callbacks come a turn after the joining.
    core::RunLoop::main().drain();
    core::RunLoop::main().drain();
    EXPECT_EQ(recorder_->events, (std::vector<std::string>{"openInfo", "status", "current"}));
    EXPECT_EQ(requestsTo(kAccountListPath) + requestsTo(kAccountKycPath) + requestsTo(kAccountOpenInfoPath), 0);
}

// Capital is written to the cache with a delay, so the clock moves past kCapitalCacheDelayMs
// before the restart. Without that step there might be no capital to start from.
TEST_F(AccountServiceIntegrationTest, TheCacheShowsTheLastCapitalAndPositionsBeforeTheServerAnswers) {
    signInAndLoad();
    // A new launch of the same user: the service starts again from what it cached.
    advance(PXMMetaTraderACTManager::kCapitalCacheDelayMs);
    // The answers are held back for 60 s, so whatever the service shows below can only have come
    // from the cache.
    answer(kAccountListPath, kAccounts, 60'000);
    answer(kPositionsPath, kPositions, 60'000);
    answer(kCapitalPath, kCapital, 60'000);
    // Drops what the service holds in memory but not the cache, and the user stays signed in, so
    // config() takes the path of a fresh start.
    Access::forget();
    service().config();
    // Checked without draining first: the cached values must be in place when config() returns.
    // Only the delegate calls come later.
    EXPECT_EQ(service().accountList().size(), 2u);
    ASSERT_TRUE(service().positionArray());
    EXPECT_EQ(service().positionArray()->size(), 2u);
    ASSERT_TRUE(service().capitalModel());
    // Balance 1000 plus creadit 50 plus two profits of 0 gives 1050, where the broker's own figure
    // was 999.
    EXPECT_EQ(service().capitalModel()->equity, "1050") << "worked out over the cached positions";
    core::RunLoop::main().drain();
    EXPECT_EQ(recorder_->events, (std::vector<std::string>{"capital", "list:2"}));
}

// signInAndLoad() cannot be used here, as it waits for positions and capital that do not come for
// this account. The service reports both as missing without asking the broker, on loading and
// again on each tick.
TEST_F(AccountServiceIntegrationTest, AnExpiredDemoAccountHoldsNoPositionsOrCapital) {
    answer(kAccountListPath, Json::array({{{"accountId", "D-9"}, {"accountType", "DEMO"}, {"expired", true}}}));
    session().updateToken(broker().users().issueToken());
    waitFor([] { return !service().accountList().empty(); });
    core::RunLoop::main().drain();

    EXPECT_FALSE(service().positionArray());
    EXPECT_EQ(service().capitalModel(), nullptr);
    EXPECT_EQ(recorder_->count("capital:none"), 1);
    EXPECT_EQ(recorder_->count("list:none"), 1);
    EXPECT_EQ(requestsTo(kCapitalPath), 0);
    EXPECT_EQ(requestsTo(kPositionsPath), 0);

    // The outer optional tells whether the callback ran, the inner one whether it was given a
    // list. Here it must run within the call and bring none.
    std::optional<std::optional<PXMMetaTraderACTManager::PositionList>> positions;
    service().asyncPositonListOnCompletionBlock([&positions](const auto& held) { positions = held; });
    ASSERT_TRUE(positions);
    EXPECT_FALSE(*positions);
    advance(PXMMetaTraderACTManager::kRefreshIntervalMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kPositionsPath) + requestsTo(kCapitalPath), 0);
    EXPECT_EQ(recorder_->count("capital:none"), 2) << "every tick still reports the missing capital";
}

TEST_F(AccountServiceIntegrationTest, LocalChangesOfAPositionReworkTheTotals) {
    signInAndLoad();
    const int capital = requestsTo(kCapitalPath);
    const auto& held = *service().positionArray();
    // A copy of the shared pointer, not of the position: it shows changes the service makes in
    // place and stays valid after the position is removed from the list.
    const auto first = held[0];

    // Only stop loss and take profit change; the lots stay at 1. The totals are reworked locally
    // and both events are sent, but no request is made.
    service().updatePosition(first->orderId, first->volume, "1.0", "1.4");
    core::RunLoop::main().drain();
    EXPECT_EQ(first->sl, "1.0");
    EXPECT_EQ(first->tp, "1.4");
    EXPECT_EQ(recorder_->events, (std::vector<std::string>{"capital", "list:2"}));
    EXPECT_EQ(requestsTo(kCapitalPath), capital) << "the same lots need no new capital";

    recorder_->events.clear();
    // Going from 1 to 0.5 lots changes what the account holds, so the capital is fetched again.
    service().updatePosition(first->orderId, "0.5", "1.0", "1.4");
    waitFor([&] { return requestsTo(kCapitalPath) == capital + 1; });
    EXPECT_EQ(first->volume, "0.5");
    // The removal further down needs a capital load of its own, which could be dropped while this
    // one runs.
    waitFor([] { return !Access::inFlight(); });

    recorder_->events.clear();
    service().updatePosition(999, "1", "", "");
    PXMMetaTraderPositionDTO unknown;
    unknown.orderId = 999;
    // Carries nothing but an orderId that is not held, so neither an update nor a removal may
    // touch the list or wake the delegates.
    service().removePosition(unknown);
    core::RunLoop::main().drain();
    EXPECT_TRUE(recorder_->events.empty()) << "no such position, no change";

    service().removePosition(*first);
    waitFor([&] { return requestsTo(kCapitalPath) == capital + 2; });
    core::RunLoop::main().drain();
    ASSERT_EQ(service().positionArray()->size(), 1u);
    EXPECT_EQ(service().positionArray()->front()->orderId, 2);
    EXPECT_EQ(recorder_->count("list:1"), 1);
}

// Agreement with code 200 brings one more request for the list, a refusal with 600 brings none. In
// both cases the caller gets the broker's code and the delegates hear of the open info.
TEST_F(AccountServiceIntegrationTest, OpeningAnAccountReloadsTheListWhenTheServerAgrees) {
    signInAndLoad();
    struct Case {
        int64_t code;
        int lists;
    };
    for (const Case test : {Case{200, 1}, Case{600, 0}}) {
        SCOPED_TRACE(test.code);
        broker().on("POST", "/trade/account/open", [test](const TestBrokerRequest&) {
            return TestBroker::envelope(test.code, "message");
        });
        const int lists = requestsTo(kAccountListPath);
        std::optional<int64_t> code;
        // The false asks for a demo account, which must reach the broker as accountType DEMO.
        service().openMTAccountWithLiveStatus(
            false, std::nullopt, [&code](const PXMResponseResult& result) { code = result.responseCode(); });
        waitFor([&] { return code.has_value(); });
        EXPECT_EQ(*code, test.code);
        EXPECT_EQ(broker().lastRequest("/trade/account/open")->parameter("accountType"), "DEMO");
        waitFor([&] { return requestsTo(kAccountListPath) == lists + test.lists; });
        core::RunLoop::main().drain();
        EXPECT_GE(recorder_->count("openInfo"), 1);
        waitFor([] { return !Access::inFlight(); });
        recorder_->events.clear();
    }
}

// Closing: the list follows the server's answer at once.
class AccountCloseIntegrationTest : public AccountServiceIntegrationTest {
protected:
    static constexpr const char* kClosePath = "/trade/order/close";

    void SetUp() override {
        // The base set-up comes first, as it prepares the broker to which the close answer is
        // added. Closes succeed at once unless a test says otherwise.
        AccountServiceIntegrationTest::SetUp();
        answerClose(200, 0);
    }
    static void answerClose(int64_t code, int64_t delayMs) {
        broker().on("POST", kClosePath, [code, delayMs](const TestBrokerRequest&) {
            return TestBroker::envelope(code, code == 200 ? "success" : "refused", "D-1001", delayMs);
        });
    }
    // One held position of the given lots, with a stop loss and a take profit.
    static PXMMetaTraderACTManager::Position holdOne(const std::string& volume) {
        const Json json = {{"orderId", 41}, {"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", volume},
                           {"openPrice", "1.1"}, {"currentPrice", "1.2"}, {"profit", "10"},
                           {"sl", "1.0"}, {"tp", "1.5"}};
        auto position = std::make_shared<PXMMetaTraderPositionDTO>(
            PXMBaseDTO::modelWithJSONString<PXMMetaTraderPositionDTO>(json.dump()).value());
        // Replaces the whole list without asking the broker. The list and the caller share one
        // object, so a partial close shows in the returned position too.
        Access::setPositions(PXMMetaTraderACTManager::PositionList{position});
        return position;
    }
    // Returns the broker's code once the completion has run. It would wait in vain for a close
    // whose completion is not called, so every close must answer its caller.
    static int64_t closeAndWait(const PXMMetaTraderACTManager::Position& position, const std::string& lots) {
        std::optional<int64_t> code;
        service().close(position, lots, nullptr,
                        [&code](const PXMResponseResult& result) { code = result.responseCode(); });
        waitFor([&] { return code.has_value(); });
        return *code;
    }
};

TEST_F(AccountCloseIntegrationTest, ACloseLeavesTheRemainingLotsOrRemovesThePosition) {
    signInAndLoad();
    struct Case {
        const char* name;
        const char* volume;
        const char* lots;
        const char* sentVolume;
        std::optional<std::string> remaining;  // nothing: the position is gone
    };
    // Lots are compared by value but sent as written: "0.10" closes a position of "0.1"
    // completely, yet travels as "0.10". Empty lots become the held volume. 1 - 0.3 leaves 0.7,
    // while 0.2 out of 0.1 removes the position and leaves no negative rest.
    const Case cases[] = {
        {"all of it", "1", "1", "1", std::nullopt},
        {"empty lots close all", "1", "", "1", std::nullopt},
        {"part of it", "1", "0.3", "0.3", "0.7"},
        {"the same value written otherwise", "0.1", "0.10", "0.10", std::nullopt},
        {"more than held", "0.1", "0.2", "0.2", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto position = holdOne(test.volume);
        const int capital = requestsTo(kCapitalPath);
        EXPECT_EQ(closeAndWait(position, test.lots), 200);

        const TestBrokerRequest* sent = broker().lastRequest(kClosePath);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->parameter("orderId"), "41");
        EXPECT_EQ(sent->parameter("volume"), test.sentVolume);
        EXPECT_EQ(sent->parameter("price"), "1.2");
        EXPECT_EQ(sent->parameter("accountId"), "L-7");
        // The broker would still answer a position load with its two sample positions. One
        // position or none therefore shows that the list was changed locally from the close's
        // answer.
        const auto& held = *service().positionArray();
        if (test.remaining) {
            ASSERT_EQ(held.size(), 1u);
            EXPECT_EQ(held[0]->volume, *test.remaining);
            EXPECT_EQ(held[0]->sl, "1.0");
            EXPECT_EQ(held[0]->tp, "1.5");
        } else {
            EXPECT_TRUE(held.empty());
        }
        waitFor([&] { return requestsTo(kCapitalPath) == capital + 1; });
        // The next case expects a capital request of its own, so the one from this close has to be
        // finished.
        waitFor([] { return !Access::inFlight(); });
        EXPECT_TRUE(PXMClosePositionUnreadManager::sharedManager().haveUnread());
    }
}

// While a close of a position is unanswered, another one for it is refused locally. Sending both
// halves would close the whole position where the user wanted half.
TEST_F(AccountCloseIntegrationTest, ASecondTapWhileTheCloseTravelsSendsNothing) {
    signInAndLoad();
    const auto position = holdOne("1");
    answerClose(200, 1'000);
    int first = 0;
    std::vector<PXMResponseResult> second;
    service().close(position, "0.5", nullptr, [&first](const PXMResponseResult&) { ++first; });
    service().close(position, "0.5", nullptr, [&second](const PXMResponseResult& result) { second.push_back(result); });
    // The second caller hears at once that nothing was sent for it.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second.front().isSuccess());
    EXPECT_EQ(second.front().responseMessage(), BundleEx::localized("Position_Close_InProgress"));
    // The close must have reached the broker before the clock moves, so that the 1,000 ms step
    // covers the delay of its answer.
    waitFor([] { return requestsTo(kClosePath) == 1; });
    advance(1'000);
    waitFor([&] { return first == 1; });
    // Leaves time for a stray second answer or a repeated request to show up before the counts are
    // checked.
    core::runUntil([] { return false; }, 100);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second.size(), 1u) << "and only once";
    EXPECT_EQ(requestsTo(kClosePath), 1) << "only half the position was asked to close";
    EXPECT_EQ(service().positionArray()->front()->volume, "0.5");

    // The lock must end with the answer. The position now holds 0.5 lots, so closing 0.5 removes
    // it.
    answerClose(200, 0);
    EXPECT_EQ(closeAndWait(position, "0.5"), 200) << "once answered, the position can be closed again";
    EXPECT_TRUE(service().positionArray()->empty());
}

// The list may change only after the broker has agreed, so a code of 600 leaves the volume at 1.
// The extra running time would reveal an automatic retry, which could close a position twice.
TEST_F(AccountCloseIntegrationTest, ARefusedCloseChangesNothingAndIsNotSentAgain) {
    signInAndLoad();
    const auto position = holdOne("1");
    answerClose(600, 0);
    EXPECT_EQ(closeAndWait(position, "1"), 600);
    core::runUntil([] { return false; }, 100);
    EXPECT_EQ(requestsTo(kClosePath), 1);
    ASSERT_EQ(service().positionArray()->size(), 1u);
    EXPECT_EQ(service().positionArray()->front()->volume, "1");
}

// The position is placed directly because a signed-out service loads none. The close must then be
// refused with the sign-in message, exactly once, and without a request.
TEST_F(AccountCloseIntegrationTest, SignedOutNothingIsSentAndTheCallerHearsOnce) {
    const auto position = holdOne("1");
    std::vector<PXMResponseResult> answers;
    service().close(position, "1", nullptr, [&answers](const PXMResponseResult& result) { answers.push_back(result); });
    core::runUntil([] { return false; }, 100);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers.front().isSuccess());
    EXPECT_EQ(answers.front().responseMessage(), BundleEx::localized("Position_Close_SignIn"));
    EXPECT_EQ(requestsTo(kClosePath), 0);
}

}  // namespace

