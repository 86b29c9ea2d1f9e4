/*
 * Checks how the markets page turns the manager's categories into titles and child pages, and what
 * a request for the share category does before and after they arrive. The scripted tests keep one
 * order: set the slow answer, make the shared manager forget its categories, show the page, then
 * move the test clock so that the answer gets out. The manager outlives each test, so teardown
 * fills it again.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/VC/PXMMarketViewController.h"
#include "Business/Quotation/VC/PXMSymbolListVC.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMCacheDictionary.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Label.h"
#include "ui/kit/CategoryTitleCell.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerView.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kCategoryPath = "/symbol/category/list";
// Long enough that checks made right after show() still find no categories; answerCategories()
// advances the clock by this same amount.
constexpr int64_t kSlowCategoriesMs = 2000;

class MarketPagerIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        ui::Screen::main().restoreDefaults();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    // The page and its window go first. The loop then runs its full 50 ms, because the predicate
    // is never true, so work they left behind can end before the cache and the manager are
    // cleared.
    void TearDown() override {
        pager.reset();
        window.reset();
        core::runUntil([] { return false; }, 50);
        PXMCacheManager::sharedManager().marketSymbolList().removeAllCache();
        // The next test starts from the broker's own categories again.
        broker().reset();
        PXMMarketManager::sharedInstance().reset();
        // The manager is empty until its new sync ends; waiting here keeps a late answer from
        // landing in the middle of the next test.
        waitFor([] { return PXMMarketManager::sharedInstance().categorySymbolList().has_value(); });
        IntegrationBrokerTest::TearDown();
    }

    // The category list answers these categories (code, name), slowly.
    void scriptCategories(const std::vector<std::pair<std::string, std::string>>& categories) {
        // The handler keeps its own copy of the categories, as it runs after the caller's list is
        // gone.
        broker().on("GET", kCategoryPath, [categories](const TestBrokerRequest&) {
            Json list = Json::array();
            for (const auto& [code, name] : categories) {
                list.push_back({{"categoryCode", code}, {"categoryName", name}, {"symbolList", Json::array()}});
            }
            TestAnswer answer = TestBroker::envelope(200, "success", std::move(list));
            answer.delayMs = kSlowCategoriesMs;
            return answer;
        });
    }
    // Forgets the held categories; their new sync waits on the slow answer.
    void forgetCategories() {
        // Counted before the reset, which starts the new request: a later count might already
        // include it, and answerCategories() would wait for one more that never comes.
        categoryRequests = requestsTo(kCategoryPath);
        PXMMarketManager::sharedInstance().reset();
        EXPECT_FALSE(PXMMarketManager::sharedInstance().categorySymbolList().has_value());
    }
    void show() {
        pager = std::make_shared<PXMMarketViewController>();
        window->setRootViewController(pager);
        window->layoutIfNeeded();
    }
    // The slow answer leaves once its request is in.
    void answerCategories() {
        waitFor([this] { return requestsTo(kCategoryPath) > categoryRequests; });
        advance(kSlowCategoriesMs);
        waitFor([] { return PXMMarketManager::sharedInstance().categorySymbolList().has_value(); });
        core::runUntil([] { return false; }, 100);
        window->layoutIfNeeded();
    }
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path;
        return count;
    }
    std::vector<std::string> pageCodes() const {
        std::vector<std::string> codes;
        for (const auto& page : pager->childArray()) {
            codes.push_back(std::dynamic_pointer_cast<PXMSymbolListVC>(page)->categoryCode());
        }
        return codes;
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<PXMMarketViewController> pager;
    std::size_t categoryRequests = 0;
};

TEST_F(MarketPagerIntegrationTest, NothingHeldShowsLoadingThenBuildsOnePagePerCategory) {
    scriptCategories({{"FOREX", "Forex"}, {"SHARE", "Shares"}, {"METAL", "Metals"}});
    forgetCategories();
    show();
    EXPECT_TRUE(pager->titleArray().empty());
    const auto overlay = pageLoadView(*pager->view());
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->superview(), nullptr);

    answerCategories();
    EXPECT_EQ(pager->titleArray(), (std::vector<std::string>{"Forex", "Shares", "Metals"}));
    EXPECT_EQ(pager->categoryView()->titles(), pager->titleArray());
    EXPECT_EQ(pageCodes(), (std::vector<std::string>{"FOREX", "SHARE", "METAL"}));
    EXPECT_EQ(pageLoadView(*pager->view()), nullptr);
    EXPECT_TRUE(pager->line()->isHidden());
}

// Asked too early, the wish is kept as a flag and the bar stays at 0. Once the categories arrive
// it is carried out and cleared: SHARE is third here, so the bar and the page container both move
// to index 2.
TEST_F(MarketPagerIntegrationTest, SelectShareWaitsForTheCategories) {
    scriptCategories({{"FOREX", "Forex"}, {"METAL", "Metals"}, {"SHARE", "Shares"}});
    forgetCategories();
    show();
    pager->selectShare();
    EXPECT_TRUE(pager->shouldSelectShare());
    EXPECT_EQ(pager->categoryView()->selectedIndex(), 0);

    answerCategories();
    EXPECT_FALSE(pager->shouldSelectShare());
    EXPECT_EQ(pager->categoryView()->selectedIndex(), 2);
    EXPECT_EQ(pager->pager()->listContainerView()->currentIndex(), 2);
}

// SHARE stands at 0 and 2. Stopping at the first match would give 0, which is also the starting
// index, so only 2 shows that the last one wins.
TEST_F(MarketPagerIntegrationTest, SelectShareTakesTheLastShareCategory) {
    scriptCategories({{"SHARE", "Shares"}, {"FOREX", "Forex"}, {"SHARE", "More shares"}, {"METAL", "Metals"}});
    forgetCategories();
    show();
    answerCategories();
    ASSERT_EQ(pager->titleArray().size(), 4u);
    pager->selectShare();
    EXPECT_FALSE(pager->shouldSelectShare());
    EXPECT_EQ(pager->categoryView()->selectedIndex(), 2);
}

TEST_F(MarketPagerIntegrationTest, NoShareCategoryLeavesTheSelection) {
    scriptCategories({{"FOREX", "Forex"}, {"METAL", "Metals"}});
    forgetCategories();
    show();
    answerCategories();
    pager->selectShare();
    // Gives a delayed selection time to show itself before the index is read.
    advance(1000);
    EXPECT_EQ(pager->categoryView()->selectedIndex(), 0);
}

// The bar shows one title per category even pinned at the very top of the
// screen, under the safe area, where the page stands when it is the root.
TEST_F(MarketPagerIntegrationTest, TheBarAtTheTopOfTheScreenShowsEveryTitle) {
    show();
    waitFor([this] { return !pager->titleArray().empty(); });
    window->layoutIfNeeded();
    const auto& bar = *pager->categoryView();
    // The case needs the bar's top edge to lie within the safe-area inset; elsewhere the height
    // checks would say nothing about it.
    ASSERT_LT(bar.convertRectTo(bar.bounds(), nullptr).minY(), window->safeAreaInsets().top);
    const auto& titles = *bar.collectionView();
    EXPECT_EQ(titles.contentSize().height, bar.bounds().height());
    const auto cells = titles.visibleCells();
    // Without a cell the loop would check nothing and pass.
    ASSERT_FALSE(cells.empty());
    for (const auto& cell : cells) {
        const auto title = std::dynamic_pointer_cast<ui::CategoryTitleCell>(cell);
        ASSERT_NE(title, nullptr);
        EXPECT_DOUBLE_EQ(cell->frame().height(), bar.bounds().height());
        // Half a point is allowed for rounding: a title needing 40 passes at 39.5 and fails at
        // 39.4, where its text would be cut.
        EXPECT_GE(title->titleLabel()->frame().width(), title->titleLabel()->intrinsicContentSize().width - 0.5)
            << title->titleLabel()->text();
    }
}

}  // namespace
