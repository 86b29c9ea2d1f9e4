/*
 * Restarts the client in-process for one user after another and checks which ranking or award
 * pop-up the home queue shows. SetUp wipes the "already told" flags from UserDefaults, and runAs
 * then signs a user in, relaunches, runs the queue's checks and hands back the wanted pop-up, or
 * null when the queue ends without it. Flags are not wiped between runs inside one test, so a
 * second runAs for the same user shows whether the first was remembered. Both suites share one
 * fixture; the award tests differ in the pop-up type and request path they give runAs, and in
 * following the automatic-follow switch on the test broker.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Other/Rank/DTO/PXMProfitBecomeDTO.h"
#include "Business/Other/Rank/VW/PXMProfitBecomeAT.h"
#include "Business/Home/Manager/PXMMainpageAlertManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "core/UserDefaults.h"
#include "core/UserNotificationCenter.h"
#include "support/PXMMainpageAlertManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "support/TestBrokerMasterRanking.h"
#include "support/TestBrokerProfitRanking.h"
#include "Business/Other/Rank/VW/PXMMasterBecomeAT.h"
#include "support/TestBrokerUsers.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kPopupPath = "/follow/master/profitRankingPopup";
// Time given to a closing pop-up, or to a tap's follow-up work, before the test looks at the
// result.
constexpr int64_t kProfitPopupSettleMs = 500;
// Kept far below the quarter-second trade delay, so that stepping finds the moment the pop-up is
// gone without using up the delay.
constexpr int64_t kProfitPopupStepMs = 20;

// The client started by a signed-in user, as after a restart: the home
// pop-up queue's profit check asks for the user's place in the ranking and
// shows the pop-up once per user and ranking day.
class ProfitRankingPopupIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        // The tests compare whole English texts, such as the reward line, so the language must not
        // depend on the machine.
        BundleEx::setLanguage("en");
        core::UserNotificationCenter::current().setAuthorizationStatus(core::NotificationAuthorizationStatus::Authorized);
        for (const char* userId : {TestBrokerProfitRanking::kRankedUserId, TestBrokerProfitRanking::kKeyedUserId,
                                   TestBrokerUsers::kSampleUserId}) {
            // Flags are stored settings and would otherwise silence the pop-up in the next test
            // for the same user.
            core::UserDefaults::standard().removeObjectForKey(keyOf(userId));
        }
        // This user's flag lies under the identifier the server sends, which keyOf does not
        // produce, so it is removed by name.
        core::UserDefaults::standard().removeObjectForKey(TestBrokerProfitRanking::kKeyedIdentifier);
        // The award's flags of earlier runs ("40103-WEEK-...").
        const nlohmann::json stored = core::UserDefaults::standard().dictionaryRepresentation();
        // The loop walks a copy of the settings, so removing keys from the real store does not
        // disturb it.
        for (const auto& entry : stored.items()) {
            // The dash ends the user id: with id 40103, "40103-WEEK-..." matches, while a key of
            // user 401031 does not.
            if (entry.key().starts_with(std::string(TestBrokerMasterRanking::kAwardUserId) + "-")) {
                core::UserDefaults::standard().removeObjectForKey(entry.key());
            }
        }
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        core::UserNotificationCenter::current().reset();
        // The alert manager is shared by the whole process, so its state is reset here rather than
        // carried into the next test.
        PXMMainpageAlertManagerTestAccess::reset();
        LaunchedAppTest::TearDown();
    }
    // The key the client makes for the user's record of yesterday.
    static std::string keyOf(const std::string& userId) {
        // The key is built by the client's own identifierFor from the user, the ranking day and
        // the local date at the time of the call, so the tests follow a change of its format.
        PXMProfitBecomeDTO record;
        record.date = TestBrokerProfitRanking::rankingDay();
        std::tm today{};
        const auto now = std::time(nullptr);
        localtime_r(&now, &today);
        return PXMProfitBecomeDTO::identifierFor(userId, *record.date, today);
    }
    // A run of the client by the user: signed in from the stored session,
    // the home queue run to its end or to the profit pop-up.
    template <class Popup = PXMProfitBecomeAT>
    std::shared_ptr<Popup> runAs(const std::string& userId, const char* path = kPopupPath) {
        removeAlerts();
        // An earlier run is ended in order: log out while the app still stands, let the queued
        // work finish, then destroy the delegate. On a first run without a delegate there is
        // nothing to end.
        if (appDelegate_) {
            if (session().isLogin()) session().logout();
            core::RunLoop::main().drain();
            appDelegate_.reset();
        }
        SCOPED_TRACE("a run of the client by " + userId);
        session().updateToken(broker().users().issueToken(userId));
        // The user's record arrives after the token is set; the relaunch below must find the right
        // user, not the one of the previous run.
        waitFor([&] { return session().user() && session().user()->userId == userId; });
        PXMUserManagerTestAccess::relaunch();
        PXMMainpageAlertManagerTestAccess::reset();
        // Counted before the launch, because either the launch itself or checkAll may send the
        // request. If one was sent in an earlier run, the wait below needs a second.
        const int asked = requestsTo(path);
        launch();
        // Home starts the checks once the network is first reachable; a run
        // of them stands for a run of the client either way (once a run).
        PXMMainpageAlertManager::sharedManager().checkAll();
        SCOPED_TRACE("asking for the record");
        waitFor([&] { return requestsTo(path) > asked; });
        // Other pop-ups of the queue close as a person closes them.
        const auto other = [] {
            // Gives the front pop-up only if it is a sheet of another type than the wanted one; an
            // empty queue or the wanted pop-up in front gives null.
            const auto& tasks = PXMBaseAlertGroup::shared().tasks();
            const auto front = tasks.empty() ? nullptr : std::dynamic_pointer_cast<PXMBaseAlertSTVW>(tasks.front());
            return front && !std::dynamic_pointer_cast<Popup>(front) ? front : nullptr;
        };
        for (;;) {
            // Stops at the wanted pop-up, at another one in front, or at the end of the queue. The
            // end needs both halves: a manager still checking may yet add a pop-up, and an idle
            // one may have left some waiting.
            advanceUntil([&other] {
                return popup<Popup>() || other() ||
                       (PXMMainpageAlertManager::sharedManager().isIdle() && PXMBaseAlertGroup::shared().tasks().empty());
            });
            const auto closing = other();
            if (!closing) break;
            closing->doDismissAlertAndSheetView();
            // Lets the dismissed pop-up leave the queue, so the next round does not meet it again.
            advance(kProfitPopupSettleMs);
        }
        // Null here means the client asked for the record and the queue ended without the pop-up,
        // which is what the EXPECT_FALSE checks rely on.
        return popup<Popup>();
    }
};

// The master award told by the same queue's master check, once per award.
using MasterAwardPopupIntegrationTest = ProfitRankingPopupIntegrationTest;
constexpr const char* kAwardPath = "/follow/master/masterEject";
constexpr const char* kSwitchPath = "/common/switch/updateSwitch";

TEST_F(ProfitRankingPopupIntegrationTest, TheRankedUserSeesItOncePerRankingDayNeverAgainAfterARestart) {
    const auto shown = runAs(TestBrokerProfitRanking::kRankedUserId);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->model().ranking, "3");
    ASSERT_TRUE(shown->rewardLabel());
    EXPECT_EQ(shown->rewardLabel()->text(), "Your reward: $5.00 in cash");
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(keyOf(TestBrokerProfitRanking::kRankedUserId)))
        << "flagged under the user's own key when it shows";
    shown->doDismissAlertAndSheetView();
    advance(kProfitPopupSettleMs);

    // runAs waits for a fresh request first, so a null result comes from a client that asked again
    // and still kept quiet.
    EXPECT_FALSE(runAs(TestBrokerProfitRanking::kRankedUserId)) << "the same day is not told twice";
    // Another user of the same installation is told his own place.
    EXPECT_TRUE(runAs(TestBrokerProfitRanking::kKeyedUserId));
}

TEST_F(ProfitRankingPopupIntegrationTest, TheServersIdentifierKeysTheFlagAndAUserOutsideTheRankingSeesNothing) {
    const auto shown = runAs(TestBrokerProfitRanking::kKeyedUserId);
    ASSERT_TRUE(shown);
    // The flag is looked up under the server's identifier itself, not under keyOf.
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(TestBrokerProfitRanking::kKeyedIdentifier));
    shown->doDismissAlertAndSheetView();
    advance(kProfitPopupSettleMs);
    EXPECT_FALSE(runAs(TestBrokerProfitRanking::kKeyedUserId));
    EXPECT_FALSE(runAs(TestBrokerUsers::kSampleUserId)) << "not in the ranking";
}

TEST_F(ProfitRankingPopupIntegrationTest, TradeNowClosesFirstAndOpensTheMarketsTabAQuarterSecondLater) {
    const auto shown = runAs(TestBrokerProfitRanking::kRankedUserId);
    ASSERT_TRUE(shown);
    const auto root = std::dynamic_pointer_cast<PXMRTVC>(scene_.window()->rootViewController());
    ASSERT_TRUE(root);
    const int homeTab = root->selectedIndex();
    shown->tradeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // Steps up to 40 times 20 ms, 800 ms in all, and stops at the first step without the pop-up.
    // One 500 ms settle would run past the quarter second and the tab check below would come too
    // late.
    for (int step = 0; step < 40 && popup<PXMProfitBecomeAT>(); ++step) {
        advance(kProfitPopupStepMs);
        core::RunLoop::main().drain();
    }
    ASSERT_FALSE(popup<PXMProfitBecomeAT>()) << "the pop-up closes first";
    EXPECT_EQ(root->selectedIndex(), homeTab) << "nothing opens before the quarter second";
    // The extra 50 ms carries the clock clearly past the delay.
    advance(PXMProfitBecomeAT::kTradeDelayMs + 50);
    core::RunLoop::main().drain();
    EXPECT_NE(root->selectedIndex(), homeTab) << "the Markets tab";
}

TEST_F(MasterAwardPopupIntegrationTest, TheAwardIsToldOnceAndGotItAloneLeavesTheSwitchAlone) {
    const auto shown = runAs<PXMMasterBecomeAT>(TestBrokerMasterRanking::kAwardUserId, kAwardPath);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->awardType(), 0u) << "a weekly award";
    EXPECT_FALSE(shown->checkButton()->isSelected()) << "the box shows the switch as it stands";
    // The count is taken once the pop-up is up, so only requests caused by the tap can change it.
    const int switched = requestsTo(kSwitchPath);
    shown->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kProfitPopupSettleMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kSwitchPath), switched) << "Got it alone sends nothing";
    EXPECT_FALSE(runAs<PXMMasterBecomeAT>(TestBrokerMasterRanking::kAwardUserId, kAwardPath)) << "told once";
    EXPECT_FALSE(runAs<PXMMasterBecomeAT>(TestBrokerUsers::kSampleUserId, kAwardPath)) << "no award, no pop-up";
}

TEST_F(MasterAwardPopupIntegrationTest, AMasterWhoFollowsAutomaticallySeesTheBoxTickedAndCanTurnItOff) {
    // Set before the run, since the sign-in inside runAs loads the user whose flag the box shows.
    broker().setSwitchEnabled("AUTO_FOLLOW_ORDER", true);
    auto shown = runAs<PXMMasterBecomeAT>(TestBrokerMasterRanking::kAwardUserId, kAwardPath);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(session().user());
    EXPECT_TRUE(session().user()->autoFollowFlag());
    EXPECT_TRUE(shown->checkButton()->isSelected()) << "the box shows the switch as it stands: on";
    const int switched = requestsTo(kSwitchPath);
    shown->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kProfitPopupSettleMs);
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kSwitchPath), switched) << "Got it alone keeps it on, asking nothing";
    EXPECT_TRUE(broker().switchEnabled("AUTO_FOLLOW_ORDER"));
}

TEST_F(MasterAwardPopupIntegrationTest, UntickingTheBoxOfAnAutomaticFollowerTurnsItOff) {
    broker().setSwitchEnabled("AUTO_FOLLOW_ORDER", true);
    const auto shown = runAs<PXMMasterBecomeAT>(TestBrokerMasterRanking::kAwardUserId, kAwardPath);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->checkButton()->isSelected());
    shown->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    shown->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // lastRequest is null until the request arrives, so this wait also guards the dereferences
    // below.
    waitFor([] { return broker().lastRequest(kSwitchPath) != nullptr; });
    EXPECT_EQ(broker().lastRequest(kSwitchPath)->parameter("type"), "AUTO_FOLLOW_ORDER");
    EXPECT_EQ(broker().lastRequest(kSwitchPath)->parameter("status"), "DISABLE");
    // Beyond the request's parameters, the broker's own switch has to end up off.
    waitFor([] { return !broker().switchEnabled("AUTO_FOLLOW_ORDER"); });
}

TEST_F(MasterAwardPopupIntegrationTest, TickingTheBoxTurnsAutomaticFollowingOn) {
    const auto shown = runAs<PXMMasterBecomeAT>(TestBrokerMasterRanking::kAwardUserId, kAwardPath);
    ASSERT_TRUE(shown);
    // The switch is not turned on beforehand, so this tap ticks an empty box and the confirmation
    // must send ENABLE, the reverse of the test above.
    shown->checkButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    shown->confirmButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([] { return broker().lastRequest(kSwitchPath) != nullptr; });
    EXPECT_EQ(broker().lastRequest(kSwitchPath)->parameter("type"), "AUTO_FOLLOW_ORDER");
    EXPECT_EQ(broker().lastRequest(kSwitchPath)->parameter("status"), "ENABLE");
}

}  // namespace
