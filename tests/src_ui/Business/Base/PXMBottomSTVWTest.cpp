/*
 * These tests present a bottom sheet on the fixture's root screen and drive it with simulated
 * taps. Row models carry a title and a block; the sheet turns them into cells, and the blocks
 * write to a shared log that also notes whether the sheet was still presented. Each test builds
 * its rows, presents the sheet, lets the transition run and then checks layout, cell look or log.
 * Presenting and closing are both animated, so the clock must be advanced before the result is
 * read.
 */
#include "PopupScreenFixture.h"

#include "Business/Base/PXMBottomSTVW.h"
#include "Business/Base/PXMBottomSheetModel.h"
#include "Business/Base/PXMBottomSheetSelectCell.h"
#include "Business/Base/PXMBottomSheetSelectModel.h"
#include "Business/Base/PXMBottomSheetSwitchModel.h"
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Info/PXMThemeManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using SheetActions = PXMBottomSTVW::Actions;

class PXMBottomSTVWTest : public PopupScreenFixture {
protected:
    // Titles are "Row 0", "Row 1" and so on. Each block holds its own copy of the title, because
    // the loop's string is gone by the time a row is tapped.
    SheetActions plainRows(size_t count) {
        SheetActions rows;
        for (size_t i = 0; i < count; ++i) {
            const std::string title = "Row " + std::to_string(i);
            rows.push_back(PXMBottomSheetModel::modelWithTitle(title, [this, title] { record(title); }));
        }
        return rows;
    }

    // What ran, and whether the sheet was still up at that moment.
    void record(const std::string& what) {
        log.push_back(what + (root->presentedViewController() ? " (sheet still up)" : ""));
    }

    // The layout after the transition matters, since the tests look up cells and frames right
    // after this call.
    void present(const std::shared_ptr<PXMBottomSTVW>& sheet) {
        sheet->showSheetViewStyleOnParentController(root);
        advance(kTransitionMs);
        window->layoutIfNeeded();
    }

    // All rows are in section 0. The result goes through a cast or a dereference in the tests, so
    // the row asked for has to be on screen.
    std::shared_ptr<ui::TableViewCell> cellAt(const PXMBottomSTVW& sheet, int row) {
        return sheet.tableView()->cellForRowAtIndexPath({0, row});
    }

    std::vector<std::string> log;
};

TEST_F(PXMBottomSTVWTest, HeightShowsAtMostEightRowsAboveTheBottomInset) {
    struct Case {
        size_t rows;
        double bottomInset;
        double height;
        bool scrolls;
    };
    // Height is the 50-point header plus 44 per visible row plus the bottom inset. Three rows give
    // 50 + 132 = 182, or 216 with an inset of 34. Nine rows are cut to eight, 50 + 352 = 402, or
    // 436 with the inset, and only then does the list scroll.
    const Case cases[] = {
        {0, 0, 50, false},       {3, 0, 182, false},      {8, 0, 402, false},
        {9, 0, 402, true},       {3, 34, 216, false},     {9, 34, 436, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, bottom inset " << c.bottomInset);
        // The insets are set before the window is made, so that each case gets a window built with
        // its own values.
        ui::Screen::main().setPortraitSafeAreaInsets({c.bottomInset > 0 ? 44.0 : 20.0, 0, c.bottomInset, 0});
        makeWindow();
        const auto sheet = PXMBottomSTVW::viewWithTitle("Sheet", plainRows(c.rows));
        present(sheet);

        EXPECT_DOUBLE_EQ(sheet->frame().height(), c.height);
        EXPECT_DOUBLE_EQ(sheet->frame().width(), 375);
        EXPECT_EQ(sheet->tableView()->isScrollEnabled(), c.scrolls);
        const ui::Rect table = sheet->tableView()->frame();
        EXPECT_DOUBLE_EQ(table.y(), PXMBottomSTVW::kHeaderHeight);
        // The visible rows fill the list exactly and end the inset above the bottom.
        EXPECT_DOUBLE_EQ(table.height(), 44.0 * static_cast<double>(std::min<size_t>(c.rows, 8)));
        EXPECT_DOUBLE_EQ(table.maxY(), c.height - c.bottomInset);
        // The sheet is closed and its transition finished before the next case changes the insets
        // and makes another window.
        sheet->doDismissAlertAndSheetView();
        advance(kTransitionMs);
    }
}

TEST_F(PXMBottomSTVWTest, ASwitchRowReportsItsSwitchAndLeavesTheSheetOpen) {
    // Declared before the rows because the block writes to it by reference and must not outlive
    // it.
    std::vector<bool> states;
    SheetActions rows{
        PXMBottomSheetSwitchModel::modelWithTitle("Show grid", true, [&states](bool on) { states.push_back(on); })};
    const auto sheet = PXMBottomSTVW::viewWithTitle("Chart", rows);
    present(sheet);
    const auto cell = std::dynamic_pointer_cast<PXMItemSwitchTVCL>(cellAt(*sheet, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->aSwitch()->isOn());
    EXPECT_EQ(cell->textLabel()->text(), "Show grid");

    // A tap on the text must neither close the sheet nor flip the switch. A flip here would add a
    // third entry to the states checked below.
    driver->tap(*cell->textLabel());
    advance(kTransitionMs);
    EXPECT_NE(root->presentedViewController(), nullptr);

    driver->tap(*cell->aSwitch());
    driver->tap(*cell->aSwitch());
    advance(kTransitionMs);
    // The switch starts on, so two taps report off and then on: the block receives the new state,
    // not the one before the tap.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_NE(root->presentedViewController(), nullptr);
}

TEST_F(PXMBottomSTVWTest, TappingARowClosesTheSheetAndOnlyThenRunsItsBlock) {
    // Rows 0 and 1 are plain models and row 2 is a select model, so the loop covers one row of
    // each kind.
    SheetActions rows = plainRows(2);
    rows.push_back(PXMBottomSheetSelectModel::modelWithTitle("Chosen", false, [this] { record("Chosen"); }));
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        log.clear();
        const auto sheet = PXMBottomSTVW::viewWithTitle("Sheet", rows);
        present(sheet);
        driver->tap(*cellAt(*sheet, row));
        // Right after the tap the closing animation is still running, and the block must not have
        // run yet.
        EXPECT_TRUE(log.empty());
        advance(kTransitionMs);
        // Exactly one entry without the suffix shows that the block ran once, and after the sheet
        // was gone.
        EXPECT_EQ(log, std::vector<std::string>{rows[static_cast<size_t>(row)]->title()});
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(PXMBottomSTVWTest, ClosingByTheButtonOrTheDimmedBackgroundRunsNoRowBlock) {
    for (bool textCancel : {false, true}) {
        SCOPED_TRACE(textCancel);
        const auto sheet = PXMBottomSTVW::viewWithTitle("Sheet", plainRows(2));
        if (textCancel) sheet->showTextCancelButton();
        present(sheet);
        driver->tap(*sheet->closeButton());
        advance(kTransitionMs);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
    const auto sheet = PXMBottomSTVW::viewWithTitle("Sheet", plainRows(2));
    present(sheet);
    // The sheet is low, a header and two rows at the bottom of the window, so a point near the top
    // left corner lies on the dimmed background.
    driver->tapAt({10, 10});
    advance(kTransitionMs);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // One check covers all three ways of closing, as nothing clears the log in between.
    EXPECT_TRUE(log.empty());
}

TEST_F(PXMBottomSTVWTest, OnlyTheChosenSelectRowIsMarked) {
    const auto& theme = PXMThemeManager::sharedManager();
    // The blocks may be null because no row is tapped here; only the look of the cells is checked.
    SheetActions rows{PXMBottomSheetSelectModel::modelWithTitle("All", true, nullptr),
                 PXMBottomSheetSelectModel::modelWithTitle("Energy", false, nullptr)};
    const auto sheet = PXMBottomSTVW::viewWithTitle("Industry", rows);
    present(sheet);
    struct Expected {
        bool checkmark;
        ui::Color title;
        ui::Color background;
    };
    // Checkmark, title colour and background change together with the chosen flag, so each row is
    // compared on all three.
    const Expected expected[] = {{true, theme.mainColor, ui::Color::fromRgbValue(0xF5FBFF)},
                                 {false, theme.titleColor, theme.backgroundColor}};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto cell = std::dynamic_pointer_cast<PXMBottomSheetSelectCell>(cellAt(*sheet, row));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(!cell->selectedImageView()->isHidden(), expected[row].checkmark);
        EXPECT_EQ(cell->titleLabel()->textColor(), expected[row].title);
        EXPECT_EQ(cell->contentView()->backgroundColor(), expected[row].background);
    }
}

TEST_F(PXMBottomSTVWTest, TheTextCancelButtonReplacesTheCloseImageOnTheTitleRow) {
    const auto sheet = PXMBottomSTVW::viewWithTitle("Industry", plainRows(1));
    // Taken before the switch to the text button, because closeButton() returns the new button
    // afterwards and the old one could no longer be reached.
    const auto closeImage = sheet->closeButton();
    sheet->showTextCancelButton();
    present(sheet);
    EXPECT_EQ(closeImage->superview(), nullptr);
    const auto& cancel = sheet->closeButton();
    EXPECT_NE(cancel, closeImage);
    EXPECT_EQ(cancel->titleForState(ui::ControlState::normal), "Cancel");
    const double padding = PXMThemeManager::sharedManager().xPadding;
    // The button ends one theme padding from the right edge and is only as wide as its text needs.
    // The title must stop at least 15 points before it, so a long title cannot run underneath.
    EXPECT_DOUBLE_EQ(cancel->frame().maxX(), sheet->bounds().width() - padding);
    EXPECT_NEAR(cancel->frame().width(), cancel->sizeThatFits({}).width, 0.01);
    EXPECT_NEAR(cancel->frame().midY(), sheet->titleLable()->frame().midY(), 0.01);
    EXPECT_LE(sheet->titleLable()->frame().maxX(), cancel->frame().x() - 15 + 0.01);
}

}  // namespace
