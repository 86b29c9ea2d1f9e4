#pragma once

#include "Business/Base/PXMCommonPagerChildViewController.h"
#include "Business/Base/PXMNestPagerViewController.h"
#include "Business/Other/Account/PXMMetaTraderACTManagerProtocol.h"
#include "Util/Socket/PXMQuotationWebSocketDelegate.h"
#include "core/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PXMResponseResult;
struct PXMSymbolDTO;
class PXMSymbolListSNHD;
class PXMWatchListDrag;
class PXMWatchListFooterView;
namespace core {
class Timer;
}  // namespace core
namespace ui {
class GestureRecognizer;
}  // namespace ui

// The user's watchlist, the first page of the Markets tab: the symbols the
// market manager keeps on the server, in the row style of the list
// settings, priced by the price request and kept live by the quote feed,
// with the user's open positions folded under the rows that have some.
//
// The page's list is its own copy of the manager's: reordering and marking
// here never touch the manager's list until they are handed over. The
// records themselves are shared, so flash marks and unfolded panels survive
// a refresh (they are copied from the old records to the new ones).
//
// The list refreshes on every appearance and 600 s after the last refresh,
// on a run-loop timer. From the footer the user opens the symbol search or
// edits the list: edit rows with removal stars, a long-press drag that
// uploads the new order when it ends, and Complete (leaving edit mode)
// uploads the list without the marked rows.
//
// Two rules keep the user's list safe:
//   - nothing is uploaded from a list that has not loaded in this sign-in
//     (the cached list of an earlier run may show meanwhile): edit mode
//     cannot be entered until it has;
//   - while editing, refreshes fetch nothing and no list replaces the one
//     being edited (its marks would be lost); the list is taken again after
//     Complete. A Complete the server refuses says so instead of quietly
//     showing the server's list.
class PXMWatchListVC : public PXMCommonPagerChildViewController,
                       public PXMQuotationWebSocketDelegate,
                       public PXMMetaTraderACTManagerProtocol {
public:
    using Symbol = std::shared_ptr<PXMSymbolDTO>;

    static constexpr int64_t kRefreshIntervalMs = 600'000;

    PXMWatchListVC();
    ~PXMWatchListVC() override;

    // The rows in display order.
    const std::vector<Symbol>& symbolList() const { return dataSourceArray_; }
    bool editFlag() const { return editFlag_; }
    const std::shared_ptr<PXMSymbolListSNHD>& headerView() const { return headerView_; }
    const std::shared_ptr<PXMWatchListFooterView>& footView();

    // The tab root shows its editing controls when the footer's edit entry
    // has switched the page into edit mode.
    void setEditStatusHandler(std::function<void()> handler) { editStatusHandler_ = std::move(handler); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Fetches the list (paused while editing) and re-arms the 600 s refresh.
    void getListData();
    // Takes the manager's list, keeping the display state of the old records.
    void getWatchListFromCache();
    // Asks for the prices of every listed symbol and merges them in.
    void syncLatestPrice();
    // Edit mode on or off; off uploads the list without the marked records.
    void setEditFlag(bool editFlag);
    // Takes the fold state of a record shown by a positions panel.
    void updateSymbol(const Symbol& symbol);
    // Hands the list in its current order to the manager.
    void p_updateWatchListToServer();
    // Applies the row style of the list settings.
    void p_reload();
    // Takes the symbol of a row off the watchlist and fetches the list again;
    // signed out, it opens the sign-in page instead.
    void deleteAction(const ui::IndexPath& indexPath);
    // The footer's entries: the add entry opens the symbol search's link.
    void p_onAddSymbolAction();
    void p_onEditAction();
    // A pager host reports the page's visibility; coming up syncs prices.
    void sg_onPageControllerIsVisableChanged(bool visible);

    // The tab root whose sideways pages hold this page.
    void setParent(std::weak_ptr<PXMNestPagerViewController> parent) { parent_ = std::move(parent); }
    // ui::PagerViewListViewDelegate override: the host's page scroll view,
    // which never scrolls together with this list.
    std::shared_ptr<ui::ScrollView> nestContentScrollView() override;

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
    // Opens the row's quote detail; nothing in edit mode or in the grid style,
    // whose cards take their own taps.
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    friend class PXMWatchListVCTestAccess;

    void p_setupViews();
    void joinDelegatesAndObservers();
    void scheduleRefresh();
    void listArrived(bool success);
    void pricesArrived(const PXMResponseResult& result);
    void completeArrived(bool success, const std::optional<std::string>& message);
    void layoutTable(int64_t style);
    void handlelongGesture(ui::GestureRecognizer& gesture);
    void moveRecord(std::size_t from, std::size_t to);
    // The open positions of the current account on the record's symbol.
    std::size_t positionCount(const Symbol& record) const;

    std::vector<Symbol> dataSourceArray_;
    std::weak_ptr<PXMNestPagerViewController> parent_;
    std::shared_ptr<PXMSymbolListSNHD> headerView_;
    std::shared_ptr<PXMWatchListFooterView> footView_;
    bool editFlag_ = false;
    std::function<void()> editStatusHandler_;
    std::shared_ptr<core::Timer> refreshTimer_;
    std::unique_ptr<PXMWatchListDrag> drag_;
    std::vector<core::NotificationCenter::Token> observers_;
};
