/*
 * Drives a tab bar controller with three screens in a test window and checks selection, bar and
 * layout. SetUp() builds the screens, gives each its bar item and shows the controller, after
 * which the tests tap buttons through the driver or call the controller directly. The screens'
 * life-cycle events end up in one log, so its order shows in which order the controller does its
 * work. The tests rely on that log being empty once SetUp() is done.
 */
#include "LoggingScreen.h"
#include "WindowFixture.h"

#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarButton.h"
#include "ui/controller/TabBarController.h"
#include "ui/controller/TabBarItem.h"
#include "ui/controls/Label.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Rect;
using ui::TabBarController;
using ui::ViewController;
using Log = std::vector<std::string>;

// Refuses the tab with the tag it is given and remembers what was chosen.
class GuardingDelegate : public ui::TabBarControllerDelegate {
public:
    explicit GuardingDelegate(int refusedTag) : refusedTag_(refusedTag) {}
    bool shouldSelectViewController(TabBarController&, ViewController& controller) override {
        return controller.tabBarItem()->tag() != refusedTag_;
    }
    void didSelectViewController(TabBarController&, ViewController& controller) override {
        selectedTags.push_back(controller.tabBarItem()->tag());
    }
    // In the order of the taps; a refused tap or a selection made in code adds nothing.
    std::vector<int> selectedTags;

private:
    int refusedTag_;
};

class TabBarControllerTest : public WindowFixture {
protected:
    void SetUp() override {
        // The override replaces the base version, so without this call the fixture's own
        // preparation would not run.
        WindowFixture::SetUp();
        tabs = std::make_shared<TabBarController>();
        // The tags differ from the positions, so a mix-up of tag and index shows: position 2 has
        // tag 101.
        const std::pair<const char*, int> tabList[] = {{"Home", 103}, {"Markets", 100}, {"Trade", 101}};
        for (const auto& [title, tag] : tabList) {
            auto tab = screen(title);
            tab->setTabBarItem(std::make_shared<ui::TabBarItem>(title, nullptr, nullptr, tag));
            screens.push_back(tab);
        }
        tabs->setViewControllers({screens[0], screens[1], screens[2]});
        show(tabs);
    }

    // Looks the button up anew on each call, so it follows changes to the bar. An index past the
    // end throws from at().
    std::shared_ptr<ui::TabBarButton> button(std::size_t index) { return tabs->tabBar()->buttons().at(index); }

    std::shared_ptr<TabBarController> tabs;
    std::vector<std::shared_ptr<LoggingScreen>> screens;
};

TEST_F(TabBarControllerTest, SwitchingTabsFollowsThePlatformOrder) {
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_EQ(screens[0]->appearanceState(), ui::AppearanceState::appeared);
    EXPECT_FALSE(screens[1]->isViewLoaded()) << "a tab's view loads when the tab first shows";

    EXPECT_TRUE(driver->tap(*button(1)));
    EXPECT_EQ(tabs->selectedViewController(), screens[1]);
    // The new view loads first, then both will events come before both did events, with the old
    // screen ahead of the new one in each pair.
    EXPECT_EQ(log, (Log{"Markets.viewDidLoad", "Home.viewWillDisappear", "Markets.viewWillAppear",
                        "Home.viewDidDisappear", "Markets.viewDidAppear"}));
    EXPECT_EQ(screens[0]->view()->superview(), nullptr);
    EXPECT_TRUE(button(1)->isSelected());
    EXPECT_FALSE(button(0)->isSelected());

    log.clear();
    tabs->setSelectedIndex(1);
    tabs->setSelectedIndex(7);
    EXPECT_TRUE(log.empty()) << "the same tab again, or one that does not exist, changes nothing";
    tabs->setSelectedViewController(screens[2]);
    EXPECT_EQ(tabs->selectedIndex(), 2u);
}

TEST_F(TabBarControllerTest, DelegateMayRefuseATappedTab) {
    auto delegate = std::make_shared<GuardingDelegate>(101);
    tabs->setDelegate(delegate);
    // Button 2 carries tag 101. The empty log shows that a refusal comes before the screen's view
    // is even loaded.
    driver->tap(*button(2));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(button(0)->isSelected());
    EXPECT_TRUE(delegate->selectedTags.empty());

    driver->tap(*button(1));
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(delegate->selectedTags, std::vector<int>{100});

    // Selecting in code is not the person's choice: nobody is asked.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    EXPECT_EQ(delegate->selectedTags, std::vector<int>{100});
}

TEST_F(TabBarControllerTest, ItemsShowTitlesBadgesAndDots) {
    window->layoutIfNeeded();
    EXPECT_EQ(button(1)->titleLabel()->text(), "Markets");
    EXPECT_TRUE(button(1)->badgeLabel()->isHidden());
    EXPECT_TRUE(button(1)->badgeDot()->isHidden());

    const auto& item = screens[1]->tabBarItem();
    item->setBadgeValue("3");
    item->setShowsBadgeDot(true);
    EXPECT_FALSE(button(1)->badgeLabel()->isHidden());
    EXPECT_EQ(button(1)->badgeLabel()->text(), "3");
    EXPECT_FALSE(button(1)->badgeDot()->isHidden());
    // Text and visibility change with the item at once, while the dot's size is read only after a
    // layout.
    window->layoutIfNeeded();
    EXPECT_EQ(button(1)->badgeDot()->frame().size, (ui::Size{8, 8}));

    item->setBadgeValue(std::nullopt);
    item->setShowsBadgeDot(false);
    EXPECT_TRUE(button(1)->badgeLabel()->isHidden());
    EXPECT_TRUE(button(1)->badgeDot()->isHidden());

    // A new item takes the old one's place in the bar.
    screens[2]->setTabBarItem(std::make_shared<ui::TabBarItem>("Positions", nullptr, nullptr, 101));
    EXPECT_EQ(button(2)->titleLabel()->text(), "Positions");
}

TEST_F(TabBarControllerTest, BarSitsAboveTheHomeIndicator) {
    window->layoutIfNeeded();
    // The bar spans 812 - 729 = 83 points, of which the buttons take the upper 49; three of them
    // share 375 as 125 each.
    EXPECT_EQ(tabs->tabBar()->frame(), Rect(0, 729, 375, 83));
    EXPECT_EQ(button(2)->frame(), Rect(250, 0, 125, 49));
    EXPECT_EQ(screens[0]->view()->frame(), Rect(0, 0, 375, 812)) << "the translucent bar lies over the screen";
    EXPECT_EQ(screens[0]->safeAreaInsets().bottom, 83);

    // A copy, so the change reaches the bar only through setStandardAppearance(). Either way the
    // uncovered area ends at 729: with a translucent bar through an inset of 83, with an opaque
    // one through a shorter view and no inset.
    auto opaque = tabs->tabBar()->standardAppearance();
    opaque.translucent = false;
    tabs->tabBar()->setStandardAppearance(opaque);
    window->layoutIfNeeded();
    EXPECT_EQ(screens[0]->view()->frame(), Rect(0, 0, 375, 729));
    EXPECT_EQ(screens[0]->safeAreaInsets().bottom, 0);
}

TEST_F(TabBarControllerTest, ReplacingTheTabsKeepsThoseThatStay) {
    auto extra = screen("Me");
    log.clear();
    tabs->setViewControllers({screens[0], extra});
    // Departures come before arrivals, and Home has no entry because it stays a child throughout.
    EXPECT_EQ(log, (Log{"Markets.willMoveToNone", "Markets.didMoveToNone", "Trade.willMoveToNone",
                        "Trade.didMoveToNone", "Me.willMoveToParent", "Me.didMoveToParent"}));
    EXPECT_EQ(tabs->tabBar()->buttons().size(), 2u);
    EXPECT_EQ(tabs->childViewControllers().size(), 2u);
    EXPECT_EQ(tabs->selectedViewController(), screens[0]);
}

}  // namespace
