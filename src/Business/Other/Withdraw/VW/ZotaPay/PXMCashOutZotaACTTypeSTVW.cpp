/*
 * Shows a titled table of account types in a sheet and reports the row that was tapped. setupViews
 * must run before handle, because handle reloads the table that setupViews creates. handle
 * replaces the rows and the current type together, and the table then asks back for the row count,
 * the cells and the header. A tap passes the record to the block and then closes the sheet.
 */
#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaACTTypeSTVW.h"

#include "Business/Other/Withdraw/VW/ZotaPay/PXMCashOutZotaACTTypeTVCL.h"
#include "Extension/NSArray+Safe.h"
#include "Extension/UILabel+Category.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Extension/UIView+Common.h"
#include "Extension/UIView+LSCore.h"
#include "Extension/UIView+Layout.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/view/Layer.h"
#include "ui/window/Screen.h"

namespace {

constexpr double kACTTypeSheetCorner = 20;
constexpr double kACTTypeSheetTitleFont = 18;
// On a scale 2 screen the line fills the last half point of the header: 61 + 0.5 = 61.5.
constexpr double kACTTypeSheetLineY = 61;
constexpr double kACTTypeSheetLineAlpha = 0.1;

}  // namespace

void PXMCashOutZotaACTTypeSTVW::setupViews() {
    PXMBaseAlertSTVW::setupViews();
    const double width = zt_shorterSide();
    setFrame({0, 0, width, kSheetHeight});
    setBackgroundColor(ui::Color::white());
    zt_addRoundedCorners(*this, ui::Layer::minXMinYCorner | ui::Layer::maxXMinYCorner,
                         {kACTTypeSheetCorner, kACTTypeSheetCorner});
    table_ = std::make_shared<ui::TableView>(ui::Rect{0, 0, width, kSheetHeight}, ui::TableViewStyle::plain);
    table_->setBackgroundColor(ui::Color::white());
    // The table takes shared pointers to its data source and delegate, so the sheet must already
    // be owned by a shared_ptr when this runs.
    const auto self = core::weakSelf(this).lock();
    table_->setDataSource(self);
    table_->setDelegate(self);
    // Below the header 307.5 - 61.5 = 246 points remain, room for four 54-point rows and part of a
    // fifth; longer lists scroll.
    table_->setRowHeight(PXMCashOutZotaACTTypeTVCL::tableViewRowHeight());
    table_->setTableFooterView(std::make_shared<ui::View>());
    table_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    // Avoids extra space above the header, which would push the title and its line down.
    table_->setSectionHeaderTopPadding(0);
    // Registers the class under the identifier that cellForRowAtIndexPath dequeues, so it has to
    // come before the first reload.
    registeReuseCellWithClass<PXMCashOutZotaACTTypeTVCL>(*table_);
    pxm_addChildView(*this, table_);
    pxm_createMasonries(*table_, [this](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
}

// Replaces the former rows instead of adding to them; an empty list leaves the header alone on the
// sheet.
void PXMCashOutZotaACTTypeSTVW::handle(std::vector<PXMCashOutZotaACTTypeDTO> types, const std::string& currentType) {
    datasource_ = std::move(types);
    currentType_ = currentType;
    table_->reloadData();
}

int PXMCashOutZotaACTTypeSTVW::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(datasource_.size());
}

std::shared_ptr<ui::TableViewCell> PXMCashOutZotaACTTypeSTVW::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMCashOutZotaACTTypeTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCashOutZotaACTTypeTVCL>()));
    // The lookup gives null for a row outside the list, and the cell then goes back without being
    // filled.
    if (const auto* type = pxm_findObjectAtIndex(datasource_, indexPath.row)) {
        cell->setType(*type);
        // An empty current type selects nothing, even where a record's own type is empty. Records
        // that share the current type are all marked. The call is made for unselected rows too,
        // since a reused cell may still show its pill.
        cell->selectCell(!currentType_.empty() && type->accountType == currentType_);
    }
    return cell;
}

std::optional<double> PXMCashOutZotaACTTypeSTVW::heightForHeaderInSection(ui::TableView&, int) {
    return kHeaderHeight;
}

std::shared_ptr<ui::View> PXMCashOutZotaACTTypeSTVW::viewForHeaderInSection(ui::TableView&, int) {
    const auto& theme = PXMThemeManager::sharedManager();
    const double width = zt_shorterSide();
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, width, kHeaderHeight});
    header->setBackgroundColor(ui::Color::white());
    auto title = createACustomStyleLabelWithText(BundleEx::localized("Withdrawal_Bank_Account_Type_Desc"),
                                                 ui::Font::system(kACTTypeSheetTitleFont, ui::FontWeight::medium),
                                                 theme.titleColor, ui::TextAlignment::center);
    // The label is sized before it is centred, because setCenter places a frame that already has
    // its size.
    title->sizeToFit();
    title->setCenter({width / 2, kHeaderHeight / 2});
    pxm_addChildView(*header, title);
    const double pixel = 1 / ui::Screen::main().scale();
    auto line = std::make_shared<ui::View>(ui::Rect{0, kACTTypeSheetLineY, width, pixel});
    line->setBackgroundColor(ui::Color::black(kACTTypeSheetLineAlpha));
    pxm_addChildView(*header, line);
    return header;
}

void PXMCashOutZotaACTTypeSTVW::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto* type = pxm_findObjectAtIndex(datasource_, indexPath.row);
    // The record is passed by reference from datasource_, so a block that needs it after the list
    // changes must copy it. The sheet closes even if there is no record or no block.
    if (type && accountTypeBlock) accountTypeBlock(*type);
    doDismissAlertAndSheetView();
}
