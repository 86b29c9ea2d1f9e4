/*
 * Looks up the navigation controller around a screen and the screen now visible, from a given
 * controller or from the app's root. The downward lookup passes through the selected tab, the top
 * of a stack and anything presented, until it reaches a screen that leads no further. The fixture
 * shows a tab root, so the lookups without an argument start there. Tests change the selected tab,
 * present screens or replace the root, and then ask again.
 */
#include "Extension/UIViewController+SYWDsiplayVC.h"

#include "platform/ui/WindowFixture.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarController.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::NavigationController;
using ui::ViewController;

// Takes the screens bottom first, so the last one is on top; an empty list gives an empty stack.
std::shared_ptr<NavigationController> stack(std::vector<std::shared_ptr<ViewController>> screens) {
    auto navigation = std::make_shared<NavigationController>();
    navigation->setViewControllers(std::move(screens), false);
    return navigation;
}

// A tab root whose first tab is a navigation stack (markets, then a
// detail pushed on it) and whose second is a plain screen.
class UIViewControllerSYWDsiplayVCTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        tabs->setViewControllers({marketsStack, me});
        show(tabs);
    }

    std::shared_ptr<ViewController> markets = screen("markets");
    std::shared_ptr<ViewController> detail = screen("detail");
    std::shared_ptr<ViewController> me = screen("me");
    // Must be declared after markets and detail, since members are initialized in order of
    // declaration and this one uses both.
    std::shared_ptr<NavigationController> marketsStack = stack({markets, detail});
    std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
};

TEST_F(UIViewControllerSYWDsiplayVCTest, NavigationLookupFindsTheStackOrItself) {
    // The lookup goes upward only: a stack is its own answer, detail gives the stack that holds
    // it, and the tab controller gives null although one of its tabs is a stack.
    EXPECT_EQ(zt_navigationController(marketsStack), marketsStack);
    EXPECT_EQ(zt_navigationController(detail), marketsStack);
    EXPECT_EQ(zt_navigationController(me), nullptr);
    EXPECT_EQ(zt_navigationController(tabs), nullptr);
}

TEST_F(UIViewControllerSYWDsiplayVCTest, TopLookupGoesDownThroughTabsAndStacks) {
    EXPECT_EQ(zt_topViewController(tabs), detail);
    EXPECT_EQ(zt_topViewController(marketsStack), detail);
    EXPECT_EQ(zt_topViewController(me), me);
    EXPECT_EQ(zt_topViewController(), detail);

    // The second tab is a plain screen, so the answer moves to me although detail is still on top
    // of the other stack.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(zt_topViewController(), me);
    EXPECT_EQ(zt_topViewController(stack({})), nullptr) << "an empty stack shows nothing";
}

TEST_F(UIViewControllerSYWDsiplayVCTest, TopLookupFollowsPresentedScreens) {
    const auto sheet = screen("sheet");
    tabs->presentViewController(sheet, false);
    EXPECT_EQ(zt_topViewController(), sheet) << "presented over a tab whose tab is a stack";

    // The sheet has to go first; while it is presented over the tabs, it would hide what is
    // presented from detail.
    sheet->dismissViewController(false);
    const auto form = screen("form");
    const auto formStack = stack({screen("intro"), form});
    detail->presentViewController(formStack, false);
    EXPECT_EQ(zt_topViewController(), form) << "a presented stack gives its own top screen";

    const auto alert = screen("alert");
    // The chain is now tabs, marketsStack, detail, formStack, form, alert, so the lookup has to
    // follow presentation more than once.
    form->presentViewController(alert, false);
    EXPECT_EQ(zt_topViewController(), alert) << "presented over the presented";
}

TEST_F(UIViewControllerSYWDsiplayVCTest, SelectedTabStackOnlyWhenTheRootIsTabsShowingAStack) {
    EXPECT_EQ(zt_appRootViewController(), tabs);
    EXPECT_EQ(zt_appTabSelectNavController(), marketsStack);

    tabs->setSelectedIndex(1);
    EXPECT_EQ(zt_appTabSelectNavController(), nullptr) << "the selected tab is a plain screen";

    // Here the root is itself a stack, yet the result is null: the function answers only for the
    // stack of a selected tab.
    const auto plainRoot = stack({screen("root")});
    show(plainRoot);
    EXPECT_EQ(zt_appRootViewController(), plainRoot);
    EXPECT_EQ(zt_appTabSelectNavController(), nullptr) << "the root is no tab bar controller";
}

}  // namespace
