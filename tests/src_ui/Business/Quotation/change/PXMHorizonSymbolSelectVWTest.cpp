/*
 * Tests the symbol list that unrolls over a parent view: the row it marks, the choice it hands on
 * and the two ways it folds. Each test opens a picker through the fixture, which runs the clock
 * past the unrolling and lays the window out, so that frames can be compared at once. Choices are
 * collected in a list. After a choice or a touch beside the list, the picker must have left its
 * parent 300 ms later.
 */
#include "ChangeSymbolFixture.h"

#include "Business/Quotation/VW/detail/PXMHorizonSymbolSelectVW.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

namespace {

class PXMHorizonSymbolSelectVWTest : public ChangeSymbolFixture {
protected:
    std::shared_ptr<PXMHorizonSymbolSelectVW> open(const std::string& code) {
        // A new parent in landscape proportions is made for each call. It is kept in a member so
        // that a test can take it, and the picker on it, off the window again.
        parent = std::make_shared<ui::View>(ui::Rect(0, 0, 812, 375));
        window->view()->addSubview(parent);
        auto picker = PXMHorizonSymbolSelectVW::showSymbolSelectViewWithCode(
            code, parent, [this](const std::shared_ptr<PXMSymbolDTO>& symbol) {
                chosen.push_back(symbol->symbolCode.value_or(""));
            });
        advance(300);
        window->layoutIfNeeded();
        return picker;
    }
    std::shared_ptr<ui::View> parent;
    std::vector<std::string> chosen;
};

TEST_F(PXMHorizonSymbolSelectVWTest, TheShownSymbolsRowIsInTheLastCategoryListingIt) {
    struct Case {
        const char* code;
        std::optional<ui::IndexPath> row;
    };
    // Sections are categories in their order. EURUSD is row 0 of section 0 and row 1 of section 2,
    // and the later one is expected. NZDUSD is in no category, so no row is marked, yet the list
    // still opens.
    for (const Case& c : {Case{"EURUSD", ui::IndexPath::indexPathForRow(1, 2)},
                          Case{"XAGUSD", ui::IndexPath::indexPathForRow(1, 1)}, Case{"NZDUSD", std::nullopt}}) {
        SCOPED_TRACE(c.code);
        const auto picker = open(c.code);
        EXPECT_EQ(picker->selectedIndexPath(), c.row);
        EXPECT_EQ(picker->tableView()->numberOfSections(), 3);
        EXPECT_DOUBLE_EQ(picker->tableView()->frame().size.width, 180);
        EXPECT_DOUBLE_EQ(picker->tableView()->frame().maxY(), 375) << "unrolled to the bottom";
        // Taken away so that the next picker does not open on top of this one.
        parent->removeFromSuperview();
    }
}

TEST_F(PXMHorizonSymbolSelectVWTest, AChoiceIsHandedOnAndTheListFolds) {
    const auto picker = open("EURUSD");
    // The table's callback is called directly, with row 2 of section 0, which is USDJPY. The
    // choice must arrive at once, while the removal is checked only after the folding time.
    picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::indexPathForRow(2, 0));
    EXPECT_EQ(chosen, std::vector<std::string>{"USDJPY"});
    advance(300);
    EXPECT_EQ(picker->superview(), nullptr);
}

TEST_F(PXMHorizonSymbolSelectVWTest, ATouchBesideTheListFoldsItWithoutAChoice) {
    const auto picker = open("EURUSD");
    driver->tapAt(ui::Point{300, 200});  // right of the 180-point list
    advance(300);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(picker->superview(), nullptr);
}

}  // namespace
