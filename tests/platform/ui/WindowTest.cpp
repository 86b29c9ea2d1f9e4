/*
 * Checks how the shared application picks a window for touches and typed text, what a window's
 * snapshot holds, and how links and state changes are answered. The fixture gives each test its
 * own window, but Application::shared() outlives them, so tests that set a delegate, an opener or
 * the openable schemes set them again before they end. Touches go in through the application, not
 * the fixture's driver: the driver is tied to one window's dispatcher and would bypass the choice
 * between windows. Completion answers for links arrive on the main run loop, so they are read only
 * after a drain.
 */
#include "EventTestViews.h"
#include "WindowFixture.h"

#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/controls/TextField.h"
#include "ui/view/View.h"
#include "ui/window/Application.h"
#include "ui/window/ApplicationDelegate.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ui::Application;
using ui::ApplicationState;
using ui::EdgeInsets;
using ui::InterfaceOrientation;
using ui::Rect;
using ui::Screen;
using ui::TouchPhase;
using ui::Window;
using Input = ui::TouchDispatcher::Input;
using Log = std::vector<std::string>;

class WindowTest : public WindowFixture {
protected:
    // Sends one tap through the application, with the manual clock moved 50 between down and up
    // and 400 afterwards, so that calls in a row are separated in time. The number in finger goes
    // up after the tap, so the next tap counts as a different finger.
    void tapScreenAt(ui::Point point) {
        Application::shared().sendTouches({Input{finger, TouchPhase::began, point}});
        advance(50);
        Application::shared().sendTouches({Input{finger, TouchPhase::ended, point}});
        ++finger;
        advance(400);
    }
    int finger = 1;
};

TEST_F(WindowTest, ScreenIsAPhoneUnlessSetOtherwise) {
    Screen& screen = Screen::main();
    EXPECT_EQ(screen.bounds(), Rect(0, 0, 375, 812));
    EXPECT_EQ(screen.scale(), 3);
    EXPECT_EQ(screen.safeAreaInsets(), (EdgeInsets{44, 0, 34, 0}));
    // A window made without a frame takes the screen's bounds, and its safe area follows the
    // screen's.
    EXPECT_EQ(window->frame(), Rect(0, 0, 375, 812));
    EXPECT_EQ(window->safeAreaInsets(), (EdgeInsets{44, 0, 34, 0}));

    // Turning swaps width and height. The 44 kept free at the top moves to both the left and the
    // right, and the bottom goes from 34 to 21.
    screen.setInterfaceOrientation(InterfaceOrientation::landscapeLeft);
    EXPECT_EQ(screen.bounds(), Rect(0, 0, 812, 375));
    EXPECT_EQ(screen.safeAreaInsets(), (EdgeInsets{0, 44, 21, 44}));
    screen.setInterfaceOrientation(InterfaceOrientation::portrait);

    // A phone without a sensor housing keeps nothing free when turned.
    screen.setPortraitSize({375, 667});
    screen.setPortraitSafeAreaInsets({20, 0, 0, 0});
    screen.setScale(2);
    // Size and insets were given for portrait, so the turn makes 375 by 667 into 667 by 375.
    screen.setInterfaceOrientation(InterfaceOrientation::landscapeRight);
    EXPECT_EQ(screen.bounds(), Rect(0, 0, 667, 375));
    EXPECT_EQ(screen.safeAreaInsets(), EdgeInsets{});
    // The frame comes from the bounds at the moment of construction, so this window is a landscape
    // one from the start.
    EXPECT_EQ(std::make_shared<Window>()->frame(), Rect(0, 0, 667, 375));
}

TEST_F(WindowTest, OverlayWindowAboveTheRootGetsTouchesFirst) {
    Log touches;
    auto root = screen("A");
    show(root);
    auto below = std::make_shared<TouchLogView>("root", touches, Rect(0, 0, 375, 812));
    root->view()->addSubview(below);

    // The overlay covers only y 100 to 200 of the screen. The banner's frame is in the overlay's
    // own coordinates and therefore starts at 0.
    auto overlay = std::make_shared<Window>(Rect(0, 100, 375, 100));
    overlay->setWindowLevel(Window::kLevelAlert);
    auto banner = std::make_shared<TouchLogView>("banner", touches, Rect(0, 0, 375, 100));
    overlay->view()->addSubview(banner);
    overlay->setHidden(false);
    // The list runs from the lowest window to the topmost, which is why back() below names the
    // window in front.
    EXPECT_EQ(Application::shared().windows(), (std::vector<std::shared_ptr<Window>>{window, overlay}));

    // The first tap at y 150 falls on the banner. The second at y 400 is outside the overlay and
    // goes through to the root. The third repeats the first point with the overlay hidden, so the
    // root gets it: two banner entries, then four from the root.
    tapScreenAt({50, 150});
    tapScreenAt({50, 400});
    overlay->setHidden(true);
    tapScreenAt({50, 150});
    EXPECT_EQ(touches, (Log{"banner.began", "banner.ended", "root.began", "root.ended", "root.began", "root.ended"}));

    // A lower level stays below, whatever the order of showing.
    overlay->setWindowLevel(-1);
    overlay->setHidden(false);
    EXPECT_EQ(Application::shared().windows().back(), window);
}

TEST_F(WindowTest, FingerStaysWithTheWindowItBeganIn) {
    Log touches;
    auto root = screen("A");
    show(root);
    root->view()->addSubview(std::make_shared<TouchLogView>("root", touches, Rect(0, 0, 375, 812)));
    auto overlay = std::make_shared<Window>(Rect(0, 0, 375, 100));
    overlay->setWindowLevel(Window::kLevelStatusBar);
    overlay->view()->addSubview(std::make_shared<TouchLogView>("bar", touches, Rect(0, 0, 375, 100)));
    overlay->setHidden(false);

    // The bar ends at y 100, and the finger moves from y 50 to y 500, where only the root view
    // lies. The shared number 9 makes the three calls one finger, so the move and the end still go
    // to the bar and the root logs nothing.
    Application::shared().sendTouches({Input{9, TouchPhase::began, {10, 50}}});
    Application::shared().sendTouches({Input{9, TouchPhase::moved, {10, 500}}});
    Application::shared().sendTouches({Input{9, TouchPhase::ended, {10, 500}}});
    EXPECT_EQ(touches, (Log{"bar.began", "bar.moved", "bar.ended"}));
}

TEST_F(WindowTest, KeyWindowTakesTextAndHandsItBackWhenHidden) {
    auto root = screen("A");
    show(root);
    auto field = std::make_shared<ui::TextField>(Rect(20, 100, 200, 30));
    root->view()->addSubview(field);
    // Being the key window is not enough: without a first responder in it, the text is refused and
    // the call returns false.
    EXPECT_FALSE(Application::shared().insertText("x")) << "nothing takes text yet";
    ASSERT_TRUE(field->becomeFirstResponder());

    auto other = std::make_shared<Window>();
    other->setWindowLevel(Window::kLevelAlert);
    // The second window takes the key status without a first responder of its own. Hiding it gives
    // the status back to the first window, whose field is still first responder, so the text below
    // reaches it without another becomeFirstResponder.
    other->makeKeyAndVisible();
    EXPECT_TRUE(other->isKeyWindow());
    EXPECT_FALSE(window->isKeyWindow());
    other->setHidden(true);
    EXPECT_TRUE(window->isKeyWindow());

    EXPECT_TRUE(Application::shared().insertText("EURUSD"));
    EXPECT_TRUE(Application::shared().deleteBackward());
    EXPECT_EQ(field->text(), "EURUS");
}

TEST_F(WindowTest, SnapshotShowsTheScreen) {
    auto root = screen("A");
    show(root);
    root->view()->setBackgroundColor(ui::Color::white());
    auto block = std::make_shared<ui::View>(Rect(0, 0, 100, 50));
    block->setBackgroundColor(ui::Color::rgb255(229, 27, 29));
    root->view()->addSubview(block);

    // A scale of 1 gives one pixel per point, hence 375 by 812, although the screen's own scale is
    // 3.
    const auto image = window->snapshot(1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 375);
    EXPECT_EQ(image->pixelHeight(), 812);
    // The block covers the top left 100 by 50 points, so pixel (10, 10) lies in it and (200, 400)
    // on the white background.
    const auto red = image->colorAtPixel(10, 10);
    const auto white = image->colorAtPixel(200, 400);
    ASSERT_TRUE(red && white);
    // Channels run from 0 to 1, so 229 becomes about 0.898. The tolerance of 0.01 allows for
    // roughly two and a half steps of 255.
    EXPECT_NEAR(red->red, 229 / 255.0, 0.01);
    EXPECT_NEAR(red->green, 27 / 255.0, 0.01);
    EXPECT_NEAR(white->green, 1, 0.01);

    TemporaryFolder folder;
    const auto file = folder.path() / "screen.png";
    EXPECT_TRUE(window->writePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // The folder "missing" was never made, so the write has to report failure and not create the
    // path.
    EXPECT_FALSE(window->writePng(folder.path() / "missing" / "screen.png"));
}

// Records the links and state changes it hears about.
class RecordingAppDelegate : public ui::ApplicationDelegate {
public:
    // Notes the link before judging it, so refused links are in events too. The result is what
    // handleOpenURL gives back to its caller.
    bool openURL(Application&, const std::string& url) override {
        events.push_back("open " + url);
        return url.starts_with("vexlin://");
    }
    void applicationDidBecomeActive(Application&) override { events.push_back("didBecomeActive"); }
    void applicationWillResignActive(Application&) override { events.push_back("willResignActive"); }
    void applicationDidEnterBackground(Application&) override { events.push_back("didEnterBackground"); }
    void applicationWillEnterForeground(Application&) override { events.push_back("willEnterForeground"); }
    Log events;
};

TEST_F(WindowTest, ApplicationOpensOnlyAllowedLinks) {
    Application& app = Application::shared();
    app.clearOpenedURLs();
    // An empty optional means that no answer has come yet, which a plain bool could not tell from
    // a refusal.
    std::vector<std::optional<bool>> results(3);
    app.openURL("https://example.com/help", [&](bool ok) { results[0] = ok; });
    app.openURL("file:///etc/passwd", [&](bool ok) { results[1] = ok; });
    app.openURL("not a url", [&](bool ok) { results[2] = ok; });
    // This asks whether the optional is empty, not whether the answer was false. After the drain
    // the same entry holds true.
    EXPECT_FALSE(results[0]) << "the answer comes on the loop";
    core::RunLoop::main().drain();
    EXPECT_EQ(results, (std::vector<std::optional<bool>>{true, false, false}));
    EXPECT_EQ(app.openedURLs(), Log{"https://example.com/help"});
    // Schemes are compared without regard to case, here in the link and below in the list of
    // schemes.
    EXPECT_TRUE(app.canOpenURL("TEL:+441234"));
    EXPECT_FALSE(app.canOpenURL("javascript:alert(1)"));

    // The new list replaces the old one and does not add to it, so https is refused until the list
    // is set again.
    app.setOpenableSchemes({"WhatsApp"});
    EXPECT_TRUE(app.canOpenURL("whatsapp://send"));
    EXPECT_FALSE(app.canOpenURL("https://example.com"));
    app.setOpenableSchemes({"http", "https", "tel", "mailto", "sms", "itms-apps"});

    auto delegate = std::make_shared<RecordingAppDelegate>();
    app.setDelegate(delegate);
    EXPECT_TRUE(app.handleOpenURL("vexlin://qzr/home"));
    EXPECT_FALSE(app.handleOpenURL("https://example.com"));
    app.setDelegate(nullptr);
    app.clearOpenedURLs();
}

// The answer is the opener's: a link it cannot hand to a program is no
// success, and without an opener (headless, tests) the record stands in.
TEST_F(WindowTest, ApplicationAnswersWhatTheOpenerDid) {
    Application& app = Application::shared();
    app.clearOpenedURLs();
    Log offered;
    // The opener holds a reference to the local offered, so it has to be removed before this test
    // returns.
    app.setURLOpener([&](const std::string& url) {
        offered.push_back(url);
        return url == "https://example.com/ok";
    });
    std::vector<std::optional<bool>> told(3);
    // The result is returned at once and also told to the completion, which hears it only when the
    // loop is drained.
    EXPECT_TRUE(app.openURL("https://example.com/ok", [&](bool ok) { told[0] = ok; }));
    EXPECT_FALSE(app.openURL("https://example.com/nobody", [&](bool ok) { told[1] = ok; }));
    EXPECT_FALSE(app.openURL("file:///etc/passwd", [&](bool ok) { told[2] = ok; }));
    core::RunLoop::main().drain();
    EXPECT_EQ(told, (std::vector<std::optional<bool>>{true, false, false}));
    EXPECT_EQ(offered, (Log{"https://example.com/ok", "https://example.com/nobody"})) << "a refused scheme never reaches it";

    app.setURLOpener(nullptr);
    EXPECT_TRUE(app.openURL("mailto:help@example.com"));
    // The record keeps each link whose scheme is allowed, even the one the opener turned down. The
    // file link is missing because its scheme was refused first.
    EXPECT_EQ(app.openedURLs(), (Log{"https://example.com/ok", "https://example.com/nobody", "mailto:help@example.com"}));
    app.clearOpenedURLs();
}

TEST_F(WindowTest, ApplicationStateMovesStepByStep) {
    Application& app = Application::shared();
    auto delegate = std::make_shared<RecordingAppDelegate>();
    app.setDelegate(delegate);
    Log posted;
    auto token = core::NotificationCenter::defaultCenter().addObserver(
        "", &app, [&](const core::Notification& notification) { posted.push_back(notification.name); });

    // Three calls give five events, since no step is skipped. From inactive, becoming active is
    // one event; going to the background first resigns active; coming back first enters the
    // foreground. The delegate and the notifications must tell the same order.
    app.setApplicationState(ApplicationState::active);
    app.setApplicationState(ApplicationState::background);
    app.setApplicationState(ApplicationState::active);
    EXPECT_EQ(delegate->events, (Log{"didBecomeActive", "willResignActive", "didEnterBackground",
                                     "willEnterForeground", "didBecomeActive"}));
    EXPECT_EQ(posted, (Log{Application::kDidBecomeActiveNotification, Application::kWillResignActiveNotification,
                           Application::kDidEnterBackgroundNotification,
                           Application::kWillEnterForegroundNotification, Application::kDidBecomeActiveNotification}));
    // Leaves the shared application inactive, the state from which the first call above yields
    // didBecomeActive alone.
    app.setApplicationState(ApplicationState::inactive);
    app.setDelegate(nullptr);
}

}  // namespace
