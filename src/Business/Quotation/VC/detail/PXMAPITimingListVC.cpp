#include "Business/Quotation/VC/detail/PXMAPITimingListVC.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Quotation/VC/detail/PXMAPITimingListCell.h"
#include "Business/Quotation/VC/detail/PXMBaseMarketDetailVC.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "core/NotificationCenter.h"
#include "core/Pasteboard.h"
#include "core/WeakSelf.h"
#include "ui/controller/BarButtonItem.h"
#include "ui/controller/NavigationItem.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"

#include <cstdio>

namespace {

constexpr const char* kTimingCellID = "PXMAPITimingListCell";
constexpr double kHeaderHeight = 60;
constexpr double kEstimatedRowHeight = 100;
constexpr double kSeparatorInset = 16;
const ui::EdgeInsets kSummaryInsets{10, 16, 10, 16};

}  // namespace

PXMAPITimingListVC::PXMAPITimingListVC(std::vector<PXMAPITimingRecord> records)
    : PXMBaseTBVC(ui::TableViewStyle::plain), records_(std::move(records)) {}

std::string PXMAPITimingListVC::summaryText(const std::vector<PXMAPITimingRecord>& records) {
    double total = 0;
    for (const auto& record : records) total += record.duration;
    char text[128];
    std::snprintf(text, sizeof text, "共 %zu 次请求  |  总耗时: %.2f ms", records.size(), total);
    return text;
}

void PXMAPITimingListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle("接口耗时统计");
    const auto& theme = PXMThemeManager::sharedManager();
    ui::TableView& table = *tableView();
    table.registerCellClass<PXMAPITimingListCell>(kTimingCellID);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    table.setSeparatorInset({0, kSeparatorInset, 0, kSeparatorInset});
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(kEstimatedRowHeight);

    auto header = std::make_shared<ui::View>(ui::Rect(0, 0, zt_shorterSide(), kHeaderHeight));
    header->setBackgroundColor(theme.darkBackgroundColor);
    summaryLabel_ = createACustomStyleLabelWithText("", ui::Font::system(14), theme.titleColor, ui::TextAlignment::center);
    summaryLabel_->setFrame(header->bounds().inset(kSummaryInsets));
    header->addSubview(summaryLabel_);
    updateSummary();
    table.setTableHeaderView(header);

    navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
        "清空", ui::BarButtonItemStyle::plain,
        core::weakCallback(this, [](PXMAPITimingListVC& self) { self.clearRecords(); })));
}

void PXMAPITimingListVC::updateSummary() {
    if (summaryLabel_) summaryLabel_->setText(summaryText(records_));
}

void PXMAPITimingListVC::clearRecords() {
    core::NotificationCenter::defaultCenter().post(PXMBaseMarketDetailVC::kTimingClearNotification);
    records_.clear();
    updateSummary();
    tableView()->reloadData();
}

const PXMAPITimingRecord& PXMAPITimingListVC::recordAtRow(int row) const {
    return records_.at(records_.size() - 1 - static_cast<std::size_t>(row));
}

int PXMAPITimingListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMAPITimingListVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(records_.size()); }

std::shared_ptr<ui::TableViewCell> PXMAPITimingListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMAPITimingListCell>(tableView.dequeueReusableCellWithIdentifier(kTimingCellID));
    cell->configureWithRecord(recordAtRow(indexPath.row));
    return cell;
}

void PXMAPITimingListVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    core::Pasteboard::general().setString(recordAtRow(indexPath.row).url);
    showHUDMessage(*view(), "URL 已复制");
}
