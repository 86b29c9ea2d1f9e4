/*
 * Plugs one record type, PXMCapitalFlowDTO, into the paged list of its base class: sendPage
 * requests a page and hands the base's completion on, while cachedRecords and storeRecords read
 * and write the list per account. The table methods keep no copy of their own and read
 * dataSourceArray afresh on each call, so the row count and the cells follow whatever that list
 * holds. One row height serves the table, the delegate and the skeleton.
 */
#include "Business/Trade/VC/PXMCapitalFlowVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Trade/DTO/PXMCapitalFlowDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/Trade/VC/PXMTradeListCache.h"
#include "Business/Trade/VW/CapitalFlow/PXMCapitalListTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "ui/table/TableView.h"

void PXMCapitalFlowVC::viewDidLoad() {
    PXMTradeHistoryListVC::viewDidLoad();
    ui::TableView& table = *tableView();
    // The cell class is registered before the first reload, because cellForRowAtIndexPath relies
    // on dequeuing it by identifier.
    registeReuseCellWithClass<PXMCapitalListTVCL>(table);
    table.setRowHeight(PXMCapitalListTVCL::tableViewRowHeight());
    table.reloadData();
    loadListData();
}

void PXMCapitalFlowVC::sendPage(uint64_t page, Completion completion) {
    PXMMetaTraderQueryNetwork::getCapitalListFrom(0, page, kPageSize, 0, PXMResponseResult::modelClass<PXMCapitalFlowDTO>(),
                                                  std::move(completion));
}

// Must name the same record type and cache type as storeRecords, or the two would no longer refer
// to the same stored list.
std::vector<PXMCapitalFlowVC::Record> PXMCapitalFlowVC::cachedRecords(const std::string& accountId) {
    return PXMTradeListCache::records<PXMCapitalFlowDTO>(PXMCacheTypeTradeCapitalFlow, accountId);
}

void PXMCapitalFlowVC::storeRecords(const std::string& accountId) {
    PXMTradeListCache::store<PXMCapitalFlowDTO>(dataSourceArray(), PXMCacheTypeTradeCapitalFlow, accountId);
}

std::shared_ptr<PXMPageLoadConfig> PXMCapitalFlowVC::emptyState() {
    auto empty = PXMPageLoadConfig::noPositionConfig([] {});
    empty->buttonTitle.reset();
    return empty;
}

double PXMCapitalFlowVC::skeletonRowHeight() const { return PXMCapitalListTVCL::tableViewRowHeight(); }

int PXMCapitalFlowVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMCapitalFlowVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(dataSourceArray().size()); }

std::optional<double> PXMCapitalFlowVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return PXMCapitalListTVCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMCapitalFlowVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                           const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<PXMCapitalListTVCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCapitalListTVCL>()));
    const auto& list = dataSourceArray();
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The row is checked against the list as it is now: with 20 records, row 20 is past the end
    // and leaves the cell's model untouched.
    if (row < list.size()) cell->setCapitalFlowModel(std::dynamic_pointer_cast<const PXMCapitalFlowDTO>(list[row]));
    return cell;
}
