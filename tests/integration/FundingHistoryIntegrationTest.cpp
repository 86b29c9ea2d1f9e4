/*
 * Drives the deposit and withdrawal history of the launched client, from its route through the two
 * list pages to the progress screens, the revoke alert and the deposit-arrived pop-up. The fixture
 * signs in and waits for the account data; a test then opens the history, taps or calls the
 * controllers, and compares rows, buttons and pop-ups with what the broker serves and records. Two
 * kinds of waiting alternate: advance() moves the clock past an animation, waitFor() runs until a
 * broker answer has taken effect. Handlers set on the broker must be in place before the action
 * that sends the request.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"
#include "Business/Other/Quel/DTO/PXMRechargeHistoryDTO.h"
#include "Business/Other/Quel/VC/History/PXMCashOutHistroyVC.h"
#include "Business/Other/Quel/VC/History/PXMRechargeHistoryVC.h"
#include "Business/Other/Quel/VC/History/PXMTopUpHistoryVC.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutCalcuteDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutRecordDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutConfirmVW.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "support/TestBrokerWithdrawal.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kHistoryRoute = "vexlin://qzr/account/history";
constexpr const char* kFundingDepositListPath = "/pay/order/orderList";
constexpr const char* kFundingWithdrawalListPath = "/pay/withdraw/common/records";
constexpr const char* kFundingDetailPath = "/pay/withdraw/common/detail";
constexpr int64_t kFundingTransitionMs = 1000;

// The client launched against the broker and signed in as the sample user.
class FundingHistoryIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        // The token alone is not enough: user, bonus info and capital arrive with later answers.
        // Waiting here lets the tests begin with the account data held.
        waitFor([&] { return session().user() != nullptr && PXMBonusInfoManager::sharedManager().bonusInfoModel(); });
        waitFor([] { return PXMMetaTraderACTManager::shardManager().capitalModel() != nullptr; });
    }

    // Finds the first pop-up of the given type that has a presenter. One that is merely queued in
    // the alert group does not count as shown, so null can also mean that it has not come up yet.
    template <class Popup>
    static std::shared_ptr<Popup> shownPopup() {
        for (const auto& task : PXMBaseAlertGroup::shared().tasks()) {
            auto popup = std::dynamic_pointer_cast<Popup>(task);
            if (popup && popup->alertPresenter()) return popup;
        }
        return nullptr;
    }
    static void tap(const std::shared_ptr<ui::Button>& button) {
        button->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    }
    // Confirms the revoke alert on show.
    void confirmRevoke() {
        const auto alert = shownPopup<PXMAlertVW>();
        // A failed ASSERT leaves just this helper, not the calling test, which goes on to its own
        // waits. The last button is the one that confirms.
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->content(), BundleEx::localized("Withdrawal_History_Undo_Tip"));
        tap(alert->buttons().back());
        advance(kFundingTransitionMs);
    }
    // The funding history through its route, on the page the query asks for.
    std::shared_ptr<PXMTopUpHistoryVC> openHistory(const std::string& query) {
        // EXPECT and a null result are used because ASSERT cannot leave a function that returns a
        // value; callers therefore check the pointer themselves. The query includes its own
        // question mark, or is empty for the plain route.
        EXPECT_TRUE(PXMRouter::openURLString(kHistoryRoute + query));
        advance(kFundingTransitionMs);
        const auto pager = top<PXMTopUpHistoryVC>();
        EXPECT_NE(pager, nullptr);
        if (pager) pager->view()->layoutIfNeeded();
        return pager;
    }
    template <class Record>
    static std::shared_ptr<const Record> recordAt(PXMBaseTBVC& list, std::size_t row) {
        // Null when the row holds another record type, so a caller that reads a field at once
        // relies on the list it passed.
        return std::dynamic_pointer_cast<const Record>(list.dataSourceArray().at(row));
    }
    static void waitForRows(PXMBaseTBVC& list, std::size_t rows) {
        // The count must match exactly, so a caller has to know how many rows the page brings. The
        // drain afterwards runs what the load left queued on the main loop before rows are
        // inspected.
        waitFor([&] { return list.dataSourceArray().size() == rows; });
        core::RunLoop::main().drain();
    }
    // A withdrawal on the gateway road, through the confirmation sheet the
    // account summaries show; its number.
    std::string withdrawThroughTheGateway(const std::string& money) {
        std::shared_ptr<const PXMCashOutCalcuteDTO> quote;
        // The sheet is built from a quote, so the quote is fetched first for the same amount and
        // channel. A failed answer yields no record and leaves the pointer null, and the wait
        // below does not end on it.
        PXMCashOutNetwork::calcuteDrawOrderWithMoney(
            money, TestBrokerWithdrawal::kZotaChannelId, PXMResponseResult::modelClass<PXMCashOutCalcuteDTO>(),
            [&quote](const PXMResponseResult& result) { quote = result.record<PXMCashOutCalcuteDTO>(); });
        waitFor([&] { return quote != nullptr; });
        std::optional<std::string> number;
        const auto sheet = PXMCashOutConfirmVW::showDrawConfirmView(
            *quote, money, TestBrokerWithdrawal::kZotaChannelId, CommonKit::currentViewController(),
            [&number](const std::optional<std::string>& made) { number = made; });
        advance(kFundingTransitionMs);
        tap(sheet->confirmButton());
        // Ends when the sheet hands over a number; a callback without one leaves the optional
        // empty. The second advance lets the sheet close before the caller pushes a screen.
        waitFor([&] { return number.has_value(); });
        advance(kFundingTransitionMs);
        return number.value_or("");
    }
};

// A withdrawal just made, followed on its progress screen (pushed here by its
// number; the summaries' own road to it is in the withdrawal road tests);
// revoking it there reloads the history underneath, even while that list is
// hidden, and the history then shows it revoked.
TEST_F(FundingHistoryIntegrationTest, AWithdrawalIsFollowedAndRevokedOnItsProgressScreen) {
    const auto pager = openHistory("?type=withdraw");
    ASSERT_NE(pager, nullptr);
    const auto list = std::dynamic_pointer_cast<PXMCashOutHistroyVC>(pager->childArray()[1]);
    const std::size_t samples = broker().withdrawal().samples().size();
    // The sample count is the baseline: the withdrawal made next must turn up as exactly one row
    // more.
    waitForRows(*list, samples);

    const std::string number = withdrawThroughTheGateway("100");
    ASSERT_FALSE(number.empty());
    const auto navigation = pager->navigationController();
    navigation->pushViewController(std::make_shared<PXMCashOutAuditResultVC>(number), true);
    advance(kFundingTransitionMs);
    const auto progress = top<PXMCashOutAuditResultVC>();
    ASSERT_NE(progress, nullptr);
    waitFor([&] { return progress->infoModel().has_value(); });
    progress->view()->layoutIfNeeded();
    EXPECT_EQ(progress->infoModel()->withdrawNo, number);
    EXPECT_EQ(progress->infoModel()->status, "WAIT");
    ASSERT_EQ(progress->stepArray().size(), 3u);
    EXPECT_EQ(progress->stepArray()[1].status, PXMAuditStepStatusCurrent);
    ASSERT_NE(progress->revokeButton(), nullptr);
    EXPECT_DOUBLE_EQ(progress->revokeButton()->frame().width(), progress->backButton()->frame().width());

    // Taken right before the tap, so the reload expected below can only come from the revoke and
    // not from the list's first load.
    const int listLoads = requestsTo(kFundingWithdrawalListPath);
    tap(progress->revokeButton());
    advance(kFundingTransitionMs);
    confirmRevoke();
    waitFor([&] { return !progress->revokeButton()->isEnabled(); });
    EXPECT_EQ(progress->revokeButton()->currentTitle(), BundleEx::localized("Recharge_History_StatusRefunded"));
    EXPECT_EQ(progress->stepArray()[1].status, PXMAuditStepStatusCurrent) << "the steps stay as loaded";
    waitFor([&] { return requestsTo(kFundingWithdrawalListPath) == listLoads + 1; });
    EXPECT_EQ(broker().lastRequest(kFundingWithdrawalListPath)->parameter("pageNum"), "1");
    // The reload starts again at page 1, and the new withdrawal comes first. Row 0 must therefore
    // carry its number, now with the status "CANCEL" and no further revoke.
    waitForRows(*list, samples + 1);
    const auto revoked = recordAt<PXMCashOutRecordDTO>(*list, 0);
    EXPECT_EQ(revoked->withdrawNo, number);
    EXPECT_EQ(revoked->status, "CANCEL");
    EXPECT_FALSE(revoked->cancelAble);

    // A second revoke is refused: the server's reason shows, nothing changes.
    progress->undoWithdrawal(number);
    // The revoke button is disabled by now, so the second attempt above calls the controller
    // directly. Waiting for the refusal's message first makes the count below meaningful: the
    // answer has been handled and still caused no reload.
    waitFor([&] {
        const auto hud = ui::ProgressHUD::HUDForView(*progress->view());
        return hud && hud->label()->text() == "This withdrawal can no longer be revoked";
    });
    EXPECT_EQ(requestsTo(kFundingWithdrawalListPath), listLoads + 1) << "no announcement, no reload";

    tap(progress->backButton());
    advance(kFundingTransitionMs);
    // Back skips the history that opened this screen's flow and leaves just the root on the stack.
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "back to the platform's root";
}

// Revoking from the list asks first, then shows the list as the server has
// it; a refused revoke says why and leaves the list as it was.
TEST_F(FundingHistoryIntegrationTest, ARevocableRowRevokesFromTheList) {
    const auto pager = openHistory("?type=withdraw");
    ASSERT_NE(pager, nullptr);
    const auto list = std::dynamic_pointer_cast<PXMCashOutHistroyVC>(pager->childArray()[1]);
    waitForRows(*list, broker().withdrawal().samples().size());
    const auto first = recordAt<PXMCashOutRecordDTO>(*list, 0);
    ASSERT_EQ(first->status, "ORDER");
    ASSERT_TRUE(first->cancelAble);

    broker().on("PUT", "/pay/withdraw/common/cancel",
                [](const TestBrokerRequest&) { return TestBroker::envelope(400, "Revoking is closed today"); });
    // The refusing handler is set before the alert opens, and the loads are counted before the
    // confirmation, so an unwanted reload after the refusal would raise the count.
    const int loads = requestsTo(kFundingWithdrawalListPath);
    list->undoAlert(first->withdrawNo);
    advance(kFundingTransitionMs);
    confirmRevoke();
    waitFor([&] {
        const auto hud = ui::ProgressHUD::HUDForView(*list->view());
        return hud && hud->label()->text() == "Revoking is closed today";
    });
    EXPECT_EQ(requestsTo(kFundingWithdrawalListPath), loads);
    EXPECT_EQ(recordAt<PXMCashOutRecordDTO>(*list, 0)->status, "ORDER");

    broker().withdrawal().serve(broker());  // the broker's own revoke again
    list->undoAlert(first->withdrawNo);
    advance(kFundingTransitionMs);
    confirmRevoke();
    // The row is read from the list again on every pass, because the record fetched at the start
    // belongs to the load before the revoke.
    waitFor([&] { return recordAt<PXMCashOutRecordDTO>(*list, 0)->status == "CANCEL"; });
    EXPECT_FALSE(recordAt<PXMCashOutRecordDTO>(*list, 0)->cancelAble);
}

// Deposit orders page by "pageNo" 20 at a time; withdrawals by "pageNum".
// A page the list cannot read is a failed load, not an empty history.
TEST_F(FundingHistoryIntegrationTest, BothListsPageByTwenty) {
    const auto pager = openHistory("");
    ASSERT_NE(pager, nullptr);
    const auto deposits = std::dynamic_pointer_cast<PXMRechargeHistoryVC>(pager->childArray()[0]);
    waitForRows(*deposits, 20);
    const auto* firstPage = broker().lastRequest(kFundingDepositListPath);
    EXPECT_EQ(firstPage->parameter("pageNo"), "1");
    EXPECT_EQ(firstPage->parameter("pageSize"), "20");
    startInfiniteScrolling(*deposits->tableView());
    // Waits for more than 20 rows and not for 27, so a wrong total fails in the comparison below
    // with its actual number and not as a wait that never ends well.
    waitFor([&] { return deposits->dataSourceArray().size() > 20; });
    EXPECT_EQ(broker().lastRequest(kFundingDepositListPath)->parameter("pageNo"), "2");
    EXPECT_EQ(deposits->dataSourceArray().size(), 27u) << "the broker's 27 orders";
    EXPECT_EQ(recordAt<PXMRechargeHistoryDTO>(*deposits, 0)->orderNo, "D-ORDER-1") << "newest first";

    // 25 withdrawals: 20, then 5.
    broker().on("GET", kFundingWithdrawalListPath, [](const TestBrokerRequest& request) {
        // Page 1 covers the indexes 0 to 19 and reports more to come, since 20 < 25. Page 2 covers
        // 20 to 24, because the upper bound is the smaller of 25 and 40, and reports the end,
        // since 40 is not below 25.
        const int page = std::stoi(request.parameter("pageNum").value_or("0"));
        Json list = Json::array();
        for (int index = (page - 1) * 20; index < std::min(25, page * 20); ++index) {
            list.push_back({{"withdrawNo", "W-" + std::to_string(index)}, {"status", "SUCCESS"}});
        }
        return TestBroker::envelope(200, "success", TestBroker::paged(list, page * 20 < 25));
    });
    // Showing the page comes after the handler is set, as the 20 rows awaited below must come from
    // that handler and not from the broker's samples.
    pager->pageContentView()->showPage(PXMTopUpHistoryVC::kWithdrawIndex);
    pager->view()->layoutIfNeeded();
    const auto withdrawals = std::dynamic_pointer_cast<PXMCashOutHistroyVC>(pager->childArray()[1]);
    waitForRows(*withdrawals, 20);
    EXPECT_EQ(broker().lastRequest(kFundingWithdrawalListPath)->parameter("pageSize"), "20");
    startInfiniteScrolling(*withdrawals->tableView());
    waitForRows(*withdrawals, 25);
    EXPECT_EQ(broker().lastRequest(kFundingWithdrawalListPath)->parameter("pageNum"), "2");

    // Two ways for a successful answer to be unreadable: a "list" that is no array, and an empty
    // array without "haveNext". The second comes close to a real empty history, which is why the
    // missing flag has to count as a failure.
    for (const Json& unreadable : {Json{{"list", "none"}, {"haveNext", false}}, Json{{"list", Json::array()}}}) {
        SCOPED_TRACE(unreadable.dump());
        broker().on("GET", kFundingWithdrawalListPath,
                    [unreadable](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", unreadable); });
        // With the old rows gone, the list has nothing to show but its state view, which must then
        // tell a failed load from an empty history.
        withdrawals->dataSourceArray().clear();
        const int loads = requestsTo(kFundingWithdrawalListPath);
        withdrawals->p_getFirstPageData();
        // The request count is awaited first because the state left by the round before is not
        // loading either and could satisfy the next wait before this load has begun.
        waitFor([&] { return requestsTo(kFundingWithdrawalListPath) == loads + 1; });
        waitFor([&] {
            const auto state = pageLoadView(*withdrawals->tableView());
            return state && state->config() && !state->config()->isLoading;
        });
        const auto state = pageLoadView(*withdrawals->tableView());
        EXPECT_NE(state->config()->imageName, std::optional<std::string>("icon_load_nodata")) << "not the empty state";
    }
}

// "type=withdraw" (exactly) opens the withdrawals; the back swipe works on
// the deposit page only.
TEST_F(FundingHistoryIntegrationTest, TheTypeChoosesTheTabAndTheBackSwipeFollowsIt) {
    struct Case {
        const char* query;
        int index;
    };
    // An empty, differently cased or other type falls back to the deposits, index 0. Pager, title
    // bar and page container are compared separately below, since each reports its own index and
    // they could drift apart.
    const Case cases[] = {{"", 0}, {"?type=", 0}, {"?type=Withdraw", 0}, {"?type=deposit", 0}, {"?type=withdraw", 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.query);
        const auto pager = openHistory(test.query);
        ASSERT_NE(pager, nullptr);
        EXPECT_EQ(pager->selectIndex(), test.index);
        EXPECT_EQ(pager->pageTitleView()->selectedIndex(), test.index);
        EXPECT_EQ(pager->pageContentView()->currentIndex(), test.index);
        const auto navigation = pager->navigationController();
        EXPECT_EQ(navigation->interactivePopGestureRecognizer()->isEnabled(), test.index == 0);
        // The gesture belongs to the navigation controller, which outlives the history. Leaving
        // from the withdrawals, where it is switched off, has to switch it on again, and the next
        // case also needs to start from the root.
        navigation->popToRootViewController(false);
        advance(kFundingTransitionMs);
        EXPECT_TRUE(navigation->interactivePopGestureRecognizer()->isEnabled()) << "the root swipes back again";
    }
}

// A row opens its progress screen; a withdrawal that can no longer be
// revoked offers only the way back, across the screen.
TEST_F(FundingHistoryIntegrationTest, ARowOpensItsProgressScreen) {
    const auto pager = openHistory("");
    ASSERT_NE(pager, nullptr);
    const auto deposits = std::dynamic_pointer_cast<PXMRechargeHistoryVC>(pager->childArray()[0]);
    waitForRows(*deposits, 20);
    deposits->didSelectRowAtIndexPath(*deposits->tableView(), {0, 0});
    advance(kFundingTransitionMs);
    const auto deposit = top<PXMTopUpAuditResultVC>();
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->orderNo(), "D-ORDER-1");
    EXPECT_TRUE(deposit->isFromRecorder()) << "Back simply goes back";
    pager->navigationController()->popToViewController(*pager, false);
    advance(kFundingTransitionMs);

    pager->pageContentView()->showPage(PXMTopUpHistoryVC::kWithdrawIndex);
    pager->view()->layoutIfNeeded();
    const auto withdrawals = std::dynamic_pointer_cast<PXMCashOutHistroyVC>(pager->childArray()[1]);
    waitForRows(*withdrawals, broker().withdrawal().samples().size());
    // Stays -1 if no row is paid, which the assertion after the loop catches before the value is
    // used as a row.
    int paid = -1;
    for (std::size_t row = 0; row < withdrawals->dataSourceArray().size(); ++row) {
        if (recordAt<PXMCashOutRecordDTO>(*withdrawals, row)->status == "SUCCESS") paid = static_cast<int>(row);
    }
    ASSERT_GE(paid, 0);
    withdrawals->didSelectRowAtIndexPath(*withdrawals->tableView(), {0, paid});
    advance(kFundingTransitionMs);
    const auto progress = top<PXMCashOutAuditResultVC>();
    ASSERT_NE(progress, nullptr);
    waitFor([&] { return progress->infoModel().has_value(); });
    progress->view()->layoutIfNeeded();
    EXPECT_EQ(progress->revokeButton(), nullptr);
    // Without a revoke button the way back takes 345 points, 375 less 30; on a revocable
    // withdrawal both buttons have the same width. A paid withdrawal has also moved on to the
    // third step, where a waiting one is at the second.
    EXPECT_DOUBLE_EQ(progress->backButton()->frame().width(), 375 - 30);
    EXPECT_EQ(progress->stepArray()[2].status, PXMAuditStepStatusCurrent);
}

// While the pages are dragged sideways neither list scrolls; once they rest
// only the page shown does. A list dragged up or down holds the pages still.
TEST_F(FundingHistoryIntegrationTest, OnlyThePageShownScrolls) {
    const auto pager = openHistory("");
    ASSERT_NE(pager, nullptr);
    // Going to the withdrawals and back brings up both pages, so both tables exist, and ends on
    // the deposits. The expectations below depend on index 0 being the page shown.
    pager->pageContentView()->showPage(PXMTopUpHistoryVC::kWithdrawIndex);
    pager->pageContentView()->showPage(PXMTopUpHistoryVC::kDepositIndex);
    pager->view()->layoutIfNeeded();
    const auto& lists = pager->childArray();
    ASSERT_TRUE(lists[0]->isViewLoaded() && lists[1]->isViewLoaded());
    auto& pages = *pager->pageContentView()->scrollView();
    pager->scrollViewWillBeginDragging(pages);
    EXPECT_FALSE(lists[0]->tableView()->isScrollEnabled());
    EXPECT_FALSE(lists[1]->tableView()->isScrollEnabled());
    // The delegate methods are called by hand, in the order of a real swipe. Coming to rest gives
    // scrolling back to the deposit table alone, as the page has not changed.
    pager->scrollViewDidEndDecelerating(pages);
    EXPECT_TRUE(lists[0]->tableView()->isScrollEnabled());
    EXPECT_FALSE(lists[1]->tableView()->isScrollEnabled());

    lists[0]->scrollViewWillBeginDragging(*lists[0]->tableView());
    EXPECT_FALSE(pages.isScrollEnabled());
    // The false says that no deceleration follows, so this call already ends the drag and must
    // release the pages.
    lists[0]->scrollViewDidEndDragging(*lists[0]->tableView(), false);
    EXPECT_TRUE(pages.isScrollEnabled());
}

// The deposit-arrived pop-up opens only from the app's own push messages,
// in front or tapped, and only with something valid to show.
TEST_F(FundingHistoryIntegrationTest, TheDepositArrivedPopupOpensOnlyFromAPush) {
    const std::string link = "vexlin://qzr/deposit/arrived?vipDays=3&cashBonus=500";
    const auto push = [](const std::string& url) { return Json{{"aps", {{"link", url}}}}; };
    struct Case {
        const char* name;
        std::function<void()> deliver;
        bool shown;
    };
    // The expected result depends on the road as well as on the content. The same link that opens
    // the pop-up from a push, in front or tapped, must do nothing as a deep link or from inside
    // the app. The pushes without a pop-up carry values that give no line: 0 days, an amount that
    // is no number, 0 and -50.
    const Case cases[] = {
        {"a push in front", [&] { push_->deliverInForeground(push(link)); }, true},
        {"a tapped push", [&] { push_->tapNotification(push(link)); }, true},
        {"a push with nothing valid",
         [&] { push_->deliverInForeground(push("vexlin://qzr/deposit/arrived?vipDays=0&cashBonus=abc")); }, false},
        {"a push whose amounts are nothing or less",
         [&] { push_->deliverInForeground(push("vexlin://qzr/deposit/arrived?cashBonus=0&cashback=-50")); }, false},
        {"an outside deep link", [&] { appDelegate_->handleWithURLString(link); }, false},
        {"the older scheme", [&] { appDelegate_->handleWithURLString("kelvaro://qzr/deposit/arrived?cashBonus=500"); }, false},
        {"a web page or banner", [&] { PXMRouter::openURLString(link, CommonKit::currentViewController()); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.deliver();
        advance(kFundingTransitionMs);
        const auto popup = shownPopup<PXMArriveTopUpAT>();
        EXPECT_EQ(popup != nullptr, test.shown);
        if (!popup) continue;
        EXPECT_EQ(popup->model().cashBonus, "500");
        EXPECT_NE(popup->subtitleLabel()->text().find("$500"), std::string::npos);
        // A pop-up left open would be found again in the next case and make one that should show
        // nothing fail.
        removeAlerts();
        advance(kFundingTransitionMs);
    }
    // Beside a valid line, an amount of 0 or less makes none.
    push_->deliverInForeground(push("vexlin://qzr/deposit/arrived?cashBonus=-50&cashback=0&vipDays=3"));
    advance(kFundingTransitionMs);
    const auto popup = shownPopup<PXMArriveTopUpAT>();
    ASSERT_TRUE(popup);
    const std::string lines = popup->subtitleLabel()->text();
    // The push above mixes a bonus of -50 and a cashback of 0 with 3 VIP days. The pop-up opens
    // for the days; a dollar sign in its text would mean that one of the two amounts had produced
    // a line.
    EXPECT_EQ(lines.find('$'), std::string::npos) << lines;
    EXPECT_NE(lines.find('3'), std::string::npos) << lines;
    removeAlerts();
    advance(kFundingTransitionMs);
}

}  // namespace
