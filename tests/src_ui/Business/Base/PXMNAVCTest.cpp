/*
 * Drives a navigation controller inside a tab bar controller and checks when the tab bar returns
 * on a pop to the root, and that the screens stay in portrait. Pushes and pops with animation need
 * the clock advanced past the transition before the end state is read; those without are checked
 * at once.
 */
#include "Business/Base/PXMNAVC.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarController.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Transition time in milliseconds with 50 to spare, so that one advance ends the animation. A
// duration of 0.3 seconds would give 350.
constexpr int64_t kNavTransitionMs = static_cast<int64_t>(ui::NavigationController::kTransitionDuration * 1000) + 50;

class PXMNAVCTest : public KeyWindowTest {
protected:
    // Nests root in navigation, navigation in tabs and tabs in the window, then lays out, so the
    // tab bar is in place before a test pushes anything.
    void SetUp() override {
        KeyWindowTest::SetUp();
        navigation->setViewControllers({root}, false);
        tabs->setViewControllers({navigation});
        window->setRootViewController(tabs);
        window->view()->layoutIfNeeded();
    }

    std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
    std::shared_ptr<PXMNAVC> navigation = std::make_shared<PXMNAVC>();
    std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
};

TEST_F(PXMNAVCTest, PoppingToTheRootWithAnimationBringsTheTabBarBackAtOnce) {
    const auto detail = std::make_shared<ui::ViewController>();
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
    advance(kNavTransitionMs);
    navigation->pushViewController(std::make_shared<ui::ViewController>(), true);
    advance(kNavTransitionMs);
    const auto top = navigation->topViewController();
    // Set only after the push, so the bar is hidden here because of the detail screen beneath. The
    // flag gives the animated pop something to clear on the top screen.
    top->setHidesBottomBarWhenPushed(true);
    ASSERT_TRUE(tabs->tabBar()->isHidden());

    // No time passes before the next two checks, so they see the state while the slide is still
    // under way.
    navigation->popToRootViewController(true);
    EXPECT_FALSE(top->hidesBottomBarWhenPushed()) << "the top screen stops hiding the bar";
    EXPECT_FALSE(tabs->tabBar()->isHidden()) << "in place while the screens slide";
    advance(kNavTransitionMs);
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

TEST_F(PXMNAVCTest, PoppingToTheRootWithoutAnimationLeavesTheScreensFlag) {
    const auto detail = std::make_shared<ui::ViewController>();
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, false);
    navigation->popToRootViewController(false);
    // The flag stays set here, in contrast to the animated pop, yet the bar is back all the same.
    EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
    EXPECT_FALSE(tabs->tabBar()->isHidden());
}

TEST_F(PXMNAVCTest, KeepsItsScreensInPortrait) {
    auto lone = std::make_shared<PXMNAVC>();
    lone->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    // Replaces the tab controller from SetUp, so that the navigation controller itself answers for
    // orientation as the window's root.
    window->setRootViewController(lone);
    window->deviceOrientationDidChange(ui::InterfaceOrientation::landscapeLeft);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), ui::InterfaceOrientation::portrait);
    EXPECT_FALSE(lone->shouldAutorotate());
    EXPECT_EQ(lone->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::portrait);
}

}  // namespace
