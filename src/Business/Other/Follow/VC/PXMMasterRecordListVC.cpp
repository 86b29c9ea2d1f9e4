#include "Business/Other/Follow/VC/PXMMasterRecordListVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Follow/VW/Data/PXMMasterDealDataNewCL.h"
#include "Business/Other/Follow/VW/Data/PXMMasterRecordListHeaderVW.h"
#include "Extension/UITableView+PXMRegister.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

std::shared_ptr<const PXMMasterRecordDTO> PXMMasterRecordListVC::recordAt(int index) const {
    const auto& list = const_cast<PXMMasterRecordListVC*>(this)->dataSourceArray();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return std::dynamic_pointer_cast<const PXMMasterRecordDTO>(list[static_cast<std::size_t>(index)]);
}

void PXMMasterRecordListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setRowHeight(PXMMasterDealDataNewCL::tableViewRowHeight());
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    registeReuseCellWithClass<PXMMasterDealDataNewCL>(table);
    registeReuseHeaderFooterWithClass<PXMMasterRecordListHeaderVW>(table);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMasterRecordListVC& page) {
                                  page.setPageNo(1);
                                  page.p_request();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMasterRecordListVC& page) {
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_request();
                                    }));
    setPageNo(1);
    p_request();
}

void PXMMasterRecordListVC::p_request() {
    if (dataSourceArray().empty()) showPageLoad(*view(), PXMPageLoadConfig::loadingConfig());
    PXMMasterNetwork::beGeniusHistoryWithModelClass(
        PXMResponseResult::modelClass<PXMMasterRecordDTO>(), isMonth_, static_cast<int64_t>(pageNo()), kPageSize,
        core::weakCallback(this,
                           [](PXMMasterRecordListVC& page, const PXMResponseResult& result) { page.takePage(result); }));
}

void PXMMasterRecordListVC::takePage(const PXMResponseResult& result) {
    const bool unreadable = result.isSuccess() && !result.isPage();
    const PXMResponseResult page =
        unreadable ? PXMResponseResult::responseResultWithOCResponseObject(std::nullopt, std::nullopt) : result;
    processNetworkResponse(page, nullptr, PXMPageLoadConfig::emptyConfig([] {}),
                           PXMPageLoadConfig::netErrorConfig(nullptr));
}

void PXMMasterRecordListVC::sg_onPageControllerIsVisableChanged(bool visible) {
    if (!isMonth_) return;
    if (const auto& table = tableView()) table->setScrollEnabled(visible);
}

int PXMMasterRecordListVC::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<int>(dataSourceArray().size());
}

int PXMMasterRecordListVC::numberOfRowsInSection(ui::TableView&, int) { return 1; }

std::shared_ptr<ui::TableViewCell> PXMMasterRecordListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PXMMasterDealDataNewCL>(tableView.dequeueReusableCellWithIdentifier(
        PXMBaseTVCL::tableViewCellID<PXMMasterDealDataNewCL>(), indexPath));
    cell->handleModel(recordAt(indexPath.section), isMonth_);
    return cell;
}

std::optional<double> PXMMasterRecordListVC::heightForHeaderInSection(ui::TableView&, int) {
    return PXMMasterRecordListHeaderVW::tableViewHeaderFooterViewHeight();
}

std::shared_ptr<ui::View> PXMMasterRecordListVC::viewForHeaderInSection(ui::TableView& tableView, int section) {
    auto header = std::dynamic_pointer_cast<PXMMasterRecordListHeaderVW>(tableView.dequeueReusableHeaderFooterViewWithIdentifier(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMMasterRecordListHeaderVW>()));
    if (header) header->setModel(recordAt(section));
    return header;
}
