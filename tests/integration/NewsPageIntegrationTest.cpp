/*
 * Drives the headlines page against the test broker and checks what reaches its records, its cells
 * and the broker's request log. Tests start from pushPage, act on the page by scrolling, tapping a
 * like or choosing a chip, then use waitFor until the answer has changed the page. Where a test
 * needs a refusal or a late answer it replaces the broker's route, and that handler serves the
 * rest of the test. The list cache, the language and the navigation stack are shared, so SetUp and
 * TearDown reset them around each test.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Home/VC/news/PXMMainpageHeadlinesVC.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessHD.h"
#include "Business/Home/VW/news/PXMHeadlinesTVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "support/TestBrokerAnalysis.h"
#include "support/TestBrokerNews.h"
#include "support/TestBrokerUsers.h"
#include "ui/collection/CollectionView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/kit/RefreshFooter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kNewsListPath = "/news/list";
constexpr const char* kNewsLikePath = "/social/support";

class NewsPageIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
        // The cache manager is shared, so a list stored earlier would still be there. An empty one
        // goes in before any page is made, as the tests count rows from the first load on.
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMHeadlinesDTO>(), PXMCacheTypeDiscoverNewsList);
    }
    void TearDown() override {
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    // The news page with its first page of every category shown.
    std::shared_ptr<PXMMainpageHeadlinesVC> pushPage() {
        const auto navigation = CommonKit::currentNavigationViewController();
        auto page = std::make_shared<PXMMainpageHeadlinesVC>();
        // Read before the push, while the top is still the screen underneath. The like test later
        // looks for the refusal's message on that screen.
        page->setSuperWeakVC(navigation->topViewController());
        navigation->pushViewController(page, false);
        page->view()->layoutIfNeeded();
        waitFor([&] { return page->dataSourceArray().size() == TestBrokerNews::kPageSize; });
        page->tableView()->layoutIfNeeded();
        return page;
    }
    // Goes by the index path the table reports, not by the cell's place in visibleCells. A row
    // scrolled out of view or shown by another cell class gives nullptr.
    static std::shared_ptr<PXMHeadlinesTVCL> rowAt(PXMMainpageHeadlinesVC& page, int index) {
        page.tableView()->layoutIfNeeded();
        for (const auto& cell : page.tableView()->visibleCells()) {
            auto row = std::dynamic_pointer_cast<PXMHeadlinesTVCL>(cell);
            if (row && page.tableView()->indexPathForCell(*row)->row == index) return row;
        }
        return nullptr;
    }
    // Calls the header's selection handler directly, so no touch or hit test takes part. The index
    // counts as in header()->datas().
    static void chooseChip(PXMMainpageHeadlinesVC& page, int index) {
        auto& chips = *page.header()->collection();
        page.header()->didSelectItemAtIndexPath(chips, ui::IndexPath{0, index});
    }
    static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }
};

// Page after page until the broker has no more: each appends its items in
// order, and nothing is asked once the last page came.
TEST_F(NewsPageIntegrationTest, LoadingMoreAppendsTheNextPageAndStopsAfterTheLast) {
    const auto page = pushPage();
    const auto first = broker().lastRequest(kNewsListPath);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parameter("category"), "") << "all categories at first";
    EXPECT_EQ(first->number("pageNo", 0), 1);
    EXPECT_EQ(page->recordAt(0)->id, 1000);

    startInfiniteScrolling(*page->tableView());
    waitFor([&] { return page->dataSourceArray().size() == TestBrokerNews::kItemCount; });
    EXPECT_EQ(broker().lastRequest(kNewsListPath)->number("pageNo", 0), 2);
    // Item ids start at 1000 and rise by one, so row 7 must hold 1007; a page appended twice or
    // out of order breaks the match.
    for (int row = 0; row < TestBrokerNews::kItemCount; ++row) {
        EXPECT_EQ(page->recordAt(static_cast<std::size_t>(row))->id, 1000 + row) << "in order, none twice";
    }
    const auto footer = ui::RefreshFooter::of(*page->tableView());
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->state(), ui::RefreshState::noMoreData) << "the last page came: nothing more to load";
}

// A like shows at once and reaches the broker; a refused one goes back,
// row and record, and the refusal is told.
TEST_F(NewsPageIntegrationTest, ALikeShowsAtOnceAndARefusedOneGoesBack) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = pushPage();
    auto row = rowAt(*page, 1);
    ASSERT_NE(row, nullptr);
    const int64_t id = page->recordAt(1)->id;
    const int64_t count = page->recordAt(1)->support;
    tap(*row->likeB());
    // No wait stands between the tap and these checks, so they see the page's own change and not
    // the broker's answer.
    EXPECT_TRUE(page->recordAt(1)->supportFlag);
    EXPECT_EQ(page->recordAt(1)->support, count + 1);
    // The like must be booked before the route is replaced below, or the refusal could answer this
    // first tap instead of the second.
    waitFor([&] { return TestBrokerAnalysis::isLiked(TestBrokerUsers::kSampleUserId, "NEWS", id); });

    broker().on("GET", kNewsLikePath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(500, "Likes are closed for now");
    });
    const int before = requestsTo(kNewsLikePath);
    // The row is liked now, so this tap takes the like back. The flag goes from true to false and,
    // on the refusal, to true again; the count ends at count + 1, not at count.
    tap(*row->likeB());
    EXPECT_FALSE(page->recordAt(1)->supportFlag) << "at once, before the answer";
    waitFor([&] { return requestsTo(kNewsLikePath) > before; });
    waitFor([&] { return page->recordAt(1)->supportFlag; });
    EXPECT_EQ(page->recordAt(1)->support, count + 1) << "refused: liked as before";
    // The page's host is the screen it was pushed over.
    const auto stack = page->navigationController()->viewControllers();
    // The page is last in the stack, so its host is at size - 2: index 0 of two screens. The size
    // is unsigned and would wrap below 2, hence the ASSERT.
    ASSERT_GE(stack.size(), 2u);
    const auto hud = ui::ProgressHUD::HUDForView(*stack[stack.size() - 2]->view());
    ASSERT_NE(hud, nullptr) << "the refusal is told";
    EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::text);
    EXPECT_EQ(hud->label()->text(), "Likes are closed for now");
    row = rowAt(*page, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->likeB()->isSelected());
    EXPECT_EQ(row->likeB()->titleForState(ui::ControlState::normal), std::to_string(count + 1));
}

// A chip's answer that comes after another chip was tapped is dropped.
TEST_F(NewsPageIntegrationTest, AnAnswerForAChipNoLongerChosenIsDropped) {
    const auto page = pushPage();
    waitFor([&] { return page->header()->datas().size() > 2; });
    const std::string slowCode = page->header()->datas()[1].categoryCode.value_or("");
    const std::string chosenCode = page->header()->datas()[2].categoryCode.value_or("");
    // Answers one item titled with the category asked for, so the title shown tells whose answer
    // it is. Only the first chip's answer is held back, by 300 ms.
    broker().on("GET", kNewsListPath, [slowCode](const TestBrokerRequest& request) {
        const std::string code = request.parameter("category").value_or("");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        list.push_back({{"id", 1}, {"title", code}});
        return TestBroker::envelope(200, "success", TestBroker::paged(list, false), code == slowCode ? 300 : 0);
    });
    chooseChip(*page, 1);
    chooseChip(*page, 2);
    waitFor([&] { return page->dataSourceArray().size() == 1; });
    // Goes past the 300 ms delay, then keeps the loop running for its full 400 because the
    // condition is never true. The late answer has thus had its chance to replace the row.
    advance(500);
    core::RunLoop::main().runUntil([] { return false; }, 400);
    ASSERT_EQ(page->dataSourceArray().size(), 1u);
    EXPECT_EQ(page->recordAt(0)->title, chosenCode);
}

// After paging through every category, a chip starts its category afresh
// from the first page: only its items, none of the earlier ones.
TEST_F(NewsPageIntegrationTest, AChipAfterPagingShowsTheFirstPageOfItsCategoryOnly) {
    const auto page = pushPage();
    // Takes the page to its second page first; without that, the check for pageNo 1 below would
    // not show that a chip starts the count again.
    startInfiniteScrolling(*page->tableView());
    waitFor([&] { return page->dataSourceArray().size() == TestBrokerNews::kItemCount; });
    waitFor([&] { return page->header()->datas().size() == 4; });
    ASSERT_EQ(page->header()->datas()[3].categoryName, "Crypto");
    chooseChip(*page, 3);
    EXPECT_TRUE(page->dataSourceArray().empty()) << "the other category's rows go at once";
    // Crypto news are items 2, 5, ... 38 of the 40.
    constexpr std::size_t crypto = 13;
    waitFor([&] { return page->dataSourceArray().size() == crypto; });
    const auto request = broker().lastRequest(kNewsListPath);
    EXPECT_EQ(request->parameter("category"), "CRYPTO");
    EXPECT_EQ(request->number("pageNo", 0), 1);
    for (std::size_t row = 0; row < crypto; ++row) {
        // Every third item from 1002 on: row 0 is 1002 and row 12 is 1002 + 36 = 1038, which makes
        // (38 - 2) / 3 + 1 = 13 rows.
        EXPECT_EQ(page->recordAt(row)->id, static_cast<int64_t>(1002 + 3 * row)) << row;
    }
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), static_cast<int>(crypto));
}

}  // namespace
