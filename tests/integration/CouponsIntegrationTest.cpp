/*
 * Drives the coupons page, opened by its route, and compares what the client shows with what the
 * test broker received and counted. openCoupons gives each test a page whose available list
 * already holds a full first page, and row reads a cell out of that list. The tests then press
 * buttons or call the controllers directly, let time pass with advance, and wait on a condition
 * before checking the outcome. A broker handler replaced inside a test has to be in place before
 * the request it is meant to answer.
 */
#include "support/SampleUserAppTest.h"

#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Business/User/Coupon/VC/PXMCouponsArchiveVC.h"
#include "Business/User/Coupon/VC/PXMCouponsAvailableVC.h"
#include "Business/User/Coupon/VC/PXMCouponsDetailVC.h"
#include "Business/User/Coupon/VC/PXMCouponsVC.h"
#include "Business/User/Coupon/VW/PXMCouponsDetailFooter.h"
#include "Business/User/Coupon/VW/PXMCouponsTVCL.h"
#include "Business/User/Coupon/VW/PXMCouponsTipAlertVW.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kCouponsClaimPath = "/redpackage/get";
constexpr const char* kCouponsAvailablePath = "/redpackage/available";

// The coupons page opened by its route, as the Me tab and home open it, against the broker.
class CouponsIntegrationTest : public SampleUserAppTest {
protected:
    // A failed expectation in here does not end the calling test, so a missing page comes back as
    // null and the callers assert on it. The wait for kPageSize rows is what lets them read row 0
    // straight away and count on 20 rows.
    std::shared_ptr<PXMCouponsVC> openCoupons() {
        EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/account/redpackage")));
        advance(1'000);
        auto page = top<PXMCouponsVC>();
        if (!page) return nullptr;
        waitFor([&] { return page->available()->dataSourceArray().size() == PXMBaseTBVC::kPageSize; });
        return page;
    }
    // Lays the table out first so that cells exist for the current data. The result is null when
    // there is no cell at the index or when it is of another type.
    static std::shared_ptr<PXMCouponsTVCL> row(PXMCouponsArchiveVC& list, int index) {
        ui::TableView& table = *list.tableView();
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<PXMCouponsTVCL>(table.cellForRowAtIndexPath({0, index}));
    }
    // Counts claims the broker recorded for the coupon, whereas requestsTo counts requests by
    // path. The double-tap tests check both.
    static int claimsOfTheFirstCoupon() { return broker().coupons().claimsOf(TestBrokerCoupons::kClaimableCouponId); }
};

TEST_F(CouponsIntegrationTest, TheRouteOpensTheFirstPageOfTwentyAndTheArchive) {
    const auto page = openCoupons();
    ASSERT_TRUE(page);
    const TestBrokerRequest* request = broker().lastRequest(kCouponsAvailablePath);
    ASSERT_TRUE(request);
    // The fallback of 0 makes an absent parameter fail here, since 0 is not the expected 1.
    EXPECT_EQ(request->number("pageNum", 0), 1);
    EXPECT_EQ(request->number("pageSize", 0), 20);
    EXPECT_FALSE(request->parameter("pageNo")) << "the coupon lists page by pageNum";
    const auto first = row(*page->available(), 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleL()->text(), TestBrokerCoupons::kClaimableCouponName);
    EXPECT_EQ(first->valueL()->text(), "12.5 USD");
    EXPECT_EQ(first->actionB()->currentTitle(), "Claim");
    EXPECT_TRUE(first->actionB()->isEnabled());
}

TEST_F(CouponsIntegrationTest, ADoubleTapOnAListClaimSendsOneClaimAndReloadsPageOne) {
    const auto page = openCoupons();
    ASSERT_TRUE(page);
    const auto first = row(*page->available(), 0);
    ASSERT_TRUE(first);
    first->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_FALSE(first->actionB()->isEnabled()) << "off from the tap until the answer";
    first->actionB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // This third attempt bypasses the button, so its disabled state cannot stop it: the list
    // itself has to refuse a claim while one is running.
    page->available()->claim(page->available()->couponAt(0));
    // Counted before the claim's answer is awaited, so a later rise is the reload. A counted
    // request does not mean its rows have arrived, hence the second wait on the coupon's status.
    const int listLoads = requestsTo(kCouponsAvailablePath);
    waitFor([&] { return requestsTo(kCouponsAvailablePath) > listLoads; });
    waitFor([&] { return page->available()->couponAt(0)->status == "RECEIVED"; });
    EXPECT_EQ(requestsTo(kCouponsClaimPath), 1);
    EXPECT_EQ(claimsOfTheFirstCoupon(), 1);
    EXPECT_EQ(broker().lastRequest(kCouponsAvailablePath)->number("pageNum", 0), 1);
    // The cell is fetched again because the reload may have put another one in row 0.
    EXPECT_EQ(row(*page->available(), 0)->actionB()->currentTitle(), "Claimed");
}

TEST_F(CouponsIntegrationTest, AFailedClaimKeepsTheRowsAndTheButtonComesBack) {
    const auto page = openCoupons();
    ASSERT_TRUE(page);
    broker().on("POST", kCouponsClaimPath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(1001, "Claims are paused"); });
    const int listLoads = requestsTo(kCouponsAvailablePath);
    page->available()->claim(page->available()->couponAt(0));
    // The request count comes first in the condition; an enabled button alone could also describe
    // the state before the claim reached the broker.
    waitFor([&] { return requestsTo(kCouponsClaimPath) == 1 && row(*page->available(), 0)->actionB()->isEnabled(); });
    EXPECT_EQ(requestsTo(kCouponsAvailablePath), listLoads) << "no reload after a failed claim";
    EXPECT_EQ(page->available()->dataSourceArray().size(), 20u);
    EXPECT_EQ(page->available()->couponAt(0)->status, "CAN_RECEIVE");
}

TEST_F(CouponsIntegrationTest, ADoubleTapOnTheDetailClaimSendsOneClaimAndShowsTheFetchedCoupon) {
    const auto page = openCoupons();
    ASSERT_TRUE(page);
    page->available()->didSelectRowAtIndexPath(*page->available()->tableView(), {0, 0});
    advance(1'000);
    const auto detail = top<PXMCouponsDetailVC>();
    ASSERT_TRUE(detail);
    // The footer from before the claim is kept for comparison. The wait ends once the detail page
    // hands out a different one, so the checks after it ask the page for its footer again.
    const auto footer = detail->footer();
    footer->button()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    footer->button()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    waitFor([&] { return detail->footer() != footer; });
    EXPECT_EQ(requestsTo(kCouponsClaimPath), 1);
    EXPECT_EQ(claimsOfTheFirstCoupon(), 1);
    EXPECT_EQ(detail->model()->status, "RECEIVED");
    EXPECT_GT(detail->model()->receiveTime, 0) << "the record the broker answered";
    EXPECT_EQ(detail->footer()->button()->currentTitle(), "Claimed");
    EXPECT_FALSE(detail->footer()->button()->isEnabled());
    EXPECT_NE(detail->rowAt(1).second, "--");
}

TEST_F(CouponsIntegrationTest, AStaleFirstPageIsDroppedAndAFailedLaterPageIsAskedForAgain) {
    const auto page = openCoupons();
    ASSERT_TRUE(page);
    auto& list = *page->available();
    // The second page fails: the next load-more asks for it again.
    broker().on("GET", kCouponsAvailablePath,
                [](const TestBrokerRequest&) { return TestBroker::envelope(1001, "Busy"); });
    // Sets the page and loads it, as a load-more would. On failure the number must fall from 2
    // back to 1, otherwise the next load-more would skip page 2.
    list.setPageNo(2);
    list.getListData();
    waitFor([&] { return list.pageNo() == 1; });
    EXPECT_EQ(list.dataSourceArray().size(), 20u) << "rows kept";
    // A slow page 1 is overtaken by a later request; only the later answer counts.
    broker().on("GET", kCouponsAvailablePath, [](const TestBrokerRequest& request) {
        // Page 1 is answered after 3'000 with the single coupon OLD, any other page at once with
        // NEW.
        const bool first = request.number("pageNum", 0) == 1;
        nlohmann::ordered_json coupon{{"id", first ? "OLD" : "NEW"}, {"status", "USED"}, {"name", first ? "old" : "new"}};
        return TestBroker::envelope(200, "success", TestBroker::paged(nlohmann::ordered_json::array({coupon}), false), first ? 3'000 : 0);
    });
    // Both requests are started before time advances, so page 2 overtakes page 1. The 20 rows kept
    // plus NEW make 21; had the late page 1 been accepted, it would have replaced them with its
    // one row.
    list.setPageNo(1);
    list.getListData();
    list.setPageNo(2);
    list.getListData();
    advance(5'000);
    waitFor([&] { return list.dataSourceArray().size() == 21u; });
    // More time and a drained run loop give the delayed answer every chance to arrive before the
    // list is checked for being unchanged.
    advance(5'000);
    core::RunLoop::main().drain();
    EXPECT_EQ(list.dataSourceArray().size(), 21u) << "the stale page 1 did not replace the list";
    EXPECT_EQ(list.couponAt(20)->redPackageId, "NEW");
}

TEST_F(CouponsIntegrationTest, TheTitleTipShowsTheBonusTextsOfTheFrontConfiguration) {
    const auto page = openCoupons();
    ASSERT_TRUE(page);
    // The configuration arrives on its own, after the list, so the tip is opened only once its
    // bonus data is there.
    waitFor([&] { return page->tradingBonus().has_value(); });
    page->p_tipAction();
    advance(500);
    const auto tip = popup<PXMCouponsTipAlertVW>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->title(), "- About coupons -");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(tip->attributeText().string().rfind("Cash bonus:\n", 0), 0u);
}

}  // namespace
