/*
 * Lists the pending orders of the current account and keeps them priced from the market socket.
 * Cached records are put in place before the view is set up; loadListData then asks the server,
 * and its answer goes through the base class into the list and from there into the cache. Rows,
 * sheets and the detail screen work on the same record objects, so a change is made in the record
 * and followed by a table reload. The account id stored with the list decides whether an answer
 * may still be used.
 */
#include "Business/Trade/VC/PXMPendingVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/Trade/VC/PXMPendingDetailVC.h"
#include "Business/Trade/VC/PXMTradeListCache.h"
#include "Business/Trade/VW/Pending/PXMPendingCancelVW.h"
#include "Business/Trade/VW/Pending/PXMPendingEditVW.h"
#include "Business/Trade/VW/Pending/PXMPendingListTVCL.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMRTVC.h"
#include "Info/PXMThemeManager.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"
#include "ui/kit/SkeletonView.h"
#include "ui/table/TableView.h"

#include <algorithm>

// The socket manager is a shared instance that outlives the page, so the page has to take itself
// off its delegates. The plain pointer is used because shared_from_this does not work in a
// destructor.
PXMPendingVC::~PXMPendingVC() { PXMMarketSocket::sharedInstance().removeDelegate(this); }

void PXMPendingVC::viewDidLoad() {
    // Both lines come before the base's viewDidLoad, which may already load the list. By then the
    // account id and its cached orders must be in place, or that load would start with no account
    // and a blank list.
    shownAccountId_ = PXMTradeListCache::currentAccountId();
    dataSourceArray() = PXMTradeListCache::records<PXMMetaTraderPendingDTO>(PXMCacheTypeTradePending, shownAccountId_);
    PXMMetaTraderBaseStatusVC::viewDidLoad();
    const auto& theme = PXMThemeManager::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    ui::TableView& table = *tableView();
    table.setBackgroundColor(theme.backgroundColor);
    registeReuseCellWithClass<PXMPendingListTVCL>(table);
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    table.setRowHeight(PXMPendingListTVCL::tableViewRowHeight());
    // The list is one page: a pull asks for the whole of it again.
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMPendingVC& self) {
                                  self.setPageNo(1);
                                  self.loadListData();
                              }));
    table.reloadData();
    PXMMarketSocket::sharedInstance().addDelegate(std::dynamic_pointer_cast<PXMPendingVC>(shared_from_this()));
    orderObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMMetaTraderACTManager::kSubmitOrderSuccessNotification, nullptr,
        core::weakCallback(this, [](PXMPendingVC& self, const core::Notification&) { self.loadListData(); }));
}

void PXMPendingVC::loadListData() {
    // Returns without a request while there is no view to show the result or no access.
    if (!isViewLoaded() || !hasAccess()) return;
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    // An expired demo account keeps what is on screen and asks nothing; having no account object
    // at all does not stop the load here.
    if (account && account->isDemoExpiredAccount()) return;
    PXMTradeListCache::showCurrentAccount<PXMMetaTraderPendingDTO>(*this, shownAccountId_, PXMCacheTypeTradePending);
    setPageNo(1);
    // The placeholder rows appear when there is nothing to show. Cached orders stay visible while
    // the request runs.
    if (dataSourceArray().empty()) {
        showSkeleton();
        if (auto skeleton = ui::SkeletonView::skeletonOf(*tableView())) {
            skeleton->setRowHeight(PXMPendingListTVCL::tableViewRowHeight());
        }
    }
    // Copied after showCurrentAccount has been given the member, so it names the account shown
    // when the request is sent. If "A" was asked for and "B" is shown when the answer arrives, the
    // comparison below drops it.
    const std::string accountId = shownAccountId_;
    PXMMetaTraderQueryNetwork::getPendingListWithModelClass(
        PXMResponseResult::modelClass<PXMMetaTraderPendingDTO>(),
        core::weakCallback(this, [accountId](PXMPendingVC& self, const PXMResponseResult& result) {
            // An answer for an account no longer shown would mix two books.
            if (accountId != self.shownAccountId_) return;
            std::shared_ptr<PXMPageLoadConfig> failed;
            // Tested when the answer arrives, not when the request was sent. With orders in the
            // list, failed stays null and no error page is passed on that could take their place.
            if (self.dataSourceArray().empty()) {
                // Retry asks again what opening the trade tab asks, the
                // accounts with their capital, and then the list.
                failed = PXMPageLoadConfig::netErrorConfig(core::weakCallback(&self, [](PXMPendingVC& page) {
                    PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList();
                    page.loadListData();
                }));
            }
            self.processNetworkResponse(result, nullptr, self.noPendingConfig(), failed);
            // Must follow processNetworkResponse, because what is stored is the list as it stands
            // after the answer. A failed request does not write to the cache, while a successful
            // answer without orders is stored as well.
            if (result.isSuccess()) {
                PXMTradeListCache::store<PXMMetaTraderPendingDTO>(self.dataSourceArray(), PXMCacheTypeTradePending,
                                                                  accountId);
            }
        }));
}

std::shared_ptr<PXMPageLoadConfig> PXMPendingVC::noPendingConfig() {
    // Starts from the shared empty state for positions and replaces its button title. Both a load
    // that finds no orders and the removal of the last one use it.
    auto empty = PXMPageLoadConfig::noPositionConfig(
        core::weakCallback(this, [](PXMPendingVC& page) { page.selectRootTabBarWithItemTag(PXMRTVC::kTagMarkets); }));
    empty->buttonTitle = BundleEx::localized("Empty_Btn_OpenPosition");
    return empty;
}

std::shared_ptr<PXMMetaTraderPendingDTO> PXMPendingVC::pendingAt(int row) const {
    // The accessor is not const, hence the cast; the list is just read here. With three orders,
    // rows 0 to 2 give a record and row 3 gives nullptr, as does an entry of another type.
    const auto& list = const_cast<PXMPendingVC*>(this)->dataSourceArray();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return nullptr;
    // The page owns its records and shares them, writable, with its rows, the
    // sheets and the detail screen: quotes and edits change them in place.
    return std::const_pointer_cast<PXMMetaTraderPendingDTO>(
        std::dynamic_pointer_cast<const PXMMetaTraderPendingDTO>(list[static_cast<std::size_t>(row)]));
}

void PXMPendingVC::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    const auto& table = tableView();
    const int count = static_cast<int>(dataSourceArray().size());
    // Runs through the whole list without stopping at the first match, since several orders can be
    // on one symbol.
    for (int row = 0; row < count; ++row) {
        const auto record = pendingAt(row);
        if (!record || record->symbol != quote.s) continue;
        // The price goes into the record before the table is consulted, so a row that is off
        // screen shows the current price when it is scrolled in.
        record->syncAsk(quote.a, quote.b);
        if (!table) continue;
        const auto cell = std::dynamic_pointer_cast<PXMPendingListTVCL>(table->cellForRowAtIndexPath({0, row}));
        if (!cell) continue;
        // A cell that already shows this record needs just its price redrawn. One still bound to a
        // different object, as can happen when the list has changed under it, is given the record
        // anew.
        if (cell->pendingModel() == record) {
            cell->refreshQuote();
        } else {
            cell->setPendingModel(record);
        }
    }
}

void PXMPendingVC::removeRecord(const PXMMetaTraderPendingDTO* record) {
    auto& list = dataSourceArray();
    // Compares object addresses, not order numbers, so a record no longer in the list removes
    // nothing. remove_if moves the kept entries forward and erase cuts off the rest.
    list.erase(std::remove_if(list.begin(), list.end(), [record](const Record& each) { return each.get() == record; }),
               list.end());
    tableView()->reloadData();
    // The last order cancelled leaves the list as a load without orders does,
    // not blank.
    if (list.empty()) showPageLoad(*tableView(), noPendingConfig());
}

void PXMPendingVC::p_cancelPendingModel(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
    if (!record) return;
    const auto self = std::static_pointer_cast<PXMPendingVC>(shared_from_this());
    // Capturing the shared record keeps the object alive while the sheet is open. Its address
    // therefore cannot be taken by another record before removeRecord compares it.
    PXMPendingCancelVW::showCancelPending(record, self, [self, record] { self->removeRecord(record.get()); });
}

void PXMPendingVC::p_updatePending(const std::shared_ptr<PXMMetaTraderPendingDTO>& record) {
    if (!record) return;
    const auto self = std::static_pointer_cast<PXMPendingVC>(shared_from_this());
    PXMPendingEditVW::showPendingEdit(record, self,
                                      [self, record](const std::shared_ptr<PXMMetaTraderPendingDTO>& edited) {
                                          // When the sheet edited the record in place there is
                                          // nothing to copy. Otherwise the values are written into
                                          // the existing object, because the row's buttons and an
                                          // open detail screen hold that one; replacing it in the
                                          // list would leave them with the old order.
                                          if (edited && edited != record) {
                                              record->sl = edited->sl;
                                              record->tp = edited->tp;
                                              record->pendingPrice = edited->pendingPrice;
                                          }
                                          self->tableView()->reloadData();
                                      });
}

int PXMPendingVC::numberOfSectionsInTableView(ui::TableView&) { return 1; }

// The count is read straight from the list, so code that adds or removes records must reload the
// table before it asks for rows again.
int PXMPendingVC::numberOfRowsInSection(ui::TableView&, int) { return static_cast<int>(dataSourceArray().size()); }

std::optional<double> PXMPendingVC::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    // The same height is set on the table and on the placeholder rows, so the layout does not jump
    // when orders replace them.
    return PXMPendingListTVCL::tableViewRowHeight();
}

std::shared_ptr<ui::TableViewCell> PXMPendingVC::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                       const ui::IndexPath& indexPath) {
    const std::string identifier = PXMBaseTVCL::tableViewCellID<PXMPendingListTVCL>();
    auto cell = std::dynamic_pointer_cast<PXMPendingListTVCL>(tableView.dequeueReusableCellWithIdentifier(identifier));
    // The base's set-up may load the list before this page has registered its row.
    if (!cell) cell = PXMBaseTVCL::create<PXMPendingListTVCL>(ui::TableViewCellStyle::standard, identifier);
    const auto record = pendingAt(indexPath.row);
    cell->setPendingModel(record);
    // Both handlers are set again each time, because a reused cell still holds those of the order
    // it showed before. They capture the record and not the row number: if row 0 is removed, the
    // order from row 1 moves up, and a stored number would then point at its neighbour.
    cell->setOnClosePendingBlock(
        core::weakCallback(this, [record](PXMPendingVC& self) { self.p_cancelPendingModel(record); }));
    cell->setOnUpdatePendingBlock(
        core::weakCallback(this, [record](PXMPendingVC& self) { self.p_updatePending(record); }));
    return cell;
}

void PXMPendingVC::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto record = pendingAt(indexPath.row);
    const auto navigation = navigationController();
    // A row without a record, or a page outside a navigation stack, ignores the tap.
    if (!record || !navigation) return;
    auto detail = std::make_shared<PXMPendingDetailVC>(record);
    const auto self = std::static_pointer_cast<PXMPendingVC>(shared_from_this());
    // The detail screen holds this page strongly through its blocks. The page keeps no member
    // pointing back to it, so the two do not keep each other alive.
    detail->onClosePendingBlock = [self, record] { self->removeRecord(record.get()); };
    // The detail screen has already written the edit into the shared record, so redrawing the rows
    // is enough.
    detail->onEditPendingBlock = [self] { self->tableView()->reloadData(); };
    // Has to be set before the push, which is when the bar's visibility is decided.
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
}
