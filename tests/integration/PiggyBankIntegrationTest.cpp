/*
 * Pushes the piggy bank page in the signed-in app and checks what it loads from the test broker
 * and shows. One round of loading asks three broker paths; the page reports isLoading until the
 * round ends, and the tests wait on that before reading the header or the task table. Each test
 * lets the first round finish, then starts another by an appearance or by request(), with the
 * broker answering normally, refusing, or answering late.
 */
#include "support/SampleUserAppTest.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankHeader.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankTaskCell.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankViewController.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerPiggyBank.h"
#include "src_ui/ShownTexts.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/RollingCycleView.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kPiggyPaths[] = {"/piggyBank/piggyBankInfo", "/piggyBank/task", "/piggyBank/withdrawPost"};

// The piggy bank pushed as the Me tab's row pushes it, against the broker.
class PiggyBankIntegrationTest : public SampleUserAppTest {
protected:
    // Returns 500 ms after an unanimated push, when the first round may still be running, so
    // callers wait for isLoading to turn false before they read anything.
    std::shared_ptr<PXMUserPiggyBankViewController> push() {
        auto page = std::make_shared<PXMUserPiggyBankViewController>();
        CommonKit::currentNavigationViewController()->pushViewController(page, false);
        advance(500);
        return page;
    }
    // Adds up the requests on the three piggy bank paths since the test began. The rules load goes
    // elsewhere and is not counted.
    static int piggyRequests() {
        int count = 0;
        for (const char* path : kPiggyPaths) count += requestsTo(path);
        return count;
    }
};

TEST_F(PiggyBankIntegrationTest, EachAppearanceLoadsTheBalanceTasksAndNoticesOnce) {
    const auto page = push();
    waitFor([&] { return !page->isLoading(); });
    EXPECT_EQ(piggyRequests(), 3) << "with the rules from the front configuration, four loads";
    EXPECT_EQ(page->header()->amountLabel()->text(), "$128.50");
    // The records button: its title whole, the arrow after its last letter,
    // both inside the button.
    auto& records = *page->header()->recordButton();
    records.layoutIfNeeded();
    EXPECT_TRUE(showsWhole("Piggy bank records"));
    const ui::Rect title = records.titleLabel()->frame();
    const ui::Rect arrow = records.imageView()->frame();
    EXPECT_GE(arrow.minX() - title.maxX(), 2) << "the arrow stands clear of the title";
    EXPECT_GE(title.minX(), -0.5);
    EXPECT_LE(arrow.maxX(), records.bounds().width() + 0.5);
    EXPECT_EQ(page->header()->posts().size(), 100u) << "only the first 100 notices are asked for";
    EXPECT_EQ(broker().lastRequest("/piggyBank/withdrawPost")->number("pageSize", 0), 100);
    EXPECT_EQ(page->header()->noticeView()->itemCount(), 100);
    EXPECT_EQ(page->dataSourceArray().size(), 3u);
    EXPECT_NE(page->header()->rulesText().find("Open a live account"), std::string::npos);
    ui::TableView& table = *page->tableView();
    table.layoutIfNeeded();
    // With three tasks, index 2 is the last row, the one that hides its separator.
    const auto last = std::dynamic_pointer_cast<PXMUserPiggyBankTaskCell>(table.cellForRowAtIndexPath({0, 2}));
    const auto first = std::dynamic_pointer_cast<PXMUserPiggyBankTaskCell>(table.cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(last && first);
    EXPECT_TRUE(last->seperator()->isHidden());
    EXPECT_FALSE(first->seperator()->isHidden());
    EXPECT_EQ(first->actionButton()->frame().width(), last->actionButton()->frame().width());
    EXPECT_FALSE(first->actionButton()->isEnabled()) << "a finished task";
    EXPECT_TRUE(last->actionButton()->isEnabled());

    // Called directly to act out a return to the page. A second round of three brings the total
    // from 3 to 6.
    page->viewWillAppear(false);
    waitFor([&] { return !page->isLoading(); });
    EXPECT_EQ(piggyRequests(), 6);
}

TEST_F(PiggyBankIntegrationTest, FailedLoadsKeepWhatWasShown) {
    const auto page = push();
    waitFor([&] { return !page->isLoading(); });
    for (const char* path : kPiggyPaths) {
        // Replaced after the first good round, so the page has values to keep when all three
        // answers are errors.
        broker().on("GET", path, [](const TestBrokerRequest&) { return TestBroker::envelope(1001, "Busy"); });
    }
    page->request();
    waitFor([&] { return !page->isLoading(); });
    EXPECT_EQ(page->header()->amountLabel()->text(), "$128.50");
    EXPECT_EQ(page->dataSourceArray().size(), 3u);
    EXPECT_EQ(page->header()->posts().size(), 100u);
}

TEST_F(PiggyBankIntegrationTest, AnOvertakenRoundIsDroppedAndTheLoadingStateEndsWithTheLatest) {
    const auto page = push();
    waitFor([&] { return !page->isLoading(); });
    // The first round's balance answer is slow and old; the second round's comes at once.
    bool secondRound = false;
    broker().on("GET", "/piggyBank/piggyBankInfo", [&secondRound](const TestBrokerRequest&) {
        if (!secondRound) return TestBroker::envelope(200, "success", {{"balance", "1.00"}}, 3'000);
        return TestBroker::envelope(200, "success", {{"balance", "2.00"}});
    });
    // The round started by push() has already asked for the balance, so the count is compared with
    // this value, not with zero.
    const int before = requestsTo("/piggyBank/piggyBankInfo");
    page->request();
    // The first request must have reached the broker before the flag flips. Flipped sooner, the
    // first round would also get the quick "2.00" answer and nothing would be overtaken.
    waitFor([&] { return requestsTo("/piggyBank/piggyBankInfo") > before; });
    secondRound = true;
    page->request();
    advanceUntil([&] { return !page->isLoading(); });
    EXPECT_EQ(page->header()->amountLabel()->text(), "$2.00");
    // 5000 ms is past the old answer's delay of 3000 ms, so "1.00" has had its chance to arrive;
    // the drain then runs whatever it queued on the main loop.
    advance(5'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(page->header()->amountLabel()->text(), "$2.00") << "the older round's late answer is dropped";
}

}  // namespace
