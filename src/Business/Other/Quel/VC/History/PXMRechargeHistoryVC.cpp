/*
 * Fills the deposit list page by page and opens an order when its row is tapped. viewDidLoad
 * registers the cell and requests page 1; later pages and refreshes come from the base class's
 * handlers, which call getListData again. Answers go through processPage, and the table methods
 * read the resulting records from dataSourceArray().
 */
#include "Business/Other/Quel/VC/History/PXMRechargeHistoryVC.h"

#include "Business/Other/Quel/DTO/PXMRechargeHistoryDTO.h"
#include "Business/Other/Quel/Network/PXMTopUpNetwork.h"
#include "Business/Other/Quel/VC/PXMTopUpAuditResultVC.h"
#include "Business/Other/Quel/VW/History/PXMRechargeHistoryTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"

void PXMRechargeHistoryVC::viewDidLoad() {
    PXMFundingHistoryListVC::viewDidLoad();
    ui::TableView& table = *tableView();
    registeReuseCellWithClass<PXMRechargeHistoryTVCL>(table);
    // Every row uses the same cell class, so one height set on the table is enough and no per-row
    // height method is needed.
    table.setRowHeight(PXMRechargeHistoryTVCL::tableViewRowHeight());
    setPageNo(1);
    getListData();
}

void PXMRechargeHistoryVC::getListData() {
    // Has to come before the request: it shows the loading state only while there are no records,
    // so loading page 2 leaves page 1 on screen.
    showFirstLoad();
    PXMTopUpNetwork::getRechargeHistoryListWithPageNo(
        static_cast<int64_t>(pageNo()), kPageSize, PXMResponseResult::modelClass<PXMRechargeHistoryDTO>(),
        core::weakCallback(this, [](PXMRechargeHistoryVC& self, const PXMResponseResult& result) {
            self.processPage(result);
        }));
}

int PXMRechargeHistoryVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMRechargeHistoryVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMRechargeHistoryVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMRechargeHistoryTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMRechargeHistoryTVCL>()));
    // The row must be within the current records, as at() throws otherwise. A record of another
    // type gives null, and the cell is then returned without being filled.
    const auto order =
        std::dynamic_pointer_cast<const PXMRechargeHistoryDTO>(dataSourceArray().at(static_cast<std::size_t>(indexPath.row)));
    if (order) cell->setRechargeHistoryModel(*order);
    return cell;
}

void PXMRechargeHistoryVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto order =
        std::dynamic_pointer_cast<const PXMRechargeHistoryDTO>(dataSourceArray().at(static_cast<std::size_t>(indexPath.row)));
    const auto navigation = navigationController();
    // The row is already deselected here, so a tap that cannot open anything leaves no highlight
    // behind.
    if (!order || !navigation) return;
    navigation->pushViewController(std::make_shared<PXMTopUpAuditResultVC>(order->orderNo, true), true);
}
