/*
 * Publishes a position and opens order details against the test broker, checking both the requests
 * sent and what the screen shows. Publishing goes from the alert to the broker and is confirmed by
 * reading the published list back. The detail page is opened by its link and ends either with a
 * header or with a failed state, whose text and Retry button depend on the kind of failure.
 * Request counts cover everything the broker has received, so a test that needs the requests of
 * one step compares with a count taken before it.
 */
#include "support/SignedInAppTest.h"

#include "Business/Base/PXMAlertVW.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/DTO/PXMMasterFollowListDTO.h"
#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VC/PXMMasterOrderDetailVC.h"
#include "Business/Other/Follow/VW/PXMMasterOrderDetailHD.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "core/RunLoop.h"
#include "support/TestBrokerFollow.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// The broker derives the published order's id from this number by putting "FP-" in front:
// FP-7000002.
constexpr const char* kPublishablePosition = "7000002";

// A master's own orders and one order's detail, through the broker.
class FollowOrdersIntegrationTest : public SignedInAppTest {
protected:
    // Moves the clock two seconds in 20 steps of 100 ms. The drain after each step lets finished
    // work start the next timer or request, which a single long step could miss.
    void settle() {
        for (int round = 0; round < 20; ++round) {
            advance(100);
            core::RunLoop::main().drain();
        }
    }
    // Asks the broker with a new request on each call, so the list reflects what it holds now. The
    // wait also keeps mine alive until the completion has written to it.
    static std::vector<std::shared_ptr<const PXMMasterFollowListDTO>> published() {
        std::optional<PXMResponseResult> mine;
        PXMMasterNetwork::geniusMyOrderListWithModelClass(PXMResponseResult::modelClass<PXMMasterFollowListDTO>(),
                                                          true, 1, 20,
                                                          [&mine](const PXMResponseResult& result) { mine = result; });
        waitFor([&mine] { return mine.has_value(); });
        return mine->records<PXMMasterFollowListDTO>();
    }
    // Compares the whole path and counts from the start of the broker's record, not from the last
    // call.
    static int requestsTo(const std::string& path) {
        int count = 0;
        for (const auto& request : broker().requests()) count += request.recorded.path == path ? 1 : 0;
        return count;
    }
    // Null when the page on top is of another type, so a link that led elsewhere fails the check
    // in the test.
    static std::shared_ptr<PXMMasterOrderDetailVC> detailOnTop() {
        return std::dynamic_pointer_cast<PXMMasterOrderDetailVC>(PXMRouter::currentViewController());
    }
    // The failed state is the same view for every cause, so its text is what tells a network error
    // from a refusal by the broker.
    static bool showsNetworkError(PXMMasterOrderDetailVC& detail) {
        const auto state = pageLoadView(*detail.view());
        return state && !state->isHidden() && state->textLable()->text() == BundleEx::localized("Load_Tip_NetError");
    }
};

// Publishing asks first; "publish" sends it once and the order lists under
// the user's published orders; the same position cannot be published again.
TEST_F(FollowOrdersIntegrationTest, APositionIsPublishedOnceAndListsUnderPublished) {
    signIn(TestBrokerUsers::kSampleUserId);
    std::optional<PXMResponseResult> answer;
    PXMMasterManager::showPublishAlert(PXMRouter::currentViewController(), kPublishablePosition,
                                       [&answer](const PXMResponseResult& result) { answer = result; });
    const auto alert = popup<PXMAlertVW>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->content(), BundleEx::localized("Genius_Alert_Text1"));
    // Has to hold before buttons()[1] is used below; that second button is the one that publishes.
    ASSERT_EQ(alert->buttons().size(), 2u);
    EXPECT_EQ(requestsTo("/follow/order/publishOrder"), 0) << "nothing goes before the user says publish";
    alert->buttons()[1]->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    settle();
    waitFor([&answer] { return answer.has_value(); });
    EXPECT_EQ(answer->responseCode(), 200);
    const auto list = published();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->followOrderId, std::string("FP-") + kPublishablePosition);
    EXPECT_EQ(list.front()->symbol, "XAUUSD");
    EXPECT_EQ(list.front()->direction, "SELL");

    std::optional<PXMResponseResult> again;
    // Calls publish directly, without the alert, so the refusal comes from the publishing itself
    // and not from the question before it.
    PXMMasterManager::publish(kPublishablePosition, [&again](const PXMResponseResult& result) { again = result; });
    waitFor([&again] { return again.has_value(); });
    EXPECT_NE(again->responseCode(), 200) << "a published position is not published twice";
    // The second attempt must leave the list as it was, with neither a duplicate nor a loss.
    EXPECT_EQ(published().size(), 1u);
}

// The route opens the detail of the order it names. An order the broker
// refuses shows the failed state in the broker's words, without a retry; a
// link without an order sends nothing and says that the link is incomplete.
// Every failed screen keeps its way back.
TEST_F(FollowOrdersIntegrationTest, TheDetailRouteLoadsItsOrderOrSaysWhyNot) {
    struct Case {
        const char* link;
        const char* failure;  // the text of the failed state; none when the order loads
    };
    const Case cases[] = {
        {"vexlin://qzr/follow/order/detail?followOrderId=FO-1003", nullptr},
        {"vexlin://qzr/follow/order/detail?followOrderId=FO-9999", "The order no longer exists"},
        {"vexlin://qzr/follow/order/detail", "This link is incomplete: it names no order."},
    };
    for (const Case& test : cases) {
        // The counts add up over the cases, so each case is measured against its own starting
        // value.
        const int before = requestsTo("/follow/order/orderDetail");
        ASSERT_TRUE(PXMRouter::openURLString(test.link)) << test.link;
        settle();
        const auto detail = detailOnTop();
        ASSERT_NE(detail, nullptr) << test.link;
        waitFor([&detail] {
            // The same view also shows the loading state, so being visible is not enough: the wait
            // ends with a header or with a state that has stopped loading.
            const auto state = pageLoadView(*detail->view());
            return detail->header() || (state && !state->isHidden() && !state->config()->isLoading);
        });
        // The header exists exactly when the order has loaded, so each case checks both its
        // presence and its absence.
        EXPECT_EQ(detail->header() != nullptr, test.failure == nullptr) << test.link;
        const auto state = pageLoadView(*detail->view());
        if (test.failure) {
            ASSERT_TRUE(state && !state->isHidden()) << test.link;
            EXPECT_EQ(state->textLable()->text(), test.failure) << test.link;
            EXPECT_TRUE(state->retryButton()->isHidden()) << "nothing to retry: " << test.link;
            EXPECT_FALSE(detail->followButton()) << test.link;
        } else {
            // After a success the state view may be missing altogether or merely hidden; both
            // count as not shown.
            EXPECT_TRUE(!state || state->isHidden()) << test.link;
            // The expected symbol is read from the broker's own order, so the check stays right if
            // the sample data change.
            const auto* order = TestBrokerFollow::order("FO-1003");
            EXPECT_EQ(detail->header()->symbol()->text(), (*order)["symbol"].get<std::string>());
            EXPECT_FALSE(detail->followButton()->isHidden());
        }
        const auto& stack = detail->navigationController()->viewControllers();
        EXPECT_GT(stack.size(), 1u) << "a way back: " << test.link;
        EXPECT_EQ(stack.back(), detail);
        // Derived from the link: the two links with a followOrderId send one request each, even
        // the one that is refused, and the link without it sends none.
        const bool sent = std::string(test.link).find("followOrderId") != std::string::npos;
        EXPECT_EQ(requestsTo("/follow/order/orderDetail") - before, sent ? 1 : 0) << test.link;
        // Removes the page without animation, so the next case starts from the page below and
        // detailOnTop cannot find this one again.
        detail->navigationController()->popViewController(false);
        settle();
    }
}

// No answer at all is the network's fault: the network-error state's Retry
// asks again and shows the order once it comes.
TEST_F(FollowOrdersIntegrationTest, TheDetailRetriesWhenNoAnswerCame) {
    int asked = 0;
    broker().on("GET", "/follow/order/orderDetail", [&asked](const TestBrokerRequest& request) {
        // The first request gets code 500 with the text "Net_Error", which the page shows as a
        // network error; from the second on, the broker returns the order asked for.
        if (++asked == 1) return TestBroker::envelope(500, "Net_Error");
        return TestBroker::envelope(200, "success", *TestBrokerFollow::order(request.parameter("followOrderId").value_or("")));
    });
    ASSERT_TRUE(PXMRouter::openURLString("vexlin://qzr/follow/order/detail?followOrderId=FO-1003"));
    settle();
    const auto detail = detailOnTop();
    ASSERT_NE(detail, nullptr);
    waitFor([&detail] { return showsNetworkError(*detail); });
    const auto state = pageLoadView(*detail->view());
    // The button is visible here, unlike after a refusal or an incomplete link, because asking
    // again can help.
    ASSERT_FALSE(state->retryButton()->isHidden());
    state->retryButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    settle();
    // The header can only come from the second request, since the first brought no order.
    waitFor([&detail] { return detail->header() != nullptr; });
    EXPECT_FALSE(detail->followButton()->isHidden());
}

}  // namespace
