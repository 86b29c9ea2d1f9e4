#pragma once

#include "ui/controller/ViewControllerAnimatedTransitioning.h"
#include "ui/graphics/Geometry.h"

#include <cstddef>
#include <memory>

class PXMHoverWindowManager;
class PXMHoverWindowVW;
namespace ui {
class BezierPath;
class NavigationBar;
class TabBar;
class View;
class ViewController;
class ViewControllerTransitionContext;
}  // namespace ui

// The change between a floating window and its quote detail page. The spread
// (a push) grows the page out of the window's disc to a full-screen card over
// a darkening backdrop and hides the window; the shrink (a pop) rounds the
// page and shrinks it back into the disc over a lightening backdrop, then
// fades the window in. Both last kDuration; a page that hides the bottom bar
// takes the root tab bar along, and the tab bar and navigation bar borrowed
// into the container go back to their former places. Both pages refuse
// touches until the end. It holds views and pages weakly; the animations
// keep it alive until it completes.
class PXMHoverWindowTransition : public ui::ViewControllerAnimatedTransitioning,
                                 public std::enable_shared_from_this<PXMHoverWindowTransition> {
    struct Key {};

public:
    enum TransitionType : unsigned { spread = 0, shrink = 1 };
    static constexpr double kDuration = 0.35;
    static constexpr double kFadeDuration = 0.2;

    static std::shared_ptr<PXMHoverWindowTransition> spreadTransitionWithFloatingWindowView(
        const std::shared_ptr<PXMHoverWindowVW>& windowView, std::weak_ptr<PXMHoverWindowManager> manager);
    static std::shared_ptr<PXMHoverWindowTransition> shrinkTransitionWithFloatingWindowView(
        const std::shared_ptr<PXMHoverWindowVW>& windowView, std::weak_ptr<PXMHoverWindowManager> manager);
    PXMHoverWindowTransition(Key, TransitionType type, const std::shared_ptr<PXMHoverWindowVW>& windowView,
                             std::weak_ptr<PXMHoverWindowManager> manager);

    TransitionType transitionType() const { return transitionType_; }
    double transitionDuration() const { return kDuration; }
    bool isTransitionCompletion() const { return isTransitionCompletion_; }

    // The disc of the window at frame (in the moving page's coordinates), and
    // the page's bounds as a card with corners of the radius.
    static ui::BezierPath discPath(const ui::Rect& frame);
    static ui::BezierPath cardPath(const ui::Rect& bounds, double radius);

    // ui::ViewControllerAnimatedTransitioning overrides:
    void animateTransition(const std::shared_ptr<ui::ViewControllerTransitionContext>& context) override;

    // The common end; a second call does nothing.
    void transitionCompletion();

private:
    void keepTabBar(ui::ViewController& moving);
    void keepNavigationBar(bool borrow, const ui::View& below);
    void spreadAnimation();
    void shrinkAnimation();
    void spreadTransitionComnpletion();
    void shrinkTransitionCompletion();
    ui::Rect windowFrameIn(const ui::View& page) const;
    std::shared_ptr<ui::View> appWindowView() const;

    TransitionType transitionType_;
    std::weak_ptr<PXMHoverWindowVW> windowView_;
    std::weak_ptr<PXMHoverWindowManager> manager_;
    std::shared_ptr<ui::ViewControllerTransitionContext> transitionContext_;
    std::weak_ptr<ui::View> containerView_;
    std::weak_ptr<ui::ViewController> fromVC_;
    std::weak_ptr<ui::ViewController> toVC_;
    std::weak_ptr<ui::View> bgView_;
    std::weak_ptr<ui::TabBar> tabBar_;
    std::weak_ptr<ui::View> tabBarSuperView_;
    std::ptrdiff_t tabBarIndex_ = -1;
    std::weak_ptr<ui::NavigationBar> navBar_;
    std::weak_ptr<ui::View> navBarSuperView_;
    std::ptrdiff_t navBarIndex_ = -1;
    bool isTransitionCompletion_ = false;
    bool fromViewOriginEnabled_ = true;
    bool toViewOriginEnabled_ = true;
    bool isHideFromVCNavBar_ = false;
    bool isHideToVCNavBar_ = false;
    bool isCurrSuspensionView_ = false;
};
