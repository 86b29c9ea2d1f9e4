/*
 * Launches the application against the test broker and checks how the session copes with tokens
 * that are renewed, refused or dropped while requests are under way, and how caches, unread counts
 * and market lists follow it. Tests put a token in the keychain or clear it, start the delegates,
 * and mostly sign in a sample user before they replace broker routes. Delayed answers open a gap
 * between a request and its answer: waitFor confirms that the request arrived, the test signs out
 * or cancels, and advance moves past the delay. The session, keychain and cache are shared between
 * cases, so looped cases end signed out.
 */
#include "IntegrationBrokerTest.h"

#include "AppDelegate.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Setting/Network/PXMRegionNetwork.h"
#include "Info/KeyChainManager.h"
#include "Info/PXMCacheManager.h"
#include "SceneDelegate.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "core/UserNotificationCenter.h"
#include "sdk/CallLog.h"
#include "sdk/FacebookEvents.h"
#include "sdk/LiveChat.h"
#include "sdk/PushMessaging.h"
#include "sdk/SocialShare.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/window/Application.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The application launched against the broker, as the client starts: the
// session resumes from the keychain and the service start renews its token.
class SessionIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        sdk::CallLog::shared().clear();
        liveChat_ = sdk::LiveChatStandIn::install();
        push_ = sdk::PushMessagingStandIn::install();
        facebook_ = sdk::FacebookEventsStandIn::install();
        social_ = sdk::SocialShareStandIn::install();
        core::UserNotificationCenter::current().reset();
        // Reports each route as opened without showing a page.
        AppDelegate::setRouteOpener([](const std::string&, bool) { return true; });
        core::Log::setSink([this](core::LogLevel, std::string_view, std::string_view message) {
            // The request layer logs its answers from worker threads.
            const std::lock_guard lock(logMutex_);
            logLines_.emplace_back(message);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed first, before anything below
        // can log into a fixture that is going away.
        core::Log::setSink({});
        AppDelegate::setRouteOpener({});
        ui::Application::shared().setDelegate(nullptr);
        // Signing out happens while the broker is still up, and the drain below then runs what is
        // left on the main loop before the delegate is released.
        if (session().isLogin()) session().logout();
        PXMMetaTraderACTManager::shardManager().reset();
        core::RunLoop::main().drain();
        appDelegate_.reset();
        core::UserNotificationCenter::current().reset();
        IntegrationBrokerTest::TearDown();
    }

    // A launch with token (if any) left in the keychain by the last run.
    void launchWithStoredToken(const std::optional<std::string>& token) {
        // The old item is deleted even when a token follows, so that a null token really means a
        // launch with an empty keychain. The keychain must be settled before the relaunch and the
        // delegate's start, because the session resumes from it.
        KeyChainManager::deleteItem(PXMUserManager::kUserToken);
        if (token) KeyChainManager::save(PXMUserManager::kUserToken, *token);
        PXMUserManagerTestAccess::relaunch();
        appDelegate_ = AppDelegate::install();
        appDelegate_->didFinishLaunching();
        scene_.sceneWillConnect();
    }

    // Signs in the way a fresh token does, without a login request. The wait compares the user id,
    // not just the presence of a record: when one user replaces another, the former user's record
    // could otherwise end it too early.
    void signInAs(const std::string& userId) {
        session().updateToken(broker().users().issueToken(userId));
        waitFor([&] { return session().user() && session().user()->userId == userId; });
    }

    // Looks at the latest request to the path. No request and a request without the header both
    // give nullopt, so a comparison with "Bearer ..." fails in either case.
    std::optional<std::string> authorizationOf(std::string_view path) const {
        const TestBrokerRequest* request = broker().lastRequest(path);
        return request ? request->recorded.header("Authorization") : std::nullopt;
    }

    // Counts by path alone, whatever the method, over all that the broker has recorded since its
    // last reset.
    int requestsTo(std::string_view path) const {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }

    bool logged(const std::string& text) const {
        const std::lock_guard lock(logMutex_);
        for (const auto& line : logLines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    void clearLog() {
        const std::lock_guard lock(logMutex_);
        logLines_.clear();
    }

    static PXMUserManager& session() { return PXMUserManager::sharedManager(); }

    std::shared_ptr<sdk::LiveChatStandIn> liveChat_;
    std::shared_ptr<sdk::PushMessagingStandIn> push_;
    std::shared_ptr<sdk::FacebookEventsStandIn> facebook_;
    std::shared_ptr<sdk::SocialShareStandIn> social_;
    std::shared_ptr<AppDelegate> appDelegate_;
    SceneDelegate scene_;
    // Mutable so that the const logged() can lock it against worker threads that append at the
    // same moment.
    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

TEST_F(SessionIntegrationTest, AStartWithAStoredTokenRenewsItAndRefreshesTheUserWithTheNewOne) {
    const std::string stored = broker().users().issueToken();
    launchWithStoredToken(stored);
    EXPECT_TRUE(session().isLogin()) << "signed in from the keychain before any answer";

    // Both conditions are needed: the token changes when the renewal is answered, while the user
    // record comes from requests sent after that.
    waitFor([&] { return session().user() && session().token() != stored; });
    EXPECT_EQ(authorizationOf("/user/auth/token/refresh"), "Bearer " + stored);
    const std::string renewed = session().token().value_or("");
    // The three requests that make up the user record. Each must have waited for the renewal, as
    // the stored token is retired by then.
    for (const char* path : {"/user/info", "/user/vip", "/follow/master/mine"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(authorizationOf(path), "Bearer " + renewed);
    }
    EXPECT_EQ(KeyChainManager::load(PXMUserManager::kUserToken), renewed) << "the next launch starts from it";
    const auto& user = *session().user();
    EXPECT_EQ(user.userId, TestBrokerUsers::kSampleUserId);
    EXPECT_TRUE(user.vip);
    EXPECT_TRUE(user.master()) << "the copy-trading answer is merged in";
    EXPECT_DOUBLE_EQ(user.trialEndTime, 1893456000.0) << "milliseconds become seconds";
    EXPECT_TRUE(user.u_trail());
}

TEST_F(SessionIntegrationTest, AnExpiredSessionIsSignedOutByTheAnswer) {
    const std::string stored = broker().users().issueToken();
    // Revoked before the launch, so the keychain holds a token that looks usable to the client and
    // is refused by the server.
    broker().users().revokeToken(stored);
    bool told = false;
    // Observing starts before the launch, so a sign-out that comes early in the start is still
    // noticed.
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr, [&](const core::Notification&) { told = true; });

    launchWithStoredToken(stored);
    waitFor([&] { return !session().isLogin(); });

    EXPECT_TRUE(told);
    EXPECT_EQ(session().user(), nullptr);
    EXPECT_EQ(KeyChainManager::load(PXMUserManager::kUserToken), std::nullopt);
    // The refused renewal ends the start's session work; the user is not requested with a token
    // already known to be refused.
    EXPECT_EQ(requestsTo("/user/info"), 0);
}

TEST_F(SessionIntegrationTest, TheNextUserSeesNoneOfTheLastUsersSlots) {
    struct Case {
        const char* name;
        bool signOutBetween;
    };
    // The second case hands over a new token while the first user is still signed in, so the slots
    // must be cleared by the change of user and not only by logout().
    for (const Case& each : {Case{"sign-out, then another user", true}, Case{"another user at once", false}}) {
        SCOPED_TRACE(each.name);
        launchWithStoredToken(std::nullopt);
        signInAs(TestBrokerUsers::kSampleUserId);
        auto& cache = PXMCacheManager::sharedManager();
        PXMMyMasterDTO capital;
        capital.master = true;
        // Puts a marker into a slot that belongs to the sample user. The assertion after it proves
        // the marker was stored, so its absence later means that it was cleared.
        cache.cacheObject(&capital, PXMCacheTypeTradeCapital);
        ASSERT_TRUE(cache.objectForType<PXMMyMasterDTO>(PXMCacheTypeTradeCapital).has_value());

        if (each.signOutBetween) session().logout();
        signInAs(TestBrokerUsers::kOtherUserId);

        EXPECT_FALSE(cache.objectForType<PXMMyMasterDTO>(PXMCacheTypeTradeCapital).has_value());
        // The user slot is not merely emptied: it must hold the new user's record.
        const auto cachedUser = cache.objectForType<PXMUserDTO>(PXMCacheTypeMineUserInfo);
        ASSERT_TRUE(cachedUser.has_value());
        EXPECT_EQ(cachedUser->userId, TestBrokerUsers::kOtherUserId);
        session().logout();
    }
}

TEST_F(SessionIntegrationTest, ARenewalAnsweredAfterSignOutBringsNoSessionBack) {
    struct Case {
        const char* name;
        std::optional<std::string> nextUser;  // who signs in before the answer comes
    };
    for (const Case& each : {Case{"signed out", std::nullopt}, Case{"another user", TestBrokerUsers::kOtherUserId}}) {
        SCOPED_TRACE(each.name);
        // The wait for one renewal counts from the broker's record and logged() searches the
        // collected lines, so what an earlier case left in either would end this case's waits
        // wrongly.
        broker().reset();
        clearLog();
        launchWithStoredToken(std::nullopt);
        signInAs(TestBrokerUsers::kSampleUserId);
        const std::string renewal = broker().users().issueToken();
        // Holding the answer back for 500 ms leaves room to sign out, and to sign in someone else,
        // while the renewal is under way.
        broker().on("PUT", "/user/auth/token/refresh",
                    [renewal](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", renewal, 500); });

        PXMUserManager::refreshToken();
        // Signing out before the broker has the request would test a renewal that was perhaps
        // never sent.
        waitFor([&] { return requestsTo("/user/auth/token/refresh") == 1; });
        session().logout();
        std::optional<std::string> nextToken;
        if (each.nextUser) {
            nextToken = broker().users().issueToken(*each.nextUser);
            session().updateToken(*nextToken);
        }
        advance(500);
        // Proof that the late answer was handled. Without it the checks below could pass just
        // because the answer had not come yet.
        waitFor([&] { return logged("token renewal answered after sign-out"); });

        // In the first case nextToken is empty, so neither the session nor the keychain may hold a
        // token. In the second both must hold the other user's token and not the late renewal.
        EXPECT_EQ(session().token(), nextToken);
        EXPECT_EQ(KeyChainManager::load(PXMUserManager::kUserToken), nextToken);
        if (!each.nextUser) continue;
        // The other user's own refresh ends before the next case.
        waitFor([&] { return session().user() && session().user()->userId == each.nextUser; });
        session().logout();
    }
}

// The server retires a token as it renews it. A request sent with that token
// and answered "sign in again" before the renewal's answer, or after it, goes
// once more with the new token, and its caller gets that answer; the session
// ends only when the renewal brings no token, or the new token is refused too.
// A caller that cancels the request meanwhile gets no answer of it.
TEST_F(SessionIntegrationTest, ARequestRefusedBecauseOfARenewalGoesOnceMoreWithTheNewToken) {
    // The cancel points lie on either side of the second send: after the old token's refusal but
    // before the renewal's answer, or once the broker has the repeated request but has not
    // answered it.
    enum class Cancel { never, whileTheRenewalRuns, onceSentAgain };
    struct Case {
        const char* name;
        bool renewed;            // the renewal (answered after 500 ms) brings a new token
        int64_t refusalDelayMs;  // how long the refusal of the old token takes
        bool newTokenRefused;
        Cancel cancel;
        int64_t code;  // what the caller gets
        bool signedIn;
        int sentWithNewToken;
    };
    // In the first row the refusal comes at once, with the renewal still about 500 ms away, so the
    // request has to wait for it. In the second the refusal takes 1000 ms and finds the new token
    // already there. Both end with code 200 after one send with each token. A cancelled request
    // reports 500 and leaves the session signed in.
    const std::vector<Case> cases = {
        {"refused while the renewal runs", true, 0, false, Cancel::never, 200, true, 1},
        {"refused after the renewal's answer", true, 1000, false, Cancel::never, 200, true, 1},
        {"the new token refused too", true, 0, true, Cancel::never, PXMResponseResult::kCodeSignInExpired, false, 1},
        {"the renewal refused", false, 0, false, Cancel::never, PXMResponseResult::kCodeSignInExpired, false, 0},
        {"cancelled while the renewal runs", true, 0, false, Cancel::whileTheRenewalRuns, 500, true, 0},
        {"cancelled once sent again", true, 0, false, Cancel::onceSentAgain, 500, true, 1},
    };
    constexpr const char* kPath = "/user/region/update";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        broker().reset();
        launchWithStoredToken(std::nullopt);
        signInAs(TestBrokerUsers::kSampleUserId);
        const std::string old = session().token().value_or("");
        // Issued for the same user, so the renewed session still belongs to the one who signed in.
        const std::string renewal = broker().users().issueToken(TestBrokerUsers::kSampleUserId);
        broker().on("PUT", "/user/auth/token/refresh", [renewal, each](const TestBrokerRequest&) {
            return each.renewed ? TestBroker::envelope(200, "success", renewal, 500)
                                : TestBroker::envelope(402, "Please sign in again", nullptr, 500);
        });
        std::vector<std::string> sentWith;
        std::vector<std::string> regions;
        // Answers by the token it is sent: the old one is refused after the case's delay, the new
        // one accepted or refused. Each send is recorded before it is answered, so a cancelled
        // request is counted as well.
        broker().on("PUT", kPath, [&, old, each](const TestBrokerRequest& request) {
            const std::string authorization = request.recorded.header("Authorization").value_or("");
            sentWith.push_back(authorization);
            regions.push_back(request.parameter("region").value_or(""));
            if (authorization == "Bearer " + old) {
                return TestBroker::envelope(402, "Please sign in again", nullptr, each.refusalDelayMs);
            }
            if (each.newTokenRefused) return TestBroker::envelope(402, "Please sign in again");
            // The 300 ms delay keeps the repeated request open long enough for the onceSentAgain
            // case to cancel it.
            return TestBroker::envelope(200, "success", nullptr, 300);
        });

        PXMUserManager::refreshToken();
        // The request below must start while the renewal is running, so that it still carries the
        // old token.
        waitFor([&] { return requestsTo("/user/auth/token/refresh") == 1; });
        std::optional<int64_t> code;
        const auto task = PXMRegionNetwork::updateRegion(
            "DE", PXMResponseResult::ModelClass(), [&code](const PXMResponseResult& result) {
                // Runs on every call, so a second answer to the same request fails the test even
                // if its code is the expected one.
                EXPECT_FALSE(code.has_value()) << "one answer";
                code = result.responseCode();
            });
        ASSERT_TRUE(task);
        if (each.cancel == Cancel::whileTheRenewalRuns) {
            // The task counts as finished once its first exchange has been refused, yet the caller
            // has no answer, because the request is waiting for the renewal. Cancelling now must
            // also prevent the second send.
            waitFor([&] { return task->isFinished(); });
            task->cancel();
        }
        if (each.cancel == Cancel::onceSentAgain) {
            // The first entry is the refused send, the second the one with the new token, so size
            // 2 means the repeat has reached the broker.
            advanceUntil([&] { return sentWith.size() == 2; });
            task->cancel();
        }
        advanceUntil([&] { return code.has_value(); });
        // Nothing more is on its way for this request.
        advance(2000);
        // The 2000 ms that have passed exceed the longest delay used here, 1000 ms. Draining
        // delivers whatever they left queued, so a stray answer or send shows up before the
        // checks.
        core::RunLoop::main().drain();

        EXPECT_EQ(code, each.code);
        EXPECT_EQ(session().isLogin(), each.signedIn);
        // Holds for the cancelled cases too: cancelling one request does not undo the renewal.
        if (each.signedIn) EXPECT_EQ(session().token(), renewal);
        ASSERT_FALSE(sentWith.empty());
        EXPECT_EQ(sentWith.front(), "Bearer " + old);
        EXPECT_EQ(std::count(sentWith.begin(), sentWith.end(), "Bearer " + renewal), each.sentWithNewToken);
        // For example, sentWithNewToken 1 allows two sends in all and 0 allows one. Together with
        // the checks on the first entry and on the new token's count, this rules out a send with
        // some other token.
        EXPECT_EQ(sentWith.size(), 1u + each.sentWithNewToken) << "sent once more at most";
        // The repeated request must carry the same parameters as the first, not just a new header.
        EXPECT_EQ(std::count(regions.begin(), regions.end(), "DE"), static_cast<long>(regions.size()));
        if (!session().isLogin()) continue;
        waitFor([&] { return session().user() != nullptr; });
        session().logout();
    }
}

TEST_F(SessionIntegrationTest, AUserRefreshAnsweredAfterSignOutStoresNothing) {
    launchWithStoredToken(std::nullopt);
    signInAs(TestBrokerUsers::kSampleUserId);
    bool asked = false;
    // Replaced only after the sign-in, whose own refresh needed the usual prompt answer.
    broker().on("GET", "/user/info", [&asked](const TestBrokerRequest&) {
        asked = true;
        return TestBroker::envelope(200, "success", {{"id", TestBrokerUsers::kSampleUserId}}, 500);
    });
    std::optional<bool> success;
    // Starts as a real object, so that the null expected below can only come from the completion
    // block.
    std::shared_ptr<const PXMUserDTO> delivered = std::make_shared<PXMUserDTO>();
    PXMUserManager::updateUserInfoOnCompletionBlock([&](std::shared_ptr<const PXMUserDTO> user, bool ok) {
        delivered = std::move(user);
        success = ok;
    });
    // The request has to be at the broker before the sign-out, or there would be no late answer to
    // ignore.
    waitFor([&] { return asked; });
    session().logout();
    int infoChanges = 0;
    // Added after logout(), so a change announced by the sign-out itself is not counted.
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr, [&](const core::Notification&) { ++infoChanges; });
    advance(500);
    // The caller is still told the outcome, with false and no user, although the answer itself is
    // thrown away.
    waitFor([&] { return success.has_value(); });

    EXPECT_FALSE(*success);
    EXPECT_EQ(delivered, nullptr);
    EXPECT_EQ(infoChanges, 0);
    EXPECT_EQ(session().user(), nullptr);
    EXPECT_FALSE(PXMCacheManager::sharedManager().objectForType<PXMUserDTO>(PXMCacheTypeMineUserInfo).has_value());
}

TEST_F(SessionIntegrationTest, UnreadChecksSendOneRequestOfEachKindAtATime) {
    // Slow answers keep the first check of the sign-in in flight.
    broker().on("GET", "/front/message/unread",
                [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", true, 1000); });
    broker().on("GET", "/redpackage/canReceive", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"canReceive", true}}, 1000);
    });
    launchWithStoredToken(std::nullopt);
    signInAs(TestBrokerUsers::kSampleUserId);  // its refresh checks again
    session().checkHasUnReadMessageAndNotice();
    session().checkHasUnReadMessageAndNotice();
    waitFor([&] { return requestsTo("/front/message/unread") == 1 && requestsTo("/redpackage/canReceive") == 1; });
    // The broker has both requests but holds its answers for 1000 ms, so nothing may be counted
    // yet.
    EXPECT_EQ(session().unReadMessageCount(), 0);

    advance(1000);
    // The answers are plain yes or no values, and a yes counts as 1 in either counter.
    waitFor([&] { return session().unReadMessageCount() == 1 && session().unReceivedCouponsCount() == 1; });
    // Still one request after the answers have arrived: the checks made meanwhile were dropped,
    // not kept to be sent later.
    EXPECT_EQ(requestsTo("/front/message/unread"), 1);
    EXPECT_EQ(requestsTo("/redpackage/canReceive"), 1);
}

TEST_F(SessionIntegrationTest, AFailedAnswerKeepsWhatTheRecordHeld) {
    // Each of the three requests behind the user record fails in turn while the other two are
    // answered normally.
    for (const char* failing : {"/user/info", "/user/vip", "/follow/master/mine"}) {
        SCOPED_TRACE(failing);
        broker().reset();
        launchWithStoredToken(std::nullopt);
        signInAs(TestBrokerUsers::kSampleUserId);
        // A copy, not a reference, since the refresh may replace or change the session's record.
        // The assertion makes sure the flags start as true; otherwise a record reset to its
        // defaults would compare equal.
        const PXMUserDTO before = *session().user();
        ASSERT_TRUE(before.vip && before.master());
        broker().on("GET", failing, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });

        std::optional<bool> success;
        PXMUserManager::updateUserInfoOnCompletionBlock(
            [&](std::shared_ptr<const PXMUserDTO>, bool ok) { success = ok; });
        waitFor([&] { return success.has_value(); });

        // One failed part does not fail the whole refresh, whichever of the three it is.
        EXPECT_TRUE(*success);
        const PXMUserDTO& after = *session().user();
        EXPECT_EQ(after.userId, before.userId);
        EXPECT_EQ(after.nickname, before.nickname);
        EXPECT_EQ(after.vip, before.vip);
        EXPECT_EQ(after.trial, before.trial);
        EXPECT_DOUBLE_EQ(after.trialEndTime, before.trialEndTime);
        EXPECT_EQ(after.master(), before.master());
        session().logout();
    }
}

// The start loads the category list and the watchlist; a sign-in brings the
// user's own list and a sign-out the signed-out one.
TEST_F(SessionIntegrationTest, TheStartLoadsTheMarketListsAndASignInTheUsersWatchList) {
    // With the stored list gone, the categories must come from the broker, and the stored value
    // checked further down must have been written by this start.
    core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
    // Gives the codes in list order, so comparisons also check the order. A list that is not
    // loaded and one that is empty both give an empty result, which is why the first wait asks
    // isWatchListLoaded().
    const auto watched = [] {
        std::vector<std::string> codes;
        if (const auto& list = PXMMarketManager::sharedInstance().watchList()) {
            for (const auto& symbol : *list) codes.push_back(symbol->symbolCode.value_or(""));
        }
        return codes;
    };
    launchWithStoredToken(std::nullopt);
    auto& markets = PXMMarketManager::sharedInstance();
    waitFor([&markets] { return markets.categorySymbolList().has_value() && markets.isWatchListLoaded(); });
    EXPECT_EQ(markets.categorySymbolList()->size(), 7u);
    EXPECT_EQ(watched(), TestBrokerMarkets::defaultWatchList());
    EXPECT_TRUE(core::UserDefaults::standard().stringForKey(PXMMarketManager::kCategorySymbolListKey));

    signInAs(TestBrokerUsers::kOtherUserId);
    // The user's list arrives some time after the sign-in, and until then the former one may still
    // be there, so the test waits for the change instead of checking at once.
    waitFor([&watched] { return watched() == std::vector<std::string>{"USOIL", "NAS100"}; });
    session().logout();
    waitFor([&watched] { return watched() == TestBrokerMarkets::defaultWatchList(); });
    // Stored defaults outlast the test, so the list is removed again to keep it from later tests.
    core::UserDefaults::standard().removeObjectForKey(PXMMarketManager::kCategorySymbolListKey);
}

}  // namespace
