/*
 * Supplies what sets a master's history apart from other order lists: the request for one page,
 * and the cell and height of its rows. requestPage reads pageNo() and geniusId_ when it is called
 * and passes the completion on untouched, so the answer is handled outside this class. The rows
 * then read their records back through recordAt.
 */
#include "Business/Other/Follow/VC/PXMMasterHistoryVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VW/PXMMasterHistoryCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableView.h"

void PXMMasterHistoryVC::viewDidLoad() {
    PXMMasterOrderListVC::viewDidLoad();
    // Registered before the first load starts, since cellForRowAtIndexPath dequeues by this
    // class's identifier and casts the result to it.
    registeReuseCellWithClass<PXMMasterHistoryCL>(*tableView());
    startPullDownRefresh(*tableView());
}

void PXMMasterHistoryVC::requestPage(PXMBaseNetwork::Completion done) {
    PXMMasterNetwork::geniusHistoryOrderListWithModelClass(PXMResponseResult::modelClass<PXMMasterFollowListDTO>(),
                                                           static_cast<int64_t>(pageNo()), kPageSize, geniusId_,
                                                           std::move(done));
}

std::optional<double> PXMMasterHistoryVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return PXMMasterHistoryCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMMasterHistoryVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                            const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMasterHistoryCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMasterHistoryCL>()));
    cell->setModel(recordAt(indexPath.row));
    return cell;
}
