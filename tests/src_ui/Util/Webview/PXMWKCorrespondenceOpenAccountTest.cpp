#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/RunLoop.h"
#include "core/Url.h"
#include "host/InertWebEngine.h"
#include "host/ScriptMessage.h"
#include "host/WebView.h"
#include "ui/kit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using PageJson = nlohmann::json;

constexpr const char* kOpeningBrokerOrigin = "http://127.0.0.1:8686";
constexpr const char* kOpeningOtherOrigin = "http://127.0.0.1:8687";
constexpr const char* kOpeningBrokerPage = "http://127.0.0.1:8686/protocol/client.html";

// A broker's page in the in-app web page asks for a trading account: the
// account opening starts on the page's navigation stack, whose view the
// loading indicator (and then the outcome's message) covers.
class PXMWKCorrespondenceOpenAccountTest : public RoutedAppFixture {
protected:
    void SetUp() override {
        RoutedAppFixture::SetUp();
        PXMMetaTraderACTManager::shardManager().reset();
        auto& session = PXMUserManager::sharedManager();
        ASSERT_TRUE(session.updateToken("tok-123"));
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = "10003";
        session.updateUserInfo(user);
    }
    void TearDown() override {
        auto& session = PXMUserManager::sharedManager();
        if (session.isLogin()) session.logout();
        PXMMetaTraderACTManager::shardManager().reset();
        dismissHUDLoading();
        RoutedAppFixture::TearDown();
    }

    std::shared_ptr<PXMWebViewVC> open() {
        const std::string address =
            core::Url::percentEncode(kOpeningBrokerPage, core::Url::queryItemAllowedCharacters());
        EXPECT_TRUE(PXMRouter::openURLString(
            PXMRouter::generateURLWithPattern("vexlin://qzr/app/browser", PXMRouter::Parms{{"url", address}})));
        advance(kTransitionMs);
        return std::dynamic_pointer_cast<PXMWebViewVC>(top());
    }
    static void post(const PXMWebViewVC& page, const PageJson& body, const char* origin) {
        dynamic_cast<host::InertWebEngine&>(page.webView()->engine())
            .postScriptMessage(host::ScriptMessage{"openTradeAccount", body, origin, true});
    }
    static bool covered(ui::ViewController& controller) {
        const auto hud = ui::ProgressHUD::HUDForView(*controller.view());
        return hud && !hud->isHidden() && hud->alpha() > 0;
    }
};

TEST_F(PXMWKCorrespondenceOpenAccountTest, OnlyExactTypesFromTrustedPagesStartTheOpening) {
    struct Case {
        const char* name;
        PageJson body;
        const char* origin;
        bool starts;
    };
    const Case cases[] = {
        {"demo", {{"accountType", "DEMO"}}, kOpeningBrokerOrigin, true},
        {"live", {{"accountType", "LIVE"}}, kOpeningBrokerOrigin, true},
        {"lower case", {{"accountType", "demo"}}, kOpeningBrokerOrigin, false},
        {"no type", PageJson::object(), kOpeningBrokerOrigin, false},
        {"untrusted page", {{"accountType", "DEMO"}}, kOpeningOtherOrigin, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto page = open();
        ASSERT_TRUE(page);
        const auto stack = page->navigationController();
        ASSERT_TRUE(stack);
        post(*page, test.body, test.origin);
        core::RunLoop::main().drain();
        EXPECT_EQ(covered(*stack), test.starts);

        // Back to a bare root, with no opening in flight, for the next case.
        PXMMetaTraderACTManager::shardManager().reset();
        if (const auto hud = ui::ProgressHUD::HUDForView(*stack->view())) hud->hideAnimated(false);
        stack->popToRootViewController(false);
        advance(kTransitionMs);
    }
}

// The opening's answer may come after its page has closed, or never: while
// it travels it holds the page weakly, so a closed page and the screens it
// holds (with their animations) go at once.
TEST_F(PXMWKCorrespondenceOpenAccountTest, AnOpeningInFlightDoesNotKeepItsPageAlive) {
    auto stack = std::make_shared<ui::NavigationController>();
    stack->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    const std::weak_ptr<ui::NavigationController> weakStack = stack;
    PXMMetaTraderACTManager::shardManager().doOpenDemoAccountOnController(stack);
    core::RunLoop::main().drain();
    ASSERT_TRUE(covered(*stack)) << "the opening's request is on its way";
    stack.reset();
    EXPECT_TRUE(weakStack.expired());
}

}  // namespace
