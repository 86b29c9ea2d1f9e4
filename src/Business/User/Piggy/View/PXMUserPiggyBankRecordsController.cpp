/*
 * Shows the records of the piggy bank in a table that is filled by pulling down. Loading the page
 * starts such a pull itself, whose handler calls request(); the answer goes to
 * processNetworkResponse of the base page, and the table methods then read the rows from
 * dataSourceArray().
 */
#include "Business/User/Piggy/View/PXMUserPiggyBankRecordsController.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/User/Piggy/Model/PXMUserPiggyBankRecordModel.h"
#include "Business/User/Piggy/Network/PXMUserPiggyBankNetwork.h"
#include "Business/User/Piggy/View/PXMUserPiggyBankRecordsCell.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

void PXMUserPiggyBankRecordsController::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    // Set before the first refresh, because request() sends pageNo() as it stands.
    setPageNo(1);
    setTitle(BundleEx::localized("Piggy_Record_Title"));
    ui::TableView& table = *tableView();
    table.setRowHeight(PXMUserPiggyBankRecordsCell::tableViewRowHeight());
    table.setSeparatorInset({});
    // cellForRowAtIndexPath dequeues by this class's identifier and casts without a check, so the
    // registration has to name the same class.
    registeReuseCellWithClass<PXMUserPiggyBankRecordsCell>(table);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMUserPiggyBankRecordsController& page) {
                                  page.request();
                              }));
    // Comes last, once the handler it relies on and the cell class are in place.
    startPullDownRefresh(table);
}

void PXMUserPiggyBankRecordsController::request() {
    PXMUserPiggyBankNetwork::getPiggyBankRecordsWithModelClass(
        PXMResponseResult::modelClass<PXMUserPiggyBankRecordModel>(), static_cast<int64_t>(pageNo()), kPageSize,
        core::weakCallback(this, [](PXMUserPiggyBankRecordsController& page, const PXMResponseResult& result) {
            // The second callback lets the base page ask again; it goes through request() and so
            // uses the page number valid at that time.
            page.processNetworkResponse(result, core::weakCallback(&page, [](PXMUserPiggyBankRecordsController& again) {
                                            again.request();
                                        }));
        }));
}

int PXMUserPiggyBankRecordsController::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMUserPiggyBankRecordsController::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMUserPiggyBankRecordsController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMUserPiggyBankRecordsCell>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMUserPiggyBankRecordsCell>(), indexPath));
    const auto& records = dataSourceArray();
    // A row outside the list gives a cell without new texts: with 20 records, rows 0 to 19 are
    // filled.
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < records.size()) {
        // A record of another type turns into null here, which setModel ignores, so a reused cell
        // keeps its former texts.
        cell->setModel(std::dynamic_pointer_cast<const PXMUserPiggyBankRecordModel>(records[static_cast<std::size_t>(indexPath.row)]));
    }
    return cell;
}
