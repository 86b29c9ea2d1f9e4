/*
 * Drives a navigation controller in a window with simulated time and touches, and checks its
 * stack, its bar and the calls its screens hear. The fixture shows a controller whose stack holds
 * the root screen A; tests then push, pop, replace or swipe, advance the clock and compare the
 * outcome. Screens write their lifecycle calls to one shared log, so a test clears it just before
 * the step it measures and compares the whole order. Many checks come in two halves: what changes
 * at once, and what changes when the transition is over.
 */
#include "LoggingScreen.h"
#include "WindowFixture.h"

#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controller/TabBar.h"
#include "ui/controller/TabBarController.h"
#include "ui/controller/ViewControllerAnimatedTransitioning.h"
#include "ui/controller/ViewControllerTransitionContext.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/event/PanGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/view/View.h"
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::NavigationController;
using ui::Point;
using ui::Rect;
using ui::ViewController;
using Log = std::vector<std::string>;
using Screens = std::vector<std::shared_ptr<ViewController>>;

// Seconds turned into milliseconds, with 50 ms added so that a single advance passes the end of
// one transition.
constexpr int64_t kTransitionMs = static_cast<int64_t>(NavigationController::kTransitionDuration * 1000) + 50;

class NavigationControllerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        navigation = std::make_shared<NavigationController>();
        root = screen("A");
        // Set without animation and before the controller is shown, so no push is under way when a
        // test begins.
        navigation->setViewControllers({root}, false);
        show(navigation);
    }

    std::shared_ptr<NavigationController> navigation;
    std::shared_ptr<LoggingScreen> root;
};

struct TransitionCase {
    const char* label;
    bool animated;
};

TEST_F(NavigationControllerTest, PushAndPopFollowThePlatformOrder) {
    for (const auto& c : {TransitionCase{"without animation", false}, TransitionCase{"animated", true}}) {
        SCOPED_TRACE(c.label);
        // Both modes expect the same calls in the same order; the suffix on the appearance calls
        // is the one difference.
        const std::string flag = c.animated ? "(animated)" : "";
        log.clear();
        auto pushed = screen("B");
        navigation->pushViewController(pushed, c.animated);
        EXPECT_EQ(navigation->viewControllers(), (Screens{root, pushed})) << "the stack changes at once";
        if (c.animated) {
            // Before time moves, only the first four calls have come. The two "did" appearance
            // calls and didMoveToParent wait for the end of the animation.
            EXPECT_EQ(log, (Log{"B.willMoveToParent", "B.viewDidLoad", "A.viewWillDisappear" + flag,
                                "B.viewWillAppear" + flag}));
            advance(kTransitionMs);
        }
        EXPECT_EQ(log, (Log{"B.willMoveToParent", "B.viewDidLoad", "A.viewWillDisappear" + flag,
                            "B.viewWillAppear" + flag, "A.viewDidDisappear" + flag, "B.viewDidAppear" + flag,
                            "B.didMoveToParent"}));
        // A covered screen stays in the stack, but its view is taken out of the hierarchy.
        EXPECT_EQ(root->view()->superview(), nullptr);
        EXPECT_EQ(pushed->view()->frame(), Rect(0, 0, 375, 812));

        log.clear();
        EXPECT_EQ(navigation->popViewController(c.animated), pushed);
        if (c.animated) advance(kTransitionMs);
        // The move calls enclose the appearance calls: willMoveToNone comes first and
        // didMoveToNone last, after A has appeared.
        EXPECT_EQ(log, (Log{"B.willMoveToNone", "B.viewWillDisappear" + flag, "A.viewWillAppear" + flag,
                            "B.viewDidDisappear" + flag, "A.viewDidAppear" + flag, "B.didMoveToNone"}));
        EXPECT_EQ(pushed->parentViewController(), nullptr);
        // The parent link is cut before viewDidDisappear, although didMoveToNone is logged later.
        // A screen can thus tell being popped from being covered by looking at its parent.
        EXPECT_EQ(pushed->hadParentAtDidDisappear, false) << "a popped screen has left when it hears it is gone";
        EXPECT_EQ(pushed->view()->superview(), nullptr);
        EXPECT_EQ(navigation->childViewControllers(), Screens{root});
    }
}

TEST_F(NavigationControllerTest, PopToAndReplaceTheStack) {
    auto b = screen("B");
    auto c = screen("C");
    auto d = screen("D");
    // Only the top screen D is shown by this call. B and C have not loaded their views yet, which
    // is why B.viewDidLoad turns up in the log of the pop below.
    navigation->setViewControllers({root, b, c, d}, false);
    EXPECT_EQ(navigation->topViewController(), d);
    // The back item belongs to the screen directly below the top, here C.
    EXPECT_EQ(navigation->navigationBar()->backItem(), c->navigationItem());

    log.clear();
    // The result lists the removed screens from the bottom up, C then D, while the log shows them
    // told to leave from the top down.
    EXPECT_EQ(navigation->popToViewController(*b, false), (Screens{c, d}));
    EXPECT_EQ(navigation->viewControllers(), (Screens{root, b}));
    // C never showed: it only leaves the stack.
    EXPECT_EQ(log, (Log{"D.willMoveToNone", "C.willMoveToNone", "B.viewDidLoad", "D.viewWillDisappear",
                        "B.viewWillAppear", "D.viewDidDisappear", "B.viewDidAppear", "D.didMoveToNone",
                        "C.didMoveToNone"}));

    EXPECT_EQ(navigation->popToRootViewController(false), Screens{b});
    EXPECT_TRUE(navigation->navigationBar()->backButton()->isHidden()) << "the root has nowhere to go back to";
    // The root cannot be popped, so the call returns null.
    EXPECT_EQ(navigation->popViewController(false), nullptr);
    EXPECT_TRUE(navigation->popToViewController(*b, false).empty()) << "b is no longer in the stack";

    // Screens that stay are not moved again.
    log.clear();
    auto e = screen("E");
    // The stack was just the root, so replacing it with root and E runs like a push of E. A hears
    // appearance calls but no move calls.
    navigation->setViewControllers({root, e}, false);
    EXPECT_EQ(log, (Log{"E.willMoveToParent", "E.viewDidLoad", "A.viewWillDisappear", "E.viewWillAppear",
                        "A.viewDidDisappear", "E.viewDidAppear", "E.didMoveToParent"}));
}

TEST_F(NavigationControllerTest, ScreensShownElsewhereAreNotPushed) {
    auto b = screen("B");
    navigation->pushViewController(b, false);
    // Each of these calls must leave the stack alone: a screen already in it, the controller
    // itself, and a screen that another controller holds.
    navigation->pushViewController(b, false);
    navigation->pushViewController(navigation, false);
    auto other = std::make_shared<NavigationController>();
    auto elsewhere = screen("X");
    other->setViewControllers({elsewhere}, false);
    navigation->pushViewController(elsewhere, false);
    // The list repeats B. The stack already was root and B, so the check below holds whether the
    // whole list or just the repeated entry is refused.
    navigation->setViewControllers({root, b, b}, false);
    EXPECT_EQ(navigation->viewControllers(), (Screens{root, b}));
    EXPECT_EQ(elsewhere->navigationController(), other);
}

TEST_F(NavigationControllerTest, ContainersItSitsInAreNotTakenIn) {
    // Tabs holding the navigation: taking them into it would make the
    // parents run in a circle, and every walk up them would never end.
    window->setRootViewController(nullptr);
    auto tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({navigation});
    show(tabs);
    auto b = screen("B");
    navigation->pushViewController(b, false);

    // The parents now run from B to the navigation controller to the tabs. Each of the next six
    // calls would put a controller inside itself or inside one of its descendants, by a push, a
    // new stack, a plain child or a tab list.
    navigation->pushViewController(tabs, false);
    navigation->setViewControllers({root, tabs}, false);
    b->addChildViewController(tabs);
    b->addChildViewController(navigation);
    b->addChildViewController(b);
    tabs->setViewControllers({navigation, tabs});

    EXPECT_EQ(navigation->viewControllers(), (Screens{root, b}));
    EXPECT_EQ(tabs->viewControllers(), (Screens{navigation}));
    EXPECT_TRUE(b->childViewControllers().empty());
    // A refused call must not leave a half-made link: the tabs still have no parent, so walks up
    // from B end there.
    EXPECT_EQ(tabs->parentViewController(), nullptr);
    EXPECT_EQ(b->tabBarController(), tabs);
    EXPECT_EQ(b->navigationController(), navigation);
    EXPECT_EQ(b->window(), window) << "still shown where it was";
}

TEST_F(NavigationControllerTest, ChangesDuringATransitionShowOnceItIsOver) {
    auto b = screen("B");
    auto c = screen("C");
    navigation->pushViewController(b, true);
    // This push arrives while B is still sliding in. The stack takes C at once, but showing it
    // waits, so the test advances by two transitions to see both through.
    navigation->pushViewController(c, true);
    EXPECT_TRUE(navigation->isTransitioning());
    EXPECT_EQ(navigation->viewControllers(), (Screens{root, b, c}));
    advance(2 * kTransitionMs);
    EXPECT_FALSE(navigation->isTransitioning());
    EXPECT_EQ(c->appearanceState(), ui::AppearanceState::appeared);
    // B had its turn on screen before C covered it, so it ends as disappeared and its view is
    // removed like the root's.
    EXPECT_EQ(b->appearanceState(), ui::AppearanceState::disappeared);
    EXPECT_EQ(root->view()->superview(), nullptr);
    EXPECT_EQ(b->view()->superview(), nullptr);
    EXPECT_EQ(c->view()->superview(), navigation->view());
    EXPECT_EQ(navigation->navigationBar()->topItem(), c->navigationItem());
}

// Hears the navigation controller and runs transitions with an animator
// that finishes only when told.
class RecordingDelegate : public ui::NavigationControllerDelegate,
                          public ui::ViewControllerAnimatedTransitioning,
                          public std::enable_shared_from_this<RecordingDelegate> {
public:
    // Holds a reference to the fixture's log, so delegate calls and screen calls land in one
    // sequence. The log must outlive the delegate.
    explicit RecordingDelegate(Log& log) : log_(log) {}
    void willShowViewController(NavigationController&, ViewController& controller, bool) override {
        // Screens without a title are logged as "?", which is why the test gives B a title before
        // pushing it.
        log_.push_back(controller.title().value_or("?") + ".willShow");
    }
    void didShowViewController(NavigationController&, ViewController& controller, bool) override {
        log_.push_back(controller.title().value_or("?") + ".didShow");
    }
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning> animationController(
        NavigationController&, ui::NavigationControllerOperation operation, ViewController&, ViewController&) override {
        log_.push_back(operation == ui::NavigationControllerOperation::push ? "animate push" : "animate pop");
        // The delegate is its own animator. shared_from_this requires that a shared_ptr already
        // owns it, so create it with make_shared.
        return shared_from_this();
    }
    void animateTransition(const std::shared_ptr<ui::ViewControllerTransitionContext>& context) override {
        // Keeps the context and does nothing more. The transition stays open until a test calls
        // completeTransition on it.
        this->context = context;
    }
    std::shared_ptr<ui::ViewControllerTransitionContext> context;

private:
    Log& log_;
};

TEST_F(NavigationControllerTest, DelegateHearsTransitionsAndMayAnimateThem) {
    auto delegate = std::make_shared<RecordingDelegate>(log);
    navigation->setDelegate(delegate);
    auto b = screen("B");
    b->setTitle("B");
    log.clear();
    navigation->pushViewController(b, true);
    ASSERT_TRUE(delegate->context);
    EXPECT_EQ(delegate->context->toViewController(), b);
    EXPECT_EQ(delegate->context->fromViewController(), root);
    EXPECT_EQ(b->view()->superview(), delegate->context->containerView()) << "the animator finds both views in place";

    // Five standard durations pass without ending the transition, as the custom animator has not
    // completed it.
    advance(5 * kTransitionMs);
    EXPECT_TRUE(navigation->isTransitioning()) << "the animator decides when it is over";
    delegate->context->completeTransition();
    // The second call must change nothing. If it ran the ending again, the closing calls would
    // stand twice in the log.
    delegate->context->completeTransition();
    EXPECT_FALSE(navigation->isTransitioning());
    // willShow comes before the new view is even loaded, the animator is asked for after both
    // "will" appearance calls, and didShow closes the sequence after didMoveToParent.
    EXPECT_EQ(log, (Log{"B.willMoveToParent", "B.willShow", "B.viewDidLoad", "A.viewWillDisappear(animated)",
                        "B.viewWillAppear(animated)", "animate push", "A.viewDidDisappear(animated)",
                        "B.viewDidAppear(animated)", "B.didMoveToParent", "B.didShow"}));
}

struct BackSwipeCase {
    const char* label;
    Point from;
    Point to;
    // Whether the swipe may begin anywhere on the screen instead of at the left edge.
    bool fullScreen;
    bool pops;
};

TEST_F(NavigationControllerTest, BackSwipeFollowsTheFingerAndDecidesOnRelease) {
    // The window is 375 wide, so half is 187.5. The popping drags cover 295 and 210 points. The
    // leftward drag moves 4 points the wrong way, and the last one goes 35 across but 300 down, so
    // neither counts even with the full-screen swipe on.
    const BackSwipeCase cases[] = {
        {"from the left edge", {5, 400}, {300, 400}, false, true},
        {"from the middle", {150, 400}, {360, 400}, false, false},
        {"from the middle with the full-screen swipe", {150, 400}, {360, 400}, true, true},
        {"leftwards", {5, 400}, {1, 400}, true, false},
        {"mostly downwards", {5, 300}, {40, 600}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto pushed = screen("B");
        navigation->setFullScreenPopGestureEnabled(c.fullScreen);
        navigation->pushViewController(pushed, false);
        driver->drag(c.from, c.to);
        advance(kTransitionMs);
        const std::shared_ptr<ViewController> expectedTop = c.pops ? std::shared_ptr<ViewController>(root) : pushed;
        EXPECT_EQ(navigation->topViewController(), expectedTop);
        EXPECT_EQ(pushed->parentViewController() != nullptr, !c.pops);
        EXPECT_FALSE(navigation->isTransitioning());
        // Brings every case back to the bare root. After a swipe that popped there is nothing left
        // to remove.
        navigation->popToRootViewController(false);
    }
}

TEST_F(NavigationControllerTest, ShortBackSwipeSlidesTheScreenBack) {
    auto pushed = screen("B");
    navigation->pushViewController(pushed, false);
    log.clear();
    using Input = ui::TouchDispatcher::Input;
    // Touches are sent by hand here instead of with drag, so the test can look at the screen while
    // the finger is still down.
    window->sendTouches({Input{1, ui::TouchPhase::began, {5, 400}}});
    for (const double x : {40.0, 70.0, 100.0}) {
        advance(16);
        window->sendTouches({Input{1, ui::TouchPhase::moved, {x, 400}}});
    }
    EXPECT_TRUE(navigation->isTransitioning());
    // The offset is the distance from where the finger came down: 100 - 5 = 95.
    EXPECT_DOUBLE_EQ(pushed->view()->frame().x(), 95) << "the screen follows the finger";
    // Held still, then let go short of half the width: the pop is cancelled.
    advance(500);
    // The finger has moved 95 points, less than half of 375, and the 500 ms pause leaves no recent
    // movement that could pass for a flick.
    window->sendTouches({Input{1, ui::TouchPhase::ended, {100, 400}}});
    advance(kTransitionMs);
    EXPECT_EQ(navigation->viewControllers(), (Screens{root, pushed}));
    // The pop had begun, so its "will" calls are already out. Giving it up sends the opposite
    // pair, then the matching "did" calls, and didMoveToParent answers the earlier willMoveToNone.
    // B never hears viewDidDisappear.
    EXPECT_EQ(log, (Log{"B.willMoveToNone", "B.viewWillDisappear(animated)", "A.viewWillAppear(animated)",
                        "B.viewWillAppear(animated)", "A.viewWillDisappear(animated)", "A.viewDidDisappear(animated)",
                        "B.viewDidAppear(animated)", "B.didMoveToParent"}));
    EXPECT_EQ(root->view()->superview(), nullptr);
    EXPECT_EQ(pushed->view()->frame(), Rect(0, 0, 375, 812));
}

TEST_F(NavigationControllerTest, OtherGesturesCanWaitForTheBackSwipe) {
    auto pushed = screen("B");
    navigation->pushViewController(pushed, false);
    int pans = 0;
    auto pan = std::make_shared<ui::PanGestureRecognizer>([&](ui::GestureRecognizer& recognizer) {
        // Counts starts, not movements, so one drag adds at most one.
        if (recognizer.state() == ui::GestureRecognizerState::began) ++pans;
    });
    // Without this dependency both recognizers could claim the same drag. The pan may begin only
    // once the back swipe has failed.
    pan->requireGestureRecognizerToFail(navigation->interactivePopGestureRecognizer());
    ui::ViewGestureRecognizers::add(pushed->view(), pan);

    driver->drag({5, 400}, {300, 400});
    advance(kTransitionMs);
    EXPECT_EQ(pans, 0) << "the back swipe won";
    EXPECT_EQ(navigation->topViewController(), root);

    // The same screen goes back on the stack, and its view still carries the pan recognizer added
    // above.
    navigation->pushViewController(pushed, false);
    driver->drag({150, 400}, {360, 400});
    EXPECT_EQ(pans, 1) << "away from the edge the back swipe fails and the other pan goes on";
    EXPECT_EQ(navigation->topViewController(), pushed);
}

// Refuses to be left with the back button.
class GuardedNavigation : public NavigationController {
public:
    // Asked when the back button is tapped; returning false keeps the screen. Each question is
    // counted whatever the answer, so a test can tell a refusal from a tap that went nowhere.
    bool navigationBarShouldPopItem(ui::NavigationBar&, const ui::NavigationItem&) override {
        ++asked;
        return allows;
    }
    bool allows = false;
    int asked = 0;
};

TEST_F(NavigationControllerTest, BackButtonPopsUnlessTheControllerRefuses) {
    auto guarded = std::make_shared<GuardedNavigation>();
    auto first = screen("A");
    auto second = screen("B");
    first->setTitle("Markets");
    guarded->setViewControllers({first, second}, false);
    // Takes the place of the fixture's own navigation controller in the window, so that taps reach
    // this bar.
    show(guarded);
    const auto& bar = guarded->navigationBar();
    EXPECT_FALSE(bar->backButton()->isHidden());
    EXPECT_EQ(bar->backButton()->currentTitle(), "Markets") << "the screen below names the way back";

    // The tap itself succeeds, as the button is there and takes it; what is refused is the pop
    // that follows.
    EXPECT_TRUE(driver->tap(*bar->backButton()));
    EXPECT_EQ(guarded->topViewController(), second);
    guarded->allows = true;
    driver->tap(*bar->backButton());
    advance(kTransitionMs);
    EXPECT_EQ(guarded->topViewController(), first);
    // Two taps, two questions: one refused and one allowed.
    EXPECT_EQ(guarded->asked, 2);
}

TEST_F(NavigationControllerTest, BarShowsTheTopItemAndFollowsIt) {
    auto pushed = screen("B");
    // Set on the root and not on the pushed screen, because a screen's back item describes the way
    // back to that screen. Its title is empty, so the root's name is not used.
    root->navigationItem()->setBackBarButtonItem(
        std::make_shared<ui::BarButtonItem>(std::string(), ui::BarButtonItemStyle::plain, nullptr));
    pushed->setTitle("Detail");
    int taps = 0;
    pushed->navigationItem()->setRightBarButtonItem(
        std::make_shared<ui::BarButtonItem>("Edit", ui::BarButtonItemStyle::plain, [&] { ++taps; }));
    navigation->pushViewController(pushed, false);
    // The bar's frame is read further down, so the pending layout has to run first.
    window->layoutIfNeeded();
    const auto& bar = navigation->navigationBar();
    EXPECT_EQ(bar->titleLabel()->text(), "Detail");
    EXPECT_EQ(bar->backButton()->currentTitle(), "") << "an empty back item leaves the bare arrow";
    // The bar starts under the 44-point status bar and is 44 high, so it ends at 88, the offset
    // other tests expect for content below it.
    EXPECT_EQ(bar->frame(), Rect(0, 44, 375, 44));

    pushed->navigationItem()->setTitle("Renamed");
    // The new title reaches the label at once, without another push or a layout pass.
    EXPECT_EQ(bar->titleLabel()->text(), "Renamed");
    ASSERT_EQ(bar->rightItemViews().size(), 1u);
    // The button needs its place in the bar before a simulated tap can hit it.
    window->layoutIfNeeded();
    driver->tap(*bar->rightItemViews().front());
    EXPECT_EQ(taps, 1);

    pushed->navigationItem()->setHidesBackButton(true);
    EXPECT_TRUE(bar->backButton()->isHidden());
}

// What the bar shows in its middle, below the status bar.
ui::Color barPixel(ui::Window& window) {
    // At scale 1 a pixel is a point, so row 60 falls inside the bar, which spans 44 to 88. A pixel
    // outside the picture reads as clear.
    const auto picture = window.snapshot(1);
    return picture->colorAtPixel(picture->pixelWidth() / 2, 60).value_or(ui::Color::clear());
}

bool nearColour(const ui::Color& a, const ui::Color& b) {
    // Each channel may be off by less than two steps of 255, which absorbs rounding in drawing.
    // Alpha is not compared.
    const double step = 2 / 255.0;
    return std::abs(a.red - b.red) < step && std::abs(a.green - b.green) < step && std::abs(a.blue - b.blue) < step;
}

TEST_F(NavigationControllerTest, TheBarTintColoursTheBarUnlessItHasABackgroundColour) {
    const auto& bar = navigation->navigationBar();
    const ui::Color tint = ui::Color::rgb255(200, 30, 40);
    const ui::Color background = ui::Color::rgb255(20, 160, 60);
    bar->setBarTintColor(tint);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->barTintColor(), tint);
    EXPECT_TRUE(nearColour(barPixel(*window), tint));

    // A local copy that already carries the tint set above. Changes to it reach the bar only
    // through setStandardAppearance.
    ui::NavigationBarAppearance appearance = bar->standardAppearance();
    appearance.backgroundColor = background;
    bar->setStandardAppearance(appearance);
    window->layoutIfNeeded();
    EXPECT_TRUE(nearColour(barPixel(*window), background)) << "the background colour wins";
    EXPECT_EQ(bar->barTintColor(), tint) << "and the tint is kept";

    appearance.backgroundColor.reset();
    // Clearing the tint in the appearance also empties barTintColor() on the bar, so the two are
    // one setting and not separate values.
    appearance.barTintColor.reset();
    bar->setStandardAppearance(appearance);
    window->layoutIfNeeded();
    EXPECT_FALSE(bar->barTintColor());
    EXPECT_FALSE(nearColour(barPixel(*window), tint)) << "without a tint the platform's own colour";
}

TEST_F(NavigationControllerTest, HiddenBarGivesTheScreenTheWholeView) {
    // A translucent bar lets the screen run under it, with the frame filling the whole view. An
    // opaque one pushes the screen down to 88 and leaves 812 - 88 = 724 points of height.
    navigation->navigationBar()->setTranslucent(false);
    window->layoutIfNeeded();
    EXPECT_EQ(root->view()->frame(), Rect(0, 88, 375, 724));

    navigation->setNavigationBarHidden(true, true);
    // Hiding the bar has a duration of its own, apart from the push and pop transition.
    advance(static_cast<int64_t>(NavigationController::kBarTransitionDuration * 1000) + 50);
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
    EXPECT_EQ(root->view()->frame(), Rect(0, 0, 375, 812));
    // The screen now reaches the top of the window, so the status bar's 44 points come back as a
    // safe area inset.
    EXPECT_EQ(root->safeAreaInsets().top, 44);

    // Without animation the bar and the frame are right at once, so no time is advanced before the
    // checks.
    navigation->setNavigationBarHidden(false, false);
    EXPECT_FALSE(navigation->navigationBar()->isHidden());
    EXPECT_EQ(root->view()->frame(), Rect(0, 88, 375, 724));
}

// The bar follows the screen on top: hidden while a screen that prefers no
// bar is on top, back for one that does not, whichever way the screen came
// on top, and already so while the transition runs.
TEST_F(NavigationControllerTest, TheBarFollowsThePreferenceOfTheScreenOnTop) {
    // With an opaque bar the top of the screen's frame shows which state it was laid out for: 0
    // without the bar, 88 with it.
    navigation->navigationBar()->setTranslucent(false);
    auto plain = screen("P");
    auto bare = screen("H");
    bare->hidesNavigationBar = true;
    auto bare2 = screen("H2");
    bare2->hidesNavigationBar = true;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool hidden;
    };
    // The steps share one stack and depend on their order. It runs A; A, H; A, H, P; A, H; A, H,
    // H2; A; A, H; A, H, P; unchanged for the explicit request; and A, H at the end. A step put in
    // between changes what the later pops uncover.
    const Step steps[] = {
        {"push a screen without the bar", [&] { navigation->pushViewController(bare, true); }, true},
        {"push a screen with the bar", [&] { navigation->pushViewController(plain, true); }, false},
        {"pop back to the screen without", [&] { navigation->popViewController(true); }, true},
        {"push another without, no animation", [&] { navigation->pushViewController(bare2, false); }, true},
        {"pop to the root", [&] { navigation->popToRootViewController(true); }, false},
        {"a new stack topped by one without", [&] { navigation->setViewControllers({root, bare}, false); }, true},
        {"a new stack topped by one with", [&] { navigation->setViewControllers({root, bare, plain}, true); }, false},
        {"a screen asks for the bar until the next change",
         [&] { navigation->setNavigationBarHidden(true, false); }, true},
        {"pop to the screen without", [&] { navigation->popViewController(true); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // Asks for the state the controller has settled on, which changes with the stack. The bar
        // view's own isHidden is checked after the transition, when any slide is done.
        EXPECT_EQ(navigation->isNavigationBarHidden(), step.hidden) << "as the transition starts";
        const auto top = navigation->topViewController();
        // Only the vertical position is compared here, since an animated screen is still on its
        // way in from the side. The full frame is checked once time has passed.
        EXPECT_EQ(top->view()->frame().minY(), step.hidden ? 0 : 88) << "the new screen is framed for it";
        advance(kTransitionMs);
        EXPECT_EQ(navigation->navigationBar()->isHidden(), step.hidden);
        EXPECT_EQ(top->view()->frame(), step.hidden ? Rect(0, 0, 375, 812) : Rect(0, 88, 375, 724));
        // Under an opaque bar the screen starts at 88, clear of the status bar, so its inset is 0.
        // Without the bar it starts at 0 and needs 44.
        EXPECT_EQ(top->safeAreaInsets().top, step.hidden ? 44 : 0) << "the status bar, or nothing under the bar";
    }
}

// A back swipe shows the bar of the screen below as it starts, and a swipe
// given up takes it away again.
TEST_F(NavigationControllerTest, ABackSwipeShowsTheBarOfTheScreenBelowUntilItIsGivenUp) {
    auto bare = screen("H");
    bare->hidesNavigationBar = true;
    navigation->pushViewController(bare, false);
    ASSERT_TRUE(navigation->isNavigationBarHidden());
    using Input = ui::TouchDispatcher::Input;
    window->sendTouches({Input{1, ui::TouchPhase::began, {5, 400}}});
    for (const double x : {40.0, 70.0, 100.0}) {
        advance(16);
        window->sendTouches({Input{1, ui::TouchPhase::moved, {x, 400}}});
    }
    ASSERT_TRUE(navigation->isTransitioning());
    // The bar state changes when the swipe starts, before it is known whether the pop will go
    // through.
    EXPECT_FALSE(navigation->isNavigationBarHidden()) << "the root, below, has a bar";
    advance(500);
    // Let go after 95 of 375 points and a pause, which is short of half the width, so the pop is
    // given up.
    window->sendTouches({Input{1, ui::TouchPhase::ended, {100, 400}}});
    advance(kTransitionMs);
    EXPECT_EQ(navigation->topViewController(), bare);
    // Both the controller's state and the bar view must return to hidden; a check of one alone
    // could miss a bar left on screen.
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(navigation->navigationBar()->isHidden());
}

// Each tab's controller applies the preference of its top screen when it
// appears: a tab switch shows each tab with its own bar state.
TEST_F(NavigationControllerTest, EachTabShowsTheBarItsTopScreenPrefers) {
    auto tabs = std::make_shared<ui::TabBarController>();
    auto bare = screen("H");
    bare->hidesNavigationBar = true;
    auto first = std::make_shared<NavigationController>();
    first->setViewControllers({bare}, false);
    auto second = std::make_shared<NavigationController>();
    second->setViewControllers({screen("S")}, false);
    tabs->setViewControllers({first, second});
    show(tabs);
    EXPECT_TRUE(first->isNavigationBarHidden());
    tabs->setSelectedIndex(1);
    EXPECT_FALSE(second->isNavigationBarHidden());
    // Something else asked for the first tab's bar while it was away.
    first->setNavigationBarHidden(false, false);
    // Selecting the tab makes its controller appear again, and that applies the top screen's
    // preference over the explicit request made meanwhile.
    tabs->setSelectedIndex(0);
    EXPECT_TRUE(first->isNavigationBarHidden());
    EXPECT_TRUE(first->navigationBar()->isHidden());
}

TEST_F(NavigationControllerTest, PushedScreensHideTheTabBarWhileOnTop) {
    auto tabs = std::make_shared<ui::TabBarController>();
    // A fresh controller stands in for the fixture's, which the window still shows as its root and
    // so cannot serve as a tab here.
    navigation = std::make_shared<NavigationController>();
    navigation->setViewControllers({screen("R")}, false);
    tabs->setViewControllers({navigation});
    show(tabs);
    const auto& tabBar = tabs->tabBar();
    EXPECT_FALSE(tabBar->isHidden());

    auto hiding = screen("B");
    // Set before the push, because the tab bar is checked as soon as the push is made.
    hiding->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(hiding, true);
    EXPECT_TRUE(tabBar->isHidden());
    // C does not ask for a hidden tab bar itself and is pushed while B is still coming in. The bar
    // stays away because B remains in the stack below it.
    navigation->pushViewController(screen("C"), true);
    advance(2 * kTransitionMs);
    EXPECT_TRUE(tabBar->isHidden()) << "screens pushed after it keep the bar hidden";

    navigation->popToRootViewController(true);
    // Checked before time moves: the tab bar returns when the pop starts, not when it ends.
    EXPECT_FALSE(tabBar->isHidden()) << "the bar is back while the root slides in";
    advance(kTransitionMs);
    EXPECT_FALSE(tabBar->isHidden());
}

}  // namespace
