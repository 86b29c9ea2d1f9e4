/*
 * One order list in two modes, chosen by isPublish_, which goes out with the page request and also
 * picks the cells. With it off, rows use the market-style cell marked as followed; with it on,
 * alreadyCloseAll decides per record between the history cell and the deal cell. Height and cell
 * are chosen in separate methods that must agree.
 */
#include "Business/Other/Follow/VC/PXMMasterMyFollowedListVC.h"

#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VW/PXMMainpageMasterFollowTVCL.h"
#include "Business/Other/Follow/VW/PXMMasterDealCL.h"
#include "Business/Other/Follow/VW/PXMMasterHistoryCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableView.h"

void PXMMasterMyFollowedListVC::viewDidLoad() {
    PXMMasterOrderListVC::viewDidLoad();
    // All three classes are registered up front, because the mode and each record decide later
    // which one is dequeued. This has to come before loadPage, whose answer brings the rows.
    registeReuseCellsWithClasses<PXMMainpageMasterFollowTVCL, PXMMasterDealCL, PXMMasterHistoryCL>(*tableView());
    loadPage();
}

void PXMMasterMyFollowedListVC::setVisible(bool visible) {
    // With isPublish_ off the call changes nothing, and scrolling stays as it was.
    if (!isPublish_) return;
    if (const auto& table = tableView()) table->setScrollEnabled(visible);
}

void PXMMasterMyFollowedListVC::requestPage(PXMBaseNetwork::Completion done) {
    if (dataSourceArray().empty()) showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMMasterNetwork::geniusMyOrderListWithModelClass(PXMResponseResult::modelClass<PXMMasterFollowListDTO>(),
                                                      isPublish_, static_cast<int64_t>(pageNo()), kPageSize,
                                                      std::move(done));
}

// Keep these branches in step with cellForRowAtIndexPath, or a row gets another cell's height. A
// missing record counts as not closed in both, so it takes the deal cell and its height.
std::optional<double> PXMMasterMyFollowedListVC::heightForRowAtIndexPath(ui::TableView&,
                                                                        const ui::IndexPath& indexPath) {
    if (!isPublish_) return PXMMainpageMasterFollowTVCL::tableViewRowHeight();
    const auto record = recordAt(indexPath.row);
    return record && record->alreadyCloseAll ? PXMMasterHistoryCL::tableViewRowHeight()
                                             : PXMMasterDealCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMMasterMyFollowedListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                   const ui::IndexPath& indexPath) {
    const auto record = recordAt(indexPath.row);
    const auto host = weakSuperVC_;
    if (!isPublish_) {
        auto cell = std::static_pointer_cast<PXMMainpageMasterFollowTVCL>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMMainpageMasterFollowTVCL>()));
        cell->setIsFollowed(true);
        cell->setModel(record);
        // Replaced on each dequeue, since a reused cell would otherwise follow the order of the
        // row it showed before. The block holds copies of host and record and not the page.
        cell->setFollowBlock([host, record] { follow(host, record); });
        return cell;
    }
    // Orders closed in full get the history cell, and no follow block is set on it.
    if (record && record->alreadyCloseAll) {
        auto cell = std::static_pointer_cast<PXMMasterHistoryCL>(
            tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMasterHistoryCL>()));
        cell->setModel(record);
        return cell;
    }
    auto cell = std::static_pointer_cast<PXMMasterDealCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMMasterDealCL>()));
    cell->setFollowBlock([host, record] { follow(host, record); });
    cell->setModel(record);
    return cell;
}
