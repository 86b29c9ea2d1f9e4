#pragma once

#include "ui/controller/NavigationControllerDelegate.h"
#include "ui/controller/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class GestureRecognizer;
class NavigationBar;
class NavigationPopGesture;
class NavigationItem;
class PanGestureRecognizer;

// A stack of screens with a bar on top: the last screen pushed shows, and
// going back shows the one below it again. The stack changes at once when
// asked; the views follow in a transition (sliding sideways on the run
// loop's clock when animated). A change asked for while a transition runs is
// shown when that one is over.
//
// The screens are the controller's children: pushing calls the screen's
// willMoveToParentViewController(this) at once and
// didMoveToParentViewController(this) when its transition is over; popping
// calls willMoveToParentViewController(nullptr) at once and, when the
// transition is over, removes the screen (before its viewDidDisappear) and
// calls didMoveToParentViewController(nullptr).
//
// A screen that hides the bottom bar when pushed hides the tab bar of the
// tab bar controller around this one while it, or any screen pushed after
// it, is on top.
//
// The bar follows the screen on top: hidden while that screen prefers it
// hidden (prefersNavigationBarHidden), shown otherwise. It changes as a
// screen starts coming on top (with the transition's animation) and when
// the controller itself appears; setNavigationBarHidden changes it until then.
class NavigationController : public ViewController {
public:
    static constexpr double kTransitionDuration = 0.35;
    static constexpr double kBarTransitionDuration = 0.2;
    // How far the screen below moves with the one on top, as a share of the width.
    static constexpr double kParallax = 0.3;

    // Give it its first screen with setViewControllers({root}, false).
    NavigationController() = default;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    // Replaces the stack; screens that stay keep their place and are not
    // moved again, screens that leave are removed, new ones added.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
    std::shared_ptr<ViewController> topViewController() const;
    // The top screen, or what it presents.
    std::shared_ptr<ViewController> visibleViewController() const;

    // A screen already in a stack, or presented, is not pushed (a warning is logged).
    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // Each answers the screens taken off, none when there was nothing to pop.
    virtual std::shared_ptr<ViewController> popViewController(bool animated);
    virtual std::vector<std::shared_ptr<ViewController>> popToViewController(const ViewController& controller,
                                                                             bool animated);
    virtual std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);

    const std::shared_ptr<NavigationBar>& navigationBar();
    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);

    // The back swipe (see NavigationPopGesture); it starts at the left edge
    // unless it is made to start anywhere.
    const std::shared_ptr<PanGestureRecognizer>& interactivePopGestureRecognizer();
    bool isFullScreenPopGestureEnabled() const { return fullScreenPop_; }
    void setFullScreenPopGestureEnabled(bool enabled);

    std::shared_ptr<NavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<NavigationControllerDelegate>& delegate) { delegate_ = delegate; }

    // A transition is moving the views now.
    bool isTransitioning() const { return transition_.has_value(); }
    // Whether the tab bar around this controller should hide for the screen on top.
    bool hidesBottomBar() const;

    // Asked when the bar's back button is tapped; true pops the top screen
    // (animated). An override may answer false and decide for itself.
    virtual bool navigationBarShouldPopItem(NavigationBar& bar, const NavigationItem& item);

    void loadView() override;
    void viewWillAppear(bool animated) override;
    std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const override;
    std::shared_ptr<ViewController> childViewControllerForStatusBarHidden() const override;

protected:
    void layoutChildViews() override;
    Rect safeRectForChild(const ViewController& child) const override;

private:
    friend class NavigationPopGesture;

    struct Transition {
        std::shared_ptr<ViewController> from;
        std::shared_ptr<ViewController> to;
        NavigationControllerOperation operation;
        bool animated;
        bool interactive;
    };

    // Stack changes.
    bool canPush(const ViewController& controller) const;
    void adopt(const std::shared_ptr<ViewController>& controller);
    void release(const std::shared_ptr<ViewController>& controller);
    // Brings the views in step with the stack.
    void showTop(bool animated);
    void startTransition(Transition transition);
    void animateTransition(const Transition& transition);
    void finishTransition();
    // Calls the didMove of screens added and removed since the last one.
    void settleChildren();
    Rect contentFrame() const;
    void updateBar(const std::shared_ptr<ViewController>& top);
    // Hides or shows the bar as the screen coming on top prefers.
    void followBarPreference(const ViewController& top, bool animated);
    void updateBottomBar();
    bool isOnScreen() const;

    // The back swipe.
    bool canBeginInteractivePop() const;
    void beginInteractivePop();
    void updateInteractivePop(double progress);
    void finishInteractivePop(bool completes);
    void cancelInteractivePop();

    std::vector<std::shared_ptr<ViewController>> stack_;
    // The screen whose view is in place, and the transition that moves to another.
    std::shared_ptr<ViewController> shown_;
    std::optional<Transition> transition_;
    // How far the back swipe has dragged the top screen, 0 to 1.
    double popProgress_ = 0;
    bool pendingAnimated_ = false;
    std::vector<std::shared_ptr<ViewController>> added_;
    std::vector<std::shared_ptr<ViewController>> removed_;
    std::shared_ptr<NavigationBar> bar_;
    bool navigationBarHidden_ = false;
    std::shared_ptr<NavigationPopGesture> popGesture_;
    bool fullScreenPop_ = false;
    std::weak_ptr<NavigationControllerDelegate> delegate_;
};

}  // namespace ui
