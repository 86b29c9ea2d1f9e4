/*
 * Walks through the screens that carry a help button, pushes each onto the current navigation
 * stack, taps the button through the window's touch dispatcher and expects the customer-service
 * list on top. The rounds share one scene, so each ends by popping back to the root.
 */
#include "src_ui/Util/Router/RoutedAppFixture.h"

#include "Business/User/Login/PXMLogInVC.h"
#include "Business/User/Login/Password/PXMForgetPasswordVC.h"
#include "Business/User/Login/Password/PXMSetNewPasswordVC.h"
#include "Business/User/Register/PXMRegisterVC.h"
#include "Business/User/Service/VC/PXMCustomeServiceListVC.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Util/Router/PXMRouter.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Button.h"
#include "ui/event/EventDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The buttons of the tree whose title is the text.
void collectButtonsTitled(const std::shared_ptr<ui::View>& view, const std::string& title,
                          std::vector<std::shared_ptr<ui::Button>>& found) {
    // The search goes on below a button that matches, since a button is a view with children of
    // its own.
    if (const auto button = std::dynamic_pointer_cast<ui::Button>(view)) {
        if (button->titleForState(ui::ControlState::normal) == title) found.push_back(button);
    }
    for (const auto& child : view->subviews()) collectButtonsTitled(child, title, found);
}

// The help button on every screen that places it opens the customer-service
// channel list over the screen it sits on.
TEST_F(RoutedAppFixture, TheHelpButtonOpensTheCustomerServiceList) {
    ASSERT_TRUE(canOpenCustomService());
    // Holds a factory rather than a screen, so each screen is built in its own round, after the
    // one before it has been popped.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ui::ViewController>()> make;
    };
    const Case cases[] = {
        {"sign-in", [] { return std::make_shared<PXMLogInVC>(); }},
        {"registration", [] { return std::make_shared<PXMRegisterVC>(); }},
        {"forgot password", [] { return std::make_shared<PXMForgetPasswordVC>(); }},
        {"new password",
         [] { return std::make_shared<PXMSetNewPasswordVC>(std::string("44-7700900123"), std::nullopt, "123456"); }},
    };
    ui::EventDriver driver(scene.window()->touchDispatcher());
    const std::string title = BundleEx::localized("Btn_NeedHelp");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto stack = CommonKit::currentNavigationViewController();
        ASSERT_NE(stack, nullptr);
        const auto screen = test.make();
        // As every route shows these screens: over the tab bar.
        screen->setHidesBottomBarWhenPushed(true);
        stack->pushViewController(screen, false);
        advance(kTransitionMs);
        // Frames must be settled before the tap, which goes through the window to where the button
        // lies.
        scene.window()->layoutIfNeeded();
        std::vector<std::shared_ptr<ui::Button>> buttons;
        // The search starts at the window's root view, not at the new screen, so a help button
        // still in the tree from elsewhere would make the count two and stop the test.
        collectButtonsTitled(scene.window()->rootViewController()->view(), title, buttons);
        ASSERT_EQ(buttons.size(), 1u) << "the screen places its help button";
        EXPECT_FALSE(buttons[0]->isHidden());
        EXPECT_TRUE(driver.tap(*buttons[0]));
        advance(kTransitionMs);
        // The list is looked for on the stack that took the screen, so a list presented modally
        // would not pass.
        const auto page = std::dynamic_pointer_cast<PXMCustomeServiceListVC>(stack->topViewController());
        ASSERT_NE(page, nullptr) << "the service list opened over the screen";
        EXPECT_FALSE(page->hiddenGroupFlag());
        EXPECT_EQ(page->navigationItem()->title().value_or(""), BundleEx::localized("Setting_Service_Title"));
        stack->popToRootViewController(false);
        advance(kTransitionMs);
    }
}

}  // namespace
