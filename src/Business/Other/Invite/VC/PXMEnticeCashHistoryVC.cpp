/*
 * Fills a table with pages of monthly records under a total that comes from a request of its own.
 * The first load, the pull-down and the load-more set the page number and then call p_request,
 * which passes the answer to the base class's processPageResponse. The table overrides read the
 * rows back from the base's dataSourceArray, which this class does not write itself. The total
 * touches only header_, so the two answers may come in either order.
 */
#include "Business/Other/Invite/VC/PXMEnticeCashHistoryVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Invite/DTO/PXMEnticeCashHistoryDTO.h"
#include "Business/Other/Invite/DTO/PXMEnticerDataDTO.h"
#include "Business/Other/Invite/Network/PXMEnticeNetwork.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryCL.h"
#include "Business/Other/Invite/VW/history/PXMCashHistoryHD.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

PXMEnticeCashHistoryVC::PXMEnticeCashHistoryVC() { setHidesBottomBarWhenPushed(true); }

void PXMEnticeCashHistoryVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    setPageNo(1);
    // Comes before both requests, because the total's callback uses header_ without a null check.
    p_setupViews();
    showPageLoadingView(*view());
    p_request();
    p_requestInviterData();
}

void PXMEnticeCashHistoryVC::p_setupViews() {
    setTitle(BundleEx::localized("Invite_Friends_Cash_History"));
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.setEstimatedRowHeight(PXMCashHistoryCL::kEstimatedHeight);
    registeReuseCellWithClass<PXMCashHistoryCL>(table);
    header_ = PXMCashHistoryHD::init();
    table.setTableHeaderView(header_);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMEnticeCashHistoryVC& page) {
                                  page.setPageNo(1);
                                  page.p_request();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMEnticeCashHistoryVC& page) {
                                        // With page 3 loaded, this asks for page 4: months 61 to
                                        // 80 at 20 a page.
                                        page.setPageNo(page.pageNo() + 1);
                                        page.p_request();
                                    }));
}

// The request is captured by value, so a later change of pageNo does not alter it: if a pull-down
// sets 1 while page 3 is out, that answer still arrives labelled 3.
void PXMEnticeCashHistoryVC::p_request() {
    const PageRequest request = beginPageRequest();
    PXMEnticeNetwork::getHistoryStatisticsWithModelClass(
        PXMResponseResult::modelClass<PXMEnticeCashHistoryDTO>(), static_cast<int64_t>(request.pageNo), kPageSize,
        core::weakCallback(this, [request](PXMEnticeCashHistoryVC& page, const PXMResponseResult& result) {
            // A retry goes through p_request and so takes a new request from beginPageRequest
            // instead of reusing the captured one.
            const auto retry = core::weakCallback(&page, [](PXMEnticeCashHistoryVC& again) { again.p_request(); });
            page.processPageResponse(result.pageAnswer(), request, PXMPageLoadConfig::emptyConfig(retry),
                                     PXMPageLoadConfig::failedConfig(retry));
        }));
}

void PXMEnticeCashHistoryVC::p_requestInviterData() {
    PXMEnticeNetwork::getInviterDataWithModelClass(
        PXMResponseResult::modelClass<PXMEnticerDataDTO>(),
        core::weakCallback(this, [](PXMEnticeCashHistoryVC& page, const PXMResponseResult& result) {
            // Null for a failure and for a success without such a record; either way the header
            // keeps its amount.
            const auto inviter = result.isSuccess() ? result.record<PXMEnticerDataDTO>() : nullptr;
            if (inviter) page.header_->setAmount(inviter->totalCash);
        }));
}

// Null for a negative row, a row past the end or a record of another type.
std::shared_ptr<PXMEnticeCashHistoryDTO> PXMEnticeCashHistoryVC::monthAt(int row) const {
    const auto& months = const_cast<PXMEnticeCashHistoryVC*>(this)->dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= months.size()) return nullptr;
    // The card folds and fills the very record the list holds.
    return std::const_pointer_cast<PXMEnticeCashHistoryDTO>(
        std::dynamic_pointer_cast<const PXMEnticeCashHistoryDTO>(months[static_cast<std::size_t>(row)]));
}

int PXMEnticeCashHistoryVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMEnticeCashHistoryVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}

std::shared_ptr<ui::TableViewCell> PXMEnticeCashHistoryVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                const ui::IndexPath& indexPath) {
    // The cast is unchecked and relies on p_setupViews having registered PXMCashHistoryCL for this
    // identifier.
    auto cell = std::static_pointer_cast<PXMCashHistoryCL>(
        tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMCashHistoryCL>(), indexPath));
    cell->setModel(monthAt(indexPath.row));
    return cell;
}
