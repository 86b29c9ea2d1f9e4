#include "integration/IntegrationBrokerTest.h"

#include "Business/Other/Quel/VC/PXMTopUpVC.h"
#include "Info/PXMDeploymentSettings.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/RunLoop.h"
#include "host/GtkHost.h"
#include "host/RootViewSurface.h"
#include "host/ScriptMessage.h"
#include "host/WebKitModule.h"
#include "host/WebView.h"
#include "platform/host/TestDisplay.h"
#include "support/TestBrokerDeposit.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int64_t kPageTimeoutMs = 60000;

// The broker's payment page in the in-app web page on the real engine: the
// order it reports reaches the amount screen's filter with the frame and
// origin the engine gives, and a page of another origin reports nothing.
class DepositWebPaymentIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";
        ASSERT_TRUE(gtkHost.open());
    }
    void TearDown() override {
        if (page) page->view()->removeFromSuperview();
        page.reset();
        IntegrationBrokerTest::TearDown();
    }

    // Shows the checkout page of server and returns the order numbers its
    // messages gave, as the amount screen filters them for paymentOrigin.
    void showCheckout(const TestBroker& server, const std::string& paymentOrigin) {
        const std::string address = server.url(TestBrokerDeposit::kCheckoutPath) + "?channelId=4&money=120";
        page = PXMWebViewVC::create(address, std::nullopt);
        page->setDidReceiveScriptMessageBlock([this, paymentOrigin](const host::ScriptMessage& message) {
            ++messages;
            if (auto orderNo = PXMTopUpVC::orderNoOfMessage(message, paymentOrigin)) accepted = std::move(orderNo);
        });
        page->view()->setFrame(root->bounds());
        root->addSubview(page->view());
        page->beginAppearanceTransition(true, false);
        page->endAppearanceTransition();
        ASSERT_NE(host::WebKitModule::widgetOf(page->webView()->engine()), nullptr);
        ASSERT_TRUE(core::runUntil([&] { return messages > 0; }, kPageTimeoutMs)) << "the page posts its order";
    }

    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    host::RootViewSurface surface{root};
    host::GtkHost gtkHost{surface};
    std::shared_ptr<PXMWebViewVC> page;
    int messages = 0;
    std::optional<std::string> accepted;
};

TEST_F(DepositWebPaymentIntegrationTest, ThePaymentPageReportsItsOrder) {
    const auto origin = PXMTopUpVC::originOfAddress(broker().url());
    ASSERT_TRUE(origin.has_value());
    showCheckout(broker(), *origin);
    ASSERT_EQ(broker().deposit().createdOrders().size(), 1u);
    EXPECT_EQ(accepted, broker().deposit().createdOrders().front());
}

TEST_F(DepositWebPaymentIntegrationTest, APageOfAnotherOriginReportsNothing) {
    TestBroker other(PXMDeploymentSettings::shared().bodyCipherKeyTable());
    const auto origin = PXMTopUpVC::originOfAddress(broker().url());
    ASSERT_TRUE(origin.has_value());
    showCheckout(other, *origin);
    EXPECT_EQ(other.deposit().createdOrders().size(), 1u) << "the other page did post an order";
    EXPECT_FALSE(accepted.has_value());
}

}  // namespace
