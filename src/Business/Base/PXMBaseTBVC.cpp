/*
 * Runs one table screen's list: it builds the table, holds its records and turns each answer into
 * rows, an empty state or a failure state. A paged answer enters at processPageResponse, which
 * drops it if stale and otherwise sets the page number before calling processNetworkResponse. That
 * clears the loading looks, applies success or failure, then adjusts load-more. These steps share
 * pageNo(), so it must name the answered page until they finish.
 */
#include "Business/Base/PXMBaseTBVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Info/PXMThemeManager.h"
#include "ui/layout/ConstraintMaker.h"

#include <variant>

const std::shared_ptr<ui::TableView>& PXMBaseTBVC::tableView() {
    if (!tableView_ && isViewLoaded()) makeTableView();
    return tableView_;
}

void PXMBaseTBVC::makeTableView() {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    tableView_ = std::make_shared<ui::TableView>(view()->bounds(), tableViewStyle_);
    // The cast turns the inherited shared pointer into this type, which implements both table
    // interfaces. The screen must already be owned by a shared_ptr here, so this cannot run from a
    // constructor.
    const auto self = std::dynamic_pointer_cast<PXMBaseTBVC>(shared_from_this());
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::singleLine);
    tableView_->setSectionHeaderTopPadding(0);
    tableView_->setBackgroundColor(theme.backgroundColor);
    tableView_->setSeparatorColor(theme.separatorColor);
}

void PXMBaseTBVC::viewDidLoad() {
    PXMBaseVC::viewDidLoad();
    const std::shared_ptr<ui::TableView>& table = tableView();
    // As a direct subview, the table is found by skeletons(), which scans once and keeps its
    // result. Add it before the first showSkeleton.
    view()->addSubview(table);
    ui::ConstraintMaker::makeConstraints(*table, [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
    // An empty footer: no separator lines under the last row.
    table->setTableFooterView(std::make_shared<ui::View>());
}

int PXMBaseTBVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    // With no sections the table asks for no rows, so a list screen must override this as well as
    // the row count.
    return 0;
}

int PXMBaseTBVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    return 0;
}

std::shared_ptr<ui::TableViewCell> PXMBaseTBVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                      const ui::IndexPath& indexPath) {
    (void)indexPath;
    // Nothing here registers this identifier, so an empty reuse queue gives null and a new cell is
    // made.
    if (auto cell = tableView.dequeueReusableCellWithIdentifier(kBaseCellIdentifier)) return cell;
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::value1, kBaseCellIdentifier);
}

void PXMBaseTBVC::processNetworkResponse(const PXMResponseResult& response,
                                         const PXMPageLoadConfig::ActionBlock& touchBlock) {
    processNetworkResponse(response, nullptr, PXMPageLoadConfig::emptyConfig(touchBlock),
                           PXMPageLoadConfig::failedConfig(touchBlock));
}

void PXMBaseTBVC::processNetworkResponse(const PXMResponseResult& response,
                                         const DataChangeBlock& dataSourceChangeBlock,
                                         std::shared_ptr<PXMPageLoadConfig> emptyConfig,
                                         std::shared_ptr<PXMPageLoadConfig> failerConfig) {
    // An answer that comes back after the screen was taken down has nothing to show.
    if (!tableView()) return;
    // This has to come first: the steps below may put a page state on the same table, and clearing
    // afterwards would remove it.
    clearLoadingStates();
    if (response.isSuccess()) {
        applySuccess(response, dataSourceChangeBlock, std::move(emptyConfig));
    } else {
        applyFailure(response, std::move(failerConfig));
    }
    updateLoadMore(response);
}

void PXMBaseTBVC::clearLoadingStates() {
    ui::TableView& table = *tableView();
    dismissPageLoadView(table);
    stopRefreshAndInfiniteScrolling(table);
    dismissHUDLoading(table);
    dismissHUDLoading(*view());
    dismissPageLoadView(*view());
    hiddenSkeleton();
}

void PXMBaseTBVC::applySuccess(const PXMResponseResult& response, const DataChangeBlock& dataSourceChangeBlock,
                               std::shared_ptr<PXMPageLoadConfig> emptyConfig) {
    // Clearing happens before the data is examined, so a page 1 success without a list ends in the
    // empty state. With 20 records held, a page 2 answer of 20 gives 40, while a page 1 answer of
    // 5 gives 5.
    if (pageNo() == 1) dataSourceArray_.clear();
    // The page's records; an answer whose data is no list adds no rows.
    if (const auto* records = std::get_if<std::vector<Record>>(&response.responseData())) {
        dataSourceArray_.insert(dataSourceArray_.end(), records->begin(), records->end());
    }
    // Runs before the reload so that whatever a screen derives from the records is ready when the
    // table asks for rows. The empty check below also sees any change it makes to them.
    if (dataSourceChangeBlock) dataSourceChangeBlock();
    tableView()->reloadData();
    if (dataSourceArray_.empty()) {
        showPageLoad(*tableView(), emptyConfig ? std::move(emptyConfig) : PXMPageLoadConfig::emptyConfig(nullptr));
    }
}

void PXMBaseTBVC::applyFailure(const PXMResponseResult& response, std::shared_ptr<PXMPageLoadConfig> failerConfig) {
    if (!dataSourceArray_.empty()) {
        const std::optional<std::string>& message = response.responseMessage();
        if (message && !message->empty()) showHUDMessage(*view(), *message);
        return;
    }
    // No answer at all is the network's fault; the screen's retry, when its
    // failed state has one, is the no-network state's retry too.
    if (response.responseCode() == PXMResponseResult::kCodeLocalFailure) {
        // Only the button action is taken from failerConfig; the rest of it is not used for this
        // state.
        showPageLoad(*tableView(),
                     PXMPageLoadConfig::netErrorConfig(failerConfig ? failerConfig->buttonActionBlock : nullptr));
        return;
    }
    showPageLoad(*tableView(), failerConfig ? std::move(failerConfig) : PXMPageLoadConfig::failedConfig(nullptr));
}

void PXMBaseTBVC::updateLoadMore(const PXMResponseResult& response) {
    if (!response.haveNext()) {
        enableInfiniteScrollinginging(*tableView(), false);
    } else if (pageNo() == 1) {
        enableInfiniteScrollinginging(*tableView(), true);
    }
}

bool PXMBaseTBVC::processPageResponse(const PXMResponseResult& response, const PageRequest& request,
                                      std::shared_ptr<PXMPageLoadConfig> emptyConfig,
                                      std::shared_ptr<PXMPageLoadConfig> failerConfig,
                                      const DataChangeBlock& dataSourceChangeBlock) {
    // If a load-more is generation 4 and a pull-down then begins generation 5, answer 4 stops here
    // and leaves records, page number and loading looks as they are for answer 5.
    if (!isLatestPageRequest(request)) return false;
    setPageNo(request.pageNo);
    processNetworkResponse(response, dataSourceChangeBlock, std::move(emptyConfig), std::move(failerConfig));
    // Page 3 failing gives 2, so the next load-more asks for 3 again; page 1 stays at 1. Doing
    // this earlier could make a failed page 2 look like page 1 to updateLoadMore.
    if (!response.isSuccess() && request.pageNo > 1) setPageNo(request.pageNo - 1);
    // True means the answer was the latest one, not that it succeeded.
    return true;
}
