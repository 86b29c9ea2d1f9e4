/*
 * Runs the loading cycle of a history page: the first load or a pull sets the page number,
 * p_getListData takes a request token, the subclass sends the request, and processPageResponse
 * gets the answer together with that token. The callbacks hold the controller weakly, so a pending
 * request does not keep it alive.
 */
#include "Business/User/Bonus/VC/PXMBonusPagedListVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

void PXMBonusPagedListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMBonusPagedListVC& list) {
                                  list.setPageNo(1);
                                  list.p_getListData();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMBonusPagedListVC& list) {
                                        // Raised before the answer is known: with page 1 loaded,
                                        // this asks for page 2.
                                        list.setPageNo(list.pageNo() + 1);
                                        list.p_getListData();
                                    }));
    setPageNo(1);
    p_getListData();
}

void PXMBonusPagedListVC::p_getListData() {
    // Rows are not cleared here, so a refresh leaves the old ones in place while it runs.
    if (dataSourceArray().empty()) showPageLoadingView(*tableView());
    const PageRequest request = beginPageRequest();
    requestPage(static_cast<int64_t>(request.pageNo),
                core::weakCallback(this, [request](PXMBonusPagedListVC& list, const PXMResponseResult& result) {
                    list.processPageResponse(result, request, PXMPageLoadConfig::noDataConfig(),
                                             PXMPageLoadConfig::failedConfig(nullptr));
                }));
}

int PXMBonusPagedListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMBonusPagedListVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}
