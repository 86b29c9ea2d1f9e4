/*
 * Tests the sheet that warns of a bonus deduction: how its buttons are arranged, how its details
 * fold open and shut, and when an action's block runs. The fixture shows a sheet on the root
 * controller, waits out the transition and lays out the window, so that frames can be measured at
 * once. Blocks made by the fixture write their titles into one shared list, which tells whether
 * and when they ran.
 */
#include "../../Base/PopupScreenFixture.h"

#include "Business/Other/Withdraw/VW/Draw/Draw/PXMCashOutRewardDeductAT.h"
#include "Extension/UIScreen+Adaptive.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using DeductSheet = PXMCashOutRewardDeductAT;

class PXMCashOutRewardDeductATTest : public PopupScreenFixture {
protected:
    std::shared_ptr<DeductSheet> show(DeductSheet::Actions actions, std::string content = "Part of the bonus goes.") {
        auto sheet = DeductSheet::viewWithTitle("Withdrawing now costs bonus.", std::move(content), "Why", std::move(actions));
        sheet->showAlertViewStyleOnParentController(root);
        // Frames are settled only after the transition and a layout pass, so both come before the
        // sheet is handed to the test.
        advance(kTransitionMs);
        window->layoutIfNeeded();
        return sheet;
    }
    DeductSheet::Actions actionsTitled(const std::vector<std::string>& titles) {
        DeductSheet::Actions actions;
        for (const auto& title : titles) {
            // The title is captured as a copy, since the block runs long after the loop has ended.
            actions.push_back(PXMAlertAction::actionWithTitle(title, 1, [this, title] { ran.push_back(title); }));
        }
        return actions;
    }
    // Gives the view's rectangle in the sheet's coordinates, so views at different depths can be
    // compared with each other and with the sheet's size.
    static ui::Rect in(const DeductSheet& sheet, const ui::View& view) { return view.convertRectTo(view.bounds(), &sheet); }

    // Titles of the actions whose blocks have run, in order.
    std::vector<std::string> ran;
};

// Two short titles side by side; two long ones, one or three stacked; none: no buttons.
TEST_F(PXMCashOutRewardDeductATTest, TheActionsStandSideBySideOnlyForTwoShortTitles) {
    // Based on the shorter side of the screen, so the expected width is the same in portrait and
    // landscape.
    const double width = zt_shorterSide() - DeductSheet::kWidthInset;
    const std::string longTitle = "Continue with the withdrawal and lose the bonus";
    struct Case {
        const char* name;
        std::vector<std::string> titles;
        bool sideBySide;
    };
    const Case cases[] = {
        {"two short", {"Cancel", "Continue"}, true},
        {"two, one long", {"Cancel", longTitle}, false},
        {"one", {"I know"}, false},
        {"three", {"A", "B", "C"}, false},
        {"none", {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto sheet = show(actionsTitled(test.titles));
        EXPECT_DOUBLE_EQ(sheet->frame().width(), width);
        const auto& buttons = sheet->actionButtons();
        // The buttons are indexed below, so a wrong count has to stop the test here.
        ASSERT_EQ(buttons.size(), test.titles.size());
        // The details are still folded, so this box has no height and its lower edge is where the
        // spacing to the buttons starts.
        const ui::Rect box = in(*sheet, *sheet->contentView());
        if (buttons.empty()) {
            // Without buttons the 24 points below the box remain as the sheet's lower margin.
            EXPECT_DOUBLE_EQ(sheet->frame().height(), box.maxY() + 24);
        } else if (test.sideBySide) {
            // The two halves meet without a gap, and both buttons have the full fixed height.
            EXPECT_EQ(in(*sheet, *buttons[0]), (ui::Rect{0, box.maxY() + 24, width / 2, DeductSheet::kButtonHeight}));
            EXPECT_EQ(in(*sheet, *buttons[1]), (ui::Rect{width / 2, box.maxY() + 24, width / 2, DeductSheet::kButtonHeight}));
            EXPECT_DOUBLE_EQ(sheet->frame().height(), box.maxY() + 24 + DeductSheet::kButtonHeight);
        } else {
            double top = box.maxY() + 24;
            for (const auto& button : buttons) {
                const ui::Rect frame = in(*sheet, *button);
                // Each button has to start where the last one ended plus the line; the first
                // starts 24 points below the box.
                EXPECT_DOUBLE_EQ(frame.y(), top);
                EXPECT_DOUBLE_EQ(frame.width(), width);
                top = frame.maxY() + 1.0 / 3;  // a pixel line between stacked buttons
            }
            // The sheet ends with the last button, so no line follows it.
            EXPECT_DOUBLE_EQ(sheet->frame().height(), in(*sheet, *buttons.back()).maxY());
        }
        // The sheet is dismissed and given time to go before the next case shows another on the
        // same root.
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMCashOutRewardDeductATTest, TheToggleFoldsTheDetailsOpenToTheTextsHeightAndShut) {
    const std::string content = "Cash bonus counts towards your margin. Part of it goes with every withdrawal until "
                                "you have traded the lots the bonus asks for.";
    const auto sheet = show(actionsTitled({"Cancel", "Continue"}), content);
    // Measured before the first toggle; both later heights are checked against it, so the test
    // needs no fixed sheet height.
    const double closedHeight = sheet->frame().height();
    EXPECT_DOUBLE_EQ(in(*sheet, *sheet->contentView()).height(), 0);
    // The open height is known while the box is still folded, because it is computed from the text
    // and not read from the layout.
    EXPECT_DOUBLE_EQ(sheet->contentViewHeight(), DeductSheet::openContentHeight(content));
    EXPECT_GT(sheet->contentViewHeight(), 21 + 13) << "two lines of text and the 21 points around them";

    sheet->reasonB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    // Time for the folding, after which the layout pass brings the frames up to date.
    advance(300);
    window->layoutIfNeeded();
    EXPECT_TRUE(sheet->isOpen());
    EXPECT_TRUE(sheet->reasonB()->isSelected());
    EXPECT_DOUBLE_EQ(in(*sheet, *sheet->contentView()).height(), sheet->contentViewHeight());
    // The sheet grows by exactly the height of the details, so the other parts keep their sizes.
    EXPECT_DOUBLE_EQ(sheet->frame().height(), closedHeight + sheet->contentViewHeight());

    sheet->reasonB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(300);
    window->layoutIfNeeded();
    EXPECT_FALSE(sheet->isOpen());
    // The second tap must give back the starting height, with nothing left over from opening.
    EXPECT_DOUBLE_EQ(sheet->frame().height(), closedHeight);
}

// An action's block runs once the sheet has gone; the close button runs none.
TEST_F(PXMCashOutRewardDeductATTest, OnlyAnActionRunsItsBlockAndOnlyOnceTheSheetHasGone) {
    auto sheet = show(actionsTitled({"Cancel", "Continue"}));
    // The close button dismisses the sheet like an action does, but the list stays empty even
    // after the transition.
    sheet->closeB()->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    advance(kTransitionMs);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(sheet->alertPresenter(), nullptr);

    sheet = show(actionsTitled({"Cancel", "Continue"}));
    // Index 1 is "Continue". The tap is handled at once, so the check right after it sees the
    // state while the sheet is still leaving.
    sheet->actionButtons()[1]->sendActionsForControlEvents(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(ran.empty()) << "not before the sheet has gone";
    advance(kTransitionMs);
    // Exactly one entry: the chosen action ran once and "Cancel" did not run.
    EXPECT_EQ(ran, std::vector<std::string>{"Continue"});
}

}  // namespace
