/*
 * Keeps a row of child screens, one of which has its view in the tree, together with the tab bar.
 * Taps go through tabTapped, which asks the delegate, while code calls setSelectedIndex directly;
 * both end in show, which swaps the views and drives the appearance calls. Until the view is
 * loaded, changes reach only tabs_ and selectedIndex_, and loadView applies them. selectedIndex_
 * is the wanted tab and shown_ the screen in place, so the index must be set before show runs.
 */
#include "ui/controller/TabBarController.h"

#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/view/View.h"
#include "ui/window/Window.h"

#include <algorithm>

namespace ui {

namespace {

// The views of a screen and of the screens inside it lay out again (their
// safe areas follow the tab bar).
void relayoutScreens(const ViewController& controller) {
    if (const auto view = controller.viewIfLoaded()) view->setNeedsLayout();
    for (const auto& child : controller.childViewControllers()) relayoutScreens(*child);
}

}  // namespace

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers) {
    // The whole list is checked before anything changes, so a refused list leaves the old tabs in
    // place. Null entries, duplicates, this controller or a container of it, children of another
    // parent and presented screens are refused. A screen whose parent is already this controller
    // passes, which lets a tab stay.
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const auto& controller = controllers[i];
        const bool repeated = std::find(controllers.begin(), controllers.begin() + static_cast<long>(i),
                                        controller) != controllers.begin() + static_cast<long>(i);
        const auto parent = controller ? controller->parentViewController() : nullptr;
        if (!controller || repeated || sitsIn(*controller) || (parent && parent.get() != this) ||
            controller->presenting_.lock()) {
            core::Log::warning("TabBarController", "the tabs hold a screen twice or one shown elsewhere");
            return;
        }
    }
    for (const auto& old : std::vector(tabs_)) {
        if (std::ranges::find(controllers, old) != controllers.end()) continue;
        old->willMoveToParentViewController(nullptr);
        old->removeFromParentViewController();
    }
    const auto previous = std::move(tabs_);
    tabs_ = std::move(controllers);
    for (const auto& tab : tabs_) {
        if (std::ranges::find(previous, tab) != previous.end()) continue;
        addChildViewController(tab);
        tab->didMoveToParentViewController(this);
    }
    // The index is kept, not the screen: with index 1 selected, replacing [A, B] by [B, A] selects
    // A. Going from three tabs at index 2 to two tabs selects 0.
    if (selectedIndex_ >= tabs_.size()) selectedIndex_ = 0;
    tabBarItemsDidChange();
    // If the shown screen was removed above, shown_ still holds it, and show takes its view out.
    show(selectedIndex_);
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    return selectedIndex_ < tabs_.size() ? tabs_[selectedIndex_] : nullptr;
}

void TabBarController::setSelectedIndex(std::size_t index) {
    if (index >= tabs_.size()) return;
    selectedIndex_ = index;
    show(index);
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
    const auto found = std::ranges::find(tabs_, controller);
    if (found != tabs_.end()) setSelectedIndex(static_cast<std::size_t>(found - tabs_.begin()));
}

void TabBarController::tabTapped(std::size_t index) {
    if (index >= tabs_.size()) return;
    const auto controller = tabs_[index];
    const auto delegate = delegate_.lock();
    // Asked even for the tab already selected. A refusal leaves the index and the screen as they
    // were.
    if (delegate && !delegate->shouldSelectViewController(*this, *controller)) return;
    setSelectedIndex(index);
    if (delegate) delegate->didSelectViewController(*this, *controller);
}

void TabBarController::show(std::size_t index) {
    if (tabBar_) tabBar_->setSelectedIndex(index);
    if (!isViewLoaded()) return;
    const auto next = index < tabs_.size() ? tabs_[index] : nullptr;
    if (next == shown_) return;
    const auto previous = shown_;
    const bool onScreen =
        appearanceState() == AppearanceState::appeared || appearanceState() == AppearanceState::appearing;
    if (next) view()->insertSubviewBelow(next->view(), tabBar_.get());
    // Set before updateTabBarVisibility, which may lay out at once and places the view of shown_.
    shown_ = next;
    updateTabBarVisibility();
    if (onScreen) {
        if (previous) previous->beginAppearanceTransition(false, false);
        if (next) next->beginAppearanceTransition(true, false);
    }
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    // The old view leaves after the new one is laid out and before the end calls, so
    // viewDidDisappear finds it already out of the tree.
    if (previous && previous->viewIfLoaded()) previous->viewIfLoaded()->removeFromSuperview();
    if (onScreen) {
        if (previous) previous->endAppearanceTransition();
        if (next) next->endAppearanceTransition();
    }
    if (const auto window = this->window()) window->updateStatusBarAppearance();
}

void TabBarController::tabBarItemsDidChange() {
    if (!tabBar_) return;
    std::vector<std::shared_ptr<TabBarItem>> items;
    for (const auto& tab : tabs_) items.push_back(tab->tabBarItem());
    tabBar_->setItems(std::move(items));
    tabBar_->setSelectedIndex(selectedIndex_);
}

const std::shared_ptr<TabBar>& TabBarController::tabBar() {
    loadViewIfNeeded();
    return tabBar_;
}

void TabBarController::loadView() {
    ViewController::loadView();
    tabBar_ = std::make_shared<TabBar>();
    const auto weakSelf = core::weakSelf(this);
    // The controller owns the bar and the bar keeps this handler, so a strong capture would be a
    // cycle that frees neither.
    tabBar_->setSelectionHandler([weakSelf](std::size_t index) {
        if (const auto self = weakSelf.lock()) self->tabTapped(index);
    });
    view()->addSubview(tabBar_);
    tabBarItemsDidChange();
    show(selectedIndex_);
}

// The tab bar

bool TabBarController::tabBarShows() const {
    const auto navigation = std::dynamic_pointer_cast<NavigationController>(selectedViewController());
    return !(navigation && navigation->hidesBottomBar());
}

void TabBarController::updateTabBarVisibility() {
    if (!tabBar_) return;
    const bool shows = tabBarShows();
    if (tabBar_->isHidden() == !shows) return;
    tabBar_->setHidden(!shows);
    layoutChildViews();
    relayoutScreens(*this);
}

double TabBarController::tabBarHeight() const { return TabBar::kHeight + safeAreaInsets().bottom; }

void TabBarController::layoutChildViews() {
    if (!tabBar_) return;
    const Rect area = view()->bounds();
    const double height = tabBarHeight();
    tabBar_->setFrame({0, area.height() - height, area.width(), height});
    view()->bringSubviewToFront(tabBar_.get());
    if (!shown_) return;
    // In an area 800 high with a bar of 80, an opaque bar leaves the screen 720; a hidden or
    // translucent one leaves it all 800, and the screen runs underneath.
    const bool coversContent = !tabBar_->isHidden() && !tabBar_->isTranslucent();
    shown_->view()->setFrame({0, 0, area.width(), coversContent ? area.height() - height : area.height()});
}

Rect TabBarController::safeRectForChild(const ViewController& child) const {
    (void)child;
    Rect safe = safeRectInWindow();
    if (!tabBar_ || tabBar_->isHidden()) return safe;
    // In window coordinates, like the safe rect. With this view ending at 800, a bar of 80 and a
    // safe rect from 20 to 770, barTop is 720 and the safe height becomes 700. A bar taller than
    // the safe rect gives 0, not a negative height.
    const double barTop = rectInWindow().maxY() - tabBarHeight();
    if (barTop < safe.maxY()) safe.size.height = std::max(0.0, barTop - safe.minY());
    return safe;
}

std::shared_ptr<ViewController> TabBarController::childViewControllerForStatusBarStyle() const {
    return selectedViewController();
}

std::shared_ptr<ViewController> TabBarController::childViewControllerForStatusBarHidden() const {
    return selectedViewController();
}

}  // namespace ui
