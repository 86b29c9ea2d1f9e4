/*
 * Lists one kind of deposit order page by page and opens an order's screen from its row. The type
 * given at construction picks both the network call and the cell class, so the two choices must
 * keep testing the same value. The refresh and scrolling handlers set the page number first, and
 * getRecordList then reads it. Answers go to the inherited processNetworkResponse, and the rows
 * are built from dataSourceArray.
 */
#include "Business/Other/Quel/VC/PXMTopUpRecordListVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Quel/DTO/PXMUSDTRemitDTO.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/Network/PXMUSDTNetwork.h"
#include "Business/Other/Quel/VC/Remit/PXMRemitInfoVC.h"
#include "Business/Other/Quel/VC/USDT/PXMUSDTRechargeInfoVC.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpRecordListTVCL.h"
#include "Business/Other/Quel/VW/Quel/PXMUSDTRecordListTableViewCell.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

PXMTopUpRecordListVC::PXMTopUpRecordListVC(int64_t type) : type_(type) { setHidesBottomBarWhenPushed(true); }

void PXMTopUpRecordListVC::viewDidLoad() {
    PXMBaseTBVC::viewDidLoad();
    setTitle(BundleEx::localized("Record_Title"));
    ui::TableView& table = *tableView();
    // Both cell classes are registered whatever the type, so cellForRowAtIndexPath can dequeue
    // either one by its identifier.
    registeReuseCellsWithClasses<PXMTopUpRecordListTVCL, PXMUSDTRecordListTableViewCell>(table);
    table.setEstimatedRowHeight(kEstimatedRowHeight);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMTopUpRecordListVC& self) {
                                  self.setPageNo(1);
                                  self.getRecordList();
                              }));
    // The page number moves on before the request: with page 2 loaded, the handler sets 3 and
    // getRecordList asks for 3.
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMTopUpRecordListVC& self) {
                                        self.setPageNo(self.pageNo() + 1);
                                        self.getRecordList();
                                    }));
    // The first load runs through the pull-down as well, so its handler must be in place before
    // this call.
    startPullDownRefresh(table);
}

void PXMTopUpRecordListVC::refreshRecorredList() {
    setPageNo(1);
    getRecordList();
}

void PXMTopUpRecordListVC::getRecordList() {
    // The retry calls getRecordList afresh instead of keeping the old arguments, so it asks for
    // the page that pageNo() holds at that moment.
    const auto answered = core::weakCallback(this, [](PXMTopUpRecordListVC& self, const PXMResponseResult& result) {
        self.processNetworkResponse(result, core::weakCallback(&self, [](PXMTopUpRecordListVC& again) {
                                        again.getRecordList();
                                    }));
    });
    const auto pageNo = static_cast<int64_t>(this->pageNo());
    if (type_ == PXMTopUpHelper::kChannelCrypto) {
        PXMUSDTNetwork::getUSDTListWithPageNo(pageNo, kPageSize, PXMResponseResult::modelClass<PXMUSDTRemitDTO>(),
                                              answered);
    } else {
        PXMTopUpNetwork::getRemitListWithPageNo(pageNo, kPageSize, PXMResponseResult::modelClass<PXMBaseRemitDTO>(),
                                                answered);
    }
}

int PXMTopUpRecordListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMTopUpRecordListVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMTopUpRecordListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    const bool crypto = type_ == PXMTopUpHelper::kChannelCrypto;
    // The crypto cell is used through PXMTopUpRecordListTVCL and must stay derived from it, or
    // this cast would give null.
    auto cell = std::dynamic_pointer_cast<PXMTopUpRecordListTVCL>(tableView.dequeueReusableCellWithIdentifier(
        crypto ? PXMBaseTVCL::tableViewCellID<PXMUSDTRecordListTableViewCell>()
               : PXMBaseTVCL::tableViewCellID<PXMTopUpRecordListTVCL>()));
    const Record record = dataSourceArray().at(static_cast<std::size_t>(indexPath.row));
    if (const auto order = std::dynamic_pointer_cast<const PXMBaseRemitDTO>(record)) cell->setRecordModel(*order);
    // Set on every pass, since a reused cell may still hold the block of its former row. The block
    // captures the record and not the row number, so a tap opens the order the row was built from
    // even after the array has changed.
    cell->setOnCheckActionBlock(
        core::weakCallback(this, [record](PXMTopUpRecordListVC& self) { self.openRecord(record); }));
    return cell;
}

void PXMTopUpRecordListVC::openRecord(const Record& record) {
    const auto order = std::dynamic_pointer_cast<const PXMBaseRemitDTO>(record);
    const auto navigation = navigationController();
    if (!order || !navigation) return;
    // The crypto type is tested first, because a crypto order also passes as a PXMBaseRemitDTO and
    // would otherwise open the bank-transfer screen. The new screen gets its own copy, so the
    // list's const record stays unchanged.
    if (const auto crypto = std::dynamic_pointer_cast<const PXMUSDTRemitDTO>(order)) {
        auto screen = std::make_shared<PXMUSDTRechargeInfoVC>(std::make_shared<PXMUSDTRemitDTO>(*crypto), true,
                                                              crypto->autoConfirmFlag);
        navigation->pushViewController(screen, true);
        return;
    }
    navigation->pushViewController(std::make_shared<PXMRemitInfoVC>(order->idField, true), true);
}
