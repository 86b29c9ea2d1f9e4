#include "host/GtkHost.h"
#include "platform/host/TestDisplay.h"
#include "host/RootViewSurface.h"
#include "core/RunLoop.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/event/TapGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <memory>
#include <utility>

// Last: the X headers define macros (None, Bool, Status) that others' names would meet.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/x11/gdkx.h>

namespace {

// Opens a real window; CI runs the tests under a virtual display.
TEST(GtkHostTest, OpensDrawsTakesAClickRedrawsAndCloses) {
    if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";

    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    root->setBackgroundColor(ui::Color::white());
    auto button = std::make_shared<ui::View>(ui::Rect{100, 100, 80, 40});
    int taps = 0;
    ui::ViewGestureRecognizers::add(
        button, std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++taps; }));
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

    // While the window is open, links leave through the desktop, which
    // takes no text-message link; closed, the recorded stand-in answers.
    auto& application = ui::Application::shared();
    const auto schemes = application.openableSchemes();
    application.setOpenableSchemes({"sms"});
    EXPECT_FALSE(application.openURL("sms:+441234"));
    gtkHost.close();
    EXPECT_FALSE(gtkHost.isOpen());
    EXPECT_TRUE(application.openURL("sms:+441234"));
    application.setOpenableSchemes(schemes);
    application.clearOpenedURLs();
    EXPECT_EQ(gtkHost.run(), 0);
}


// Presses and lets go the primary button of the X server's pointer over a
// point of the screen widget, as a person's mouse does: the click reaches
// the host through GTK's own event path.
bool clickThroughTheDisplay(GtkWidget* screenWidget, ui::Point point) {
    GdkDisplay* display = gtk_widget_get_display(screenWidget);
    if (!GDK_IS_X11_DISPLAY(display)) return false;
    GtkNative* native = gtk_widget_get_native(screenWidget);
    double x = 0;
    double y = 0;
    if (!gtk_widget_translate_coordinates(screenWidget, GTK_WIDGET(native), point.x, point.y, &x, &y)) return false;
    double surfaceX = 0;
    double surfaceY = 0;
    gtk_native_get_surface_transform(native, &surfaceX, &surfaceY);
    GdkSurface* surface = gtk_native_get_surface(native);
    const int scale = gdk_surface_get_scale_factor(surface);
    Display* xDisplay = gdk_x11_display_get_xdisplay(display);
    int rootX = 0;
    int rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(xDisplay, gdk_x11_surface_get_xid(surface), DefaultRootWindow(xDisplay),
                          static_cast<int>(std::lround((x + surfaceX) * scale)),
                          static_cast<int>(std::lround((y + surfaceY) * scale)), &rootX, &rootY, &child);
    XTestFakeMotionEvent(xDisplay, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(xDisplay, 1, True, CurrentTime);
    XTestFakeButtonEvent(xDisplay, 1, False, CurrentTime);
    XFlush(xDisplay);
    return true;
}

TEST(GtkHostTest, AClickOnTheDisplayTapsTheViewUnderThePointer) {
    if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";
    if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) GTEST_SKIP() << "clicks are made through an X server";

    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    root->setBackgroundColor(ui::Color::white());
    int left = 0;
    int right = 0;
    for (auto [x, taps] : {std::pair{40.0, &left}, std::pair{240.0, &right}}) {
        auto button = std::make_shared<ui::View>(ui::Rect{x, 600, 90, 60});
        ui::ViewGestureRecognizers::add(button, std::make_shared<ui::TapGestureRecognizer>(
                                                    [taps = taps](ui::GestureRecognizer&) { ++*taps; }));
        root->addSubview(button);
    }
    host::RootViewSurface surface(root);
    host::GtkHost gtkHost(surface);
    ASSERT_TRUE(gtkHost.open());
    ASSERT_TRUE(core::runUntil([&] { return gtkHost.framesDrawn() > 0; }, 10000));

    // Low on the screen and to the right, so that the point's way from the
    // display to the screen's coordinates matters on both axes.
    // A loaded X server may drop a click that comes before the new window is
    // ready for it, so the click is made again until one arrives; a late
    // earlier click may then tap twice, which still lands on the right view.
    const ui::Point onRight = gtkHost.viewport().toWidget({285, 630, 0, 0}).origin;
    bool tapped = false;
    for (int attempt = 0; attempt < 5 && !tapped; ++attempt) {
        ASSERT_TRUE(clickThroughTheDisplay(gtkHost.screenWidget(), onRight));
        tapped = core::runUntil([&] { return right > 0; }, 3000);
    }
    EXPECT_TRUE(tapped);
    EXPECT_EQ(left, 0);

    gtkHost.close();
    EXPECT_EQ(gtkHost.run(), 0);
}

// The window asks for frames only while something changes or animates.
TEST(GtkHostTest, TheFrameClockRestsWhileNothingChanges) {
    if (!TestDisplay::open()) GTEST_SKIP() << "no display can be opened";

    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
    root->setBackgroundColor(ui::Color::white());
    auto price = std::make_shared<ui::View>(ui::Rect{20, 200, 200, 40});
    root->addSubview(price);
    host::RootViewSurface surface(root);
    host::GtkHost gtkHost(surface);
    ASSERT_TRUE(gtkHost.open());
    ASSERT_TRUE(core::runUntil([&] { return gtkHost.framesDrawn() > 0; }, 10000));
    EXPECT_TRUE(core::runUntil([&] { return !gtkHost.isTicking(); }, 5000));

    // A change starts the clock, is drawn, and the clock rests again.
    int drawn = gtkHost.framesDrawn();
    price->setBackgroundColor(ui::Color::rgba(0, 0.6, 0));
    EXPECT_TRUE(gtkHost.isTicking());
    EXPECT_TRUE(core::runUntil([&] { return gtkHost.framesDrawn() > drawn; }, 5000));
    EXPECT_TRUE(core::runUntil([&] { return !gtkHost.isTicking(); }, 5000));

    // An animation keeps it going until the animation ends.
    drawn = gtkHost.framesDrawn();
    ui::BasicAnimation fade("opacity");
    fade.fromValue = 0.0;
    fade.duration = 0.3;
    price->layer()->addAnimation(fade, "fade");
    EXPECT_TRUE(core::runUntil([&] { return gtkHost.framesDrawn() > drawn + 2; }, 5000));
    EXPECT_TRUE(core::runUntil([&] { return !gtkHost.isTicking(); }, 5000));
    gtkHost.close();
}

}  // namespace
