#pragma once

#include "ui/controller/NavigationController.h"

#include <memory>
#include <vector>

// The navigation controller around every tab's root screen: it keeps its
// screens in portrait, brings the tab bar back when popping to the root, and
// lets the top screen refuse the back button.
class PXMNAVC : public ui::NavigationController {
public:
    PXMNAVC() = default;

    // Animated, the top screen stops hiding the tab bar first, so that the
    // bar is in place while the screens slide.
    std::vector<std::shared_ptr<ui::ViewController>> popToRootViewController(bool animated) override;

    // The top screen may keep itself on screen (BackButtonHandlerProtocol).
    bool navigationBarShouldPopItem(ui::NavigationBar& bar, const ui::NavigationItem& item) override;

    bool shouldAutorotate() const override { return false; }
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return ui::InterfaceOrientationMask::portrait;
    }
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return ui::InterfaceOrientation::portrait;
    }
};
