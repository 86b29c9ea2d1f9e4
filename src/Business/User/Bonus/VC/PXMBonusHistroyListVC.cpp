/*
 * Fits the bonus records into the paged list: requestPage asks for one page of them when the base
 * class calls it, and each row dequeues a cell and gives it its record. Page numbers, refresh and
 * row counts stay with the base class.
 */
#include "Business/User/Bonus/VC/PXMBonusHistroyListVC.h"

#include "Business/User/Bonus/DTO/PXMUserBonusRecordDTO.h"
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"
#include "Business/User/Bonus/VW/PXMBonusHistoryTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableView.h"

void PXMBonusHistroyListVC::viewDidLoad() {
    PXMBonusPagedListVC::viewDidLoad();
    ui::TableView& table = *tableView();
    registeReuseCellWithClass<PXMBonusHistoryTVCL>(table);
    // Each cell's own layout decides its height; the estimate stands in for rows that are not
    // measured yet.
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(PXMBonusHistoryTVCL::kEstimatedHeight);
}

void PXMBonusHistroyListVC::requestPage(int64_t pageNo, PXMBaseNetwork::Completion completion) {
    PXMUserBonusNetwork::bonusRecordsWithPageNo(pageNo, kPageSize, PXMResponseResult::modelClass<PXMUserBonusRecordDTO>(),
                                                std::move(completion));
}

std::shared_ptr<ui::TableViewCell> PXMBonusHistroyListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMBonusHistoryTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMBonusHistoryTVCL>(), indexPath));
    // The class asked for here must match the model class in requestPage, as recordAt returns null
    // on a mismatch.
    if (const auto record = recordAt<PXMUserBonusRecordDTO>(indexPath.row)) cell->setModel(record);
    return cell;
}
