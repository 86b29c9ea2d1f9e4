#pragma once

#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

#include <memory>

// The simple screen lookups: through navigation stacks, tabs and presented
// screens, from a screen or from the key window.

// The screen itself when it is a navigation controller, else the navigation
// stack that holds it; none outside any.
std::shared_ptr<ui::NavigationController> zt_navigationController(const std::shared_ptr<ui::ViewController>& receiver);
// Down through containers: a navigation controller's top screen, a tab bar
// controller's selected screen, at any depth; any other screen is its own
// answer. None when a container shows nothing.
std::shared_ptr<ui::ViewController> zt_topViewController(const std::shared_ptr<ui::ViewController>& receiver);
// The screen on top of everything: the previous lookup from the key window's
// root, repeated on each screen presented over the one found. None without a
// key window or root.
std::shared_ptr<ui::ViewController> zt_topViewController();
// The key window's root screen, or none.
std::shared_ptr<ui::ViewController> zt_appRootViewController();
// The navigation stack of the selected tab, when the root is a tab bar
// controller whose selected screen is a navigation controller; else none.
std::shared_ptr<ui::NavigationController> zt_appTabSelectNavController();
