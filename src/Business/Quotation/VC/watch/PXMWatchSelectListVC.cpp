/*
 * Shows one category's symbols in a table and lets each row be watched or unwatched. The symbols
 * are taken from the market manager once, when the view loads, and the table methods then read
 * that list by row number. A star tap goes to the shared toggle, which answers through the visible
 * rows, while a watchlist notification redraws the stars in place. The list itself does not depend
 * on what is watched, so neither path reloads the table.
 */
#include "Business/Quotation/VC/watch/PXMWatchSelectListVC.h"

#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/VC/watch/PXMWatchSelectToggle.h"
#include "Business/Quotation/VW/watchList/PXMWatchSelectListTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/WeakSelf.h"

PXMWatchSelectListVC::PXMWatchSelectListVC(std::string categoryCode) : categoryCode_(std::move(categoryCode)) {}

void PXMWatchSelectListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    ui::TableView& table = *tableView();
    registeReuseCellWithClass<PXMWatchSelectListTVCL>(table);
    table.setContentInset({});
    // A category without a list gives no value here, which leaves symbolList_ empty and the table
    // with zero rows.
    if (auto symbols = PXMMarketManager::sharedInstance().filterSymbolsWithCategoryCode(categoryCode_)) {
        symbolList_ = std::move(*symbols);
    }
    table.reloadData();
    // Registered last, when the cell class and the rows are in place. The callback is bound
    // weakly, so the observer does not keep the page alive.
    watchListObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketManager::kWatchListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMWatchSelectListVC& self, const core::Notification&) {
            PXMWatchSelectToggle::redrawStars(*self.tableView());
        }));
}

int PXMWatchSelectListVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMWatchSelectListVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return static_cast<int>(symbolList_.size());
}

std::shared_ptr<ui::TableViewCell> PXMWatchSelectListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    // The cast result is used unchecked: it relies on viewDidLoad having registered this same cell
    // class under this identifier.
    auto cell = std::dynamic_pointer_cast<PXMWatchSelectListTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMWatchSelectListTVCL>(), indexPath));
    const Symbol& record = symbolList_[static_cast<std::size_t>(indexPath.row)];
    // The watched state is asked for on each binding, so a reused cell cannot keep the star of its
    // former row. A symbol without a code is looked up as an empty string.
    cell->setSymbolModel(record, PXMMarketManager::sharedInstance().isWatchedWithSymbolCode(record->symbolCode.value_or("")));
    cell->setSelectBlock(core::weakCallback(this, [](PXMWatchSelectListVC& self, const Symbol& symbol, bool select) {
        PXMWatchSelectToggle::chanegWatchStatus(symbol, select, self.tableView(), self.shared_from_this(), {});
    }));
    return cell;
}

std::optional<double> PXMWatchSelectListVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                    const ui::IndexPath& indexPath) {
    (void)tableView;
    (void)indexPath;
    return kRowHeight;
}

void PXMWatchSelectListVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The sign is tested on the original int because the cast turns -1 into a huge unsigned
    // number. With three symbols, rows 0 to 2 open and row 3 is ignored.
    if (indexPath.row < 0 || row >= symbolList_.size()) return;
    PXMQuotationDetailHandler::pushQuotationDetailWithSymbol(*symbolList_[row]);
}
