/*
 * Fills a table of orders page by page. Pull-down sets page 1 and load-more raises the number;
 * both then call loadPage, which runs the subclass's requestPage and gives the answer to
 * takeAnswer. That passes it to the base class, and the rows are counted from dataSourceArray().
 */
#include "Business/Other/Follow/VC/PXMMasterOrderListVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "core/WeakSelf.h"
#include "ui/table/TableView.h"

std::shared_ptr<PXMMasterFollowListDTO> PXMMasterOrderListVC::recordAt(int row) {
    const auto& list = dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    // The list holds const records, and the cast lets rows change them in place. An entry of
    // another type gives null, as a bad row does.
    return std::const_pointer_cast<PXMMasterFollowListDTO>(
        std::dynamic_pointer_cast<const PXMMasterFollowListDTO>(list[static_cast<std::size_t>(row)]));
}

void PXMMasterOrderListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    ui::TableView& table = *tableView();
    table.setShowsVerticalScrollIndicator(false);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMMasterOrderListVC& self) {
                                  self.setPageNo(1);
                                  self.loadPage();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMMasterOrderListVC& self) {
                                        // The number is raised before the request because
                                        // requestPage reads it through pageNo().
                                        self.setPageNo(self.pageNo() + 1);
                                        self.loadPage();
                                    }));
}

void PXMMasterOrderListVC::loadPage() {
    // The strong reference keeps the list alive for as long as the request holds its callback.
    // shared_from_this needs the controller to be owned by a shared_ptr.
    const auto self = std::static_pointer_cast<PXMMasterOrderListVC>(shared_from_this());
    requestPage([self](const PXMResponseResult& result) { self->takeAnswer(result); });
}

void PXMMasterOrderListVC::takeAnswer(const PXMResponseResult& result) {
    const bool unreadable = result.isSuccess() && !result.isPage();
    const PXMResponseResult page =
        unreadable ? PXMResponseResult::responseResultWithOCResponseObject(std::nullopt, std::nullopt) : result;
    processNetworkResponse(page, nullptr, PXMPageLoadConfig::emptyConfig([] {}),
                           PXMPageLoadConfig::netErrorConfig(nullptr));
}

void PXMMasterOrderListVC::follow(const std::weak_ptr<ui::ViewController>& host,
                                  const std::shared_ptr<PXMMasterFollowListDTO>& record) {
    // A null record, such as recordAt gives for a bad row, is ignored.
    if (record) PXMMasterManager::follow(host.lock(), *record, record->side(), record->volume());
}

int PXMMasterOrderListVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

int PXMMasterOrderListVC::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray().size());
}
