#pragma once

#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMBaseAlertSTVW.h"
#include "support/ManualClockTest.h"
#include "ui/controller/ViewController.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <memory>
#include <vector>

// A shown window with one plain screen on the manual clock, and the
// process-wide list of pop-ups emptied again after each test.
class PopupScreenFixture : public ManualClockTest {
protected:
    // Long enough for any pop-up transition to finish.
    static constexpr int64_t kTransitionMs = 500;

    void SetUp() override {
        ManualClockTest::SetUp();
        ui::Screen::main().restoreDefaults();
        makeWindow();
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        root.reset();
        // With the window gone nothing can be presented, so this only empties the list.
        while (!PXMBaseAlertGroup::shared().tasks().empty()) {
            PXMBaseAlertGroup::remove(PXMBaseAlertGroup::shared().tasks().front());
        }
        ui::Screen::main().restoreDefaults();
        ManualClockTest::TearDown();
    }

    // A new window at the screen's current size.
    void makeWindow() {
        window = std::make_shared<ui::Window>();
        driver = std::make_unique<ui::EventDriver>(window->touchDispatcher());
        root = std::make_shared<ui::ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }

    // The list's entries, as the pop-ups they are.
    static std::vector<std::shared_ptr<PXMBaseAlertSTVW>> tasks() {
        std::vector<std::shared_ptr<PXMBaseAlertSTVW>> popups;
        for (const auto& entry : PXMBaseAlertGroup::shared().tasks())
            popups.push_back(std::dynamic_pointer_cast<PXMBaseAlertSTVW>(entry));
        return popups;
    }

    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::EventDriver> driver;
    std::shared_ptr<ui::ViewController> root;
};
