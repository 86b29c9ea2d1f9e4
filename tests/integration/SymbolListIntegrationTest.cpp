/*
 * Follows a symbol list screen from the requests it sends to the rows it shows: paging, errors,
 * cache, sorting, price sync, taps and live quotes. A test sets up the scripted pages, calls show,
 * waits for a number of requests to a path, and then reads the codes, the footer or the cells. The
 * scripted handler reads failing, delays and pageCount when a request comes in, so changing them
 * between two requests shapes the next answer. The feed fixture at the end adds a market socket,
 * which its tests connect once the first page is listed.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Info/BundleEx.h"
#include "ui/controls/Button.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/PXMSymbolListVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSNHD.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSectionShareHeader.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Business/Common/View/PXMLabel.h"
#include "ui/controls/Label.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMCacheDictionary.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/RunLoop.h"
#include "core/UserDefaults.h"
#include "net/Reachability.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "ui/controller/NavigationController.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/RefreshFooter.h"
#include "ui/kit/SkeletonView.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Requests are counted per path, so price requests do not disturb the count of pages.
constexpr const char* kPagePath = "/market/symbol/page";
constexpr const char* kPricePath = "/market/symbol/price";
// A category of the scripted pages: 45 symbols, pages of 20.
constexpr const char* kScripted = "SCRIPTED";
// Splits into pages of 20, 20 and 5: a first, a middle and a short last one.
constexpr int kScriptedCount = 45;

// Index 0 gives S100 and index 44 gives S144. Starting at 100 keeps the codes equally long.
std::string scriptedCode(int i) { return "S" + std::to_string(100 + i); }

// The list cache and the market preferences are shared by the whole process and outlive a test, so
// this fixture resets them around each one.
class SymbolListIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        ui::Screen::main().restoreDefaults();
        // A list cached earlier under the same category would show at once and hide the
        // placeholder rows that a first load is checked for.
        PXMCacheManager::sharedManager().marketSymbolList().removeAllCache();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The screen goes before its window and the loop then runs for a moment, so that callbacks
        // still queued are done before the cache is emptied and cannot fill it again.
        list.reset();
        window.reset();
        core::runUntil([] { return false; }, 50);
        PXMCacheManager::sharedManager().marketSymbolList().removeAllCache();
        // The stored preferences go before restore is called, so that a list style set by a test
        // is not picked up again.
        core::UserDefaults::standard().removeObjectForKey(PXMMarketPreferencesManager::kCacheKey);
        PXMMarketPreferencesManager::shared().restore();
        IntegrationBrokerTest::TearDown();
    }

    // Scripted pages of the scripted category: failing pages answer 500,
    // slow pages leave after their delay on the manual clock.
    void scriptPages() {
        broker().on("GET", kPagePath, [this](const TestBrokerRequest& request) {
            // A request without a page number counts as one for page 1.
            const int page = std::stoi(request.parameter("pageNo").value_or("1"));
            if (failing.contains(page)) return TestBroker::envelope(500, "Server busy");
            Json records = Json::array();
            // Page 3 starts at (3 - 1) * 20 = 40 and holds the symbols 40 to 44. As 40 + 20 = 60
            // is not below 45, it reports no next page; page 2 does, since 20 + 20 = 40 is below
            // 45.
            const int first = (page - 1) * 20;
            for (int i = first; i < first + 20 && i < pageCount; ++i) {
                records.push_back({{"symbolCode", scriptedCode(i)}, {"desc", "Scripted " + std::to_string(i)},
                                   {"categoryCode", kScripted}, {"tradeOpen", true}});
            }
            TestAnswer answer =
                TestBroker::envelope(200, "success", TestBroker::paged(std::move(records), first + 20 < pageCount));
            if (const auto slow = delays.find(page); slow != delays.end()) answer.delayMs = slow->second;
            return answer;
        });
    }

    // Replaces the list of an earlier call. The layout at the end builds the rows at once, so a
    // test can look at the placeholder or cached rows before an answer is in.
    void show(const std::string& category) {
        list = std::make_shared<PXMSymbolListVC>(category);
        window->setRootViewController(list);
        window->layoutIfNeeded();
    }
    // Lets the answers already on their way arrive.
    void settle() {
        // The condition never holds, so the loop runs for its full 100 ms of real time. A page
        // with a delay is not released by this, as that one waits for advance.
        core::runUntil([] { return false; }, 100);
        window->layoutIfNeeded();
    }
    // The count covers all requests to the path since the test began, not the new ones, so callers
    // pass 1, 2, 3 and so on. A request is recorded before its answer is handled, hence the settle
    // afterwards.
    void waitForRequests(const std::string& path, std::size_t count) {
        waitFor([&] { return requestsTo(path) >= count; });
        settle();
    }
    static std::size_t requestsTo(const std::string& path) {
        std::size_t count = 0;
        // The comparison adds 1 for a matching path and 0 for another.
        for (const auto& request : broker().requests()) count += request.recorded.path == path;
        return count;
    }
    std::vector<std::string> codes() const {
        std::vector<std::string> all;
        for (const auto& each : list->symbolList()) all.push_back(each->symbolCode.value_or(""));
        return all;
    }
    // The end is left out: 0 to 20 gives S100 to S119.
    static std::vector<std::string> scriptedCodes(int from, int to) {
        std::vector<std::string> all;
        for (int i = from; i < to; ++i) all.push_back(scriptedCode(i));
        return all;
    }
    ui::RefreshState footerState() const { return ui::RefreshFooter::of(*list->tableView())->state(); }
    // The overlay counts when it is attached to a view and carries the network error's title. One
    // that exists but was taken off, or that shows another text, gives false.
    bool showsNetError() const {
        const auto overlay = pageLoadView(*list->view());
        if (!overlay || !overlay->superview() || !overlay->config()->titleAttr) return false;
        return overlay->config()->titleAttr->string() == BundleEx::localized("Load_Tip_NetError");
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<PXMSymbolListVC> list;
    // Page numbers, counted from 1, that answer with an error until they are taken out again.
    std::set<int> failing;
    // From a page number to its delay in milliseconds. A page not listed here leaves without an
    // extra delay.
    std::map<int, int64_t> delays;
    // The number of symbols in the category, not of pages: 45 gives three pages, 3 gives one short
    // page and 0 an empty first one.
    int pageCount = kScriptedCount;
};

TEST_F(SymbolListIntegrationTest, PagesReplaceOnPullDownAndAppendOnLoadMore) {
    scriptPages();
    show(kScripted);
    // No cache: the first load shows the placeholder rows.
    EXPECT_NE(ui::SkeletonView::skeletonOf(*list->tableView()), nullptr);
    // The placeholder is looked for before this wait, because it is gone once the first page is
    // in.
    waitForRequests(kPagePath, 1);
    EXPECT_EQ(ui::SkeletonView::skeletonOf(*list->tableView()), nullptr);
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
    EXPECT_EQ(footerState(), ui::RefreshState::idle);
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 20);

    // Each load-more is waited for before the next one starts, so that the pages arrive one by one
    // and the list grows from 20 to 40 to 45 rows.
    startInfiniteScrolling(*list->tableView());
    waitForRequests(kPagePath, 2);
    EXPECT_EQ(codes(), scriptedCodes(0, 40));
    startInfiniteScrolling(*list->tableView());
    waitForRequests(kPagePath, 3);
    EXPECT_EQ(codes(), scriptedCodes(0, 45));
    // The last page had no next: the footer ends the list.
    EXPECT_EQ(footerState(), ui::RefreshState::noMoreData);
    EXPECT_EQ(broker().lastRequest(kPagePath)->parameter("pageNo"), "3");
    EXPECT_EQ(broker().lastRequest(kPagePath)->parameter("pageSize"), "20");

    // A pull-down starts over from page 1: the 45 rows shrink to 20, and the footer goes from its
    // end state back to idle, as there are more pages again.
    startPullDownRefresh(*list->tableView());
    waitForRequests(kPagePath, 4);
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
    EXPECT_EQ(footerState(), ui::RefreshState::idle);
}

TEST_F(SymbolListIntegrationTest, AFailedLaterPageKeepsTheListAndEndsIt) {
    scriptPages();
    // Page 2 fails although 45 symbols exist, so the end state of the footer below comes from the
    // failure and not from the end of the data.
    failing = {2};
    show(kScripted);
    waitForRequests(kPagePath, 1);
    startInfiniteScrolling(*list->tableView());
    waitForRequests(kPagePath, 2);
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
    EXPECT_EQ(footerState(), ui::RefreshState::noMoreData);
    // The overlay would cover the 20 rows already loaded; it is kept for a first page that fails.
    EXPECT_FALSE(showsNetError());

    // After the failure a pull-down brings the list back. It asks for page 1, not for the page
    // that failed, and the footer can load more again.
    failing.clear();
    startPullDownRefresh(*list->tableView());
    waitForRequests(kPagePath, 3);
    EXPECT_EQ(broker().lastRequest(kPagePath)->parameter("pageNo"), "1");
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
    EXPECT_EQ(footerState(), ui::RefreshState::idle);
}

TEST_F(SymbolListIntegrationTest, AFailedFirstPageShowsTheErrorWithRetry) {
    scriptPages();
    failing = {1};
    show(kScripted);
    waitForRequests(kPagePath, 1);
    EXPECT_TRUE(codes().empty());
    ASSERT_TRUE(showsNetError());

    failing.clear();
    // The button sits in the overlay checked above, so this line needs the overlay to exist. The
    // retry is the second request and again asks for page 1.
    pageLoadView(*list->view())->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitForRequests(kPagePath, 2);
    EXPECT_EQ(broker().lastRequest(kPagePath)->parameter("pageNo"), "1");
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
    EXPECT_FALSE(showsNetError());
}

TEST_F(SymbolListIntegrationTest, AnEmptyFirstPageShowsAnEmptyTable) {
    scriptPages();
    // With 0 symbols the handler adds no record and 0 + 20 < 0 is false, so the answer is a
    // success with no rows and no next page. It must not be taken for a failure.
    pageCount = 0;
    show(kScripted);
    waitForRequests(kPagePath, 1);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(showsNetError());
    EXPECT_EQ(footerState(), ui::RefreshState::noMoreData);
}

TEST_F(SymbolListIntegrationTest, AnAnswerOvertakenByANewerRequestIsDropped) {
    scriptPages();
    show(kScripted);
    waitForRequests(kPagePath, 1);
    // Set after page 1 has loaded, so only the load-more below is held back. Its answer cannot
    // come before advance moves the clock by 1000.
    delays = {{2, 1000}};
    // A load-more whose answer is slow, then a pull-down before it comes.
    startInfiniteScrolling(*list->tableView());
    // Waits for the request alone: the pull-down has to start while this answer is still out.
    waitFor([&] { return requestsTo(kPagePath) == 2; });
    startPullDownRefresh(*list->tableView());
    waitForRequests(kPagePath, 3);
    EXPECT_EQ(codes(), scriptedCodes(0, 20));

    // Releases the overtaken page 2. Appending it would give 40 rows, so a list still at 20 shows
    // that it was dropped.
    advance(1000);
    settle();
    core::runUntil([] { return false; }, 200);
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
}

// The other order: a pull-down whose first page is slow, then a load-more
// before it answers. No row shows twice, and the next load-more asks for
// the second page of the new list.
TEST_F(SymbolListIntegrationTest, APullDownThenALoadMoreNeverListsARowTwice) {
    scriptPages();
    show(kScripted);
    waitForRequests(kPagePath, 1);
    startInfiniteScrolling(*list->tableView());
    waitForRequests(kPagePath, 2);
    ASSERT_EQ(codes(), scriptedCodes(0, 40));

    // Now page 1 is the slow one, so the 40 old rows are still there when the load-more below
    // comes.
    delays = {{1, 1000}};
    startPullDownRefresh(*list->tableView());
    waitForRequests(kPagePath, 3);
    // No request count is waited for here: the test leaves open whether a load-more during a
    // refresh sends a request, and checks only the rows that come of it.
    startInfiniteScrolling(*list->tableView());
    settle();
    advance(1000);
    settle();
    core::runUntil([] { return false; }, 200);
    settle();
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
    // The table is asked as well as the model, since rows inserted for a dropped answer would show
    // only here.
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 20) << "the rows shown";

    delays.clear();
    // Counted afresh instead of written as a number, because the load-more during the refresh may
    // or may not have sent a request.
    const std::size_t asked = requestsTo(kPagePath);
    startInfiniteScrolling(*list->tableView());
    waitForRequests(kPagePath, asked + 1);
    EXPECT_EQ(broker().lastRequest(kPagePath)->parameter("pageNo"), "2");
    EXPECT_EQ(codes(), scriptedCodes(0, 40));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 40) << "the rows shown";
}

TEST_F(SymbolListIntegrationTest, CachedRowsShowAtOnceAndPageOneReplacesThem) {
    scriptPages();
    show(kScripted);
    waitForRequests(kPagePath, 1);
    // The fixture's handle and the window both let go of the first screen, so what the second one
    // shows at once can only come from the cache.
    list.reset();
    window->setRootViewController(nullptr);

    // The category shrinks to 3 symbols, so the new answer differs from the 20 cached rows and a
    // missing replacement would be noticed.
    pageCount = 3;
    show(kScripted);
    // The cached list, before any answer, and no placeholder rows.
    EXPECT_EQ(codes(), scriptedCodes(0, 20));
    EXPECT_EQ(ui::SkeletonView::skeletonOf(*list->tableView()), nullptr);
    waitForRequests(kPagePath, 2);
    EXPECT_EQ(codes(), scriptedCodes(0, 3));
    // The answer has to replace the cached list too: 3 entries, neither the old 20 nor both
    // together.
    const auto cached = PXMCacheManager::sharedManager().marketSymbolList().cacheForKey<PXMSymbolDTO>(kScripted);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->size(), 3u);
}

TEST_F(SymbolListIntegrationTest, PricesOfListedSymbolsAreSynced) {
    show("FOREX");
    waitForRequests(kPricePath, 1);
    const auto request = broker().lastRequest(kPricePath);
    // Rebuilds the parameter from the rows shown, with a comma before each code but the first. The
    // comparison therefore also checks the order, and that one request names the whole list.
    std::string joined;
    for (const auto& code : codes()) joined += (joined.empty() ? "" : ",") + code;
    EXPECT_EQ(request->parameter("symbolCodeList"), joined);
    ASSERT_FALSE(list->symbolList().empty());
    for (const auto& symbol : list->symbolList()) {
        SCOPED_TRACE(symbol->symbolCode.value_or(""));
        EXPECT_TRUE(symbol->bid.has_value());
        EXPECT_TRUE(symbol->ask.has_value());
    }
}

TEST_F(SymbolListIntegrationTest, ShareListsSendTheirSortAndIndustry) {
    show("SHARE");
    waitForRequests(kPagePath, 1);
    const auto header = std::dynamic_pointer_cast<PXMSymbolListSectionShareHeader>(list->headerView());
    ASSERT_NE(header, nullptr);
    // Before a tap the two parameters are left out altogether, which is not the same as sending
    // them empty.
    EXPECT_FALSE(broker().lastRequest(kPagePath)->parameter("orderByFiled").has_value());
    EXPECT_FALSE(broker().lastRequest(kPagePath)->parameter("industryCode").has_value());

    // The button steps from no sort to descending, then ascending, then back to none. Each tap
    // loads from page 1 again.
    header->chgButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitForRequests(kPagePath, 2);
    EXPECT_EQ(broker().lastRequest(kPagePath)->parameter("orderByFiled"), "RISE_FALL_DESC");
    EXPECT_EQ(broker().lastRequest(kPagePath)->parameter("pageNo"), "1");

    // Two taps while the first is still loading: ascending, then no sort.
    // The empty key sends no sort at all, and the list shows the answer of
    // the later request, in the server's own order.
    header->chgButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    header->chgButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitForRequests(kPagePath, 4);
    // Two requests are under way at once and may reach the broker in either order, so the sorts
    // are compared as a multiset. "none" is in it twice: for the first load and for the third tap.
    std::multiset<std::string> sorts;
    for (const auto& request : broker().requests()) {
        if (request.recorded.path == kPagePath) sorts.insert(request.parameter("orderByFiled").value_or("none"));
    }
    EXPECT_EQ(sorts, (std::multiset<std::string>{"none", "none", "RISE_FALL_DESC", "RISE_FALL_ASC"}));
    // The answers come back on the broker's own time: wait for the list to
    // show the later one (the earlier answer never replaces it).
    const std::vector<std::string> serverOrder{"AAPL", "MSFT", "NVDA", "AMZN", "TSLA", "JPM", "XOM", "KO"};
    waitFor([&] { return codes() == serverOrder; });
    // The list is read again after more time, so that a late answer to the ascending request would
    // still be caught.
    settle();
    EXPECT_EQ(codes(), serverOrder);
}

TEST_F(SymbolListIntegrationTest, OnlyTheShareCategoryCarriesTheShareHeader) {
    const struct {
        const char* code;
        bool share;
    } cases[] = {{"SHARE", true}, {"SHARE_HK", false}, {"FOREX", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        show(c.code);
        EXPECT_EQ(list->isShare(), c.share);
        EXPECT_EQ(std::dynamic_pointer_cast<PXMSymbolListSectionShareHeader>(list->headerView()) != nullptr, c.share);
        ASSERT_NE(list->headerView(), nullptr);
        EXPECT_DOUBLE_EQ(list->headerView()->frame().height(), c.share ? 64 : 24);
        // The count passed is the one already reached, so the wait ends at once and what remains
        // is the settle before the next list takes over.
        waitForRequests(kPagePath, requestsTo(kPagePath));
    }
}

// Grid rows come back from reuse in another order on every reload: each card
// then lays its texts out again for its new symbol.
TEST_F(SymbolListIntegrationTest, GridCardsShowTheirTextsInFullAfterReloads) {
    // Set before the list is made, so that its first rows are grid rows; TearDown resets the
    // preferences.
    PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleGrid;
    scriptPages();
    // A grid row holds three cards, so 4 symbols fill one row and put a single card into the
    // second. That is why two rows are checked and hidden cards are skipped.
    pageCount = 4;
    show(kScripted);
    waitForRequests(kPricePath, 1);
    // Repeated, so that cells come back from reuse with other texts than they held before.
    for (int reload = 0; reload < 3; ++reload) {
        SCOPED_TRACE(reload);
        list->tableView()->reloadData();
        window->layoutIfNeeded();
        for (int rowIndex = 0; rowIndex < 2; ++rowIndex) {
            const auto row = std::dynamic_pointer_cast<PXMSymbolListStyleGridCL>(
                list->tableView()->cellForRowAtIndexPath({0, rowIndex}));
            ASSERT_NE(row, nullptr);
            for (const auto& card : {row->view0(), row->view1(), row->view2()}) {
                if (card->isHidden()) continue;
                ASSERT_FALSE(card->titleLabel()->text().empty());
                for (const auto& label : {card->titleLabel(), card->offsetLabel(), card->chgLabel()}) {
                    if (label->isHidden() || label->text().empty()) continue;
                    // A label narrower than its own text would cut it off; the half point leaves
                    // room for frames that were rounded.
                    EXPECT_GE(label->frame().width(), label->intrinsicContentSize().width - 0.5) << label->text();
                }
            }
        }
    }
}

TEST_F(SymbolListIntegrationTest, AGridCardTapOpensItsSymbolsQuoteDetail) {
    PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleGrid;
    scriptPages();
    pageCount = 4;
    // Built here and not through show, because the tap pushes a page and that needs a navigation
    // controller around the list.
    list = std::make_shared<PXMSymbolListVC>(kScripted);
    const auto navigation = std::make_shared<PXMNAVC>();
    navigation->setViewControllers({list}, false);
    window->setRootViewController(navigation);
    window->layoutIfNeeded();
    waitForRequests(kPagePath, 1);
    const auto row =
        std::dynamic_pointer_cast<PXMSymbolListStyleGridCL>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(row, nullptr);
    ui::EventDriver driver(window->touchDispatcher());
    ASSERT_TRUE(driver.tap(*row->view1()));
    settle();
    // Time for the push to finish before the top controller is read.
    advance(500);
    window->layoutIfNeeded();
    const auto detail = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    // view1 is the second card of row 0, so its symbol is 0 * 3 + 1 = 1, which is S101.
    EXPECT_EQ(detail->chart()->symbolModel()->symbolCode, scriptedCode(1));
}

TEST_F(SymbolListIntegrationTest, ATapOnEitherPriceOfARowOpensItsSymbolsQuoteDetail) {
    PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleColumns;
    scriptPages();
    pageCount = 4;
    // Each price gets a new list and navigation controller, since the tap before has pushed a
    // detail page on the old one.
    for (const bool bid : {true, false}) {
        SCOPED_TRACE(bid ? "bid" : "ask");
        list = std::make_shared<PXMSymbolListVC>(kScripted);
        const auto navigation = std::make_shared<PXMNAVC>();
        navigation->setViewControllers({list}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
        // In the second round the request of the first already meets this count, so the wait comes
        // down to the settle.
        waitForRequests(kPagePath, 1);
        const auto row = std::dynamic_pointer_cast<PXMSymbolListTVCL>(list->tableView()->cellForRowAtIndexPath({0, 2}));
        ASSERT_NE(row, nullptr);
        ui::EventDriver driver(window->touchDispatcher());
        ASSERT_TRUE(driver.tap(bid ? *row->bidLabel() : *row->askLabel()));
        settle();
        advance(500);
        window->layoutIfNeeded();
        const auto detail = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(navigation->topViewController());
        ASSERT_NE(detail, nullptr);
        // In columns a row holds one symbol, so row 2 is symbol 2, which is S102.
        EXPECT_EQ(detail->chart()->symbolModel()->symbolCode, scriptedCode(2));
    }
}

// The list fed by the broker's pages and prices and by its STOMP feed.
class SymbolListFeedIntegrationTest : public SymbolListIntegrationTest {
protected:
    void SetUp() override {
        // The base class comes first here and last in TearDown, so the window and the broker are
        // there for as long as the socket is.
        SymbolListIntegrationTest::SetUp();
        // Pins the network status, so that these tests do not hang on the network of the machine
        // they run on.
        net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
    }
    void TearDown() override {
        // The shared socket outlives the test, so its connection is dropped first; the loop then
        // runs to let its last callbacks finish before the pinned status and the list go.
        PXMMarketSocketTestAccess::forgetConnection(PXMMarketSocket::sharedInstance());
        core::runUntil([] { return false; }, 100);
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        SymbolListIntegrationTest::TearDown();
    }
    // connect returns before the subscription has reached the broker. A quote published earlier
    // would have no subscriber to go to, so this waits until the broker knows one.
    void connectFeed() {
        PXMMarketSocket::sharedInstance().connect();
        waitFor([] { return !broker().market().subscriptions().empty(); });
    }
    // Gives null for a code that is not listed, and the tests use the result without a check, so
    // ask only for listed codes.
    PXMSymbolListVC::Symbol listed(const std::string& code) const {
        for (const auto& each : list->symbolList()) {
            if (each->symbolCode == code) return each;
        }
        return nullptr;
    }
};

TEST_F(SymbolListFeedIntegrationTest, AQuoteRedrawsItsVisibleGridRow) {
    PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleGrid;
    scriptPages();
    // With three cards to a row, 7 symbols make rows of 3, 3 and 1. Symbol 6 is alone in row 2, as
    // its first card.
    pageCount = 7;
    show(kScripted);
    waitForRequests(kPagePath, 1);
    ASSERT_EQ(list->tableView()->numberOfRowsInSection(0), 3);
    connectFeed();

    // The second price is the bid, which the wait looks for in the list's model; the cell is read
    // after the settle, once the table had time to redraw.
    broker().marketFeed().publishQuote(scriptedCode(6), "1.2346", "1.2345");
    waitFor([&] { return listed(scriptedCode(6))->bid == "1.2345"; });
    settle();
    const auto row = std::dynamic_pointer_cast<PXMSymbolListStyleGridCL>(list->tableView()->cellForRowAtIndexPath({0, 2}));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->symbolArray().has_value());
    ASSERT_EQ(row->symbolArray()->size(), 1u);
    // The row has to hold the entry that the list holds, so that the price in the model and on the
    // card cannot part.
    EXPECT_EQ(row->symbolArray()->front(), listed(scriptedCode(6)));
    EXPECT_EQ(row->view0()->offsetLabel()->text(), "1.2345");
}

TEST_F(SymbolListFeedIntegrationTest, QuotesRedrawVisibleRowsAndLeaveOffScreenRows) {
    PXMMarketPreferencesManager::shared().listStyle = PXMMarketPreferencesManager::kListStyleColumns;
    scriptPages();
    show(kScripted);
    waitForRequests(kPagePath, 1);
    connectFeed();
    const auto visible = list->tableView()->indexPathsForVisibleRows();
    ASSERT_FALSE(visible.empty());
    // The last row of the first page. The assertion after it makes sure that this row has no cell
    // on the screen in use, as the test would otherwise prove nothing about hidden rows.
    const int offScreen = 19;
    ASSERT_EQ(list->tableView()->cellForRowAtIndexPath({0, offScreen}), nullptr);

    broker().marketFeed().publishQuote(scriptedCode(1), "2.5010", "2.5000");
    // Published second and waited for, so that the quote for the visible row had its turn before
    // it.
    broker().marketFeed().publishQuote(scriptedCode(offScreen), "3.5010", "3.5000");
    waitFor([&] { return listed(scriptedCode(offScreen))->bid == "3.5000"; });
    settle();
    EXPECT_EQ(listed(scriptedCode(1))->bid, "2.5000");
    const auto row = std::dynamic_pointer_cast<PXMSymbolListTVCL>(list->tableView()->cellForRowAtIndexPath({0, 1}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->symbolModel(), listed(scriptedCode(1)));
    EXPECT_NE(row->bidLabel()->attributedText().string().find("2.5"), std::string::npos);
    // The off-screen row has no cell; it shows the new price when it scrolls in.
    EXPECT_EQ(list->tableView()->cellForRowAtIndexPath({0, offScreen}), nullptr);

    // Quotes of symbols the list does not hold change nothing.
    const auto before = codes();
    // There is no change to wait for here, so the loop just runs for a while and the codes are
    // compared with those from before.
    broker().marketFeed().publishQuote("ZZZ", "9", "8");
    settle();
    EXPECT_EQ(codes(), before);
}

}  // namespace
