#pragma once

#include <memory>

namespace ui {

class NavigationController;
class ViewController;
class ViewControllerAnimatedTransitioning;

enum class NavigationControllerOperation { none, push, pop };

// Hears a navigation controller change its top screen, and may animate the
// change its own way. Every answer has a default; controllers hold their
// delegate weakly.
class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;

    // Before the screen's transition starts, and after it has finished.
    virtual void willShowViewController(NavigationController& navigationController, ViewController& controller,
                                        bool animated) {
        (void)navigationController;
        (void)controller;
        (void)animated;
    }
    virtual void didShowViewController(NavigationController& navigationController, ViewController& controller,
                                       bool animated) {
        (void)navigationController;
        (void)controller;
        (void)animated;
    }
    // An animator for an animated push or pop; none keeps the sideways slide.
    // The back swipe always follows the finger and asks nothing.
    virtual std::shared_ptr<ViewControllerAnimatedTransitioning> animationController(
        NavigationController& navigationController, NavigationControllerOperation operation,
        ViewController& fromController, ViewController& toController) {
        (void)navigationController;
        (void)operation;
        (void)fromController;
        (void)toController;
        return nullptr;
    }
};

}  // namespace ui
