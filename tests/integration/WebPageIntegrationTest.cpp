#include "integration/IntegrationBrokerTest.h"

#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMSystemProfile.h"
#include "Request/PXMResponseResult.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/RunLoop.h"
#include "host/GtkHost.h"
#include "host/RootViewSurface.h"
#include "host/WebKitModule.h"
#include "host/WebView.h"
#include "platform/host/TestDisplay.h"
#include "support/TestBrokerPages.h"
#include "support/TestBrokerUsers.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The first page of a run waits for the engine's processes to start.
constexpr int64_t kPageTimeoutMs = 60000;

// The in-app web page on the real engine in a window of the test display,
// showing the test broker's pages (the web base address of this run).
class WebPageIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";
        ASSERT_TRUE(gtkHost.open());
    }
    void TearDown() override {
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        if (page) page->view()->removeFromSuperview();
        page.reset();
        IntegrationBrokerTest::TearDown();
    }

    // A page for the address, shown and loaded.
    void show(const std::string& address) {
        page = PXMWebViewVC::create(address, std::nullopt);
        page->view()->setFrame(root->bounds());
        root->addSubview(page->view());
        ASSERT_NE(host::WebKitModule::widgetOf(page->webView()->engine()), nullptr);
        waitForPage(address);
    }
    void waitForPage(const std::string& address) {
        ASSERT_TRUE(core::runUntil([&] { return page->webView()->url() == address && !page->webView()->isLoading(); },
                                   kPageTimeoutMs))
            << address;
    }
    // The last call the broker's page reported, as "fn:arg".
    static std::string lastRecorded(const TestBroker& server) {
        const auto* record = server.lastRequest(TestBrokerPages::kRecordPath);
        return record ? record->parameter("fn").value_or("") + ":" + record->parameter("arg").value_or("") : "";
    }
    static bool waitForRecord(const TestBroker& server, const std::string& expected) {
        return core::runUntil([&] { return lastRecorded(server) == expected; }, kPageTimeoutMs);
    }
    // Every call a page reported, in order, as "fn:arg".
    static std::vector<std::string> allRecorded(const TestBroker& server) {
        std::vector<std::string> found;
        for (const auto& request : server.requests()) {
            if (request.recorded.path != TestBrokerPages::kRecordPath) continue;
            found.push_back(request.parameter("fn").value_or("") + ":" + request.parameter("arg").value_or(""));
        }
        return found;
    }
    // The page's script posts the message as the broker's pages do.
    void postFromPage(const std::string& name, const std::string& callback) {
        page->webView()->evaluateJavaScript("window." + callback + " = function (text) { record('" + callback +
                                            "', text === undefined ? '<none>' : text); };"
                                            "window.webkit.messageHandlers." + name + ".postMessage({callback: '" +
                                            callback + "'}); 0");
    }
    // As a container shows a screen: its script messages are heard from now on.
    void appear() {
        page->beginAppearanceTransition(true, false);
        page->endAppearanceTransition();
    }
    // Whether the page reported the call among the requests after the first
    // `from`, whatever it reported after it (the account follows a sign-in change).
    static bool recordedSince(const TestBroker& server, std::size_t from, const std::string& expected) {
        const auto& requests = server.requests();
        for (std::size_t index = from; index < requests.size(); ++index) {
            const auto& request = requests[index];
            if (request.recorded.path != TestBrokerPages::kRecordPath) continue;
            if (request.parameter("fn").value_or("") + ":" + request.parameter("arg").value_or("") == expected) {
                return true;
            }
        }
        return false;
    }
    static bool waitForRecordSince(const TestBroker& server, std::size_t from, const std::string& expected) {
        return core::runUntil([&] { return recordedSince(server, from, expected); }, kPageTimeoutMs);
    }

    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    host::RootViewSurface surface{root};
    host::GtkHost gtkHost{surface};
    std::shared_ptr<PXMWebViewVC> page;
};

TEST_F(WebPageIntegrationTest, TheBrokersPageHearsTheTokenAndThePageOfAnotherPortDoesNot) {
    show(broker().url("/protocol/client.html"));
    auto& session = PXMUserManager::sharedManager();
    ASSERT_TRUE(session.updateToken("tok-123"));
    EXPECT_TRUE(waitForRecord(broker(), "onLoginChanged:tok-123")) << lastRecorded(broker());
    session.logout();
    EXPECT_TRUE(waitForRecord(broker(), "onLoginChanged:")) << lastRecorded(broker());

    // The same page from another port of the same host is another origin.
    TestBroker other(PXMDeploymentSettings::shared().bodyCipherKeyTable());
    show(other.url("/protocol/client.html"));
    ASSERT_TRUE(session.updateToken("tok-456"));
    EXPECT_TRUE(waitForRecord(other, "onLoginChanged:")) << lastRecorded(other);
}

TEST_F(WebPageIntegrationTest, TheBrokersPageGetsTheTokenItAsksForAndThePageOfAnotherPortDoesNot) {
    auto& session = PXMUserManager::sharedManager();
    const std::string token = broker().users().issueToken();
    ASSERT_TRUE(session.updateToken(token));
    show(broker().url("/protocol/client.html"));
    appear();
    postFromPage("getToken", "gotToken");
    EXPECT_TRUE(waitForRecord(broker(), "gotToken:" + token)) << lastRecorded(broker());

    TestBroker other(PXMDeploymentSettings::shared().bodyCipherKeyTable());
    show(other.url("/protocol/client.html"));
    appear();
    postFromPage("getToken", "gotToken");
    // Handlers run in arrival order: once the theme is answered, a token would have been too.
    postFromPage("getTheme", "gotTheme");
    ASSERT_TRUE(waitForRecord(other, "gotTheme:LIGHT")) << lastRecorded(other);
    for (const auto& call : allRecorded(other)) EXPECT_FALSE(call.starts_with("gotToken")) << call;
}

TEST_F(WebPageIntegrationTest, LaterRequestsCarryTheAppsUserAgent) {
    show(broker().url("/protocol/client.html"));
    const std::string suffix = std::string(" ") + PXMWebViewVC::kUserAgentSuffix + PXMSystemProfile::appVersion();
    ASSERT_TRUE(core::runUntil([&] { return page->webView()->customUserAgent().ends_with(suffix); }, kPageTimeoutMs));
    page->loadUrl(broker().url("/invite/info"), std::nullopt);
    waitForPage(broker().url("/invite/info"));
    const auto* request = broker().lastRequest("/invite/info");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->recorded.header("User-Agent").value_or("").ends_with(suffix))
        << request->recorded.header("User-Agent").value_or("");
}

TEST_F(WebPageIntegrationTest, ANewWindowOpensInTheSamePageAndBackReturnsThroughTheHistory) {
    show(broker().url("/protocol/client.html"));
    // The page's own link with a target, followed as a click would.
    page->webView()->evaluateJavaScript("document.getElementById('second').target = '_blank'; "
                                        "setTimeout(() => document.getElementById('second').click(), 0); 0");
    waitForPage(broker().url("/invite/info"));
    ASSERT_TRUE(core::runUntil([&] { return page->webView()->canGoBack(); }, kPageTimeoutMs));
    EXPECT_TRUE(core::runUntil([&] { return page->webView()->title() == "/invite/info"; }, kPageTimeoutMs));
    EXPECT_EQ(page->title(), "/invite/info") << "the screen's title follows the page's";

    EXPECT_FALSE(page->navigationShouldPopOnBackButton());
    waitForPage(broker().url("/protocol/client.html"));
    EXPECT_TRUE(core::runUntil([&] { return page->webView()->title() == "/protocol/client.html"; }, kPageTimeoutMs));
}

// Another user's sign-in over a signed-in session is a change of user: the
// page hears the first user leave (an empty token), then the second user's
// token, and never the first one's again.
TEST_F(WebPageIntegrationTest, ASecondUsersSignInTellsThePageTheFirstLeftAndTheNewToken) {
    show(broker().url("/protocol/client.html"));
    auto& session = PXMUserManager::sharedManager();
    const std::string first = broker().users().issueToken(TestBrokerUsers::kSampleUserId);
    std::size_t from = broker().requests().size();
    ASSERT_TRUE(session.signInWithToken(first));
    ASSERT_TRUE(waitForRecordSince(broker(), from, "onLoginChanged:" + first)) << lastRecorded(broker());

    from = broker().requests().size();
    const std::string second = broker().users().issueToken(TestBrokerUsers::kOtherUserId);
    ASSERT_TRUE(session.signInWithToken(second));
    ASSERT_TRUE(waitForRecordSince(broker(), from, "onLoginChanged:" + second)) << lastRecorded(broker());
    std::vector<std::string> heard;
    const auto& requests = broker().requests();
    for (std::size_t index = from; index < requests.size(); ++index) {
        const auto& request = requests[index];
        if (request.recorded.path != TestBrokerPages::kRecordPath) continue;
        if (request.parameter("fn") != "onLoginChanged") continue;
        heard.push_back(request.parameter("arg").value_or("<none>"));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"", second}));
}

// A sign-in the broker has ended comes back as 402 on the next request: the
// session signs out and the open page is told there is no token any more.
TEST_F(WebPageIntegrationTest, AnEndedSignInSignsOutAndTheOpenPageHearsAnEmptyToken) {
    show(broker().url("/protocol/client.html"));
    auto& session = PXMUserManager::sharedManager();
    const std::string token = broker().users().issueToken();
    const std::size_t signedIn = broker().requests().size();
    ASSERT_TRUE(session.updateToken(token));
    ASSERT_TRUE(waitForRecordSince(broker(), signedIn, "onLoginChanged:" + token)) << lastRecorded(broker());

    const std::size_t revoked = broker().requests().size();
    broker().users().revokeToken(token);
    std::optional<int64_t> code;
    PXMCashOutNetwork::withdrawChannelWithModelClass(
        PXMResponseResult::modelClass<PXMCashOutChannelDTO>(),
        [&](const PXMResponseResult& result) { code = result.responseCode(); });
    ASSERT_TRUE(core::runUntil([&] { return code.has_value(); }, kPageTimeoutMs));
    EXPECT_EQ(code, PXMResponseResult::kCodeSignInExpired);
    EXPECT_FALSE(session.isLogin());
    EXPECT_TRUE(waitForRecordSince(broker(), revoked, "onLoginChanged:")) << lastRecorded(broker());
}

}  // namespace
