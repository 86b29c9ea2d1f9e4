/*
 * Checks that each item in a title bar is as wide as its text in the font it shows in, plus a
 * fixed increment, and that a new selection resizes both the old and the new item. The tests build
 * a bar with makeBar and measure its cells after layout.
 */
#include "support/ManualClockTest.h"
#include "ui/collection/CollectionView.h"
#include "ui/controls/Label.h"
#include "ui/kit/CategoryTitleCell.h"
#include "ui/kit/CategoryTitleView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::Font;
using ui::FontWeight;

// Given to the bar and added again to the expected widths, so both sides use the same value.
constexpr double kIncrement = 15;

class CategoryTitleViewTest : public ManualClockTest {
protected:
    // A bar of three titles, the selected one in a larger font.
    std::shared_ptr<ui::CategoryTitleView> makeBar(double width, int selected) {
        // The root is kept as a member so that a test can lay it out again after changing the
        // selection. Each call replaces it.
        root = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 100});
        auto bar = std::make_shared<ui::CategoryTitleView>(ui::Rect{0, 0, width, 40});
        bar->setTitles({"Watchlist", "Markets", "Tracking"});
        bar->setTitleFont(Font::system(15, FontWeight::bold));
        bar->setTitleSelectedFont(Font::system(20, FontWeight::bold));
        bar->setCellWidthIncrement(kIncrement);
        bar->setCellSpacing(3);
        bar->setAverageCellSpacingEnabled(false);
        // Set before reloadData, so the first layout already gives this title the larger font.
        bar->setDefaultSelectedIndex(selected);
        root->addSubview(bar);
        bar->reloadData();
        root->layoutIfNeeded();
        return bar;
    }
    // Gives null when the cell is not a CategoryTitleCell, so check the result before using it.
    static std::shared_ptr<ui::CategoryTitleCell> cellAt(ui::CategoryTitleView& bar, int index) {
        return std::dynamic_pointer_cast<ui::CategoryTitleCell>(
            bar.collectionView()->cellForItemAtIndexPath(ui::IndexPath::forItem(index, 0)));
    }
    // Every title's item is as wide as its text shows, plus the increment,
    // and lies inside the bar.
    static void expectItemsHugTheirTitles(ui::CategoryTitleView& bar) {
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            const auto cell = cellAt(bar, index);
            ASSERT_NE(cell, nullptr);
            const double text = cell->titleLabel()->intrinsicContentSize().width;
            EXPECT_NEAR(cell->frame().width(), text + kIncrement, 1.0);
            // The cell's frame is in its parent's coordinates, so its bounds are converted to the
            // bar's before the edges are compared.
            const ui::Rect inBar = cell->convertRectTo(cell->bounds(), &bar);
            EXPECT_GE(inBar.minX(), 0);
            EXPECT_LE(inBar.maxX(), bar.bounds().width());
        }
    }

    std::shared_ptr<ui::View> root;
};

TEST_F(CategoryTitleViewTest, EachTitleIsAsWideAsTheFontItShowsIn) {
    // Each title takes its turn as the selected one, because the larger font moves the extra width
    // to a different item.
    for (int selected = 0; selected < 3; ++selected) {
        SCOPED_TRACE(selected);
        const auto bar = makeBar(256, selected);
        expectItemsHugTheirTitles(*bar);
    }
}

TEST_F(CategoryTitleViewTest, SelectingAnotherTitleResizesBothItems) {
    const auto bar = makeBar(256, 0);
    // Widths are noted as numbers before the selection moves, since the items are resized
    // afterwards.
    const double firstSelected = cellAt(*bar, 0)->frame().width();
    const double secondPlain = cellAt(*bar, 1)->frame().width();
    bar->selectItemAtIndex(1);
    // The new widths are measured only after this layout. Item 0 has gone from size 20 to 15 and
    // item 1 from 15 to 20.
    root->layoutIfNeeded();
    EXPECT_LT(cellAt(*bar, 0)->frame().width(), firstSelected);
    EXPECT_GT(cellAt(*bar, 1)->frame().width(), secondPlain);
    expectItemsHugTheirTitles(*bar);
    // The items follow each other without overlapping.
    EXPECT_LE(cellAt(*bar, 0)->frame().maxX(), cellAt(*bar, 1)->frame().minX());
    EXPECT_LE(cellAt(*bar, 1)->frame().maxX(), cellAt(*bar, 2)->frame().minX());
}

}  // namespace
