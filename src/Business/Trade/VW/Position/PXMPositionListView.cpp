/*
 * Shows the account's open positions in a table and carries out what a tap on a row asks for.
 * loadListData sends the request; the positions come back through the account manager's delegate
 * calls, one replacing the whole list and one re-pricing the rows on screen.
 * onDataSourceCountChanged then decides what covers the table: nothing, the expired-account
 * notice, a failed load or an empty state. Row class and row height are chosen from the same two
 * facts, publishable and protected, and must agree. Actions that leave for another page go through
 * runLeavingSheet, since the list may itself sit in a sheet.
 */
#include "Business/Trade/VW/Position/PXMPositionListView.h"

#include "Business/Base/PXMBaseAlertSTVW.h"
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Follow/Manager/PXMMasterManager.h"
#include "Business/Quotation/Model/PXMSymbolDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VC/PXMPositionDetailVC.h"
#include "Business/Trade/VW/Position/PXMPositionCloseVW.h"
#include "Business/Trade/VW/Position/PXMPositionListProtectCell.h"
#include "Business/Trade/VW/Position/PXMPositionListTVCL.h"
#include "Business/Trade/VW/Position/PXMPositionListWithTipAndProtectionCell.h"
#include "Business/Trade/VW/Position/PXMPositionListWithTipCell.h"
#include "Business/Trade/VW/Position/PXMPositionPreferencesVW.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UITableView+PXMRegister.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMSystemProfile.h"
#include "Info/PXMThemeManager.h"
#include "Request/PXMResponseResult.h"
#include "Util/CommonKit.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "Util/Router/PXMQuotationDetailHandler.h"
#include "core/RunLoop.h"
#include "core/WeakSelf.h"
#include "ui/kit/SkeletonView.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"
#include "ui/table/TableView.h"

#include <algorithm>

namespace {

constexpr int kTagMarkets = 100;
constexpr int64_t kSheetGoneDelayMs = 500;
constexpr double kEmptyStateLift = 232;

bool isProtected(const PXMMetaTraderPositionDTO& position) {
    return position.u_mark && position.u_mark->isLossProtection();
}

// A position a master may publish carries the strip that publishes it for
// copy trading.
std::string cellIdFor(const PXMMetaTraderPositionDTO& position) {
    if (position.publishOrderFlag) {
        return isProtected(position) ? PXMBaseTVCL::tableViewCellID<PXMPositionListWithTipAndProtectionCell>()
                                     : PXMBaseTVCL::tableViewCellID<PXMPositionListWithTipCell>();
    }
    return isProtected(position) ? PXMBaseTVCL::tableViewCellID<PXMPositionListProtectCell>()
                                 : PXMBaseTVCL::tableViewCellID<PXMPositionListTVCL>();
}

}  // namespace

// Made in two steps because setupViews calls shared_from_this, which works only once a shared_ptr
// owns the object; inside the constructor it would throw.
std::shared_ptr<PXMPositionListView> PXMPositionListView::create() {
    auto list = std::make_shared<PXMPositionListView>(Key{});
    list->setupViews();
    return list;
}

PXMPositionListView::PXMPositionListView(Key) {}

// Passes the raw pointer, as shared_from_this can no longer give an owner during destruction.
PXMPositionListView::~PXMPositionListView() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

// Has to branch exactly as cellIdFor does: a class paired with another class's height would be cut
// off or leave a gap.
double PXMPositionListView::rowHeightFor(const PXMMetaTraderPositionDTO& position) {
    if (position.publishOrderFlag) {
        return isProtected(position) ? PXMPositionListWithTipAndProtectionCell::tableViewRowHeight()
                                     : PXMPositionListWithTipCell::tableViewRowHeight();
    }
    return isProtected(position) ? PXMPositionListProtectCell::tableViewRowHeight()
                                 : PXMPositionListTVCL::tableViewRowHeight();
}

// The list registers as delegate before the first load, so the answer cannot come unheard, and the
// four cell classes are registered before that load can bring rows, since dequeuing looks them up
// by identifier.
void PXMPositionListView::setupViews() {
    const auto self = std::static_pointer_cast<PXMPositionListView>(shared_from_this());
    PXMMetaTraderACTManager::shardManager().addDelegate(self);
    tableView_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::plain);
    tableView_->setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    tableView_->setBackgroundColor(PXMThemeManager::sharedManager().backgroundColor);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    registeReuseCellsWithClasses<PXMPositionListTVCL, PXMPositionListProtectCell, PXMPositionListWithTipCell,
                                 PXMPositionListWithTipAndProtectionCell>(*tableView_);
    addSubview(tableView_);
    addPullDownResreshHandler(*tableView_, core::weakCallback(this, [](PXMPositionListView& list) {
                                  list.loadListData();
                              }));
    loadListData();
}

void PXMPositionListView::layoutSubviews() {
    ui::View::layoutSubviews();
    // The table fills the list, however the host sizes it.
    tableView_->setFrame(bounds());
}

// Has three outcomes: accounts known but none present goes straight to the empty state, accounts
// still unknown ends the refresh and leaves the placeholder up, and otherwise the positions are
// requested. The placeholder is put up just when there are no rows, so a pull to refresh keeps the
// present ones visible.
void PXMPositionListView::loadListData() {
    auto& service = PXMMetaTraderACTManager::shardManager();
    const bool accountsKnown = !PXMUserManager::sharedManager().isLogin() || service.accountListKnown();
    if (!service.hasAccount() && accountsKnown) {
        onDataSourceCountChanged();
        return;
    }
    // Placeholder rows shaped like a position show until the list arrives.
    if (dataSourceArray_.empty()) {
        ui::SkeletonView::showAnimatedSkeleton(*tableView_)->setRowHeight(PXMPositionListTVCL::tableViewRowHeight());
    }
    if (!accountsKnown) {
        // Not "no positions": the accounts are still to come, and their
        // positions follow them.
        stopRefreshAndInfiniteScrolling(*tableView_);
        return;
    }
    // The positions come back through onMTAccountManagerPositionListChanged.
    service.asyncPositonListOnCompletionBlock([](const auto&) {});
}

// A missing value becomes an empty list here; onDataSourceCountChanged tells a failed load from an
// account without positions. The array is replaced before reloadData, because the table takes its
// row count and cells from it.
void PXMPositionListView::onMTAccountManagerPositionListChanged(const std::optional<PositionList>& positions) {
    stopRefreshAndInfiniteScrolling(*tableView_);
    dataSourceArray_ = positions.value_or(PositionList{});
    tableView_->reloadData();
    onDataSourceCountChanged();
}

void PXMPositionListView::onMTAccountManagerPositionsChanged(const PositionList& positions) {
    // A quote re-prices many positions, few of them on screen: the visible
    // rows are looked at once for all of them.
    for (const ui::IndexPath& indexPath : tableView_->indexPathsForVisibleRows()) {
        if (indexPath.row < 0 || indexPath.row >= static_cast<int>(dataSourceArray_.size())) continue;
        const auto& position = dataSourceArray_[indexPath.row];
        // Compares pointers, so a match means the very object this list holds; an equal record in
        // another object is passed over.
        if (std::find(positions.begin(), positions.end(), position) == positions.end()) continue;
        const auto cell = std::dynamic_pointer_cast<PXMPositionListTVCL>(tableView_->cellForRowAtIndexPath(indexPath));
        if (!cell) continue;
        // A row already showing the position only takes the new prices.
        if (cell->positionModel() == position) {
            cell->refreshQuote();
        } else {
            cell->setPositionModel(position);
        }
    }
}

// The order of the tests sets the priority: an expired demo account comes first, even with rows
// present, provided a block is set to show it; then existing rows need no cover; then comes a
// failed load, and what remains is an empty list. The placeholder and any earlier page are removed
// first, so they cannot stay over the new state.
void PXMPositionListView::onDataSourceCountChanged() {
    ui::SkeletonView::hideSkeleton(*tableView_);
    dismissPageLoadView(*this);
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    if (account && account->isDemoExpiredAccount() && showExpiredBlock_) {
        showExpiredBlock_();
        return;
    }
    if (!dataSourceArray_.empty()) return;
    if (PXMMetaTraderACTManager::shardManager().positionsLoadFailed()) {
        // A load that failed says nothing of the account having no positions.
        // Retry asks again what opening the list asks: the accounts, whose
        // answer brings the capital, and the positions.
        showPageLoad(*this, PXMPageLoadConfig::netErrorConfig(core::weakCallback(this, [](PXMPositionListView& self) {
                         PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList();
                         self.loadListData();
                     })));
        return;
    }
    auto config = PXMPageLoadConfig::noPositionConfig(core::weakCallback(this, [](PXMPositionListView& self) {
        self.handle();
    }));
    config->buttonTitle = BundleEx::localized("Empty_Btn_OpenPosition");
    config->offsetY = -PXMSystemProfile::safeAreaTopAdapter(kEmptyStateLift) / 4;
    showPageLoad(*this, config);
}

// The screen is looked up inside the action, after any sheet has been told to go, so the tab is
// switched from the controller in front at that time.
void PXMPositionListView::handle() {
    runLeavingSheet([] {
        if (const auto screen = std::dynamic_pointer_cast<PXMBaseVC>(CommonKit::currentViewController())) {
            screen->selectRootTabBarWithItemTag(kTagMarkets);
        }
    });
}

// Runs the action at once when no sheet holds the list. With a presenter, the sheet gets the
// action as its completion; without one, the action waits a fixed 500 ms after the dismissal
// starts. By then the list may be gone, so an action must own what it uses and not capture this.
void PXMPositionListView::runLeavingSheet(std::function<void()> action) {
    const auto sheet = parentSheet_.lock();
    if (!sheet) {
        action();
        return;
    }
    if (sheet->alertPresenter()) {
        sheet->doDismissAlertAndSheetView(std::move(action));
        return;
    }
    sheet->doDismissAlertAndSheetView();
    core::dispatchAfter(kSheetGoneDelayMs, std::move(action));
}

// The closed market is tested before the quick-close setting, so neither way of closing starts
// while trading is shut; the user sees the next opening time instead.
void PXMPositionListView::closePosition(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    if (!position) return;
    const auto screen = CommonKit::currentViewController();
    if (!position->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(position->nextOpenTime, screen);
        return;
    }
    if (PXMGeneralConfigPreferences::enableQuickClose()) {
        quickClose(position);
        return;
    }
    PXMPositionCloseVW::showPositionClose(position, true, screen, [](const std::string&) {});
}

void PXMPositionListView::quickClose(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    // A second tap while the first close travels sends nothing.
    if (!closing_.insert(position->orderId).second) return;
    const int64_t orderId = position->orderId;
    PXMMetaTraderACTManager::shardManager().close(
        position, position->volume, CommonKit::currentViewController(),
        core::weakCallback(this, [orderId](PXMPositionListView& self, const PXMResponseResult& result) {
            // The order is released before the result is looked at, so a failed close can be tried
            // again. Success shows no message here.
            self.closing_.erase(orderId);
            if (result.isSuccess()) return;
            if (const auto screen = CommonKit::currentViewController()) {
                showHUDMessage(*screen->view(), result.responseMessage().value_or(""));
            }
        }));
}

void PXMPositionListView::editPosition(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    if (!position) return;
    const auto screen = CommonKit::currentViewController();
    if (!position->tradeOpen) {
        PXMMarketUtil::showNextOpenTimeAlert(position->nextOpenTime, screen);
        return;
    }
    PXMPositionPreferencesVW::showPositionEdit(
        position, screen,
        core::weakCallback(this, [position](PXMPositionListView& self,
                                            const std::shared_ptr<PXMMetaTraderPositionDTO>& updated) {
            // The new levels go into the object the row was bound to instead of replacing it,
            // which keeps the pointer match for live quotes working. If both are the same object
            // there is nothing to copy, but the reload still binds the rows again.
            if (updated && updated != position) {
                position->sl = updated->sl;
                position->tp = updated->tp;
            }
            self.tableView_->reloadData();
        }));
}

void PXMPositionListView::showFollowAlert(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    if (!position) return;
    PXMMasterManager::showPublishAlert(
        CommonKit::currentViewController(), std::to_string(position->orderId),
        core::weakCallback(this, [](PXMPositionListView& self, const PXMResponseResult& result) {
            const auto screen = CommonKit::currentViewController();
            if (result.isSuccess()) {
                if (screen) showHUDMessage(*screen->view(), BundleEx::localized("Genius_Publish_Success"));
                // Starts the pull-down refresh, whose handler is loadListData, so the row's class
                // and height follow the newly loaded publish flag and are not patched by hand.
                startPullDownRefresh(*self.tableView_);
                return;
            }
            if (screen) showHUDMessage(*screen->view(), result.responseMessage().value_or(""));
        }));
}

// In a sheet the quote page would open under it: the sheet goes first.
void PXMPositionListView::openQuoteDetail(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    if (!position) return;
    // Both texts are copied, as the action can run half a second later, when the position may be
    // gone. An empty description leaves desc untouched.
    runLeavingSheet([symbolCode = position->symbol, desc = position->symbolDesc] {
        auto symbol = std::make_shared<PXMSymbolDTO>();
        symbol->symbolCode = symbolCode;
        if (!desc.empty()) symbol->desc = desc;
        PXMQuotationDetailHandler::pushQuotationDetailWithSourceSymbol(symbol);
    });
}

void PXMPositionListView::openDetail(const std::shared_ptr<PXMMetaTraderPositionDTO>& position) {
    if (!position) return;
    // Takes a copy of the whole record, so the page opens with the values at the moment of the
    // tap, whatever quotes do to the shared object meanwhile.
    runLeavingSheet([record = *position] {
        auto detail = std::make_shared<PXMPositionDetailVC>(record);
        detail->setHidesBottomBarWhenPushed(true);
        if (const auto navigation = CommonKit::currentNavigationViewController()) {
            navigation->pushViewController(detail, true);
        }
    });
}

void PXMPositionListView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(dataSourceArray_.size())) return;
    openDetail(dataSourceArray_[indexPath.row]);
}

int PXMPositionListView::numberOfRowsInSection(ui::TableView&, int) {
    return static_cast<int>(dataSourceArray_.size());
}

std::optional<double> PXMPositionListView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    // An index outside the array gets no height here and a plain cell below, so the array is not
    // read past its end.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(dataSourceArray_.size())) return 0.0;
    return rowHeightFor(*dataSourceArray_[indexPath.row]);
}

std::shared_ptr<ui::TableViewCell> PXMPositionListView::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(dataSourceArray_.size())) {
        return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::standard, "UITableViewCell");
    }
    const auto position = dataSourceArray_[indexPath.row];
    const auto cell =
        std::static_pointer_cast<PXMPositionListTVCL>(tableView.dequeueReusableCellWithIdentifier(cellIdFor(*position), indexPath));
    cell->setPositionModel(position);
    // The blocks are set anew at each binding, so a reused row acts on its present position. They
    // hold the position strongly but the list weakly, because the list owns the table and a strong
    // capture in its cells would form a cycle.
    cell->setOnCloseBlock(core::weakCallback(this, [position](PXMPositionListView& self) { self.closePosition(position); }));
    cell->setOnSettingBlock(core::weakCallback(this, [position](PXMPositionListView& self) { self.editPosition(position); }));
    cell->setOnSymbolBlock(core::weakCallback(this, [position](PXMPositionListView& self) { self.openQuoteDetail(position); }));
    // The cast gives null for rows that are no PXMPositionListWithTipCell, and those get no
    // publish block.
    if (const auto strip = std::dynamic_pointer_cast<PXMPositionListWithTipCell>(cell)) {
        strip->setOnFollowBlock(
            core::weakCallback(this, [position](PXMPositionListView& self) { self.showFollowAlert(position); }));
    }
    return cell;
}
