/*
 * Opens the statistics page for a signed-in user and compares its labels with the current account
 * and with the figures of the test broker. openStatistics pushes the page onto the app's current
 * navigation controller and waits until the day count has changed; the tests then read the labels.
 * Signing in comes first, because the page asks for the current account's figures.
 */
#include "support/SignedInAppTest.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Common/View/PXMLabel.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCLView.h"
#include "Business/User/Statistics/PXMStatisticsVC.h"
#include "Business/User/Statistics/PXMStatisticsVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "support/TestBrokerAccountCards.h"
#include "support/TestBrokerStatistics.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kStatisticsPath = "/trade/query/statistic";

// The statistics page pushed as the account card's title pushes it, against the broker.
class StatisticsIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The page is popped and the loop drained first, so that work queued for it runs before
        // the language and the sign-in are undone.
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    std::shared_ptr<PXMStatisticsVC> openStatistics() {
        const auto navigation = CommonKit::currentNavigationViewController();
        EXPECT_TRUE(navigation);
        // A method that returns a value cannot use ASSERT, so it hands back null and the caller's
        // ASSERT_TRUE ends the test.
        if (!navigation) return nullptr;
        auto page = std::make_shared<PXMStatisticsVC>();
        page->setHidesBottomBarWhenPushed(true);
        navigation->pushViewController(page, false);
        advance(1'000);
        // The day label reads "0 days" until the figures are in, so a user whose real count is 0
        // would let this wait run out.
        waitFor([&] { return page->statisticsView() && page->statisticsView()->dayLabel()->text() != "0 days"; });
        return page;
    }
    // Rows count from 0, and the caller has to name one that exists.
    static std::string rowValue(const PXMStatisticsVC& page, std::size_t row) {
        return page.statisticsView()->views()[row]->valueLabel()->text();
    }
};

TEST_F(StatisticsIntegrationTest, TheLiveAccountsFiguresRankingAndMasterProgressShow) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    ASSERT_TRUE(account);
    const auto page = openStatistics();
    ASSERT_TRUE(page);
    const TestBrokerRequest* request = broker().lastRequest(kStatisticsPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->parameter("accountId"), account->accountId);

    const auto& view = *page->statisticsView();
    EXPECT_EQ(view.dayLabel()->text(), std::to_string(TestBrokerStatistics::kRegisterDays) + " days");
    // A leverage of 100, for example, reads 1:100.
    EXPECT_EQ(rowValue(*page, 2), "1:" + std::to_string(account->leverage));
    EXPECT_NE(rowValue(*page, 1).find("%)"), std::string::npos) << rowValue(*page, 1);
    EXPECT_NE(view.profitCurrentRankLabel()->text().find(std::to_string(TestBrokerStatistics::kLiveRanking)),
              std::string::npos)
        << view.profitCurrentRankLabel()->text();
    EXPECT_FALSE(view.cellViews()[0]->descL1()->text().empty()) << "the week's progress fills the tiles";
}

TEST_F(StatisticsIntegrationTest, ADemoAccountHasNoRankingEntryAndAFailedProgressLeavesTheTilesEmpty) {
    signIn(broker().users().userIdFor(TestBrokerAccountCards::kDemoDaysEmail));
    // Scripted before the page opens. Only the tiles depend on this answer; the day count that
    // openStatistics waits for still arrives.
    broker().on("GET", "/follow/master/masterAlternativeProgress",
                [](const TestBrokerRequest&) { return TestBroker::envelope(500, "busy"); });
    const auto page = openStatistics();
    ASSERT_TRUE(page);
    const auto& view = *page->statisticsView();
    EXPECT_NE(view.profitCurrentRankLabel()->text().find('0'), std::string::npos);
    EXPECT_EQ(view.cellViews()[0]->descL1()->text(), "");
    EXPECT_EQ(rowValue(*page, 4), "--") << "a demo account that never traded has no cycle";
}

}  // namespace
