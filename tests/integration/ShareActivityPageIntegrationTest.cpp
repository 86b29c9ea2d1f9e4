/*
 * Loads the broker's activity page in the in-app web view on the real engine and checks that both
 * ways of sharing open the native share screen with the same offer. The fixture opens the host,
 * then the window, then the page, and the test polls the run loop because loading and bridge calls
 * finish later. The bar's button is tried first, and its share screen is closed before the page's
 * own button is clicked by script.
 */
#include "integration/IntegrationBrokerTest.h"

#include "Business/Base/PXMNAVC.h"
#include "Business/Other/Share/VC/PXMPassOnLinkVC.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/RunLoop.h"
#include "host/ApplicationSurface.h"
#include "host/GtkHost.h"
#include "host/WebKitModule.h"
#include "host/WebView.h"
#include "platform/host/TestDisplay.h"
#include "support/TestBrokerPages.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The first page of a run waits for the engine's processes to start.
constexpr int64_t kSharePageTimeoutMs = 60000;
constexpr const char* kSharedTitle = "Trade with me on Vexlin";

// The broker's activity page in the in-app web page on the real engine, in
// the app's window: the page asks for the bar's share button as it loads,
// and its own button shares the offer, each through the page bridge.
class ShareActivityPageIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        // The skip returns from SetUp with page still null, yet TearDown runs all the same; that
        // is why it tests page before using it.
        if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";
        ASSERT_TRUE(gtkHost.open());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        page = PXMWebViewVC::create(broker().url(TestBrokerPages::kShareActivityPath), std::nullopt);
        navigation->setViewControllers({page}, false);
        window->layoutIfNeeded();
        // Without an engine widget the page could not load, and the test would only run into its
        // long timeouts.
        ASSERT_NE(host::WebKitModule::widgetOf(page->webView()->engine()), nullptr);
    }
    void TearDown() override {
        if (page && page->presentedViewController()) page->dismissViewController(false);
        navigation->setViewControllers({}, false);
        window.reset();
        page.reset();
        IntegrationBrokerTest::TearDown();
    }

    // Null both before the page has asked for the button and when the bar item holds some other
    // view, so it can be polled during loading.
    std::shared_ptr<ui::Button> barShareButton() const {
        const auto item = page->navigationItem()->rightBarButtonItem();
        return item ? std::dynamic_pointer_cast<ui::Button>(item->customView()) : nullptr;
    }
    // The share screen the page opened, once its picture has loaded.
    std::shared_ptr<PXMPassOnLinkVC> waitForShareScreen() {
        std::shared_ptr<PXMPassOnLinkVC> sheet;
        // The result is not checked here: on a timeout sheet stays null and expectTheOffer()
        // reports it.
        core::runUntil(
            [&] {
                sheet = std::dynamic_pointer_cast<PXMPassOnLinkVC>(page->presentedViewController());
                return sheet != nullptr;
            },
            kSharePageTimeoutMs);
        return sheet;
    }
    void expectTheOffer(const std::shared_ptr<PXMPassOnLinkVC>& sheet) {
        ASSERT_NE(sheet, nullptr) << "the share screen shows";
        EXPECT_EQ(sheet->titleText, kSharedTitle);
        EXPECT_EQ(sheet->link, broker().url("/invite/info"));
        EXPECT_NE(sheet->image, nullptr) << "with the page's picture";
    }

    host::ApplicationSurface surface;
    // Built from surface, so it has to be declared after it; members are destroyed in reverse,
    // which lets the surface outlast the host.
    host::GtkHost gtkHost{surface};
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
    std::shared_ptr<PXMWebViewVC> page;
};

TEST_F(ShareActivityPageIntegrationTest, TheBarButtonAndThePagesOwnButtonShareTheOffer) {
    ASSERT_TRUE(core::runUntil([&] { return barShareButton() != nullptr; }, kSharePageTimeoutMs))
        << "the page asks for the share button as it loads";
    EXPECT_EQ(barShareButton()->identifier(), "webShare");
    barShareButton()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    expectTheOffer(waitForShareScreen());
    // The first share screen must be gone, or the second wait would find it at once and pass
    // without the page's button having done anything.
    page->dismissViewController(false);
    ASSERT_EQ(page->presentedViewController(), nullptr);

    // Clicks the element inside the page so that its own handler runs. The trailing 0 gives the
    // script a plain number as its result.
    page->webView()->evaluateJavaScript("document.getElementById('share').click(); 0");
    expectTheOffer(waitForShareScreen());
}

}  // namespace
