/*
 * Checks the list of timed requests: how a cell colours and writes a duration, the order of the
 * rows, the summary line, copying a row and clearing the list. Cells are tested alone with made-up
 * records, while the list is shown as the window's root controller and then asked directly through
 * its table methods.
 */
#include "Business/Quotation/VC/detail/PXMAPITimingListCell.h"
#include "Business/Quotation/VC/detail/PXMAPITimingListVC.h"
#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"
#include "Info/PXMThemeManager.h"
#include "core/NotificationCenter.h"
#include "core/Pasteboard.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <gtest/gtest.h>

namespace {

TEST(PXMAPITimingListCellTest, DurationsAreColouredBySpeed) {
    const auto& theme = PXMThemeManager::sharedManager();
    const ui::Color orange = ui::Color::rgb255(255, 149, 0);
    struct Case {
        double ms;
        ui::Color color;
    };
    // Each limit belongs to the slower band: 499.99 is still green, 500 is already orange, and
    // 1000 is red.
    for (const Case& c : {Case{0, theme.greenColor}, Case{499.99, theme.greenColor}, Case{500, orange},
                          Case{999.99, orange}, Case{1000, theme.redColor}}) {
        SCOPED_TRACE(c.ms);
        PXMAPITimingListCell cell(ui::TableViewCellStyle::standard, "");
        cell.configureWithRecord(PXMAPITimingRecord{"获取最新价格", "/market/symbol/price", c.ms, 0});
        EXPECT_EQ(cell.durationLabel()->textColor(), c.color);
    }
    PXMAPITimingListCell cell(ui::TableViewCellStyle::standard, "");
    // Written with two decimals, so 499.994 becomes 499.99.
    cell.configureWithRecord(PXMAPITimingRecord{"获取最新价格", "/market/symbol/price", 499.994, 0});
    EXPECT_EQ(cell.durationLabel()->text(), "499.99 ms");
    EXPECT_EQ(cell.urlLabel()->text(), "/market/symbol/price");
}

class PXMAPITimingListVCTest : public KeyWindowTest {
protected:
    std::shared_ptr<PXMAPITimingListVC> show(std::vector<PXMAPITimingRecord> records) {
        auto list = std::make_shared<PXMAPITimingListVC>(std::move(records));
        window->setRootViewController(list);
        advance(1000);
        window->layoutIfNeeded();
        list->tableView()->layoutIfNeeded();
        return list;
    }
    // Asks the controller for the cell instead of the table, so a row need not be on screen.
    // "none" stands for a cell of another class and makes the comparison fail with a readable
    // text.
    static std::string nameAtRow(PXMAPITimingListVC& list, int row) {
        const auto cell = std::dynamic_pointer_cast<PXMAPITimingListCell>(
            list.cellForRowAtIndexPath(*list.tableView(), ui::IndexPath::indexPathForRow(row, 0)));
        return cell ? cell->nameLabel()->text() : "none";
    }
};

TEST_F(PXMAPITimingListVCTest, NewestFirstUnderTheCountAndTotal) {
    // Given oldest first, so the list has to turn them round. The total is 120.5 + 600 + 1000.25 =
    // 1720.75.
    const auto list = show({{"first", "/a", 120.5, 1}, {"second", "/b", 600, 2}, {"third", "/c", 1000.25, 3}});
    EXPECT_EQ(list->summaryLabel()->text(), "共 3 次请求  |  总耗时: 1720.75 ms");
    EXPECT_EQ(nameAtRow(*list, 0), "third");
    EXPECT_EQ(nameAtRow(*list, 2), "first");

    // Row 1 is the middle record in either order, so this checks only what selecting copies: the
    // path, not the name.
    list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(core::Pasteboard::general().string(), "/b");
}

TEST_F(PXMAPITimingListVCTest, ClearingEmptiesTheListAndTellsTheDetailScreens) {
    int told = 0;
    // Observes before clearing, since a notification posted earlier would not be counted.
    const auto token = core::NotificationCenter::defaultCenter().addObserver(
        PXMBaseMarketDetailVC::kTimingClearNotification, nullptr, [&](const core::Notification&) { ++told; });
    const auto list = show({{"first", "/a", 120, 1}});
    list->clearRecords();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(list->records().empty());
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(list->summaryLabel()->text(), "共 0 次请求  |  总耗时: 0.00 ms");
}

}  // namespace
