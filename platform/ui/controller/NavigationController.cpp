/*
 * Keeps a stack of screens and brings the view in line with its top. A change edits stack_ first,
 * marks the children through adopt() and release(), and then calls showTop(), which starts a
 * transition from shown_ to the new top. Only one transition runs at a time: changes made
 * meanwhile just alter the stack, and the end of the transition compares the two again. The back
 * swipe uses the same transition, but moves it by progress and may cancel it. The final parent
 * notices wait in added_ and removed_ until settleChildren().
 */
#include "ui/controller/NavigationController.h"

#include "core/Log.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/NavigationPopGesture.h"
#include "ui/controller/TabBarController.h"
#include "ui/controller/ViewControllerAnimatedTransitioning.h"
#include "ui/controller/ViewControllerTransitionContext.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/view/View.h"
#include "ui/window/Window.h"

#include <algorithm>

namespace ui {

namespace {

constexpr const char* kNavigationLogTag = "NavigationController";
// The shortest a back swipe takes to settle after the finger lifts.
constexpr double kMinimumSettleDuration = 0.1;

// Compares addresses, so callers that have only a reference to a controller can ask too.
template <typename Controllers>
bool contains(const Controllers& controllers, const ViewController* controller) {
    return std::ranges::any_of(controllers, [&](const auto& c) { return c.get() == controller; });
}

}  // namespace

// The stack

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

// A controller that already has a parent is accepted in one case: it is a child of this one that
// was popped while its transition is still running. adopt() then takes it back.
bool NavigationController::canPush(const ViewController& controller) const {
    if (sitsIn(controller) || contains(stack_, &controller) || controller.presenting_.lock()) return false;
    const auto parent = controller.parentViewController();
    return !parent || (parent.get() == this && contains(removed_, &controller));
}

// Makes the controller a child at once but leaves the didMove notice to settleChildren(), so that
// it comes after the transition.
void NavigationController::adopt(const std::shared_ptr<ViewController>& controller) {
    if (contains(removed_, controller.get())) {
        // Popped and pushed again before its transition was over: it stays a child.
        std::erase(removed_, controller);
        controller->movingFromParent_ = false;
        controller->willMoveToParentViewController(this);
    } else {
        addChildViewController(controller);
    }
    added_.push_back(controller);
    controller->movingToParent_ = true;
}

// Announces the removal but keeps the controller as a child, because its view may still be moving
// out. Dropping it from added_ means that a screen pushed and popped within one transition hears
// only of its removal at the end.
void NavigationController::release(const std::shared_ptr<ViewController>& controller) {
    controller->willMoveToParentViewController(nullptr);
    std::erase(added_, controller);
    removed_.push_back(controller);
    controller->movingToParent_ = false;
    controller->movingFromParent_ = true;
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    if (!controller || !canPush(*controller)) {
        core::Log::warning(kNavigationLogTag, "a screen that is already shown cannot be pushed");
        return;
    }
    adopt(controller);
    stack_.push_back(controller);
    showTop(animated);
}

// The root stays: with fewer than two screens nothing changes and the answer is null.
std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    if (stack_.size() < 2) return nullptr;
    auto popped = stack_.back();
    stack_.pop_back();
    release(popped);
    showTop(animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const ViewController& controller, bool animated) {
    const auto found = std::ranges::find_if(stack_, [&](const auto& c) { return c.get() == &controller; });
    if (found == stack_.end()) {
        core::Log::warning(kNavigationLogTag, "cannot pop to a screen that is not in the stack");
        return {};
    }
    // Copied before the erase, which would destroy the entries. With A, B, C, D and a pop to B,
    // the answer is C, D in stack order, while the release goes from the top down, D and then C.
    // Popping to the screen already on top gives an empty list.
    std::vector<std::shared_ptr<ViewController>> popped(found + 1, stack_.end());
    stack_.erase(found + 1, stack_.end());
    for (auto it = popped.rbegin(); it != popped.rend(); ++it) release(*it);
    showTop(animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    if (stack_.empty()) return {};
    return popToViewController(*stack_.front(), animated);
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    // The whole list is checked before anything is touched, so a refused list leaves the old stack
    // as it was. Each entry is looked up among those before it: in A, B, A the third is found at
    // index 0 and the list is refused. A null entry is refused too, but an empty list is allowed.
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const auto& controller = controllers[i];
        const bool repeated = std::find(controllers.begin(), controllers.begin() + static_cast<long>(i),
                                        controller) != controllers.begin() + static_cast<long>(i);
        if (!controller || repeated || (!contains(stack_, controller.get()) && !canPush(*controller))) {
            core::Log::warning(kNavigationLogTag, "the new stack holds a screen twice or one shown elsewhere");
            return;
        }
    }
    // The copy tells apart who leaves, who stays and who is new. Screens in both lists get no
    // parent notices, even if their place changes.
    const auto previous = stack_;
    for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
        if (!contains(controllers, it->get())) release(*it);
    }
    for (const auto& controller : controllers) {
        if (!contains(previous, controller.get())) adopt(controller);
    }
    stack_ = std::move(controllers);
    showTop(animated);
}

// The root's wish is skipped, as it was not pushed. One screen anywhere above it is enough: in A,
// B, C the bottom bar stays away on C if only B asked for that.
bool NavigationController::hidesBottomBar() const {
    return std::any_of(stack_.begin() + (stack_.empty() ? 0 : 1), stack_.end(),
                       [](const auto& controller) { return controller->hidesBottomBarWhenPushed(); });
}

// Transitions

bool NavigationController::isOnScreen() const {
    return appearanceState() == AppearanceState::appeared || appearanceState() == AppearanceState::appearing;
}

void NavigationController::showTop(bool animated) {
    // Kept for the follow-up transition, which uses the flag of the latest request made while
    // another transition was running.
    pendingAnimated_ = animated;
    // finishTransition() and cancelInteractivePop() call back here when the top is no longer what
    // is shown.
    if (transition_) return;
    const auto top = topViewController();
    // No views have to change. The screen below the top may be a different one, though, so the
    // back button is refreshed, and the children are settled here because no transition will do
    // it. Before the view is loaded, the stack only collects screens; loadView() shows the top.
    if (top == shown_ || !isViewLoaded()) {
        if (top == shown_ && top) updateBar(top);
        updateBottomBar();
        settleChildren();
        return;
    }
    auto operation = NavigationControllerOperation::push;
    // The direction follows the old screen: still in the stack under the new top it is a push,
    // gone from the stack it is a pop.
    if (shown_) {
        const auto shownAt = std::ranges::find(stack_, shown_);
        if (shownAt == stack_.end() || shownAt > std::ranges::find(stack_, top)) {
            operation = NavigationControllerOperation::pop;
        }
    }
    // Motion needs a screen on both sides and a controller that is on screen; animateTransition()
    // relies on both screens being there.
    startTransition({shown_, top, operation, animated && isOnScreen() && shown_ && top, false});
}

void NavigationController::startTransition(Transition transition) {
    // Set before any callback, so that a push or pop made from the delegate or from an appearance
    // method only edits the stack instead of starting a second transition inside this one.
    transition_ = transition;
    const auto& [from, to, operation, animated, interactive] = transition;
    const auto delegate = delegate_.lock();
    if (delegate && to) delegate->willShowViewController(*this, *to, animated);
    updateBottomBar();
    // Before the new screen is framed, so that its frame and safe area
    // already leave out a bar it will not have.
    if (to) followBarPreference(*to, animated);
    const auto fromView = from ? from->viewIfLoaded() : nullptr;
    // The old view counts only if it is really in this view, since it is the reference for the
    // insertion. A pushed view goes above it and a view uncovered by a pop goes below it; with no
    // old view, the new one goes under the bar.
    const bool fromShows = fromView && fromView->superview() == view();
    if (to) {
        const auto& toView = to->view();
        if (fromShows && operation == NavigationControllerOperation::push) {
            view()->insertSubviewAbove(toView, fromView.get());
        } else if (fromShows) {
            view()->insertSubviewBelow(toView, fromView.get());
        } else {
            view()->insertSubviewBelow(toView, bar_.get());
        }
        toView->setFrame(contentFrame());
    }
    // During a swipe the bar keeps the old title and buttons until the outcome is known.
    // finishTransition() changes them, and a cancel has nothing to put back.
    if (!interactive && to) updateBar(to);
    if (isOnScreen()) {
        if (from) from->beginAppearanceTransition(false, animated);
        if (to) to->beginAppearanceTransition(true, animated);
    }
    view()->layoutIfNeeded();
    // From here the finger drives the views through updateInteractivePop(), and
    // finishInteractivePop() brings the end.
    if (interactive) return;
    if (animated) {
        animateTransition(transition);
    } else {
        finishTransition();
    }
}

void NavigationController::animateTransition(const Transition& transition) {
    const auto& [from, to, operation, animated, interactive] = transition;
    const auto weakSelf = core::weakSelf(this);
    // Weak, so an animation that outlasts the controller ends without effect.
    auto finish = [weakSelf] {
        if (const auto self = weakSelf.lock()) {
            self->finishTransition();
        }
    };
    const auto delegate = delegate_.lock();
    // An animator from the delegate replaces the slide altogether. The context carries the finish
    // step, and until that runs the transition stays open and later stack changes wait.
    if (const auto animator = delegate ? delegate->animationController(*this, operation, *from, *to) : nullptr) {
        animator->animateTransition(
            std::make_shared<ViewControllerTransitionContext>(view(), from, to, contentFrame(), std::move(finish)));
        return;
    }
    const Rect final = contentFrame();
    const double width = final.width();
    const bool push = operation == NavigationControllerOperation::push;
    const auto& fromView = from->view();
    const auto& toView = to->view();
    // The upper screen travels the full width and the lower one only the kParallax share of it. In
    // a view 320 wide, a push brings the new screen from x 320 to 0 while the old one goes from 0
    // to -320 * kParallax; a pop runs the same paths backwards.
    const Rect toStart = final.offsetBy(push ? width : -width * kParallax, 0);
    const Rect fromEnd = final.offsetBy(push ? -width * kParallax : width, 0);
    // The starting place must take effect at once, even inside an animation of the caller, or the
    // view would slide to its start.
    View::performWithoutAnimation([&] { toView->setFrame(toStart); });
    View::animate(
        kTransitionDuration,
        [&] {
            toView->setFrame(final);
            fromView->setFrame(fromEnd);
        },
        [finish = std::move(finish)](bool) { finish(); });
}

void NavigationController::finishTransition() {
    if (!transition_) return;
    // Copied and cleared first: the callbacks below may change the stack, and showTop() has to be
    // free to start the next transition.
    const Transition transition = *transition_;
    transition_.reset();
    const auto& [from, to, operation, animated, interactive] = transition;
    if (from && from != to && from->viewIfLoaded() && from->viewIfLoaded()->superview() == view()) {
        from->viewIfLoaded()->removeFromSuperview();
        // The slide left the old view off to one side; it gets its normal frame back for the next
        // time it is shown.
        from->viewIfLoaded()->setFrame(contentFrame());
    }
    shown_ = to;
    if (to) {
        updateBar(to);
    } else if (bar_) {
        bar_->setItems(nullptr, nullptr);
    }
    // Screens that left are no longer children when they hear that they disappeared.
    const auto leaving = removed_;
    for (const auto& controller : leaving) controller->detachFromParent();
    if (from) from->endAppearanceTransition();
    if (to) to->endAppearanceTransition();
    settleChildren();
    if (const auto delegate = delegate_.lock(); delegate && to) delegate->didShowViewController(*this, *to, animated);
    if (const auto window = this->window()) window->updateStatusBarAppearance();
    // Catches up with pushes and pops made during the transition, in one step to the final top,
    // however many there were.
    if (topViewController() != shown_) showTop(pendingAnimated_);
}

void NavigationController::settleChildren() {
    // Both lists are emptied before any notice goes out, because a screen may push or pop in
    // response and so add new entries.
    const auto removed = std::move(removed_);
    const auto added = std::move(added_);
    removed_.clear();
    added_.clear();
    for (const auto& controller : removed) {
        // After a transition the screens are already detached; on the way through showTop()
        // without one, they are detached here.
        if (controller->parentViewController().get() == this) controller->detachFromParent();
        controller->movingFromParent_ = false;
        controller->didMoveToParentViewController(nullptr);
    }
    for (const auto& controller : added) {
        controller->movingToParent_ = false;
        controller->didMoveToParentViewController(this);
    }
}

// The back swipe

bool NavigationController::canBeginInteractivePop() const {
    return !transition_ && stack_.size() >= 2 && shown_ == stack_.back() &&
           appearanceState() == AppearanceState::appeared;
}

void NavigationController::beginInteractivePop() {
    if (!canBeginInteractivePop()) return;
    auto popped = stack_.back();
    // The stack is shortened as soon as the swipe begins, not when it succeeds. Until then
    // topViewController() answers the screen below, and cancelInteractivePop() puts the popped one
    // back.
    stack_.pop_back();
    release(popped);
    popProgress_ = 0;
    startTransition({popped, stack_.back(), NavigationControllerOperation::pop, true, true});
}

// Progress runs from 0 (untouched) to 1 (popped). At 0.25 in a view 320 wide, the leaving screen
// is at x 80 and the one below at -320 * kParallax * 0.75, so both arrive together.
void NavigationController::updateInteractivePop(double progress) {
    if (!transition_ || !transition_->interactive) return;
    popProgress_ = progress;
    const Rect final = contentFrame();
    const double width = final.width();
    transition_->from->view()->setFrame(final.offsetBy(width * progress, 0));
    transition_->to->view()->setFrame(final.offsetBy(-width * kParallax * (1 - progress), 0));
}

void NavigationController::finishInteractivePop(bool completes) {
    if (!transition_ || !transition_->interactive) return;
    // The time left matches the distance left: released at 0.75, a completed pop takes a quarter
    // of kTransitionDuration and a cancelled one three quarters, but not less than
    // kMinimumSettleDuration. It is worked out before the animation, which overwrites
    // popProgress_.
    const double remaining = completes ? 1 - popProgress_ : popProgress_;
    const double duration = std::max(kMinimumSettleDuration, kTransitionDuration * remaining);
    const auto weakSelf = core::weakSelf(this);
    View::animate(
        duration, [this, completes] { updateInteractivePop(completes ? 1 : 0); },
        [weakSelf, completes](bool) {
            const auto self = weakSelf.lock();
            if (!self) return;
            if (completes) {
                self->finishTransition();
            } else {
                self->cancelInteractivePop();
            }
        });
}

// Undoes beginInteractivePop(). shown_ was not changed during the swipe, so it already names the
// screen that stays.
void NavigationController::cancelInteractivePop() {
    if (!transition_) return;
    const Transition transition = *transition_;
    transition_.reset();
    const auto& [from, to, operation, animated, interactive] = transition;
    to->view()->removeFromSuperview();
    to->view()->setFrame(contentFrame());
    from->view()->setFrame(contentFrame());
    // The screen that was being popped goes back on top.
    std::erase(removed_, from);
    from->movingFromParent_ = false;
    stack_.push_back(from);
    updateBottomBar();
    followBarPreference(*from, true);
    // The appearance calls of the start are turned round: the screen that was leaving appears
    // again and the one below disappears, and then both are ended.
    from->beginAppearanceTransition(true, true);
    to->beginAppearanceTransition(false, true);
    to->endAppearanceTransition();
    from->endAppearanceTransition();
    // Answers the willMove notice that release() sent; the screen has left removed_, so
    // settleChildren() will not speak to it.
    from->didMoveToParentViewController(this);
    if (topViewController() != shown_) showTop(pendingAnimated_);
}

// Bars and layout

void NavigationController::loadView() {
    ViewController::loadView();
    // The bar has to exist before showTop(), because the first screen is inserted below it and
    // framed by it.
    bar_ = std::make_shared<NavigationBar>();
    view()->addSubview(bar_);
    const auto weakSelf = core::weakSelf(this);
    bar_->setBackAction([weakSelf] {
        const auto self = weakSelf.lock();
        if (!self || !self->bar_->topItem()) return;
        // The bar's back button asks this hook first, so a subclass can refuse the pop. Pops made
        // in code and the swipe do not ask.
        if (self->navigationBarShouldPopItem(*self->bar_, *self->bar_->topItem())) self->popViewController(true);
    });
    bar_->setHidden(navigationBarHidden_);
    popGesture_ = NavigationPopGesture::attach(std::static_pointer_cast<NavigationController>(shared_from_this()));
    popGesture_->setStartsAnywhere(fullScreenPop_);
    showTop(false);
}

void NavigationController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Applies the shown screen's wish again, as the bar may have been switched while this
    // controller was away. A running transition has already followed the wish of its new screen.
    if (shown_ && !transition_) followBarPreference(*shown_, animated);
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
    loadViewIfNeeded();
    return bar_;
}

bool NavigationController::navigationBarShouldPopItem(NavigationBar& bar, const NavigationItem& item) {
    (void)bar;
    (void)item;
    return true;
}

const std::shared_ptr<PanGestureRecognizer>& NavigationController::interactivePopGestureRecognizer() {
    loadViewIfNeeded();
    return popGesture_->recognizer();
}

void NavigationController::setFullScreenPopGestureEnabled(bool enabled) {
    // Remembered even without a view; loadView() hands it to the gesture.
    fullScreenPop_ = enabled;
    if (popGesture_) popGesture_->setStartsAnywhere(enabled);
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    if (hidden == navigationBarHidden_) return;
    navigationBarHidden_ = hidden;
    if (!isViewLoaded()) return;
    // The bar must be visible before it slides in, whereas on the way out it is hidden only after
    // the slide.
    if (!hidden) bar_->setHidden(false);
    if (shown_) shown_->view()->setNeedsLayout();
    if (!animated || !isOnScreen()) {
        layoutChildViews();
        bar_->setHidden(hidden);
        return;
    }
    const auto weakSelf = core::weakSelf(this);
    View::animate(kBarTransitionDuration, [this] { layoutChildViews(); }, [weakSelf](bool) {
        const auto self = weakSelf.lock();
        // Reads the current flag and not the one of this call: if the bar was asked back while
        // sliding out, the end of the first animation must not hide it.
        if (self) self->bar_->setHidden(self->navigationBarHidden_);
    });
}

// The back item comes from the stack position: with A, B on the stack and B on top, it is A's
// item. The root, or a screen no longer in the stack, gets none.
void NavigationController::updateBar(const std::shared_ptr<ViewController>& top) {
    if (!bar_) return;
    const auto at = std::ranges::find(stack_, top);
    const bool hasBelow = at != stack_.end() && at != stack_.begin();
    bar_->setItems(top->navigationItem(), hasBelow ? (*(at - 1))->navigationItem() : nullptr);
}

void NavigationController::followBarPreference(const ViewController& top, bool animated) {
    setNavigationBarHidden(top.prefersNavigationBarHidden(), animated);
}

void NavigationController::updateBottomBar() {
    if (const auto tabs = tabBarController()) tabs->updateTabBarVisibility();
}

// Under an opaque bar the content starts below it: a view 568 high with a top inset of 20 gives y
// 20 + 44 = 64 and height 504. A hidden or translucent bar leaves the whole area.
Rect NavigationController::contentFrame() const {
    const Rect area = viewIfLoaded() ? viewIfLoaded()->bounds() : Rect{};
    if (navigationBarHidden_ || !bar_ || bar_->isTranslucent()) return area;
    const double top = safeAreaInsets().top + NavigationBar::kHeight;
    return {0, top, area.width(), std::max(0.0, area.height() - top)};
}

void NavigationController::layoutChildViews() {
    if (!bar_) return;
    const double barTop = safeAreaInsets().top;
    const double width = view()->bounds().width();
    bar_->setTopExtension(barTop);
    // Hidden, the bar is parked above the view by its own height and the inset: with an inset of
    // 20 its y is -64, which also takes the shadow line out of sight.
    bar_->setFrame({0, navigationBarHidden_ ? -NavigationBar::kHeight - barTop : barTop, width,
                    NavigationBar::kHeight});
    view()->bringSubviewToFront(bar_.get());
    // Skipped during a transition, whose animation or swipe is setting the frames.
    if (shown_ && !transition_) shown_->view()->setFrame(contentFrame());
}

Rect NavigationController::safeRectForChild(const ViewController& child) const {
    (void)child;
    Rect safe = safeRectInWindow();
    if (navigationBarHidden_ || !bar_) return safe;
    const double barBottom = rectInWindow().minY() + safeAreaInsets().top + NavigationBar::kHeight;
    // The safe area only ever shrinks here. The top moves down to the bar's edge and the bottom
    // stays: a safe area from 20 to 568 becomes 64 to 568.
    if (barBottom > safe.minY()) {
        const double bottom = safe.maxY();
        safe.origin.y = barBottom;
        safe.size.height = std::max(0.0, bottom - barBottom);
    }
    return safe;
}

// Follows the stack and not shown_, so the new top decides while its transition is still running.
std::shared_ptr<ViewController> NavigationController::childViewControllerForStatusBarStyle() const {
    return topViewController();
}

std::shared_ptr<ViewController> NavigationController::childViewControllerForStatusBarHidden() const {
    return topViewController();
}

}  // namespace ui
