/*
 * Shows the column preferences as a fixed table of switches between a title header and the example
 * row, which is the table's footer. A constant list ties each row type to a title key and a member
 * of the preferences singleton, and both the drawing of a switch and the handling of a flip find
 * that member by type. The card keeps no copy of the values: a row reads the singleton when it is
 * drawn, and a flip writes to it and saves. pxm_initUI has to run before
 * setUserInteractionEnabled, which uses the label and table built there.
 */
#include "Business/Quotation/VW/setting/PXMQuotationSettingCustomStyleSettingCell.h"

#include "Business/Base/PXMItemSwitchTVCL.h"
#include "Business/Base/PXMTitleValueRowItem.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VW/setting/PXMMarketPreferencesExampleVW.h"
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/controls/Switch.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"

#include <array>

namespace {

constexpr const char* kTableColor = "F6F8FA";
constexpr const char* kDisabledTint = "E5E5E5";

// The member pointer lets the same code read and write whichever preference a row stands for: type
// 2 finds the price entry, so it resolves to showPrice.
struct ColumnRow {
    long type;
    const char* titleKey;
    bool PXMMarketPreferencesManager::*setting;
};

// Rows appear in the order of this list. A further column needs an enumerator, an entry here, a
// larger array size and more height in collectionViewCellItemSize.
constexpr std::array<ColumnRow, 5> kColumnRows = {{
    {PXMQuotationSettingCustomStyleSettingCell::spread, "Deal_Setting_Spread_Show", &PXMMarketPreferencesManager::showSpread},
    {PXMQuotationSettingCustomStyleSettingCell::color, "Deal_Setting_ColorView_Show", &PXMMarketPreferencesManager::showColor},
    {PXMQuotationSettingCustomStyleSettingCell::price, "Deal_Setting_Price_Show", &PXMMarketPreferencesManager::showPrice},
    {PXMQuotationSettingCustomStyleSettingCell::desc, "Deal_Setting_Detail_RiseFall_Show", &PXMMarketPreferencesManager::showDesc},
    {PXMQuotationSettingCustomStyleSettingCell::updateTime, "Deal_Setting_Update_Time_Show",
     &PXMMarketPreferencesManager::showUpdateTime},
}};

// Gives null for a type that has no entry, so callers test the result before using its member
// pointer.
const ColumnRow* columnRow(long type) {
    for (const ColumnRow& row : kColumnRows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

}  // namespace

ui::Size PXMQuotationSettingCustomStyleSettingCell::collectionViewCellItemSize() {
    const double shorterSide = zt_shorterSide();
    // The 170 equals five rows of kRowHeight (5 * 34), and the middle term grows with the screen.
    // For a shorter side of 375 the card is 345 wide and 65 + 82 + 170 = 317 high.
    return {shorterSide - 30, 65 + shorterSide * 82 / 375 + 170};
}

void PXMQuotationSettingCustomStyleSettingCell::pxm_initUI() {
    PXMBaseCVCL::pxm_initUI();
    // The views come first because p_handleDataSource ends by reloading the table.
    p_setupViews();
    p_handleDataSource();
}

void PXMQuotationSettingCustomStyleSettingCell::p_setupViews() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    ui::View& content = *contentView();
    content.layer()->setCornerRadius(6);
    content.setClipsToBounds(true);

    tableView_ = std::make_shared<ui::TableView>(ui::TableViewStyle::plain);
    tableView_->setBackgroundColor(rowHexColor(kTableColor));
    // With scrolling off, whatever does not fit the card is out of reach, so the item height has
    // to cover the header, the rows and the footer.
    tableView_->setScrollEnabled(false);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    tableView_->setRowHeight(kRowHeight);
    registeReuseCellWithClass<PXMItemSwitchTVCL>(*tableView_);
    // shared_from_this needs a shared_ptr that already owns the cell, so this setup can't be
    // called from a constructor. The cast gives the pointer the type that carries both table
    // interfaces.
    const auto self = std::dynamic_pointer_cast<PXMQuotationSettingCustomStyleSettingCell>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    content.addSubview(tableView_);
    ui::ConstraintMaker::makeConstraints(*tableView_, [&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });

    exampleView_ = PXMMarketPreferencesExampleVW::create();
    tableView_->setTableFooterView(exampleView_);

    // The width repeats the one in collectionViewCellItemSize; change the two together.
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, zt_shorterSide() - 30, kHeaderHeight});
    header->setBackgroundColor(theme.backgroundColor);
    titleLabel_ = createACustomStyleLabelWithText(BundleEx::localized("Market_Setting_Style_Custom"),
                                                  ui::Font::system(13, ui::FontWeight::medium), theme.lightTitleColor,
                                                  ui::TextAlignment::left);
    header->addSubview(titleLabel_);
    ui::ConstraintMaker::makeConstraints(*titleLabel_, [&](ui::ConstraintMaker& make) {
        make.left().equalTo(*header).offset(7);
        make.top().equalTo(*header).offset(15);
    });
    tableView_->setTableHeaderView(header);
}

void PXMQuotationSettingCustomStyleSettingCell::p_handleDataSource() {
    // Clearing first keeps a second call from listing the rows twice.
    dataSourceArray_.clear();
    for (const ColumnRow& row : kColumnRows) {
        dataSourceArray_.push_back(
            PXMTitleValueRowItem::rowWithCell<PXMItemSwitchTVCL>(row.type, BundleEx::localized(row.titleKey), ""));
    }
    tableView_->reloadData();
}

// The base call goes first because the reload draws rows that ask isUserInteractionEnabled for
// their colours. Only the title is recoloured directly; the row texts and switch tints follow from
// the reload.
void PXMQuotationSettingCustomStyleSettingCell::setUserInteractionEnabled(bool enabled) {
    PXMBaseCVCL::setUserInteractionEnabled(enabled);
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    titleLabel_->setTextColor(enabled ? theme.titleColor : theme.lightTitleColor);
    tableView_->reloadData();
}

int PXMQuotationSettingCustomStyleSettingCell::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return static_cast<int>(dataSourceArray_.size());
}

std::shared_ptr<ui::TableViewCell> PXMQuotationSettingCustomStyleSettingCell::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    // at() throws for a row outside the list, so the table must be reloaded whenever the list
    // changes length.
    const auto& item = dataSourceArray_.at(static_cast<std::size_t>(indexPath.row));
    // The unchecked cast relies on p_setupViews having registered PXMItemSwitchTVCL with this
    // table.
    auto cell = std::static_pointer_cast<PXMItemSwitchTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMItemSwitchTVCL>()));
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const bool enabled = isUserInteractionEnabled();
    cell->contentView()->setBackgroundColor(rowHexColor(kTableColor));
    cell->textLabel()->setFont(ui::Font::system(13));
    cell->textLabel()->setText(item->title());
    cell->textLabel()->setTextColor(enabled ? theme.titleColor : theme.lightTitleColor);
    const ColumnRow* row = columnRow(item->type());
    // A type without an entry shows as off, since the null test stops the preference from being
    // read.
    cell->aSwitch()->setOn(row && PXMMarketPreferencesManager::shared().*(row->setting));
    cell->aSwitch()->setOnTintColor(enabled ? theme.mainColor : rowHexColor(kDisabledTint));
    // The type is copied into the callback, so a flip doesn't depend on the item or on the row's
    // position. The callback is set on each pass because a dequeued cell may have served another
    // row before.
    const long type = item->type();
    cell->setOnSwitchValueChangeBlock(core::weakCallback(
        this, [type](PXMQuotationSettingCustomStyleSettingCell& self, bool on) { self.onSwitch(type, on); }));
    return cell;
}

void PXMQuotationSettingCustomStyleSettingCell::onSwitch(long type, bool on) {
    PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
    const ColumnRow* row = columnRow(type);
    if (!row) return;
    settings.*(row->setting) = on;
    // The description and the update time share the second line of a row.
    if (on && type == desc) settings.showUpdateTime = false;
    if (on && type == updateTime) settings.showDesc = false;
    // Saving comes after the exclusion, so that the pair is stored in its final state.
    settings.save();
    // The reload moves the partner's switch to its new value. Flips of the other three columns
    // change no row but their own, whose switch has already moved.
    if (type == desc || type == updateTime) tableView_->reloadData();
}
