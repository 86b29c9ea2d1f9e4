/*
 * Exercises the market analysis page against the test broker: its category chips, its rows, and
 * the like and subscribe buttons in them. The fixture pushes the page over a host screen and waits
 * for a full first page of rows, and tests then tap the first row and compare three places: the
 * button, the page's record and the broker's stored state. Messages are read from the host screen,
 * not from the page. Handlers that refuse or delay are installed after the page has loaded,
 * because the fixture's wait needs the normal list.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Home/VC/analyze/PXMMainpageAssessVC.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessHD.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessSubscribeAT.h"
#include "Business/Home/VW/analyze/PXMMainpageAssessTVCL.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "support/TestBrokerAnalysis.h"
#include "support/TestBrokerSymbolSwitches.h"
#include "support/TestBrokerUsers.h"
#include "src_ui/ShownTexts.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kAnalysisListPath = "/news/analysis/list";
constexpr const char* kAnalysisLikePath = "/social/support";
constexpr const char* kAnalysisSwitchPath = "/common/switch/updateSymbolSwitch";

class AnalysisPageIntegrationTest : public SignedInAppTest {
protected:
    void SetUp() override {
        SignedInAppTest::SetUp();
        // Tests compare shown texts such as "All" and "Bullish" literally, so the language is
        // fixed here and given back in TearDown.
        BundleEx::setLanguage("en");
        // The cache manager is shared, so an empty list is stored over whatever an earlier test
        // left there; the rows a test waits for should come from the broker.
        PXMCacheManager::sharedManager().cacheArray(std::vector<PXMMarketAssessDTO>(),
                                                    PXMCacheTypeDiscoverAnalysisList);
    }
    // Pages are popped and queued work is drained while the signed-in environment still exists;
    // only then are the language and the base fixture taken down. In the other order a late
    // callback could run against an environment already gone.
    void TearDown() override {
        host_.reset();
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->popToRootViewController(false);
        }
        core::RunLoop::main().drain();
        BundleEx::setLanguage(std::nullopt);
        SignedInAppTest::TearDown();
    }
    std::shared_ptr<PXMMainpageAssessVC> pushPage() {
        const auto navigation = CommonKit::currentNavigationViewController();
        auto page = std::make_shared<PXMMainpageAssessVC>();
        // Has to be read before the push, because afterwards the top controller is the page
        // itself. The fixture keeps the host alive for as long as a test may read messages from
        // it.
        host_ = navigation->topViewController();
        page->setSuperWeakVC(host_);
        navigation->pushViewController(page, false);
        page->view()->layoutIfNeeded();
        // Only a full page of rows ends this wait, so a test that wants a shorter list has to
        // replace the handler after calling this method.
        waitFor([&] { return page->dataSourceArray().size() == TestBrokerAnalysis::kPageSize; });
        page->tableView()->layoutIfNeeded();
        return page;
    }
    // Looks the row up by its index path instead of relying on the order of the visible cells, and
    // skips cells of other types. Returns null when row 0 is not on the screen, so callers check
    // the result first.
    static std::shared_ptr<PXMMainpageAssessTVCL> firstRow(PXMMainpageAssessVC& page) {
        page.tableView()->layoutIfNeeded();
        for (const auto& cell : page.tableView()->visibleCells()) {
            if (auto row = std::dynamic_pointer_cast<PXMMainpageAssessTVCL>(cell)) {
                if (page.tableView()->indexPathForCell(*row)->row == 0) return row;
            }
        }
        return nullptr;
    }
    static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::touchUpInside); }
    // The message on the screen that holds the page, where the app shows the
    // page's messages; empty while none or only the loading indicator shows.
    std::string messageOnHost() const {
        const auto hud = host_ ? ui::ProgressHUD::HUDForView(*host_->view()) : nullptr;
        // A hidden HUD counts as no message, so a text left over from an earlier message is not
        // taken for a current one.
        if (!hud || hud->isHidden() || hud->mode() == ui::ProgressHUD::Mode::indeterminate) return "";
        return hud->label()->text();
    }

    std::shared_ptr<ui::ViewController> host_;
};

// The chips are "All" and the market's categories; the first page asks for
// every category and shows its rows with their counters.
TEST_F(AnalysisPageIntegrationTest, AllCategoriesComeFirstWithTheirRows) {
    const auto page = pushPage();
    const auto request = broker().lastRequest(kAnalysisListPath);
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->parameters.contains("categoryCode")) << "all: no code at all";
    EXPECT_EQ(request->number("pageNo", 0), 1);
    // The categories can arrive later than the rows. "All" alone gives a size of 1, so anything
    // above that means the market's own chips are there.
    waitFor([&] { return page->header()->datas().size() > 1; });
    EXPECT_EQ(page->header()->datas().front().categoryName, "All");
    EXPECT_FALSE(page->header()->datas().front().categoryCode.has_value());
    const auto row = firstRow(*page);
    ASSERT_NE(row, nullptr);
    // The expected values come from the broker's own data for row 0, so the test does not repeat
    // them as literals.
    const auto expected = TestBrokerAnalysis::item(0, TestBrokerUsers::kSampleUserId);
    EXPECT_EQ(row->titleL()->text(), expected["name"].get<std::string>());
    EXPECT_EQ(row->typeL()->text(), "Bullish");
    EXPECT_EQ(row->likeB()->titleForState(ui::ControlState::normal), std::to_string(expected["support"].get<int64_t>()));
}

// A like flips the row at once and reaches the broker; a second tap takes it
// back. A refused like puts the row and its record back.
TEST_F(AnalysisPageIntegrationTest, LikesFlipAtOnceAndARefusedOneGoesBack) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = pushPage();
    auto row = firstRow(*page);
    ASSERT_NE(row, nullptr);
    // Copied before the first tap, since the like changes the record. With a count of 10 the
    // button must show 11 after the like, and 11 again once the attempt to take it back has been
    // refused.
    const int64_t id = page->recordAt(0)->id;
    const int64_t count = page->recordAt(0)->support;
    tap(*row->likeB());
    EXPECT_TRUE(row->likeB()->isSelected());
    EXPECT_EQ(row->likeB()->titleForState(ui::ControlState::normal), std::to_string(count + 1));
    // Waits for the broker's stored state, not merely for a request, so the like is known to be
    // accepted before the refusing handler is installed.
    waitFor([&] { return TestBrokerAnalysis::isLiked(TestBrokerUsers::kSampleUserId, "ANALYSIS", id); });
    EXPECT_TRUE(page->recordAt(0)->supportFlag);

    broker().on("GET", kAnalysisLikePath, [](const TestBrokerRequest&) {
        return TestBroker::envelope(500, "Likes are closed for now");
    });
    const int before = requestsTo(kAnalysisLikePath);
    tap(*row->likeB());
    EXPECT_FALSE(row->likeB()->isSelected()) << "at once, before the answer";
    waitFor([&] { return requestsTo(kAnalysisLikePath) > before; });
    // The second tap has cleared the flag in the record, so seeing it set again after the request
    // has gone out marks the rollback.
    waitFor([&] { return page->recordAt(0)->supportFlag; });
    // The rollback may refresh the table and put another cell in this place, so the row is looked
    // up again instead of trusting the old pointer.
    row = firstRow(*page);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->likeB()->isSelected()) << "refused: liked again";
    EXPECT_EQ(row->likeB()->titleForState(ui::ControlState::normal), std::to_string(count + 1));
    EXPECT_EQ(messageOnHost(), "Likes are closed for now") << "the refusal is told";
}

// A refused subscription leaves the row as the broker keeps it, confirms
// nothing and says it was not changed.
TEST_F(AnalysisPageIntegrationTest, ARefusedSubscriptionIsToldAndConfirmsNothing) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = pushPage();
    const auto row = firstRow(*page);
    ASSERT_NE(row, nullptr);
    // The record's name serves as the symbol under which the broker keeps the subscription.
    const std::string symbol = page->recordAt(0)->name.value_or("");
    broker().on("PUT", kAnalysisSwitchPath, [](const TestBrokerRequest&) { return TestBroker::envelope(500, "Busy"); });
    const int before = requestsTo(kAnalysisSwitchPath);
    tap(*row->subscribeB());
    waitFor([&] { return requestsTo(kAnalysisSwitchPath) > before; });
    waitFor([&] { return messageOnHost() == BundleEx::localized("Market_Subscribe_Failed"); });
    EXPECT_FALSE(page->recordAt(0)->u_subscribeStatus());
    // The selected state of this button means the opposite of the like button's: selected is the
    // offer to subscribe, not an existing subscription.
    EXPECT_TRUE(row->subscribeB()->isSelected()) << "still offers to subscribe";
    EXPECT_FALSE(TestBrokerSymbolSwitches::isOn(TestBrokerUsers::kSampleUserId, symbol, "NEWS_ANALYSIS"));
    // The alert group is shared and may hold other tasks. The cast gives null for those, so the
    // check fails only for an entry that is a subscription alert.
    for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
        EXPECT_EQ(std::dynamic_pointer_cast<PXMMainpageAssessSubscribeAT>(entry), nullptr) << "nothing confirms it";
    }
}

// Signed out, a like and a subscribe send nothing and leave the row.
TEST_F(AnalysisPageIntegrationTest, SignedOutNothingIsSent) {
    const auto page = pushPage();
    const auto row = firstRow(*page);
    ASSERT_NE(row, nullptr);
    // Loading the page has its own requests, so both counts are taken just before the taps and
    // must be unchanged afterwards.
    const int likes = requestsTo(kAnalysisLikePath);
    const int switches = requestsTo(kAnalysisSwitchPath);
    tap(*row->likeB());
    tap(*row->subscribeB());
    // Runs the work the taps may have queued, so that a request sent with a delay on the main loop
    // would be included in the counts.
    core::RunLoop::main().drain();
    EXPECT_FALSE(row->likeB()->isSelected());
    EXPECT_FALSE(page->recordAt(0)->supportFlag);
    EXPECT_EQ(requestsTo(kAnalysisLikePath), likes);
    EXPECT_EQ(requestsTo(kAnalysisSwitchPath), switches);
}

// Subscribing is confirmed by the alert and turns every row of that symbol
// to subscribed; the broker keeps it.
TEST_F(AnalysisPageIntegrationTest, ASubscriptionIsConfirmedAndFollowedByEveryRowOfTheSymbol) {
    signIn(TestBrokerUsers::kSampleUserId);
    const auto page = pushPage();
    const auto row = firstRow(*page);
    ASSERT_NE(row, nullptr);
    const std::string symbol = page->recordAt(0)->name.value_or("");
    EXPECT_TRUE(row->subscribeB()->isSelected()) << "not subscribed yet";
    tap(*row->subscribeB());
    waitFor([&] { return page->recordAt(0)->u_subscribeStatus(); });
    EXPECT_TRUE(TestBrokerSymbolSwitches::isOn(TestBrokerUsers::kSampleUserId, symbol, "NEWS_ANALYSIS"));
    // Walks through the records of the page and not the visible cells, so rows outside the screen
    // are checked as well. Records of other symbols are left out of the comparison.
    for (std::size_t at = 0; at < page->dataSourceArray().size(); ++at) {
        const auto record = page->recordAt(at);
        if (record->name == symbol) EXPECT_TRUE(record->u_subscribeStatus()) << at;
    }
    bool confirmed = false;
    for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
        // Finding an alert of this type is not enough: it must also carry the tapped row's symbol.
        if (const auto alert = std::dynamic_pointer_cast<PXMMainpageAssessSubscribeAT>(entry)) {
            confirmed = alert->symbolCode() == symbol;
        }
    }
    EXPECT_TRUE(confirmed);
}

// A chip's answer that comes after another chip was tapped is dropped.
TEST_F(AnalysisPageIntegrationTest, AnAnswerForAChipNoLongerChosenIsDropped) {
    const auto page = pushPage();
    // Needs "All" and at least two categories, because the test switches between the chips at
    // positions 1 and 2.
    waitFor([&] { return page->header()->datas().size() > 2; });
    const auto first = page->header()->datas()[1];
    const auto second = page->header()->datas()[2];
    const std::string slowCode = first.categoryCode.value_or("");
    // Each answer is a single row named after the category asked for, and only the first chip's
    // answer is held back by 300. With codes A and B, B's row arrives first and A's comes later.
    // Both lists have one row, so the name is what tells them apart.
    broker().on("GET", kAnalysisListPath, [slowCode](const TestBrokerRequest& request) {
        const std::string code = request.parameter("categoryCode").value_or("");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        list.push_back({{"id", 1}, {"name", code}, {"subscribeStatus", "DISABLE"}});
        return TestBroker::envelope(200, "success", TestBroker::paged(list, false), code == slowCode ? 300 : 0);
    });
    auto& collection = *page->header()->collection();
    // The two taps follow each other without running the loop in between, so the first request is
    // still unanswered when the second chip is chosen.
    page->header()->didSelectItemAtIndexPath(collection, ui::IndexPath{0, 1});
    page->header()->didSelectItemAtIndexPath(collection, ui::IndexPath{0, 2});
    waitFor([&] { return page->dataSourceArray().size() == 1; });
    advance(500);
    // The condition is never true, so the loop runs for the full 400, longer than the 300 delay.
    // Checking sooner would pass even if the late answer were going to replace the list.
    core::RunLoop::main().runUntil([] { return false; }, 400);
    ASSERT_EQ(page->dataSourceArray().size(), 1u);
    EXPECT_EQ(page->recordAt(0)->name, second.categoryCode.value_or(""));
}

}  // namespace
