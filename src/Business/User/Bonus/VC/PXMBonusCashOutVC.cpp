/*
 * Supplies what is particular to the redemptions list: the request, the cell and a section header,
 * while the base class drives the loading and counts the rows. The record class named in
 * requestPage must be the one recordAt is asked for, or the cells get no model.
 */
#include "Business/User/Bonus/VC/PXMBonusCashOutVC.h"

#include "Business/User/Bonus/DTO/PXMUserBonusCashOutRecordDTO.h"
#include "Business/User/Bonus/Network/PXMUserBonusNetwork.h"
#include "Business/User/Bonus/VW/PXMBonusCashOutTVCL.h"
#include "Business/User/Bonus/VW/PXMBonusHeaderVW.h"
#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableView.h"

void PXMBonusCashOutVC::viewDidLoad() {
    // The base call already starts the load of page 1; the registration below has to be in place
    // before the first dequeue.
    PXMBonusPagedListVC::viewDidLoad();
    ui::TableView& table = *tableView();
    registeReuseCellWithClass<PXMBonusCashOutTVCL>(table);
    table.setRowHeight(PXMBonusCashOutTVCL::tableViewRowHeight());
}

void PXMBonusCashOutVC::sg_onPageControllerIsVisableChanged(bool visible) {
    // A report that comes while there is no table is dropped, not kept for later.
    if (const auto& table = tableView()) table->setScrollEnabled(visible);
}

void PXMBonusCashOutVC::requestPage(int64_t pageNo, PXMBaseNetwork::Completion completion) {
    PXMUserBonusNetwork::bonusExchangeRecordsWithPageNo(
        pageNo, kPageSize, PXMResponseResult::modelClass<PXMUserBonusCashOutRecordDTO>(), std::move(completion));
}

std::shared_ptr<ui::TableViewCell> PXMBonusCashOutVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMBonusCashOutTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMBonusCashOutTVCL>(), indexPath));
    // Null for a row outside the loaded records or a record of another class; the cell is then
    // returned without a new model.
    if (const auto record = recordAt<PXMUserBonusCashOutRecordDTO>(indexPath.row)) cell->setModel(record);
    return cell;
}

std::optional<double> PXMBonusCashOutVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMBonusHeaderVW::kHeight;
}

std::shared_ptr<ui::View> PXMBonusCashOutVC::viewForHeaderInSection(ui::TableView&, int) {
    return PXMBonusHeaderVW::viewWithType(PXMBonusHeaderVW::kTypeExchange);
}
