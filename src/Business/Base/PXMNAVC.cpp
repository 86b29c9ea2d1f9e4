#include "Business/Base/PXMNAVC.h"

std::vector<std::shared_ptr<ui::ViewController>> PXMNAVC::popToRootViewController(bool animated) {
    if (animated) {
        if (const auto top = topViewController()) top->setHidesBottomBarWhenPushed(false);
    }
    return ui::NavigationController::popToRootViewController(animated);
}
