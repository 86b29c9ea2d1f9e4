/*
 * Finds screens by walking down the containers. The lookup without a receiver starts at the key
 * window's root and alternates two moves, down through stacks and tabs and then on to a presented
 * screen, until nothing more is presented. A missing window, root or container gives null.
 */
#include "Extension/UIViewController+SYWDsiplayVC.h"

#include "ui/controller/TabBarController.h"
#include "ui/window/Application.h"
#include "ui/window/Window.h"

std::shared_ptr<ui::NavigationController> zt_navigationController(const std::shared_ptr<ui::ViewController>& receiver) {
    if (!receiver) return nullptr;
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(receiver)) return navigation;
    return receiver->navigationController();
}

std::shared_ptr<ui::ViewController> zt_topViewController(const std::shared_ptr<ui::ViewController>& receiver) {
    if (const auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(receiver)) {
        return zt_topViewController(navigation->topViewController());
    }
    if (const auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(receiver)) {
        return zt_topViewController(tabs->selectedViewController());
    }
    // Null ends here too: both casts of a null pointer give null, so an empty container yields
    // null.
    return receiver;
}

std::shared_ptr<ui::ViewController> zt_topViewController() {
    auto found = zt_topViewController(zt_appRootViewController());
    while (found) {
        const auto presented = found->presentedViewController();
        if (!presented) break;
        // The presented screen may itself be a container, so it is descended into before the next
        // round looks for a screen over it.
        found = zt_topViewController(presented);
    }
    return found;
}

std::shared_ptr<ui::ViewController> zt_appRootViewController() {
    const auto window = ui::Application::shared().keyWindow();
    return window ? window->rootViewController() : nullptr;
}

std::shared_ptr<ui::NavigationController> zt_appTabSelectNavController() {
    const auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(zt_appRootViewController());
    if (!tabs) return nullptr;
    return std::dynamic_pointer_cast<ui::NavigationController>(tabs->selectedViewController());
}
