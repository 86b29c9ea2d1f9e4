/*
 * Drives the signed-in user's master screens against the broker: his data page, the masters he
 * likes, his records and the two ranking podiums. Several tests push the data page, wait until its
 * table and header are filled and go on through the shortcuts in its header. Broker answers arrive
 * through the main loop while transitions follow a clock the tests move themselves, so waitFor is
 * used for the answers and advance for the transitions.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/DTO/PXMMasterRankDTO.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterDealDataVC.h"
#include "Business/Other/Follow/VC/PXMMasterInfoVC.h"
#include "Business/Other/Follow/VC/PXMMasterMyFocusedVC.h"
#include "Business/Other/Follow/VC/PXMMasterMyFollowedVC.h"
#include "Business/Other/Follow/VC/PXMMasterRecordListVC.h"
#include "Business/Other/Follow/VC/PXMMasterRecordVC.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataHeaderVW.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCL.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCLView.h"
#include "Business/Other/Follow/VW/Focus/PXMMasterMyFocusedCL.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankDateHeaderView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderItemView.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderInfoVW.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderVW.h"
#include "Business/Other/Follow/VW/Rank/PXMMasterRankHeaderView.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "support/TestBrokerMasterRanking.h"
#include "support/TestBrokerMasters.h"
#include "src_ui/ShownTexts.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Liking and unliking share this path; the followFlag parameter tells them apart.
constexpr const char* kDataLikePath = "/follow/likeMaster/follow";
constexpr const char* kDataLikedListPath = "/follow/likeMaster/followList";
constexpr const char* kDataHistoryPath = "/follow/master/beMasterHistory";

// The sample user's own master data page, pushed as its openers push it, against the broker.
class MasterDataIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
        signIn(TestBrokerUsers::kSampleUserId);
    }
    void TearDown() override {
        // The refusal is static state of the broker's masters, so one left by a test that stopped
        // halfway would refuse the likes of the next.
        TestBrokerMasters::setLikeRefusal(std::nullopt);
        // The pushed screens come off and the queue is drained before the base class takes the
        // session down, so that their leftover work runs while the app is still there.
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // Pushes a new data page and returns it filled and laid out. When there is nothing to push
    // onto, or another screen ends up on top, it records a failure and returns null, so callers
    // assert on the result before they use it.
    std::shared_ptr<PXMMasterDealDataVC> openData() {
        const auto navigation = CommonKit::currentNavigationViewController();
        EXPECT_TRUE(navigation);
        if (!navigation) return nullptr;
        navigation->pushViewController(std::make_shared<PXMMasterDealDataVC>(), false);
        advance(1'000);
        const auto page = top<PXMMasterDealDataVC>();
        EXPECT_TRUE(page);
        if (!page) return nullptr;
        // The table and the header do not depend on one answer: both sections can stand while the
        // profile has failed, as the test of the failed profile shows. Waiting for only one of
        // them could hand out a half-filled page.
        waitFor([&] { return page->tableView()->numberOfSections() == 2 && page->header()->model(); });
        page->view()->layoutIfNeeded();
        return page;
    }
    // Made anew for each gesture from the window that is key at that moment. It needs a key window
    // to exist.
    static ui::EventDriver driver() { return ui::EventDriver(ui::Application::shared().keyWindow()->touchDispatcher()); }
    // Sends a real tap, then gives the push transition its time and runs what it queued. The type
    // is checked through the result, which is empty when the screen on top is not a Screen, so
    // callers assert on it.
    template <class Screen>
    std::shared_ptr<Screen> tapToOpen(const ui::Button& shortcut) {
        EXPECT_TRUE(driver().tap(shortcut));
        advance(1'000);
        core::RunLoop::main().drain();
        return top<Screen>();
    }
    // Lays the table out first, so that the cell matches the current data. Callers fetch the row
    // again after a like changes instead of keeping the old pointer; the result is null when the
    // cell is of another class.
    static std::shared_ptr<PXMMasterMyFocusedCL> likedRow(PXMMasterMyFocusedVC& list, int row) {
        list.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMMasterMyFocusedCL>(list.tableView()->cellForRowAtIndexPath({0, row}));
    }
};

// The own profile fails, before or after the progress answers: the error
// stays over the page (the header's blanks never read as the user's
// figures), it offers no Retry that would ask for nothing, and the page's
// own bar stays above it, so that back leaves the page.
TEST_F(MasterDataIntegrationTest, AFailedProfileKeepsTheWayBackAndShowsNoBlankFigures) {
    constexpr const char* kProfilePath = "/follow/master/masterInfo";
    constexpr const char* kProgressPath = "/follow/master/masterAlternativeProgress";
    // The failure is the profile's answer; progressFirst tells which of the two answers is held
    // back.
    struct Case {
        const char* name;
        TestAnswer failure;
        bool progressFirst;
    };
    // In the first and the last case the profile fails at once and the progress follows 800 ms
    // later, so the table fills under an error already shown. In the middle case the failure is
    // the late one and has to cover a page whose table is there.
    const Case cases[] = {
        {"a bad gateway, the progress later", TestAnswer{.status = 502, .body = "Bad Gateway"}, false},
        {"a bad gateway, the progress first", TestAnswer{.status = 502, .body = "Bad Gateway", .delayMs = 800}, true},
        {"a refusal, the progress later", TestBroker::envelope(500, "Busy"), false},
    };
    // Taken before the loop replaces the handler, so that the replacement can still give the
    // broker's own progress and change nothing but its delay.
    const auto progress = broker().handler("GET", kProgressPath);
    ASSERT_TRUE(progress);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        broker().on("GET", kProfilePath, [&c](const TestBrokerRequest&) { return c.failure; });
        broker().on("GET", kProgressPath, [&c, progress](const TestBrokerRequest& request) {
            TestAnswer answer = progress(request);
            if (!c.progressFirst) answer.delayMs = 800;
            return answer;
        });
        // The broker's count grows from case to case, so each case compares with the count before
        // its own push: exactly one more request may go out.
        const int asked = requestsTo(kProfilePath);
        const auto navigation = CommonKit::currentNavigationViewController();
        ASSERT_TRUE(navigation);
        const auto root = navigation->topViewController();
        navigation->pushViewController(std::make_shared<PXMMasterDealDataVC>(), false);
        const auto page = top<PXMMasterDealDataVC>();
        ASSERT_TRUE(page);
        // The page has a state view while it loads as well, so finding one is not enough; it
        // counts as the failure only when its configuration is no longer the loading one.
        const auto failureShown = [&] {
            const auto state = pageLoadView(*page->view());
            return state && state->config() && !state->config()->isLoading;
        };
        advanceUntil([&] { return page->tableView()->numberOfSections() == 2 && failureShown(); });
        // Both answers are in by now. The extra second gives a late callback the chance to take
        // the error away or to ask again, which the checks below would notice.
        advance(1'000);
        core::RunLoop::main().drain();
        page->view()->layoutIfNeeded();

        const auto state = pageLoadView(*page->view());
        ASSERT_TRUE(state) << "the failure stays over the page";
        EXPECT_TRUE(isShown(BundleEx::localized("Load_Tip_NetError")));
        EXPECT_FALSE(isShown(BundleEx::localized("Load_Btn_Retry"))) << "a Retry that asks for nothing is left out";
        // A header drawn without a profile would give itself away by zero counters and their
        // captions, so neither may be visible.
        EXPECT_FALSE(isShown("0"));
        EXPECT_FALSE(isShown(BundleEx::localized("Genius_Fans_Number")));
        EXPECT_TRUE(isShown(BundleEx::localized("Genius_TransCation_Data"))) << "the page's bar is above the state";
        EXPECT_EQ(requestsTo(kProfilePath), asked + 1);

        // The tap travels through the touch dispatcher, so it also shows that the error view does
        // not catch touches meant for the bar.
        ASSERT_TRUE(driver().tap(*page->navigationView()->backButton())) << "back is in reach";
        advance(1'000);
        core::RunLoop::main().drain();
        EXPECT_EQ(navigation->topViewController(), root) << "back left the page";
    }
}

// Section 0 is the week and section 1 the month, each read from its row 0. In a condition's view
// descL0 holds the figure reached and descL1 either the word for a met condition or what is still
// lacking, so the month's 9 closes to go and the week's $79.60 are remainders, not totals.
TEST_F(MasterDataIntegrationTest, TheUsersMasterDataShowsHisCountersAndBothPeriodsConditions) {
    const auto page = openData();
    ASSERT_TRUE(page);
    const auto& header = *page->header();
    EXPECT_EQ(header.nickNameL()->text(), "Trader 10001");
    EXPECT_EQ(header.daysL()->text(), "Master for 60 days");
    EXPECT_EQ(header.fansL()->text(), "44");
    EXPECT_EQ(header.followersL()->text(), "14");
    EXPECT_EQ(header.publishOrdersL()->text(), "13");
    // The page was made without an id, so this shows that it asked for the signed-in user himself.
    EXPECT_EQ(broker().lastRequest("/follow/master/masterInfo")->parameter("masterUserId"),
              std::string(TestBrokerUsers::kSampleUserId));

    const auto week = std::dynamic_pointer_cast<PXMMasterDealDataNewCL>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(week);
    EXPECT_EQ(week->closeCountView()->descL1()->text(), "Achieved");
    EXPECT_EQ(week->lotsView()->descL0()->text(), "2.5 Lots");
    EXPECT_EQ(week->rateView()->descL1()->text(), "Achieved") << "a rate just met";
    EXPECT_EQ(week->profitView()->descL1()->text(), "$79.60 to go");
    const auto month = std::dynamic_pointer_cast<PXMMasterDealDataNewCL>(page->tableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(month);
    EXPECT_TRUE(month->isMonth());
    EXPECT_EQ(month->closeCountView()->descL1()->text(), "9 more to go");
    EXPECT_EQ(month->lotsView()->descL1()->text(), "Achieved");
    EXPECT_EQ(month->profitView()->descL0()->text(), "$480.00");
}

// The liked masters, 23 in two pages; unliking flips the row when the
// request goes, a refusal flips it back with the server's words, and a row
// opens the master's profile.
TEST_F(MasterDataIntegrationTest, LikedMastersPageUnlikeRollBackAndOpenTheProfile) {
    const auto page = openData();
    ASSERT_TRUE(page);
    const auto list = tapToOpen<PXMMasterMyFocusedVC>(*page->header()->myFocusedB());
    ASSERT_TRUE(list);
    waitFor([&] { return list->dataSourceArray().size() == 20; });
    // The next page is added to the rows already there: 20 records become 23, and the request
    // carries page number 2.
    startInfiniteScrolling(*list->tableView());
    waitFor([&] { return list->dataSourceArray().size() == 23; });
    EXPECT_EQ(broker().lastRequest(kDataLikedListPath)->parameter("pageNum"), "2");

    // The list's own record is held here, not a copy, so the later checks of followFlag see what
    // the list does to it.
    const auto first = list->recordAt(0);
    ASSERT_TRUE(first && first->masterId);
    const std::string masterId = *first->masterId;
    auto row = likedRow(*list, 0);
    ASSERT_TRUE(row);
    // A liked row shows watchedB and one not liked shows watchB, so the visible button of the two
    // tells the row's state.
    EXPECT_FALSE(row->watchedB()->isHidden());
    ASSERT_TRUE(driver().tap(*row->watchedB()));
    EXPECT_FALSE(first->followFlag) << "flipped as the request goes";
    EXPECT_TRUE(list->isLikeInFlight(masterId));
    row = likedRow(*list, 0);
    // A second press while the first request is still out, sent straight to the control. It has to
    // be dropped: one request arrives, and the master ends up not liked, where a second toggle
    // would have liked him again.
    row->watchB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return !list->isLikeInFlight(masterId); });
    advance(3'000);
    EXPECT_EQ(requestsTo(kDataLikePath), 1) << "one request per master in flight";
    EXPECT_FALSE(TestBrokerMasters::likes(TestBrokerUsers::kSampleUserId, masterId));
    row = likedRow(*list, 0);
    EXPECT_FALSE(row->watchB()->isHidden()) << "no longer liked, still listed";

    // From here the broker turns likes down. The tap asks for followFlag 1, and after the refusal
    // the flag must be false again; the request count of 2 shows that the broker was really asked
    // and the row was not just left alone.
    TestBrokerMasters::setLikeRefusal("Likes are paused");
    ASSERT_TRUE(driver().tap(*row->watchB()));
    waitFor([&] { return !list->isLikeInFlight(masterId); });
    advance(3'000);
    EXPECT_EQ(broker().lastRequest(kDataLikePath)->parameter("followFlag"), "1");
    EXPECT_FALSE(first->followFlag) << "refused: back to what the server holds";
    EXPECT_FALSE(likedRow(*list, 0)->watchB()->isHidden());
    EXPECT_EQ(requestsTo(kDataLikePath), 2);

    // Selected through the table's delegate method instead of a tap, and on row 1, whose record
    // the like steps did not touch.
    list->didSelectRowAtIndexPath(*list->tableView(), {0, 1});
    advance(1'000);
    const auto profile = top<PXMMasterInfoVC>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->geniusId(), list->recordAt(1)->masterId.value_or(""));
}

// The data page has to be on top again before its second shortcut can be tapped, so the
// copy-trading screen is popped and the transition given its time in between.
TEST_F(MasterDataIntegrationTest, ShortcutsOpenTheCopyTradingPagerAndTheRecords) {
    const auto page = openData();
    ASSERT_TRUE(page);
    EXPECT_TRUE(tapToOpen<PXMMasterMyFollowedVC>(*page->header()->myFollowB()));
    top<PXMMasterMyFollowedVC>()->navigationController()->popViewController(false);
    advance(1'000);

    const auto records = tapToOpen<PXMMasterRecordVC>(*page->header()->historyB());
    ASSERT_TRUE(records);
    // Child 0 lists the weekly records and child 1 the monthly ones, as the masterType each sends
    // confirms. A record takes a section of its own, so the sections are counted and not the rows.
    const auto weeks = records->childArray()[0];
    waitFor([&] { return weeks->dataSourceArray().size() == 20; });
    EXPECT_EQ(broker().lastRequest(kDataHistoryPath)->parameter("masterType"), "WEEK");
    startInfiniteScrolling(*weeks->tableView());
    waitFor([&] { return weeks->dataSourceArray().size() == TestBrokerMasterRanking::kWeeklyRecords; });
    EXPECT_EQ(broker().lastRequest(kDataHistoryPath)->parameter("pageNum"), "2");
    EXPECT_EQ(weeks->tableView()->numberOfSections(), TestBrokerMasterRanking::kWeeklyRecords);

    records->pageContentView()->showPage(1);
    records->view()->layoutIfNeeded();
    const auto months = records->childArray()[1];
    // The view is asked about first, since the monthly list may be built only once its page is
    // shown. Its four records fit in one page, so no scrolling is needed here.
    waitFor([&] { return months->isViewLoaded() && months->dataSourceArray().size() == 4; });
    EXPECT_EQ(broker().lastRequest(kDataHistoryPath)->parameter("masterType"), "MONTH");
    EXPECT_EQ(months->tableView()->numberOfSections(), TestBrokerMasterRanking::kMonthlyRecords);
}

// Both rankings from the broker through the podium header: 15 masters,
// best first, the period of this week or month; a tap opens the profile.
TEST_F(MasterDataIntegrationTest, BothRankingsFillThePodiumAndATapOpensTheProfile) {
    // This header is not put into any window: its labels are read and its navigation is called
    // directly, so no layout or tap is involved.
    auto header = PXMMasterRankHeaderView::create();
    // Fetches one period's ranking, waits for it and hands it to the header. An answer without a
    // record fails the expectation and leaves an empty ranking in its place, so the returned
    // pointer is not null either way and the size has to be checked by the caller.
    const auto load = [&header](const char* period) {
        std::optional<PXMResponseResult> answer;
        PXMMasterNetwork::geniusRankingList(PXMResponseResult::modelClass<PXMMasterRankDTO>(), period,
                                            [&answer](const PXMResponseResult& result) { answer = result; });
        waitFor([&answer] { return answer.has_value(); });
        const auto record = answer->record<PXMMasterRankDTO>();
        EXPECT_TRUE(record);
        auto ranking = std::make_shared<PXMMasterRankDTO>(record ? *record : PXMMasterRankDTO{});
        header->setModel(ranking);
        return ranking;
    };
    const auto week = load("WEEK");
    ASSERT_EQ(week->rankingModelList().size(), 15u);
    EXPECT_EQ(header->view1()->nickNameLabel()->text(), "Momentum Max");
    EXPECT_EQ(header->view1()->profitLabel()->text(), "55%");
    EXPECT_EQ(header->view2()->profitLabel()->text(), "38.25%") << "a rate sent as a number";
    EXPECT_EQ(week->rankingModelList()[14].profitPercent, "0") << "a master without a rate";
    // The list counts from 0 and the ranks from 1, so entry 14 is the last of the 15 and carries
    // rank 15.
    EXPECT_EQ(week->rankingModelList()[14].rank_number, "15");
    EXPECT_EQ(header->dateHeader()->dateLabel()->text(), week->timeString());
    const auto month = load("MONTH");
    EXPECT_EQ(header->view1()->profitLabel()->text(), "72.5%");
    EXPECT_NE(month->timeString(), week->timeString());

    // Places are counted from 1. Place 4 lies past the podium, so the screen on top must still be
    // the very same profile object and not a second one pushed over it.
    header->gotoGeniusInfoWithRank(1);
    advance(1'000);
    const auto profile = top<PXMMasterInfoVC>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->geniusId(), "M-106");
    header->gotoGeniusInfoWithRank(4);
    advance(1'000);
    EXPECT_EQ(top<PXMMasterInfoVC>(), profile) << "no fourth place on the podium";
}

// The older podium with the broker's weekly ranking: a tap on the second
// place's name box opens that master's profile.
TEST_F(MasterDataIntegrationTest, TheOlderPodiumOpensTheProfileOfTheTappedPlace) {
    std::optional<PXMResponseResult> answer;
    PXMMasterNetwork::geniusRankingList(PXMResponseResult::modelClass<PXMMasterRankDTO>(), "WEEK",
                                        [&answer](const PXMResponseResult& result) { answer = result; });
    waitFor([&answer] { return answer.has_value(); });
    const auto record = answer->record<PXMMasterRankDTO>();
    ASSERT_TRUE(record);
    auto ranking = std::make_shared<PXMMasterRankDTO>(*record);
    const auto screen = CommonKit::currentViewController();
    ASSERT_TRUE(screen);
    auto header = PXMMasterRankHeaderVW::create();
    // A tap needs the header in a window, so it is added to the current screen and laid out before
    // it is touched. The size that create() gave it is kept; only its position changes.
    header->setFrame({0, 100, header->frame().width(), header->frame().height()});
    screen->view()->addSubview(header);
    header->setModel(ranking);
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(header->goldInfoView()->nickNameL()->text(), "Momentum Max");
    EXPECT_EQ(header->sliverInfoView()->rateL()->text(), "38.25%");
    ASSERT_TRUE(driver().tap(*header->sliverInfoView()));
    advance(1'000);
    const auto profile = top<PXMMasterInfoVC>();
    ASSERT_TRUE(profile);
    // The gold box shows entry 0 of the ranking and the silver box entry 1, so the tapped box must
    // lead to the user of entry 1.
    EXPECT_EQ(profile->geniusId(), ranking->rankingModelList()[1].userId);
}

}  // namespace
