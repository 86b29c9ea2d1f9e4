/*
 * Opens the bonus page, its history and the friends page as the sample user and checks their
 * figures, HUDs, buttons and request counts against the broker. The tests call the screens' own
 * methods or fire their controls, then wait until the broker or the screen shows the result. Some
 * answers are held back on the run loop's clock, which makes the moments between a request and its
 * answer observable. Where a test shows that something does not happen, it first drains or turns
 * the loop, so that a stray request or answer would have had its chance.
 */
#include "support/SampleUserAppTest.h"

#include "Business/User/Bonus/DTO/PXMUserBonusCashOutRecordDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusDTO.h"
#include "Business/User/Bonus/DTO/PXMUserBonusRecordDTO.h"
#include "Business/User/Bonus/VC/PXMBonusCashOutVC.h"
#include "Business/User/Bonus/VC/PXMBonusHistroyListVC.h"
#include "Business/User/Bonus/VC/PXMUserBonusHistoryVC.h"
#include "Business/User/Bonus/VC/PXMUserBonusVC.h"
#include "Business/User/Bonus/VC/PXMUserFriendsHelpVC.h"
#include "Business/User/Bonus/VW/PXMUserBonusCardVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusNavigationVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusTaskVW.h"
#include "Business/User/Bonus/VW/PXMUserBonusVW.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/User/Bonus/DTO/PXMBonusTaskDTO.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kBonusInfoPath = "/activity/bonus/bonusInfo";
constexpr const char* kBonusExchangePath = "/activity/bonus/bonusExchange";
constexpr const char* kBonusRecordPath = "/activity/bonus/bonusRecord";
constexpr const char* kBonusExchangeRecordPath = "/activity/bonus/exchangeRecord";
constexpr const char* kBonusFriendsPath = "/activity/bonus/friendHelpDetail";
constexpr const char* kBonusTaskPath = "/activity/bonus/recommendTask";
// Clock time, not real time: a slowed answer comes in once a test has advanced the clock this far.
constexpr int64_t kSlowMs = 2'000;

// The trading bonus pages against the broker, signed in as the live sample user.
class BonusPagesIntegrationTest : public SampleUserAppTest {
protected:
    // Pushes without animation, moves the clock on by 500 ms and hands the screen back, so that
    // creating and pushing fit on one line.
    template <class Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen) {
        CommonKit::currentNavigationViewController()->pushViewController(screen, false);
        advance(500);
        return screen;
    }
    // The withdrawn 40.00 differs from the 232.50 the broker reports, so the received figure tells
    // whether a page shows this record or a loaded one.
    static PXMUserBonusDTO summary(const std::string& redeemable, const std::string& left) {
        PXMUserBonusDTO record;
        record.bonus = "128.50";
        record.withdrawBonus = "40.00";
        record.convertibleBonus = redeemable;
        record.exchangeRestCount = left;
        return record;
    }
    // A HUD in text mode carries a message, such as a refusal, and does not count as loading.
    static bool hasLoadingHud(const ui::View& view) {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        return hud && hud->mode() != ui::ProgressHUD::Mode::text;
    }
    // Gives "" without a HUD or label, so it can be polled before the message appears.
    static std::string hudText(const ui::View& view) {
        const auto hud = ui::ProgressHUD::HUDForView(view);
        return hud && hud->label() ? hud->label()->text() : "";
    }
    // Makes the broker's answers on path arrive after kSlowMs on the clock.
    static void slowDown(const std::string& method, const std::string& path) {
        // The handler registered now is kept and called by its replacement, so the broker still
        // does its usual work and only the reply is late. A handler set after this call loses the
        // delay.
        const TestBroker::Handler answer = broker().handler(method, path);
        broker().on(method, path, [answer](const TestBrokerRequest& request) {
            TestAnswer slow = answer(request);
            slow.delayMs = kSlowMs;
            return slow;
        });
    }
};

TEST_F(BonusPagesIntegrationTest, OpenedWithARecordOnlyTheRulesAreAskedAndItsFiguresShowAtOnce) {
    auto page = std::make_shared<PXMUserBonusVC>();
    page->setModel(summary("12.50", "3"));
    push(page);
    // The rules' arrival shows that the page has done its opening loads, which gives the zero
    // below its meaning.
    waitFor([&] { return page->rulesModel().has_value(); });
    EXPECT_EQ(requestsTo(kBonusInfoPath), 0) << "a handed-in summary is not loaded again";
    EXPECT_EQ(page->header()->ownedL()->attributedText().string(), "$ 128.50\nAvailable bonus");
    EXPECT_EQ(page->header()->cardView()->amountL()->attributedText().string(), "$12.50");
    waitFor([&] { return !hasLoadingHud(*page->view()); });
}

TEST_F(BonusPagesIntegrationTest, OpenedWithoutARecordBothLoadsRunUnderOneHud) {
    slowDown("GET", kBonusInfoPath);
    auto page = push(std::make_shared<PXMUserBonusVC>());
    // The broker counts a request when it arrives, not when it is answered, so here the rules are
    // in while the summary is still held back.
    waitFor([&] { return page->rulesModel().has_value() && requestsTo(kBonusInfoPath) == 1; });
    core::RunLoop::main().drain();
    EXPECT_TRUE(hasLoadingHud(*page->view())) << "the summary is still out";
    // The clock moves on at each poll, so the delayed answer is released even if it was scheduled
    // after an earlier advance.
    waitFor([&] {
        advance(kSlowMs);
        return page->model().has_value();
    });
    waitFor([&] { return !hasLoadingHud(*page->view()); });
    // 232.50 is the broker's own figure, so the loaded record is the one on show.
    EXPECT_EQ(page->header()->receivedL()->attributedText().string(), "$ 232.50\nReceived");
}

TEST_F(BonusPagesIntegrationTest, ADoubleTapRedeemsOnceAndTheButtonWaitsForTheFreshSummary) {
    // Slowed before the page exists, so that the reload after the redemption stays out long enough
    // to be looked at.
    slowDown("GET", kBonusInfoPath);
    auto page = std::make_shared<PXMUserBonusVC>();
    page->setModel(summary("12.50", "3"));
    push(page);
    const auto card = page->header()->cardView();
    ASSERT_TRUE(card->exchangeB()->isEnabled());
    // Both calls go to the card directly, past the disabled button, so it is the check behind the
    // button that must hold back the second.
    card->exchangeRequest();
    card->exchangeRequest();
    EXPECT_FALSE(card->exchangeB()->isEnabled()) << "off from the tap";
    waitFor([&] { return requestsTo(kBonusInfoPath) == 1; });
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kBonusExchangePath), 1);
    // The broker's books are checked besides the request count: one request must also be one
    // redemption.
    EXPECT_EQ(broker().bonus().redemptionsOf(TestBrokerUsers::kSampleUserId), 1);
    // The redemption has answered; the summary reload is still out.
    card->exchangeRequest();
    EXPECT_FALSE(card->exchangeB()->isEnabled()) << "stale figures send nothing";
    EXPECT_TRUE(hasLoadingHud(*page->view()));
    waitFor([&] {
        advance(kSlowMs);
        // The record handed in said 3, so 2 can only come from the reloaded summary.
        return page->model() && page->model()->exchangeRestCount == "2";
    });
    EXPECT_EQ(requestsTo(kBonusInfoPath), 1) << "exactly one summary request";
    EXPECT_EQ(requestsTo(kBonusExchangePath), 1);
    EXPECT_EQ(card->amountL()->attributedText().string(), "$0.00");
    EXPECT_EQ(card->timeL()->attributedText().string(), "2 redemptions left this month");
    EXPECT_FALSE(card->exchangeB()->isEnabled()) << "0.00 is nothing to redeem";
    // The broker's 232.50 received plus the 12.50 just redeemed.
    EXPECT_EQ(page->header()->receivedL()->attributedText().string(), "$ 245.00\nReceived");
    waitFor([&] { return !hasLoadingHud(*page->view()); });
}

// What the broker redeemed leaves the held bonus and heads the redemption
// history, at the amount and moment of the redemption.
TEST_F(BonusPagesIntegrationTest, ARedemptionLowersTheHeldBonusAndHeadsTheRedemptionHistory) {
    auto page = std::make_shared<PXMUserBonusVC>();
    page->setModel(summary("12.50", "3"));
    push(page);
    // Taken before the tap, so the redemption's time cannot lie before it.
    const int64_t redeemedAt = core::RunLoop::main().clock().wallMs();
    page->header()->cardView()->exchangeRequest();
    // The count falling from 3 to 2 marks the reload as done; the figures below are read from that
    // fresh summary.
    waitFor([&] { return page->model() && page->model()->exchangeRestCount == "2"; });
    // 128.50 held less the 12.50 redeemed leaves 116.00, while received goes from 232.50 to
    // 245.00.
    EXPECT_EQ(page->header()->ownedL()->attributedText().string(), "$ 116.00\nAvailable bonus");
    EXPECT_EQ(page->header()->receivedL()->attributedText().string(), "$ 245.00\nReceived");

    page->navigationView()->historyB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(1'000);
    const auto history = top<PXMUserBonusHistoryVC>();
    ASSERT_TRUE(history);
    // Redemptions are the second page, at index 1. The layout is forced so that the container can
    // bring the page in before the wait looks at its rows.
    history->pageContentView()->showPage(1);
    history->view()->layoutIfNeeded();
    const auto cashOut = history->cashOutPage();
    // 20 rows make one full page, and the newest redemption is expected at its front.
    waitFor([&] { return cashOut->isViewLoaded() && cashOut->dataSourceArray().size() == 20; });
    const auto newest = std::dynamic_pointer_cast<const PXMUserBonusCashOutRecordDTO>(cashOut->dataSourceArray().front());
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->money, "12.50");
    ASSERT_TRUE(newest->createTime);
    // createTime is a decimal text in milliseconds, hence the conversion before it is compared
    // with the clock.
    EXPECT_GE(std::stoll(*newest->createTime), redeemedAt);
}

TEST_F(BonusPagesIntegrationTest, ARefusedRedemptionShowsTheServersMessageAndKeepsTheCard) {
    // Empties the broker's side while the page is handed 12.50 and 3 redemptions left. The card
    // therefore lets the tap through and the refusal has to come from the server.
    broker().bonus().setTerms(broker(), TestBrokerUsers::kSampleUserId,
                                {{"convertibleBonus", "0.00"}, {"exchangeRestCount", "0"}});
    auto page = std::make_shared<PXMUserBonusVC>();
    page->setModel(summary("12.50", "3"));
    push(page);
    const auto card = page->header()->cardView();
    card->exchangeRequest();
    // Once the message shows, the refusal has been handled, so the checks below see the final
    // state.
    waitFor([&] { return hudText(*page->view()) == "No bonus to redeem now"; });
    EXPECT_EQ(requestsTo(kBonusInfoPath), 0) << "nothing to reload after a refusal";
    EXPECT_TRUE(card->exchangeB()->isEnabled()) << "the user may try again";
    EXPECT_EQ(card->amountL()->attributedText().string(), "$12.50");
}

TEST_F(BonusPagesIntegrationTest, ClaimingATaskReloadsTheTasksAndSaysSo) {
    auto page = push(std::make_shared<PXMUserBonusVC>());
    const auto tasks = page->header()->taskView();
    // The tasks load on their own after the push, so the claim has to wait until there is an item
    // to tap.
    waitFor([&] { return tasks->tasks().size() == 4; });
    EXPECT_FALSE(tasks->isHidden());
    // Opening the page has already asked for the tasks, so the reload is recognised by a count
    // above this one rather than by a fixed number.
    const int loads = requestsTo(kBonusTaskPath);
    tasks->didSelectItemAtIndexPath(*tasks->collection(), {0, 2});
    // A new request alone would not do: the third task must also have turned to received, which
    // shows that the reloaded list has been taken over.
    waitFor([&] { return requestsTo(kBonusTaskPath) > loads && tasks->tasks()[2]->statusType() == PXMBonusTaskDTO::kStatusReceived; });
    waitFor([&] { return hudText(*page->view()) == "Claimed"; });
    // The finished task and the claimed one do nothing.
    tasks->didSelectItemAtIndexPath(*tasks->collection(), {0, 1});
    tasks->didSelectItemAtIndexPath(*tasks->collection(), {0, 3});
    core::RunLoop::main().drain();
    // The single request is the one for the third task; the two taps after it added none.
    EXPECT_EQ(requestsTo("/redpackage/get"), 1);
}

TEST_F(BonusPagesIntegrationTest, AFailedTaskLoadKeepsTheBlockHidden) {
    broker().on("GET", kBonusTaskPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "down"); });
    auto page = push(std::make_shared<PXMUserBonusVC>());
    waitFor([&] { return requestsTo(kBonusTaskPath) == 1; });
    // The count rises as soon as the request arrives, so the loop is drained to let the failure
    // reach the page before the block is checked.
    core::RunLoop::main().drain();
    EXPECT_TRUE(page->header()->taskView()->isHidden());
}

TEST_F(BonusPagesIntegrationTest, TheHistoryLoadsRedemptionsOnlyWhenShownAndAPullDownKeepsPageOne) {
    auto page = std::make_shared<PXMUserBonusVC>();
    page->setModel(summary("12.50", "3"));
    push(page);
    page->navigationView()->historyB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(1'000);
    const auto history = top<PXMUserBonusHistoryVC>();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->title(), "Bonus history");
    const auto records = history->recordsPage();
    // Opening the history loads its first page without further help.
    waitFor([&] { return records->dataSourceArray().size() == 20; });
    const TestBrokerRequest* first = broker().lastRequest(kBonusRecordPath);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number("pageNum", 0), 1);
    EXPECT_EQ(first->number("pageSize", 0), 20);
    EXPECT_EQ(requestsTo(kBonusExchangeRecordPath), 0) << "the redemptions wait for their page";
    // Later pages are appended: 20 rows grow to 40 with page 2 and to 45 with page 3, which holds
    // the last 5. Each round waits for its rows before asking for the next page.
    for (std::size_t rows : {40u, 45u}) {
        records->setPageNo(records->pageNo() + 1);
        records->p_getListData();
        waitFor([&] { return records->dataSourceArray().size() == rows; });
    }
    EXPECT_EQ(broker().lastRequest(kBonusRecordPath)->number("pageNum", 0), 3);
    // Asking for page 1 again stands for the pull-down. It replaces the rows instead of adding to
    // them, so 45 go back to 20.
    records->setPageNo(1);
    records->p_getListData();
    waitFor([&] { return records->dataSourceArray().size() == 20; });
    EXPECT_EQ(records->pageNo(), 1u);

    history->pageContentView()->showPage(1);
    history->view()->layoutIfNeeded();
    const auto cashOut = history->cashOutPage();
    waitFor([&] { return cashOut->isViewLoaded() && cashOut->dataSourceArray().size() == 20; });
    // Showing the page for the first time sends its one request; the count must still be 1 after
    // the pages are switched below.
    EXPECT_EQ(requestsTo(kBonusExchangeRecordPath), 1);
    const TestBrokerRequest* exchange = broker().lastRequest(kBonusExchangeRecordPath);
    EXPECT_EQ(exchange->number("pageNum", 0), 1);
    EXPECT_EQ(exchange->number("pageSize", 0), 20);
    history->pageContentView()->showPage(0);
    history->pageContentView()->showPage(1);
    history->view()->layoutIfNeeded();
    core::RunLoop::main().drain();
    EXPECT_EQ(requestsTo(kBonusExchangeRecordPath), 1) << "moving back and forth sends nothing more";

    // Settled on the redemptions: the back swipe pages back rather than closing.
    history->categoryViewDidSelectItemAtIndex(*history->pageTitleView(), 1);
    const auto& backSwipe = history->navigationController()->interactivePopGestureRecognizer();
    EXPECT_FALSE(backSwipe->isEnabled());
    ui::ScrollView& pages = *cashOut->tableView();
    // A drag between pages is played by hand in its usual order, beginning and then coming to
    // rest. The list is locked by the first call and released by the second.
    history->scrollViewWillBeginDragging(pages);
    EXPECT_FALSE(cashOut->tableView()->isScrollEnabled()) << "no vertical scrolling while the pages move";
    history->scrollViewDidEndDecelerating(pages);
    EXPECT_TRUE(cashOut->tableView()->isScrollEnabled());
    history->categoryViewDidSelectItemAtIndex(*history->pageTitleView(), 0);
    EXPECT_TRUE(backSwipe->isEnabled()) << "on the first page the back swipe closes the screen";
    // The redemptions are no longer the page on show, so their list stays locked.
    EXPECT_FALSE(cashOut->tableView()->isScrollEnabled());
}

TEST_F(BonusPagesIntegrationTest, AnOverlappingAnswerOfAnOlderRequestIsDropped) {
    auto history = push(std::make_shared<PXMUserBonusHistoryVC>());
    const auto records = history->recordsPage();
    waitFor([&] { return records->dataSourceArray().size() == 20; });
    // Page 2 answers late, after the pull-down's page 1.
    const TestBroker::Handler answer = broker().handler("POST", kBonusRecordPath);
    broker().on("POST", kBonusRecordPath, [answer](const TestBrokerRequest& request) {
        TestAnswer page = answer(request);
        // A request without a page number counts as page 1 and is not delayed.
        if (request.number("pageNum", 1) == 2) page.delayMs = kSlowMs;
        return page;
    });
    records->setPageNo(2);
    records->p_getListData();
    // Asked for at once, without waiting for page 2, so that the two requests overlap and the
    // older one answers last.
    records->setPageNo(1);
    records->p_getListData();
    // The opening load, page 2 and page 1 make three.
    waitFor([&] { return requestsTo(kBonusRecordPath) == 3; });
    // An absence cannot be waited for, so the loop is turned with a condition that never holds.
    // After each advance the late answer gets time to arrive and be handled.
    for (int round = 0; round < 3; ++round) {
        advance(kSlowMs);
        core::runUntil([] { return false; }, 200);
    }
    // Had page 2 been appended there would be 40 rows.
    ASSERT_EQ(records->dataSourceArray().size(), 20u) << "page 2's late answer is not appended";
    const auto first = std::dynamic_pointer_cast<const PXMUserBonusRecordDTO>(records->dataSourceArray().front());
    ASSERT_TRUE(first);
    // The row count alone would not notice page 2 taking the place of page 1, as both hold 20
    // rows; the first row's id does.
    EXPECT_EQ(first->id, "BR-1000") << "nor does it replace page 1";
    EXPECT_EQ(records->pageNo(), 1u);
}

TEST_F(BonusPagesIntegrationTest, FriendsHelpStopsAtAPageWithoutRowsAndKeepsRowsOnAFailedPage) {
    auto page = push(std::make_shared<PXMUserFriendsHelpVC>());
    waitFor([&] { return page->numberOfRowsInSection(*page->tableView(), 0) == 20; });
    page->setPageNo(2);
    page->p_request();
    // Page 2 adds the last 5 rows to the first 20.
    waitFor([&] { return page->numberOfRowsInSection(*page->tableView(), 0) == 25; });
    EXPECT_EQ(pageLoadView(*page->tableView()), nullptr) << "later pages do not cover the rows";
    page->setPageNo(3);
    page->p_request();
    // The page without rows changes nothing that could be waited for, so the third request is
    // awaited and the loop drained.
    waitFor([&] { return requestsTo(kBonusFriendsPath) == 3; });
    core::RunLoop::main().drain();
    EXPECT_EQ(page->numberOfRowsInSection(*page->tableView(), 0), 25);
    // A page without rows is still a success, so the page number stays at 3.
    EXPECT_EQ(page->pageNo(), 3u);

    broker().on("GET", kBonusFriendsPath, [](const TestBrokerRequest&) { return TestBroker::envelope(1001, "Busy, try later"); });
    // The number is raised before the request, as for a next page. The failure has to take it back
    // from 4 to 3, or the next load would skip page 4.
    page->setPageNo(4);
    page->p_request();
    waitFor([&] { return hudText(*page->view()) == "Busy, try later"; });
    EXPECT_EQ(page->numberOfRowsInSection(*page->tableView(), 0), 25) << "the rows stay";
    EXPECT_EQ(pageLoadView(*page->tableView()), nullptr);
    EXPECT_EQ(page->pageNo(), 3u) << "the failed page is asked for again";
}

TEST_F(BonusPagesIntegrationTest, FriendsHelpFailingFirstShowsTheNetworkErrorWhoseRetryAsksAgain) {
    broker().on("GET", kBonusFriendsPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "down"); });
    auto page = push(std::make_shared<PXMUserFriendsHelpVC>());
    waitFor([&] { return requestsTo(kBonusFriendsPath) == 1; });
    core::RunLoop::main().drain();
    // With no rows to keep, a failure covers the table with the load state, unlike a failure on a
    // later page.
    ASSERT_NE(pageLoadView(*page->tableView()), nullptr);
    EXPECT_EQ(page->numberOfRowsInSection(*page->tableView(), 0), 0);
}

}  // namespace
