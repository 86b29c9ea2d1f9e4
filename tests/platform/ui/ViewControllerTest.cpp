/*
 * Drives screens through a test window and compares the calls they log with an exact expected
 * order, across showing, presenting, dismissing and containment; further tests cover rotation, the
 * status bar, safe areas and touches. The fixture supplies the window, the shared log, the touch
 * driver and a clock that moves only through advance(), so an animated transition stands half done
 * until a test moves time on. Expected logs rely on show() leaving the log empty. Where a test
 * builds up state by other means, it clears the log itself before the step it measures.
 */
#include "EventTestViews.h"
#include "LoggingScreen.h"
#include "WindowFixture.h"

#include "ui/controller/NavigationBar.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarController.h"
#include "ui/view/View.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::EdgeInsets;
using ui::ModalPresentationStyle;
using ui::Rect;
using ui::ViewController;
using Log = std::vector<std::string>;

// Adds nothing to WindowFixture but a suite name of its own.
class ViewControllerTest : public WindowFixture {};

// Counts how often its view is made.
class CountingScreen : public ViewController {
public:
    // Stands in for the base version, so it has to hand over a view through setView() itself.
    void loadView() override {
        ++loads;
        setView(std::make_shared<ui::View>(Rect(0, 0, 10, 10)));
    }
    void viewDidLoad() override { ++didLoads; }
    int loads = 0;
    int didLoads = 0;
};

TEST_F(ViewControllerTest, ViewIsMadeOnceOnFirstUse) {
    auto counting = std::make_shared<CountingScreen>();
    EXPECT_FALSE(counting->isViewLoaded());
    // The first call loads the view and the second must return the same pointer without loading
    // again, which is why the counters are read after both.
    const auto view = counting->view();
    EXPECT_EQ(counting->view(), view);
    EXPECT_EQ(counting->loads, 1);
    EXPECT_EQ(counting->didLoads, 1);
    EXPECT_EQ(ViewController::ofView(*view), counting);
    // A view that belongs to no controller gives null.
    EXPECT_EQ(ViewController::ofView(ui::View()), nullptr);
}

TEST_F(ViewControllerTest, ShowingTheWindowBringsTheRootThroughTheCycle) {
    auto root = screen("A");
    // Adds the two layout entries to this screen's log. The other tests leave it off, so their
    // expected logs hold no layout lines.
    root->logsLayout = true;
    // Setting the root loads its view at once, while the appearance calls wait until the window is
    // shown.
    window->setRootViewController(root);
    EXPECT_EQ(log, Log{"A.viewDidLoad"}) << "a hidden window shows nothing yet";
    window->makeKeyAndVisible();
    // Layout falls between viewWillAppear and viewDidAppear, so a screen already has its final
    // frame by the time of viewDidAppear.
    EXPECT_EQ(log, (Log{"A.viewDidLoad", "A.viewWillAppear", "A.viewWillLayoutSubviews", "A.viewDidLayoutSubviews",
                        "A.viewDidAppear"}));
    EXPECT_EQ(root->view()->frame(), Rect(0, 0, 375, 812));
    EXPECT_EQ(root->appearanceState(), ui::AppearanceState::appeared);

    // Cleared so that the next comparison holds just the calls caused by hiding the window, which
    // counts as the root leaving the screen.
    log.clear();
    window->setHidden(true);
    EXPECT_EQ(log, (Log{"A.viewWillDisappear", "A.viewDidDisappear"}));
}

TEST_F(ViewControllerTest, ReplacingTheRootSwapsScreensInOrder) {
    auto first = screen("A");
    show(first);
    auto second = screen("B");
    window->setRootViewController(second);
    // The new view is loaded before the old screen hears anything, and both "will" calls come
    // before both "did" calls. The old screen finishes first here, unlike in a full screen
    // presentation, where the new one does.
    EXPECT_EQ(log, (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                        "B.viewDidAppear"}));
    EXPECT_EQ(first->view()->superview(), nullptr);
}

// One presentation style with the complete logs expected from presenting B over A and dismissing
// it again, both without animation. keepsPresentingView tells whether A's view stays in the view
// tree while B is up.
struct PresentationCase {
    const char* label;
    ModalPresentationStyle style;
    Log presented;
    Log dismissed;
    bool keepsPresentingView;
};

TEST_F(ViewControllerTest, PresentationStylesFollowThePlatformOrder) {
    // Full screen takes A off the screen, so A gets disappear calls on the way in and appear calls
    // on the way out. Under the other two styles A stays visible behind B and hears nothing. In
    // each case the completion comes last.
    const PresentationCase cases[] = {
        {"full screen", ModalPresentationStyle::fullScreen,
         {"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "B.viewDidAppear", "A.viewDidDisappear",
          "completion"},
         {"B.viewWillDisappear", "A.viewWillAppear", "A.viewDidAppear", "B.viewDidDisappear", "completion"},
         false},
        {"over full screen", ModalPresentationStyle::overFullScreen,
         {"B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear", "completion"},
         {"B.viewWillDisappear", "B.viewDidDisappear", "completion"},
         true},
        {"over current context", ModalPresentationStyle::overCurrentContext,
         {"B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear", "completion"},
         {"B.viewWillDisappear", "B.viewDidDisappear", "completion"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto presenting = screen("A");
        // Makes the new A the root in place of the previous style's and empties the log, so
        // entries of one style do not reach the comparison of the next.
        show(presenting);
        auto presented = screen("B");
        presented->setModalPresentationStyle(c.style);
        // Without animation the whole presentation, completion included, is over when the call
        // returns, so the log can be compared right away. B's view is loaded by this call, hence
        // the leading B.viewDidLoad.
        presenting->presentViewController(presented, false, [&] { log.push_back("completion"); });
        EXPECT_EQ(log, c.presented);
        EXPECT_EQ(presenting->presentedViewController(), presented);
        EXPECT_EQ(presented->presentingViewController(), presenting);
        EXPECT_EQ(presenting->view()->superview() != nullptr, c.keepsPresentingView);
        EXPECT_EQ(presented->view()->frame(), Rect(0, 0, 375, 812));

        log.clear();
        presented->dismissViewController(false, [&] { log.push_back("completion"); });
        EXPECT_EQ(log, c.dismissed);
        EXPECT_EQ(presenting->presentedViewController(), nullptr);
        EXPECT_EQ(presented->presentingViewController(), nullptr);
        EXPECT_EQ(presented->view()->superview(), nullptr);
        // Holds for all three styles: full screen has to put A's view back, the others never took
        // it out.
        EXPECT_EQ(presenting->view()->superview(), window->view());
    }
}

TEST_F(ViewControllerTest, AnimatedPresentationFinishesOnTheClock) {
    auto presenting = screen("A");
    show(presenting);
    auto presented = screen("B");
    bool done = false;
    presenting->presentViewController(presented, true, [&] { done = true; });
    // Just the "will" half has run when the call returns; the "did" half and the completion wait
    // for the clock.
    EXPECT_EQ(log, (Log{"B.viewDidLoad", "A.viewWillDisappear(animated)", "B.viewWillAppear(animated)"}));
    EXPECT_TRUE(presented->isBeingPresented());
    EXPECT_TRUE(presenting->view()->superview()) << "the presenting view stays until the presentation is over";

    // The factor 1000 turns seconds into milliseconds: a duration of 0.5 would advance the clock
    // by 500 + 50 = 550. The extra 50 carries the clock past the end and covers the fraction that
    // the cast cuts off.
    advance(static_cast<int64_t>(ViewController::kModalTransitionDuration * 1000) + 50);
    EXPECT_TRUE(done);
    EXPECT_FALSE(presented->isBeingPresented());
    // A's view is removed only now, since B did not cover it fully while moving in.
    EXPECT_EQ(presenting->view()->superview(), nullptr);

    log.clear();
    done = false;
    // Called on the presenting screen this time, which takes away the screen it presents.
    presenting->dismissViewController(true, [&] { done = true; });
    EXPECT_TRUE(presenting->view()->superview()) << "the screen below is back under the one leaving";
    EXPECT_FALSE(done);
    advance(static_cast<int64_t>(ViewController::kModalTransitionDuration * 1000) + 50);
    EXPECT_TRUE(done);
    // The order is the same as without animation; the calls only carry the animated flag and are
    // spread over the transition.
    EXPECT_EQ(log, (Log{"B.viewWillDisappear(animated)", "A.viewWillAppear(animated)", "A.viewDidAppear(animated)",
                        "B.viewDidDisappear(animated)"}));
}

// A back tap made at once, while the screen still slides in, takes it away
// once it is in, as if made a moment later.
TEST_F(ViewControllerTest, ADismissalWhileComingInWaitsForThePresentation) {
    auto presenting = screen("A");
    show(presenting);
    auto presented = screen("B");
    presenting->presentViewController(presented, true);
    bool dismissed = false;
    // Asked for before any time has passed, so the presentation has only just begun. The request
    // is kept for later, neither dropped nor carried out at once.
    presented->dismissViewController(true, [&] { dismissed = true; });
    EXPECT_EQ(presenting->presentedViewController(), presented) << "it keeps coming in";

    // Two of these are needed: the first advance ends the presentation, and the dismissal then
    // takes a whole transition of its own. That is why dismissed is still false in between.
    const auto transition = static_cast<int64_t>(ViewController::kModalTransitionDuration * 1000) + 50;
    advance(transition);
    EXPECT_FALSE(dismissed);
    advance(transition);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(presenting->presentedViewController(), nullptr);
    EXPECT_EQ(presented->view()->superview(), nullptr);
    EXPECT_EQ(presenting->view()->superview(), window->view());
}

TEST_F(ViewControllerTest, PresentationIsRefusedWhereItCannotShow) {
    auto presenting = screen("A");
    show(presenting);
    auto first = screen("B");
    presenting->presentViewController(first, false);
    // One flag serves all three attempts because it must stay false throughout: a refused
    // presentation does not run its completion, so a caller cannot count on hearing back.
    bool called = false;
    presenting->presentViewController(screen("C"), false, [&] { called = true; });
    EXPECT_FALSE(called) << "a screen presents one screen at a time";
    EXPECT_EQ(presenting->presentedViewController(), first);

    // This screen is never given to the window, so its request fails for want of a place to show
    // in, not because of another presentation.
    auto outside = screen("D");
    outside->presentViewController(screen("E"), false, [&] { called = true; });
    EXPECT_FALSE(called) << "a screen in no window presents nothing";
    EXPECT_EQ(outside->presentedViewController(), nullptr);

    // A already presents B, so letting B present A would close a ring.
    first->presentViewController(presenting, false, [&] { called = true; });
    EXPECT_FALSE(called) << "a screen already on show is not presented again";
}

TEST_F(ViewControllerTest, DismissingAChainTakesEveryScreenAboveAway) {
    auto root = screen("A");
    show(root);
    auto middle = screen("B");
    auto top = screen("C");
    // Keeps B visible beneath C. With a full screen C, B would already have disappeared before the
    // dismissal and would be missing from the expected log.
    top->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    root->presentViewController(middle, false);
    middle->presentViewController(top, false);
    EXPECT_EQ(window->topViewController(), top);

    log.clear();
    // Called at the bottom of the chain, it removes C and B in one step instead of one level per
    // call.
    root->dismissViewController(false);
    // Leaving screens are told from the top down, both before and after A returns. A appears again
    // because B, being full screen, had taken it away.
    EXPECT_EQ(log, (Log{"C.viewWillDisappear", "B.viewWillDisappear", "A.viewWillAppear", "A.viewDidAppear",
                        "C.viewDidDisappear", "B.viewDidDisappear"}));
    EXPECT_EQ(window->topViewController(), root);
    // The root's view is the only one left, so neither dismissed view stays behind in the window.
    EXPECT_EQ(window->view()->subviews(), std::vector{root->view()});
}

TEST_F(ViewControllerTest, ChildrenFindTheirContainersAndPresentations) {
    auto tabs = std::make_shared<ui::TabBarController>();
    auto navigation = std::make_shared<ui::NavigationController>();
    auto inner = screen("A");
    navigation->setViewControllers({inner}, false);
    tabs->setViewControllers({navigation});
    show(tabs);
    // These lookups climb the chain of parents: inner sits in navigation and navigation in tabs,
    // so inner finds both although only navigation is its direct parent.
    EXPECT_EQ(inner->navigationController(), navigation);
    EXPECT_EQ(inner->tabBarController(), tabs);
    EXPECT_EQ(inner->parentViewController(), navigation);

    // A child presents through the topmost screen it belongs to.
    auto presented = screen("B");
    inner->presentViewController(presented, false);
    // The request made on inner is carried out by tabs, the outermost container, yet inner still
    // reports the presented screen as its own.
    EXPECT_EQ(presented->presentingViewController(), tabs);
    EXPECT_EQ(inner->presentedViewController(), presented);
    auto presentedChild = screen("C");
    presented->addChildViewController(presentedChild);
    // The child was not presented itself; the answer comes through its parent, which was.
    EXPECT_EQ(presentedChild->presentingViewController(), tabs);
    // Inner can also dismiss what tabs formally presents.
    inner->dismissViewController(false);
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
}

TEST_F(ViewControllerTest, ChildContainmentCallsTheMoveHooks) {
    auto parent = screen("P");
    auto child = screen("C");
    parent->addChildViewController(child);
    // addChildViewController() calls the "will" hook by itself but leaves this one to the caller,
    // who makes it once the child is in place.
    child->didMoveToParentViewController(parent.get());
    EXPECT_EQ(child->parentViewController(), parent);
    EXPECT_EQ(parent->childViewControllers(), std::vector<std::shared_ptr<ViewController>>{child});

    auto other = screen("Q");
    // Adding to a second parent first takes the child out of the first, which runs both "none"
    // hooks.
    other->addChildViewController(child);
    EXPECT_EQ(child->parentViewController(), other);
    EXPECT_TRUE(parent->childViewControllers().empty());
    // The log ends with a "will" entry because nobody calls didMoveToParentViewController() for
    // the second parent.
    EXPECT_EQ(log, (Log{"C.willMoveToParent", "C.didMoveToParent", "C.willMoveToNone", "C.didMoveToNone",
                        "C.willMoveToParent"}));
}

TEST_F(ViewControllerTest, ContainerPassesItsAppearanceToChildrenOnShow) {
    auto parent = screen("P");
    auto child = screen("C");
    parent->addChildViewController(child);
    // Being a child controller is not enough for appearance calls; the child's view has to be
    // inside the parent's view as well. The other child is added without this step.
    parent->view()->addSubview(child->view());
    child->didMoveToParentViewController(parent.get());
    auto hiddenChild = screen("H");
    parent->addChildViewController(hiddenChild);
    // Drops the load and move entries gathered while the tree was built. What follows shows the
    // parent hearing each appearance step before its child.
    log.clear();
    window->setRootViewController(parent);
    window->makeKeyAndVisible();
    // The child whose view is not inside the parent's view hears nothing.
    EXPECT_EQ(log, (Log{"P.viewWillAppear", "C.viewWillAppear", "P.viewDidAppear", "C.viewDidAppear"}));
}

// Keeps the interface portrait or lets it turn, as set.
class OrientedScreen : public ViewController {
public:
    // The mask limits the orientations the interface may take while this screen decides, and
    // preferred is the one it turns to when the screen is presented. Both uses below keep
    // preferred within the mask.
    explicit OrientedScreen(ui::InterfaceOrientationMask mask, ui::InterfaceOrientation preferred)
        : mask_(mask), preferred_(preferred) {}
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override { return mask_; }
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override { return preferred_; }

private:
    ui::InterfaceOrientationMask mask_;
    ui::InterfaceOrientation preferred_;
};

TEST_F(ViewControllerTest, LandscapeScreenTurnsAPortraitApplicationWhilePresented) {
    using ui::InterfaceOrientation;
    using ui::InterfaceOrientationMask;
    auto root = std::make_shared<OrientedScreen>(InterfaceOrientationMask::portrait, InterfaceOrientation::portrait);
    show(root);
    // The device turns but the root's mask admits portrait alone, so the interface stays as it is.
    window->deviceOrientationDidChange(InterfaceOrientation::landscapeLeft);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), InterfaceOrientation::portrait) << "portrait is locked";

    auto chart =
        std::make_shared<OrientedScreen>(InterfaceOrientationMask::landscape, InterfaceOrientation::landscapeRight);
    // The interface turns to landscapeRight although the device last reported landscapeLeft: on
    // presentation the preferred orientation decides.
    root->presentViewController(chart, false);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), InterfaceOrientation::landscapeRight);
    // Turning swaps the window's sides, from 375 x 812 to 812 x 375.
    EXPECT_EQ(window->frame(), Rect(0, 0, 812, 375));
    EXPECT_EQ(chart->view()->frame(), Rect(0, 0, 812, 375));
    // Read as top, left, bottom, right: in landscape the insets lie on both sides and at the
    // bottom, with none at the top.
    EXPECT_EQ(chart->safeAreaInsets(), (EdgeInsets{0, 44, 21, 44}));

    // The landscape mask admits both landscape sides, so this turn of the device is followed.
    window->deviceOrientationDidChange(InterfaceOrientation::landscapeLeft);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), InterfaceOrientation::landscapeLeft);

    // Hands the decision back to the root, whose mask turns the interface to portrait again
    // although the device is still in landscape.
    chart->dismissViewController(false);
    EXPECT_EQ(ui::Screen::main().interfaceOrientation(), InterfaceOrientation::portrait);
    EXPECT_EQ(window->frame(), Rect(0, 0, 375, 812));
    EXPECT_EQ(root->view()->frame(), Rect(0, 0, 375, 812));
}

// Asks for the status bar look it is given.
class StatusBarScreen : public ViewController {
public:
    ui::StatusBarStyle preferredStatusBarStyle() const override { return style; }
    bool prefersStatusBarHidden() const override { return hidden; }
    // Plain fields, so a test can change the answer at any time. The window does not notice until
    // it asks again.
    ui::StatusBarStyle style = ui::StatusBarStyle::darkContent;
    bool hidden = false;
};

TEST_F(ViewControllerTest, StatusBarFollowsTheScreenOnTop) {
    using ui::StatusBarStyle;
    auto navigation = std::make_shared<ui::NavigationController>();
    auto top = std::make_shared<StatusBarScreen>();
    navigation->setViewControllers({top}, false);
    show(navigation);
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::darkContent) << "the navigation controller asks its top";

    top->style = StatusBarStyle::lightContent;
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::darkContent) << "a change waits to be announced";
    // Makes the window ask the screen on top again; the new style is in force as soon as the call
    // returns.
    top->setNeedsStatusBarAppearanceUpdate();
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::lightContent);

    auto covering = std::make_shared<StatusBarScreen>();
    covering->style = StatusBarStyle::darkContent;
    covering->hidden = true;
    covering->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    navigation->presentViewController(covering, false);
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::lightContent) << "a screen over full screen leaves it";
    // The same screen is used once more below, so it has to leave before its presentation style is
    // changed.
    covering->dismissViewController(false);

    covering->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
    navigation->presentViewController(covering, false);
    // As a full screen presentation, the same screen now decides both the style and whether the
    // bar is hidden.
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::darkContent);
    EXPECT_TRUE(window->isStatusBarHidden());

    // A screen that names itself as the child that decides is the one that does.
    class SelfNamingScreen : public StatusBarScreen {
    public:
        // Following the named child until there is none would go round for ever here, so the
        // lookup has to stop at a screen that names itself. The cast is needed because
        // shared_from_this() gives a pointer to const inside a const method.
        std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const override {
            return std::const_pointer_cast<ViewController>(shared_from_this());
        }
    };
    auto selfNaming = std::make_shared<SelfNamingScreen>();
    selfNaming->style = StatusBarStyle::lightContent;
    show(selfNaming);
    EXPECT_EQ(window->statusBarStyle(), StatusBarStyle::lightContent);
}

TEST_F(ViewControllerTest, SafeAreaComesFromTheWindowAndTheBars) {
    auto root = screen("A");
    show(root);
    EXPECT_EQ(root->safeAreaInsets(), (EdgeInsets{44, 0, 34, 0}));
    // Added side by side to the insets from the window: 44 + 10 = 54 at the top and 0 + 5 = 5 on
    // the right.
    root->setAdditionalSafeAreaInsets({10, 0, 0, 5});
    EXPECT_EQ(root->safeAreaInsets(), (EdgeInsets{54, 0, 34, 5}));
    window->layoutIfNeeded();
    EXPECT_EQ(root->safeAreaChanges, 2) << "once on first layout, once for the additional insets";

    auto tabs = std::make_shared<ui::TabBarController>();
    auto navigation = std::make_shared<ui::NavigationController>();
    auto inner = screen("B");
    navigation->setViewControllers({inner}, false);
    tabs->setViewControllers({navigation});
    show(tabs);
    EXPECT_EQ(inner->view()->frame(), Rect(0, 0, 375, 812)) << "translucent bars: the view runs under both";
    // Each bar adds its height to the window's inset: 44 + 44 for the navigation bar gives 88, and
    // 34 + 49 for the tab bar gives 83.
    EXPECT_EQ(inner->safeAreaInsets(), (EdgeInsets{88, 0, 83, 0}));

    navigation->navigationBar()->setTranslucent(false);
    window->layoutIfNeeded();
    // An opaque navigation bar pushes the view below itself, leaving 812 - 88 = 724 of height. The
    // top inset drops to 0 as nothing overlaps there any more, while the tab bar is still
    // translucent and keeps the 83 at the bottom.
    EXPECT_EQ(inner->view()->frame(), Rect(0, 88, 375, 724));
    EXPECT_EQ(inner->safeAreaInsets(), (EdgeInsets{0, 0, 83, 0}));

    EXPECT_EQ(ViewController().safeAreaInsets(), EdgeInsets{}) << "no window, no insets";
}

// Keeps the touches that reach it.
class TouchedScreen : public ViewController {
public:
    // Does not call the base version, so a touch counted here goes no further up the responder
    // chain.
    void touchesBegan(const ui::TouchSet&, const ui::Event&) override { ++touches; }
    int touches = 0;
};

TEST_F(ViewControllerTest, TouchesTheViewsLeaveReachTheScreen) {
    auto root = std::make_shared<TouchedScreen>();
    show(root);
    auto plain = std::make_shared<ui::View>(Rect(10, 100, 50, 50));
    Log touchLog;
    // Writes to a log of its own and keeps its touches until forwards is set.
    auto handling = std::make_shared<TouchLogView>("button", touchLog, Rect(100, 100, 50, 50));
    root->view()->addSubview(plain);
    root->view()->addSubview(handling);

    // The plain view does not handle the touch, so it climbs from view to superview and on to the
    // screen that owns the root view.
    driver->tap(*plain);
    EXPECT_EQ(root->touches, 1);
    driver->tap(*handling);
    EXPECT_EQ(root->touches, 1) << "a view that handles touches keeps them";
    handling->forwards = true;
    driver->tap(*handling);
    EXPECT_EQ(root->touches, 2);

    // A presented screen passes on to the screen that presented it.
    auto presented = screen("B");
    presented->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    root->presentViewController(presented, false);
    EXPECT_EQ(presented->nextResponder(), root);
    // The point lies outside both small views and on the presented screen's view, which covers the
    // window. The touch goes from that view to its screen, which leaves it, and then to the root.
    driver->tapAt({200, 400});
    EXPECT_EQ(root->touches, 3);
}

}  // namespace
