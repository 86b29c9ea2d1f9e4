#include "support/LaunchedAppTest.h"

#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Common/TitleValue/PXMTitleValueNewView.h"
#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"
#include "Business/Other/Follow/VC/PXMMasterFollowVC.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailDTO.h"
#include "Business/Quotation/Model/PXMSymbolDetailNewDTO.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailPagerVC.h"
#include "Business/Quotation/VC/detail/PXMMarketDetailVC.h"
#include "Business/Quotation/VW/detail/PXMBidAskChooseProgressVW.h"
#include "Business/Quotation/VW/detail/PXMMarketDetailEmotionPriceVW.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailEmotionView.h"
#include "Business/Quotation/VW/detail/PXMQuotationDetailPriceChgView.h"
#include "Common/Chart/PXMChartContentVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "StockChart/Charts/MinuteChart.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "support/PXMMainpageAssessVCTestAccess.h"
#include "support/TestAnswer.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"
#include "core/RunLoop.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFailedPricePath = "/market/symbol/price";
constexpr const char* kFailedDetailPath = "/market/symbol/newDetail";
constexpr const char* kFailedHoldingPath = "/trade/query/holdingAndPending";
constexpr const char* kFailedRiseFallPath = "/market/symbol/riseFallList";
constexpr const char* kFailedMinutePath = "/market/timeSharingDiagram";
constexpr const char* kFailedAnalysisPath = "/news/analysis/listBySymbolCode";
constexpr const char* kFailedFollowPath = "/follow/order/orderListBySymbolCode";
constexpr int64_t kFailedPagePushMs = 1000;

// The client launched against the broker, the EURUSD quote detail opened by
// its link while some of the broker's paths fail until the test lets them
// answer again.
class QuoteDetailFailedLoadIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        reachableViaWiFi();
        // A first visit: no detail of an earlier one to show instead.
        PXMCacheManager::sharedManager().setSymbolDetail(nullptr, "EURUSD");
        launchSignedOut();
        core::RunLoop::main().drain();
    }
    void TearDown() override {
        LaunchedAppTest::TearDown();
        PXMCacheManager::sharedManager().setSymbolDetail(nullptr, "EURUSD");
    }

    // The paths answer 503 while failing_ is set, then as the broker does.
    void failWhileFailing(const std::vector<const char*>& paths) {
        for (const char* path : paths) {
            const auto sample = broker().handler("GET", path);
            ASSERT_TRUE(sample) << path;
            broker().on("GET", path, [this, sample](const TestBrokerRequest& request) {
                return failing_ ? TestAnswer::text(503, "unavailable") : sample(request);
            });
        }
    }
    std::shared_ptr<PXMMarketDetailPagerVC> openEurUsd() {
        EXPECT_TRUE(PXMRouter::openURLString("vexlin://qzr/quotation/detail?symbolCode=EURUSD"));
        advance(kFailedPagePushMs);
        auto page = std::dynamic_pointer_cast<PXMMarketDetailPagerVC>(CommonKit::currentViewController());
        if (page) page->view()->layoutIfNeeded();
        return page;
    }
    static std::shared_ptr<PXMBidAskChooseProgressVW> sentimentOf(const PXMMarketDetailPagerVC& page) {
        return page.chart()->emotionPriceView()->emotionView()->progressView();
    }
    // The failed state over the chart tab, when one shows.
    static std::shared_ptr<PXMPageLoadVW> pageFailedState(PXMMarketDetailPagerVC& page) {
        const auto state = pageLoadView(*page.chart()->view());
        return state && !state->isHidden() ? state : nullptr;
    }
    static std::map<std::string, int> askedOf(const std::vector<const char*>& paths) {
        std::map<std::string, int> asked;
        for (const char* path : paths) asked[path] = requestsTo(path);
        return asked;
    }

    bool failing_ = true;
};

// The chart loads, but the symbol's price, detail and day changes do not:
// the page says the network failed and offers Retry, and its sentiment shows
// no shares the broker did not give. Retry, with the broker answering again,
// brings the page whole: price, day figures, sentiment and changes.
TEST_F(QuoteDetailFailedLoadIntegrationTest, APageWithoutItsDetailOffersRetryAndShowsNoMadeUpSentiment) {
    failWhileFailing({kFailedPricePath, kFailedDetailPath, kFailedRiseFallPath});
    const auto page = openEurUsd();
    ASSERT_NE(page, nullptr);
    bool toasted = false;
    const auto watchToast = [&] {
        if (ui::ProgressHUD::HUDForView(*page->chart()->view())) toasted = true;
    };
    waitFor([&] {
        watchToast();
        return page->chart()->detailUnanswered() && !page->chart()->chartContentView()->minuteChart()->objTimeAry().empty();
    });
    core::RunLoop::main().drain();
    watchToast();

    const auto failed = pageFailedState(*page);
    ASSERT_NE(failed, nullptr) << "a page without its detail says so";
    EXPECT_EQ(failed->textLable()->text(), BundleEx::localized("Load_Tip_NetError"));
    EXPECT_FALSE(failed->retryButton()->isHidden());
    EXPECT_FALSE(toasted) << "the page says it once, with no toast over it";
    const auto bar = sentimentOf(*page);
    EXPECT_EQ(bar->bidL()->text(), "-- Sell");
    EXPECT_EQ(bar->askL()->text(), "-- Buy");
    EXPECT_EQ(page->chart()->emotionPriceView()->chgView()->today()->titleLabel()->text(),
              PXMQuotationDetailPriceChgView::kNoFigure);

    failing_ = false;
    const int riseFallAsked = requestsTo(kFailedRiseFallPath);
    failed->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] {
        return page->chart()->symbolDetailNewModel() && page->chart()->symbolModel()->ask &&
               requestsTo(kFailedRiseFallPath) > riseFallAsked;
    });
    advance(500);
    core::RunLoop::main().drain();

    EXPECT_EQ(pageFailedState(*page), nullptr) << "the loaded page shows";
    const auto& day = page->chart()->symbolDetailNewModel()->symbolTradeDetailsDTO;
    ASSERT_TRUE(day);
    EXPECT_EQ(bar->bidL()->text(), day->sell.value_or("?") + "% Sell");
    EXPECT_EQ(bar->askL()->text(), day->buy.value_or("?") + "% Buy");
    EXPECT_FALSE(bar->centerImageView()->isHidden());
    EXPECT_NE(page->chart()->emotionPriceView()->chgView()->five_minutes()->titleLabel()->text(),
              PXMQuotationDetailPriceChgView::kNoFigure)
        << "the day changes came with the detail";
    EXPECT_NE(page->dataView(), nullptr) << "the day panel shows the detail";
}

// Everything the page asks fails for a signed-in user. Each Retry it shows,
// the page's and the chart's, once the broker answers, asks again for every
// part of the page (the price, the detail and holdings, the chart, and the
// copied orders and analysis of the symbol in their tabs) and each tab then
// holds what came.
TEST_F(QuoteDetailFailedLoadIntegrationTest, EachRetryAsksAgainForEveryPartOfThePage) {
    session().updateToken(broker().users().issueToken());
    const std::vector<const char*> paths = {kFailedPricePath,  kFailedDetailPath,   kFailedHoldingPath, kFailedMinutePath,
                                            kFailedAnalysisPath, kFailedFollowPath};
    failWhileFailing(paths);
    struct Case {
        const char* name;
        std::shared_ptr<PXMPageLoadVW> (*retryOf)(PXMMarketDetailPagerVC& page);
    };
    const Case cases[] = {
        {"the page's Retry", [](PXMMarketDetailPagerVC& page) { return pageFailedState(page); }},
        {"the chart's Retry",
         [](PXMMarketDetailPagerVC& page) { return pageLoadView(*page.chart()->chartContentView()->minuteChart()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failing_ = true;
        PXMCacheManager::sharedManager().setSymbolDetail(nullptr, "EURUSD");
        const int followAsked = requestsTo(kFailedFollowPath);
        const auto page = openEurUsd();
        ASSERT_NE(page, nullptr);
        waitFor([&] { return page->chart()->detailUnanswered() && requestsTo(kFailedFollowPath) > followAsked; });
        // The failed state follows the last of the failed answers, which a busy machine takes longer to hand over.
        waitFor([&] { return c.retryOf(*page) != nullptr; });
        core::RunLoop::main().drain();
        const auto retry = c.retryOf(*page);
        ASSERT_NE(retry, nullptr);
        ASSERT_FALSE(retry->retryButton()->isHidden());
        const auto before = askedOf(paths);

        failing_ = false;
        retry->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
        waitFor([&] {
            return page->chart()->symbolDetailNewModel() && !page->follow()->followList().empty() &&
                   page->analyze()->recordAt(0) != nullptr;
        });
        core::RunLoop::main().drain();
        const auto after = askedOf(paths);
        for (const char* path : paths) EXPECT_GT(after.at(path), before.at(path)) << path << " asked again";
        EXPECT_EQ(pageFailedState(*page), nullptr);
        EXPECT_FALSE(page->follow()->followList().empty()) << "the copied orders came";
        EXPECT_NE(page->analyze()->recordAt(0), nullptr) << "the analysis came";
    }
}

// The symbol's analysis fails before its tab is first shown: the tab, once
// shown, says the network failed and offers Retry, which with the broker
// answering again fills the tab with the symbol's items.
TEST_F(QuoteDetailFailedLoadIntegrationTest, AnAnalysisTabFailedBeforeItShowsOffersRetry) {
    failWhileFailing({kFailedAnalysisPath});
    const auto page = openEurUsd();
    ASSERT_NE(page, nullptr);
    const auto analysis = page->analyze();
    waitFor([&] { return PXMMainpageAssessVCTestAccess::holdsAnswer(*analysis); });
    ASSERT_FALSE(analysis->isViewLoaded()) << "the answer came before the tab showed";

    page->selectTab(2);
    advance(500);
    waitFor([&] {
        const auto state = analysis->isViewLoaded() ? pageLoadView(*analysis->tableView()) : nullptr;
        return state && !state->isHidden();
    });
    const auto failed = pageLoadView(*analysis->tableView());
    ASSERT_NE(failed, nullptr) << "the tab says its list failed";
    EXPECT_EQ(failed->textLable()->text(), BundleEx::localized("Load_Tip_NetError"));
    ASSERT_FALSE(failed->retryButton()->isHidden());

    failing_ = false;
    failed->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return analysis->recordAt(0) != nullptr; });
    core::RunLoop::main().drain();
    const auto state = pageLoadView(*analysis->tableView());
    EXPECT_TRUE(!state || state->isHidden()) << "the filled tab shows no failed state";
    EXPECT_GT(analysis->tableView()->numberOfRowsInSection(0), 0);
}

}  // namespace
