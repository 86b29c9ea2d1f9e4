#pragma once

#include "core/NotificationCenter.h"
#include "ui/controller/NavigationControllerDelegate.h"
#include "ui/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMHoverWindowDeleteVW;
class PXMHoverWindowVW;
struct PXMHoverWindowDTO;
struct PXMSymbolDTO;
namespace ui {
class NavigationController;
class ViewController;
class Window;
}  // namespace ui

// Owns the floating quote windows of the signed-in user: at most five, one
// per symbol, laid on the app window above the root screen with the delete
// zone under them. It places new windows by a fixed slot rule, stores the
// records per user (under "kFloatingWindowCacheKey" made per user) whenever
// they change, refreshes their prices once per load, and rebuilds them all
// from storage at every change of the user record. While it is a navigation
// controller's delegate, pushes spread a page out of currentFloatingWindowView
// and pops shrink it back in.
//
// Everything runs on the main thread. The windows' views hold the manager
// weakly, and the manager its app window; the process-wide manager lives as
// long as the process.
class PXMHoverWindowManager : public ui::NavigationControllerDelegate,
                              public std::enable_shared_from_this<PXMHoverWindowManager> {
    struct Key {};

public:
    static constexpr const char* kFloatingWindowCacheKey = "kFloatingWindowCacheKey";
    // The gap between windows, and below the top line.
    static constexpr double kMargin = 40;
    // The side of a window's square.
    static constexpr double kWidth = 55;
    // How long a more menu waits for the shrink before it deletes a window.
    static constexpr double kTransitionSeconds = 0.35;

    // The app window's manager, made on first use with the key window; the
    // start-up makes it once the window and the start services are up.
    static PXMHoverWindowManager& sharedManager();
    // A manager of the windows on window, observing user changes.
    static std::shared_ptr<PXMHoverWindowManager> create(std::shared_ptr<ui::Window> window);
    PXMHoverWindowManager(Key, std::shared_ptr<ui::Window> window);
    ~PXMHoverWindowManager() override;

    // Where the next window goes. taken are the frames of the windows there
    // are; safeArea is the part of the app window a window must lie in
    // wholly; screenHeight the main screen's longer side. A slot that
    // reaches out of the safe area is passed over; the last resort, above the
    // topmost window, is moved inside it.
    struct Slots {
        ui::Rect defaultRight;
        ui::Rect defaultLeft;
        ui::Rect safeArea;
        double screenHeight = 0;
    };
    static ui::Rect nextFrame(const std::vector<ui::Rect>& taken, const Slots& slots);
    // The frame a dropped window snaps to: the nearer side edge at the height
    // it was dropped, or where its drag began when another window stands there.
    ui::Rect calculateFinalFrame(const PXMHoverWindowVW& view) const;
    bool judgeHasConflict(const PXMHoverWindowVW& view, const ui::Rect& frame) const;

    // Adds a window for the symbol holding the page, or refuses: with five
    // windows (a message says so) or one of this symbol (silently).
    void addFloatingWindow(const PXMSymbolDTO& symbol, std::shared_ptr<ui::ViewController> targetVC);
    void addFloatingWindow(const PXMSymbolDTO& symbol);
    // Removes the symbol's window and stores the list, found or not.
    void deleteFloatingWindow(const std::string& symbolCode);
    bool judgeHasSymbolWithCode(const std::string& symbolCode) const;
    std::shared_ptr<PXMHoverWindowVW> floatingWindowViewWithSymbolCode(const std::string& symbolCode) const;
    // Shows the windows that a spread hid, but not the one whose page is on top.
    void showAllHiddenFloatingWindowViews();
    // Becomes the controller's delegate and pops its top page into
    // currentFloatingWindowView, or pushes the page out of it.
    void popAnimation(ui::NavigationController& navigation);
    void pushAnimation(ui::NavigationController& navigation, std::shared_ptr<ui::ViewController> targetVC);
    void persistence();
    void getLocalData();

    std::shared_ptr<PXMHoverWindowVW> currentFloatingWindowView() const { return currentFloatingWindowView_.lock(); }
    void setCurrentFloatingWindowView(const std::shared_ptr<PXMHoverWindowVW>& view) {
        currentFloatingWindowView_ = view;
    }
    // The app window; none once it is gone.
    std::shared_ptr<ui::Window> window() const { return window_.lock(); }
    const std::vector<std::shared_ptr<PXMHoverWindowVW>>& floatingWindowViews() const { return floatingWindowViews_; }
    const std::vector<std::shared_ptr<PXMHoverWindowDTO>>& floatingWindowModels() const {
        return floatingWindowModels_;
    }
    const std::shared_ptr<PXMHoverWindowDeleteVW>& floatingWindowDeleteView() const {
        return floatingWindowDeleteView_;
    }
    ui::Rect defaultRightFloatingWindowFrame() const { return defaultRightFloatingWindowFrame_; }
    ui::Rect defaultLeftFloatingWindowFrame() const { return defaultLeftFloatingWindowFrame_; }

    // The delete zone while a window is dragged.
    void popFloatingWindowDeleteView();
    void dismissFloatingWindowDeleteView();
    // Whether frame touches the delete zone, which lights up while it does.
    bool handlePaningFloatingWindowViewFrame(const ui::Rect& frame);

    // ui::NavigationControllerDelegate overrides:
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning> animationController(
        ui::NavigationController& navigationController, ui::NavigationControllerOperation operation,
        ui::ViewController& fromController, ui::ViewController& toController) override;

private:
    friend class PXMHoverWindowManagerTestAccess;

    void setup();
    Slots slots() const;
    // The part of the app window a window may stand in.
    ui::Rect safeArea() const;
    std::shared_ptr<PXMHoverWindowVW> makeView(const std::shared_ptr<PXMHoverWindowDTO>& record);
    void p_setupFloatingWindowModels();
    void p_getLatestPriceData();
    void p_hanleLoginStatusChanged();
    void placeDeleteZone(bool shown, bool animated);

    // Weak: the application owns its window, and a window that is gone takes
    // its floating windows with it.
    std::weak_ptr<ui::Window> window_;
    std::vector<std::shared_ptr<PXMHoverWindowVW>> floatingWindowViews_;
    std::vector<std::shared_ptr<PXMHoverWindowDTO>> floatingWindowModels_;
    std::weak_ptr<PXMHoverWindowVW> currentFloatingWindowView_;
    std::shared_ptr<PXMHoverWindowDeleteVW> floatingWindowDeleteView_;
    ui::Rect defaultRightFloatingWindowFrame_;
    ui::Rect defaultLeftFloatingWindowFrame_;
    core::NotificationCenter::Token userObserver_;
};
