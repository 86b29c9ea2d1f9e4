/*
 * Drives the master performance page inside a nested pager against the test broker, checking which
 * period it asks for, what it shows and what it keeps after a failed answer. Set-up pushes a host
 * whose first list is the page; a test then hands the page a master record through load(), which
 * returns once the host's loading indicator has gone. Assertions read the broker's last request
 * and the page's own state, so a replaced broker answer has to be in place before the load that
 * should receive it.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Base/PXMNestPagerViewController.h"
#include "Business/Common/Menu/PXMCommonMenuDataModel.h"
#include "Business/Common/Menu/PXMCommonMenuVW.h"
#include "Business/Other/Follow/VC/PXMMasterPerformanceController.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingDataView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingPortfolioView.h"
#include "Business/Other/Follow/VW/Performance/PXMMasterPerformanceTradingRateDataView.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "support/TestBrokerMasters.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kDailyPath = "/follow/master/dailyTradeData";
constexpr const char* kPortfolioPath = "/follow/master/portfolio";

// A pager screen that hosts the performance page as its first list, as a
// profile screen would, and notes which lists it was asked to show.
class PerformanceHostVC : public PXMNestPagerViewController {
public:
    void handlePagerDatas() override {
        PXMNestPagerViewController::handlePagerDatas();
        // Titles and children are matched by position: index 0 is the performance page and index 1
        // the orders list, the index the bottom button test expects.
        setTitleArray({"Performance", "Orders"});
        setChildArray({performance, orders});
    }
    void selectTab(int index) override {
        // Noted before the base class acts, so the request is on record whatever the base then
        // does with the index.
        selected.push_back(index);
        PXMNestPagerViewController::selectTab(index);
    }

    std::shared_ptr<PXMMasterPerformanceController> performance = std::make_shared<PXMMasterPerformanceController>();
    std::shared_ptr<PXMCommonPagerChildViewController> orders = std::make_shared<PXMCommonPagerChildViewController>();
    std::vector<int> selected;
};

class MasterPerformanceIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        // The language is set before the host exists, so text looked up while its view loads is
        // already English; the "7 days" and "Win rate" checks depend on that.
        BundleEx::setLanguage("en");
        host_ = std::make_shared<PerformanceHostVC>();
        PXMRouter::currentViewController()->navigationController()->pushViewController(host_, false);
        host_->loadViewIfNeeded();
        core::RunLoop::main().drain();
    }
    void TearDown() override {
        // The host is popped only while it is still on a navigation stack, and before the base
        // class takes down the signed-in app beneath it.
        if (host_->navigationController()) host_->navigationController()->popToRootViewController(false);
        host_.reset();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    static std::shared_ptr<PXMMasterInfoDTO> profileOf(const std::string& masterUserId,
                                                       const std::string& masterType = "") {
        return std::make_shared<PXMMasterInfoDTO>(
            *PXMBaseDTO::modelWithJSON<PXMMasterInfoDTO>(TestBrokerMasters::profile(masterUserId, masterType, "")));
    }
    // Sets the record and waits until both answers are in and shown: the
    // loading indicator on the host goes only then.
    void load(const std::shared_ptr<PXMMasterInfoDTO>& profile) {
        const int before = requestsTo(kDailyPath);
        page().setInfoModel(profile);
        // The indicator has to be up as soon as the record is set. Without this check the wait
        // below could end at once, before an answer came. A failure here leaves load() only; the
        // calling test carries on.
        ASSERT_TRUE(ui::ProgressHUD::HUDForView(*host_->view()));
        waitFor([this] { return !ui::ProgressHUD::HUDForView(*host_->view()); });
        EXPECT_EQ(requestsTo(kDailyPath), before + 1);
    }
    PXMMasterPerformanceController& page() const { return *host_->performance; }
    // Scrolls the page to its portfolio, as a person does to see it.
    static void showPortfolioSection(ui::TableView& table) {
        // The first layout gives the table its row positions to scroll to; the second builds the
        // portfolio row that the scroll brought into view.
        table.layoutIfNeeded();
        table.scrollToRowAtIndexPath(ui::IndexPath{2, 0}, ui::TableViewScrollPosition::top, false);
        table.layoutIfNeeded();
    }
    // Gives nothing both when no request went to the path and when the request carried no
    // masterType. Callers run load() first, which has already counted a daily request, so there an
    // empty result means the parameter was left out.
    static std::optional<std::string> sentType(const char* path) {
        const auto* request = broker().lastRequest(path);
        if (!request || !request->parameters.contains("masterType")) return std::nullopt;
        return request->parameters.value("masterType", "");
    }

    std::shared_ptr<PerformanceHostVC> host_;
};

// The period follows the master's titles; with both, the one chosen stays.
TEST_F(MasterPerformanceIntegrationTest, ThePeriodFollowsTheTitlesAndAChosenOneStays) {
    struct Case {
        const char* master;
        // The period row picked just before the load; empty means no pick, so the page keeps what
        // the case before it left. One page serves the whole table, which makes the order of the
        // cases part of the test.
        const char* heldBefore;
        std::optional<std::string> sent;
        bool canSwitch;
        std::size_t points;
    };
    for (const Case& c : {Case{"M-103", "", std::nullopt, false, 30}, Case{"M-102", "", "WEEK", false, 7},
                          Case{"M-104", "", "MONTH", false, 30}, Case{"M-101", "", "MONTH", true, 30},
                          Case{"M-104", "WEEK", "MONTH", false, 30}, Case{"M-102", "MONTH", "WEEK", false, 7}}) {
        // Menu row 1 is the 7-day period and row 0 the 30-day one. For M-104 with "WEEK" held, the
        // week is picked first, yet the load still sends "MONTH" and brings 30 points.
        if (std::string(c.heldBefore) == "WEEK") page().menuView()->models()[1]->block();
        if (std::string(c.heldBefore) == "MONTH") page().menuView()->models()[0]->block();
        load(profileOf(c.master));
        EXPECT_EQ(sentType(kDailyPath), c.sent) << c.master << " held " << c.heldBefore;
        EXPECT_EQ(sentType(kPortfolioPath), c.sent) << c.master;
        EXPECT_EQ(page().canSwitch(), c.canSwitch) << c.master;
        EXPECT_EQ(page().tradeDataModels().size(), c.points) << c.master;
        EXPECT_EQ(broker().lastRequest(kDailyPath)->parameters.value("masterUserId", ""), c.master);
        const auto title = page().periodTitle();
        // A sent "WEEK" expects "7 days", a sent "MONTH" expects "30 days", and a request without
        // a period expects no title.
        EXPECT_EQ(title, c.sent ? std::optional<std::string>((*c.sent == "WEEK" ? "7" : "30") + std::string(" days"))
                                : std::nullopt);
    }
    // Both titles: after the 7-day row is picked, the next load asks for the week.
    int switches = 0;
    // Set only after the table has run, so the picks made in the loop are not counted and one pick
    // gives exactly 1.
    page().setSwitchBlock([&switches] { ++switches; });
    page().menuView()->models()[1]->block();
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(page().masterType(), "WEEK");
    load(profileOf("M-101"));
    EXPECT_EQ(sentType(kDailyPath), "WEEK");
    EXPECT_EQ(page().tradeDataModels().size(), 7u);
}

// What loaded shows on the page; a failed answer keeps what the other one had.
TEST_F(MasterPerformanceIntegrationTest, APortfolioThatFailsKeepsTheLastOneAndAnEmptyOneShowsNone) {
    load(profileOf("M-106"));
    ui::TableView& table = *page().tableView();
    showPortfolioSection(table);
    ASSERT_TRUE(page().portfolioView());
    EXPECT_EQ(page().portfolioView()->items().size(), 6u);
    EXPECT_EQ(page().rateDataView()->lineChart()->dataSet()->entries.size(), 7u);
    EXPECT_EQ(page().tradingDataView()->winRateLabel()->text(), "Win rate 87.50%");

    // Only the portfolio path is replaced; daily data still succeeds. M-106 left 6 categories and
    // 7 points, so 6 categories beside 30 points shows that one half was kept and the other
    // renewed.
    broker().on("GET", kPortfolioPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    load(profileOf("M-104"));
    EXPECT_EQ(page().portfolio()->tradeDataListByCategoryCode.size(), 6u) << "the last portfolio stays";
    EXPECT_EQ(page().tradeDataModels().size(), 30u) << "the daily points are the new master's";

    // Registering the path again replaces the failing answer. This one succeeds with an empty
    // list, which must clear the portfolio where a failure kept it.
    broker().on("GET", kPortfolioPath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    {{"closeCount", 0}, {"tradeDataListByCategoryCode", Json::array()}});
    });
    load(profileOf("M-104"));
    showPortfolioSection(table);
    EXPECT_FALSE(page().portfolioView()) << "no categories, no portfolio";
}

TEST_F(MasterPerformanceIntegrationTest, TheBottomButtonShowsTheHostsSecondList) {
    page().followButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // The whole list is compared, so a selectTab call during set-up, or a second one from the tap,
    // would fail the test too.
    EXPECT_EQ(host_->selected, (std::vector<int>{1}));
    EXPECT_EQ(page().followButton()->titleForState(ui::ControlState::normal), "Follow");
}

}  // namespace
