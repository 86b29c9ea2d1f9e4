#pragma once

#include "Business/Other/Launch/NewbieGuide/PXMNewNewbieGuideViewController.h"
#include "support/ManualClockTest.h"
#include "ui/event/EventDriver.h"
#include "ui/window/Application.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <memory>

// A shown key window of the default phone (375 x 812, a 44-point top and a
// 34-point bottom safe-area inset) on the manual clock, with a finger in
// window coordinates. Screen and orientation go back to their defaults after
// each test. The quotation guide counts as seen, so that a quote detail page
// shows uncovered; the guide's own tests clear its flag.
class KeyWindowTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        ui::Screen::main().restoreDefaults();
        PXMNewNewbieGuideViewController::markSeen();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        driver = std::make_unique<ui::EventDriver>(window->touchDispatcher());
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        ui::Application::shared().setInterfaceOrientation(ui::InterfaceOrientation::portrait);
        ui::Screen::main().restoreDefaults();
        ManualClockTest::TearDown();
    }

    std::shared_ptr<ui::Window> window;
    std::unique_ptr<ui::EventDriver> driver;
};

// Frames out of the constraint solver, to within rounding.
inline void expectRectNear(const ui::Rect& actual, const ui::Rect& expected) {
    constexpr double kTolerance = 1e-6;
    EXPECT_NEAR(actual.x(), expected.x(), kTolerance);
    EXPECT_NEAR(actual.y(), expected.y(), kTolerance);
    EXPECT_NEAR(actual.width(), expected.width(), kTolerance);
    EXPECT_NEAR(actual.height(), expected.height(), kTolerance);
}
