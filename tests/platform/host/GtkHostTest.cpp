#include "host/GtkHost.h"
#include "platform/host/TestDisplay.h"
#include "host/RootViewSurface.h"
#include "core/RunLoop.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens a real window; CI runs the tests under a virtual display.
TEST(GtkHostTest, OpensDrawsTakesAClickRedrawsAndCloses) {
    if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";

    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    root->setBackgroundColor(ui::Color::white());
    auto button = std::make_shared<ui::View>(ui::Rect{100, 100, 80, 40});
    int taps = 0;
    ui::ViewGestureRecognizers::add(button,
                                    std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++taps; }));
    root->addSubview(button);
    host::RootViewSurface surface(root);

    host::GtkHost gtkHost(surface);
    ASSERT_TRUE(gtkHost.open());
    ASSERT_TRUE(core::runUntil([&] { return gtkHost.framesDrawn() > 0; }, 10000));

    // A click on the button's middle, in the window's coordinates.
    const ui::Point middle = gtkHost.viewport().toWidget({140, 120, 0, 0}).origin;
    gtkHost.touchInput().pointerPressed(middle);
    gtkHost.touchInput().pointerReleased(middle);
    EXPECT_TRUE(core::runUntil([&] { return taps == 1; }, 2000));

    // A click beside it is not a tap on it.
    const ui::Point beside = gtkHost.viewport().toWidget({20, 20, 0, 0}).origin;
    gtkHost.touchInput().pointerPressed(beside);
    gtkHost.touchInput().pointerReleased(beside);

    // A change to what shows is drawn on a following frame.
    const int drawn = gtkHost.framesDrawn();
    button->setBackgroundColor(ui::Color::rgba(1, 0, 0));
    EXPECT_TRUE(core::runUntil([&] { return gtkHost.framesDrawn() > drawn; }, 5000));
    EXPECT_EQ(taps, 1);

    gtkHost.close();
    EXPECT_FALSE(gtkHost.isOpen());
    EXPECT_EQ(gtkHost.run(), 0);
}

}  // namespace
