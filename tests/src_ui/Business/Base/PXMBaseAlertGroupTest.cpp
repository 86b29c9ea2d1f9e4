/*
 * Drives pop-ups through one shared list on a test screen and checks when each appears, which
 * screen presents it and what its dismissal does to the rest. A pop-up enters the list when a show
 * call hands it in and leaves it once it has gone, so tasks() holds waiting pop-ups as well as
 * shown ones. Time moves on through advance, and a check on a settled pop-up needs a full
 * kTransitionMs before it. Waiting goes by screen: a pop-up waits while its own parent is busy,
 * not because the list has entries. The last test covers an alert that is presented without the
 * list.
 */
#include "PopupScreenFixture.h"

#include "Business/Base/PXMAlertController.h"
#include "Business/Base/PXMBaseAlertGroup.h"
#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Base/PXMPresentedAlertView.h"
#include "ui/controller/AlertAction.h"
#include "ui/view/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Popup = std::shared_ptr<PXMBaseAlertSTVW>;

class PXMBaseAlertGroupTest : public PopupScreenFixture {
protected:
    // The rect gives only the height; its width of 0 is replaced by one the pop-up works out from
    // the screen.
    Popup popup(double height = 200) {
        auto made = PXMBaseAlertSTVW::create<PXMBaseAlertSTVW>(ui::Rect{0, 0, 0, height});
        return made;
    }
    // Whether the pop-up is in a presenter on screen now.
    static bool onScreen(const Popup& popup) {
        // The presenter is null while a pop-up waits and again after it has gone, so that test
        // comes first and guards the other two. A presenter that exists must also be presented,
        // and must hold the pop-up in its own view.
        const auto presenter = popup->alertPresenter();
        return presenter && presenter->presentingViewController() && popup->superview() == presenter->view();
    }
};

TEST_F(PXMBaseAlertGroupTest, WidthFollowsTheShorterScreenSide) {
    struct Case {
        ui::Size screen;
        double width;
    };
    // 341.25 is 0.91 of 375 and 320 is 0.8 of 400, so the share of the screen changes at some
    // width between the two.
    for (const Case& c : {Case{{375, 812}, 341.25}, Case{{400, 860}, 320}}) {
        SCOPED_TRACE(c.screen.width);
        // The size is set before the pop-up is made, because the new pop-up is expected to have
        // its width at once, with no show call or layout between.
        ui::Screen::main().setPortraitSize(c.screen);
        const auto made = popup(120);
        EXPECT_DOUBLE_EQ(made->frame().width(), c.width);
        EXPECT_EQ(made->frame().height(), 120);
        EXPECT_TRUE(made->backgoundTapDismissEnable());
    }
}

TEST_F(PXMBaseAlertGroupTest, PopupsOnOneScreenAppearOneAfterAnotherInTheirOrder) {
    const auto first = popup();
    const auto second = popup();
    const auto third = popup();
    std::vector<std::string> dismissed;
    for (const auto& [made, name] : {std::pair{first, "first"}, {second, "second"}, {third, "third"}}) {
        // The block keeps its own copy of the name, as it runs long after this loop step's binding
        // has ended.
        made->setOnDismissBlock([&dismissed, name = std::string(name)] { dismissed.push_back(name); });
        made->showAlertViewStyleOnParentController(root);
    }
    // The pop-up on screen stays at the head of the list while it shows; the two behind it have no
    // presenter yet.
    EXPECT_EQ(tasks(), (std::vector<Popup>{first, second, third}));
    EXPECT_TRUE(onScreen(first));
    EXPECT_EQ(second->alertPresenter(), nullptr);
    EXPECT_EQ(third->alertPresenter(), nullptr);
    advance(kTransitionMs);

    first->doDismissAlertAndSheetView();
    // 150 ms ends inside the leaving transition, so the first pop-up still holds the screen. The
    // next advance finishes that transition and lets the second one in without any further call.
    advance(150);
    EXPECT_EQ(second->alertPresenter(), nullptr) << "the next waits until the first has faded out";
    advance(kTransitionMs);
    EXPECT_TRUE(dismissed == std::vector<std::string>{"first"});
    EXPECT_EQ(tasks(), (std::vector<Popup>{second, third}));
    EXPECT_TRUE(onScreen(second));
    EXPECT_EQ(first->alertPresenter(), nullptr);
    EXPECT_EQ(third->alertPresenter(), nullptr);

    second->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    // The third pop-up was handed in at the start and needs no new show call: each departure
    // brings on the next entry for that screen.
    EXPECT_TRUE(onScreen(third));
    third->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    EXPECT_TRUE(tasks().empty());
    EXPECT_EQ(dismissed, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PXMBaseAlertGroupTest, AnEntryShownOverAnotherIsNotPresentedAgain) {
    const auto lower = popup();
    int lowerDismissals = 0;
    lower->setOnDismissBlock([&] { ++lowerDismissals; });
    lower->showAlertViewStyleOnParentController(root);
    advance(kTransitionMs);
    // A pop-up opened from the pop-up's presenter shows over it at once.
    const auto upper = popup();
    // The parent is the lower pop-up's presenter, which presents nothing yet, so this entry need
    // not wait although the list already holds one for root.
    upper->showSheetViewStyleOnParentController(lower->alertPresenter());
    advance(kTransitionMs);
    ASSERT_TRUE(onScreen(lower));
    ASSERT_TRUE(onScreen(upper));
    EXPECT_EQ(tasks(), (std::vector<Popup>{lower, upper}));

    // Closing the lower one takes the upper one along; neither comes back.
    lower->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    // Only the lower pop-up was dismissed, yet both entries must go. An upper entry left in the
    // list without a presenter would be just like one that waits for its turn.
    EXPECT_TRUE(tasks().empty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(lower->superview(), nullptr);
    EXPECT_EQ(upper->superview(), nullptr);
    EXPECT_EQ(lowerDismissals, 1);
}

// A pop-up on screen is not handed in a second time; once it has gone it
// may come back (a sheet set aside while another shows), on screen again
// with its dismissal block, and go again.
TEST_F(PXMBaseAlertGroupTest, APopupIsHandedInOnceAtATimeAndComesBackOnceItHasGone) {
    const auto made = popup();
    int dismissals = 0;
    made->setOnDismissBlock([&] { ++dismissals; });
    made->showAlertViewStyleOnParentController(root);
    // The repeated call must add no second entry, or the pop-up would come up again after its
    // dismissal and the count below would pass 1.
    made->showAlertViewStyleOnParentController(root);
    EXPECT_EQ(tasks(), (std::vector<Popup>{made}));
    advance(kTransitionMs);
    made->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    EXPECT_TRUE(tasks().empty());
    EXPECT_FALSE(made->isPresented());
    EXPECT_EQ(dismissals, 1);

    // The second round shows the same object as a sheet instead of an alert. Its dismissal block
    // was set once, before the first round, and has to run again, which takes the count from 1 to
    // 2.
    made->showSheetViewStyleOnParentController(root);
    made->showSheetViewStyleOnParentController(root);
    EXPECT_EQ(tasks(), (std::vector<Popup>{made}));
    advance(kTransitionMs);
    EXPECT_TRUE(onScreen(made));
    EXPECT_TRUE(made->isPresented());
    made->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    EXPECT_EQ(dismissals, 2);
    EXPECT_TRUE(tasks().empty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PXMBaseAlertGroupTest, WithoutAParentAPopupShowsOnTheTopScreenEvenOverAnotherPopup) {
    const auto first = popup();
    first->showAlertViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    ASSERT_TRUE(onScreen(first));
    // With a null parent the pop-up picks the top screen itself, which is root as long as nothing
    // is presented.
    EXPECT_EQ(first->alertPresenter()->presentingViewController(), root);

    // The top screen is now the first pop-up's presenter: the second does not wait.
    const auto second = popup();
    second->showAlertViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    ASSERT_TRUE(onScreen(second));
    // The presenters form a chain: root presents the first one's presenter, and that presents the
    // second one's.
    EXPECT_EQ(second->alertPresenter()->presentingViewController(), first->alertPresenter());
    EXPECT_EQ(tasks(), (std::vector<Popup>{first, second}));
}

// A pop-up made while the top pop-up plays its leaving transition (a close
// sheet going while the close's result arrives) would go over the leaving
// one and be taken away with it, never seen: it waits and shows once the
// leaving one has gone.
TEST_F(PXMBaseAlertGroupTest, WithoutAParentAPopupMadeWhileTheTopOneLeavesShowsOnceThatOneHasGone) {
    const auto leaving = popup();
    leaving->showSheetViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    ASSERT_TRUE(onScreen(leaving));
    leaving->doDismissAlertAndSheetView();
    // 100 ms leaves the sheet partway through its leaving transition, still the top screen when
    // the next pop-up is handed in.
    advance(100);

    const auto next = popup();
    next->showAlertViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    EXPECT_EQ(leaving->superview(), nullptr);
    ASSERT_TRUE(onScreen(next));
    // The presenter has to be root. The leaving sheet's presenter was on top at the time of the
    // call, but the parent that counts is the one found once it has gone.
    EXPECT_EQ(next->alertPresenter()->presentingViewController(), root);
    EXPECT_EQ(tasks(), (std::vector<Popup>{next}));
}

// A pop-up for a screen that never came on screen waits for ever; the ones
// handed in after it still show once their screen is free.
TEST_F(PXMBaseAlertGroupTest, APopupWhoseScreenIsGoneHoldsNoneBack) {
    const auto gone = std::make_shared<ui::ViewController>();
    const auto stale = popup();
    // This controller belongs to no window, so the entry stays in the list with no presenter.
    stale->showAlertViewStyleOnParentController(gone);
    ASSERT_EQ(stale->alertPresenter(), nullptr);
    const auto sheet = popup();
    sheet->showSheetViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    ASSERT_TRUE(onScreen(sheet));
    sheet->doDismissAlertAndSheetView();
    advance(100);

    const auto next = popup();
    next->showAlertViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    ASSERT_TRUE(onScreen(next));
    EXPECT_EQ(stale->alertPresenter(), nullptr);
    // The stale entry keeps its place at the head while the one behind it shows. The choice of the
    // next pop-up must therefore pass over entries that cannot show and not stop at the first.
    EXPECT_EQ(tasks(), (std::vector<Popup>{stale, next}));
}

TEST_F(PXMBaseAlertGroupTest, WithoutAScreenAPopupWaitsAndCannotBeDismissed) {
    driver.reset();
    // Without a window there is no top screen for the null parent to resolve to.
    window.reset();
    const auto orphan = popup();
    bool called = false;
    orphan->setOnDismissBlock([&] { called = true; });
    orphan->showAlertViewStyleOnParentController(nullptr);
    EXPECT_EQ(tasks(), (std::vector<Popup>{orphan}));
    EXPECT_EQ(orphan->alertPresenter(), nullptr);
    // Dismissing a pop-up that still waits changes nothing: its block does not run and its entry
    // stays in the list.
    orphan->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    EXPECT_FALSE(called);
    EXPECT_EQ(tasks(), (std::vector<Popup>{orphan}));
}

TEST_F(PXMBaseAlertGroupTest, DismissBlockRunsOnceAfterThePopupHasGone) {
    const auto made = popup();
    std::vector<std::string> calls;
    made->setOnDismissBlock([&] { calls.push_back("earlier"); });
    made->showAlertViewStyleOnParentController(root);
    advance(kTransitionMs);

    // A block given to the dismissal takes the place of the one set earlier, so "earlier" must not
    // turn up in the calls.
    made->doDismissAlertAndSheetView([&] {
        // The recorded text tells whether root still presented something when the block ran; plain
        // "given" shows that the presenter had gone by then.
        calls.push_back(root->presentedViewController() ? "given (still shown)" : "given");
    });
    advance(150);
    EXPECT_TRUE(calls.empty());
    advance(kTransitionMs);
    EXPECT_EQ(calls, (std::vector<std::string>{"given"}));
    EXPECT_EQ(made->alertPresenter(), nullptr);
    // A second dismissal finds no presenter and must not run either block again.
    made->doDismissAlertAndSheetView();
    advance(kTransitionMs);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PXMBaseAlertGroupTest, BackgroundTapFollowsThePopupsSwitchAndConfig) {
    struct Case {
        const char* label;
        bool tapDismisses;
        bool clearDim;
    };
    for (const Case& c : {Case{"tap off", false, false}, Case{"tap on", true, false},
                          Case{"tap on, no dimming", true, true}}) {
        SCOPED_TRACE(c.label);
        const auto made = popup();
        made->setBackgoundTapDismissEnable(c.tapDismisses);
        int dismissals = 0;
        // The config block receives the presenter of this one showing, so its changes do not carry
        // over to the next case. Left alone, the dimming is black at 0.4.
        made->showAlertViewStyleOnParentController(root, [&c](PXMAlertController& presenter) {
            if (c.clearDim) presenter.setDimColor(ui::Color::clear());
        });
        // Set while on screen: used by the background tap too.
        made->setOnDismissBlock([&] { ++dismissals; });
        advance(kTransitionMs);
        EXPECT_EQ(made->alertPresenter()->dimView()->backgroundColor(),
                  c.clearDim ? ui::Color::clear() : ui::Color::black(0.4));

        // A pop-up 341.25 wide, centred on a screen 375 wide, starts at x = 16.875, so a tap at x
        // = 5 lands on the background.
        driver->tapAt({5, 100});
        advance(kTransitionMs);
        EXPECT_EQ(dismissals, c.tapDismisses ? 1 : 0);
        EXPECT_EQ(tasks().empty(), c.tapDismisses);
        // With the switch off the pop-up is still up, and it has to be closed here so that the
        // next case starts with a free root and an empty list.
        if (!c.tapDismisses) {
            made->doDismissAlertAndSheetView();
            advance(kTransitionMs);
            EXPECT_EQ(dismissals, 1);
        }
        EXPECT_TRUE(tasks().empty());
    }
}

TEST_F(PXMBaseAlertGroupTest, SheetKeepsItsWidthOnTheBottomEdgeAndStaysUpright) {
    const auto sheet = PXMBaseAlertSTVW::create<PXMBaseAlertSTVW>(ui::Rect{0, 0, 0, 260});
    sheet->showSheetViewStyleOnParentController(root);
    advance(kTransitionMs);
    window->layoutIfNeeded();
    const auto presenter = sheet->alertPresenter();
    ASSERT_TRUE(presenter);
    EXPECT_EQ(presenter->style(), ui::PopupStyle::sheet);
    // The sheet is centred at x = (375 - 341.25) / 2 = 16.875 and its top is at 812 - 260 = 552,
    // which puts its lower edge exactly on the bottom of the screen.
    EXPECT_EQ(sheet->frame(), ui::Rect((375 - 341.25) / 2, 812 - 260, 341.25, 260));
    EXPECT_FALSE(presenter->shouldAutorotate());
    EXPECT_EQ(presenter->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::portrait);
}


TEST_F(PXMBaseAlertGroupTest, PresentedAlertViewShowsOutsideTheListAndClosesOnABackgroundTap) {
    const auto alert = std::make_shared<PXMPresentedAlertView>("Cancel the order?", std::nullopt);
    alert->addAction(std::make_shared<ui::AlertAction>("Yes", ui::AlertActionStyle::defaultStyle));
    // The presenter is already there before any time passes, while the list stays empty: this
    // alert neither waits for list entries nor holds them back.
    alert->tad_showInController(root, 0);
    EXPECT_TRUE(tasks().empty());
    const auto presenter = std::dynamic_pointer_cast<PXMAlertController>(root->presentedViewController());
    ASSERT_TRUE(presenter);
    EXPECT_EQ(presenter->popupView(), alert);
    EXPECT_EQ(presenter->transition(), ui::PopupTransition::fade);
    EXPECT_EQ(presenter->style(), ui::PopupStyle::alert);
    advance(kTransitionMs);

    // No dismissal switch was set on the alert, so closing on a background tap is its default.
    driver->tapAt({5, 100});
    advance(kTransitionMs);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace
