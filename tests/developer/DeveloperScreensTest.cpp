/*
 * Drives the developer client's two lists of test entries, the pop-up list and the web-test list,
 * and its developer links, inside a real window on a clock the tests move by hand. The fixture
 * puts a screen in a window, bare or at the root of a navigation stack; a test then taps or
 * selects a row, advances the clock past the transition and looks at what came up. Results show in
 * different places: pop-ups in the shared alert group, pushed screens on the stack, dialogs as
 * presented controllers. The alert group, user manager, pasteboard and defaults outlive a test, so
 * tests that fill them empty them again.
 */
#include "Business/Other/Test/PXMDeveloperScreenEntries.h"
#include "Business/Other/Test/PXMTestVC.h"
#include "Business/Community/Calendar/VC/PXMEconomicCalendarVC.h"
#include "Util/Router/PXMRouter.h"
#include "Business/Other/Share/VC/PXMPassOnLinkVC.h"
#include "Business/Other/Test/TestViewController.h"
#include "Business/Other/Rank/VW/PXMMasterBecomeAT.h"
#include "Business/Other/Rank/VW/PXMProfitBecomeAT.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Other/Account/VW/new/PXMArriveTopUpAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowQuitAT.h"
#include "Business/Other/Account/VW/new/PXMOpenACTFlowSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMOpenPositionSuccessAT.h"
#include "Business/Other/Account/VW/new/PXMTradingProfitLossAlert.h"
#include "Business/Other/Account/View/PXMMetaTraderOpenDemoFinishedAlert.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Withdraw/VC/ZotaPay/PXMCashOutZotaBankCardVC.h"
#include "Business/User/Register/PXMRegisterSuccessAT.h"
#include "Util/Version/PXMVersionAlertVW.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Util/Webview/PXMWebViewVC.h"
#include "core/Pasteboard.h"
#include "core/Paths.h"
#include "core/UserDefaults.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"
#include "ui/kit/ProgressHUD.h"
#include "ui/controller/AlertAction.h"
#include "ui/controller/AlertController.h"
#include "ui/controls/Button.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/event/EventDriver.h"
#include "ui/controls/TextField.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"
#include "ui/controls/Label.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>


namespace {

// The inherited clock moves when a test calls advance, so whatever a row starts is looked at after
// a fixed span of test time, not after a wait.
class DeveloperScreensTest : public ManualClockTest {
protected:
    // Shows a screen as the window's root with no navigation stack around it. That is enough for
    // rows that present something; a row that pushes needs a stack. The layout at the end gives
    // the table its size, so its cells can be asked for straight away.
    template <typename Screen>
    std::shared_ptr<Screen> show() {
        auto screen = std::make_shared<Screen>();
        window = std::make_shared<ui::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        return screen;
    }
    // The screen list at the root of a navigation stack in a shown window.
    std::shared_ptr<PXMNAVC> showOnStack(const std::shared_ptr<TestViewController>& screen) {
        auto stack = std::make_shared<PXMNAVC>();
        stack->setViewControllers({screen}, false);
        window = std::make_shared<ui::Window>();
        window->setRootViewController(stack);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        return stack;
    }
    // The window goes first, so the screens it holds are let go before the base fixture takes down
    // its own state.
    void TearDown() override {
        window.reset();
        ManualClockTest::TearDown();
    }
    // Long enough for a presentation to finish.
    static constexpr int64_t kTransitionMs = 1000;

    // Held by the fixture so that the window outlives the helper that made it; showing another
    // screen replaces it.
    std::shared_ptr<ui::Window> window;
};

// Searches the whole alert group, not just its front, for a pop-up of the given kind. Pop-ups are
// not on the navigation stack, so the stack goes unused; the parameter is there to give this the
// same signature as screenOnTop, and one table can hold both.
template <class Kind>
bool popupShown(const std::shared_ptr<ui::NavigationController>&) {
    for (const auto& entry : PXMBaseAlertGroup::shared().tasks()) {
        if (std::dynamic_pointer_cast<Kind>(entry)) return true;
    }
    return false;
}

// Also true for a class derived from Kind. With an empty stack the cast of a null pointer gives
// null, so the answer is false.
template <class Kind>
bool screenOnTop(const std::shared_ptr<ui::NavigationController>& stack) {
    return std::dynamic_pointer_cast<Kind>(stack->topViewController()) != nullptr;
}

// Every row opens its pop-up or screen: tapped through the touch path, what
// it opens is on top. Rows whose pop-ups are not built are not listed.
TEST_F(DeveloperScreensTest, EveryRowOfTheScreenListOpensWhatItNames) {
    struct Case {
        const char* title;
        // A plain function pointer: each case names the template instance for the kind it expects.
        bool (*opened)(const std::shared_ptr<ui::NavigationController>& stack);
    };
    // In the order of the screen's rows, as one index reads both. Two rows, the second and the
    // fourth, open the same kind of pop-up, so a pop-up left over from the second would make the
    // fourth pass without opening anything.
    const Case cases[] = {
        {"更新弹窗", popupShown<PXMVersionAlertVW>},
        {"虚拟账户开户成功弹窗", popupShown<PXMMetaTraderOpenDemoFinishedAlert>},
        {"注册成功", popupShown<PXMRegisterSuccessAT>},
        {"开模拟盘成功", popupShown<PXMMetaTraderOpenDemoFinishedAlert>},
        {"交易盈利或者亏损弹窗", popupShown<PXMTradingProfitLossAlert>},
        {"每日盈利排行弹窗", popupShown<PXMProfitBecomeAT>},
        {"成为大师弹窗", popupShown<PXMMasterBecomeAT>},
        {"弹出开户退出弹窗", popupShown<PXMOpenACTFlowQuitAT>},
        {"提现结果页", screenOnTop<PXMTopUpAuditResultVC>},
        {"提现填写银行", screenOnTop<PXMCashOutZotaBankCardVC>},
        {"实盘开户成功弹窗", popupShown<PXMOpenACTFlowSuccessAT>},
        {"入金到账弹窗", popupShown<PXMArriveTopUpAT>},
        {"开仓成功弹窗", popupShown<PXMOpenPositionSuccessAT>},
    };
    auto screen = std::make_shared<TestViewController>();
    auto stack = showOnStack(screen);
    ui::EventDriver driver(window->touchDispatcher());
    // Must stop the test on a mismatch, as the loop indexes rows() by the table's length. It also
    // makes a row added to the screen without a case here fail.
    ASSERT_EQ(screen->rows().size(), std::size(cases));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.title);
        EXPECT_EQ(screen->rows()[row].title, c.title);
        // The cell needs its place on the screen before it can be looked up and tapped, and the
        // previous round has changed what the window shows.
        window->layoutIfNeeded();
        const auto cell = screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(static_cast<int>(row), 0));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(driver.tap(*cell));
        advance(kTransitionMs);
        EXPECT_TRUE(c.opened(stack));
        // Back to the bare list before the next row: first the queued pop-ups, then a presented
        // screen, then pushed ones. The group is shared by the whole process, so nothing else here
        // would empty it. The front is read afresh each time round because removing an entry
        // changes the list.
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        if (screen->presentedViewController()) screen->dismissViewController(false);
        stack->popToRootViewController(false);
        advance(kTransitionMs);
    }
    // Lets go of the screens while the window and the clock are still there.
    stack->setViewControllers({}, false);
}

// A developer link sent while a dialog is up opens its screen as the
// client's own links do: the dialog goes, and the screen is pushed on the
// stack the person saw under it.
TEST_F(DeveloperScreensTest, ALinkSentOverADialogOpensItsScreen) {
    // The link opened below resolves through these routes, so they have to be registered first.
    PXMDeveloperScreenEntries::registerRoutes();
    auto screen = std::make_shared<TestViewController>();
    auto stack = showOnStack(screen);
    auto dialog = std::make_shared<ui::AlertController>("Turn on notifications", std::nullopt,
                                                        ui::AlertControllerStyle::alert);
    stack->presentViewController(dialog, false);
    advance(kTransitionMs);
    // Checks the starting point: the router must take the dialog for the current screen, or the
    // link would not be sent over a dialog at all.
    ASSERT_EQ(PXMRouter::currentViewController(), dialog);

    EXPECT_TRUE(PXMRouter::openURLString(std::string(PXMDeveloperScreenEntries::kCalendarLink) + "?days=1"));
    advance(kTransitionMs);
    EXPECT_EQ(stack->presentedViewController(), nullptr) << "the dialog goes first";
    EXPECT_TRUE(screenOnTop<PXMEconomicCalendarVC>(stack));
    stack->setViewControllers({}, false);
}

// The web-test list opens from the "Test" button of the pop-up list's bar,
// pushed with the bottom bar hidden.
TEST_F(DeveloperScreensTest, TheTestButtonOfTheScreenListOpensTheWebTestList) {
    auto screen = std::make_shared<TestViewController>();
    auto stack = showOnStack(screen);
    const auto item = screen->navigationItem()->rightBarButtonItem();
    ASSERT_NE(item, nullptr);
    // The button is the bar item's custom view, so it can be tapped as a view like a table cell.
    const auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->currentTitle(), std::optional<std::string>(TestViewController::kWebTestsTitle));
    ui::EventDriver driver(window->touchDispatcher());
    ASSERT_TRUE(driver.tap(*button));
    advance(kTransitionMs);
    const auto list = std::dynamic_pointer_cast<PXMTestVC>(stack->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->hidesBottomBarWhenPushed());
    EXPECT_EQ(list->rows().front().title, "H5测试服");
    stack->setViewControllers({}, false);
}

TEST_F(DeveloperScreensTest, TheWebTestListShowsTitlesAndValuesAndAsksForAnAddress) {
    const auto screen = show<PXMTestVC>();
    // The four tools in their order, then three pop-up rows, six funding
    // screens and the trading statistics, which no screen of the client opens.
    ASSERT_EQ(screen->rows().size(), 14u);
    EXPECT_EQ(screen->rows().back().title, "Trading statistics");
    EXPECT_EQ(screen->rows().back().value, PXMDeveloperScreenEntries::kStatisticsLink);
    const char* titles[] = {"H5测试服", "H5自定义", "测试分享", "复制所有的UserDefaults"};
    // The titles are read from the cells, not from rows(), so this covers what the table draws and
    // not just its data.
    for (int row = 0; row < 4; ++row) {
        const auto cell = screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::indexPathForRow(row, 0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->textLabel()->text(), titles[row]);
    }

    // Calls the table's selection handler directly; the touch path is not part of this test.
    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(1, 0));
    advance(kTransitionMs);
    const auto alert = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields()[0]->text(), screen->rows()[1].value);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "Confrim");
}

// The first row opens its test page; the second opens the address typed
// into its alert, which starts with the row's own address.
TEST_F(DeveloperScreensTest, TheWebRowsOpenTheirPageInTheAppsWebPage) {
    // Built by hand because the web page is pushed, which needs a navigation stack under the list.
    auto screen = std::make_shared<PXMTestVC>();
    auto stack = std::make_shared<ui::NavigationController>();
    stack->setViewControllers({screen}, false);
    window = std::make_shared<ui::Window>();
    window->setRootViewController(stack);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    ui::EventDriver driver(window->touchDispatcher());

    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(0, 0));
    advance(kTransitionMs);
    auto page = std::dynamic_pointer_cast<PXMWebViewVC>(stack->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), screen->rows()[0].value);
    EXPECT_EQ(page->title(), std::nullopt);
    // Both rows open the same kind of page. Without going back to the list, the first page could
    // be taken for the second one below.
    stack->popViewController(false);

    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(1, 0));
    advance(kTransitionMs);
    const auto alert = std::dynamic_pointer_cast<ui::AlertController>(stack->presentedViewController());
    ASSERT_NE(alert, nullptr);
    // Differs from the row's own address, so the check below proves that the typed text is used.
    // It is a loopback address, so the page asks no outside host.
    alert->textFields()[0]->setText("http://127.0.0.1:9/typed");
    window->layoutIfNeeded();
    // The tap's result is not checked here: if it missed, the list would still be on top and the
    // cast to a web page below would give null.
    driver.tap(*alert->buttonForAction(*alert->actions()[0]));
    advance(kTransitionMs);
    page = std::dynamic_pointer_cast<PXMWebViewVC>(stack->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url(), "http://127.0.0.1:9/typed");
    EXPECT_EQ(stack->presentedViewController(), nullptr);
}

// The share test opens the app's share sheet with its sample text.
TEST_F(DeveloperScreensTest, TheShareTestOpensTheShareSheet) {
    const auto screen = show<PXMTestVC>();
    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::indexPathForRow(2, 0));
    advance(kTransitionMs);
    const auto sheet = std::dynamic_pointer_cast<PXMPassOnLinkVC>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->titleText, std::optional<std::string>("这个是标题"));
}

TEST_F(DeveloperScreensTest, CopyingTheDefaultsTakesOnlyTheSignedInUsersEntries) {
    // The defaults written below go to this folder, so the override has to be in place before they
    // are first used here.
    TemporaryFolder home;
    core::Paths::setRootOverride(home.path());
    auto& defaults = core::UserDefaults::standard();
    // A key without a user id, which the copy must leave out whoever is signed in.
    defaults.setString("en", "appLanguage");
    // Each user's entries as the app itself stores them, under "<key>_<id>".
    const auto signInAs = [](const char* userId) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = userId;
        PXMUserManager::sharedManager().updateUserInfo(user);
    };
    signInAs("7");
    PXMGeneralConfigPreferences::updateLocalSelectBank("bank-of-7");
    // Chosen because 142 ends in 42: matching keys on the bare digits would take this entry for
    // user 42 too, while matching on "_42" does not.
    signInAs("142");
    PXMGeneralConfigPreferences::updateLocalSelectBank("bank-of-142");
    signInAs("42");
    PXMGeneralConfigPreferences::updateLocalSelectBank("bank-42");
    PXMGeneralConfigPreferences::old_updateLocalSelectBank("old-bank-42");
    PXMUserManager::sharedManager().updateUserInfo(nullptr);
    const auto screen = show<PXMTestVC>();
    const ui::IndexPath copyRow = ui::IndexPath::indexPathForRow(3, 0);

    screen->didSelectRowAtIndexPath(*screen->tableView(), copyRow);
    // The pasteboard's string is optional, and a missing one does not equal an empty one: this
    // passes when a string is there and is empty.
    EXPECT_EQ(core::Pasteboard::general().string(), "") << "nobody signed in: nothing matches";

    signInAs("42");
    screen->didSelectRowAtIndexPath(*screen->tableView(), copyRow);
    // A missing string becomes an empty one, so the searches below fail with a message instead of
    // reading an absent value.
    const std::string copied = core::Pasteboard::general().string().value_or("");
    // One line per entry, "key: value". The newline is part of the search, so the value has to end
    // there.
    EXPECT_NE(copied.find("kBankCommonSelectIdCache_42: bank-42\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("kOldBankCommonSelectIdCache_42: old-bank-42\n"), std::string::npos) << copied;
    EXPECT_EQ(copied.find("appLanguage"), std::string::npos);
    EXPECT_EQ(copied.find("bank-of-7"), std::string::npos) << "another user's entry";
    EXPECT_EQ(copied.find("bank-of-142"), std::string::npos) << "another user whose id ends in the same digits";
    const auto hud = ui::ProgressHUD::HUDForView(*screen->view());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->label()->text(), "已复制到粘贴板");

    // The order matters: signing out happens while the override still points at the temporary
    // folder, five seconds of test time then let the message run its course, and the window goes
    // before the override is lifted. The folder itself is removed last, when home leaves scope.
    PXMUserManager::sharedManager().updateUserInfo(nullptr);
    core::Pasteboard::general().reset();
    advance(kTransitionMs * 5);
    window.reset();
    core::Paths::setRootOverride({});
}

}  // namespace
