#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Business/Quotation/VC/PXMSymbolListPaging.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PXMSymbolDTO;
class PXMSymbolListSNHD;

// The symbols of one category, one page of the markets pager: loaded in
// pages of 20 (pull-down for page 1, pull-up for the next), shown in the
// row style of the list settings, priced by the price request and kept
// live by the quote feed.
//
// The loaded list is kept in the typed cache per category code, so that a
// screen made again for the category shows the cached rows at once. A page
// answer is filed only when its request is still the latest one, under the
// page that request asked for (PXMSymbolListPaging). A live quote redraws
// only the visible row of its symbol (in the grid, the row of three); a
// full reload follows pages, price syncs, position changes and style
// changes. The share category ("SHARE" exactly) carries the sort and
// industry header; every other category the column header.
class PXMSymbolListVC : public PXMCommonPagerChildViewController,
                        public PXMQuotationWebSocketDelegate,
                        public PXMMetaTraderACTManagerProtocol {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;

    static constexpr const char* kShareCategoryCode = "SHARE";

    explicit PXMSymbolListVC(std::string categoryCode);
    ~PXMSymbolListVC() override;

    const std::string& categoryCode() const { return categoryCode_; }
    bool isShare() const { return isShare_; }
    const std::string& industryCode() const { return industryCode_; }
    const std::optional<std::string>& orderByFiled() const { return orderByFiled_; }
    const std::shared_ptr<PXMSymbolListSNHD>& headerView() const { return headerView_; }
    bool isVisable() const { return isVisable_; }
    // The listed symbols in server order.
    const std::vector<Symbol>& symbolList() const { return symbolList_; }

    void viewDidLoad() override;

    // Loads page pageNo() of the list.
    void getListData();
    // Asks for the prices of every listed symbol and merges them in.
    void syncLatestPrice();
    // Applies the row style of the list settings: separators, the table's
    // place under the header, the skeleton's rows; reloads without a request.
    void p_reload();
    // A pager host reports the page's visibility; coming up syncs prices.
    void sg_onPageControllerIsVisableChanged(bool visible);


    // PXMQuotationWebSocketDelegate overrides:
    void socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) override;

    // PXMMetaTraderACTManagerProtocol overrides:
    void onMTAccountManagerCurrentAccountChanged() override;
    void onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) override;

    // ui::TableViewDataSource / ui::TableViewDelegate overrides:
    int numberOfSectionsInTableView(ui::TableView& tableView) override;
    int numberOfRowsInSection(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    // A line row opens the symbol's quote detail page.
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    // PagerViewListViewDelegate overrides:
    void listDidAppear() override;

private:
    void setupHeader();
    void installRefreshHandlers();
    void joinDelegatesAndObservers();
    void pageArrived(const PXMSymbolListPaging::Request& request, const PXMResponseResult& result);
    void pageFailed();
    void pricesArrived(const PXMResponseResult& result);
    void reloadFromFirstPage();
    void layoutTable(int64_t style);

    std::string categoryCode_;
    bool isShare_ = false;
    std::string industryCode_;
    std::optional<std::string> orderByFiled_;
    std::shared_ptr<PXMSymbolListSNHD> headerView_;
    bool isVisable_ = false;
    std::vector<Symbol> symbolList_;
    PXMSymbolListPaging paging_;
    core::NotificationCenter::Token foregroundObserver_;
    core::NotificationCenter::Token settingObserver_;
};
