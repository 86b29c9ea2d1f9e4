/*
 * Checks the in-app web page from its creation out of route parameters to its closing, mostly by
 * opening it through the router and reading back what the headless engine recorded. Session and
 * account changes are made on shared managers and show up as script calls into the page;
 * navigations, script panels and page messages are fed in directly, and their answers or the
 * resulting controller stacks are compared. Transitions take time on the run loop, so the tests
 * advance it before they look at the top controller or a presented alert. Openable schemes and
 * opened addresses belong to the shared application and are put right after each routed test.
 */
#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "Info/BundleEx.h"
#include "host/InertWebEngine.h"
#include "host/ScriptMessage.h"
#include "host/WebView.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/AlertAction.h"
#include "ui/controller/AlertController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/TextField.h"
#include "ui/window/Application.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

// Expected values are optional so that "not set" differs from an empty text. In each row exactly
// one of url and html is set, because a page shows either an address or a text.
struct ParmsCase {
    const char* name;
    PXMWebViewVC::QueryDic parms;
    std::optional<std::string> url;
    std::optional<std::string> html;
    std::optional<std::string> title;
};

TEST(PXMWebViewVCParmsTest, ThePageIsMadeFromTheRoutesDecodedParameters) {
    const ParmsCase cases[] = {
        {"EncodedAddress", {{"url", "https%3A%2F%2Fa.example.com%2Fp%3Fq%3D1"}, {"title", "Help%20centre"}},
         "https://a.example.com/p?q=1", std::nullopt, "Help centre"},
        {"PlainAddress", {{"url", "https://a.example.com/p"}}, "https://a.example.com/p", std::nullopt, std::nullopt},
        {"DecodedIsNoAddressButTheTextIs", {{"url", "https://a.example.com/a%20b"}}, "https://a.example.com/a%20b",
         std::nullopt, std::nullopt},
        {"Html", {{"html", "%3Cb%3EHi%3C%2Fb%3E"}, {"title", "T"}}, std::nullopt, "<b>Hi</b>", "T"},
        {"AddressWinsOverHtml", {{"url", "https://a.example.com/"}, {"html", "x"}}, "https://a.example.com/",
         std::nullopt, std::nullopt},
        {"Neither", {{"title", "T"}}, std::nullopt, PXMWebViewVC::kMissingPageHtml, "T"},
        {"EmptyAddress", {{"url", ""}}, std::nullopt, PXMWebViewVC::kMissingPageHtml, std::nullopt},
    };
    for (const auto& test : cases) {
        const auto page = PXMWebViewVC::instanceWithParms(test.parms);
        ASSERT_TRUE(page) << test.name;
        EXPECT_EQ(page->url(), test.url) << test.name;
        EXPECT_EQ(page->htmlString(), test.html) << test.name;
        EXPECT_EQ(page->title(), test.title) << test.name;
    }
    // No parameters at all must end like parameters without an address or html: with the
    // missing-page text, not a null page.
    const auto none = PXMWebViewVC::instanceWithParms(std::nullopt);
    EXPECT_EQ(none->htmlString(), PXMWebViewVC::kMissingPageHtml);
}

TEST(PXMWebViewVCParmsTest, PageFunctionTextsCannotEndTheirLiteral) {
    EXPECT_EQ(PXMWebViewVC::pageFunctionCall("onLoginChanged", ""), "onLoginChanged(``)");
    // The text goes into a JavaScript template literal, where a backtick ends it, "${" starts a
    // substitution and a backslash starts an escape, so those three get a backslash. The "$"
    // before "e" stays as it is, because a dollar sign without a brace has no meaning there.
    EXPECT_EQ(PXMWebViewVC::pageFunctionCall("onLoginChanged", "a`b${c}\\d$e"),
              "onLoginChanged(`a\\`b\\${c}\\\\d$e`)");
}

// Pages opened through the app's router, on the engine of headless runs,
// which records what the page was asked to do.
class PXMWebViewVCTest : public RoutedAppFixture {
protected:
    void SetUp() override {
        RoutedAppFixture::SetUp();
        // Read after the base set-up, so the saved set includes whatever that set-up left in
        // place.
        savedSchemes_ = ui::Application::shared().openableSchemes();
    }
    // Tests later in the process expect the schemes the application had.
    void TearDown() override {
        ui::Application::shared().setOpenableSchemes(savedSchemes_);
        // The list of opened addresses is shared by the process; left alone, it would add entries
        // to a later test that compares the whole list.
        ui::Application::shared().clearOpenedURLs();
        RoutedAppFixture::TearDown();
    }

    // The expectations here do not stop the test, and the result is null when the top controller
    // is no web page, so callers assert on it before use.
    std::shared_ptr<PXMWebViewVC> open(const std::string& address) {
        EXPECT_TRUE(PXMRouter::openURLString(address));
        advance(kTransitionMs);
        auto page = std::dynamic_pointer_cast<PXMWebViewVC>(top());
        EXPECT_TRUE(page && page->webView());
        return page;
    }
    static host::InertWebEngine& engine(const PXMWebViewVC& page) {
        return dynamic_cast<host::InertWebEngine&>(page.webView()->engine());
    }
    // The opening bracket is part of the prefix, so a function whose name merely starts the same
    // is not counted. Other scripts, such as the user agent query, are left out, and the order of
    // the calls is kept.
    static std::vector<std::string> scriptsCalling(const PXMWebViewVC& page, const std::string& function) {
        std::vector<std::string> calls;
        for (const auto& script : engine(page).evaluatedScripts()) {
            if (script.starts_with(function + "(")) calls.push_back(script);
        }
        return calls;
    }

    std::set<std::string> savedSchemes_;
};

TEST_F(PXMWebViewVCTest, TheAddressLoadsAfreshWithATimeoutAndTheTitleFollowsTheRoute) {
    const auto page = open("vexlin://qzr/app/browser?url=http%3A%2F%2F127.0.0.1%3A8686%2Fhelp-center%2F&title=Help");
    ASSERT_TRUE(page);
    ASSERT_EQ(engine(*page).requests().size(), 1u);
    const auto& request = engine(*page).requests().front();
    EXPECT_EQ(request.url, "http://127.0.0.1:8686/help-center/");
    EXPECT_TRUE(request.ignoresLocalCache);
    EXPECT_EQ(request.timeoutInterval, PXMWebViewVC::kLoadTimeoutSeconds);
    EXPECT_EQ(page->navigationItem()->title(), "Help");
    // The engine is asked for its own user agent, to add the app's to it.
    EXPECT_EQ(engine(*page).evaluatedScripts().front(), "navigator.userAgent");
}

// The address decides whether the page may see the token: trusted is the expected verdict, not
// something passed to the page.
struct LoginCase {
    const char* name;
    const char* address;
    bool trusted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure;
// without it, it would print the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LoginCase& test) { return out << test.name; }

class PXMWebViewVCLoginTest : public PXMWebViewVCTest, public ::testing::WithParamInterface<LoginCase> {};

// The bundle's settings put the web base address on the local test broker,
// http://127.0.0.1:8686/.
TEST_P(PXMWebViewVCLoginTest, TheTokenReachesTrustedPagesOnly) {
    const auto page = open(GetParam().address);
    ASSERT_TRUE(page);
    auto& session = PXMUserManager::sharedManager();
    // The page has to be open before the token changes, since the test looks at the calls those
    // changes cause. The logout then gives the second call.
    ASSERT_TRUE(session.updateToken("tok-123"));
    session.logout();
    // An untrusted page is still told of both changes, but with an empty text, so it gets two
    // calls like a trusted one and cannot tell a login from a logout by them.
    const std::vector<std::string> expected = {
        GetParam().trusted ? "onLoginChanged(`tok-123`)" : "onLoginChanged(``)",
        "onLoginChanged(``)",
    };
    EXPECT_EQ(scriptsCalling(*page, "onLoginChanged"), expected);
}

// OtherPort differs from the broker's page only in 8687 instead of 8686, which shows that the port
// counts as well as the host. The last argument makes the case name part of the test name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, PXMWebViewVCLoginTest,
                         ::testing::Values(LoginCase{"BrokersPage", "http://127.0.0.1:8686/protocol/client.html", true},
                                           LoginCase{"OtherPort", "http://127.0.0.1:8687/protocol/client.html", false},
                                           LoginCase{"OtherHost", "https://www.example.com/", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PXMWebViewVCTest, TheAccountReachesTrustedPagesOnly) {
    const auto trusted = open("http://127.0.0.1:8686/protocol/risk.html");
    const auto other = open("https://www.example.com/");
    // Both pages stay open together. The trusted one is no longer on top when the account changes,
    // yet it must still hear of it.
    ASSERT_TRUE(trusted && other);
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("1001", "g1"),
                                                   std::nullopt);
    advance(1);
    EXPECT_EQ(
        scriptsCalling(*trusted, "onAccountChanged"),
        std::vector<std::string>{R"(onAccountChanged({"accountId":"1001","accountType":"LIVE","underReview":false}))"});
    // The untrusted page gets the same keys with blank values, so its script can read the object
    // without learning the account.
    EXPECT_EQ(scriptsCalling(*other, "onAccountChanged"),
              std::vector<std::string>{R"(onAccountChanged({"accountId":"","accountType":"","underReview":false}))"});
}

TEST_F(PXMWebViewVCTest, SystemAddressesGoToTheSystemWhenSomethingOpensThem) {
    const auto page = open("https://www.example.com/");
    ASSERT_TRUE(page);
    auto& application = ui::Application::shared();
    // "upi" is left out on purpose of the case below: with no opener for it, the address falls
    // through to the page's own loading rule.
    application.setOpenableSchemes({"tel", "mailto", "telegram"});
    struct Case {
        const char* url;
        host::NavigationActionPolicy policy;
    };
    const Case cases[] = {
        {"tel:123", host::NavigationActionPolicy::cancel},
        {"mailto:help@example.com", host::NavigationActionPolicy::cancel},
        // A plain prefix test: another scheme spelt with the same letters counts too.
        {"telegram://msg", host::NavigationActionPolicy::cancel},
        // Nothing opens it, and it is no address the page may load either.
        {"upi://pay?pa=x", host::NavigationActionPolicy::cancel},
        {"https://www.example.com/next", host::NavigationActionPolicy::allow},
    };
    for (const auto& test : cases) {
        host::NavigationAction action;
        action.url = test.url;
        EXPECT_EQ(page->decidePolicyForNavigationAction(*page->webView(), action), test.policy) << test.url;
    }
    EXPECT_EQ(application.openedURLs(),
              (std::vector<std::string>{"tel:123", "mailto:help@example.com", "telegram://msg"}));
}

// After the first address, every navigation of the page or of a frame in it
// is held to the same rule: https anywhere, plain http only on this machine.
TEST_F(PXMWebViewVCTest, EveryLaterNavigationIsHeldToTheRuleOfTheFirstAddress) {
    const auto page = open("https://www.example.com/");
    ASSERT_TRUE(page);
    struct Case {
        const char* url;
        // Three states: the main frame, a frame inside the page, or nothing said about the frame.
        // The plain http address is tried in each of them and must be cancelled every time.
        std::optional<bool> mainFrame;
        host::NavigationActionPolicy policy;
    };
    // Loopback http is allowed on a port other than the broker's, here 8760, because loading
    // depends on the host being this machine and not on the page being trusted. "about:blank" is
    // the one allowed address that is neither https nor http.
    const Case cases[] = {
        {"https://pay.example.net/checkout", true, host::NavigationActionPolicy::allow},
        {"https://frames.example.net/card", false, host::NavigationActionPolicy::allow},
        {"http://127.0.0.1:8760/page", true, host::NavigationActionPolicy::allow},
        {"http://pay.example.net/checkout", true, host::NavigationActionPolicy::cancel},
        {"http://pay.example.net/frame", false, host::NavigationActionPolicy::cancel},
        {"http://pay.example.net/frame", std::nullopt, host::NavigationActionPolicy::cancel},
        {"ftp://files.example.com/", true, host::NavigationActionPolicy::cancel},
        {"file:///etc/hostname", true, host::NavigationActionPolicy::cancel},
        {"file:///etc/hostname", false, host::NavigationActionPolicy::cancel},
        {"data:text/html,<p>hi</p>", true, host::NavigationActionPolicy::cancel},
        {"javascript:alert(1)", false, host::NavigationActionPolicy::cancel},
        {"about:blank", false, host::NavigationActionPolicy::allow},
    };
    for (const auto& test : cases) {
        host::NavigationAction action;
        action.url = test.url;
        action.isMainFrame = test.mainFrame;
        EXPECT_EQ(page->decidePolicyForNavigationAction(*page->webView(), action), test.policy) << test.url;
    }
}

TEST_F(PXMWebViewVCTest, BackWithoutHistoryPopsAndTheCloseButtonShowsBesideIt) {
    auto page = PXMWebViewVC::create("https://www.example.com/", std::string("Title"));
    // Set before the page is pushed. Once the page shows, the flag reads false again while exactly
    // one left item is in the bar.
    page->setShowClose(true);
    const auto home = root()->navigationControllerWithTag(PXMRTVC::kTagHome);
    home->pushViewController(page, false);
    advance(kTransitionMs);
    EXPECT_FALSE(page->showClose());
    EXPECT_EQ(page->navigationItem()->leftBarButtonItems().size(), 1u);
    // As in UIKit, left items take the place of the back button unless they are marked as
    // supplementing it; without this the user would see the close button alone.
    EXPECT_TRUE(page->navigationItem()->leftItemsSupplementBackButton());

    bool closed = false;
    // The block writes to closed through a reference, and closed is destroyed before page at the
    // end of the test, so the page has to be released while closed still exists.
    page->setOnPageCloseBlock([&] { closed = true; });
    // False tells the bar not to pop. With no history to go back to, the page pops itself, which
    // is why the stack is down to its root after the transition.
    EXPECT_FALSE(page->navigationShouldPopOnBackButton()) << "the bar never pops by itself";
    advance(kTransitionMs);
    EXPECT_EQ(home->viewControllers().size(), 1u);
    // After the pop this pointer is the last owner, so resetting it destroys the page. If
    // something else still held the page, the block would not have run and the next check would
    // fail.
    page.reset();
    EXPECT_TRUE(closed) << "the close block runs when the page is gone";
}

// A payment flow may colour the bar while its page shows; the screens under
// and over the page get the bar back as the page found it.
TEST_F(PXMWebViewVCTest, TheBarTintThePageFoundIsPutBackWhenItIsCovered) {
    const auto page = open("https://www.example.com/pay");
    ASSERT_TRUE(page);
    const auto home = root()->navigationControllerWithTag(PXMRTVC::kTagHome);
    const auto& bar = home->navigationBar();
    // Read while the page shows but before anything colours the bar, so it must equal the tint
    // that the page saved for itself.
    const auto found = bar->barTintColor();
    EXPECT_EQ(page->savedNavigationbarTintColor(), found);

    bar->setBarTintColor(ui::Color::rgb255(250, 200, 0));
    // Pushing another screen covers the page without closing it, which is enough to have the tint
    // restored; the page stays in the stack below.
    home->pushViewController(std::make_shared<ui::ViewController>(), false);
    advance(kTransitionMs);
    EXPECT_EQ(bar->barTintColor(), found);
}

// The page's own "close" leaves no empty stack behind: a stack opened for
// the page alone goes with it, while a tab's stack only loses the page.
TEST_F(PXMWebViewVCTest, ThePagesCloseTakesAStackOpenedForItAlong) {
    struct Case {
        const char* name;
        bool presented;
    };
    for (const Case test : {Case{"presented alone", true}, Case{"pushed on a tab", false}}) {
        SCOPED_TRACE(test.name);
        const auto home = root()->navigationControllerWithTag(PXMRTVC::kTagHome);
        // The root tab screen has no stack of its own: the page is presented in a new one.
        const auto origin = test.presented ? std::static_pointer_cast<ui::ViewController>(root()) : nullptr;
        // Only the broker's own pages may close themselves.
        EXPECT_TRUE(PXMRouter::openURLString(std::string("http://127.0.0.1:8686/done"), origin));
        advance(kTransitionMs);
        const auto page = std::dynamic_pointer_cast<PXMWebViewVC>(top());
        ASSERT_TRUE(page);
        // Confirms that the case is set up as meant before closing: a presented page sits in a
        // stack other than the home tab's, a pushed one in the home stack itself.
        ASSERT_EQ(page->navigationController() != home, test.presented);

        // The message carries the broker's origin, matching the address opened above.
        engine(*page).postScriptMessage(
            host::ScriptMessage{"close", nlohmann::json::object(), "http://127.0.0.1:8686"});
        advance(kTransitionMs);
        // For the presented page this shows that its stack went too, and did not stay behind
        // empty. For the pushed page, the count below carries the check: the home stack goes from
        // two controllers back to one.
        EXPECT_EQ(root()->presentedViewController(), nullptr);
        EXPECT_EQ(home->viewControllers().size(), 1u);
        EXPECT_EQ(top(), home->viewControllers().front());
    }
}

// The page's alert(), confirm() and prompt() show as the app's own alerts,
// and the page gets the answer of the button tapped.
TEST_F(PXMWebViewVCTest, ScriptPanelsAnswerWithTheButtonTapped) {
    const auto page = open("https://www.example.com/");
    ASSERT_TRUE(page);
    // Advances first, because the alert is presented with a transition. Gives null when what the
    // page presents is not an alert, or when it presents nothing.
    const auto shownAlert = [&]() -> std::shared_ptr<ui::AlertController> {
        advance(kTransitionMs);
        return std::dynamic_pointer_cast<ui::AlertController>(page->presentedViewController());
    };
    // Performing the action only delivers the answer, so the alert is dismissed separately, and
    // the transition must finish before the next panel is shown. Buttons are matched by their
    // localized title; a key that matches none answers nothing, and the caller's expectation then
    // fails.
    const auto tap = [&](ui::AlertController& alert, const std::string& key) {
        for (const auto& action : alert.actions()) {
            if (action->title() == BundleEx::localized(key)) action->perform();
        }
        alert.dismissViewController(false);
        advance(kTransitionMs);
    };

    bool alerted = false;
    page->runJavaScriptAlertPanel(*page->webView(), "Saved", [&] { alerted = true; });
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Saved");
    EXPECT_EQ(alert->actions().size(), 1u);
    tap(*alert, "Btn_IKnow");
    EXPECT_TRUE(alerted);

    for (const auto& [key, expected] : {std::pair{"Btn_Cancel", false}, std::pair{"Btn_Confirm", true}}) {
        // Starts empty so that a panel that never answers is not mistaken for one answered with
        // false, as Cancel is.
        std::optional<bool> answer;
        page->runJavaScriptConfirmPanel(*page->webView(), "Leave?", [&](bool confirmed) { answer = confirmed; });
        alert = shownAlert();
        ASSERT_TRUE(alert);
        tap(*alert, key);
        EXPECT_EQ(answer, expected) << key;
    }

    std::optional<std::string> typed;
    page->runJavaScriptTextInputPanel(*page->webView(), "Name?", "Ann",
                                      [&](std::optional<std::string> text) { typed = std::move(text); });
    alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields().front()->text(), "Ann");
    // The text is changed before the tap because the answer must be what the field holds when the
    // button is tapped: "Bea", not the "Ann" it was filled with.
    alert->textFields().front()->setText("Bea");
    tap(*alert, "Btn_Confirm");
    EXPECT_EQ(typed, "Bea");
}

}  // namespace
