/*
 * Presents pop-ups in a test window and checks where they stand, how their animations run and when
 * their callbacks fire. The fixture shows a root screen, and a helper wraps a fresh content view
 * in a controller whose hide handler writes to the shared log. Tests present from the root or from
 * another pop-up, move the clock by hand, then read laid-out frames or the presentation layer. A
 * screen that already presents has to be freed before another pop-up can go up from it. The
 * closing tests put a ready-made alert view into the controller and follow its buttons.
 */
#include "WindowFixture.h"

#include "core/NotificationCenter.h"
#include "ui/controls/Keyboard.h"
#include "ui/controller/AlertAction.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/kit/PopupAlertView.h"
#include "ui/kit/PopupController.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/view/Layer.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::PopupController;
using ui::PopupStyle;
using ui::PopupTransition;
using ui::Rect;

// Holds the root screen and the content view of the pop-up built last, which the shown helpers
// read, so a test body can follow an animation without reaching into layers.
class PopupControllerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        root = screen("A");
        show(root);
    }

    // Replaces content on each call, so with two pop-ups in one test the shown helpers follow the
    // later one, and a test that still needs the earlier view keeps its own pointer first. A frame
    // height of 0 leaves the height to the constraints.
    std::shared_ptr<PopupController> popup(const Rect& frame, PopupStyle style, PopupTransition transition) {
        content = std::make_shared<ui::View>(frame);
        auto controller = std::make_shared<PopupController>(content, style, transition);
        // The comparison uses content as it is when the handler fires, not the view built here, so
        // hiding an earlier pop-up after a second call logs the other text. The handler captures
        // the fixture itself, which therefore has to outlive the controller.
        controller->setHideHandler([this](ui::View& view) {
            log.push_back(&view == content.get() ? "hidden" : "hidden (another view)");
        });
        return controller;
    }

    // What shows of the pop-up now, animations applied.
    double shownScale() const { return content->layer()->presentation()->transform().a; }
    double shownAlpha() const { return content->layer()->presentation()->opacity(); }
    // The shift is measured from the laid-out place and is positive downwards: a sheet of height
    // 200 shifted by 200 stands just below the bottom edge.
    double shownTranslation() const { return content->layer()->presentation()->transform().ty; }
    // Takes the controller because the dim view belongs to it and not to the content view that the
    // other helpers read.
    double shownDim(const PopupController& controller) const {
        return controller.dimView()->layer()->presentation()->opacity();
    }

    std::shared_ptr<LoggingScreen> root;
    std::shared_ptr<ui::View> content;
};

// Both styles run through one body without animation, so the frames are final after a single
// layout pass.
TEST_F(PopupControllerTest, AlertStandsCentredAndSheetAlongTheBottomEdge) {
    struct Case {
        const char* label;
        PopupStyle style;
        Rect frame;
        double sheetMargin;
        Rect expected;
    };
    // The window is 375 by 812. The alert lands at x = (375 - 300) / 2 = 37.5 and y = (812 - 200)
    // / 2 = 306. The sheet loses its margin on both sides, 375 - 2 * 20 = 335, and starts at y =
    // 812 - 250 = 562.
    const Case cases[] = {
        {"an alert keeps its own size in the middle", PopupStyle::alert, {0, 0, 300, 200}, 0, {37.5, 306, 300, 200}},
        {"a sheet spans the screen less its margins, on the bottom edge", PopupStyle::sheet, {0, 0, 375, 250}, 20,
         {20, 562, 335, 250}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto controller = popup(c.frame, c.style, PopupTransition::fade);
        controller->setSheetSideMargin(c.sheetMargin);
        ASSERT_TRUE(controller->presentFrom(*root, false));
        window->layoutIfNeeded();
        EXPECT_EQ(content->frame(), c.expected);
        EXPECT_EQ(controller->dimView()->frame(), window->view()->bounds());
        // The cases share one root, and presentFrom refuses while another pop-up is up, so without
        // this dismissal the next round would stop at its ASSERT.
        controller->dismissPopup(false);
        advance(10);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

// The width stays 300 as given, while the height comes out as 10 + 120 + 10 = 140, which centres
// the pop-up at y = (812 - 140) / 2 = 336.
TEST_F(PopupControllerTest, PopupWithoutHeightTakesItFromItsConstraints) {
    const auto controller = popup({0, 0, 300, 0}, PopupStyle::alert, PopupTransition::scaleFade);
    auto inner = std::make_shared<ui::View>();
    content->addSubview(inner);
    // Tying all four edges to the content lets the fixed height of the inner view push the content
    // open; without the height constraint nothing would determine how tall the pop-up is.
    ui::ConstraintMaker::makeConstraints(*inner, [this](ui::ConstraintMaker& make) {
        make.edges().equalTo(*content).insets({10, 10, 10, 10});
        make.height().equalTo(120);
    });
    ASSERT_TRUE(controller->presentFrom(*root, false));
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame(), Rect(37.5, 336, 300, 140));
}

TEST_F(PopupControllerTest, ScaleFadeGrowsInAndShrinksOutOnTheClock) {
    const auto controller = popup({0, 0, 300, 200}, PopupStyle::alert, PopupTransition::scaleFade);
    ASSERT_TRUE(controller->presentFrom(*root));
    // Read before the clock moves: the start values must be in place at once, or the pop-up would
    // flash at full size for a frame.
    EXPECT_NEAR(shownScale(), 0.1, 1e-6);
    EXPECT_NEAR(shownAlpha(), 0, 1e-6);
    EXPECT_NEAR(shownDim(*controller), 0, 1e-6);
    // 150 falls inside the run and 350 after its end. The middle is checked as a range, not as a
    // value, so the test does not depend on the timing curve.
    advance(150);
    EXPECT_GT(shownScale(), 0.1);
    EXPECT_LT(shownScale(), 1);
    advance(200);
    EXPECT_NEAR(shownScale(), 1, 1e-6);
    EXPECT_NEAR(shownAlpha(), 1, 1e-6);
    EXPECT_NEAR(shownDim(*controller), 1, 1e-6);

    bool done = false;
    // Neither the completion nor the hide handler may run half way, since callers take them as the
    // sign that the pop-up is gone. At 350 both have run and the root is free again.
    controller->dismissPopup(true, [&] { done = true; });
    advance(150);
    EXPECT_FALSE(done);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(shownScale(), 1);
    advance(200);
    EXPECT_TRUE(done);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The sheet starts one own height below its place, rises past it by kSheetOvershoot at 250 and
// settles at 500. The negative value is the part above the final position.
TEST_F(PopupControllerTest, FadeSlidesASheetUpPastItsPlaceAndBack) {
    const auto controller = popup({0, 0, 375, 200}, PopupStyle::sheet, PopupTransition::fade);
    ASSERT_TRUE(controller->presentFrom(*root));
    EXPECT_NEAR(shownTranslation(), 200, 1e-6);
    advance(250);
    EXPECT_NEAR(shownTranslation(), -PopupController::kSheetOvershoot, 1e-6);
    advance(250);
    EXPECT_NEAR(shownTranslation(), 0, 1e-6);
    EXPECT_NEAR(shownAlpha(), 1, 1e-6);

    controller->dismissPopup(true);
    // Leaving is shorter than coming in: a little over 250 is enough, where the entry with its
    // overshoot needs 500.
    advance(260);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The same transition moves an alert by scale instead of translation: 0.5 at the start, 1.05 at
// 250 and 1 at 500. Exact values can be expected at 250 because that is where the two parts of the
// animation meet.
TEST_F(PopupControllerTest, FadeOnAnAlertOvershootsItsSize) {
    const auto controller = popup({0, 0, 300, 200}, PopupStyle::alert, PopupTransition::fade);
    ASSERT_TRUE(controller->presentFrom(*root));
    EXPECT_NEAR(shownScale(), 0.5, 1e-6);
    advance(250);
    EXPECT_NEAR(shownScale(), 1.05, 1e-6);
    advance(250);
    EXPECT_NEAR(shownScale(), 1, 1e-6);
    controller->dismissPopup(true);
    advance(250);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
}

TEST_F(PopupControllerTest, BackgroundTapDismissesOnlyWhenAllowed) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        // The dismissal that ends the first round comes after that round's checks, so its entry
        // must not be counted in the second.
        log.clear();
        const auto controller = popup({0, 0, 300, 200}, PopupStyle::alert, PopupTransition::scaleFade);
        controller->setDismissesOnBackgroundTap(allowed);
        // With a clear dim colour there is nothing to see behind the pop-up, yet the background
        // still has to receive the tap.
        controller->setDimColor(ui::Color::clear());
        int completions = 0;
        controller->setDismissCompletion([&] { ++completions; });
        ASSERT_TRUE(controller->presentFrom(*root));
        // Longer than the 350 in which scaleFade settles, so the taps meet a pop-up at rest.
        advance(400);
        // A tap on the pop-up itself never dismisses.
        driver->tap(*content);
        advance(400);
        EXPECT_EQ(root->presentedViewController(), controller);
        // This point lies outside the alert, which covers x from 37.5 to 337.5 and y from 306 to
        // 506.
        driver->tapAt({10, 100});
        advance(400);
        EXPECT_EQ(root->presentedViewController() == nullptr, allowed);
        EXPECT_EQ(completions, allowed ? 1 : 0);
        EXPECT_EQ(log.size(), allowed ? 1u : 0u);
        // The pop-up that ignored the tap is still up here and would block the presentation of the
        // next round.
        if (!allowed) {
            controller->dismissPopup(false);
            advance(10);
        }
    }
}

// A refusal has to come before the controller takes over its content view. Otherwise a caller that
// gets false would find the view pulled out of its own hierarchy.
TEST_F(PopupControllerTest, RefusedPresentationLeavesThePopupViewAlone) {
    const auto first = popup({0, 0, 300, 200}, PopupStyle::alert, PopupTransition::scaleFade);
    ASSERT_TRUE(first->presentFrom(*root, false));
    // The next call to popup replaces content, so the first view is kept here for the check on its
    // superview.
    const auto firstContent = content;
    const auto second = popup({0, 0, 300, 200}, PopupStyle::alert, PopupTransition::scaleFade);
    // Gives the second view a parent, so that taking it away would show up as a changed superview.
    auto holder = std::make_shared<ui::View>();
    holder->addSubview(content);

    EXPECT_FALSE(second->presentFrom(*root));
    EXPECT_EQ(content->superview(), holder);
    EXPECT_EQ(firstContent->superview(), first->view());
    // Nothing to dismiss: no completion, no hide handler.
    bool called = false;
    second->dismissPopup(true, [&] { called = true; });
    advance(400);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.empty());
}

// Goes from a view to the pop-up whose content it is. A view in no pop-up, the content of one not
// yet presented and the dim view of a presented one all leave things as they are.
TEST_F(PopupControllerTest, HidePresenterOfDismissesOnlyAPopupOnScreen) {
    const auto controller = popup({0, 0, 300, 200}, PopupStyle::alert, PopupTransition::scaleFade);
    int completions = 0;
    controller->setDismissCompletion([&] { ++completions; });

    ui::View loose;
    PopupController::hidePresenterOf(loose);
    PopupController::hidePresenterOf(*content);
    EXPECT_EQ(completions, 0);

    ASSERT_TRUE(controller->presentFrom(*root, false));
    // The dim view belongs to the controller but is not part of the pop-up's content, so this must
    // not dismiss, even with time for an animation to run.
    PopupController::hidePresenterOf(*controller->dimView());
    advance(400);
    EXPECT_EQ(root->presentedViewController(), controller);

    PopupController::hidePresenterOf(*content);
    advance(400);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(PopupControllerTest, DismissingAPopupTakesThePopupShownOverIt) {
    const auto lower = popup({0, 0, 300, 200}, PopupStyle::alert, PopupTransition::scaleFade);
    ASSERT_TRUE(lower->presentFrom(*root, false));
    // Built without the helper, so content stays the lower view and the lower handler still logs
    // the plain text. The upper one gets a text of its own to tell the two apart.
    const auto upper = std::make_shared<PopupController>(std::make_shared<ui::View>(Rect{0, 0, 200, 100}),
                                                         PopupStyle::alert, PopupTransition::scaleFade);
    upper->setHideHandler([this](ui::View&) { log.push_back("upper hidden"); });
    ASSERT_TRUE(upper->presentFrom(*lower, false));

    lower->dismissPopup(true);
    advance(400);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(upper->presentingViewController(), nullptr);
    // Sorting leaves open which of the two handlers runs first; the test asks that each runs
    // exactly once.
    std::ranges::sort(log);
    EXPECT_EQ(log, (std::vector<std::string>{"hidden", "upper hidden"}));
}

// A pop-up that is leaving would take a pop-up shown over it along, unseen:
// one asked to show over it comes once it has gone, from the screen below.
TEST_F(PopupControllerTest, APopupAskedToShowOverOneThatIsLeavingComesOnceThatOneHasGone) {
    const auto leaving = popup({0, 0, 300, 200}, PopupStyle::sheet, PopupTransition::fade);
    ASSERT_TRUE(leaving->presentFrom(*root, false));
    leaving->dismissPopup(true);
    // Stops inside the leaving animation, while the sheet is still attached to the root.
    advance(100);
    const auto next = std::make_shared<PopupController>(std::make_shared<ui::View>(Rect{0, 0, 200, 100}),
                                                        PopupStyle::alert, PopupTransition::scaleFade);
    // True here means accepted, not yet visible: the request waits until the sheet has gone.
    EXPECT_TRUE(next->presentFrom(*leaving, false));
    EXPECT_EQ(leaving->presentedViewController(), nullptr) << "nothing goes over the leaving one";

    advance(400);
    EXPECT_EQ(leaving->presentingViewController(), nullptr);
    EXPECT_EQ(root->presentedViewController(), next);
    // The presenter is the root and not the controller that was passed in, because that one is no
    // longer on screen when the waiting pop-up goes up.
    EXPECT_EQ(next->presentingViewController(), root);
}

// At rest the alert of height 300 ends at 406 + 150 = 556, which is 80 below the keyboard's top at
// 476, so it has to move.
TEST_F(PopupControllerTest, AlertMovesAboveTheKeyboardAndBack) {
    const auto controller = popup({0, 0, 300, 300}, PopupStyle::alert, PopupTransition::scaleFade);
    ASSERT_TRUE(controller->presentFrom(*root, false));
    window->layoutIfNeeded();
    ASSERT_EQ(content->frame().maxY(), 556);

    const double keyboardTop = 812 - ui::Keyboard::kSystemKeyboardHeight;  // 476
    // Stands in for the keyboard by posting its notification with just the end frame, the one
    // value given to the controller to work out the new place.
    const auto post = [](const char* name, const Rect& end) {
        core::NotificationCenter::defaultCenter().post(
            name, nullptr, {{ui::Keyboard::kFrameEndUserInfoKey, ui::Keyboard::frameValue(end)}});
    };
    post(ui::Keyboard::kWillShowNotification, {0, keyboardTop, 375, ui::Keyboard::kSystemKeyboardHeight});
    advance(260);
    window->layoutIfNeeded();
    // The gap left above the keyboard equals the top safe area inset, so the expected bottom edge
    // is 476 less that inset.
    const double statusBar = ui::Screen::main().safeAreaInsets().top;
    EXPECT_DOUBLE_EQ(content->frame().maxY(), keyboardTop - statusBar);

    // The end frame now starts at 812, below the screen, and the alert returns to its centred
    // place.
    post(ui::Keyboard::kWillHideNotification, {0, 812, 375, ui::Keyboard::kSystemKeyboardHeight});
    advance(260);
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame().maxY(), 556);
}


TEST_F(PopupControllerTest, ReadyMadeAlertRowsItsButtonsAndActsAfterItHasGone) {
    const auto alert = std::make_shared<ui::PopupAlertView>("Cancel the order?", "The transfer is not made yet.");
    const double headerOnly = alert->frame().height();
    EXPECT_EQ(alert->frame().width(), ui::PopupAlertView::kWidth);
    for (const char* title : {"Keep", "Cancel order"}) {
        // The handler adds a suffix while the root still presents something. The plain title
        // expected at the end therefore proves that the action ran after the alert had gone.
        // Capturing the title pointer is fine because string literals live as long as the program.
        alert->addAction(std::make_shared<ui::AlertAction>(title, ui::AlertActionStyle::defaultStyle,
                                                           [this, title](ui::AlertAction&) {
                                                               log.push_back(std::string(title) +
                                                                             (root->presentedViewController() ? " (up)" : ""));
                                                           }));
    }
    EXPECT_EQ(alert->frame().height(), headerOnly + ui::PopupAlertView::kButtonHeight) << "two buttons share a row";

    const auto controller = std::make_shared<PopupController>(alert, PopupStyle::alert, PopupTransition::fade);
    ASSERT_TRUE(controller->presentFrom(*root));
    advance(500);
    window->layoutIfNeeded();
    const auto& buttons = alert->buttons();
    EXPECT_EQ(buttons[0]->frame().y(), buttons[1]->frame().y());
    // The second button starts at half the width with no gap, and its lower edge meets that of the
    // alert.
    EXPECT_EQ(buttons[1]->frame().x(), ui::PopupAlertView::kWidth / 2);
    EXPECT_EQ(buttons[1]->frame().maxY(), alert->frame().height());

    driver->tap(*buttons[1]);
    // The tap starts the dismissal, and the action is held back while the alert is still fading.
    advance(100);
    EXPECT_TRUE(log.empty());
    advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"Cancel order"}));
}

// A style sets the width and corners and can fill the buttons: rounded,
// coloured by their action's style, side by side under the message.
TEST_F(PopupControllerTest, ReadyMadeAlertTakesAStyleWithFilledButtons) {
    const auto alert = std::make_shared<ui::PopupAlertView>("Cancel the order?", "The transfer is not made yet.");
    ui::PopupAlertView::FilledButtons filled;
    filled.defaultBackground = ui::Color::rgb255(200, 30, 30);
    // Set before the actions are added; the width given here replaces kWidth, and the button sizes
    // below are worked out from 300.
    alert->setStyle({.width = 300, .cornerRadius = 6, .filledButtons = filled});
    alert->addAction(std::make_shared<ui::AlertAction>("Keep", ui::AlertActionStyle::cancel));
    alert->addAction(std::make_shared<ui::AlertAction>("Cancel order", ui::AlertActionStyle::defaultStyle));
    EXPECT_EQ(alert->frame().width(), 300);
    EXPECT_EQ(alert->layer()->cornerRadius(), 6);
    alert->layoutIfNeeded();
    const auto& buttons = alert->buttons();
    // Padding comes off both sides and one spacing off the middle, and the two buttons share the
    // rest equally.
    const double buttonWidth = (300 - 2 * ui::PopupAlertView::kPadding - filled.spacing) / 2;
    // The y value is taken from the button itself, so this checks x and size alone. The vertical
    // place is pinned below, against the message above and the padding underneath.
    EXPECT_EQ(buttons[0]->frame(), Rect(ui::PopupAlertView::kPadding, buttons[0]->frame().y(), buttonWidth, filled.height));
    EXPECT_EQ(buttons[1]->frame().x(), buttons[0]->frame().maxX() + filled.spacing);
    EXPECT_EQ(buttons[1]->frame().y(), buttons[0]->frame().y());
    // The half point of slack allows for rounding in the label's text layout.
    EXPECT_GE(buttons[0]->frame().y(), alert->messageLabel()->frame().maxY() + filled.topSpacing - 0.5);
    EXPECT_EQ(alert->frame().height(), buttons[0]->frame().maxY() + ui::PopupAlertView::kPadding);
    EXPECT_EQ(buttons[0]->backgroundColor(), filled.cancelBackground);
    EXPECT_EQ(buttons[1]->backgroundColor(), filled.defaultBackground);
    EXPECT_EQ(buttons[1]->layer()->cornerRadius(), filled.cornerRadius);
}

// Two buttons fit in one row, but a third turns the row into a stack. The alert then grows from
// one button height to three while it is on screen and has to be laid out and centred again.
TEST_F(PopupControllerTest, ReadyMadeAlertGrowsOnScreenWhenAButtonIsAdded) {
    const auto alert = std::make_shared<ui::PopupAlertView>("Cancel the order?", "The transfer is not made yet.");
    const double headerOnly = alert->frame().height();
    const auto addAction = [&](const char* title) {
        alert->addAction(std::make_shared<ui::AlertAction>(title, ui::AlertActionStyle::defaultStyle, nullptr));
    };
    addAction("Keep");
    addAction("Cancel order");
    const auto controller = std::make_shared<PopupController>(alert, PopupStyle::alert, PopupTransition::fade);
    ASSERT_TRUE(controller->presentFrom(*root));
    advance(500);
    window->layoutIfNeeded();
    // An ASSERT, since the growth checked below means nothing unless the two buttons really took a
    // single row.
    ASSERT_EQ(alert->bounds().height(), headerOnly + ui::PopupAlertView::kButtonHeight);

    addAction("Report a problem");
    window->layoutIfNeeded();
    const double stacked = headerOnly + 3 * ui::PopupAlertView::kButtonHeight;
    EXPECT_EQ(alert->bounds().height(), stacked) << "three buttons are stacked";
    EXPECT_EQ(alert->buttons().back()->frame().maxY(), stacked) << "the last button is inside the alert";
    EXPECT_DOUBLE_EQ(alert->frame().midY(), window->bounds().midY()) << "centred again at its new height";

    // Later layout passes of the presenter keep the new height.
    controller->view()->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(alert->bounds().height(), stacked);
}

}  // namespace
