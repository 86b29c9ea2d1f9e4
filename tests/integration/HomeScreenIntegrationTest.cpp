#include "IntegrationBrokerTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Home/Manager/PXMMainpageAlertManager.h"
#include "Business/Home/VC/PXMMainpageVC.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeCell.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeItemCell.h"
#include "Business/Home/VW/home/PXMMainpageHotTradeSymbolCell.h"
#include "Business/Trade/DTO/PXMTradeDecimalText.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"
#include "Info/PXMCacheManager.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/RunLoop.h"
#include "net/Reachability.h"
#include "support/PXMCommonMenuManagerTestAccess.h"
#include "support/PXMMainpageAlertManagerTestAccess.h"
#include "support/PXMMarketSocketTestAccess.h"
#include "support/TestBrokerHome.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarController.h"
#include "ui/controls/Label.h"
#include "ui/event/EventDriver.h"
#include "ui/kit/PagerMainTableView.h"
#include "ui/kit/PagerView.h"
#include "ui/kit/RefreshHeader.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using ReachabilityStatus = net::Reachability::Status;

constexpr const char* kLoadPaths[] = {"/front/message/notice/index", "/front/common/banner",
                                      "/front/common/profitPost", "/market/tradeIntelligence"};

// The Home tab's screen against the broker: when it loads, what it keeps,
// and how its rows follow the quote feed.
class HomeScreenIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // The function menu shows the entries whose links lead somewhere.
        PXMRouter::doRegisterAllDefaultConfigRouters();
        PXMMainpageAlertManagerTestAccess::reset();
        PXMCacheManager::sharedManager().clear();
        net::Reachability::shared().setStatusForTesting(ReachabilityStatus::NotReachable);
    }
    void TearDown() override {
        window_.reset();
        screen_.reset();
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        PXMMainpageAlertManagerTestAccess::reset();
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        PXMCacheManager::sharedManager().clear();
        IntegrationBrokerTest::TearDown();
    }

    // A new Home screen shown in a window, as the root tab controller makes it.
    void open() {
        screen_ = std::make_shared<PXMMainpageVC>();
        window_ = std::make_shared<ui::Window>();
        auto navigation = std::make_shared<ui::NavigationController>();
        navigation->setViewControllers({screen_}, false);
        window_->setRootViewController(navigation);
        window_->makeKeyAndVisible();
        window_->layoutIfNeeded();
        core::RunLoop::main().drain();
    }
    // The list loads of the screen (the pop-up queue asks for banners of another place).
    static int loadsSent() {
        return static_cast<int>(std::count_if(broker().requests().begin(), broker().requests().end(), [](const auto& request) {
            const bool list =
                std::find(std::begin(kLoadPaths), std::end(kLoadPaths), request.recorded.path) != std::end(kLoadPaths);
            return list && request.parameter("type").value_or("INDEX") == "INDEX";
        }));
    }
    static int requestsTo(std::string_view path) {
        return static_cast<int>(std::count_if(broker().requests().begin(), broker().requests().end(),
                                               [path](const auto& request) { return request.recorded.path == path; }));
    }
    void goOnline() {
        net::Reachability::shared().setStatusForTesting(ReachabilityStatus::ReachableViaWiFi);
        waitFor([this] { return screen_->dataSourceArray().size() == 5; });
        waitFor([] { return PXMMainpageAlertManager::sharedManager().isIdle() || !PXMBaseAlertGroup::shared().tasks().empty(); });
    }
    double headerHeight() const { return screen_->topTableView()->frame().size.height; }

    std::shared_ptr<PXMMainpageVC> screen_;
    std::shared_ptr<ui::Window> window_;
};

TEST_F(HomeScreenIntegrationTest, AFirstStartOfflineWaitsThenLoadsOnceWhenTheNetworkComes) {
    open();
    advance(10'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(screen_->topTableView(), nullptr) << "nothing is built without a cache";
    EXPECT_EQ(loadsSent(), 0);

    goOnline();
    EXPECT_EQ(loadsSent(), 4) << "one load of each list";
    EXPECT_EQ(requestsTo("/front/common/update"), 1) << "the pop-up queue starts once";
    EXPECT_EQ(screen_->notices().size(), 3u);
    EXPECT_EQ(screen_->profits().size(), 20u);
    EXPECT_EQ(screen_->hotTrades().size(), std::size(TestBrokerHome::kHotSymbols));
    // Each popular trade carries its minute closes, so its trend line is drawn, not only the dashed close.
    for (const auto& trade : screen_->hotTrades()) {
        ASSERT_TRUE(trade->selectKlineCache.is_array()) << trade->symbolCode.value_or("");
        EXPECT_EQ(trade->selectKlineCache.size(), 30u) << trade->symbolCode.value_or("");
    }
    EXPECT_EQ(screen_->dataSourceArray(),
              (std::vector<long>{PXMMainpageVC::kRowNotice, PXMMainpageVC::kRowFunction, PXMMainpageVC::kRowActivity,
                                 PXMMainpageVC::kRowProfit, PXMMainpageVC::kRowHotTrade}));
    // Notice 36 + 8, menu 200 (eight entries, two rows), activities 205 + 8,
    // posts 32, hot trades 263.
    EXPECT_EQ(screen_->menus().size(), 8u);
    EXPECT_EQ(headerHeight(), 752);

    // Later changes of the network load nothing more.
    net::Reachability::shared().setStatusForTesting(ReachabilityStatus::NotReachable);
    net::Reachability::shared().setStatusForTesting(ReachabilityStatus::ReachableViaCellular);
    core::RunLoop::main().drain();
    EXPECT_EQ(loadsSent(), 4);
    EXPECT_EQ(requestsTo("/front/common/update"), 1);
}

// A pull while the broker cannot be reached (its gateway answers 503 with
// no envelope): every load fails, the refresh ends and the rows and their
// cached copies stay.
TEST_F(HomeScreenIntegrationTest, APullWhileOfflineEndsAndKeepsTheRowsAndTheirCachedCopies) {
    open();
    goOnline();
    const double before = headerHeight();
    for (const char* path : kLoadPaths) {
        broker().on("GET", path, [](const TestBrokerRequest&) { return TestAnswer::text(503, "Service Unavailable"); });
    }
    const int sent = loadsSent();
    const auto mainList = screen_->mainTableView();
    ASSERT_NE(mainList, nullptr);
    startPullDownRefresh(*mainList);
    waitFor([sent] { return loadsSent() == sent + 4; });
    waitFor([&mainList] { return !refreshHeadView(*mainList)->isRefreshing(); });
    EXPECT_EQ(headerHeight(), before);
    EXPECT_EQ(screen_->dataSourceArray().size(), 5u);
    EXPECT_EQ(screen_->notices().size(), 3u);
    EXPECT_EQ(PXMCacheManager::sharedManager().arrayForType<PXMMainpageNoticeDTO>(PXMCacheTypeHomeNotice).size(), 3u);
    EXPECT_EQ(PXMCacheManager::sharedManager().arrayForType<PXMHotTradeSymbolDTO>(PXMCacheTypeHomeHotTrades).size(),
              std::size(TestBrokerHome::kHotSymbols));
}

TEST_F(HomeScreenIntegrationTest, HeaderHeightFollowsTheRowsThatHaveData) {
    open();
    goOnline();
    struct Case {
        const char* name;
        bool notices, posts, hotTrades;
        double height;
    };
    const Case cases[] = {
        {"everything", true, true, true, 752},
        {"no notices", false, true, true, 708},
        {"no posts or hot trades", true, false, false, 457},
        {"menu and activities only", false, false, false, 413},
    };
    using Json = nlohmann::ordered_json;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        broker().reset();
        const auto list = [](bool filled, const char* path) {
            if (!filled) broker().on("GET", path, [](const TestBrokerRequest&) {
                return TestBroker::envelope(200, "success", Json::array());
            });
        };
        list(test.notices, "/front/message/notice/index");
        list(test.hotTrades, "/market/tradeIntelligence");
        if (!test.posts) {
            broker().on("GET", "/front/common/profitPost", [](const TestBrokerRequest&) {
                return TestBroker::envelope(200, "success", Json{{"list", Json::array()}, {"haveNext", false}});
            });
        }
        screen_->request();
        // The rows are rebuilt once all four have answered.
        waitFor([this, &test] { return loadsSent() == 4 && headerHeight() == test.height; });
    }
}

TEST_F(HomeScreenIntegrationTest, ARestartOfflineShowsTheCachedRowsAtOnce) {
    open();
    goOnline();
    EXPECT_EQ(screen_->menus().size(), 8u) << "the broker's function menus";
    window_.reset();
    screen_.reset();
    PXMMainpageAlertManagerTestAccess::reset();
    net::Reachability::shared().setStatusForTesting(ReachabilityStatus::NotReachable);
    broker().reset();
    // A new run: the menus it starts with are the ones the last run cached.
    PXMCommonMenuManagerTestAccess::restart();

    open();
    ASSERT_NE(screen_->topTableView(), nullptr);
    EXPECT_EQ(screen_->menus().size(), 8u);
    EXPECT_EQ(screen_->notices().size(), 3u);
    EXPECT_EQ(screen_->hotTrades().size(), std::size(TestBrokerHome::kHotSymbols));
    EXPECT_EQ(screen_->dataSourceArray().size(), 5u);
    EXPECT_EQ(loadsSent(), 0);
}

// A Home screen made again in the same run (a rebuilt root) loads its rows
// again, but the start-up pop-ups were the run's: none is checked or shown twice.
TEST_F(HomeScreenIntegrationTest, ARebuiltHomeScreenShowsNoStartUpPopupAgain) {
    open();
    goOnline();
    ASSERT_EQ(requestsTo("/front/common/update"), 1);
    const int loadsBefore = loadsSent();
    window_.reset();
    screen_.reset();

    open();
    waitFor([loadsBefore] { return loadsSent() == loadsBefore + 4; });
    waitFor([] { return PXMMainpageAlertManager::sharedManager().isIdle() || !PXMBaseAlertGroup::shared().tasks().empty(); });
    EXPECT_EQ(requestsTo("/front/common/update"), 1) << "no second version check";
    EXPECT_TRUE(PXMMainpageAlertManager::sharedManager().isIdle());
}

TEST_F(HomeScreenIntegrationTest, AQuoteMovesOnlyItsOwnHotTradeLine) {
    open();
    goOnline();
    window_->layoutIfNeeded();
    std::shared_ptr<PXMMainpageHotTradeCell> row;
    for (int section = 0; section < static_cast<int>(screen_->dataSourceArray().size()); ++section) {
        if (screen_->dataSourceArray()[static_cast<std::size_t>(section)] != PXMMainpageVC::kRowHotTrade) continue;
        row = std::dynamic_pointer_cast<PXMMainpageHotTradeCell>(
            screen_->topTableView()->cellForRowAtIndexPath(ui::IndexPath{section, 0}));
    }
    ASSERT_NE(row, nullptr);
    const auto& lines = row->pages().front()->lines();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> before;
    for (const auto& line : lines) before.push_back(line->priceLabel()->text());

    const std::string second = *lines[1]->model()->symbolCode;
    PXMMarketSocketTestAccess::receiveQuotation(PXMMarketSocket::sharedInstance(),
                                                R"({"s":")" + second + R"(","t":1,"a":"12345.6","b":"12345.5"})");
    EXPECT_EQ(lines[0]->priceLabel()->text(), before[0]);
    // The line writes the feed's price at its symbol's digits.
    EXPECT_EQ(lines[1]->priceLabel()->text(), quotedAtDigits("12345.5", lines[1]->model()->priceScale));
    EXPECT_NE(lines[1]->priceLabel()->text(), before[1]);
    EXPECT_EQ(lines[2]->priceLabel()->text(), before[2]);
}

// Home as the root shows it, under the tab bar: the Popular trades card
// pages sideways only. A finger that starts on the card while its lower
// part lies under the tab bar scrolls Home, up and back, and the card's
// lines stay where they were, the first one whole.
TEST_F(HomeScreenIntegrationTest, AVerticalScrollStartingOnThePopularTradesCardScrollsHome) {
    screen_ = std::make_shared<PXMMainpageVC>();
    window_ = std::make_shared<ui::Window>();
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->setViewControllers({screen_}, false);
    auto tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({navigation});
    window_->setRootViewController(tabs);
    window_->makeKeyAndVisible();
    window_->layoutIfNeeded();
    core::RunLoop::main().drain();
    goOnline();
    window_->layoutIfNeeded();
    std::shared_ptr<PXMMainpageHotTradeCell> row;
    for (int section = 0; section < static_cast<int>(screen_->dataSourceArray().size()); ++section) {
        if (screen_->dataSourceArray()[static_cast<std::size_t>(section)] != PXMMainpageVC::kRowHotTrade) continue;
        row = std::dynamic_pointer_cast<PXMMainpageHotTradeCell>(
            screen_->topTableView()->cellForRowAtIndexPath(ui::IndexPath{section, 0}));
    }
    ASSERT_NE(row, nullptr);
    const auto& card = *row->cycle();
    const auto main = screen_->mainTableView();
    ASSERT_NE(main, nullptr);
    const auto onWindow = [](const ui::View& view) { return view.convertRectTo(view.bounds(), nullptr); };
    // Home brought to where the card's foot lies under the tab bar, its
    // first line (XAUUSD) in sight above the onboarding card.
    const double safeBottom = window_->bounds().height() - ui::Screen::main().safeAreaInsets().bottom -
                              ui::TabBar::kHeight;
    const double shift = onWindow(card).maxY() - (safeBottom + 40);
    main->setContentOffset({0, main->contentOffset().y + shift});
    window_->layoutIfNeeded();
    ASSERT_GT(onWindow(card).maxY(), safeBottom) << "the card reaches under the tab bar";
    const auto firstLine = row->pages().front()->lines().front();
    const double lineInCard = onWindow(*firstLine).y() - onWindow(card).y();
    const auto lands = [&](const ui::Point& point) {
        for (auto view = window_->view()->hitTest(point); view; view = view->superview()) {
            if (view == firstLine) return true;
        }
        return false;
    };

    ui::EventDriver driver(window_->touchDispatcher());
    const double third = window_->bounds().height() / 3;
    const double homeBefore = main->contentOffset().y;
    const ui::Point onLine = onWindow(*firstLine).center();
    ASSERT_TRUE(lands(onLine)) << "the finger comes down on the card's first line";
    driver.drag(onLine, {onLine.x, onLine.y - third}, 12, 600);
    advance(6'000);
    window_->layoutIfNeeded();
    EXPECT_EQ(card.contentOffset(), (ui::Point{0, 0})) << "the card did not scroll up and down";
    EXPECT_GT(main->contentOffset().y, homeBefore + third / 2) << "Home scrolled";

    const ui::Point back = onWindow(*firstLine).center();
    ASSERT_TRUE(lands(back));
    driver.drag(back, {back.x, back.y + third}, 12, 600);
    advance(6'000);
    window_->layoutIfNeeded();
    EXPECT_EQ(card.contentOffset(), (ui::Point{0, 0}));
    EXPECT_NEAR(onWindow(*firstLine).y() - onWindow(card).y(), lineInCard, 0.5) << "the first line stays in place";
    EXPECT_FALSE(card.canScrollVertically());
}

// The page is one nested pager: the rows are its header, "Home_Genius_Follow"
// its pinned bar, and under it the feed of the masters' copyable orders,
// whose first page comes with the other lists and is kept for the next start.
TEST_F(HomeScreenIntegrationTest, ThePinnedListIsTheFeedOfTheMastersOrders) {
    open();
    goOnline();
    window_->layoutIfNeeded();
    const auto& pager = screen_->pagerView();
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->mainTableView()->tableHeaderView(), screen_->topTableView());
    EXPECT_EQ(pager->mainTableViewMaxContentOffsetY(), 752);
    // Two rows of menus push the list below the screen: it is made once
    // scrolled into view.
    screen_->scrollToCopyMasterTop();
    window_->layoutIfNeeded();
    EXPECT_EQ(pager->mainTableView()->contentOffset().y, 752) << "the pinned bar at the top";
    ASSERT_EQ(pager->validListDict().size(), 1u);
    const auto list = std::dynamic_pointer_cast<PXMMasterFollowVC>(pager->validListDict().at(0));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, screen_->follow());
    waitFor([&list] { return list->tableView()->numberOfRowsInSection(0) == PXMBaseTBVC::kPageSize; });
    EXPECT_EQ(PXMCacheManager::sharedManager().arrayForType<PXMMasterFollowListDTO>(PXMCacheTypeHomeFollowList).size(),
              static_cast<std::size_t>(PXMBaseTBVC::kPageSize));
    EXPECT_EQ(broker().lastRequest("/follow/order/orderList")->parameter("orderCondition"), "SCORE");

    // The page and its floating banner end above the bars the view reaches under.
    const double bottom = screen_->view()->bounds().height() - screen_->safeAreaInsets().bottom;
    ASSERT_GT(screen_->safeAreaInsets().bottom, 0);
    EXPECT_EQ(pager->frame().maxY(), bottom);
    EXPECT_EQ(screen_->introducerView()->frame().maxY(), bottom - 15);
}

}  // namespace
