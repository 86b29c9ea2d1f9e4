/*
 * Shows the user's watched symbols with live prices, in the list style the preferences ask for,
 * and lets the user reorder or drop them in an edit mode. A load runs from getListData through the
 * market manager to listArrived, then getWatchListFromCache takes the manager's list and asks for
 * prices, which pricesArrived writes into the records. Socket quotes update the same records
 * between loads. The rows, the drag and the uploads all work on dataSourceArray_. While editFlag_
 * is set, that list is not replaced; clearing the flag drops the marked records and sends the rest
 * to the manager.
 */
#include "Business/Quotation/VC/watch/PXMWatchListVC.h"

#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Quotation/Manager/PXMMarketManager.h"
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Quotation/Model/PXMSymbolDTO+WatchList.h"
#include "Business/Quotation/Network/PXMMarketNetwork.h"
#include "Business/Quotation/VC/PXMSymbolListRows.h"
#include "Business/Quotation/VC/watch/PXMWatchListDrag.h"
#include "Business/Quotation/VC/PXMQuotationViewController.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListPositionTVCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSNHD.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleChangePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleGridCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListStyleLinePositionCL.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListTVCL.h"
#include "Business/Quotation/VW/watchList/PXMWatchListEditTVCL.h"
#include "Business/Quotation/VW/watchList/PXMWatchListFooterView.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIScreen+Adaptive.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMRouter.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/Timer.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/TabBarController.h"
#include "ui/event/LongPressGestureRecognizer.h"
#include "ui/event/ViewGestureRecognizers.h"
#include "ui/kit/SkeletonView.h"
#include "ui/layout/ConstraintMaker.h"
#include "ui/layout/View+Constraints.h"
#include "ui/controller/TabBar.h"
#include "ui/window/Application.h"

#include <algorithm>

namespace {

constexpr double kWatchListSeparatorLeftInset = 15;

using WatchListStyle = int64_t;

// Read anew at each call, so row counts, cells and heights follow the current setting. A change of
// style needs p_reload to bring the layout and the rows in line.
WatchListStyle watchListStyle() { return PXMMarketPreferencesManager::shared().drawnListStyle(); }

}  // namespace

PXMWatchListVC::PXMWatchListVC() = default;

// The delegates are removed by raw pointer because shared_from_this cannot be used once
// destruction has begun.
PXMWatchListVC::~PXMWatchListVC() {
    if (refreshTimer_) refreshTimer_->invalidate();
    PXMMarketSocket::sharedInstance().removeDelegate(this);
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

void PXMWatchListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    // The stored list fills the screen first, so there are rows to show before any reply from the
    // server.
    for (PXMSymbolDTO& record : PXMCacheManager::sharedManager().arrayForType<PXMSymbolDTO>(PXMCacheTypeMarketsWatchList)) {
        dataSourceArray_.push_back(std::make_shared<PXMSymbolDTO>(std::move(record)));
    }
    const auto& held = PXMMarketManager::sharedInstance().watchList();
    // A list already held in memory wins over the stored one and is written back to the store. The
    // rows then share their record objects with the manager; an empty or absent list leaves the
    // stored rows in place.
    if (held && !held->empty()) {
        dataSourceArray_ = *held;
        std::vector<PXMSymbolDTO> copy;
        // The store takes plain records, not shared pointers, so each one is copied out.
        for (const Symbol& record : *held) copy.push_back(*record);
        PXMCacheManager::sharedManager().cacheArray(copy, PXMCacheTypeMarketsWatchList);
    }
    p_setupViews();
    observers_.push_back(core::NotificationCenter::defaultCenter().addObserver(
        PXMMarketPreferencesManager::kQuotationSettingChangedNotification, nullptr,
        core::weakCallback(this, [](PXMWatchListVC& list, const auto&) { list.p_reload(); })));
}

void PXMWatchListVC::p_setupViews() {
    // The header has to exist before p_reload runs below, because layoutTable pins the table's top
    // to the header's bottom edge.
    headerView_ = PXMBaseTableViewHFVW::create<PXMSymbolListSNHD>(
        PXMBaseTableViewHFVW::tableViewHeaderFooterViewID<PXMSymbolListSNHD>());
    headerView_->setFrame({0, 0, zt_shorterSide(), PXMSymbolListSNHD::tableViewHeaderFooterViewHeight()});
    view()->insertSubview(headerView_, 0);

    ui::TableView& table = *tableView();
    // Every cell class the table may dequeue is registered before the first reload. The edit cell
    // and the three cells with positions are added here, on top of those the shared helper
    // registers.
    PXMSymbolListRows::registerRows(table);
    registeReuseCellsWithClasses<PXMWatchListEditTVCL, PXMSymbolListPositionTVCL, PXMSymbolListStyleChangePositionCL,
                                 PXMSymbolListStyleLinePositionCL>(table);
    table.setTableFooterView(footView());
    table.setSeparatorInset({0, kWatchListSeparatorLeftInset, 0, 0});
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMWatchListVC& self) {
                                  // A pull while editing only ends its spinner: loading a new list
                                  // would lose the user's marks and order.
                                  if (self.editFlag_) {
                                      stopPullDownRefresh(*self.tableView());
                                      return;
                                  }
                                  self.getListData();
                              }));
    p_reload();
    joinDelegatesAndObservers();
    // The drag knows only row numbers. Its first block reorders the records at every step, its
    // second uploads the resulting order once the drag is over.
    drag_ = std::make_unique<PXMWatchListDrag>(
        core::weakCallback(this, [](PXMWatchListVC& self, std::size_t from, std::size_t to) { self.moveRecord(from, to); }),
        core::weakCallback(this, [](PXMWatchListVC& self) { self.p_updateWatchListToServer(); }));
    ui::ViewGestureRecognizers::add(tableView(), std::make_shared<ui::LongPressGestureRecognizer>(core::weakCallback(
                                                     this, [](PXMWatchListVC& self, ui::GestureRecognizer& gesture) {
                                                         self.handlelongGesture(gesture);
                                                     })));
    scheduleRefresh();
}

void PXMWatchListVC::joinDelegatesAndObservers() {
    // This needs an owning shared pointer to exist already, so it is called while the view loads
    // and not from the constructor.
    const auto self = std::dynamic_pointer_cast<PXMWatchListVC>(shared_from_this());
    PXMMarketSocket::sharedInstance().addDelegate(self);
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    core::NotificationCenter& center = core::NotificationCenter::defaultCenter();
    // Coming back to the foreground asks for prices only; the list itself waits for its next load.
    observers_.push_back(
        center.addObserver(ui::Application::kWillEnterForegroundNotification, nullptr,
                           core::weakCallback(this, [](PXMWatchListVC& list, const auto&) { list.syncLatestPrice(); })));
    // A change of the list made elsewhere is taken from the manager without another request for
    // the list.
    observers_.push_back(center.addObserver(
        PXMMarketManager::kWatchListChangedNotification, nullptr,
        core::weakCallback(this, [](PXMWatchListVC& list, const auto&) { list.getWatchListFromCache(); })));
}

const std::shared_ptr<PXMWatchListFooterView>& PXMWatchListVC::footView() {
    // Built on first use and kept, so leaving edit mode puts the same footer back. Its blocks hold
    // the controller weakly, since the controller owns the footer and a strong hold would keep
    // both alive.
    if (!footView_) {
        footView_ = PXMWatchListFooterView::create();
        footView_->setAddBlock(core::weakCallback(this, [](PXMWatchListVC& self) { self.p_onAddSymbolAction(); }));
        footView_->setEditBlock(core::weakCallback(this, [](PXMWatchListVC& self) { self.p_onEditAction(); }));
    }
    return footView_;
}

void PXMWatchListVC::viewWillAppear(bool animated) {
    PXMCommonPagerChildViewController::viewWillAppear(animated);
    getListData();
}

// Replaces the pending timer with a new one. As getListData calls this first, the interval counts
// from the latest load, whatever started it: a pull, an appearance or the timer itself.
void PXMWatchListVC::scheduleRefresh() {
    if (refreshTimer_) refreshTimer_->invalidate();
    refreshTimer_ = core::Timer::schedule(kRefreshIntervalMs, false, weak_from_this(),
                                          core::weakCallback(this, [](PXMWatchListVC& self, core::Timer&) {
                                              self.getListData();
                                          }));
}

void PXMWatchListVC::getListData() {
    // Re-armed before the edit check, so the refresh keeps coming round during editing and takes
    // effect again once editing ends.
    scheduleRefresh();
    // The list being edited is not replaced: its marks and order would go.
    if (editFlag_) {
        if (const auto& table = tableView()) stopPullDownRefresh(*table);
        return;
    }
    // Placeholders appear only when there is nothing to show; rows already on screen stay while
    // the load runs. Their height is that of the current style's rows.
    if (dataSourceArray_.empty()) {
        showSkeleton();
        if (auto skeleton = ui::SkeletonView::skeletonOf(*tableView())) {
            skeleton->setRowHeight(PXMSymbolListRows::rowHeightForStyle(watchListStyle()));
        }
    }
    PXMMarketManager::sharedInstance().syncWatchListFromServer(
        core::weakCallback(this, [](PXMWatchListVC& self, bool success) { self.listArrived(success); }));
}

void PXMWatchListVC::listArrived(bool success) {
    if (const auto& table = tableView()) stopPullDownRefresh(*table);
    if (success) {
        getWatchListFromCache();
        return;
    }
    // After a failed load, rows already there stay as they are. Only an empty screen gets the
    // error page, whose retry starts the load again.
    if (!dataSourceArray_.empty()) return;
    hiddenSkeleton();
    showPageLoad(*view(), PXMPageLoadConfig::netErrorConfig(core::weakCallback(this, [](PXMWatchListVC& self) {
                     self.getListData();
                 })));
}

void PXMWatchListVC::getWatchListFromCache() {
    // Covers a reply that was asked for before editing began and arrives during it.
    if (editFlag_) return;
    // The old records are kept until their screen state has been carried over to the new ones.
    const std::vector<Symbol> old = std::move(dataSourceArray_);
    const auto& held = PXMMarketManager::sharedInstance().watchList();
    dataSourceArray_ = held ? *held : std::vector<Symbol>{};
    for (const Symbol& before : old) {
        for (const Symbol& now : dataSourceArray_) {
            // A record object present in both lists already has its state. For a new object with
            // the same code, the rise colours and the fold are copied, so a row the user had
            // opened stays open after a refresh.
            if (now == before || now->symbolCode != before->symbolCode) continue;
            now->askRiseType = before->askRiseType;
            now->bidRiseType = before->bidRiseType;
            now->u_unFold = before->u_unFold;
        }
    }
    hiddenSkeleton();
    if (const auto& table = tableView()) table->reloadData();
    // The rows are drawn at once with the prices they have, and drawn again when the fresh ones
    // arrive.
    syncLatestPrice();
}

void PXMWatchListVC::syncLatestPrice() {
    PXMMarketNetwork::getSymbolsPriceWithSymbolsString(
        PXMSymbolListRows::symbolCodes(dataSourceArray_), PXMResponseResult::modelClass<PXMSymbolDTO>(),
        core::weakCallback(this, [](PXMWatchListVC& self, const PXMResponseResult& result) {
            self.pricesArrived(result);
        }));
}

void PXMWatchListVC::pricesArrived(const PXMResponseResult& result) {
    if (!isViewLoaded()) return;
    // The error page comes down and the spinner stops for a refused reply too; the refusal is then
    // shown as a message over the rows.
    dismissPageLoadView(*view());
    stopPullDownRefresh(*tableView());
    if (!result.isSuccess()) {
        showHUDMessage(*view(), result.responseMessage().value_or(""));
        return;
    }
    for (const auto& price : result.records<PXMSymbolDTO>()) {
        // Matched by code, not by position, because the list may have been replaced or reordered
        // since the request. A price for a symbol no longer listed is skipped.
        const auto listed = std::find_if(dataSourceArray_.begin(), dataSourceArray_.end(),
                                         [&](const Symbol& each) { return each->symbolCode == price->symbolCode; });
        if (listed == dataSourceArray_.end()) continue;
        (*listed)->syncAsk(price->ask, price->bid, price->tradeOpen);
    }
    tableView()->reloadData();
}

void PXMWatchListVC::p_onAddSymbolAction() {
    PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", PXMQuotationViewController::kSearchPath), nullptr);
}

void PXMWatchListVC::deleteAction(const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= dataSourceArray_.size()) return;
    const Symbol& record = dataSourceArray_[static_cast<std::size_t>(indexPath.row)];
    // The list is asked for again whether or not the removal succeeded, so the rows end up as the
    // server has them.
    const auto refetch = core::weakCallback(this, [](PXMWatchListVC& self, bool) { self.getListData(); });
    // A signed-out user is sent to sign in and nothing is removed.
    if (!PXMUserManager::sharedManager().isLogin()) {
        refetch(false);
        PXMRouter::openURLString(PXMRouter::urlWithScheme("vexlin", "qzr", PXMRouter::kLoginPath), shared_from_this());
        return;
    }
    if (record && record->symbolCode) PXMMarketManager::sharedInstance().removeWatch(*record->symbolCode, refetch);
}

// The parent is held weakly; once it has gone, there is no scroll view to offer.
std::shared_ptr<ui::ScrollView> PXMWatchListVC::nestContentScrollView() {
    const auto host = parent_.lock();
    return host ? host->pageContainerScrollView() : nullptr;
}

void PXMWatchListVC::p_onEditAction() {
    // Nothing is uploaded from a list that has not loaded in this sign-in:
    // the cached list of an earlier run is shown, not edited.
    if (!PXMMarketManager::sharedInstance().isWatchListLoaded()) return;
    setEditFlag(true);
    // Told only after the mode has changed. setEditFlag does not call this handler itself, so
    // entering or leaving edit mode directly through it is silent.
    if (editStatusHandler_) editStatusHandler_();
}

void PXMWatchListVC::setEditFlag(bool editFlag) {
    // Setting the same value again has to do nothing: a second false would upload the list once
    // more.
    if (editFlag == editFlag_) return;
    editFlag_ = editFlag;
    headerView_->setHidden(editFlag);
    headerView_->setFrame(
        {0, 0, zt_shorterSide(), editFlag ? 0.0 : PXMSymbolListSNHD::tableViewHeaderFooterViewHeight()});
    ui::TableView& table = *tableView();
    // Editing swaps the footer for an empty view, which takes the add and edit buttons away.
    table.setTableFooterView(editFlag ? std::make_shared<ui::View>() : std::static_pointer_cast<ui::View>(footView()));
    if (const auto tabs = tabBarController()) tabs->tabBar()->setHidden(editFlag);
    // Depends on editFlag_ being set above: the table reaches the top of the view while editing.
    // The layout pass is forced here so that the reload works with the new size.
    layoutTable(watchListStyle());
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    table.reloadData();
    if (editFlag) return;

    // Leaving edit mode applies the marks. With A, B and C listed and B marked, kept holds A and C
    // in the order the user left them.
    std::vector<Symbol> kept;
    std::copy_if(dataSourceArray_.begin(), dataSourceArray_.end(), std::back_inserter(kept),
                 [](const Symbol& record) { return !u_unWatchFlag(*record); });
    // The marks are cleared only after the filter has read them, and on dropped records as well,
    // since a record object may be shared with others and would carry its mark along.
    for (const Symbol& record : dataSourceArray_) setU_unWatchFlag(record, false);
    dataSourceArray_ = kept;
    table.reloadData();
    // editFlag_ is already false here, so the load that completeArrived starts is not turned away.
    PXMMarketManager::sharedInstance().updateWatchListWithSymbols(
        kept, core::weakCallback(this, [](PXMWatchListVC& self, bool success, const std::optional<std::string>& message) {
            self.completeArrived(success, message);
        }));
}

void PXMWatchListVC::completeArrived(bool success, const std::optional<std::string>& message) {
    // A refused edit is not shown as made: the manager has put the list from
    // before back, the user learns the edit was not saved (the server's
    // reason when it gave one), and the server's list is asked for either way.
    if (!success && isViewLoaded()) {
        showHUDMessage(*view(), message && !message->empty() ? *message : BundleEx::localized("Load_Tip_NetError"));
    }
    getListData();
}

void PXMWatchListVC::p_updateWatchListToServer() {
    // Sends the order after a drag with no completion, so its outcome is not reported here. Marked
    // records are still included, because marks count only when editing ends.
    PXMMarketManager::sharedInstance().updateWatchListWithSymbols(dataSourceArray_, {});
}

void PXMWatchListVC::handlelongGesture(ui::GestureRecognizer& gesture) {
    // Rows can be dragged only in edit mode and by a signed-in user; otherwise no part of the
    // gesture reaches the drag.
    if (!drag_ || !editFlag_ || !PXMUserManager::sharedManager().isLogin()) return;
    ui::TableView& table = *tableView();
    const ui::Point point = gesture.locationInView(&table);
    switch (gesture.state()) {
    case ui::GestureRecognizerState::began:
        drag_->began(table, point);
        break;
    case ui::GestureRecognizerState::changed:
        drag_->changed(table, point);
        break;
    // Any state other than began and changed closes the drag, so a cancelled gesture also puts its
    // snapshot away.
    default:
        drag_->ended(table);
        break;
    }
}

void PXMWatchListVC::moveRecord(std::size_t from, std::size_t to) {
    // Moving record 0 to 2 in A, B, C, D gives B, C, A, D, the same shift the table makes for its
    // rows.
    PXMWatchListDrag::moveElement(dataSourceArray_, from, to);
}

// Takes over the fold of a symbol that may be a different object with the same code, then reloads
// its row so that the cell and its height are worked out again. A symbol not in the list is
// ignored.
void PXMWatchListVC::updateSymbol(const Symbol& symbol) {
    if (!symbol) return;
    const auto listed = std::find_if(dataSourceArray_.begin(), dataSourceArray_.end(),
                                     [&](const Symbol& each) { return each->symbolCode == symbol->symbolCode; });
    if (listed == dataSourceArray_.end()) return;
    (*listed)->u_unFold = symbol->u_unFold;
    const auto& table = tableView();
    if (!table) return;
    const int row = static_cast<int>(listed - dataSourceArray_.begin());
    ui::View::performWithoutAnimation([&] { table->reloadRowsAtIndexPaths({{0, row}}, ui::TableViewRowAnimation::none); });
}

// Brings the whole table in line with the current style, both at first setup and whenever the
// quotation settings change. The style and the constraints are set before the rows are asked for.
void PXMWatchListVC::p_reload() {
    const WatchListStyle style = watchListStyle();
    ui::TableView& table = *tableView();
    PXMSymbolListRows::styleTable(table, style);
    layoutTable(style);
    table.setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    table.setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
    table.reloadData();
}

void PXMWatchListVC::layoutTable(WatchListStyle style) {
    ui::TableView& table = *tableView();
    // Remaking drops the earlier constraints. Adding the new top edge beside the old one would tie
    // the table to two places when the style or the mode changes.
    ui::ConstraintMaker::remakeConstraints(table, [&](ui::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(*view());
        if (style == PXMMarketPreferencesManager::kListStyleGrid || editFlag_) {
            make.top().equalTo(*view());
        } else {
            make.top().equalTo(ui::bottomAnchor(*headerView_));
        }
    });
}

void PXMWatchListVC::sg_onPageControllerIsVisableChanged(bool visible) {
    // Becoming the visible page refreshes prices only, and only if the view has been loaded.
    if (isViewLoaded() && visible) syncLatestPrice();
}

void PXMWatchListVC::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    const Symbol record = PXMMarketUtil::syncLatestQuotation(quote, dataSourceArray_);
    if (!record) return;
    // The record is brought up to date even during editing; only the redraw below is held back.
    record->t = quote.t;
    const auto found = std::find(dataSourceArray_.begin(), dataSourceArray_.end(), record);
    const auto& table = tableView();
    if (found == dataSourceArray_.end() || editFlag_ || !table) return;
    // The helper gets the record's index together with the style, because in the grid one row
    // holds several records and the index is not the row.
    PXMSymbolListRows::redrawRecord(*table, watchListStyle(), dataSourceArray_,
                                    static_cast<std::size_t>(found - dataSourceArray_.begin()));
}

void PXMWatchListVC::onMTAccountManagerCurrentAccountChanged() { syncLatestPrice(); }

// The positions passed in are not used: positionCount reads the manager's own list. A full reload
// is needed because a first or last position changes both the kind of cell and its height.
void PXMWatchListVC::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    (void)positions;
    if (editFlag_) return;
    if (const auto& table = tableView()) table->reloadData();
}

// Counts the held positions whose symbol equals the record's code. No position list or no record
// gives 0, which callers treat as a plain row.
std::size_t PXMWatchListVC::positionCount(const Symbol& record) const {
    const auto& held = PXMMetaTraderACTManager::shardManager().positionArray();
    if (!held || !record) return 0;
    return static_cast<std::size_t>(std::count_if(held->begin(), held->end(), [&](const auto& position) {
        return position && position->symbol == record->symbolCode;
    }));
}

int PXMWatchListVC::numberOfSectionsInTableView(ui::TableView& tableView) {
    (void)tableView;
    return 1;
}

int PXMWatchListVC::numberOfRowsInSection(ui::TableView& tableView, int section) {
    (void)tableView;
    (void)section;
    // The grid packs several records into a row. Editing uses one row per record in every style,
    // so that a dragged row's number is also its record's index.
    if (!editFlag_ && watchListStyle() == PXMMarketPreferencesManager::kListStyleGrid) {
        return PXMSymbolListStyleGridCL::rowCount(dataSourceArray_.size());
    }
    return static_cast<int>(dataSourceArray_.size());
}

std::shared_ptr<ui::TableViewCell> PXMWatchListVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                         const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (editFlag_) {
        // The cast relies on the edit cell being registered under this same identifier in
        // p_setupViews.
        auto cell = std::dynamic_pointer_cast<PXMWatchListEditTVCL>(tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMWatchListEditTVCL>(), indexPath));
        cell->setModel(PXMSymbolListRows::recordAt(dataSourceArray_, row));
        return cell;
    }
    const WatchListStyle style = watchListStyle();
    if (style == PXMMarketPreferencesManager::kListStyleGrid) {
        const auto cell = PXMSymbolListRows::dequeueRow(tableView, style, indexPath);
        PXMSymbolListRows::bindGrid(*cell, PXMSymbolListRows::gridRecords(dataSourceArray_, indexPath.row));
        return cell;
    }
    const Symbol record = PXMSymbolListRows::recordAt(dataSourceArray_, row);
    // A cell with positions needs both the setting and at least one position.
    // heightForRowAtIndexPath makes the same two checks; if they differed, a cell would get
    // another kind's height.
    const bool withPositions = PXMMarketPreferencesManager::shared().showPosition && positionCount(record) > 0;
    std::shared_ptr<ui::TableViewCell> cell;
    if (!withPositions) {
        cell = PXMSymbolListRows::dequeueRow(tableView, style, indexPath);
    } else if (style == PXMMarketPreferencesManager::kListStyleChange) {
        cell = tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMSymbolListStyleChangePositionCL>(), indexPath);
    } else if (style == PXMMarketPreferencesManager::kListStyleLine) {
        cell = tableView.dequeueReusableCellWithIdentifier(
            PXMBaseTVCL::tableViewCellID<PXMSymbolListStyleLinePositionCL>(), indexPath);
    } else {
        cell = tableView.dequeueReusableCellWithIdentifier(PXMBaseTVCL::tableViewCellID<PXMSymbolListPositionTVCL>(),
                                                           indexPath);
    }
    PXMSymbolListRows::bindSymbol(*cell, record);
    return cell;
}

void PXMWatchListVC::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    (void)tableView;
    // Taps open nothing while editing. In the grid the row number does not name a single record,
    // so it cannot be used to look one up here.
    if (editFlag_ || watchListStyle() == PXMMarketPreferencesManager::kListStyleGrid) return;
    if (Symbol record = PXMSymbolListRows::recordAt(dataSourceArray_, static_cast<std::size_t>(indexPath.row))) {
        PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(record);
    }
}

std::optional<double> PXMWatchListVC::heightForRowAtIndexPath(ui::TableView& tableView,
                                                              const ui::IndexPath& indexPath) {
    (void)tableView;
    // Checked first because edit rows share one height, whatever the style, the positions or the
    // fold.
    if (editFlag_) return PXMSymbolListTVCL::tableViewRowHeight();
    const WatchListStyle style = watchListStyle();
    if (style == PXMMarketPreferencesManager::kListStyleGrid) return PXMSymbolListRows::rowHeightForStyle(style);
    const Symbol record = PXMSymbolListRows::recordAt(dataSourceArray_, static_cast<std::size_t>(indexPath.row));
    const auto count = static_cast<int64_t>(positionCount(record));
    if (!PXMMarketPreferencesManager::shared().showPosition || count == 0) {
        return PXMSymbolListRows::rowHeightForStyle(style);
    }
    // The record cannot be null at this point: positionCount gives 0 for a null record, and that
    // case has returned above.
    const bool open = record->u_unFold;
    // The branches mirror the cell choice in cellForRowAtIndexPath. A symbol with 3 positions asks
    // for the height for 3 with its fold, so opening it through updateSymbol changes the result
    // from (3, false) to (3, true).
    switch (style) {
    case PXMMarketPreferencesManager::kListStyleChange:
        return PXMSymbolListStyleChangePositionCL::rowHeightWithPositionCount(count, open);
    case PXMMarketPreferencesManager::kListStyleLine:
        return PXMSymbolListStyleLinePositionCL::rowHeightWithPositionCount(count, open);
    default:
        return PXMSymbolListPositionTVCL::rowHeightWithPositionCount(count, open);
    }
}
