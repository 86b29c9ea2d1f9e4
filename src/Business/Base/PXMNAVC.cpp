/*
 * Adds two steps to the standard navigation controller: un-hiding the bottom bar before an
 * animated pop to the root, and passing the back-button question to overloaded_navigationBar.
 */
#include "Business/Base/PXMNAVC.h"

#include "Extension/UINavigationController+ShouldPopOnBackButton.h"

std::vector<std::shared_ptr<ui::ViewController>> PXMNAVC::popToRootViewController(bool animated) {
    if (animated) {
        // Done before the base call, since after the pop topViewController() would be the root.
        if (const auto top = topViewController()) top->setHidesBottomBarWhenPushed(false);
    }
    return ui::NavigationController::popToRootViewController(animated);
}

bool PXMNAVC::navigationBarShouldPopItem(ui::NavigationBar& bar, const ui::NavigationItem& item) {
    return overloaded_navigationBar(*this, bar, item);
}
