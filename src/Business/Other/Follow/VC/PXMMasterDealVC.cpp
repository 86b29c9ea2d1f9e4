/*
 * Plugs one master's newest orders into the list of PXMMasterOrderListVC: requestPage asks for the
 * current page, and the cell callbacks turn its records into rows.
 */
#include "Business/Other/Follow/VC/PXMMasterDealVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VW/PXMMasterDealCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableView.h"

void PXMMasterDealVC::viewDidLoad() {
    PXMMasterOrderListVC::viewDidLoad();
    registeReuseCellWithClass<PXMMasterDealCL>(*tableView());
    // The cell class is registered first, since the rows that follow a refresh are dequeued by its
    // identifier.
    startPullDownRefresh(*tableView());
}

void PXMMasterDealVC::requestPage(PXMBaseNetwork::Completion done) {
    // geniusId_ must be set before the first load: with an empty one the request isn't sent and
    // completes with the local failure.
    PXMMasterNetwork::geniusLatestOrderListWithModelClass(PXMResponseResult::modelClass<PXMMasterFollowListDTO>(),
                                                          static_cast<int64_t>(pageNo()), kPageSize, geniusId_,
                                                          std::move(done));
}

std::optional<double> PXMMasterDealVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return PXMMasterDealCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMMasterDealVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMasterDealCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMasterDealCL>()));
    const auto record = recordAt(indexPath.row);
    // The block holds the host weakly, so a cell doesn't keep it alive.
    const auto host = weakSuperVC_;
    cell->setFollowBlock([host, record] { follow(host, record); });
    cell->setModel(record);
    return cell;
}
