#pragma once

#include "ui/controller/InterfaceOrientation.h"
#include "ui/controller/ModalPresentationStyle.h"
#include "ui/controller/StatusBarStyle.h"
#include "ui/event/Responder.h"
#include "ui/graphics/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;
class View;
class Window;

// Where a screen is in its appearance cycle.
enum class AppearanceState { disappeared, appearing, appeared, disappearing };

// A screen: it owns a view, made on first use (loadView, then viewDidLoad),
// and hears when that view comes on screen and goes, in the platform's order:
//
//   push, tab switch  old.viewWillDisappear, new.viewWillAppear, (layout),
//                     old.viewDidDisappear, new.viewDidAppear
//   pop               the same, old being the popped screen
//   present           presenting.viewWillDisappear, presented.viewWillAppear,
//                     (layout), presented.viewDidAppear, presenting.viewDidDisappear
//   dismiss           presented.viewWillDisappear, presenting.viewWillAppear,
//                     presenting.viewDidAppear, presented.viewDidDisappear
//
// (the presenting screen takes part only when the presentation covers it:
// full screen). A container passes its own appearance on to the children
// whose views are inside its view. Views lay out between the "will" and the
// "did" calls: viewWillLayoutSubviews and viewDidLayoutSubviews frame each
// layout pass of the screen's view.
//
// Controllers live in std::shared_ptr (std::make_shared). A parent holds its
// children strongly and a child its parent weakly; a presenting screen holds
// the screen it presents, which refers back weakly.
//
// In the responder chain a screen comes after its view: what the view does
// not handle reaches the screen, and what the screen does not handle goes on
// to the screen that presented it, or else to the responder above its view.
class ViewController : public Responder, public std::enable_shared_from_this<ViewController> {
public:
    // How long an animated presentation or dismissal takes, in seconds.
    static constexpr double kModalTransitionDuration = 0.3;

    ViewController();
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The screen whose view view is, if any.
    static std::shared_ptr<ViewController> ofView(const View& view);

    // The view, loaded on first use: loadView, then viewDidLoad.
    const std::shared_ptr<View>& view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded();
    // Sets the view, usually from loadView.
    void setView(std::shared_ptr<View> view);
    // Makes the view; the base makes a plain one the size of the screen.
    // An override sets its view with setView and does not call the base.
    virtual void loadView();
    virtual void viewDidLoad() {}

    // Titles: setting the title also titles the navigation and tab bar items.
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::shared_ptr<NavigationItem>& navigationItem() const { return navigationItem_; }
    const std::shared_ptr<TabBarItem>& tabBarItem() const { return tabBarItem_; }
    void setTabBarItem(std::shared_ptr<TabBarItem> item);
    // Pushed on a navigation stack inside a tab bar controller, the screen
    // hides the tab bar (and so do the screens pushed after it).
    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    // A screen that draws its own bar answers true: the navigation controller
    // hides its bar while the screen is on top (from the moment it starts to
    // come on top, on push, pop, a new stack, and whenever the controller
    // appears) and shows it again for the next screen that does not.
    virtual bool prefersNavigationBarHidden() const { return false; }

    // The appearance cycle. Overrides call the base (it does nothing).
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void viewSafeAreaInsetsDidChange() {}
    AppearanceState appearanceState() const { return appearance_; }
    // Containers move their children through the cycle with these: a begin
    // that repeats the current direction does nothing, and an end finishes
    // whichever direction began last.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    // True during the appearance calls of the transition that brings the
    // screen in or takes it away.
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    bool isMovingToParentViewController() const { return movingToParent_; }
    bool isMovingFromParentViewController() const { return movingFromParent_; }

    // Children. addChildViewController calls the child's
    // willMoveToParentViewController(this); the container then adds the
    // child's view and calls didMoveToParentViewController(this) itself.
    // Removing goes the other way: the container calls
    // willMoveToParentViewController(nullptr), takes the view out, and
    // removeFromParentViewController calls didMoveToParentViewController(nullptr).
    std::shared_ptr<ViewController> parentViewController() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return children_; }
    void addChildViewController(const std::shared_ptr<ViewController>& child);
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(ViewController* parent) { (void)parent; }
    virtual void didMoveToParentViewController(ViewController* parent) { (void)parent; }
    // Whether container is this screen or one of the parents it sits in:
    // such a container cannot become this screen's child (nor be pushed or
    // made a tab under it), for the parents would run in a circle.
    bool sitsIn(const ViewController& container) const;
    // The nearest navigation or tab bar controller among the parents.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;

    // Presentation. The screen that presents is the presentation context:
    // for overCurrentContext the nearest of this screen and its parents that
    // defines one, else (and for the other styles) the topmost parent. It
    // must be in a window and present nothing yet; otherwise nothing is
    // presented, a warning is logged and the completion is not called.
    void presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this screen (or its context) presents, with everything
    // presented above it; on a presented screen that presents nothing, the
    // screen itself. The completion runs once the views are gone.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    // The screen presented by this one or by the nearest parent that presents.
    std::shared_ptr<ViewController> presentedViewController() const;
    // The screen that presented this one or its nearest presented parent.
    std::shared_ptr<ViewController> presentingViewController() const;
    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }
    ModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle_ = style; }
    bool definesPresentationContext() const { return definesPresentationContext_; }
    void setDefinesPresentationContext(bool defines) { definesPresentationContext_ = defines; }

    // Orientation: the screen on top of the window (the root, or the screen
    // presented last) decides which ways up the interface may stand; when
    // it comes up in an orientation it does not support, the window turns to
    // its preferred one.
    virtual bool shouldAutorotate() const { return true; }
    virtual InterfaceOrientationMask supportedInterfaceOrientations() const {
        return InterfaceOrientationMask::allButUpsideDown;
    }
    virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const {
        return InterfaceOrientation::portrait;
    }

    // Status bar: the screen on top (following the children that containers
    // name) chooses its look. A change shows after
    // setNeedsStatusBarAppearanceUpdate or the next transition.
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const { return nullptr; }
    virtual std::shared_ptr<ViewController> childViewControllerForStatusBarHidden() const { return nullptr; }
    void setNeedsStatusBarAppearanceUpdate();

    // Safe area: how far the status bar, the sensor housing, the home
    // indicator and the bars of the containers reach into the view, plus
    // additionalSafeAreaInsets. Zero while the view is in no window.
    EdgeInsets safeAreaInsets() const;
    const EdgeInsets& additionalSafeAreaInsets() const { return additionalSafeAreaInsets_; }
    void setAdditionalSafeAreaInsets(const EdgeInsets& insets);

    // The window that holds the view, if any.
    std::shared_ptr<Window> window() const;

    std::shared_ptr<Responder> nextResponder() const override;
    std::shared_ptr<View> responderView() const override { return view_; }

protected:
    // Containers place their children's views here, during each layout pass
    // of their view, between viewWillLayoutSubviews and viewDidLayoutSubviews.
    virtual void layoutChildViews() {}
    // The part of the window (in its coordinates) where a child's content
    // is safe; containers take their bars away from their own safe part.
    virtual Rect safeRectForChild(const ViewController& child) const;
    // The safe part of this screen's view, in window coordinates.
    Rect safeRectInWindow() const;

    std::shared_ptr<Responder> sharedResponder() override { return shared_from_this(); }

private:
    friend class ControllerRootView;
    friend class NavigationController;
    friend class TabBarController;
    friend class Window;

    // Called by the view that loadView makes, around its layout pass.
    void rootViewWillLayout();
    void rootViewDidLayout();
    // The view's rectangle in window coordinates.
    Rect rectInWindow() const;

    // Presentation steps.
    std::shared_ptr<ViewController> presentationContext(ModalPresentationStyle style);
    std::shared_ptr<ViewController> topmostParent();
    // The screens that the presented one covers: the presenter and, through
    // presentations that keep what is below, the screens under it.
    std::vector<std::shared_ptr<ViewController>> screensShowingUnder();
    bool isShownBelow(const ViewController& controller);
    void dismissPresented(bool animated, std::function<void()> completion);
    void finishPresentation(const std::shared_ptr<ViewController>& presented,
                            const std::vector<std::shared_ptr<ViewController>>& covered,
                            const std::function<void()>& completion);
    void finishDismissal(const std::vector<std::shared_ptr<ViewController>>& chain,
                         const std::vector<std::shared_ptr<ViewController>>& revealed,
                         const std::function<void()>& completion);
    // Animates view in (or out) by the transition style; done runs after.
    static void animateModal(View& view, ModalTransitionStyle style, bool in, bool animated,
                             std::function<void()> done);
    // Clears the parent without the didMove call (containers call it later).
    void detachFromParent();

    std::shared_ptr<View> view_;
    bool loadingView_ = false;
    std::optional<std::string> title_;
    std::shared_ptr<NavigationItem> navigationItem_;
    std::shared_ptr<TabBarItem> tabBarItem_;
    bool hidesBottomBarWhenPushed_ = false;

    AppearanceState appearance_ = AppearanceState::disappeared;
    bool appearanceAnimated_ = false;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool movingToParent_ = false;
    bool movingFromParent_ = false;

    std::weak_ptr<ViewController> parent_;
    std::vector<std::shared_ptr<ViewController>> children_;

    std::shared_ptr<ViewController> presented_;
    // A dismissal asked for while presented_ was still being presented.
    struct PendingDismissal {
        bool animated;
        std::function<void()> completion;
    };
    std::optional<PendingDismissal> pendingDismissal_;
    std::weak_ptr<ViewController> presenting_;
    // What the presentation of this screen took out of the window, to put
    // back on dismissal: the screens and where their views were.
    struct Covered {
        std::weak_ptr<ViewController> controller;
        std::weak_ptr<View> superview;
        std::size_t index;
    };
    std::vector<Covered> covered_;
    bool dismissing_ = false;
    ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::fullScreen;
    ModalTransitionStyle transitionStyle_ = ModalTransitionStyle::coverVertical;
    bool definesPresentationContext_ = false;

    EdgeInsets additionalSafeAreaInsets_;
    std::optional<EdgeInsets> lastSafeAreaInsets_;
};

}  // namespace ui
