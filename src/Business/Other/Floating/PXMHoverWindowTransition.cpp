/*
 * Animates a quote page growing out of a floating window's disc and shrinking back into it, by
 * animating a shape mask on the page instead of resizing the page. animateTransition records both
 * controllers, their touch state and the place of the tab bar, then runs the spread or the shrink,
 * which stack pages, bars and a black backdrop in the container. Both end in transitionCompletion,
 * which puts the bars back before the branch for each direction cleans up and reports to the
 * context. What is recorded at the start is what the end restores, so each value must be read
 * before it is changed.
 */
#include "Business/Other/Floating/PXMHoverWindowTransition.h"

#include "Business/Base/PXMBaseVC.h"
#include "Business/Other/Floating/PXMHoverWindowManager.h"
#include "Business/Other/Floating/PXMHoverWindowVW.h"
#include "ui/animation/KeyframeAnimation.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarController.h"
#include "ui/controller/ViewController.h"
#include "ui/controller/ViewControllerTransitionContext.h"
#include "ui/graphics/BezierPath.h"
#include "ui/view/ShapeLayer.h"
#include "ui/view/View.h"
#include "ui/window/Window.h"

#include <algorithm>

namespace {

// The corner radius of the full-screen card, small enough to look square. The spread ends on it
// and the shrink starts from it.
constexpr double kHoverCardCorner = 0.1;
// The spread grows the disc into a card in this share of the time, then squares
// the corners; the shrink rounds the corners first, in the rest.
constexpr double kHoverSpreadGrowShare = 0.8;
// With kDuration at 0.35 s, the shrink rounds for 0.07 s and shrinks for 0.28 s; the spread grows
// for 0.28 s and squares for 0.07 s.
constexpr double kHoverShrinkRoundShare = 0.2;
constexpr const char* kHoverMaskAnimationKey = "path";

// False for a null controller and for one that is no PXMBaseVC, so such pages count as showing
// their navigation bar.
bool hoverHidesBar(const std::shared_ptr<ui::ViewController>& controller) {
    const auto* base = dynamic_cast<const PXMBaseVC*>(controller.get());
    return base && base->pxm_navigationBarHidden();
}

// Returns a borrowed bar to its former parent at its former depth. An index of -1 means that no
// place was recorded, and nothing happens. The parent may have lost subviews in the meantime, so
// the index is capped: a bar from index 3 goes to index 2 in a parent that now has two subviews.
void hoverPutBack(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::View>& parent,
                  std::ptrdiff_t index) {
    if (!view || !parent || index < 0) return;
    parent->insertSubview(view, std::min<std::size_t>(static_cast<std::size_t>(index), parent->subviews().size()));
}

// Compares by address and gives -1 when child is not directly in parent, which hoverPutBack takes
// as nothing to do.
std::ptrdiff_t hoverIndexIn(const ui::View& parent, const ui::View& child) {
    const auto& subviews = parent.subviews();
    const auto found = std::ranges::find_if(subviews, [&child](const auto& view) { return view.get() == &child; });
    return found == subviews.end() ? -1 : found - subviews.begin();
}

// Clips the page to path. The mask's own path stays at this starting shape, while hoverAnimateMask
// changes only what is shown. The fill has to be opaque, since a mask shows the page where the
// mask has alpha; black itself is not seen.
std::shared_ptr<ui::ShapeLayer> hoverMask(ui::View& page, const ui::BezierPath& path) {
    auto mask = std::make_shared<ui::ShapeLayer>();
    mask->setFillColor(ui::Color::black());
    mask->setPath(path);
    page.layer()->setMask(mask);
    return mask;
}

// Needs one key time for each value and one timing for each step between two values: three shapes
// take three times and two timings.
void hoverAnimateMask(ui::ShapeLayer& mask, std::vector<ui::AnimationValue> values, std::vector<double> keyTimes,
                      std::vector<ui::TimingFunction> timings) {
    ui::KeyframeAnimation animation("path");
    animation.values = std::move(values);
    animation.keyTimes = std::move(keyTimes);
    animation.timingFunctions = std::move(timings);
    animation.duration = PXMHoverWindowTransition::kDuration;
    // Holds the last shape after the time is up. Otherwise the mask would fall back to its
    // starting path, and a finished spread would flash back to the small disc before the
    // completion takes the mask off.
    animation.fillMode = ui::FillMode::forwards;
    animation.removedOnCompletion = false;
    mask.addAnimation(animation, kHoverMaskAnimationKey);
}

}  // namespace

std::shared_ptr<PXMHoverWindowTransition> PXMHoverWindowTransition::spreadTransitionWithFloatingWindowView(
    const std::shared_ptr<PXMHoverWindowVW>& windowView, std::weak_ptr<PXMHoverWindowManager> manager) {
    return std::make_shared<PXMHoverWindowTransition>(Key{}, spread, windowView, std::move(manager));
}

std::shared_ptr<PXMHoverWindowTransition> PXMHoverWindowTransition::shrinkTransitionWithFloatingWindowView(
    const std::shared_ptr<PXMHoverWindowVW>& windowView, std::weak_ptr<PXMHoverWindowManager> manager) {
    return std::make_shared<PXMHoverWindowTransition>(Key{}, shrink, windowView, std::move(manager));
}

PXMHoverWindowTransition::PXMHoverWindowTransition(Key, TransitionType type,
                                                   const std::shared_ptr<PXMHoverWindowVW>& windowView,
                                                   std::weak_ptr<PXMHoverWindowManager> manager)
    : transitionType_(type), windowView_(windowView), manager_(std::move(manager)) {}

// Half the width as radius makes a square frame a circle: a window 55 wide gets a radius of 27.5.
ui::BezierPath PXMHoverWindowTransition::discPath(const ui::Rect& frame) {
    return ui::BezierPath::roundedRect(frame, frame.width() * 0.5);
}

ui::BezierPath PXMHoverWindowTransition::cardPath(const ui::Rect& bounds, double radius) {
    return ui::BezierPath::roundedRect(bounds, radius);
}

// Null when the manager or its app window is gone; the animations then use the container's bounds.
std::shared_ptr<ui::View> PXMHoverWindowTransition::appWindowView() const {
    const auto manager = manager_.lock();
    return manager && manager->window() ? manager->window()->view() : nullptr;
}

// The mask's path is in the page's coordinates, so the window's frame is converted from its
// superview's. If the window is gone or has no superview, the result is an empty rectangle at the
// page's centre, and the page grows from or shrinks to that point: (195, 422) for a page of 390 by
// 844.
ui::Rect PXMHoverWindowTransition::windowFrameIn(const ui::View& page) const {
    const auto window = windowView_.lock();
    if (!window || !window->superview()) return ui::Rect(page.bounds().midX(), page.bounds().midY(), 0, 0);
    return page.convertRectFrom(window->frame(), window->superview().get());
}

void PXMHoverWindowTransition::animateTransition(const std::shared_ptr<ui::ViewControllerTransitionContext>& context) {
    transitionContext_ = context;
    containerView_ = context->containerView();
    fromVC_ = context->fromViewController();
    toVC_ = context->toViewController();
    const auto& from = context->fromViewController();
    const auto& to = context->toViewController();
    isHideFromVCNavBar_ = hoverHidesBar(from);
    isHideToVCNavBar_ = hoverHidesBar(to);
    // Read before touches are switched off below, so that the end can restore a page that had them
    // off already.
    fromViewOriginEnabled_ = from->view()->isUserInteractionEnabled();
    toViewOriginEnabled_ = to->view()->isUserInteractionEnabled();
    from->view()->setUserInteractionEnabled(false);
    to->view()->setUserInteractionEnabled(false);
    // The page that moves is the pushed one in a spread and the popped one in a shrink. This comes
    // before the animations because both look at tabBar_ to decide whether to bring the bar along.
    keepTabBar(transitionType_ == spread ? *to : *from);
    if (transitionType_ == spread) {
        spreadAnimation();
    } else {
        shrinkAnimation();
    }
}

// Records the tab bar and its place while it still stands there; the animations move it into the
// container later. On an early return tabBar_ stays empty and the index -1, and every later step
// with the bar is skipped.
void PXMHoverWindowTransition::keepTabBar(ui::ViewController& moving) {
    if (!moving.hidesBottomBarWhenPushed()) return;
    auto tabs = toVC_.lock()->tabBarController();
    if (!tabs) tabs = fromVC_.lock()->tabBarController();
    if (!tabs) return;
    const auto& bar = tabs->tabBar();
    const auto parent = bar ? bar->superview() : nullptr;
    if (!parent) return;
    tabBar_ = bar;
    tabBarSuperView_ = parent;
    tabBarIndex_ = hoverIndexIn(*parent, *bar);
}

// Records the navigation bar's place and, with borrow, moves the bar into the container under the
// given view, so that the backdrop covers it too. That view must already be in the container,
// hence the calls after the backdrop is added.
void PXMHoverWindowTransition::keepNavigationBar(bool borrow, const ui::View& below) {
    const auto navigation = toVC_.lock()->navigationController();
    const auto bar = navigation ? navigation->navigationBar() : nullptr;
    const auto parent = bar ? bar->superview() : nullptr;
    if (!parent) return;
    navBar_ = bar;
    navBarSuperView_ = parent;
    navBarIndex_ = hoverIndexIn(*parent, *bar);
    if (borrow) containerView_.lock()->insertSubviewBelow(bar, &below);
}

// Stacks from bottom to top: the old page, the tab bar, the navigation bar if borrowed, the
// backdrop and the new page. The backdrop thus darkens all but the growing page.
void PXMHoverWindowTransition::spreadAnimation() {
    const auto container = containerView_.lock();
    const auto from = fromVC_.lock();
    const auto to = toVC_.lock();
    const auto appView = appWindowView();
    const ui::Rect appBounds = appView ? appView->bounds() : container->bounds();
    const auto& page = to->view();
    // Must come before the disc and the card are worked out, as both depend on the page's
    // geometry.
    if (isHideToVCNavBar_) page->setFrame(appBounds);
    const ui::Rect disc = windowFrameIn(*page);
    // The page's disc takes the window's place on screen; the end of a shrink sets the alpha back
    // to 1.
    if (const auto window = windowView_.lock()) window->setAlpha(0);
    const auto mask = hoverMask(*page, discPath(disc));
    auto backdrop = std::make_shared<ui::View>(appBounds);
    backdrop->setBackgroundColor(ui::Color::black());
    backdrop->setAlpha(0);
    bgView_ = backdrop;
    container->addSubview(from->view());
    const auto tabBar = tabBar_.lock();
    if (tabBar) container->addSubview(tabBar);
    container->addSubview(backdrop);
    container->addSubview(page);
    keepNavigationBar(isHideToVCNavBar_, *backdrop);
    ui::Rect tabBarEnd;
    if (tabBar) {
        // Animations still on the bar would compete with the slide set up here.
        tabBar->layer()->removeAllAnimations();
        ui::Rect start = tabBar->frame();
        start.origin.x = 0;
        tabBar->setFrame(start);
        tabBarEnd = start;
        // When the new page shows its navigation bar, the tab bar slides out to the right, from x
        // 0 to 390 in an app window 390 wide. Otherwise it stays put and goes dark under the
        // backdrop.
        if (!isHideToVCNavBar_) tabBarEnd.origin.x = appBounds.width();
    }
    // The card keeps the disc's radius while it grows, so the first step changes only the size;
    // the second takes the corners from, say, 27.5 down to 0.1.
    const double round = disc.width() * 0.5;
    hoverAnimateMask(*mask,
                     {discPath(disc), cardPath(page->bounds(), round), cardPath(page->bounds(), kHoverCardCorner)},
                     {0, kHoverSpreadGrowShare, 1}, {ui::TimingFunction::easeOut(), ui::TimingFunction::linear()});
    // The context's views and controllers are held weakly, and this reference keeps the transition
    // itself alive until the completion has run. The animation block holds locals by reference, so
    // it must run before this function returns.
    const auto self = shared_from_this();
    ui::View::animate(
        kDuration, 0, ui::AnimationOptions{ui::AnimationCurve::easeOut},
        [&backdrop, &tabBar, tabBarEnd] {
            backdrop->setAlpha(1);
            if (tabBar) tabBar->setFrame(tabBarEnd);
        },
        [self](bool) { self->transitionCompletion(); });
}

void PXMHoverWindowTransition::shrinkAnimation() {
    const auto container = containerView_.lock();
    const auto from = fromVC_.lock();
    const auto to = toVC_.lock();
    const auto tabBar = tabBar_.lock();
    // Stays invisible through the whole shrink and the fade after it; shrinkTransitionCompletion
    // shows it again as its last step.
    if (tabBar) tabBar->setAlpha(0);
    const auto appView = appWindowView();
    auto backdrop = std::make_shared<ui::View>(appView ? appView->bounds() : container->bounds());
    backdrop->setBackgroundColor(ui::Color::black());
    bgView_ = backdrop;
    container->addSubview(to->view());
    if (tabBar) container->addSubview(tabBar);
    container->addSubview(backdrop);
    keepNavigationBar(isHideFromVCNavBar_, *backdrop);
    if (tabBar) {
        tabBar->layer()->removeAllAnimations();
        ui::Rect start = tabBar->frame();
        // A spread may have left the bar a full width to the right, so it is brought back to the
        // left edge.
        start.origin.x = 0;
        tabBar->setFrame(start);
    }
    const auto manager = manager_.lock();
    const auto window = windowView_.lock();
    // Only the page of the manager's current window shrinks into a disc. For another page no mask
    // is set, and just the backdrop's fade runs.
    isCurrSuspensionView_ = window && manager && manager->currentFloatingWindowView() == window;
    if (isCurrSuspensionView_) {
        const auto& page = from->view();
        const ui::Rect disc = windowFrameIn(*page);
        const auto mask = hoverMask(*page, cardPath(page->bounds(), kHoverCardCorner));
        container->addSubview(page);
        // The spread's shapes in reverse: corners round up to the disc's radius first, then the
        // card closes on the window's frame.
        hoverAnimateMask(
            *mask,
            {cardPath(page->bounds(), kHoverCardCorner), cardPath(page->bounds(), disc.width() * 0.5), discPath(disc)},
            {0, kHoverShrinkRoundShare, 1}, {ui::TimingFunction::linear(), ui::TimingFunction::easeOut()});
    }
    const auto self = shared_from_this();
    ui::View::animate(
        kDuration, 0, ui::AnimationOptions{ui::AnimationCurve::linear}, [&backdrop] { backdrop->setAlpha(0); },
        [self](bool) { self->transitionCompletion(); });
}

// The flag is set before any work, so a repeated call can't put the bars back or complete the
// context twice. The bars return to their parents before the context is told.
void PXMHoverWindowTransition::transitionCompletion() {
    if (isTransitionCompletion_) return;
    isTransitionCompletion_ = true;
    hoverPutBack(tabBar_.lock(), tabBarSuperView_.lock(), tabBarIndex_);
    hoverPutBack(navBar_.lock(), navBarSuperView_.lock(), navBarIndex_);
    if (const auto from = fromVC_.lock()) from->view()->setUserInteractionEnabled(fromViewOriginEnabled_);
    if (const auto to = toVC_.lock()) to->view()->setUserInteractionEnabled(toViewOriginEnabled_);
    if (transitionType_ == spread) {
        spreadTransitionComnpletion();
    } else {
        shrinkTransitionCompletion();
    }
}

void PXMHoverWindowTransition::spreadTransitionComnpletion() {
    if (const auto backdrop = bgView_.lock()) backdrop->removeFromSuperview();
    if (const auto to = toVC_.lock()) {
        if (const auto container = containerView_.lock()) container->bringSubviewToFront(to->view().get());
        // The mask still holds the last card shape and would go on clipping the page.
        to->view()->layer()->setMask(nullptr);
    }
    transitionContext_->completeTransition();
}

// Adds a fade of 0.2 s after the 0.35 s shrink: the window appears while the page, by now clipped
// to the disc, disappears. The context is completed only after that.
void PXMHoverWindowTransition::shrinkTransitionCompletion() {
    const auto self = shared_from_this();
    const auto window = windowView_.lock();
    const auto from = fromVC_.lock();
    ui::View::animate(
        kFadeDuration,
        [this, &window, &from] {
            if (window) window->setAlpha(1);
            if (isCurrSuspensionView_ && from) from->view()->setAlpha(0);
        },
        [self](bool) {
            if (const auto backdrop = self->bgView_.lock()) backdrop->removeFromSuperview();
            if (const auto page = self->fromVC_.lock()) {
                page->view()->removeFromSuperview();
                // The window's record can keep this page for the next tap, so it must leave here
                // opaque and unmasked.
                page->view()->setAlpha(1);
                page->view()->layer()->setMask(nullptr);
            }
            self->transitionContext_->completeTransition();
            if (const auto tabBar = self->tabBar_.lock()) tabBar->setAlpha(1);
        });
}
