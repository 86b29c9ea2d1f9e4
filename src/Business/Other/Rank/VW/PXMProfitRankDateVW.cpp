/*
 * Wraps a non-scrolling table and acts as its data source and delegate. setDatas replaces the days
 * and reloads, the table then asks back for the count and the cells, and a tap hands the chosen
 * day to the block.
 */
#include "Business/Other/Rank/VW/PXMProfitRankDateVW.h"

#include "Extension/UIScreen+Adaptive.h"
#include "Info/PXMThemeManager.h"
#include "Util/CommonKit.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

namespace {

constexpr const char* kDayRowIdentifier = "PXMProfitRankDateRow";

}  // namespace

std::shared_ptr<PXMProfitRankDateVW> PXMProfitRankDateVW::init() {
    auto list = std::make_shared<PXMProfitRankDateVW>();
    // The frame must be set before setupViews, which takes the table's width from bounds(). The
    // height is 8 + 5 * 33 + 8 = 181.
    list->setFrame({0, 0, zt_shorterSide(), kHeight});
    list->setupViews();
    return list;
}

void PXMProfitRankDateVW::setupViews() {
    const auto& theme = PXMThemeManager::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The insets are the view's own margins rather than the table's, so that
    // a sixth day does not peek into the lower one.
    table_ = std::make_shared<ui::TableView>(ui::Rect{0, kInset, bounds().width(), kVisibleRows * kRowHeight},
                                             ui::TableViewStyle::plain);
    table_->setBackgroundColor(theme.backgroundColor);
    table_->setRowHeight(kRowHeight);
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table_->setScrollEnabled(false);
    // shared_from_this needs an owning shared_ptr, so this can't run in the constructor; init
    // calls it once make_shared has returned.
    const auto self = std::dynamic_pointer_cast<PXMProfitRankDateVW>(shared_from_this());
    table_->setDataSource(self);
    table_->setDelegate(self);
    addSubview(table_);
}

void PXMProfitRankDateVW::setDatas(std::vector<PXMProfitTimeDTO> datas) {
    datas_ = std::move(datas);
    table_->reloadData();
}

// Counts all days, including those past the fifth that have no visible room.
int PXMProfitRankDateVW::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(datas_.size()); }

std::shared_ptr<ui::TableViewCell> PXMProfitRankDateVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                            const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kDayRowIdentifier);
    // The look is set only on a new cell; a reused one keeps it and just gets a new text below.
    if (!cell) {
        const auto& theme = PXMThemeManager::sharedManager();
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, kDayRowIdentifier);
        cell->setSelectionStyle(ui::TableViewCellSelectionStyle::none);
        cell->setBackgroundColor(theme.backgroundColor);
        cell->textLabel()->setFont(CommonKit::numberFontWithFontName("Roboto-Regular", 13));
        cell->textLabel()->setTextColor(theme.titleColor);
    }
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the end or a day without a time writes an empty text, which also clears what a
    // reused cell showed before.
    cell->textLabel()->setText(row < datas_.size() ? datas_[row].time.value_or("") : "");
    return cell;
}

void PXMProfitRankDateVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A negative row turns into a huge unsigned number in the cast, so this one comparison rejects
    // it too.
    if (row < datas_.size() && block_) block_(datas_[row]);
}
