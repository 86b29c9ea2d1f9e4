#include "support/LaunchedAppTest.h"
#include "src_ui/ShownTexts.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Home/VW/home/PXMMainpageActivityCell.h"
#include "Business/Home/VW/home/PXMMainpageActivityLiveCollectionCell.h"
#include "Business/Other/Live/DTO/PXMLiveStreamShareText.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/New/ORVELLiveViewController.h"
#include "Business/Other/Live/New/Other/ORVELZegoLiveManager.h"
#include "Business/Other/Live/New/Other/SVGAManager.h"
#include "Business/Other/Live/New/View/SVGAView.h"
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatCell.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveChatView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveEndBlurView.h"
#include "Business/Other/Live/New/View/ORVELBubbleView.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Live/New/View/ORVELZegoGuestsSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftCell.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayItemView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftDisplayView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftRulesAlert.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveGiftSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveInputBarView.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveDoubleClickTipView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveMarketView.h"
#include "Business/Other/Live/New/View/ORVELZegoLivePositionSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoQuotationChangeSheet.h"
#include "Business/Other/Live/New/View/ORVELZegoQuotationDetailView.h"
#include "Business/Home/VC/transcation/coupons/ORVELQuickTranscationCouponsController.h"
#include "Business/Home/VW/transcation/PXMQuickDealForm.h"
#include "Business/Home/VW/transcation/PXMQuickDealVW.h"
#include "Business/Quotation/DTO/PXMSubmitDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailOperationVW.h"
#include "Business/Quotation/VW/detail/change/PXMMarketChangeSearchListView.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Business/Trade/VW/Position/PXMPositionListView.h"
#include "ui/kit/ProgressHUD.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveNavigationView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveToolBarView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceForSelfView.h"
#include "Business/Other/Live/New/View/ORVELZegoLiveVoiceView.h"
#include "Business/Other/Share/VC/PXMPassOnLinkVC.h"
#include "support/PXMLiveStreamManagerTestAccess.h"
#include "support/TestBrokerAccountCards.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/PXMSystemProfile.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "ui/collection/CollectionView.h"
#include "net/HttpTask.h"
#include "sdk/CallLog.h"
#include "sdk/RealtimeEngineStandIn.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "support/TestBrokerRealtimeRooms.h"
#include "support/TestBrokerVideoClip.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/VideoPlayerView.h"
#include "ui/kit/AudioSession.h"
#include "ui/kit/RecordPermissionPrompt.h"
#include "ui/scroll/ScrollView.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The broker keeps these ids as numbers, while links, topics and stream ids are built from text,
// so they are converted once here.
const std::string kLiving = std::to_string(TestBrokerLive::kLivingRecordId);
const std::string kNotice = std::to_string(TestBrokerLive::kNoticeRecordId);
const std::string kEnded = std::to_string(TestBrokerLive::kEndedRecordId);

// The real-time room against the broker, on the manual clock, reached by
// its link as the live list opens it.
class RealtimeRoomIntegrationTest : public LaunchedAppTest {
protected:
    // The launch is signed out in both cases and its queued work is drained before the token
    // changes. Signing in is thus a separate step after the launch, the same one a test can take
    // later from inside a room.
    void start(bool signedIn) {
        launchSignedOut();
        core::RunLoop::main().drain();
        if (signedIn) signIn();
    }
    // Only the token is handed over; the user object comes later with the broker's answer, so the
    // wait is for the user. The final settle lets the requests that a new user sets off finish
    // before the test goes on.
    void signIn() {
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerUsers::kSampleUserId));
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
        settle();
    }
    // Failures are noted with EXPECT because ASSERT returns without a value and cannot be used in
    // a function that returns one. The result may therefore be null or another record's room, and
    // callers assert on it before using it.
    std::shared_ptr<ORVELLiveViewController> open(const std::string& recordId) {
        EXPECT_TRUE(PXMRouter::openURLString("vexlin://qzr/app/live/broadcast?recordId=" + recordId));
        // Having a room on top is not enough when a test opens a second one, so the record id is
        // compared as well. The navigation view tells that the room has been built, which happens
        // only after its start-up answers.
        advanceUntil([&recordId] {
            const auto shown = top<ORVELLiveViewController>();
            return shown && shown->recordId() == recordId && shown->navigationView() != nullptr;
        });
        settle();
        auto room = top<ORVELLiveViewController>();
        EXPECT_TRUE(room && room->recordId() == recordId);
        return room;
    }
    // Brings the application to rest without letting time pass: the running requests finish, then
    // five rounds run the queued work and the timers already due, since an answer may queue work
    // that queues more. The layout pass at the end makes the frames current, which taps and
    // position checks rely on.
    void settle() {
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        for (int turn = 0; turn < 5; ++turn) {
            core::RunLoop::main().drain();
            advance(0);
        }
        // The rounds above may have sent new requests, so the running ones are waited for a second
        // time.
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        CommonKit::keyWindow()->layoutIfNeeded();
    }
    // The clock goes one interval at a time, with the requests of each tick answered before the
    // next. One long advance would fire several ticks with their answers still open, and counts
    // and covers would no longer belong to a known tick.
    void ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            advance(ORVELLiveViewController::kTimerIntervalMs);
            waitFor([] { return net::HttpTask::runningCount() == 0; });
        }
        settle();
    }
    // The symbol sheet the markets button opens; nullptr when none shows.
    std::shared_ptr<ORVELZegoQuotationChangeSheet> tapMarkets(ui::EventDriver& driver, ORVELLiveViewController& room) {
        // A tap that hits nothing ends the helper at once; otherwise the wait would be for a sheet
        // that nobody asked for.
        if (!driver.tap(*room.marketView())) return nullptr;
        advanceUntil([] {
            return popup<ORVELZegoQuotationChangeSheet>() && popup<ORVELZegoQuotationChangeSheet>()->isPresented();
        });
        settle();
        return popup<ORVELZegoQuotationChangeSheet>();
    }
    // Looks at the direct children of the room's view and gives nullptr when none is a cover,
    // which is the normal state of a room on air.
    static std::shared_ptr<ORVELZegoLiveEndBlurView> cover(ORVELLiveViewController& room) {
        for (const auto& subview : room.view()->subviews()) {
            if (auto found = std::dynamic_pointer_cast<ORVELZegoLiveEndBlurView>(subview)) return found;
        }
        return nullptr;
    }
    // The placeholder lets a test compare one string for both cases, cover or no cover, and keeps
    // a failed expectation readable without touching a null view.
    static std::string coverTitle(ORVELLiveViewController& room) {
        const auto shown = cover(room);
        return shown ? shown->titleLabel()->text() : std::string("(none)");
    }
    // The paths asked since the first from requests were recorded.
    static std::vector<std::string> paths(std::size_t from) {
        // Callers note the size of the request list first and pass it as the start. With 12
        // requests noted and 15 recorded now, the paths of indexes 12 to 14 come back; an
        // unchanged size gives an empty list.
        std::vector<std::string> seen;
        const auto& requests = broker().requests();
        for (std::size_t index = from; index < requests.size(); ++index) seen.push_back(requests[index].recorded.path);
        return seen;
    }
    static long count(const std::vector<std::string>& list, const std::string& item) {
        return std::count(list.begin(), list.end(), item);
    }
    // The first view of the class in the tree, depth first.
    template <class Found>
    static std::shared_ptr<Found> findView(const std::shared_ptr<ui::View>& root) {
        // The root itself is tested before its children. It must not be null: the cast would
        // merely fail, but the loop below reads the root's children.
        if (auto found = std::dynamic_pointer_cast<Found>(root)) return found;
        for (const auto& child : root->subviews()) {
            if (auto found = findView<Found>(child)) return found;
        }
        return nullptr;
    }
    // Asked for anew at each use instead of being kept in a variable, because the engine goes away
    // when the last room leaves and the result is then null.
    static std::shared_ptr<sdk::RealtimeEngineStandIn> engine() { return sdk::RealtimeEngineStandIn::current(); }
    // Until the room's chat connection listens on the destination.
    static void waitForSubscription(const std::string& destination) {
        // Tests call this before they push an event, so that somebody is listening when it goes
        // out. The list is fetched again on each poll, because the connection is made while the
        // wait runs.
        waitFor([&destination] {
            const auto subscriptions = broker().chat().subscriptions();
            return std::any_of(subscriptions.begin(), subscriptions.end(), [&destination](const auto& subscription) {
                return subscription.destination == destination;
            });
        });
    }
};

// The three start-up answers come before the one build and the room login,
// which joins with the user's token and never logs it.
TEST_F(RealtimeRoomIntegrationTest, OpeningJoinsTheEngineRoomOnceAllThreeAnswered) {
    std::vector<std::string> lines;
    // Recording begins before the launch, so the search for the token further down covers the
    // sign-in as well as the login to the room.
    core::Log::setSink([&lines](core::LogLevel, std::string_view, std::string_view message) { lines.emplace_back(message); });
    start(true);
    // Noted after the sign-in, so that requests made by the launch and by the new user do not mix
    // with those of the room.
    const std::size_t before = broker().requests().size();
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    core::Log::setSink(nullptr);

    const auto seen = paths(before);
    // Gives the position of the first request for a path. A path that was not asked yields the
    // length of the list, so a missing start-up request fails the comparisons: with 9 requests and
    // the count at position 5, 9 < 5 is false.
    const auto at = [&seen](const char* path) { return std::find(seen.begin(), seen.end(), path) - seen.begin(); };
    EXPECT_LT(at("/live/recordDetail"), at("/live/increaseCount")) << "the timer starts with the build";
    EXPECT_LT(at("/im/houseMasterFlag"), at("/live/increaseCount"));
    EXPECT_LT(at("/live/zegoToken"), at("/live/increaseCount"));
    // A single detail request shows two things: the start-up asked for the record once, and the
    // timer has not yet reached its first refresh.
    EXPECT_EQ(count(seen, "/live/recordDetail"), 1);
    EXPECT_EQ(count(seen, "/live/addPageviews"), 1);
    EXPECT_EQ(broker().live().watchReports(), (std::vector<std::string>{"IN"}));

    ASSERT_TRUE(engine());
    EXPECT_EQ(engine()->joinedRoom(), kLiving);
    const std::string token = TestBrokerLive::roomTokenOf(TestBrokerUsers::kSampleUserId);
    EXPECT_EQ(engine()->token(), token);
    // Both stream names begin with the room's id. The played one ends in the host's fixed suffix,
    // while the one to publish carries the viewer's own id, so that two viewers never share a
    // name.
    EXPECT_EQ(room->liveManager()->playStreamId(), kLiving + "_10099");
    EXPECT_EQ(room->liveManager()->publishStreamId(), kLiving + "_" + TestBrokerUsers::kSampleUserId + "_cohost");
    // The token is looked for as a part of each line, so one embedded in a longer call or message
    // is found too.
    for (const auto& call : sdk::CallLog::shared().calls()) EXPECT_EQ(call.find(token), std::string::npos) << call;
    for (const auto& line : lines) EXPECT_EQ(line.find(token), std::string::npos) << line;

    EXPECT_EQ(room->navigationView()->hosterNicknameLabel()->text(), "Hana Host");
    EXPECT_EQ(room->navigationView()->peopleNumTextLabel()->text(), "1,200");
    // The number shown is the record's base plus the engine's count: 1,200 before any report, and
    // 1,200 + 40 = 1,240 after it.
    engine()->raiseOnlineUserCount(40);
    EXPECT_EQ(room->navigationView()->peopleNumTextLabel()->text(), "1,240");
    EXPECT_FALSE(cover(*room)) << "the room on air has no cover";

    // State 1 with error code 0 is what the room takes for a successful login. The test raises it
    // by hand, and the JOIN message is the room's reaction to it.
    engine()->raiseRoomState(1, 0);
    waitFor([] { return broker().live().sentMessages().size() == 1; });
    EXPECT_EQ(broker().live().sentMessages()[0]["messageType"], "JOIN") << "a signed-in join is announced";
}

// The cover follows whichever came last, the record or the engine.
TEST_F(RealtimeRoomIntegrationTest, TheCoverFollowsTheRecordAndTheEngine) {
    start(true);
    const auto notice = open(kNotice);
    ASSERT_TRUE(notice);
    EXPECT_EQ(coverTitle(*notice), "The live has not started yet");
    EXPECT_TRUE(notice->isLiveNotStartOrEnded());
    // The first argument tells the direction of the change: 0 brings the stream, 1 further down
    // takes it away. The id has to be the one the room plays for the host, made of the room's id
    // and the host's suffix.
    engine()->raiseStreamUpdate(0, {{kNotice + "_10099", "Host", ""}});
    EXPECT_EQ(coverTitle(*notice), "(none)") << "the host's stream starts the live at once";
    // The record is refreshed on the fifth tick. It still says that the live is to come, so the
    // cover returns although the stream was there a moment ago.
    ticks(5);
    EXPECT_EQ(coverTitle(*notice), "The live has not started yet") << "a later record still announced";

    const auto living = open(kLiving);
    ASSERT_TRUE(living);
    EXPECT_EQ(coverTitle(*living), "(none)");
    // No tick passes before the check, so the record still describes a running live, and the ended
    // cover can come from the engine's report alone.
    engine()->raiseStreamUpdate(1, {{kLiving + "_10099", "Host", ""}});
    EXPECT_EQ(coverTitle(*living), "The host has ended the live");

    const auto ended = open(kEnded);
    ASSERT_TRUE(ended);
    EXPECT_EQ(coverTitle(*ended), "The host has ended the live");
    EXPECT_EQ(cover(*ended)->timeLabel()->text(), "Duration  01:00:00");
    // Another refresh of the record must leave the ended cover in place rather than remove it or
    // change its words.
    ticks(5);
    EXPECT_EQ(coverTitle(*ended), "The host has ended the live") << "shown again on every record";
}

// A room leaves once, whether popped or pushed out by a newer room.
TEST_F(RealtimeRoomIntegrationTest, TheLeaveStepsRunOnceWhenPoppedOrReplaced) {
    start(true);
    const auto first = open(kLiving);
    ASSERT_TRUE(first);
    // The first room is still open when the second link comes in. Its pointer is kept, so its
    // state can be read after it has gone from the stack.
    const auto second = open(kNotice);
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->hasLeft()) << "the older room left the stack";
    const auto& stack = second->navigationController()->viewControllers();
    // The lambda returns a pointer that counts as true when the cast succeeds, so the result is
    // the number of rooms in the stack: the newer one.
    EXPECT_EQ(std::count_if(stack.begin(), stack.end(),
                            [](const auto& screen) { return std::dynamic_pointer_cast<ORVELLiveViewController>(screen); }),
              1);
    // One OUT belongs to the replaced room. The pop below adds the second, and the last check of
    // the test makes sure that neither room reports again later.
    EXPECT_EQ(count(broker().live().watchReports(), "OUT"), 1);

    second->navigationController()->popViewController(false);
    advanceUntil([&second] { return second->hasLeft(); });
    settle();
    EXPECT_EQ(count(broker().live().watchReports(), "OUT"), 2);
    EXPECT_FALSE(engine()) << "the engine was destroyed";
    // The count is read after the leave. A timer still running would raise it by 3 during the
    // following ticks.
    const int64_t ticked = second->count();
    ticks(3);
    EXPECT_EQ(second->count(), ticked) << "the timer ended";
    EXPECT_EQ(count(broker().live().watchReports(), "OUT"), 2);
}

// Another device's login puts the user out: the alert stays until Back.
TEST_F(RealtimeRoomIntegrationTest, AKickOutLeavesTheRoomAfterBack) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    // The same state with an unrelated code comes first, which shows that the code decides about
    // the alert and not the state alone.
    engine()->raiseRoomState(6, 1000);
    settle();
    EXPECT_FALSE(popup<PXMAlertVW>()) << "another code is no kick-out";
    engine()->raiseRoomState(6, ORVELZegoLiveManager::kKickOutErrorCode);
    settle();
    const auto alert = popup<PXMAlertVW>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->content(), "You are watching this live on another device.");
    // With one button there is no way to dismiss the alert and stay in the room.
    ASSERT_EQ(alert->buttons().size(), 1u);
    EXPECT_EQ(alert->buttons()[0]->currentTitle(), "Back");
    alert->buttons()[0]->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The button's action starts the leave, which takes some time on the clock, so the test waits
    // for the flag before it reads the last report.
    advanceUntil([&room] { return room->hasLeft(); });
    settle();
    EXPECT_EQ(broker().live().watchReports().back(), "OUT");
}

// Locking leaves the engine room; unlocking joins it again with the same login.
TEST_F(RealtimeRoomIntegrationTest, LockingLeavesAndUnlockingJoinsAgain) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    // Nothing is settled between the lock, the unlock and the checks, so the engine has to leave
    // and join while the change is being reported, not in some later turn of the loop.
    ui::Application::shared().setProtectedDataAvailable(false);
    EXPECT_FALSE(engine()->joinedRoom());
    ui::Application::shared().setProtectedDataAvailable(true);
    EXPECT_EQ(engine()->joinedRoom(), kLiving);
    // The room's id and token must have survived the lock, since the second login uses them again.
    EXPECT_EQ(engine()->token(), TestBrokerLive::roomTokenOf(TestBrokerUsers::kSampleUserId));
}

// Locking while on the air ends the turn as the sheet's end does: the
// server is told, publishing stops and the own tile goes.
TEST_F(RealtimeRoomIntegrationTest, LockingWhileOnTheAirEndsTheOwnTurn) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    // The acceptance comes through this queue, so the connection has to listen there before the
    // broker pushes it.
    waitForSubscription(std::string("/queue/mic_") + TestBrokerUsers::kSampleUserId);
    const auto sheet = room->guestSheet();
    // The sheet's action is called directly, without showing the sheet; the request and the states
    // after it do not depend on its being on screen.
    sheet->buttonTapped();
    settle();
    ASSERT_EQ(broker().live().micRecords().size(), 1u);
    const int64_t record = broker().live().micRecords().front().id;
    broker().live().pushMicEvent(record, "ACCEPT");
    waitFor([&sheet] { return sheet->status() == ORVELZegoGuestsSheet::kStatusCalling; });
    // The own tile waits until the market button has moved out of its way, so the status turns to
    // calling before the tile can be seen.
    advance(ORVELLiveViewController::kVoiceTileSeconds * 1000);
    settle();
    ASSERT_TRUE(room->isVoiceForSelfViewShown());
    ASSERT_TRUE(engine()->publishingStream());

    ui::Application::shared().setProtectedDataAvailable(false);
    settle();
    // Hiding the tile takes time on the clock too. Without this advance the check below would
    // still find it on its way out.
    advance(ORVELLiveViewController::kVoiceTileSeconds * 1000);
    settle();
    EXPECT_EQ(broker().live().micRequests().back(), "/live/mic/end");
    EXPECT_EQ(broker().live().micRecords().front().state, TestBrokerLive::MicState::ended);
    // Sheet, engine, tile and toolbar each keep a part of the turn, so each is checked for being
    // back at its first state.
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusRequest);
    EXPECT_FALSE(engine()->publishingStream());
    EXPECT_FALSE(room->isVoiceForSelfViewShown());
    EXPECT_EQ(room->toolBarView()->status(), ORVELZegoGuestsSheet::kStatusRequest);
    EXPECT_FALSE(engine()->joinedRoom());
    // The application object is shared by the process; left locked, it would pass that state on to
    // the next test.
    ui::Application::shared().setProtectedDataAvailable(true);
}

// A signed-out visitor watches; signing in inside the room reports "IN",
// asks the host flag and joins again as the user, without a second build.
TEST_F(RealtimeRoomIntegrationTest, SigningInInsideTheRoomJoinsAgainAsTheUser) {
    start(false);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    EXPECT_TRUE(broker().live().watchReports().empty());
    EXPECT_EQ(requestsTo("/im/houseMasterFlag"), 0);
    EXPECT_EQ(engine()->token(), "rt-token-guest");
    // Kept to compare the view's identity at the end. A second build would make a new chat view
    // and lose the rows of the old one.
    const auto chat = room->chatView();

    room->doubleTapAt(ui::Point{100, 400});
    settle();
    EXPECT_TRUE(popup<PXMAlertVW>()) << "likes need a signed-in user";
    EXPECT_EQ(room->repeatLikeCount(), 0);
    // The alert is cleared before the sign-in, so that it does not lie over the room afterwards.
    removeAlerts();

    signIn();
    EXPECT_EQ(broker().live().watchReports(), (std::vector<std::string>{"IN"}));
    // No such request was made while signed out, as checked above, so exactly one means that the
    // sign-in asked for the flag and asked once.
    EXPECT_EQ(requestsTo("/im/houseMasterFlag"), 1);
    EXPECT_EQ(engine()->token(), TestBrokerLive::roomTokenOf(TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(room->chatView(), chat) << "the room is not built again";
}

// The timer's schedule over its first two minutes.
TEST_F(RealtimeRoomIntegrationTest, TheTimerRunsItsSchedule) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    struct Seen {
        int64_t tick;
        int baseCounts;
        int details;
        long heartbeats;
        int watchTasks;
    };
    const int baseAtStart = requestsTo("/live/increaseCount");
    const int detailsAtStart = requestsTo("/live/recordDetail");
    // The build itself makes the first count request, before the timer has waited a single
    // interval. The table below includes that request.
    EXPECT_EQ(baseAtStart, 1) << "the first tick comes at once";
    // Columns are the tick and the totals by then. Counting comes once at the start and then every
    // 10 ticks, so tick 120 has 1 + 120 / 10 = 13. The record comes every 5 ticks: 120 / 5 = 24.
    // Heartbeats come every 30: 120 / 30 = 4. The watch task is reported by tick 60 and has not
    // been repeated by tick 120.
    const Seen table[] = {{5, 1, 1, 0, 0}, {10, 2, 2, 0, 0}, {30, 4, 6, 1, 0}, {60, 7, 12, 2, 1}, {120, 13, 24, 4, 1}};
    for (const auto& row : table) {
        // The rows name absolute ticks, so only the difference is run: after the row for 10, the
        // one for 30 needs 20 more.
        ticks(static_cast<int>(row.tick - room->count()));
        EXPECT_EQ(room->count(), row.tick);
        // The request of the build is already part of the starting value; adding 1 puts it back
        // into the total that the table states.
        EXPECT_EQ(requestsTo("/live/increaseCount") - baseAtStart + 1, row.baseCounts) << "tick " << row.tick;
        EXPECT_EQ(requestsTo("/live/recordDetail") - detailsAtStart, row.details) << "tick " << row.tick;
        EXPECT_EQ(count(broker().live().watchReports(), "HEARTBEAT"), row.heartbeats) << "tick " << row.tick;
        EXPECT_EQ(static_cast<int>(broker().live().watchTasks().size()), row.watchTasks) << "tick " << row.tick;
    }
}

// Likes come in combos sent as one batch half a second after the last.
TEST_F(RealtimeRoomIntegrationTest, LikesAreSentAsOneBatchPerCombo) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    // The record comes with likes from others, so the total in the title bar is checked against
    // this number plus the own taps.
    const int64_t likesBefore = room->detailModel()->repeatableSupportCount;
    // The double tap opens the combo and counts as one like. While the combo is open a single tap
    // is enough for each further one, hence ×2 here and ×3 after the next.
    room->doubleTapAt(ui::Point{100, 400});
    room->singleTapAt(ui::Point{100, 400});
    ASSERT_TRUE(room->repeatLikeCountLabel());
    EXPECT_EQ(room->repeatLikeCountLabel()->text(), "×2");
    room->singleTapAt(ui::Point{110, 380});
    EXPECT_EQ(room->repeatLikeCountLabel()->text(), "×3");
    EXPECT_EQ(room->navigationView()->likeNumTextLabel()->text(), std::to_string(likesBefore + 3));
    // The first check stands one millisecond before the batch is due and the second exactly on it,
    // which pins the delay to kLikeBatchMs after the last tap.
    advance(ORVELLiveViewController::kLikeBatchMs - 1);
    settle();
    EXPECT_EQ(requestsTo("/live/repeatSupport"), 0);
    advance(1);
    settle();
    EXPECT_EQ(requestsTo("/live/repeatSupport"), 1);
    EXPECT_EQ(broker().live().likesOf(TestBrokerLive::kLivingRecordId), 3);
    EXPECT_TRUE(room->repeatLikeCountLabel()->isHidden());

    // A new combo is opened and the room is left before its batch is due. The number of requests
    // must stay at 1 even after the full delay.
    room->doubleTapAt(ui::Point{100, 400});
    room->navigationController()->popViewController(false);
    advanceUntil([&room] { return room->hasLeft(); });
    advance(ORVELLiveViewController::kLikeBatchMs);
    settle();
    EXPECT_EQ(requestsTo("/live/repeatSupport"), 1) << "leaving mid-combo sends none";
}

// Under the cover a double tap does nothing.
TEST_F(RealtimeRoomIntegrationTest, NoLikesUnderTheCover) {
    start(true);
    const auto room = open(kNotice);
    ASSERT_TRUE(room);
    // The user is signed in, so a missing like comes from the cover and not from the sign-in
    // check, which would have raised an alert.
    room->doubleTapAt(ui::Point{100, 400});
    EXPECT_EQ(room->repeatLikeCount(), 0);
    EXPECT_FALSE(popup<PXMAlertVW>());
}

// What the room's chat makes of the feed, message by message.
TEST_F(RealtimeRoomIntegrationTest, TheChatShowsTheFeedByItsRules) {
    using Json = nlohmann::ordered_json;
    // Builds one message as the chat's topic carries it. A null type leaves the key out of the
    // object altogether, which is what the case of the typeless message needs.
    const auto said = [](const char* id, const char* type, const char* text) {
        Json message = {{"id", id}, {"roomId", kLiving}, {"content", text}, {"nickname", "Pat"}, {"level", "-1"}};
        if (type) message["messageType"] = type;
        return message;
    };
    struct Case {
        const char* name;
        std::vector<Json> feed;
        std::vector<std::string> rows;  // type:content, bottom last
        int gifts;
        int micCounts;
    };
    const std::vector<Case> cases = {
        {"a join gives way to the next row", {said("1", "JOIN", ""), said("2", "TEXT", "hi")}, {"TEXT:hi"}, 0, 0},
        {"two joins leave the later", {said("1", "JOIN", "a"), said("2", "JOIN", "b")}, {"JOIN:b"}, 0, 0},
        {"gifts and counts make no rows",
         {said("1", "TEXT", "x"), said("2", "GIFT", ""), said("3", "MIC_COUNT", "")},
         {"TEXT:x"},
         1,
         1},
        {"a typeless message is a text row", {said("1", nullptr, "plain")}, {":plain"}, 0, 0},
        {"shares and follows are rows", {said("1", "SHARE", ""), said("2", "FOLLOW", "")}, {"SHARE:", "FOLLOW:"}, 0, 0},
    };
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    const auto chat = room->chatView();
    ASSERT_TRUE(chat);
    // A signed-in room listens to the chat's topic and to the viewer's microphone queue. Messages
    // published before that would find no listener.
    waitFor([] { return broker().chat().subscriptions().size() >= 2; });
    int gifts = 0;
    int micCounts = 0;
    // Assigning these blocks replaces the ones the chat had, so gifts and microphone counts are
    // tallied here for the rest of the test.
    chat->receivedGiftMessageBlock = [&gifts](const PXMConversationDTO&) { ++gifts; };
    chat->receivedMicCountMessageBlock = [&micCounts](const PXMConversationDTO&) { ++micCounts; };
    for (const auto& test : cases) {
        // Empties the chat between cases by withdrawing each row. The loop runs over a copy,
        // because every withdrawal changes the list that the chat holds, and iterating over that
        // list directly would break.
        for (const auto& row : std::vector<PXMConversationDTO>(chat->chatDatas())) chat->receiveBlockedMessage(row);
        ASSERT_TRUE(chat->chatDatas().empty());
        gifts = 0;
        micCounts = 0;
        // The messages take the way of real ones, as text through the broker's topic, so
        // connection and parsing are part of the test.
        for (const auto& message : test.feed) broker().chat().publishTo("/topic/new_message_" + kLiving, message.dump());
        const auto shownRows = [&chat] {
            std::vector<std::string> shown;
            for (const auto& row : chat->chatDatas()) {
                // Type and content are optional, and a missing one turns into an empty string; the
                // typeless message therefore reads ":plain".
                shown.push_back(row.messageType.value_or("") + ":" + row.content.value_or(""));
            }
            return shown;
        };
        // The wait ends as soon as the expected state is reached. Settling and reading again
        // afterwards catches a row or a call that comes too many.
        waitFor([&] { return shownRows() == test.rows && gifts == test.gifts && micCounts == test.micCounts; });
        settle();
        const auto rows = shownRows();
        EXPECT_EQ(rows, test.rows) << test.name;
        EXPECT_EQ(gifts, test.gifts) << test.name;
        EXPECT_EQ(micCounts, test.micCounts) << test.name;
        // The table is compared apart from the data, since a list that was changed without telling
        // the table would show the wrong number of rows.
        EXPECT_EQ(chat->table()->numberOfRowsInSection(0), static_cast<int>(test.rows.size())) << test.name;
    }
}

// A withdrawn message takes only its own row, and a late history keeps the
// live rows it does not hold.
TEST_F(RealtimeRoomIntegrationTest, WithdrawnMessagesAndALateHistoryKeepTheRestOfTheChat) {
    using Json = nlohmann::ordered_json;
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    const auto chat = room->chatView();
    // Makes a message object for direct delivery to the chat; the topic is left out, so the order
    // of arrival is in the test's hands.
    const auto text = [](const char* id, const char* content) {
        return Json{{"id", id}, {"roomId", kLiving}, {"messageType", "TEXT"}, {"content", content}, {"level", "-1"}};
    };
    const auto contents = [&chat] {
        std::vector<std::string> shown;
        for (const auto& row : chat->chatDatas()) shown.push_back(row.content.value_or(""));
        return shown;
    };
    // The room's own history is in before the scripted rows come.
    waitFor([] { return requestsTo("/im/lastList") == 1 && net::HttpTask::runningCount() == 0; });
    settle();
    // The rows that the room loaded itself are the baseline. The expectations below are built
    // around them instead of assuming an empty chat.
    const std::vector<std::string> said = contents();
    ASSERT_FALSE(said.empty()) << "the room said something before";
    // Takes the rows by value and appends to that copy, so the baseline stays as it is and can be
    // used in several expectations.
    const auto after = [](std::vector<std::string> rows, const std::vector<std::string>& more) {
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    // An empty history must not clear the chat: the baseline still leads the expected rows in the
    // checks that follow.
    chat->receiveHistory({});
    for (const auto& message : {text("A", "one"), text("B", "two"), text("C", "three")}) {
        chat->receiveNewMessage(*PXMBaseDTO::modelWithJSON<PXMConversationDTO>(message));
    }
    // A withdrawal carries the id and the room but no content, so the row has to be found by its
    // id.
    chat->receiveBlockedMessage(*PXMBaseDTO::modelWithJSON<PXMConversationDTO>(Json{{"id", "B"}, {"roomId", kLiving}}));
    EXPECT_EQ(contents(), after(said, {"one", "three"})) << "the room's other rows stay";
    chat->receiveBlockedMessage(*PXMBaseDTO::modelWithJSON<PXMConversationDTO>(Json{{"roomId", kLiving}}));
    EXPECT_EQ(contents(), after(said, {"one", "three"})) << "no id takes nothing";

    // "one" is both live and part of this history. It appears once, at its place in the history,
    // so the order becomes "earlier", "one", the baseline, and then "three", which the history
    // does not hold.
    chat->receiveHistory({*PXMBaseDTO::modelWithJSON<PXMConversationDTO>(text("H", "earlier")),
                          *PXMBaseDTO::modelWithJSON<PXMConversationDTO>(text("A", "one"))});
    EXPECT_EQ(contents(), after(after({"earlier", "one"}, said), {"three"})) << "history first, then live rows";
}

// New rows follow a user at the bottom and leave one who scrolled up.
TEST_F(RealtimeRoomIntegrationTest, NewRowsFollowOnlyAUserAtTheBottom) {
    using Json = nlohmann::ordered_json;
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    const auto chat = room->chatView();
    const auto& table = chat->table();
    // Hands a row to the chat directly, with the index as its id, so that each added row counts as
    // a new message.
    const auto add = [&chat](int index) {
        chat->receiveNewMessage(*PXMBaseDTO::modelWithJSON<PXMConversationDTO>(
            Json{{"id", std::to_string(index)}, {"messageType", "TEXT"}, {"content", "row " + std::to_string(index)}}));
    };
    chat->receiveHistory({});
    // The rows are there to make the content taller than the list. Without that there would be
    // nothing to scroll and both halves of the test would mean nothing.
    for (int index = 0; index < 20; ++index) add(index);
    advance(1000);
    settle();
    // Asks the chat's own rule with the table's present numbers, so the test and the view agree on
    // what being at the bottom means.
    const auto atBottom = [&table] {
        return ORVELZegoLiveChatView::needAutoScrollToBottom(table->contentOffset().y, table->bounds().height(),
                                                             table->contentInset().bottom, table->contentSize().height);
    };
    ASSERT_TRUE(atBottom()) << table->contentOffset().y << " + " << table->bounds().height() << " of "
                            << table->contentSize().height;
    // A row added at the bottom makes the content taller, so following it has to raise the offset
    // above this value.
    const double bottomOffset = table->contentOffset().y;
    add(20);
    advance(1000);
    settle();
    EXPECT_GT(table->contentOffset().y, bottomOffset) << "followed to the new row";

    // Moves the list far enough up that the chat's rule no longer counts the user as being at the
    // bottom.
    table->setContentOffset(ui::Point{0, table->contentOffset().y - 150}, false);
    // Read back from the table instead of computed, so the comparison starts from the offset that
    // the table really took.
    const double scrolledUp = table->contentOffset().y;
    add(21);
    advance(1000);
    settle();
    EXPECT_DOUBLE_EQ(table->contentOffset().y, scrolledUp) << "a user reading older rows stays put";
}

// A crowd chatting at 200 messages a second: none is lost or out of place,
// and the list follows the crowd to its newest message, whole at its foot.
TEST_F(RealtimeRoomIntegrationTest, AChatBurstArrivesInOrderAndEndsWithTheNewestShownWhole) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    const auto chat = room->chatView();
    ASSERT_TRUE(chat);
    waitFor([] { return broker().chat().subscriptions().size() >= 2; });
    // The room has rows of its own; the burst is measured from this index on.
    const std::size_t before = chat->chatDatas().size();
    constexpr int kBurst = 400;
    // 400 messages at 200 a second take two seconds. The three steps of one second below cover
    // them and leave one to spare.
    broker().live().startChatBurst(kLiving, kBurst, 200);
    for (int second = 0; second < 3; ++second) advance(1000);
    waitFor([&chat, before] { return chat->chatDatas().size() == before + kBurst; });
    advance(1000);
    settle();
    std::vector<std::string> burst;
    // Only the rows behind the baseline are collected. Comparing them with the full expected list
    // finds a lost, a doubled and a misplaced message alike.
    for (std::size_t index = before; index < chat->chatDatas().size(); ++index) {
        burst.push_back(chat->chatDatas()[index].content.value_or(""));
    }
    std::vector<std::string> expected;
    for (int index = 1; index <= kBurst; ++index) expected.push_back("Burst " + std::to_string(index));
    EXPECT_EQ(burst, expected);
    const auto& table = chat->table();
    ASSERT_EQ(table->numberOfRowsInSection(0), static_cast<int>(chat->chatDatas().size()));
    // The table gives no cell for a row that is out of sight, so a null result here means that the
    // list did not follow to its last row.
    const auto last = std::dynamic_pointer_cast<ORVELZegoLiveChatCell>(
        table->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(table->numberOfRowsInSection(0) - 1, 0)));
    ASSERT_TRUE(last) << "the newest message shows; the list stands at " << table->contentOffset().y << " of "
                      << table->contentSize().height;
    EXPECT_NE(last->contentTextLabel()->text().find("Burst 400"), std::string::npos) << last->contentTextLabel()->text();
    EXPECT_FALSE(last->isHidden());
    EXPECT_DOUBLE_EQ(last->alpha(), 1);
    // Both rectangles are converted with a null target, which brings them into the same outer
    // coordinates; without that, the cell's frame and the list's could not be compared.
    const ui::Rect listArea = table->convertRectTo(table->bounds(), nullptr);
    const ui::Rect bubble = last->textBackgroundView()->convertRectTo(last->textBackgroundView()->bounds(), nullptr);
    // The usable foot lies above the lower edge by the bottom inset. With an edge at 700 and an
    // inset of 50 it is 650, and the bubble may end at 650.5 at most, half a point being left for
    // rounding.
    const double foot = listArea.maxY() - table->contentInset().bottom;
    EXPECT_GE(bubble.minY(), listArea.minY());
    EXPECT_LE(bubble.maxY(), foot + 0.5);
    // Bounds the bubble from the other side too: a gap below the newest message larger than the
    // follow slack would mean that the list went too far or stopped early.
    EXPECT_GE(bubble.maxY(), foot - ORVELZegoLiveChatView::kFollowSlack);
}

// Home's live tile shows while the live index names a room and opens it.
TEST_F(RealtimeRoomIntegrationTest, HomesLiveTileFollowsTheIndexAndOpensTheRoom) {
    start(true);
    // The tile follows the index's 30-s poll, which the process-wide service
    // started on the clock of whichever test first used it.
    PXMLiveStreamManagerTestAccess::restartPolling();
    const auto window = CommonKit::keyWindow();
    settle();
    const auto row = findView<PXMMainpageActivityCell>(window->view());
    ASSERT_TRUE(row) << "Home shows its activities row";
    // The row exists before the live index has answered, so the flag is waited for before the tile
    // is looked up.
    waitFor([&row] { return row->showLive(); });
    const auto tile = findView<PXMMainpageActivityLiveCollectionCell>(row->collection());
    ASSERT_TRUE(tile);
    // The tap goes through the window's touch dispatcher, so the tile has to be where a finger
    // would reach it.
    ui::EventDriver driver(window->touchDispatcher());
    ASSERT_TRUE(driver.tap(*tile));
    settle();
    advanceUntil([] { return top<ORVELLiveViewController>() != nullptr; });
    const auto room = top<ORVELLiveViewController>();
    ASSERT_TRUE(room) << "the tile opens the room";
    EXPECT_EQ(room->recordId(), kLiving);
    room->navigationController()->popViewController(false);
    advanceUntil([&room] { return room->hasLeft(); });
    settle();

    // The change takes effect with the next poll, so a whole poll interval passes before the
    // checks.
    broker().live().setIndexInfo(TestBrokerLive::IndexInfo::none);
    advance(PXMLiveStreamManager::kIndexPollIntervalMs);
    settle();
    EXPECT_FALSE(row->showLive());
    // The collection may keep the cell and hide it, or drop it. Both count as no tile, so the
    // check fails only for a cell that is present and visible.
    EXPECT_FALSE(findView<PXMMainpageActivityLiveCollectionCell>(row->collection()) &&
                 !findView<PXMMainpageActivityLiveCollectionCell>(row->collection())->isHidden())
        << "no room, no live tile";
    broker().live().setIndexInfo(TestBrokerLive::IndexInfo::living);
    advance(PXMLiveStreamManager::kIndexPollIntervalMs);
    settle();
    EXPECT_TRUE(row->showLive()) << "the tile comes back with the next room";
}

// The co-host road through the broker: the toolbar's button asks for the
// microphone, the sheet's request waits in the host's queue, the host's
// acceptance puts the viewer on the air with the own tile, and leaving the
// room ends the turn at the server.
TEST_F(RealtimeRoomIntegrationTest, ACohostRequestGoesOnTheAirAndLeavingEndsIt) {
    // Granted before the launch, so that the tap leads straight to the sheet and not to the
    // phone's microphone prompt.
    kit::AudioSession::shared().setRecordPermission(kit::RecordPermission::granted);
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->toolBarView());
    // The host's decisions come through this queue; the connection must listen there before the
    // first of them is pushed.
    waitForSubscription(std::string("/queue/mic_") + TestBrokerUsers::kSampleUserId);
    const auto window = CommonKit::keyWindow();
    ui::EventDriver driver(window->touchDispatcher());
    ASSERT_TRUE(driver.tap(*room->toolBarView()->guestsButton()));
    // The tap counts once the room's double tap for likes has given up.
    advanceUntil([] { return popup<ORVELZegoGuestsSheet>() && popup<ORVELZegoGuestsSheet>()->isPresented(); });
    settle();
    const auto sheet = popup<ORVELZegoGuestsSheet>();
    ASSERT_TRUE(sheet);
    // The broker starts with two people in the queue. The viewer's own request makes it 2 + 1 = 3,
    // which is the text waited for further down.
    EXPECT_EQ(sheet->subtitleLabel()->text(), "2 people are waiting");

    ASSERT_TRUE(driver.tap(*sheet->mainButton()));
    // Checked before anything is settled: the button has to be disabled by the tap itself, not by
    // the broker's answer.
    EXPECT_FALSE(sheet->mainButton()->isEnabled()) << "one request at a time";
    // This second tap falls on the disabled button. Its result is left unread, since the number of
    // requests at the broker is what matters.
    driver.tap(*sheet->mainButton());
    settle();
    ASSERT_EQ(broker().live().micRecords().size(), 1u) << "one request, however often the button is tapped";
    // A copy of the record as it was requested. The broker changes its own one later, so the state
    // at the end is read from the broker again.
    const auto record = broker().live().micRecords().front();
    EXPECT_EQ(sheet->micRecordId(), std::to_string(record.id));
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusWaiting);
    waitFor([&sheet] { return sheet->subtitleLabel()->text() == "3 people are waiting"; });
    EXPECT_FALSE(room->toolBarView()->guestStatusWaitingBubble()->isHidden());

    broker().live().pushMicEvent(record.id, "ACCEPT");
    waitFor([&sheet] { return sheet->status() == ORVELZegoGuestsSheet::kStatusCalling; });
    // The own tile comes once the market button has made room for it.
    advance(ORVELLiveViewController::kVoiceTileSeconds * 1000);
    settle();
    EXPECT_EQ(sheet->status(), ORVELZegoGuestsSheet::kStatusCalling);
    EXPECT_TRUE(room->isVoiceForSelfViewShown());
    EXPECT_FALSE(room->toolBarView()->guestStatusCallingBubble()->isHidden());
    EXPECT_EQ(engine()->publishingStream(),
              ORVELLiveViewController::publishStreamIdOf(kLiving, TestBrokerUsers::kSampleUserId));
    // Parsing runs with exceptions turned off: malformed text gives a discarded value, and the
    // check for an object fails the test in an orderly way.
    const auto extra = nlohmann::json::parse(engine()->streamExtraInfo(), nullptr, false);
    ASSERT_TRUE(extra.is_object());
    // The stream carries the id of the request, which lets the receivers tie the stream to its
    // turn in the queue.
    EXPECT_EQ(extra.value("guestMicRecordId", ""), std::to_string(record.id));

    // The host mutes from afar. The tile and the engine have to follow together, or the viewer
    // would seem silent and still be heard.
    broker().live().pushMicEvent(record.id, "CLOSE_MIC");
    waitFor([&room] { return room->voiceForSelfView()->isMute(); });
    EXPECT_TRUE(room->voiceForSelfView()->isMute());
    EXPECT_TRUE(engine()->isPublishAudioMuted());
    broker().live().pushMicEvent(record.id, "OPEN_MIC");
    waitFor([&room] { return !room->voiceForSelfView()->isMute(); });
    EXPECT_FALSE(room->voiceForSelfView()->isMute());
    EXPECT_FALSE(sheet->isMute());

    // The request for the turn is already in the list, so the check below asks for exactly one
    // more.
    const std::size_t before = broker().live().micRequests().size();
    // The sheet is closed before the room is popped, so that the leave starts from the room
    // itself.
    sheet->doDismissAlertAndSheetView();
    advanceUntil([&sheet] { return !sheet->isPresented(); });
    room->navigationController()->popViewController(false);
    advanceUntil([&room] { return room->hasLeft(); });
    settle();
    const auto& asked = broker().live().micRequests();
    ASSERT_EQ(asked.size(), before + 1);
    EXPECT_EQ(asked.back(), "/live/mic/end");
    EXPECT_EQ(broker().live().micRecords().front().state, TestBrokerLive::MicState::ended);
    // The audio session is shared, so the permission is taken back for the tests that follow.
    kit::AudioSession::shared().reset();
}

// A waiting request is taken back when the viewer leaves; a refused
// microphone keeps the sheet shut and explains why.
TEST_F(RealtimeRoomIntegrationTest, LeavingCancelsAWaitingRequestAndARefusedMicrophoneExplains) {
    // The refusal stands before the room asks, so no prompt comes up and the room has to explain
    // the closed sheet itself.
    kit::AudioSession::shared().setRecordPermission(kit::RecordPermission::denied);
    start(true);
    auto room = open(kLiving);
    ASSERT_TRUE(room);
    room->guests();
    settle();
    EXPECT_FALSE(popup<ORVELZegoGuestsSheet>());
    const auto alert = popup<PXMAlertVW>();
    ASSERT_TRUE(alert);
    removeAlerts();

    // The permission changes while the room stays open. The second attempt must read it anew
    // instead of remembering the refusal.
    kit::AudioSession::shared().setRecordPermission(kit::RecordPermission::granted);
    room->guests();
    settle();
    room->guestSheet()->buttonTapped();
    settle();
    // No acceptance is pushed, so the request is still waiting when the viewer leaves. That is why
    // the leave sends a cancel here, where a viewer on the air sends an end.
    ASSERT_EQ(room->guestSheet()->status(), ORVELZegoGuestsSheet::kStatusWaiting);
    room->guestSheet()->doDismissAlertAndSheetView();
    advanceUntil([&room] { return !room->guestSheet()->isPresented(); });
    room->navigationController()->popViewController(false);
    advanceUntil([&room] { return room->hasLeft(); });
    settle();
    EXPECT_EQ(broker().live().micRequests().back(), "/live/mic/cancel");
    EXPECT_EQ(broker().live().micRecords().front().state, TestBrokerLive::MicState::cancelled);
    kit::AudioSession::shared().reset();
}

// Asked for the first time, the co-host button puts up the phone's own
// microphone prompt; the person's answer there opens the co-host sheet or
// explains why it stays shut.
TEST_F(RealtimeRoomIntegrationTest, TheFirstCohostTapShowsTheMicrophonePromptAndItsAnswerDecides) {
    // Pairs the words on the prompt's button with the expected outcome; the same room serves both
    // passes.
    const struct {
        const char* answer;
        bool sheetOpens;
    } cases[] = {{"OK", true}, {"Don't Allow", false}};
    start(true);
    auto room = open(kLiving);
    ASSERT_TRUE(room);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        // Brings the permission back to not yet asked, so that the prompt appears in the second
        // pass as well, whatever the first one answered.
        kit::AudioSession::shared().reset();
        // The button is found by the text on screen, as a person finds it, and tapped in the
        // middle of the part that nothing covers.
        const auto cohost = shownElements(host::FlowSelector(BundleEx::localized("Living_Guests")));
        ASSERT_FALSE(cohost.empty());
        ui::EventDriver(CommonKit::keyWindow()->touchDispatcher()).tapAt(cohost.front().uncoveredFrame.center());
        settle();
        // The room waits to see whether the tap becomes a double tap, and half a second lets that
        // wait run out.
        advance(500);
        settle();
        EXPECT_TRUE(showsWhole(kit::RecordPermissionPrompt::title())) << ::testing::PrintToString(shownTexts());
        EXPECT_FALSE(popup<ORVELZegoGuestsSheet>()) << "nothing opens before the person answers";
        const auto answer = shownElements(host::FlowSelector(each.answer));
        ASSERT_FALSE(answer.empty()) << ::testing::PrintToString(shownTexts());
        ui::EventDriver(CommonKit::keyWindow()->touchDispatcher()).tapAt(answer.front().uncoveredFrame.center());
        advance(500);
        settle();
        EXPECT_FALSE(isShown(kit::RecordPermissionPrompt::title()));
        EXPECT_EQ(kit::AudioSession::shared().recordPermission(),
                  each.sheetOpens ? kit::RecordPermission::granted : kit::RecordPermission::denied);
        const auto sheet = popup<ORVELZegoGuestsSheet>();
        EXPECT_EQ(sheet != nullptr, each.sheetOpens);
        // Sheet and alert exclude each other: each answer has to bring up one of them and leave
        // the other away.
        EXPECT_EQ(popup<PXMAlertVW>() != nullptr, !each.sheetOpens) << "a refusal says why";
        // The sheet of the first pass would lie over the button that the second pass has to tap,
        // so it is closed first.
        if (sheet) {
            sheet->doDismissAlertAndSheetView();
            advanceUntil([&sheet] { return !sheet->isPresented(); });
        }
        removeAlerts();
        settle();
    }
    kit::AudioSession::shared().reset();
}

// Signed out, the co-host button asks for the sign-in first.
TEST_F(RealtimeRoomIntegrationTest, TheCohostButtonNeedsASignedInUser) {
    start(false);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    room->guests();
    settle();
    EXPECT_TRUE(popup<PXMAlertVW>());
    EXPECT_FALSE(popup<ORVELZegoGuestsSheet>());
    // The sign-in check stands before the sheet's first request, so nothing about the queue is
    // asked on behalf of a visitor.
    EXPECT_EQ(requestsTo("/live/getWaitMicCount"), 0);
}

// Following subscribes the host's column and tells the chat once, after the
// server took it; the record's later refreshes keep the follow.
TEST_F(RealtimeRoomIntegrationTest, FollowingTellsTheChatOnceTheServerTookIt) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->detailModel());
    // The broker stores a follow by the column's id, not by the room's, so it is taken from the
    // record.
    const int64_t column = room->detailModel()->columnId;
    room->follow();
    // The request has gone out but its answer has not been handled yet. No login state is raised
    // in this test either, so a JOIN cannot fill the list.
    EXPECT_EQ(broker().live().sentMessages().size(), 0u) << "nothing is said before the answer";
    settle();
    EXPECT_EQ(broker().live().subscriptionsOf(TestBrokerUsers::kSampleUserId).count(column), 1u);
    const auto& sent = broker().live().sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["messageType"], "FOLLOW");
    // The title bar holds a model of its own, which has to take the change over without waiting
    // for a new record.
    EXPECT_TRUE(room->navigationView()->mutableModel()->subscribeFlag);
    removeAlerts();
    // Enough ticks for one refresh of the record. The flag must then come from the server's data,
    // where the follow has been stored.
    ticks(ORVELLiveViewController::kDetailEveryTicks);
    EXPECT_TRUE(room->detailModel()->subscribeFlag);
}

// A refused follow keeps "+ Follow" and tells the chat nothing, and the
// viewer learns it was not made.
TEST_F(RealtimeRoomIntegrationTest, ARefusedFollowIsToldAndKeepsTheButton) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->detailModel());
    // Replaces the broker's handler for this path with one whose envelope reports an error, so the
    // request arrives but the follow is not made.
    broker().on("POST", "/live/orderColumn", [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Busy"); });
    const int before = requestsTo("/live/orderColumn");
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*room->navigationView()->followButton()));
    // The tap is held back until a double tap is ruled out, so the test advances until the request
    // has really been sent.
    advanceUntil([before] { return requestsTo("/live/orderColumn") > before; });
    settle();
    EXPECT_TRUE(isShown(BundleEx::localized("Market_Subscribe_Failed")));
    EXPECT_FALSE(room->detailModel()->subscribeFlag);
    EXPECT_FALSE(room->navigationView()->followButton()->isHidden());
    EXPECT_EQ(broker().live().sentMessages().size(), 0u) << "nothing is told of a follow not made";
}

// A room whose record did not come offers no follow, asks nothing of a room
// it does not know and says so of a co-host request; once the record comes
// both work on it.
TEST_F(RealtimeRoomIntegrationTest, ARoomWithoutItsRecordAsksNothingOfAnUnknownRoom) {
    kit::AudioSession::shared().setRecordPermission(kit::RecordPermission::granted);
    start(true);
    // The working handler is saved before it is replaced, so that the same room can recover later
    // in the test.
    const auto recordAnswers = broker().handler("GET", "/live/recordDetail");
    broker().on("GET", "/live/recordDetail",
                [](const TestBrokerRequest&) { return TestAnswer{.status = 503, .body = "Service Unavailable"}; });
    // The room is built although the record failed, and this is the state under test: views are
    // there, but no model stands behind them.
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    ASSERT_FALSE(room->detailModel());
    EXPECT_TRUE(room->navigationView()->followButton()->isHidden()) << "no dead \"+ Follow\"";

    room->guests();
    settle();
    const auto sheet = popup<ORVELZegoGuestsSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(requestsTo("/live/getWaitMicCount"), 0) << "no room id to ask about";
    // Compared as a difference around the tap, so the check speaks of this tap alone.
    const int applies = requestsTo("/live/mic/apply");
    sheet->buttonTapped();
    settle();
    EXPECT_EQ(requestsTo("/live/mic/apply"), applies);
    EXPECT_TRUE(isShown(BundleEx::localized("Net_Error")));
    // The button is disabled while a request runs, so a refusal made before sending has to leave
    // it enabled.
    EXPECT_TRUE(sheet->mainButton()->isEnabled()) << "the viewer can try again";
    sheet->doDismissAlertAndSheetView();
    advanceUntil([&sheet] { return !sheet->isPresented(); });

    // From here on the broker answers again. The room asks for the record on its regular schedule,
    // so it recovers without being opened anew.
    broker().on("GET", "/live/recordDetail", recordAnswers);
    ticks(ORVELLiveViewController::kDetailEveryTicks);
    ASSERT_TRUE(room->detailModel());
    EXPECT_FALSE(room->navigationView()->followButton()->isHidden());
    room->guests();
    settle();
    // The result is null when the path was never asked, so it is tested before the parameter is
    // read.
    const auto* asked = broker().lastRequest("/live/getWaitMicCount");
    ASSERT_NE(asked, nullptr);
    // The first sheet could not name a room. The id now sent is that of the record which has come
    // since.
    EXPECT_EQ(asked->parameter("roomId"), std::to_string(room->detailModel()->id));
    kit::AudioSession::shared().reset();
}

// The bar's share button opens the link sheet with the room's invitation
// and link; picking a target tells the chat once, cancelling tells it nothing.
TEST_F(RealtimeRoomIntegrationTest, SharingTellsTheChatOncePerTargetPicked) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->detailModel());
    ui::EventDriver driver(ui::Application::shared().keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*room->navigationView()->shareButton()));
    // A tap on the room waits to see whether it is a double tap (a like).
    advance(500);
    settle();
    // Gives null when something other than the link sheet is presented, and the next line then
    // stops the test.
    const auto sheet = std::dynamic_pointer_cast<PXMPassOnLinkVC>(room->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->link, liveStreamShareLink(*room->detailModel()));
    ASSERT_TRUE(sheet->titleText);
    // A missing title is looked up as "?" because an empty string would be found in any text and
    // the check would pass without a title.
    EXPECT_NE(sheet->titleText->find(room->detailModel()->title.value_or("?")), std::string::npos);
    EXPECT_TRUE(showsWhole("More"));
    // "More" is the last target in the collection. Tapping it is a pick like the others, so the
    // chat is told before the system sheet opens.
    ASSERT_TRUE(driver.tap(*sheet->shareView()->collection()->visibleCells().back()));
    settle();
    ASSERT_EQ(broker().live().sentMessages().size(), 1u);
    EXPECT_EQ(broker().live().sentMessages()[0]["messageType"], "SHARE");
    advance(1000);
    ASSERT_TRUE(sheet->presentedViewController()) << "More opens the system sheet";
    // Closes the system sheet alone; the link sheet below stays and is cancelled next.
    sheet->presentedViewController()->dismissViewController(false);
    advance(1000);
    settle();
    ASSERT_TRUE(driver.tap(*sheet->shareView()->cancelButton()));
    settle();
    // Still the one message of the pick: neither closing the system sheet nor cancelling has added
    // another.
    EXPECT_EQ(broker().live().sentMessages().size(), 1u);
    EXPECT_FALSE(room->presentedViewController());
}

// Three taps on Send make one purchase of three from the live account,
// which the room's chat brings back as one banner "× 3".
TEST_F(RealtimeRoomIntegrationTest, ThreeTapsBuyOneGiftOfThreeThatComesBackAsABanner) {
    start(true);
    // The agreement to the rules is stored per user, under the key followed by the user's id.
    // Setting it ahead lets the button open the gift sheet directly.
    core::UserDefaults::standard().setBool(
        true, std::string(ORVELZegoLiveGiftRulesAlert::kAgreeLiveGiftRuleKey) + TestBrokerUsers::kSampleUserId);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->toolBarView());
    const std::string topic = "/topic/new_message_" + kLiving;
    // The banner is made from the chat's message about the gift, so the room has to be listening
    // before the purchase.
    waitFor([&topic] {
        const auto subscriptions = broker().chat().subscriptions();
        return std::any_of(subscriptions.begin(), subscriptions.end(),
                           [&topic](const auto& subscription) { return subscription.destination == topic; });
    });
    ASSERT_FALSE(room->toolBarView()->giftButton()->isHidden());
    EXPECT_EQ(requestsTo("/live/giftList"), 1);
    ASSERT_EQ(room->gifts().size(), 6u) << "the catalogue loads with the room";
    for (const auto& gift : room->gifts()) {
        // Gifts without an animation have no file to wait for.
        if (!gift.animation) continue;
        waitFor([&gift] { return SVGAManager::getCache(gift.fileUrl).has_value(); });
        EXPECT_TRUE(SVGAManager::getCache(gift.fileUrl)) << "the animations are fetched ahead of the gifts";
    }
    const auto window = CommonKit::keyWindow();
    ui::EventDriver driver(window->touchDispatcher());
    ASSERT_TRUE(driver.tap(*room->toolBarView()->giftButton()));
    advanceUntil([] { return popup<ORVELZegoLiveGiftSheet>() && popup<ORVELZegoLiveGiftSheet>()->isPresented(); });
    settle();
    const auto sheet = popup<ORVELZegoLiveGiftSheet>();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->gifts().size(), 6u);
    const auto first = std::dynamic_pointer_cast<ORVELZegoLiveGiftCell>(
        sheet->collection()->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0)));
    ASSERT_TRUE(first);
    // After the loop 750 ms have passed since the first tap and nothing has been sent. The full
    // batch length then passes, so the batch closes whether it is counted from the first tap or
    // the last.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(driver.tap(*first->sendButton()));
        advance(250);
    }
    EXPECT_EQ(requestsTo("/live/gift"), 0) << "the batch is still open";
    advance(ORVELZegoLiveGiftBatch::kBatchMs);
    settle();
    ASSERT_EQ(broker().live().giftPurchases().size(), 1u);
    const auto& purchase = broker().live().giftPurchases()[0];
    EXPECT_EQ(purchase.giftCount, 3);
    EXPECT_EQ(purchase.giftId, TestBrokerLive::kFirstGiftId);
    // The total belongs to the whole batch: 3 × 0.99 = 2.97.
    EXPECT_EQ(purchase.total, "2.97");
    const auto live = PXMMetaTraderACTManager::shardManager().liveAccount();
    ASSERT_TRUE(live);
    // The sheet names no account, so the broker's record is compared with the live account that
    // the application holds.
    EXPECT_EQ(purchase.accountId, live->accountId);
    EXPECT_EQ(broker().live().giftRequestCount(), 1);

    const auto& banner = room->giftDisplayView()->item1();
    // The banner's place is free until the gift returns through the chat, so leaving that state
    // means the message has arrived.
    waitFor([&banner] { return banner->state() != ORVELZegoLiveGiftDisplayItemView::kStateFree; });
    EXPECT_EQ(banner->titleLabel()->text(), broker().users().nicknameOf(TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(banner->subtitleLabel()->text(), "sent Rose");
    EXPECT_EQ(banner->countLabel()->text(), "× 3");
    // Ten more seconds give a repeated request the time to show itself.
    advance(10000);
    EXPECT_EQ(broker().live().giftRequestCount(), 1) << "a purchase is never sent again";
}

// The broker's animated gifts serve real animation files: a rocket from
// another viewer plays its fetched file once over the key window, on its
// dark backdrop, and two more wait and play in turn; leaving the room
// stops the one playing and drops the rest.
TEST_F(RealtimeRoomIntegrationTest, AnAnimatedGiftPlaysItsFetchedFileOverTheWindow) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->svgaView());
    waitFor([&room] { return room->gifts().size() == 6u; });
    // The files are waited for so that the gifts below start from the cache and the order of
    // playing does not depend on a download.
    for (const auto& gift : room->gifts()) {
        if (gift.animation) waitFor([&gift] { return SVGAManager::getCache(gift.fileUrl).has_value(); });
    }
    const auto& view = room->svgaView();
    // The animation view hangs on the window and not on the room's view. It would outlive the room
    // by itself, which is why the leave has to clear it.
    EXPECT_EQ(view->superview(), CommonKit::keyWindow()->view());
    EXPECT_EQ(view->frame().size, CommonKit::keyWindow()->bounds().size);
    EXPECT_FALSE(view->isUserInteractionEnabled()) << "touches reach the room below";
    waitFor([] { return broker().chat().subscriptions().size() >= 2; });

    // Four gifts give three animations: the first rocket plays, the second rocket and the crown
    // wait, and the rose is passed over. The waiting list therefore has 2 entries, with the crown
    // at index 1.
    broker().live().publishGift(kLiving, "viewer-7", "Viewer Seven", "ROCKET", 1);
    broker().live().publishGift(kLiving, "viewer-7", "Viewer Seven", "ROCKET", 1);
    broker().live().publishGift(kLiving, "viewer-8", "Viewer Eight", "ROSE", 1);
    broker().live().publishGift(kLiving, "viewer-8", "Viewer Eight", "CROWN", 1);
    waitFor([&view] { return view->isAnimating(); });
    ASSERT_TRUE(view->isAnimating());
    const auto& movie = view->player()->videoItem();
    ASSERT_TRUE(movie);
    // The size of the drawing and the number of sprites come from the file, so they show that it
    // was fetched and read rather than replaced by an empty movie.
    EXPECT_DOUBLE_EQ(movie->viewBox.width, 750);
    EXPECT_EQ(movie->sprites.size(), 20u);
    EXPECT_NEAR(view->backgroundColor()->alpha, 0.35, 1e-9);
    EXPECT_EQ(view->currentAnimationModel()->type, "ROCKET");
    waitFor([&view] { return view->waitAnimationArray().size() == 2u; });
    ASSERT_EQ(view->waitAnimationArray().size(), 2u) << "the rose has no animation";
    EXPECT_EQ(view->waitAnimationArray()[1].type, "CROWN");

    // One full length of the movie ends the first rocket. The next entry is taken off the list as
    // it starts, which leaves 1 waiting.
    advance(static_cast<int64_t>(movie->durationSeconds() * 1000));
    waitFor([&view] { return view->isAnimating(); });
    EXPECT_EQ(view->currentAnimationModel()->type, "ROCKET") << "the second rocket plays it again";
    EXPECT_EQ(view->waitAnimationArray().size(), 1u);

    // An animation is running and another is waiting at this point, so the leave has both to deal
    // with.
    room->navigationController()->popViewController(false);
    settle();
    EXPECT_FALSE(view->isAnimating());
    EXPECT_TRUE(view->waitAnimationArray().empty());
    EXPECT_EQ(view->backgroundColor()->alpha, 0) << "the backdrop goes";
}

// A purchase over the free margin is refused by the broker and takes
// nothing; the sheet's batch is spent and nothing is retried.
TEST_F(RealtimeRoomIntegrationTest, APurchaseOverTheFreeMarginIsRefusedOnce) {
    start(true);
    core::UserDefaults::standard().setBool(
        true, std::string(ORVELZegoLiveGiftRulesAlert::kAgreeLiveGiftRuleKey) + TestBrokerUsers::kSampleUserId);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    room->gift();
    settle();
    const auto sheet = popup<ORVELZegoLiveGiftSheet>();
    ASSERT_TRUE(sheet);
    // Copied out of the sheet's list, so the gift stays valid whatever the sheet does with its
    // list during the taps.
    const ORVELZegoLiveGiftModel crown = sheet->gifts().back();
    ASSERT_EQ(crown.amount, "99.00");
    // Twelve crowns at 99.00 come to 1,188.00, which is more than the account has free. The
    // sheet's action is called directly, so they fall into one batch.
    for (int tap = 0; tap < 12; ++tap) sheet->sendButtonClicked(crown);
    advance(ORVELZegoLiveGiftBatch::kBatchMs);
    settle();
    // Waits well past the answer, so that a second attempt would be counted below.
    advance(5000);
    settle();
    EXPECT_TRUE(broker().live().giftPurchases().empty());
    EXPECT_EQ(broker().live().giftRequestCount(), 1);
}

// Goes through both refusals in one room: a visitor gets the sign-in alert, and a user with a demo
// account alone gets the one about opening a live account. In neither case does the gift sheet
// appear.
TEST_F(RealtimeRoomIntegrationTest, TheGiftButtonNeedsASignedInUserWithALiveAccount) {
    start(false);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    room->gift();
    settle();
    EXPECT_TRUE(popup<PXMAlertVW>()) << "the sign-in alert";
    EXPECT_FALSE(popup<ORVELZegoLiveGiftSheet>());
    removeAlerts();

    // The usual helper signs in the sample user, who has a live account, so the token of the
    // demo-only user is handed over here.
    PXMUserManager::sharedManager().updateToken(broker().users().issueToken(TestBrokerTrading::kDemoOnlyUserId));
    waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
    settle();
    // Alerts left from the visitor's attempt or the sign-in are removed, so the one found below
    // belongs to the second tap.
    removeAlerts();
    ASSERT_FALSE(ORVELLiveViewController::judgeHasLiveAccount());
    room->gift();
    settle();
    const auto alert = popup<PXMAlertVW>();
    ASSERT_TRUE(alert) << "the open-live alert";
    EXPECT_FALSE(popup<ORVELZegoLiveGiftSheet>());
}

// The market button of a signed-in viewer opens the symbol sheet; a picked
// symbol's page slides in with the chart-only pager, whose buy button's
// accepted order ends with the short message; the sheet keeps the page
// between showings, and the back arrow leaves the picker as it was.
TEST_F(RealtimeRoomIntegrationTest, TheMarketSheetTradesFromASymbolPageAndKeepsItsState) {
    start(false);
    auto room = open(kLiving);
    ASSERT_TRUE(room && room->marketView());
    EXPECT_TRUE(room->marketView()->isHidden()) << "signed out, no markets";
    // This user trades on a demo account. Without coupons the buy button leads to the ticket sheet
    // and not to the full-screen coupon ticket.
    PXMUserManager::sharedManager().updateToken(
        broker().users().issueToken(broker().users().userIdFor(TestBrokerAccountCards::kDemoDaysEmail)));
    waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
    settle();
    removeAlerts();
    ASSERT_FALSE(room->marketView()->isHidden());
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    const auto sheet = tapMarkets(driver, *room);
    ASSERT_TRUE(sheet);
    // The pop-up is the sheet that the room holds itself, and so its state can last from one
    // showing to the next.
    EXPECT_EQ(sheet.get(), room->changeSheet().get());
    const auto picker = sheet->searchListView();
    const auto& watched = picker->symbolsOfTab(0);
    ASSERT_FALSE(watched.empty()) << "the watchlist comes first";
    const auto symbol = watched.front();

    // Called directly instead of tapping a row; the page slides in beside the picker, which stays
    // where it is.
    sheet->simulatePushToView2(*symbol);
    const auto page = sheet->detailView();
    ASSERT_TRUE(page);
    advance(300);
    // An x of 0 means that the slide has ended and the page fills the sheet.
    EXPECT_DOUBLE_EQ(page->frame().x(), 0);
    settle();
    EXPECT_EQ(page->titleLabel()->text(), symbol->symbolCode.value_or("?"));
    EXPECT_EQ(page->subtitleLabel()->text(), symbol->desc.value_or("?"));
    const auto& pager = page->pagerController();
    ASSERT_TRUE(pager && pager->isOnLive());
    EXPECT_FALSE(pager->follow()) << "the chart alone";
    EXPECT_FALSE(pager->analyze());

    // The broker has orders from before, so the test waits for the number to grow rather than for
    // a fixed count.
    const std::size_t ordersBefore = broker().trading().orders().size();
    pager->operationView()->quick(PXMMarketDetailOperationVW::kQuickBuy);
    advanceUntil([] { return popup<PXMQuickDealVW>() && popup<PXMQuickDealVW>()->isPresented(); });
    settle();
    const auto ticket = popup<PXMQuickDealVW>();
    ASSERT_TRUE(ticket) << "a demo account has no coupons: the ticket sheet";
    ticket->onSubmitAction();
    advanceUntil([ordersBefore] { return broker().trading().orders().size() > ordersBefore; });
    settle();
    const auto toast = ui::ProgressHUD::HUDForView(*CommonKit::keyWindow()->view());
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->label()->text(), "Position opened");
    // The lookup finds the topmost screen, and the sheet counts as one, so the room below it is
    // not reported.
    EXPECT_EQ(top<ORVELLiveViewController>(), nullptr) << "the sheet is still over the room";
    EXPECT_TRUE(sheet->isPresented());
    EXPECT_EQ(sheet->detailView(), page);

    sheet->doDismissAlertAndSheetView();
    advanceUntil([&sheet] { return !sheet->isPresented(); });
    // Opens the sheet as the market button does; the same sheet has to come back with the same
    // page.
    room->showChangeSheet();
    advanceUntil([&sheet] { return sheet->isPresented(); });
    EXPECT_EQ(sheet->detailView(), page) << "the open page shows again";
    ASSERT_TRUE(driver.tap(*page->backButton()));
    advance(300);
    settle();
    EXPECT_FALSE(sheet->detailView());
    // The page is still held by this test, so it can be asked whether it was really taken out of
    // the view tree and not just forgotten by the sheet.
    EXPECT_FALSE(page->superview());
    EXPECT_EQ(sheet->searchListView(), picker) << "the picker is kept as it was";
}

// A live account holding coupons gets the full-screen coupon ticket from
// the chart page inside the symbol sheet: over the sheet, with the coupon
// chosen and the side's words on its button; its back arrow and a placed
// order both return to the page in the sheet.
TEST_F(RealtimeRoomIntegrationTest, TheSymbolPageOpensTheCouponTicketOverTheSheet) {
    start(true);
    auto room = open(kLiving);
    ASSERT_TRUE(room && room->marketView());
    removeAlerts();
    ASSERT_FALSE(room->marketView()->isHidden());
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    const auto sheet = tapMarkets(driver, *room);
    ASSERT_TRUE(sheet);
    const auto& watched = sheet->searchListView()->symbolsOfTab(0);
    ASSERT_FALSE(watched.empty());
    sheet->simulatePushToView2(*watched.front());
    advance(300);
    settle();
    const auto page = sheet->detailView();
    ASSERT_TRUE(page && page->pagerController());
    // Gives the ticket once it is the current screen and its button can be pressed, and null
    // before that. The waits below thus end on a ticket that is ready, not on one still loading.
    const auto ticketOnTop = [] {
        auto ticket = std::dynamic_pointer_cast<ORVELQuickTranscationCouponsController>(PXMRouter::currentViewController());
        return ticket && ticket->actionB()->isEnabled() ? ticket : nullptr;
    };

    struct Case {
        int64_t quick;
        const char* title;
        int64_t side;
    };
    // Each side is checked by the words on the button and by the value in the form, since either
    // could be right while the other is not.
    const Case cases[] = {{PXMMarketDetailOperationVW::kQuickBuy, "Buy", PXMSubmitDTO::kSideBuy},
                          {PXMMarketDetailOperationVW::kQuickSell, "Sell", PXMSubmitDTO::kSideSell}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        page->pagerController()->operationView()->quick(each.quick);
        advanceUntil([&ticketOnTop] { return ticketOnTop() != nullptr; });
        settle();
        const auto ticket = ticketOnTop();
        ASSERT_TRUE(ticket) << "the coupon ticket shows over the sheet";
        // Being the current screen does not prove that it is visible; a view without a window is
        // not on screen.
        ASSERT_TRUE(ticket->window()) << "the ticket is on screen";
        EXPECT_TRUE(ticket->selectCoupon());
        EXPECT_EQ(ticket->actionB()->currentTitle().value_or(""), each.title);
        EXPECT_EQ(ticket->form().side(), each.side);
        // The back arrow returns without an order, so both sides can be tried on the same page
        // before the real one is placed.
        ASSERT_TRUE(driver.tap(*ticket->backB()));
        advanceUntil([] { return !std::dynamic_pointer_cast<ORVELQuickTranscationCouponsController>(
                                      PXMRouter::currentViewController()); });
        settle();
        EXPECT_TRUE(sheet->isPresented());
        EXPECT_EQ(sheet->detailView(), page) << "back on the symbol page";
    }

    // Noted after the two tickets that were backed out of, so the growth of exactly one below
    // belongs to the order placed here.
    const std::size_t ordersBefore = broker().trading().orders().size();
    page->pagerController()->operationView()->quick(PXMMarketDetailOperationVW::kQuickSell);
    advanceUntil([&ticketOnTop] { return ticketOnTop() != nullptr; });
    settle();
    const auto ticket = ticketOnTop();
    ASSERT_TRUE(ticket);
    ASSERT_TRUE(driver.tap(*ticket->actionB()));
    advanceUntil([ordersBefore] { return broker().trading().orders().size() > ordersBefore; });
    // The order reaches the broker before the ticket has closed, so its closing is waited for
    // separately.
    advanceUntil([] { return !std::dynamic_pointer_cast<ORVELQuickTranscationCouponsController>(
                                  PXMRouter::currentViewController()); });
    settle();
    ASSERT_EQ(broker().trading().orders().size(), ordersBefore + 1);
    // The order's parameters name the coupon, which shows that the one chosen in the ticket was
    // really sent along.
    EXPECT_TRUE(broker().trading().orders().back().parameters.contains("userRedpackageId"));
    EXPECT_TRUE(sheet->isPresented()) << "the placed order leaves the room's sheet as it was";
    EXPECT_EQ(sheet->detailView(), page);
}

// Each tap of the positions button makes a new sheet with the account's
// positions; a row closes the sheet before its detail opens.
TEST_F(RealtimeRoomIntegrationTest, ThePositionsButtonOpensANewSheetWhoseRowsLeadToTheDetail) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->toolBarView());
    ASSERT_FALSE(room->toolBarView()->positionButton()->isHidden());
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    ASSERT_TRUE(driver.tap(*room->toolBarView()->positionButton()));
    advanceUntil([] { return popup<ORVELZegoLivePositionSheet>() && popup<ORVELZegoLivePositionSheet>()->isPresented(); });
    settle();
    const auto first = popup<ORVELZegoLivePositionSheet>();
    ASSERT_TRUE(first);
    const auto& list = first->positionListView();
    // The sheet opens before its positions have been loaded.
    waitFor([&list] { return !list->dataSourceArray().empty(); });
    // The account manager's own list is the measure for the rows of the sheet and for the number
    // on the toolbar's button.
    const auto& positions = PXMMetaTraderACTManager::shardManager().positionArray();
    ASSERT_TRUE(positions);
    EXPECT_EQ(list->dataSourceArray().size(), positions->size());
    EXPECT_EQ(room->toolBarView()->positionButton()->titleLabel()->text(),
              "Positions(" + std::to_string(positions->size()) + ")");
    first->doDismissAlertAndSheetView();
    advanceUntil([&first] { return !first->isPresented(); });

    room->position();
    advanceUntil([] { return popup<ORVELZegoLivePositionSheet>() && popup<ORVELZegoLivePositionSheet>()->isPresented(); });
    settle();
    auto second = popup<ORVELZegoLivePositionSheet>();
    ASSERT_TRUE(second);
    // The first sheet is still held here, so its address cannot have been given to the second one;
    // different pointers really mean different sheets.
    EXPECT_NE(second, first) << "a new sheet for each tap";
    waitFor([&second] { return !second->positionListView()->dataSourceArray().empty(); });
    const auto row = second->positionListView()->tableView()->visibleCells().front();
    ASSERT_TRUE(row);
    // Nothing but the pop-up list holds the sheet, as in the room.
    const std::weak_ptr<ORVELZegoLivePositionSheet> shown = second;
    second.reset();
    ASSERT_TRUE(driver.tap(*row));
    // The detail is opened after the sheet has gone, so the test waits for the new screen on top.
    advanceUntil([] { return top<PXMPositionDetailVC>() != nullptr; });
    settle();
    EXPECT_FALSE(popup<ORVELZegoLivePositionSheet>()) << "the sheet went first";
    EXPECT_TRUE(top<PXMPositionDetailVC>());
}

// The hint shows once per device, at the thirtieth second of a room, with
// the heartbeat; a later room never shows it again.
TEST_F(RealtimeRoomIntegrationTest, TheDoubleTapHintShowsOnceAtTheThirtiethSecond) {
    start(true);
    // The mark belongs to the device and may be left from an earlier room, in which case the hint
    // would not come at all.
    core::UserDefaults::standard().removeObjectForKey(ORVELLiveViewController::kLiveDoubleClickLikeKey);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    // Searches the direct children of the room's view and keeps the last match; null means that no
    // hint is showing.
    const auto hintOf = [](ORVELLiveViewController& shown) {
        std::shared_ptr<ORVELZegoLiveDoubleClickTipView> found;
        for (const auto& subview : shown.view()->subviews()) {
            if (auto hint = std::dynamic_pointer_cast<ORVELZegoLiveDoubleClickTipView>(subview)) found = hint;
        }
        return found;
    };
    // Stops one tick short of the hint. With the hint at 30 and the room at 0 that is 29 ticks,
    // and the single tick below has to bring it up.
    ticks(static_cast<int>(ORVELLiveViewController::kDoubleClickTipTick - room->count() - 1));
    EXPECT_FALSE(hintOf(*room));
    EXPECT_FALSE(core::UserDefaults::standard().boolForKey(ORVELLiveViewController::kLiveDoubleClickLikeKey));
    ticks(1);
    const auto hint = hintOf(*room);
    ASSERT_TRUE(hint);
    // The last child is drawn on top, so the hint must be the last one.
    EXPECT_EQ(room->view()->subviews().back(), hint) << "over everything of the room";
    EXPECT_TRUE(core::UserDefaults::standard().boolForKey(ORVELLiveViewController::kLiveDoubleClickLikeKey))
        << "stored as it shows";
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    // The tap counts once the room's double tap for likes has given up.
    ASSERT_TRUE(driver.tap(*hint->knowButton()));
    advanceUntil([&room, &hintOf] { return !hintOf(*room); });
    EXPECT_FALSE(hintOf(*room));

    const auto later = open(kNotice);
    ASSERT_TRUE(later);
    // A new room counts from the beginning, so the whole span is run once more to reach the moment
    // at which the hint would come.
    ticks(static_cast<int>(ORVELLiveViewController::kDoubleClickTipTick));
    EXPECT_FALSE(hintOf(*later)) << "never again";
}

// A rightward swipe clears the room's controls and a leftward one brings
// them back; with the controls away a rightward swipe goes back, and under
// the not-started cover swipes change nothing.
TEST_F(RealtimeRoomIntegrationTest, SwipesClearTheControlsAndThenGoBack) {
    start(true);
    auto room = open(kLiving);
    ASSERT_TRUE(room);
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    // Drags along a level line and then allows 600 ms for the controls to come to rest, so each
    // check reads a final position.
    const auto swipe = [this, &driver](double fromX, double toX) {
        driver.drag({fromX, 400}, {toX, 400}, 5, 100);
        advance(600);
        settle();
    };
    swipe(80, 300);
    // 375 is the full width of the screen: the controls are moved out to the right and made
    // transparent as well.
    EXPECT_DOUBLE_EQ(room->contentView()->frame().x(), 375);
    EXPECT_DOUBLE_EQ(room->contentView()->alpha(), 0);
    EXPECT_FALSE(room->isControlsShown());
    EXPECT_EQ(top<ORVELLiveViewController>(), room) << "the first swipe only clears";
    swipe(300, 80);
    EXPECT_DOUBLE_EQ(room->contentView()->frame().x(), 0);
    EXPECT_DOUBLE_EQ(room->contentView()->alpha(), 1);
    // The controls are cleared again first. Only from this state does the same movement mean going
    // back.
    swipe(80, 300);
    ASSERT_FALSE(room->isControlsShown());
    swipe(80, 300);
    advanceUntil([&room] { return room->hasLeft(); });
    EXPECT_NE(top<ORVELLiveViewController>(), room) << "with the controls away it goes back";

    // The cover stands for a live that has not begun. The same swipe may neither clear the
    // controls nor leave the room.
    const auto notice = open(kNotice);
    ASSERT_TRUE(notice && notice->isLiveNotStartOrEnded());
    swipe(80, 300);
    EXPECT_TRUE(notice->isControlsShown());
    EXPECT_EQ(top<ORVELLiveViewController>(), notice) << "nor does it go back under the cover";
}

// The first drag of the market button stores where it came to rest, and
// the next room opens with it there; a co-host tile pushes a low button up
// and its end brings it back.
TEST_F(RealtimeRoomIntegrationTest, TheMarketButtonKeepsItsDraggedPlaceAndMakesRoomForTiles) {
    start(true);
    // A place stored by an earlier run would move the button, and the check for its starting
    // position would fail.
    core::UserDefaults::standard().removeObjectForKey(ORVELLiveViewController::kLiveMarketsViewCenterKey);
    auto room = open(kLiving);
    ASSERT_TRUE(room && room->marketView());
    const auto& button = room->marketView();
    EXPECT_DOUBLE_EQ(button->frame().maxX(), 375) << "flush right";
    EXPECT_FALSE(core::UserDefaults::standard().objectForKey(ORVELLiveViewController::kLiveMarketsViewCenterKey));
    ui::EventDriver driver(CommonKit::keyWindow()->touchDispatcher());
    const ui::Point start = button->center();
    // Drags the button 100 to the left and up to y = 20, which is beyond the highest place
    // allowed. The release has to correct both directions.
    driver.drag(start, {start.x - 100, 20}, 10, 400);
    advance(400);
    settle();
    // The highest centre keeps the button below the bar at the top: half its height, 64 for the
    // bar, the padding of the status bar, and a gap of 10.
    const double smallest = ORVELZegoLiveMarketView::kHeight / 2 + 64 + PXMSystemProfile::iPhoneXOffStatusBarPadding() + 10;
    // Sideways the button returns to the right edge, so its centre lies half its width inside 375.
    EXPECT_DOUBLE_EQ(button->center().x, 375 - ORVELZegoLiveMarketView::kWidth / 2);
    EXPECT_DOUBLE_EQ(button->center().y, smallest);
    const auto stored = core::UserDefaults::standard().objectForKey(ORVELLiveViewController::kLiveMarketsViewCenterKey);
    ASSERT_TRUE(stored && stored->is_object());
    // Stored numbers went through the same decimal conversion, so the expected ones are converted
    // too instead of being compared as raw doubles.
    EXPECT_EQ((*stored)["x"], zt_decimalNumberWithDouble(375 - ORVELZegoLiveMarketView::kWidth / 2));
    EXPECT_EQ((*stored)["y"], zt_decimalNumberWithDouble(smallest));

    const auto next = open(kNotice);
    ASSERT_TRUE(next);
    EXPECT_DOUBLE_EQ(next->marketView()->center().y, smallest) << "the next room opens with it there";

    // Without a stored place the next room puts the button at its low starting position, which is
    // where a tile would collide with it.
    core::UserDefaults::standard().removeObjectForKey(ORVELLiveViewController::kLiveMarketsViewCenterKey);
    const auto low = open(kLiving);
    ASSERT_TRUE(low);
    const double lowBottom = low->marketView()->frame().maxY();
    low->showVoiceForSelfView();
    EXPECT_FALSE(low->isVoiceForSelfViewShown()) << "the tile waits for the button to move";
    advance(300);
    settle();
    ASSERT_TRUE(low->isVoiceForSelfViewShown());
    const ui::Rect tile = low->voiceForSelfView()->frame();
    // The button has to end at least 20 above the tile; the tiny addition allows for rounding.
    EXPECT_LE(low->marketView()->frame().maxY(), tile.minY() - 20 + 1e-6);
    EXPECT_LT(low->marketView()->frame().maxY(), lowBottom);
    low->hideVoiceForSelfView();
    // Hidden twice on purpose: the second call comes during the first one's fade and must not
    // upset it.
    low->hideVoiceForSelfView();
    advance(300);
    settle();
    EXPECT_FALSE(low->isVoiceForSelfViewShown());
    // The tile fades by its alpha, so the value has to be back at 1 or the next showing would be
    // invisible.
    EXPECT_DOUBLE_EQ(low->voiceForSelfView()->alpha(), 1);
    EXPECT_LT(low->marketView()->frame().maxY(), lowBottom) << "no stored place: it stays where the tile pushed it";
}

// Signed out, a chat line closes the keyboard and asks for the sign-in a
// quarter second later, keeping the text; follow asks at once and
// subscribes nothing.
TEST_F(RealtimeRoomIntegrationTest, SignedOutActionsAskForTheSignInAndKeepTheText) {
    start(false);
    const auto room = open(kLiving);
    ASSERT_TRUE(room && room->inputBarView());
    const auto& field = room->inputBarView()->input();
    field->becomeFirstResponder();
    field->setText("Hello");
    room->sendMessage("Hello");
    EXPECT_FALSE(field->isFirstResponder());
    // Stops 50 ms before the alert is due. The 100 ms after that carry the clock to 50 ms past it.
    advance(ORVELLiveViewController::kLoginAlertDelayMs - 50);
    EXPECT_FALSE(popup<PXMAlertVW>()) << "not yet";
    advance(100);
    settle();
    EXPECT_TRUE(popup<PXMAlertVW>());
    EXPECT_EQ(field->text(), "Hello");
    EXPECT_EQ(requestsTo("/im/sendMsg"), 0);
    removeAlerts();
    // No delay is needed for follow, as there is no keyboard to close first; settling is enough
    // for the alert to show.
    room->follow();
    settle();
    EXPECT_TRUE(popup<PXMAlertVW>());
    EXPECT_EQ(requestsTo("/live/orderColumn"), 0);
}

// The host's END hides the own tile once; a second END changes nothing,
// and an END of another record leaves the tile.
TEST_F(RealtimeRoomIntegrationTest, AnEndOfTheOwnTurnHidesTheOwnTileOnce) {
    start(true);
    const auto room = open(kLiving);
    ASSERT_TRUE(room);
    // The waiting state is set by hand with record 77, so the events below can be delivered
    // without a request to the broker.
    room->guestSheet()->setMicRecordId(std::string("77"));
    room->guestSheet()->setStatus(ORVELZegoGuestsSheet::kStatusWaiting);
    // Builds the event that the microphone queue would bring; the record id decides whether it
    // concerns the viewer's own turn.
    const auto event = [](int64_t id, const char* status) {
        ORVELChatroomMicModel mic;
        mic.micRecordId = id;
        mic.status = status;
        return mic;
    };
    room->onReceivedMicEvent(event(77, "ACCEPT"));
    advance(300);
    settle();
    ASSERT_TRUE(room->isVoiceForSelfViewShown());
    // Record 78 is not the viewer's 77, so this end must pass without any effect on the tile.
    room->onReceivedMicEvent(event(78, "END"));
    advance(300);
    EXPECT_TRUE(room->isVoiceForSelfViewShown()) << "another record's end";
    room->onReceivedMicEvent(event(77, "END"));
    // Read before the clock moves: the fade has already set the alpha to 0, while the view itself
    // goes 300 ms later.
    EXPECT_DOUBLE_EQ(room->voiceForSelfView()->alpha(), 0) << "it fades at once";
    // The repeated end arrives in the middle of the fade, when starting to hide a second time
    // could leave the tile in a wrong state.
    room->onReceivedMicEvent(event(77, "END"));
    advance(300);
    settle();
    EXPECT_FALSE(room->isVoiceForSelfViewShown());
    EXPECT_DOUBLE_EQ(room->voiceForSelfView()->alpha(), 1) << "ready to show again";
    EXPECT_EQ(room->toolBarView()->status(), ORVELZegoGuestsSheet::kStatusRequest);
}

// The room with the engine's stand-in asking the broker's room service, as
// the client on this desktop plays it.
class RealtimeRoomPeerTest : public RealtimeRoomIntegrationTest {
protected:
    void SetUp() override {
        RealtimeRoomIntegrationTest::SetUp();
        // Comes after the base set-up and takes the address from the running broker; engines
        // created from here on log in through its room service.
        sdk::RealtimeEngineStandIn::installRoomService(broker().url(TestBrokerRealtimeRooms::kPath));
    }
    void TearDown() override {
        // An empty factory removes the installed one, so that later tests do not get an engine
        // that asks this broker.
        sdk::RealtimeEngine::setFactory({});
        RealtimeRoomIntegrationTest::TearDown();
    }
    // The room opened by its link, once its chat listens and the room
    // service has let the viewer in (or refused).
    std::shared_ptr<ORVELLiveViewController> enter(const std::string& recordId) {
        // Noted before the link is opened, since the login is recognised by the number of room
        // service requests going up.
        const int asked = requestsTo(TestBrokerRealtimeRooms::kPath);
        EXPECT_TRUE(PXMRouter::openURLString("vexlin://qzr/app/live/broadcast?recordId=" + recordId));
        advanceUntil([&recordId] {
            const auto shown = top<ORVELLiveViewController>();
            return shown && shown->recordId() == recordId && shown->navigationView() != nullptr;
        });
        // A room without its record listens as room 0.
        const auto& record = top<ORVELLiveViewController>()->detailModel();
        // For a record that loaded, the topic ends in its id; for one that failed it is
        // "/topic/new_message_0".
        waitForSubscription("/topic/new_message_" + std::to_string(record ? record->id : 0));
        waitFor([asked] { return requestsTo(TestBrokerRealtimeRooms::kPath) > asked; });
        // The service holds back its answer for this long on the manual clock, so without the
        // advance the login would stay open.
        advance(TestBrokerRealtimeRooms::kLoginDelayMs);
        settle();
        return top<ORVELLiveViewController>();
    }
    // Lets ms pass on the clock, then turns the loop a moment so that the
    // feeds read what the broker sent meanwhile (its heart-beats, the chat's
    // rows), as they do while a person waits. Advanced alone, the clock runs
    // on with nothing read, and a client that has not heard its server
    // beyond the heart-beat rightly closes the feed and drops what was unread.
    void pass(int64_t ms) {
        advance(ms);
        // The condition is never true, so the loop always runs for its full time and the feeds can
        // read what has come in.
        core::runUntil([] { return false; }, kHearingMs);
    }
    static constexpr int64_t kHearingMs = 100;
    static std::vector<std::string> chatTexts(ORVELLiveViewController& room) {
        std::vector<std::string> texts;
        for (const auto& message : room.chatView()->chatDatas()) {
            // Joins type and nickname and leaves the content out, so a row reads "JOIN Sample
            // Trader". A message without a type starts with the space.
            texts.push_back(message.messageType.value_or("") + " " + message.nickname().value_or(""));
        }
        return texts;
    }
};

// A room the broker holds logs in: the join is announced and comes back as
// the chat's last row, and the host's stream plays the broker's clip, looping,
// on the room's video; a room it refuses (unknown, or no longer on air)
// announces nothing and plays nothing.
TEST_F(RealtimeRoomPeerTest, TheLoginSucceedsOnlyForARoomTheBrokerHolds) {
    struct Case {
        std::string recordId;
        bool joins;
    };
    // The refused rooms come first: one id the broker does not know and one live that is over.
    // Each is left again before the next opens.
    const Case cases[] = {{"4242", false}, {kEnded, false}, {kLiving, true}};
    start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recordId);
        const std::size_t sent = broker().live().sentMessages().size();
        const auto room = enter(c.recordId);
        ASSERT_TRUE(room);
        // The player is looked up by the host's stream. The engine has none for a room that it
        // could not join.
        const auto player = engine()->playerOf(c.recordId + "_10099");
        if (!c.joins) {
            EXPECT_FALSE(player);
            EXPECT_EQ(broker().live().sentMessages().size(), sent) << "no join without a login";
            room->navigationController()->popViewController(false);
            advanceUntil([&room] { return room->hasLeft(); });
            continue;
        }
        // The join comes after what the room said before.
        waitFor([&room] { return !room->chatView()->chatDatas().empty() && chatTexts(*room).back() == "JOIN Sample Trader"; });
        ASSERT_TRUE(player);
        EXPECT_EQ(player->superview(), room->playerView());
        EXPECT_EQ(player->state(), ui::VideoPlayerView::State::playing);
        EXPECT_TRUE(player->loops());
        EXPECT_EQ(player->videoAddress(), broker().url(TestBrokerVideoClip::kPath));
        // The base of 1,200 plus the 36 people whom the room service reports.
        EXPECT_EQ(room->navigationView()->peopleNumTextLabel()->text(), "1,236");
        room->navigationController()->popViewController(false);
        advanceUntil([&room] { return room->hasLeft(); });
        EXPECT_FALSE(engine()) << "the engine goes with the room";
        // The player is still held here, so its removal from the view tree can be checked after
        // the engine has gone.
        EXPECT_FALSE(player->superview()) << "and its video with it";
    }
}

// In the busy room the co-host comes on the schedule the broker serves,
// speaks, is muted and goes; the chat holds what was said before and a
// viewer joining now and then.
TEST_F(RealtimeRoomPeerTest, TheBusyRoomsCohostComesSpeaksIsMutedAndGoes) {
    start(true);
    const auto room = enter(std::to_string(TestBrokerLive::kBusyRecordId));
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->isVoiceViewShown());
    EXPECT_EQ(chatTexts(*room).front(), "TEXT Host");

    // Passes the time in two steps: up to the moment the co-host joins, then the time that the
    // tile needs to appear.
    pass(TestBrokerRealtimeRooms::kCohostJoinMs);
    pass(ORVELLiveViewController::kVoiceTileSeconds * 1000);
    settle();
    ASSERT_TRUE(room->isVoiceViewShown());
    EXPECT_EQ(room->voiceView()->nameLabel()->text(), TestBrokerRealtimeRooms::kCohostName);
    EXPECT_FALSE(room->voiceView()->isMute());
    // One more than the 1,236 of a room without a co-host; the number falls back when the co-host
    // leaves.
    EXPECT_EQ(room->navigationView()->peopleNumTextLabel()->text(), "1,237");

    // The schedule counts from the login, so only the difference is passed. Together with the time
    // for the tile, the clock stands a little after the moment of the mute, not before it.
    pass(TestBrokerRealtimeRooms::kCohostMuteMs - TestBrokerRealtimeRooms::kCohostJoinMs);
    settle();
    EXPECT_TRUE(room->voiceView()->isMute());

    pass(TestBrokerRealtimeRooms::kCohostLeaveMs - TestBrokerRealtimeRooms::kCohostMuteMs);
    pass(ORVELLiveViewController::kVoiceTileSeconds * 1000);
    settle();
    EXPECT_FALSE(room->isVoiceViewShown());
    EXPECT_EQ(room->navigationView()->peopleNumTextLabel()->text(), "1,236");

    // The next viewer comes on the schedule, after the one the chat shows by now.
    const std::string lastBefore = chatTexts(*room).back();
    pass(TestBrokerLive::kViewerJoinIntervalMs);
    waitFor([&room, &lastBefore] {
        // The last row must have changed and must name a viewer. The first condition rules out the
        // row of an earlier viewer, which would match the second one at once.
        const std::string last = chatTexts(*room).back();
        return last != lastBefore && last.ends_with(" Viewer");
    });
    // Searching backwards from position 0 can match only at the start, so this tests that the row
    // begins with JOIN.
    EXPECT_EQ(chatTexts(*room).back().rfind("JOIN ", 0), 0u) << "a viewer joined";
}

}  // namespace
