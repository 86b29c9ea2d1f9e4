/*
 * Gives a screen its lazily loaded root view, its place in a tree of parents and children, its
 * appearance cycle, its modal presentations and its safe area. A parent owns its children and a
 * presenter owns the screen it presents; the links back are weak. Appearance moves in begin and
 * end pairs that pass down the tree, called around changes to the views. Presenting and dismissing
 * each run in two halves, with animateModal between them calling the finish method. The window is
 * found through view_, so a screen without a loaded view has none.
 */
#include "ui/controller/ViewController.h"

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "ui/controller/ViewControllerNotifications.h"
#include "ui/controller/ControllerRootView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/TabBarController.h"
#include "ui/controller/TabBarItem.h"
#include "ui/view/View.h"
#include "ui/window/Screen.h"
#include "ui/window/Window.h"

#include <algorithm>
#include <unordered_map>

namespace ui {

namespace {

constexpr const char* kControllerLogTag = "ViewController";

void markSubviewsNeedLayout(View& view) {
    for (const auto& subview : view.subviews()) {
        subview->setNeedsLayout();
        markSubviewsNeedLayout(*subview);
    }
}

// Which screen each loaded root view belongs to. A screen holds its view, so
// an entry lives exactly as long as its screen, which removes it.
std::unordered_map<const View*, std::weak_ptr<ViewController>>& screensByView() {
    static std::unordered_map<const View*, std::weak_ptr<ViewController>> table;
    return table;
}

// An outer rect from y 0 to 800 and an inner one from 20 to 720 give top 20 and bottom 80. Where
// the outer rect already ends inside the inner one, that side is 0, not negative. Both rects must
// share one coordinate system.
EdgeInsets insetsBetween(const Rect& outer, const Rect& inner) {
    return {std::max(0.0, inner.minY() - outer.minY()), std::max(0.0, inner.minX() - outer.minX()),
            std::max(0.0, outer.maxY() - inner.maxY()), std::max(0.0, outer.maxX() - inner.maxX())};
}

EdgeInsets plus(const EdgeInsets& a, const EdgeInsets& b) {
    return {a.top + b.top, a.left + b.left, a.bottom + b.bottom, a.right + b.right};
}

// Full screen is the one style whose presentation takes the views beneath it out of the tree.
bool keepsScreensBelow(ModalPresentationStyle style) { return style != ModalPresentationStyle::fullScreen; }

}  // namespace

ViewController::ViewController()
    : navigationItem_(std::make_shared<NavigationItem>()), tabBarItem_(std::make_shared<TabBarItem>()) {}

ViewController::~ViewController() {
    // The table is keyed by raw address, which a later view could receive again, so the entry must
    // go when the screen goes.
    if (view_) screensByView().erase(view_.get());
}

std::shared_ptr<ViewController> ViewController::ofView(const View& view) {
    const auto& table = screensByView();
    const auto found = table.find(&view);
    return found == table.end() ? nullptr : found->second.lock();
}

// The view

const std::shared_ptr<View>& ViewController::view() {
    loadViewIfNeeded();
    return view_;
}

void ViewController::loadViewIfNeeded() {
    // loadingView_ stops a loadView that calls view() from recursing; before setView has run, such
    // a call gets a null view.
    if (view_ || loadingView_) return;
    loadingView_ = true;
    loadView();
    loadingView_ = false;
    // A loadView that set nothing still leaves the screen with a view.
    if (!view_) ViewController::loadView();
    viewDidLoad();
}

void ViewController::setView(std::shared_ptr<View> view) {
    auto& table = screensByView();
    if (view_) table.erase(view_.get());
    view_ = std::move(view);
    // weak_from_this is empty until a shared_ptr owns the screen, so ofView could not find the
    // screen of a view set in a constructor.
    if (view_) table[view_.get()] = weak_from_this();
}

void ViewController::loadView() { setView(std::make_shared<ControllerRootView>(Screen::main().bounds())); }

void ViewController::setTitle(std::optional<std::string> title) {
    title_ = title;
    navigationItem_->setTitle(title);
    tabBarItem_->setTitle(std::move(title));
}

void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) {
    // Null becomes a fresh item, so the tab bar gets an item for this screen either way. Only
    // replacing the item needs the call below; changes inside an item reach its observers.
    tabBarItem_ = item ? std::move(item) : std::make_shared<TabBarItem>();
    if (const auto tabs = tabBarController()) tabs->tabBarItemsDidChange();
}

// The appearance cycle

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    if (isAppearing) {
        // A repeated begin in the same direction does nothing, so containers may forward freely.
        // The opposite direction is accepted midway: a screen still appearing can go straight to
        // disappearing and then never gets viewDidAppear for that round.
        if (appearance_ == AppearanceState::appearing || appearance_ == AppearanceState::appeared) return;
        appearance_ = AppearanceState::appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == AppearanceState::disappearing || appearance_ == AppearanceState::disappeared) return;
        appearance_ = AppearanceState::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    // Copied because the hooks may add or remove children. Only children whose view sits inside
    // this one are told, so a tab or screen whose view is out of the tree stays disappeared.
    const auto children = children_;
    for (const auto& child : children) {
        const auto childView = child->viewIfLoaded();
        if (view_ && childView && childView->isDescendantOf(view_.get())) {
            child->beginAppearanceTransition(isAppearing, animated);
        }
    }
}

void ViewController::endAppearanceTransition() {
    // The state is settled before the hook runs, so code in viewDidAppear already sees appeared.
    // Without a begin before it, this method does nothing and does not visit the children.
    if (appearance_ == AppearanceState::appearing) {
        appearance_ = AppearanceState::appeared;
        viewDidAppear(appearanceAnimated_);
        core::NotificationCenter::defaultCenter().post(kViewControllerDidAppearNotification, this);
    } else if (appearance_ == AppearanceState::disappearing) {
        appearance_ = AppearanceState::disappeared;
        viewDidDisappear(appearanceAnimated_);
    } else {
        return;
    }
    const auto children = children_;
    // Every child gets the call without a check of its view; one that had no begin returns at once
    // by its own state.
    for (const auto& child : children) child->endAppearanceTransition();
}

void ViewController::rootViewWillLayout() {
    const EdgeInsets insets = safeAreaInsets();
    // No recorded insets count as zero, so a first layout with zero insets reports no change. The
    // new value is stored before the hook, so a layout started from the hook does not report it
    // again.
    if (insets != lastSafeAreaInsets_.value_or(EdgeInsets{})) {
        lastSafeAreaInsets_ = insets;
        viewSafeAreaInsetsDidChange();
        // Children and scroll views place their bars and content by the safe
        // area too, even where their own frames stay as they were (a tree
        // built before it was shown, then put into the window).
        markSubviewsNeedLayout(*view_);
    }
    viewWillLayoutSubviews();
}

void ViewController::rootViewDidLayout() {
    // Containers place their children first, so viewDidLayoutSubviews finds those frames in place.
    layoutChildViews();
    viewDidLayoutSubviews();
}

// Children

void ViewController::addChildViewController(const std::shared_ptr<ViewController>& child) {
    if (!child || child->parentViewController().get() == this) return;
    // Refuses this screen itself and its ancestors. Otherwise the parent walks, which run until a
    // parent is null, would never end, and the screens would own each other.
    if (sitsIn(*child)) {
        core::Log::warning(kControllerLogTag, "a screen cannot hold itself or a screen it sits in");
        return;
    }
    if (child->parentViewController()) {
        child->willMoveToParentViewController(nullptr);
        child->removeFromParentViewController();
    }
    // During this hook the child has no parent yet. didMoveToParentViewController is left to the
    // caller, who makes it once the child is in place, as TabBarController does.
    child->willMoveToParentViewController(this);
    children_.push_back(child);
    child->parent_ = weak_from_this();
}

void ViewController::removeFromParentViewController() {
    if (!parentViewController()) return;
    // The link is cut before the hook, which therefore sees no parent. The matching
    // willMoveToParentViewController(nullptr) must come from the caller beforehand.
    detachFromParent();
    didMoveToParentViewController(nullptr);
}

void ViewController::detachFromParent() {
    const auto parent = parentViewController();
    if (!parent) return;
    auto self = shared_from_this();
    std::erase(parent->children_, self);
    parent_.reset();
}

bool ViewController::sitsIn(const ViewController& container) const {
    if (&container == this) return true;
    for (auto parent = parentViewController(); parent; parent = parent->parentViewController()) {
        if (parent.get() == &container) return true;
    }
    return false;
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (auto parent = parentViewController(); parent; parent = parent->parentViewController()) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(parent)) return navigation;
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto parent = parentViewController(); parent; parent = parent->parentViewController()) {
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(parent)) return tabs;
    }
    return nullptr;
}

// Presentation

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    // Looks at this screen and then each ancestor, so a child inside a container also finds what
    // the container presents. The nearest one wins.
    for (auto* controller = this; controller;) {
        if (controller->presented_) return controller->presented_;
        const auto parent = controller->parentViewController();
        controller = parent.get();
    }
    return nullptr;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    if (auto presenting = presenting_.lock()) return presenting;
    for (auto parent = parentViewController(); parent; parent = parent->parentViewController()) {
        if (auto presenting = parent->presenting_.lock()) return presenting;
    }
    return nullptr;
}

std::shared_ptr<ViewController> ViewController::topmostParent() {
    auto top = shared_from_this();
    while (auto parent = top->parentViewController()) top = parent;
    return top;
}

std::shared_ptr<ViewController> ViewController::presentationContext(ModalPresentationStyle style) {
    if (style == ModalPresentationStyle::overCurrentContext) {
        // The nearest screen that defines a context, starting with this one, becomes the
        // presenter. If none does, or for other styles, the outermost container presents, so its
        // bars are covered too.
        for (auto controller = shared_from_this(); controller; controller = controller->parentViewController()) {
            if (controller->definesPresentationContext_) return controller;
        }
    }
    return topmostParent();
}

std::vector<std::shared_ptr<ViewController>> ViewController::screensShowingUnder() {
    // Starts with this screen and follows the presenters down while the last one added leaves
    // those below visible. If A presents B over itself, asking B gives [B, A]; if B was presented
    // full screen, it gives [B], as A's view is already out.
    std::vector<std::shared_ptr<ViewController>> screens{shared_from_this()};
    while (keepsScreensBelow(screens.back()->presentationStyle_)) {
        auto below = screens.back()->presenting_.lock();
        if (!below) break;
        screens.push_back(std::move(below));
    }
    return screens;
}

// Whether the controller already shows under this screen's presentations:
// presenting it again would make the chain a loop.
bool ViewController::isShownBelow(const ViewController& controller) {
    for (auto screen = topmostParent(); screen; screen = screen->presenting_.lock()) {
        if (screen.get() == &controller) return true;
    }
    return false;
}

void ViewController::presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                                           std::function<void()> completion) {
    // The presented screen must stand alone: no parent, no presenter, not beneath this one, and no
    // view in a window. A loaded view outside any window is fine.
    if (!controller || controller.get() == this || controller->parentViewController() ||
        controller->presenting_.lock() || isShownBelow(*controller) ||
        (controller->isViewLoaded() && controller->window())) {
        core::Log::warning(kControllerLogTag, "a screen that is already shown cannot be presented");
        return;
    }
    const auto style = controller->presentationStyle_;
    const auto presenter = presentationContext(style);
    const auto window = presenter->window();
    // A presenter holds one presentation at a time; a further one has to start from the presented
    // screen.
    if (presenter->presented_ || !window) {
        core::Log::warning(kControllerLogTag, presenter->presented_ ? "the screen is already presenting another one"
                                                          : "a screen outside a window cannot present");
        return;
    }
    // Both links are set before view() is called below, so a viewDidLoad that runs there can
    // already find its presenter.
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    controller->beingPresented_ = true;
    // Done before the frames are read below, since turning the window can change its bounds.
    window->updateInterfaceOrientation(controller.get());

    const auto& presentedView = controller->view();
    const auto& presenterView = presenter->view();
    // Over a context, the view goes next to the presenter's view with the same frame, so a
    // container's surroundings stay visible. Without a superview it falls back to covering the
    // window.
    if (style == ModalPresentationStyle::overCurrentContext && presenterView->superview()) {
        presenterView->superview()->insertSubviewAbove(presentedView, presenterView.get());
        presentedView->setFrame(presenterView->frame());
    } else {
        window->view()->addSubview(presentedView);
        presentedView->setFrame(window->view()->bounds());
    }

    std::vector<std::shared_ptr<ViewController>> covered;
    // Collected only for full screen; with other styles the screens beneath stay in the tree and
    // get no disappearance calls.
    if (style == ModalPresentationStyle::fullScreen) covered = presenter->screensShowingUnder();
    const bool onScreen = presenter->appearance_ != AppearanceState::disappeared;
    for (const auto& screen : covered) screen->beginAppearanceTransition(false, animated);
    if (onScreen) controller->beginAppearanceTransition(true, animated);
    // Lays out the content at its final frame before the animation moves the view, so the content
    // does not move around inside it.
    window->layoutIfNeeded();

    std::weak_ptr<ViewController> weakPresenter = presenter;
    animateModal(*presentedView, controller->transitionStyle_, true, animated && onScreen,
                 [weakPresenter, controller, covered, completion = std::move(completion)] {
                     if (const auto context = weakPresenter.lock()) {
                         context->finishPresentation(controller, covered, completion);
                     }
                 });
}

void ViewController::finishPresentation(const std::shared_ptr<ViewController>& presented,
                                        const std::vector<std::shared_ptr<ViewController>>& covered,
                                        const std::function<void()>& completion) {
    // Cleared first, because dismissPresented puts off any dismissal while this is set, including
    // the pending one started at the end of this method.
    presented->beingPresented_ = false;
    presented->endAppearanceTransition();
    for (const auto& screen : covered) {
        screen->endAppearanceTransition();
        const auto& coveredView = screen->view_;
        if (const auto superview = coveredView ? coveredView->superview() : nullptr) {
            const auto& siblings = superview->subviews();
            const auto index = std::find(siblings.begin(), siblings.end(), coveredView) - siblings.begin();
            // The index is the position at the moment of removal, after earlier covered views have
            // left. With siblings [A, B, C], C presented and B covered before A, B records 1 and A
            // records 0.
            presented->covered_.push_back({screen, superview, static_cast<std::size_t>(index)});
            coveredView->removeFromSuperview();
        }
    }
    if (const auto window = presented->window()) window->updateStatusBarAppearance();
    if (completion) completion();
    // Runs after the completion, which may itself have changed what is presented; the comparison
    // keeps the wait from ending in the dismissal of a different screen.
    if (pendingDismissal_ && presented_ == presented) {
        auto pending = std::move(*pendingDismissal_);
        pendingDismissal_.reset();
        dismissPresented(pending.animated, std::move(pending.completion));
    }
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    // Works from either side: a screen that presents, or whose container presents, dismisses what
    // lies above it. Otherwise the request goes to its presenter, so a presented screen can
    // dismiss itself.
    for (auto controller = shared_from_this(); controller; controller = controller->parentViewController()) {
        if (controller->presented_) return controller->dismissPresented(animated, std::move(completion));
    }
    if (const auto presenting = presentingViewController()) {
        return presenting->dismissPresented(animated, std::move(completion));
    }
    core::Log::warning(kControllerLogTag, "nothing to dismiss");
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion) {
    if (dismissing_) {
        core::Log::warning(kControllerLogTag, "the presented screens are already leaving");
        return;
    }
    // A back tap made while the screen still comes in is not lost: the
    // screen leaves once it has come in.
    if (presented_->beingPresented_) {
        // One request is kept; a later one made during the same arrival replaces it, along with
        // its completion.
        pendingDismissal_ = PendingDismissal{animated, std::move(completion)};
        return;
    }
    dismissing_ = true;
    std::vector<std::shared_ptr<ViewController>> chain;
    // Runs from the screen presented here to the topmost, so everything stacked above this
    // presenter leaves together.
    for (auto screen = presented_; screen; screen = screen->presented_) chain.push_back(screen);
    const auto window = chain.back()->window();

    // The views the first presentation took away come back under it.
    std::vector<std::shared_ptr<ViewController>> revealed;
    // Restored in reverse order of removal, so that the recorded indexes fit again. With A at 0
    // and B at 1 over [C], inserting A gives [A, C] and then B gives [A, B, C]. The min keeps an
    // index within bounds if siblings have gone since.
    for (auto it = chain.front()->covered_.rbegin(); it != chain.front()->covered_.rend(); ++it) {
        const auto screen = it->controller.lock();
        const auto superview = it->superview.lock();
        if (!screen || !screen->view_) continue;
        if (superview && !screen->view_->superview()) {
            superview->insertSubview(screen->view_, std::min(it->index, superview->subviews().size()));
        }
        // Inserting at the front undoes the reversal, so the appearance calls start with the
        // uppermost screen.
        revealed.insert(revealed.begin(), screen);
    }
    chain.front()->covered_.clear();

    // From the top down. A middle screen that was already covered is disappeared, and its begin
    // returns without calling a hook.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->beingDismissed_ = true;
        (*it)->beginAppearanceTransition(false, animated);
    }
    for (const auto& screen : revealed) screen->beginAppearanceTransition(true, animated);
    // Only the top screen moves; the ones between it and this screen go at once.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i]->view_) chain[i]->view_->removeFromSuperview();
    }
    if (window) window->updateInterfaceOrientation(topmostParent().get());
    // Places the views just put back before the top one starts to move and uncovers them.
    if (window) window->layoutIfNeeded();

    const auto& topView = chain.back()->view();
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    animateModal(*topView, chain.back()->transitionStyle_, false, animated && window,
                 [weakSelf, chain, revealed, completion = std::move(completion)] {
                     if (const auto self = weakSelf.lock()) self->finishDismissal(chain, revealed, completion);
                 });
}

void ViewController::finishDismissal(const std::vector<std::shared_ptr<ViewController>>& chain,
                                     const std::vector<std::shared_ptr<ViewController>>& revealed,
                                     const std::function<void()>& completion) {
    const auto window = this->window();
    for (const auto& screen : chain) {
        if (screen->view_) screen->view_->removeFromSuperview();
        screen->presenting_.reset();
        screen->presented_.reset();
        screen->covered_.clear();
    }
    // The links and dismissing_ are cleared before any hook or the completion runs, so these can
    // present a new screen from here.
    presented_.reset();
    dismissing_ = false;
    for (const auto& screen : revealed) screen->endAppearanceTransition();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->beingDismissed_ = false;
        (*it)->endAppearanceTransition();
    }
    if (window) window->updateStatusBarAppearance();
    if (completion) completion();
}

void ViewController::animateModal(View& view, ModalTransitionStyle style, bool in, bool animated,
                                  std::function<void()> done) {
    // Without animation done runs before this method returns, so the finish half and the caller's
    // completion run inside the present or dismiss call.
    if (!animated) {
        if (!in) view.removeFromSuperview();
        done();
        return;
    }
    const Rect shown = view.frame();
    // One superview height further down: a view at y 0 in a superview 800 high starts from, or
    // leaves to, y 800. With no superview its own height is used.
    const Rect below = shown.offsetBy(0, view.superview() ? view.superview()->bounds().height() : shown.height());
    const bool fades = style == ModalTransitionStyle::crossDissolve;
    if (in) {
        // Sets the starting state outside the animation, so that only the way from there to the
        // final state is animated.
        View::performWithoutAnimation([&] { fades ? view.setAlpha(0) : view.setFrame(below); });
    }
    View::animate(kModalTransitionDuration, [&view, fades, in, shown, below] {
        if (fades) {
            view.setAlpha(in ? 1 : 0);
        } else {
            view.setFrame(in ? shown : below);
        }
    }, [done = std::move(done)](bool) { done(); });
}

// Orientation and the status bar

void ViewController::setNeedsStatusBarAppearanceUpdate() {
    if (const auto window = this->window()) window->updateStatusBarAppearance();
}

// The safe area

Rect ViewController::rectInWindow() const {
    // Reads view_ directly, so asking for the rect does not load the view.
    if (!view_) return {};
    return view_->convertRectTo(view_->bounds(), nullptr);
}

EdgeInsets ViewController::safeAreaInsets() const {
    const auto window = this->window();
    if (!window) return {};
    const Rect own = rectInWindow();
    const auto parent = parentViewController();
    // Climbs the parents until one without a parent uses the window's own safe area. Each parent
    // answers in window coordinates through safeRectForChild, where a container can take off its
    // bars.
    const Rect safe =
        parent ? parent->safeRectForChild(*this) : window->view()->bounds().inset(window->safeAreaInsets());
    // The additional insets come on top of the measured ones and also shrink the safe rect given
    // to children: 10 added to the top of a parent reaches a child that fills it as 10 more.
    return plus(insetsBetween(own, safe), additionalSafeAreaInsets_);
}

Rect ViewController::safeRectInWindow() const { return rectInWindow().inset(safeAreaInsets()); }

Rect ViewController::safeRectForChild(const ViewController& child) const {
    (void)child;
    return safeRectInWindow();
}

void ViewController::setAdditionalSafeAreaInsets(const EdgeInsets& insets) {
    if (additionalSafeAreaInsets_ == insets) return;
    additionalSafeAreaInsets_ = insets;
    // The new insets take effect in the next layout, where rootViewWillLayout notices the
    // difference and reports it.
    if (view_) view_->setNeedsLayout();
}

std::shared_ptr<Window> ViewController::window() const { return view_ ? Window::ofView(*view_) : nullptr; }

std::shared_ptr<Responder> ViewController::nextResponder() const {
    // A presented screen passes events to its presenter, not to the view that contains it; other
    // screens continue with the superview of their root view.
    if (auto presenting = presenting_.lock()) return presenting;
    return view_ ? Responder::ofView(view_->superview()) : nullptr;
}

}  // namespace ui
