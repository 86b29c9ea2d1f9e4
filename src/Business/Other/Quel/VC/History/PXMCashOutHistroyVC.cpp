/*
 * Lists withdrawals by turning each page request into table rows and each revoke into a fresh load
 * of page 1. getListData asks the network for the page held in pageNo() and passes the answer to
 * the base class's processPage; rows are then read back from dataSourceArray(). A row's cancelAble
 * flag decides its cell class, its height and whether it has a revoke action. That action runs
 * undoAlert, then undoWithdrawal, and ends in p_getFirstPageData, which the undo notification also
 * calls.
 */
#include "Business/Other/Quel/VC/History/PXMCashOutHistroyVC.h"

#include "Business/Other/Quel/VW/History/PXMCashOutUndoTVCL.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutRecordDTO.h"
#include "Business/Other/Withdraw/Network/PXMCashOutNetwork.h"
#include "Business/Other/Withdraw/VC/Audit/PXMCashOutAuditResultVC.h"
#include "Business/Other/Withdraw/VC/Audit/PXMWithdrawalRevoke.h"
#include "Extension/UITableView+PXMRegister.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"

namespace {

// Gives the row's record, or null when the row is outside the list or the record is of another
// type. The sign is tested first, because a negative row cast to size_t would become a huge index.
std::shared_ptr<const PXMCashOutRecordDTO> cashOutHistoryRecordAt(std::vector<PXMBaseTBVC::Record>& records,
                                                                  int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= records.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMCashOutRecordDTO>(records[static_cast<std::size_t>(row)]);
}

}  // namespace

void PXMCashOutHistroyVC::viewDidLoad() {
    PXMFundingHistoryListVC::viewDidLoad();
    // cellForRowAtIndexPath dequeues both classes by identifier and uses the cell at once, so both
    // must be registered before a row is shown.
    registeReuseCellsWithClasses<PXMRechargeHistoryTVCL, PXMCashOutUndoTVCL>(*tableView());
    setPageNo(1);
    getListData();
    undoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMCashOutAuditResultVC::kWithdrawUndoSuccessNotification, nullptr,
        core::weakCallback(this, [](PXMCashOutHistroyVC& self, auto&&...) { self.p_getFirstPageData(); }));
}

// The page number has to go back to 1 before the request, since getListData reads it: after
// scrolling to page 3, a revoke would otherwise fetch page 3 again.
void PXMCashOutHistroyVC::p_getFirstPageData() {
    setPageNo(1);
    getListData();
}

void PXMCashOutHistroyVC::getListData() {
    showFirstLoad();
    PXMCashOutNetwork::getDrawRcordListWithPageNo(
        static_cast<int64_t>(pageNo()), kPageSize, PXMResponseResult::modelClass<PXMCashOutRecordDTO>(),
        core::weakCallback(this, [](PXMCashOutHistroyVC& self, const PXMResponseResult& result) {
            self.processPage(result);
        }));
}

void PXMCashOutHistroyVC::undoAlert(const std::optional<std::string>& withdrawNo) {
    // The number is captured by value, so the confirmation does not depend on the cell or record
    // it came from, which a reload may replace meanwhile.
    PXMWithdrawalRevoke::showConfirm(shared_from_this(),
                                     core::weakCallback(this, [withdrawNo](PXMCashOutHistroyVC& self) {
                                         self.undoWithdrawal(withdrawNo);
                                     }));
}

void PXMCashOutHistroyVC::undoWithdrawal(const std::optional<std::string>& withdrawNo) {
    // The list shows the withdrawal as the server now reports it.
    PXMWithdrawalRevoke::send(shared_from_this(), withdrawNo,
                              core::weakCallback(this, [](PXMCashOutHistroyVC& self) { self.p_getFirstPageData(); }));
}

int PXMCashOutHistroyVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCashOutHistroyVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMCashOutHistroyVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                              const ui::IndexPath& indexPath) {
    const auto record = cashOutHistoryRecordAt(dataSourceArray(), indexPath.row);
    if (record && record->cancelAble) {
        auto cell = std::dynamic_pointer_cast<PXMCashOutUndoTVCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCashOutUndoTVCL>()));
        cell->setDrawModel(*record);
        // Set on every dequeue, because a reused cell would otherwise keep the action of the
        // withdrawal it showed before.
        cell->setUndoBlock(core::weakCallback(
            this, [withdrawNo = record->withdrawNo](PXMCashOutHistroyVC& self) { self.undoAlert(withdrawNo); }));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PXMRechargeHistoryTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMRechargeHistoryTVCL>()));
    if (record) cell->setDrawModel(*record);
    return cell;
}

std::optional<double> PXMCashOutHistroyVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // Uses the same test as cellForRowAtIndexPath, and the two must stay in step or a cell gets
    // the other class's height. A missing record counts as a plain row in both.
    const auto record = cashOutHistoryRecordAt(dataSourceArray(), indexPath.row);
    return record && record->cancelAble ? PXMCashOutUndoTVCL::tableViewRowHeight()
                                        : PXMRechargeHistoryTVCL::tableViewRowHeight();
}

void PXMCashOutHistroyVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto record = cashOutHistoryRecordAt(dataSourceArray(), indexPath.row);
    const auto navigation = navigationController();
    // withdrawNo is optional and is dereferenced below, so a record without a number is deselected
    // but opens nothing.
    if (!record || !record->withdrawNo || !navigation) return;
    navigation->pushViewController(std::make_shared<PXMCashOutAuditResultVC>(*record->withdrawNo), true);
}
