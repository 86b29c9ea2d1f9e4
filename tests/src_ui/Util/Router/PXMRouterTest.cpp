/*
 * Opens links through PXMRouter in a running app scene and checks what they leave behind: the
 * selected tab, the depth of a tab's stack, the screen pushed or presented, or the lines logged. A
 * parameterised table covers links that can be judged by tab and web page alone, and the tests
 * after it set up a particular state first. Opening a link may start a transition, so the screen
 * is read after advance has let it finish. The last fixture adds routes of its own to try out the
 * ways of showing a screen.
 */
#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Business/Trade/VC/PXMMetaTraderVC.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Router/PXMRouterItem.h"
#include "Util/Router/PXMRouterRegistry.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/Log.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationItem.h"
#include "ui/kit/CategoryTitleView.h"
#include "ui/kit/PagerListContainerView.h"
#include "ui/kit/PagerView.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// What a link should leave on screen: the tab selected, and whether a web
// page with that address (or with the missing-page text) is on top.
struct LinkCase {
    const char* name;
    const char* link;
    // The expected return of openURLString, which is separate from the tab: an unknown tab name is
    // still taken, an unknown route is not.
    bool taken;
    int tag;  // the selected tab afterwards (Home before)
    // Left null with missingPage false, the case demands that no web page is on top.
    const char* pageUrl = nullptr;
    bool missingPage = false;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LinkCase& test) { return out << test.name; }

// WithParamInterface is used because the fixture already brings in testing::Test; TestWithParam
// would add it a second time as a base.
class PXMRouterLinkTest : public RoutedAppFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PXMRouterLinkTest, OpensWhatTheLinkNames) {
    const auto& test = GetParam();
    // Refused links and web pages are expected to leave Home selected, which proves something only
    // if the test starts there.
    ASSERT_EQ(selectedTag(), PXMRTVC::kTagHome);
    EXPECT_EQ(PXMRouter::openURLString(std::string(test.link)), test.taken);
    advance(kTransitionMs);
    EXPECT_EQ(selectedTag(), test.tag);
    const auto page = std::dynamic_pointer_cast<PXMWebViewVC>(top());
    // Cases about tabs and refused links end here; what follows needs a page.
    if (!test.pageUrl && !test.missingPage) {
        EXPECT_FALSE(page);
        return;
    }
    ASSERT_TRUE(page);
    if (test.pageUrl) {
        EXPECT_EQ(page->url(), test.pageUrl);
    }
    if (test.missingPage) {
        EXPECT_EQ(page->htmlString(), PXMWebViewVC::kMissingPageHtml);
    }
    EXPECT_TRUE(page->hidesBottomBarWhenPushed()) << "pushed onto the Home tab's stack";
    EXPECT_EQ(page->navigationController(), root()->navigationControllerWithTag(PXMRTVC::kTagHome));
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. The cases come in pairs that mark a boundary: "tab=nowhere" is taken and lands on
// Markets, while "no/such/page" is refused and leaves Home. In the malformed link the space spoils
// the parsing, so the url parameter is lost, yet the route still opens and shows the missing-page
// text. The percent-encoded address in PageByRoute arrives decoded as the page's url.
INSTANTIATE_TEST_SUITE_P(
    Links, PXMRouterLinkTest,
    ::testing::Values(
        LinkCase{"Tab", "vexlin://qzr/app/main?tab=trade", true, PXMRTVC::kTagTrade},
        LinkCase{"OlderScheme", "kelvaro://qzr/app/main?tab=mine", true, PXMRTVC::kTagMe},
        LinkCase{"RepeatedNameLastWins", "vexlin://qzr/app/main?tab=trade&tab=community", true,
                 PXMRTVC::kTagCommunity},
        LinkCase{"ExtraParameters", "vexlin://qzr/app/main?from=banner&tab=trade&x", true, PXMRTVC::kTagTrade},
        LinkCase{"UnknownTabIsMarkets", "vexlin://qzr/app/main?tab=nowhere", true, PXMRTVC::kTagMarkets},
        LinkCase{"NoQueryIsMarkets", "vexlin://qzr/app/main", true, PXMRTVC::kTagMarkets},
        LinkCase{"WebAddressKeepsItsQuery", "https://www.example.com/a?b=1&c=2#d", true, PXMRTVC::kTagHome,
                 "https://www.example.com/a?b=1&c=2#d"},
        LinkCase{"PlainHttp", "http://127.0.0.1:8686/protocol/client.html", true, PXMRTVC::kTagHome,
                 "http://127.0.0.1:8686/protocol/client.html"},
        LinkCase{"UpperCaseHttpIsNoWebAddress", "HTTP://www.example.com/a", false, PXMRTVC::kTagHome},
        LinkCase{"NullText", "null", false, PXMRTVC::kTagHome},
        LinkCase{"Empty", "", false, PXMRTVC::kTagHome},
        LinkCase{"NoRoute", "vexlin://qzr/no/such/page", false, PXMRTVC::kTagHome},
        LinkCase{"PageByRoute", "vexlin://qzr/app/browser?url=https%3A%2F%2Fwww.example.com%2Fx&title=Help", true,
                 PXMRTVC::kTagHome, "https://www.example.com/x"},
        LinkCase{"MalformedLinkHasNoParameters", "vexlin://qzr/app/browser?url=https://a b", true,
                 PXMRTVC::kTagHome, nullptr, true},
        LinkCase{"AlertFromAPushOnly", "vexlin://qzr/deposit/arrived?cashBonus=5", false, PXMRTVC::kTagHome},
        LinkCase{"AlarmFromAPushOnly", "vexlin://qzr/market/alarm/detail?jsonParam=%7B%7D", false,
                 PXMRTVC::kTagHome}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A row naming a screen or handler the app does not have opens nothing and
// takes no link; the names come from the row, the link itself is not logged.
TEST_F(RoutedAppFixture, ARouteToWhatTheAppDoesNotHaveIsLoggedByName) {
    PXMRouterItem screenRow;
    screenRow.url = "vexlin://qzr/test/unknown/screen";
    screenRow.target = "NoSuchScreenVC";
    PXMRouterItem handlerRow;
    handlerRow.url = "vexlin://qzr/test/unknown/handler";
    handlerRow.handler = "NoSuchHandler";
    PXMRouter::doRegisterConfigsRouter({screenRow, handlerRow});
    std::vector<std::string> logged;
    // The sink refers to the local vector, so it is taken out again below while the vector still
    // exists.
    core::Log::setSink(
        [&](core::LogLevel, std::string_view, std::string_view message) { logged.emplace_back(message); });
    // The added query is there for the log check: the lines are compared whole, so a link or its
    // parameter in them would fail the test.
    EXPECT_FALSE(PXMRouter::openURLString(std::string("vexlin://qzr/test/unknown/screen?secret=1")));
    EXPECT_FALSE(PXMRouter::openURLString(std::string("vexlin://qzr/test/unknown/handler?secret=1")));
    core::Log::setSink({});
    EXPECT_EQ(logged, (std::vector<std::string>{"no screen named NoSuchScreenVC is registered",
                                                "no handler named NoSuchHandler is registered"}));
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagHome);
    // Handing the row to the registration is not enough for the link to count as one that can be
    // opened.
    EXPECT_FALSE(PXMRouter::canOpenURLString("vexlin://qzr/test/unknown/screen"));
}

TEST_F(RoutedAppFixture, OnlyTheAppsPushesOpenTheRoutesMarkedForThem) {
    std::vector<std::string> logged;
    core::Log::setSink(
        [&](core::LogLevel, std::string_view, std::string_view message) { logged.emplace_back(message); });
    const std::string link = "vexlin://qzr/market/alarm/detail?jsonParam=%7B%7D";
    EXPECT_FALSE(PXMRouter::openURLString(link));
    EXPECT_TRUE(PXMRouter::openPushURLString(link));

    // Through the app: a push is let through, the same link from another program is not.
    logged.clear();
    // The log was emptied first because the refused open above may have written the same line that
    // is counted here.
    appDelegate->willPresentNotification({{"aps", {{"link", link}}}});
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "no route took the link"), 0);
    ui::Application::shared().handleOpenURL(link);
    core::Log::setSink({});
    // The count was zero after the push, so this one line comes from the link handed to
    // handleOpenURL. Counting a single message keeps other log lines from mattering.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "no route took the link"), 1);
}

TEST_F(RoutedAppFixture, TheTabAlreadyShownGoesBackToItsRoot) {
    const auto trade = root()->navigationControllerWithTag(PXMRTVC::kTagTrade);
    root()->selectWithTabItemTag(PXMRTVC::kTagTrade);
    // An empty screen makes the stack two deep, so that a return to the root can be seen in its
    // size.
    trade->pushViewController(std::make_shared<ui::ViewController>(), false);
    ASSERT_EQ(trade->viewControllers().size(), 2u);

    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/main?tab=trade&type=history")));
    advance(kTransitionMs);
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagTrade);
    EXPECT_EQ(trade->viewControllers().size(), 1u);

    // Another tab's own stack stays as it was.
    trade->pushViewController(std::make_shared<ui::ViewController>(), false);
    // The difference from the first half is that Trade is not the selected tab when the link
    // arrives: the link switches to it and leaves both screens on its stack.
    root()->selectWithTabItemTag(PXMRTVC::kTagHome);
    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/main?tab=trade")));
    advance(kTransitionMs);
    EXPECT_EQ(trade->viewControllers().size(), 2u);
}

// The shares link from a screen pushed over the Markets tab: the tab goes
// back to its root, which brings its markets page forward; from another tab
// the same.
TEST_F(RoutedAppFixture, TheSharesLinkBringsTheMarketsPageForward) {
    const auto markets = root()->navigationControllerWithTag(PXMRTVC::kTagMarkets);
    const auto quotation = std::dynamic_pointer_cast<PXMQuotationViewController>(markets->viewControllers().front());
    ASSERT_NE(quotation, nullptr);
    for (const int from : {PXMRTVC::kTagMarkets, PXMRTVC::kTagHome}) {
        SCOPED_TRACE(from);
        root()->selectWithTabItemTag(PXMRTVC::kTagMarkets);
        CommonKit::keyWindow()->layoutIfNeeded();
        // Each round starts from page 0; otherwise the second would begin on the page the first
        // one brought forward and could pass without the link doing anything.
        quotation->selectTab(0);
        advance(kTransitionMs);
        markets->pushViewController(std::make_shared<ui::ViewController>(), false);
        // In the first round this keeps Markets selected with the extra screen on top; in the
        // second it leaves that stack behind and goes to Home.
        root()->selectWithTabItemTag(from);
        EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/main?tab=quotation&type=share")));
        advance(kTransitionMs);
        CommonKit::keyWindow()->layoutIfNeeded();
        EXPECT_EQ(selectedTag(), PXMRTVC::kTagMarkets);
        EXPECT_EQ(quotation->categoryView()->selectedIndex(), PXMQuotationViewController::kMarketsPageIndex);
        // Brings the stack back to its root whichever tab the round started from.
        markets->popToRootViewController(false);
    }
}

// A trade page asked for while the session is still loading the account
// waits for the account screen; on that screen a link picks the page at once.
TEST_F(RoutedAppFixture, ATradePageLinkWaitsForTheAccountScreen) {
    // Gives the page on display in the trade tab, or -1 while the account screen is not there. It
    // also checks that the title strip and the pager agree, since each keeps an index of its own.
    const auto shownPage = [] {
        const auto trade = PXMMetaTraderVC::inTradeTab();
        if (!trade) return -1;
        CommonKit::keyWindow()->layoutIfNeeded();
        EXPECT_EQ(trade->categoryView()->selectedIndex(), trade->pager()->listContainerView()->currentIndex());
        return trade->pager()->listContainerView()->currentIndex();
    };
    PXMUserManager::sharedManager().updateToken("session");
    // Signed in with an empty account list, the trade tab does not yet show the account screen,
    // which the assertion below confirms before the link is sent.
    PXMMetaTraderACTManagerTestAccess::setAccountList({});
    core::RunLoop::main().drain();
    ASSERT_FALSE(root()->showsAccountTradeRoot());
    // The link is taken and the tab switches although the page it names cannot be shown yet; the
    // wish has to outlast this moment.
    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/main?tab=trade&type=pending")));
    advance(kTransitionMs);
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagTrade);

    // An account makes the account screen the root of the trade tab once the run loop has drained.
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("10086", "group-a"),
                                                  std::nullopt);
    core::RunLoop::main().drain();
    ASSERT_TRUE(root()->showsAccountTradeRoot());
    // There is no advance before this check, so a page that changed later, in the course of a
    // transition, would fail it.
    EXPECT_EQ(shownPage(), 1) << "Pending, from the first picture on";

    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/main?tab=trade&type=history")));
    advance(kTransitionMs);
    EXPECT_EQ(shownPage(), PXMMetaTraderVC::kPageHistory);
}

TEST_F(RoutedAppFixture, APresentedScreenClosesBeforeTheTabSwitchAndAMissingRootIsReplaced) {
    const auto home = root()->navigationControllerWithTag(PXMRTVC::kTagHome);
    // Presented without animation over Home, this screen covers the tabs that the link is about to
    // switch.
    home->presentViewController(std::make_shared<ui::ViewController>(), false);
    advance(kTransitionMs);
    ASSERT_TRUE(home->presentedViewController());

    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/main?tab=mine")));
    advance(kTransitionMs);
    EXPECT_FALSE(home->presentedViewController());
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagMe);

    // A plain controller takes the place of the tab screen. From here on home belongs to the
    // replaced root, so the checks below ask root() afresh.
    scene.window()->setRootViewController(std::make_shared<ui::ViewController>());
    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/app/main?tab=community")));
    advance(kTransitionMs);
    ASSERT_TRUE(root()) << "a new root tab screen";
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagCommunity);
}

// Rows of a table of the test's own, on screens the test registers: how a
// routed screen is shown, and a handler taking precedence over a target.
class PXMRouterTransitionTest : public RoutedAppFixture {
protected:
    // The base set-up comes first, so the rows below are added to an app that is already running.
    void SetUp() override {
        RoutedAppFixture::SetUp();
        // The factory runs when a route needs its screen. It records the query it was handed and
        // keeps the newest screen in made, so a test can tell whether it ran and whether the
        // screen on display is that very one.
        PXMRouterRegistry::shared().registerTarget("RouterTestScreen", [this](const auto& query) {
            queries.push_back(query);
            made = std::make_shared<ui::ViewController>();
            return made;
        });
        std::vector<PXMRouterItem> items(4);
        // Rows 0 to 2 differ just in their transition value, which also ends their link:
        // transition1 opens with transition 1. Row 3 is filled in separately and names both a
        // target and a handler.
        for (int transition = 0; transition < 3; ++transition) {
            items[transition].url = "vexlin://qzr/test/transition" + std::to_string(transition);
            items[transition].target = "RouterTestScreen";
            items[transition].transition = transition;
        }
        items[3].url = "vexlin://qzr/test/both";
        items[3].target = "RouterTestScreen";
        items[3].handler = "PXMAppTabHandler";
        PXMRouter::doRegisterConfigsRouter(items);
    }

    std::vector<std::optional<PXMRouterRegistry::QueryDic>> queries;
    std::shared_ptr<ui::ViewController> made;
};

TEST_F(PXMRouterTransitionTest, TheHandlerWinsOverTheTarget) {
    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/test/both?tab=trade")));
    // An empty list shows that the target's factory did not run at all, not merely that its screen
    // was not displayed.
    EXPECT_TRUE(queries.empty());
    EXPECT_EQ(selectedTag(), PXMRTVC::kTagTrade);
}

TEST_F(PXMRouterTransitionTest, PushOntoTheOriginsStackOrPresentWithADoneButton) {
    const auto home = root()->navigationControllerWithTag(PXMRTVC::kTagHome);
    // With an origin inside a stack, and with none (the current screen's stack).
    for (const auto& origin : {home->viewControllers().front(), std::shared_ptr<ui::ViewController>()}) {
        // The first screen is not popped, so the round without an origin starts with it on top of
        // Home's stack. As made is replaced by each open, the check below still tells the second
        // screen from the first.
        EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/test/transition0?a=1"), origin));
        advance(kTransitionMs);
        EXPECT_EQ(home->topViewController(), made);
        EXPECT_TRUE(made->hidesBottomBarWhenPushed());
        // A pushed screen gets no button of its own on the left; the done button belongs to the
        // presented case further down.
        EXPECT_TRUE(made->navigationItem()->leftBarButtonItems().empty());
    }
    // This is the query of the second round, the one without an origin.
    EXPECT_EQ(queries.back(), (PXMRouterRegistry::QueryDic{{"a", "1"}}));

    // The root tab screen has no stack: the screen comes in a new one, presented, that its done button closes.
    EXPECT_TRUE(PXMRouter::openURLString(std::string("vexlin://qzr/test/transition0"), root()));
    advance(kTransitionMs);
    const auto presented = std::dynamic_pointer_cast<ui::NavigationController>(root()->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->viewControllers().front(), made);
    const auto done = made->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->style(), ui::BarButtonItemStyle::done);
    // Performing the item stands in for a tap on it, and the whole presented stack has to go, not
    // just the screen in it.
    done->perform();
    advance(kTransitionMs);
    EXPECT_FALSE(root()->presentedViewController());
}

TEST_F(PXMRouterTransitionTest, PresentedTransitionsWrapTheScreenInANewStack) {
    const auto home = root()->navigationControllerWithTag(PXMRTVC::kTagHome);
    for (const int transition : {1, 2}) {
        EXPECT_TRUE(PXMRouter::openURLString("vexlin://qzr/test/transition" + std::to_string(transition)));
        advance(kTransitionMs);
        // With no origin given, the new stack is presented over Home's, the one on display.
        const auto presented = std::dynamic_pointer_cast<ui::NavigationController>(home->presentedViewController());
        ASSERT_TRUE(presented) << transition;
        EXPECT_EQ(presented->viewControllers().front(), made);
        EXPECT_EQ(home->viewControllers().size(), 1u) << "nothing pushed";
        EXPECT_TRUE(made->navigationItem()->leftBarButtonItems().empty());
        // These transitions bring no done button, so the test closes the stack itself; the next
        // round then starts with nothing presented and cannot find the old one.
        presented->dismissViewController(false);
        advance(kTransitionMs);
    }
}

}  // namespace
