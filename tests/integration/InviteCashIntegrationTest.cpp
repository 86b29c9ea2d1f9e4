/*
 * Drives the friends' cash page and the reward history page as a signed-in user would, by tapping
 * their controls, and checks the rows, labels and requests that follow. The fixture replaces the
 * month list with a generated one in which each friend's name carries the month asked for, so a
 * row shows which answer it came from. Time is the manual clock: pages load and late answers
 * arrive as advance() and advanceUntil() move it. Request counts matter throughout, since several
 * tests prove that something is not asked for again.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/View/PXMSortButton.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataMonthDTO.h"
#include "Business/Other/Invite/VC/PXMEnticeCashHistoryVC.h"
#include "Business/Other/Invite/VC/PXMEnticeFriendsCashVC.h"
#include "Business/Other/Invite/VW/friends/PXMFriendCashRulesVW.h"
#include "Business/Other/Invite/VW/friends/PXMFriendsCashHD.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryCL.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryHD.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryItemView.h"
#include "Business/Other/Invite/VW/progress/PXMEnticeProgressAvatarVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Picker/PXMDatePickerVW.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "src/Util/ScopedTimeZone.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kMonthListPath = "/activity/invite/monthInviteesList";
constexpr const char* kMonthSummaryPath = "/activity/invite/monthInviterInfo";
constexpr const char* kReceivePath = "/activity/invite/receiveCash";
constexpr const char* kHistoryPath = "/activity/invite/historyStatistics";
constexpr const char* kFlowPath = "/activity/invite/rewardFlow";
// Clock time, not real time. It has to outlast the steps in which a prompt answer overtakes a late
// one: advanceUntil() moves 250 ms at a time, so this leaves eight steps.
constexpr int64_t kSlowMs = 2'000;

// The friends' cash and reward history pages against the broker, signed in as the sample user.
class InviteCashIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        // The label checks compare English text such as "Ready to claim", so the language is fixed
        // before any page is built.
        BundleEx::setLanguage("en");
        signIn(TestBrokerUsers::kSampleUserId);
        serveEveryMonth();
    }
    // The tests' clock stands at a fixed day, far from the broker's recent
    // months: every month has kMonthFriends friends, named by their month.
    static constexpr int kMonthFriends = 25;
    // Builds the answer from the request's own month: for a month M the first friend is "M friend
    // 1" with a mobile ending in 100. kMonthFriends must not drop below PXMBaseTBVC::kPageSize, as
    // the first-load test expects a full page.
    static void serveEveryMonth() {
        broker().on("GET", kMonthListPath, [](const TestBrokerRequest& request) {
            const std::string month = request.parameter("yearMonth").value_or("");
            Json friends = Json::array();
            for (int index = 0; index < kMonthFriends; ++index) {
                friends.push_back({{"nickname", month + " friend " + std::to_string(index + 1)},
                                   {"mobile", "44-7700900" + std::to_string(100 + index)},
                                   {"registerDays", index},
                                   {"volume", "1.5"},
                                   {"inviterCash", "3.00"},
                                   {"extraCash", "0"}});
            }
            // Paging follows the request, with page 1 and 20 rows as fallbacks; 25 friends at 20 a
            // page run to two pages.
            const int64_t pageNo = request.number("pageNo", 1);
            const int64_t pageSize = request.number("pageSize", 20);
            return TestBroker::envelope(200, "success", TestBroker::pageInOrder(friends, pageNo, pageSize));
        });
    }
    void TearDown() override {
        // Takes the pushed pages down and drains the loop while the base fixture is still up, so
        // that work they left queued does not run after its teardown. The language goes back last,
        // for the tests of other fixtures.
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // Puts the screen on the current navigation controller, which must exist, and lets half a
    // second pass on the clock. Answers may still be outstanding on return, so callers wait for
    // the state they need.
    template <class Screen>
    std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen) {
        CommonKit::currentNavigationViewController()->pushViewController(screen, false);
        advance(500);
        return screen;
    }
    // The broker's answers on path come kSlowMs late on the clock while slow holds.
    static void slowDown(const std::string& path, const std::shared_ptr<bool>& slow) {
        // Fetched before the handler is replaced, so the wrapper passes on the previous answer
        // instead of calling itself.
        const TestBroker::Handler answer = broker().handler("GET", path);
        broker().on("GET", path, [answer, slow](const TestBrokerRequest& request) {
            TestAnswer late = answer(request);
            // The flag is read as each request is answered: clearing it speeds up later requests
            // but leaves an answer already delayed as late as it was. It is shared because the
            // handler outlives this call.
            if (*slow) late.delayMs = kSlowMs;
            return late;
        });
    }
    // Returns once the header is built and the load view is gone. One list request and one summary
    // request have been made by then, which is why the tests wait for number 2 next.
    std::shared_ptr<PXMEnticeFriendsCashVC> loadedCashPage() {
        auto page = push(std::make_shared<PXMEnticeFriendsCashVC>());
        advanceUntil([&] { return page->tableHeader() && !pageLoadView(*page->view()); });
        return page;
    }
    // The month picker the header showed over the key window.
    static std::shared_ptr<PXMDatePickerVW> shownPicker() {
        // Searches the view tree with an explicit stack. Taking from the back visits the last
        // subview and everything under it first, so of several pickers the most recently added
        // branch wins.
        std::vector<std::shared_ptr<ui::View>> pending;
        pending.push_back(ui::Application::shared().keyWindow()->view());
        while (!pending.empty()) {
            const auto view = pending.back();
            pending.pop_back();
            if (auto picker = std::dynamic_pointer_cast<PXMDatePickerVW>(view)) return picker;
            pending.insert(pending.end(), view->subviews().begin(), view->subviews().end());
        }
        return nullptr;
    }
    static std::string firstNickname(PXMEnticeFriendsCashVC& page) {
        const auto first = page.friendAt(0);
        // Empty when there is no first row or the friend has no nickname.
        return first && first->nickname ? *first->nickname : "";
    }
};

TEST_F(InviteCashIntegrationTest, TheFirstLoadBuildsTheHeaderFromTheSummaryAndTheRulesAndListsTheMonth) {
    auto page = loadedCashPage();
    ASSERT_NE(page->model(), nullptr);
    EXPECT_EQ(page->avatarView()->numberLabel()->text(), "$500.90");
    EXPECT_EQ(page->ruleView()->cashLabel()->text(), "Ready to claim: $188.90");
    EXPECT_TRUE(page->ruleView()->cashButton()->isEnabled());
    EXPECT_EQ(page->dataSourceArray().size(), static_cast<std::size_t>(PXMBaseTBVC::kPageSize)) << "page 1";
    // Ties the row to the month in the section header: the name was generated from the month sent,
    // so a mismatch would mean the page asked for one month and shows another.
    EXPECT_EQ(firstNickname(*page), page->sectionHeader()->yearMonth() + " friend 1");
    const Json& sent = broker().lastRequest(kMonthListPath)->parameters;
    EXPECT_EQ(sent["sortType"], "LOST_DESC");
    EXPECT_EQ(sent["yearMonth"], page->sectionHeader()->yearMonth());
    EXPECT_EQ(requestsTo(kMonthSummaryPath), 1);
}

TEST_F(InviteCashIntegrationTest, AMonthChangeWhileAPageLoadsDropsThatPagesLateAnswer) {
    auto page = loadedCashPage();
    const std::string thisMonth = firstNickname(*page);
    auto slow = std::make_shared<bool>(true);
    // Slowed only now, after the first load, so that just the refresh below is late.
    slowDown(kMonthListPath, slow);
    // A pull-down asks for this month again, slowly; meanwhile the person picks last month.
    startPullDownRefresh(*page->tableView());
    // The refresh must have reached the broker before the flag is cleared, or it would be answered
    // promptly and nothing would arrive late.
    waitFor([&] { return requestsTo(kMonthListPath) == 2; });
    *slow = false;
    page->sectionHeader()->titleButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    const auto picker = shownPicker();
    ASSERT_NE(picker, nullptr);
    // No month is longer than 31 days, so going back that far always leaves the current one. The
    // product is 2,678,400,000 ms, more than a 32-bit int holds, hence the LL.
    const int64_t lastMonth = picker->selectDate() - 31LL * 86'400'000;
    // Calls the picker's result callback directly, in place of turning its wheels and confirming.
    picker->resultBlock(lastMonth, "");
    waitFor([&] { return requestsTo(kMonthListPath) == 3; });
    const std::string pickedMonth = page->sectionHeader()->yearMonth();
    EXPECT_EQ(broker().lastRequest(kMonthListPath)->parameters["yearMonth"], pickedMonth);
    // The picked month's prompt answer overtakes the refresh that is still on its way.
    advanceUntil([&] { return firstNickname(*page) != thisMonth; });
    const std::string shown = firstNickname(*page);
    // The slow answer of the pull-down arrives now, and is dropped.
    advance(kSlowMs + 100);
    advanceUntil([&] { return true; });
    EXPECT_EQ(firstNickname(*page), shown) << "last month's rows stay";
    EXPECT_FALSE(page->sectionHeader()->isCurrent());
    // The dropped answer must leave the paging alone too, or the next page asked for would be the
    // wrong one.
    EXPECT_EQ(page->pageNo(), 1u);
}

TEST_F(InviteCashIntegrationTest, ClaimAllReloadsOnlyTheSummaryAndDisablesTheButton) {
    auto page = loadedCashPage();
    // Taken after the load, so that the comparison at the end counts only what the claim caused.
    const int lists = requestsTo(kMonthListPath);
    ASSERT_TRUE(page->ruleView()->cashButton()->isEnabled());
    page->ruleView()->cashButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The second summary request follows the claim; the button goes off only when its answer, with
    // nothing left to claim, has been applied.
    waitFor([&] { return requestsTo(kMonthSummaryPath) == 2; });
    advanceUntil([&] { return !page->ruleView()->cashButton()->isEnabled(); });
    EXPECT_EQ(requestsTo(kReceivePath), 1);
    EXPECT_EQ(requestsTo(kMonthListPath), lists) << "the list is not asked again";
    EXPECT_EQ(page->ruleView()->cashLabel()->text(), "Ready to claim: $0.00");
}

TEST_F(InviteCashIntegrationTest, ABrokenPageIsAFailureThatKeepsTheRows) {
    auto page = loadedCashPage();
    const std::size_t rows = page->dataSourceArray().size();
    broker().on("GET", kMonthListPath, [](const TestBrokerRequest&) {
        // The list is a valid empty one and only haveNext has the wrong type, a text instead of a
        // boolean. A reader that ignored this would take the page for an empty month and clear the
        // rows.
        return TestBroker::envelope(200, "success", Json{{"list", Json::array()}, {"haveNext", "no"}});
    });
    // Changing the sort order is what asks for the list again here.
    page->sectionHeader()->volumeButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return requestsTo(kMonthListPath) == 2; });
    // The expected result is that nothing changes, so there is no condition to wait for; this
    // gives the answer time to be handled.
    advance(100);
    EXPECT_EQ(page->dataSourceArray().size(), rows) << "a broken page is not an empty month";
}

TEST_F(InviteCashIntegrationTest, HistoryMonthsAreTheBrokersWestOfUtcAndAFailedUnfoldAsksAgain) {
    // Set before the page is built and in force until the test ends. West of UTC a month's start
    // falls in the month before: 1 May 00:00 UTC is 30 April 19:00 at -05:00, so a month worked
    // out in local time would be named April.
    const ScopedTimeZone west("-05:00");
    auto page = push(std::make_shared<PXMEnticeCashHistoryVC>());
    advanceUntil([&] { return !page->dataSourceArray().empty(); });
    const auto first = page->monthAt(0);
    ASSERT_NE(first, nullptr);
    const auto cell = std::dynamic_pointer_cast<PXMCashHistoryCL>(
        page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    const std::string month = cell->titleLabel()->text();
    EXPECT_EQ(month, *first->u_yearMonth());

    // The first unfold fails: the month folds back.
    const TestBroker::Handler payments = broker().handler("GET", kFlowPath);
    // The failure is in the envelope's code. The original handler was saved above so that the
    // second tap can be answered properly.
    broker().on("GET", kFlowPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    cell->p_fold();
    waitFor([&] { return requestsTo(kFlowPath) == 1; });
    advanceUntil([&] { return !first->u_unfold; });
    // No value, as opposed to an empty list, marks the payments as not loaded, so that the next
    // unfold asks again.
    EXPECT_FALSE(first->u_flows.has_value());
    EXPECT_EQ(broker().lastRequest(kFlowPath)->parameters["yearMonth"], month)
        << "the month asked for is the one shown";

    // The next tap asks again and shows the payments.
    broker().on("GET", kFlowPath, payments);
    cell->p_fold();
    advanceUntil([&] { return first->u_flows.has_value(); });
    EXPECT_TRUE(first->u_unfold);
    EXPECT_EQ(first->u_flows->size(), 3u) << "the broker has payments for the month by that name";
    // Fold and unfold again: no further request.
    cell->p_fold();
    cell->p_fold();
    // Gives an unwanted request the time to be sent before the count is read.
    advance(100);
    // One failed request and one that succeeded; unfolding again uses the payments already held.
    EXPECT_EQ(requestsTo(kFlowPath), 2);
    EXPECT_EQ(requestsTo(kHistoryPath), 1) << "the months are not asked again";
}

// The history's figures add up as a person reading them would add them: the
// total over the months shown, and each month's rewards over its payments.
TEST_F(InviteCashIntegrationTest, TheHistorysTotalIsItsMonthsAndEachMonthIsItsPayments) {
    // Sums are kept in whole cents so they compare exactly. Rounding is needed because 0.29 * 100
    // comes out just below 29 and a plain cast would give 28. A missing amount counts as zero.
    const auto cents = [](const std::optional<std::string>& money) {
        return static_cast<int64_t>(std::llround(std::stod(money.value_or("0")) * 100));
    };
    auto page = push(std::make_shared<PXMEnticeCashHistoryVC>());
    const std::string unloaded = page->header()->amountLabel()->text();
    // Waits for the rows and the header amount separately, as one may be in place before the
    // other; the text shown before loading is the mark for "not filled in yet".
    advanceUntil([&] { return !page->dataSourceArray().empty() && page->header()->amountLabel()->text() != unloaded; });
    const int months = static_cast<int>(page->dataSourceArray().size());
    int64_t monthsCents = 0;
    // From the last month up, so that an unfolded month moves none still to unfold.
    for (int row = months - 1; row >= 0; --row) {
        const auto month = page->monthAt(row);
        const auto cell = std::dynamic_pointer_cast<PXMCashHistoryCL>(page->tableView()->cellForRowAtIndexPath({0, row}));
        ASSERT_TRUE(month && cell) << row;
        cell->p_fold();
        // The month's payments are fetched only when it is unfolded, so each row has to be opened
        // and waited for before its sum can be taken.
        advanceUntil([&] { return month->u_flows.has_value(); });
        int64_t paymentsCents = 0;
        for (const auto& payment : *month->u_flows) paymentsCents += cents(payment.money);
        EXPECT_EQ(paymentsCents, cents(month->cash)) << cell->titleLabel()->text() << " shows "
                                                     << cell->rightItem()->valueLabel()->text();
        monthsCents += cents(month->cash);
    }
    char total[32];
    // The remainder is padded to two digits: 505 cents give "5.05", where an unpadded one would
    // read "5.5". This holds for totals of zero or more.
    std::snprintf(total, sizeof total, "%lld.%02lld", static_cast<long long>(monthsCents / 100),
                  static_cast<long long>(monthsCents % 100));
    // Formatted with the application's own currency function, so the comparison is about the
    // amount and not the layout.
    EXPECT_EQ(page->header()->amountLabel()->text(), PXMMarketUtil::currencyString(std::string(total)));
}

}  // namespace
