#pragma once

namespace ui {

class TabBarController;
class ViewController;

// Hears the person choose tabs, and may refuse a choice. Only taps on the
// tab bar ask; selecting in code does not. Every answer has a default;
// controllers hold their delegate weakly.
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;

    virtual bool shouldSelectViewController(TabBarController& tabBarController, ViewController& controller) {
        (void)tabBarController;
        (void)controller;
        return true;
    }
    // After the tapped tab shows (also when it was already selected).
    virtual void didSelectViewController(TabBarController& tabBarController, ViewController& controller) {
        (void)tabBarController;
        (void)controller;
    }
};

}  // namespace ui
