#pragma once

#include "ui/controller/InterfaceOrientation.h"
#include "ui/controller/StatusBarStyle.h"
#include "ui/event/TouchDispatcher.h"
#include "ui/graphics/Geometry.h"
#include "ui/graphics/Image.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class GraphicsContext;
class View;
class ViewController;

// A surface on the screen with a tree of views: the root screen's view and
// the views of the screens presented over it, plus whatever else is added to
// view(). Windows stack by level (overlays above the application's window)
// and the key window receives text input. Windows start hidden; a shown
// window takes part in the application's list (Application::windows()).
//
// For a host (a desktop window, or headless tests) a window is drawn with
// render(), takes fingers with sendTouches() in its own coordinates (the
// application routes screen touches between windows) and typed text with
// insertText() and deleteBackward().
class Window : public std::enable_shared_from_this<Window> {
public:
    static constexpr double kLevelNormal = 0;
    static constexpr double kLevelStatusBar = 1000;
    static constexpr double kLevelAlert = 2000;

    // The whole screen.
    Window();
    // In screen coordinates.
    explicit Window(const Rect& frame);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window whose tree holds view, if any.
    static std::shared_ptr<Window> ofView(const View& view);

    // Geometry. A window as large as the screen follows it when the interface turns.
    Rect frame() const { return frame_; }
    void setFrame(const Rect& frame);
    Rect bounds() const { return {0, 0, frame_.width(), frame_.height()}; }
    // The top of the window's tree, as large as the window.
    const std::shared_ptr<View>& view() const { return view_; }
    // The screen's safe-area insets where they reach into the window.
    EdgeInsets safeAreaInsets() const;

    // The root screen's view fills the window; a new root replaces the old
    // one (and what the old one presented), moving both through the
    // appearance cycle while the window shows.
    const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
    void setRootViewController(std::shared_ptr<ViewController> root);

    void makeKeyAndVisible();
    void makeKeyWindow();
    bool isKeyWindow() const;
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    // Higher levels show above lower ones; among equals, the last shown is on top.
    double windowLevel() const { return level_; }
    void setWindowLevel(double level) { level_ = level; }

    // The status bar as the screen on top wants it, updated on each
    // transition and on setNeedsStatusBarAppearanceUpdate.
    StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    bool isStatusBarHidden() const { return statusBarHidden_; }
    void updateStatusBarAppearance();

    // The phone turned: the interface follows when the screen on top lets it.
    void deviceOrientationDidChange(InterfaceOrientation orientation);
    // Turns the interface to an orientation that top (the screen coming on
    // top of this window) supports, when the current one is not among them.
    void updateInterfaceOrientation(const ViewController* top);
    // The screen on top: the root, or the last screen presented over it.
    std::shared_ptr<ViewController> topViewController() const;

    // Input in window coordinates.
    TouchDispatcher& touchDispatcher() { return *dispatcher_; }
    void sendTouches(const std::vector<TouchDispatcher::Input>& inputs);
    // To the first responder; false when there is none.
    bool insertText(const std::string& text);
    bool deleteBackward();

    // Drawing.
    void layoutIfNeeded();
    // Draws the window with its top left at the context's origin, scale
    // pixels to the point.
    void render(GraphicsContext& context, double scale);
    // An image of the window at the scale (the screen's by default).
    ImagePtr snapshot(double scale = 0);
    // Writes the snapshot as a PNG file; false when it cannot be written.
    bool writePng(const std::filesystem::path& file, double scale = 0);

private:
    void registerWithApplication();
    // Gives the screens' views that fill the window the window's size.
    void resizeScreenViews();
    void showRoot(const std::shared_ptr<ViewController>& root);
    void removeRoot();

    Rect frame_;
    std::shared_ptr<View> view_;
    std::unique_ptr<TouchDispatcher> dispatcher_;
    std::shared_ptr<ViewController> root_;
    bool hidden_ = true;
    double level_ = kLevelNormal;
    StatusBarStyle statusBarStyle_ = StatusBarStyle::defaultStyle;
    bool statusBarHidden_ = false;
};

}  // namespace ui
