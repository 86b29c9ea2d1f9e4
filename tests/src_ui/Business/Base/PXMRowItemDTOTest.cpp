/*
 * Drives row records through a real table view and checks how they make, style and recycle cells,
 * then checks the switch cell by itself. The fixture puts a small table on the manual clock;
 * show() hands it a list of records through RowsSource, and scrollTo() moves it and lays it out.
 * RowsSource asks the record of a row for its cell and remembers what it got, while CountedCell
 * counts constructions, so the two together tell a recycled cell from a new one. The switch tests
 * need no table and create their cell directly.
 */
#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Base/PXMRowItemDTO.h"
#include "Business/Base/PXMTitleValueRowItem.h"
#include "support/ManualClockTest.h"
#include "ui/controls/Switch.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A cell class that counts how many of it were ever made.
class CountedCell : public ui::TableViewCell {
public:
    // The signature takes a style and a reuse identifier, the two values a record passes on when
    // it has to make a cell.
    CountedCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
        : ui::TableViewCell(style, reuseIdentifier) {
        ++made;
    }
    // Shared by all tests of the process, so SetUp sets it back to zero.
    static inline int made = 0;
};

// A form screen's table in small: each row's record dequeues or makes its cell.
class RowsSource : public ui::TableViewDataSource {
public:
    // Inside the parentheses rows is the parameter, which hides the field of the same name.
    explicit RowsSource(std::vector<std::shared_ptr<PXMRowItemDTO>> rows) : rows(std::move(rows)) {}
    int numberOfRowsInSection(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override {
        auto cell = rows[static_cast<size_t>(path.row)]->reuseCellInTableView(table);
        handedOut.insert(cell.get());
        return cell;
    }
    std::vector<std::shared_ptr<PXMRowItemDTO>> rows;
    // Addresses are kept for comparing and are not dereferenced. As a set, it holds a cell handed
    // out many times once.
    std::set<const ui::TableViewCell*> handedOut;
};

// The table is 220 points high with rows of 44, so five rows fill it exactly at offset 0 and a
// sixth shows in part at offsets between rows.
class PXMRowItemDTOTest : public ManualClockTest {
protected:
    void SetUp() override {
        ManualClockTest::SetUp();
        CountedCell::made = 0;
        table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 220), ui::TableViewStyle::plain);
        table->setRowHeight(44);
    }
    void show(std::vector<std::shared_ptr<PXMRowItemDTO>> rows) {
        source = std::make_shared<RowsSource>(std::move(rows));
        table->setDataSource(source);
        table->reloadData();
        table->layoutIfNeeded();
    }
    // Layout is forced here so that checks made right after the call see the rows of the new
    // offset.
    void scrollTo(double y) {
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
    }

    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<RowsSource> source;
};

TEST_F(PXMRowItemDTOTest, RowsOfOneCellClassRecycleTheirCellsWhenScrolledOutAndBack) {
    std::vector<std::shared_ptr<PXMRowItemDTO>> rows;
    for (int i = 0; i < 40; ++i) rows.push_back(PXMRowItemDTO::rowWithCell<CountedCell>(i));
    show(rows);
    const auto first = table->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(std::dynamic_pointer_cast<CountedCell>(first), nullptr);
    EXPECT_EQ(first->reuseIdentifier(), rows[0]->cellClassName());
    EXPECT_EQ(first->selectionStyle(), ui::TableViewCellSelectionStyle::none);
    // Taken at offset 0, before any scrolling, as the measure for the count after it.
    const int shownAtOnce = CountedCell::made;

    // 40 rows of 44 make 1760 points, so the last offset that still fills the table is 1540. Steps
    // of 30 are shorter than a row, so no row is jumped over; the last step lands on 1530.
    for (double y = 0; y <= 40 * 44 - 220; y += 30) scrollTo(y);
    scrollTo(0);

    // The whole list went by on the few cells one screen needs, and the first
    // row came back in one of them.
    EXPECT_LE(CountedCell::made, shownAtOnce + 2);
    // Equal numbers mean that every cell made was handed out, and that none was freed and its
    // address taken by a later one.
    EXPECT_EQ(source->handedOut.size(), static_cast<size_t>(CountedCell::made));
    EXPECT_TRUE(source->handedOut.contains(table->cellForRowAtIndexPath({0, 0}).get()));
}

// Both records make the same cell class, so the reuse identifier is what keeps their cells apart.
// The rows alternate between the two, which gives a cell of the wrong kind a chance to turn up at
// each scroll step.
TEST_F(PXMRowItemDTOTest, ARowWithItsOwnReuseIdentifierNeverSharesCellsWithTheClassDefault) {
    auto shared = PXMRowItemDTO::rowWithCell<CountedCell>(1);
    auto own = PXMTitleValueRowItem::rowWithCell<CountedCell>(2, "Title", "Value");
    own->setReuseIdentifer("own");
    EXPECT_EQ(shared->reuseIdentifer(), shared->cellClassName());
    std::vector<std::shared_ptr<PXMRowItemDTO>> rows;
    // Two records serve all 40 rows: even rows use the shared one, odd rows the one with its own
    // identifier.
    for (int i = 0; i < 40; ++i) rows.push_back(i % 2 ? std::static_pointer_cast<PXMRowItemDTO>(own) : shared);
    show(rows);

    for (double y = 0; y <= 40 * 44 - 220; y += 30) {
        scrollTo(y);
        for (const auto& cell : table->visibleCells()) {
            // A cell is matched to its record through its current row, because a recycled cell
            // stands for different rows as the table scrolls.
            const auto path = table->indexPathForCell(*cell);
            ASSERT_TRUE(path.has_value());
            EXPECT_EQ(cell->reuseIdentifier(), rows[static_cast<size_t>(path->row)]->reuseIdentifer());
        }
    }
}

// The record is asked directly, without a data source. The table has shown nothing yet, so there
// is no cell to recycle and a new one must be made; the style is set first because a cell receives
// it on construction.
TEST_F(PXMRowItemDTOTest, ANewCellGetsTheRowsStyleAndNeverHighlightsWhateverItsClass) {
    auto row = PXMRowItemDTO::rowWithCell<ui::TableViewCell>(0);
    row->setCellStyle(ui::TableViewCellStyle::value1);
    const auto cell = row->reuseCellInTableView(*table);
    EXPECT_EQ(cell->style(), ui::TableViewCellStyle::value1);
    EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::none);
}

TEST(PXMItemSwitchTVCLTest, FlippingTheSwitchReportsEachNewStateOnce) {
    const auto cell = PXMBaseTVCL::create<PXMItemSwitchTVCL>(ui::TableViewCellStyle::standard, "switch");
    EXPECT_EQ(cell->aSwitch()->tag(), PXMItemSwitchTVCL::kSwitchTag);
    std::vector<bool> reported;
    cell->setOnSwitchValueChangeBlock([&reported](bool on) { reported.push_back(on); });
    cell->aSwitch()->setOn(true);
    // Setting the state in code is not a change by the user.
    EXPECT_TRUE(reported.empty());

    cell->aSwitch()->setOn(false);
    // Stands in for the user's flip: the state is set first and the event sent after, so the block
    // gets the new state, false, exactly once.
    cell->aSwitch()->sendActionsForControlEvents(ui::ControlEvents::valueChanged);
    EXPECT_EQ(reported, std::vector<bool>{false});
}

// The switch is drawn scaled, so its frame, which includes the scaling, is compared with its
// unscaled bounds times the scale. The right inset is measured from the scaled edge, not from the
// edge of the bounds.
TEST(PXMItemSwitchTVCLTest, TheScaledSwitchEndsFifteenPointsInsideTheContent) {
    const auto cell = PXMBaseTVCL::create<PXMItemSwitchTVCL>(ui::TableViewCellStyle::standard, "switch");
    cell->setFrame({0, 0, 375, 44});
    cell->layoutIfNeeded();
    const ui::Rect content = cell->contentView()->bounds();
    const ui::Rect shown = cell->aSwitch()->frame();
    EXPECT_NEAR(shown.maxX(), content.maxX() - PXMItemSwitchTVCL::kSwitchRightInset, 0.01);
    EXPECT_NEAR(shown.midY(), content.midY(), 0.01);
    EXPECT_NEAR(shown.width(), cell->aSwitch()->bounds().width() * PXMItemSwitchTVCL::kSwitchScale, 0.01);
}

}  // namespace
