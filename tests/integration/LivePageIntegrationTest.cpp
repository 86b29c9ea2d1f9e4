/*
 * Runs the live page inside the Community tab against the broker, with its carousel, its list of
 * broadcasts and its list of replays. Opening the page sends requests for rooms on air, broadcasts
 * and replays, and their answers fill the views and the shared cache. The tests then make some or
 * all of the requests fail and check what stays on screen, what stays cached and when an error
 * appears. Handlers and cache entries meant for the first refresh must be in place before
 * openPage(), since that refresh runs inside it.
 */
#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Home/VW/home/PXMHomeLivingCollectionCell.h"
#include "Business/Other/Live/DTO/PXMLiveStreamBroadcastDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamListDTO.h"
#include "Business/Other/Live/DTO/PXMLiveStreamPlaybackDTO.h"
#include "Business/Other/Live/VC/PXMLiveStreamListVC.h"
#include "Business/Community/VC/PXMNeighborhoodVC.h"
#include "Business/Other/Live/VC/PXMLiveStreamPagerViewController.h"
#include "Business/Other/Live/VW/PXMLiveStreamBannerView.h"
#include "Business/Other/Live/VW/PXMLiveStreamListCell.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMRTVC.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "net/HttpTask.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Stands for a failing server: the envelope carries code 500 and no list.
TestAnswer liveFailure(const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); }

// The live page as the Community tab shows it, fed by the broker.
class LivePageIntegrationTest : public LaunchedAppTest {
protected:
    void TearDown() override {
        // The cache is shared by all tests in the process. Lists left in it would be shown in the
        // test that needs nothing cached, and its error would not appear.
        PXMCacheManager::sharedManager().clear();
        LaunchedAppTest::TearDown();
    }

    // Launches signed out, opens the Community tab and waits for the page's first refresh.
    std::shared_ptr<PXMLiveStreamPagerViewController> openPage() {
        launchSignedOut();
        core::RunLoop::main().drain();
        const auto root = std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController());
        EXPECT_TRUE(root);
        // The tab is selected first, then the community screen is taken from the bottom of that
        // tab's navigation stack.
        root->selectWithTabItemTag(PXMRTVC::kTagCommunity);
        const auto navigation = root->navigationControllerWithTag(PXMRTVC::kTagCommunity);
        const auto community = std::dynamic_pointer_cast<PXMNeighborhoodVC>(navigation->viewControllers().front());
        EXPECT_TRUE(community);
        auto page = community ? community->living() : nullptr;
        EXPECT_TRUE(page);
        // The live page is the tab's second; it loads once it is shown.
        if (community) community->selectTab(1);
        CommonKit::keyWindow()->layoutIfNeeded();
        // Only two of the three paths are waited for by name; settle() then waits until no request
        // is running, which covers the rooms on air as well.
        waitFor([] { return requestsTo("/live/playbackList") >= 1 && requestsTo("/live/columnList") >= 1; });
        settle();
        return page;
    }
    // Every answer in and handled, the page laid out.
    void settle() {
        // Handling an answer can queue more work on the main loop, so the loop is drained several
        // times over. advance(0) adds no time, so these turns bring the periodic refresh no
        // nearer.
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        for (int turn = 0; turn < 5; ++turn) {
            core::RunLoop::main().drain();
            advance(0);
        }
        CommonKit::keyWindow()->layoutIfNeeded();
    }
    // Every text shown under the view (labels and button titles not hidden).
    static std::vector<std::string> shownTexts(const ui::View& view) {
        std::vector<std::string> texts;
        // A hidden or fully transparent view cuts off everything beneath it. The parents of the
        // view passed in are not looked at.
        if (view.isHidden() || view.alpha() == 0) return texts;
        if (const auto* label = dynamic_cast<const ui::Label*>(&view)) texts.push_back(label->text());
        for (const auto& subview : view.subviews()) {
            const auto more = shownTexts(*subview);
            texts.insert(texts.end(), more.begin(), more.end());
        }
        return texts;
    }
    static bool shows(const ui::View& view, const std::string& text) {
        const auto texts = shownTexts(view);
        // The whole text has to match, not a part of it.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static std::vector<std::string> rowTitles(PXMLiveStreamListVC& list) {
        std::vector<std::string> titles;
        const auto& table = list.tableView();
        // The layout comes first so that the cells fit the current data. Only visible cells are
        // read, so a list of 20 may give fewer titles, and cells of other types are left out.
        table->layoutIfNeeded();
        for (const auto& cell : table->visibleCells()) {
            if (const auto row = std::dynamic_pointer_cast<PXMLiveStreamListCell>(cell)) titles.push_back(row->titleL()->text());
        }
        return titles;
    }
    static bool netErrorShown(const ui::View& view) {
        const auto state = pageLoadView(view);
        // The state view may exist without being attached, so it counts only when it has a
        // superview and shows the error text.
        return state && state->superview() && shows(*state, BundleEx::localized("Load_Tip_NetError"));
    }
};

TEST_F(LivePageIntegrationTest, WithNoRoomOnAirTheCarouselShowsTheBroadcasts) {
    const auto page = openPage();
    ASSERT_EQ(page->banner()->datasource().size(), 5u);
    // The carousel can hold rooms or broadcasts. A broadcast at the front shows that it fell back
    // to them for want of a room on air.
    EXPECT_TRUE(std::holds_alternative<PXMLiveStreamBroadcastDTO>(page->banner()->datasource().front()));
    EXPECT_TRUE(shows(*page->banner(), "Gold before the Fed"));
    EXPECT_TRUE(page->banner()->cycleView()->isTimerRunning()) << "five pages turn by themselves";
    const auto rows = rowTitles(*page->notice());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "Gold before the Fed");
    EXPECT_FALSE(netErrorShown(*page->view()));
    // The answers went to the cache.
    EXPECT_EQ(PXMCacheManager::sharedManager().arrayForType<PXMLiveStreamBroadcastDTO>(PXMCacheTypeDiscoverColumnList).size(), 5u);
    // 20 is one page of replays; the paging test below reaches 45.
    EXPECT_EQ(PXMCacheManager::sharedManager().arrayForType<PXMLiveStreamPlaybackDTO>(PXMCacheTypeDiscoverPlaybackList).size(), 20u);

    // Every 30 s the three go out again, on screen or not.
    const int before = requestsTo("/live/livingList");
    CommonKit::keyWindow()->rootViewController();
    // Going to the Home tab takes the live page off screen before the interval runs out.
    std::dynamic_pointer_cast<PXMRTVC>(CommonKit::keyWindow()->rootViewController())->selectWithTabItemTag(PXMRTVC::kTagHome);
    advance(PXMLiveStreamPagerViewController::kRefreshIntervalMs);
    // One interval must send exactly one more request, hence the equality with before + 1.
    waitFor([&] { return requestsTo("/live/livingList") == before + 1; });
    // Opening the page made the first request to each path, so the refresh makes the second.
    waitFor([&] { return requestsTo("/live/columnList") >= 2 && requestsTo("/live/playbackList") >= 2; });
}

TEST_F(LivePageIntegrationTest, OfflineTheCachedCatalogueStaysWithoutAnError) {
    auto& cache = PXMCacheManager::sharedManager();
    // One entry for each list, with titles the broker does not use, so the checks can tell cached
    // rows from fetched ones.
    cache.cacheArray(std::vector{*PXMBaseDTO::modelWithJSON<PXMLiveStreamListDTO>(
                         {{"id", 77}, {"title", "Cached room"}, {"status", "LIVING"}})},
                     PXMCacheTypeDiscoverLivingList);
    cache.cacheArray(std::vector{*PXMBaseDTO::modelWithJSON<PXMLiveStreamBroadcastDTO>(
                         {{"id", 78}, {"title", "Cached broadcast"}, {"liveTime", "0"}})},
                     PXMCacheTypeDiscoverColumnList);
    cache.cacheArray(std::vector{*PXMBaseDTO::modelWithJSON<PXMLiveStreamPlaybackDTO>({{"id", 79}, {"title", "Cached replay"}})},
                     PXMCacheTypeDiscoverPlaybackList);
    for (const char* path : {"/live/livingList", "/live/columnList", "/live/playbackList"}) broker().on("GET", path, liveFailure);
    const auto page = openPage();
    // The failure is recorded in the page's flag even though no error is shown; the two are
    // checked apart.
    EXPECT_TRUE(page->netError());
    EXPECT_FALSE(netErrorShown(*page->view()));
    EXPECT_FALSE(pageLoadView(*page->view()) && pageLoadView(*page->view())->superview()) << "the loading state went";
    // With both a room and a broadcast cached, the carousel takes the room.
    EXPECT_TRUE(shows(*page->banner(), "Cached room"));
    EXPECT_EQ(rowTitles(*page->notice()), std::vector<std::string>{"Cached broadcast"});
    // A failed request must not overwrite the cached list with an empty one.
    EXPECT_EQ(cache.arrayForType<PXMLiveStreamBroadcastDTO>(PXMCacheTypeDiscoverColumnList).size(), 1u) << "kept";
}

TEST_F(LivePageIntegrationTest, OfflineWithNothingCachedTheErrorOffersRetry) {
    for (const char* path : {"/live/livingList", "/live/columnList", "/live/playbackList"}) broker().on("GET", path, liveFailure);
    const auto page = openPage();
    ASSERT_TRUE(netErrorShown(*page->view()));
    // Takes away the failing handlers, so the retry gets the broker's usual answers.
    broker().reset();
    const auto state = pageLoadView(*page->view());
    ASSERT_TRUE(state && state->retryButton());
    state->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([] { return requestsTo("/live/columnList") >= 1; });
    settle();
    EXPECT_FALSE(netErrorShown(*page->view()));
    EXPECT_EQ(rowTitles(*page->notice()).front(), "Gold before the Fed");
}

// One request failing while broadcasts are held: the others update, the
// failed one keeps its list and its slot, and nothing says so.
TEST_F(LivePageIntegrationTest, AFailedListKeepsItsRowsAndItsSlot) {
    // The page opens normally first, so five broadcasts are held before their request begins to
    // fail.
    const auto page = openPage();
    broker().on("GET", "/live/columnList", liveFailure);
    broker().on("GET", "/live/livingList", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", Json::array({{{"id", 90}, {"title", "New room"}, {"status", "LIVING"}}}));
    });
    page->request(false);
    // The carousel goes from five broadcasts to the single new room, so a size of 1 shows that the
    // new answer has been handled.
    waitFor([&] { return page->banner()->datasource().size() == 1; });
    settle();
    EXPECT_TRUE(shows(*page->banner(), "New room"));
    EXPECT_EQ(rowTitles(*page->notice()).front(), "Gold before the Fed");
    EXPECT_FALSE(netErrorShown(*page->view()));
    EXPECT_EQ(PXMCacheManager::sharedManager().arrayForType<PXMLiveStreamListDTO>(PXMCacheTypeDiscoverLivingList).size(), 1u);
    // Of the two cached lists only the one that was answered changed; the broadcasts are still the
    // five from the opening.
    EXPECT_EQ(PXMCacheManager::sharedManager().arrayForType<PXMLiveStreamBroadcastDTO>(PXMCacheTypeDiscoverColumnList).size(), 5u);

    // Data that is no list is a failure too; an empty list empties the slot.
    broker().on("GET", "/live/columnList", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", Json{{"title", "not a list"}});
    });
    page->request(false);
    // The third request to this path: the opening made the first and the failed refresh the
    // second.
    waitFor([&] { return requestsTo("/live/columnList") == 3; });
    settle();
    EXPECT_EQ(rowTitles(*page->notice()).size() > 0, true);
    broker().on("GET", "/live/columnList", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", Json::array());
    });
    page->request(false);
    waitFor([&] { return requestsTo("/live/columnList") == 4; });
    settle();
    // A successful empty answer clears the rows and the cache, where the failures above left both
    // alone.
    EXPECT_TRUE(rowTitles(*page->notice()).empty());
    EXPECT_TRUE(PXMCacheManager::sharedManager().arrayForType<PXMLiveStreamBroadcastDTO>(PXMCacheTypeDiscoverColumnList).empty());
    EXPECT_TRUE(shows(*page->notice()->view(), BundleEx::localized("Load_Tip_Empty")));
}

// The replays list pages on its own; a pull-down goes back to the first page.
TEST_F(LivePageIntegrationTest, TheReplaysPageAndAFailedPageKeepsTheRows) {
    const auto page = openPage();
    auto& list = *page->playback();
    EXPECT_EQ(list.dataSourceArray().size(), 20u);
    // Page 1 came with the opening. Page 2 brings the list to 40 rows and page 3 adds the last 5,
    // making 45, so later pages are appended.
    for (int next = 2; next <= 3; ++next) {
        // The page number is set by the caller before each request.
        list.setPageNo(next);
        list.request();
        waitFor([&] { return list.dataSourceArray().size() == static_cast<std::size_t>(next == 2 ? 40 : 45); });
    }
    EXPECT_EQ(broker().lastRequest("/live/playbackList")->parameter("pageNo"), "3");
    broker().on("GET", "/live/playbackList", liveFailure);
    list.setPageNo(4);
    list.request();
    // Pages 1, 2 and 3 made three requests, so the failing page 4 is the fourth.
    waitFor([] { return requestsTo("/live/playbackList") == 4; });
    settle();
    EXPECT_EQ(list.dataSourceArray().size(), 45u) << "a failed page keeps the rows";
    broker().reset();
    list.setPageNo(1);
    list.request();
    // Page 1 replaces the rows where later pages add to them: 45 go back to 20, not up to 65.
    waitFor([&] { return list.dataSourceArray().size() == 20u; });
    EXPECT_EQ(broker().lastRequest("/live/playbackList")->parameter("pageNo"), "1");
    // The replays are asked for without a column filter.
    EXPECT_FALSE(broker().lastRequest("/live/playbackList")->parameters.contains("columnId"));
}

}  // namespace
