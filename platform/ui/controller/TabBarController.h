#pragma once

#include "ui/controller/TabBarControllerDelegate.h"
#include "ui/controller/ViewController.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace ui {

class TabBar;

// Screens side by side behind a tab bar: the selected one shows, and a tap
// on a tab selects another (unless the delegate refuses). Every tab's
// screen is a child; each tab shows its screen's tab bar item. Switching
// tabs moves the two screens through the appearance cycle: the old one's
// viewWillDisappear, the new one's viewWillAppear, then their did calls.
class TabBarController : public ViewController {
public:
    static constexpr std::size_t kNoSelection = std::numeric_limits<std::size_t>::max();

    TabBarController() = default;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
    // The selection stays on the same index when it is still there, else the first tab.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers);

    // kNoSelection with no tabs.
    std::size_t selectedIndex() const { return tabs_.empty() ? kNoSelection : selectedIndex_; }
    // An index out of range changes nothing.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<ViewController> selectedViewController() const;
    // A screen that is not one of the tabs changes nothing.
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

    const std::shared_ptr<TabBar>& tabBar();

    std::shared_ptr<TabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    // Shows or hides the tab bar for the selected tab: a navigation
    // controller there may want it hidden (hidesBottomBarWhenPushed).
    void updateTabBarVisibility();

    void loadView() override;
    std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const override;
    std::shared_ptr<ViewController> childViewControllerForStatusBarHidden() const override;

protected:
    void layoutChildViews() override;
    Rect safeRectForChild(const ViewController& child) const override;

private:
    friend class ViewController;

    // A tab was tapped.
    void tabTapped(std::size_t index);
    // Puts the selected screen's view in place, taking the other's out.
    void show(std::size_t index);
    void tabBarItemsDidChange();
    double tabBarHeight() const;
    bool tabBarShows() const;

    std::vector<std::shared_ptr<ViewController>> tabs_;
    std::size_t selectedIndex_ = 0;
    std::shared_ptr<ViewController> shown_;
    std::shared_ptr<TabBar> tabBar_;
    std::weak_ptr<TabBarControllerDelegate> delegate_;
};

}  // namespace ui
