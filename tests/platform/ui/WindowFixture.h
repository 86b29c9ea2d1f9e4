#pragma once

#include "LoggingScreen.h"
#include "support/ManualClockTest.h"
#include "ui/controller/ViewController.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <memory>
#include <string>
#include <vector>

// A shown key window on the manual clock, with a log for LoggingScreens and
// a driver for fingers and keys. The screen goes back to its defaults after
// each test, whichever way the test turned it.
class WindowFixture : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        ui::Screen::main().restoreDefaults();
        window = std::make_shared<ui::Window>();
        driver = std::make_unique<ui::EventDriver>(window->touchDispatcher());
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        ui::Screen::main().restoreDefaults();
        ManualClockTest::TearDown();
    }

    std::shared_ptr<LoggingScreen> screen(const std::string& name) {
        return std::make_shared<LoggingScreen>(name, log);
    }
    // Shows root in the window and starts the log afresh.
    void show(const std::shared_ptr<ui::ViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        log.clear();
    }

    std::vector<std::string> log;
    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::EventDriver> driver;
};
