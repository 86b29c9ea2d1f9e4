/*
 * Loads a paged history list for the current trading account and keeps the lists of different
 * accounts apart. shownAccountId_ names the account whose rows are on screen, and each request
 * carries a copy of it that is compared when the answer arrives. Pulling down, scrolling to the
 * end, an account change and a login all end in loadListData, which first switches to the current
 * account's cached rows if needed. Subclasses supply the request itself through sendPage.
 */
#include "Business/Trade/VC/PXMTradeHistoryListVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/VC/PXMTradeListCache.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "core/WeakSelf.h"
#include "ui/kit/SkeletonView.h"
#include "ui/table/TableView.h"

PXMTradeHistoryListVC::~PXMTradeHistoryListVC() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMTradeHistoryListVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    shownAccountId_ = PXMTradeListCache::currentAccountId();
    // Cached rows give the table something to show before any request has been sent.
    dataSourceArray() = cachedRecords(shownAccountId_);
    ui::TableView& table = *tableView();
    table.setSeparatorStyle(ui::TableViewSeparatorStyle::none);
    addPullDownResreshHandler(table, core::weakCallback(this, [](PXMTradeHistoryListVC& self) {
                                  self.setPageNo(1);
                                  self.loadListData();
                              }));
    addPullInfiniteScrollingHandler(table, core::weakCallback(this, [](PXMTradeHistoryListVC& self) {
                                        // The page number moves forward before the request is
                                        // sent, so a failed answer has to move it back.
                                        self.setPageNo(self.pageNo() + 1);
                                        self.loadListData();
                                    }));
    PXMMetaTraderACTManager::shardManager().addDelegate(
        std::dynamic_pointer_cast<PXMTradeHistoryListVC>(shared_from_this()));
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(this, [](PXMTradeHistoryListVC& self, const core::Notification&) { self.loginChanged(); }));
}

// Does nothing while the account is unchanged, so rows already loaded survive an ordinary refresh.
// On a change the cached rows of the new account replace the old ones, and any load state left
// over from the old account is removed.
void PXMTradeHistoryListVC::showCurrentAccount() {
    const std::string current = PXMTradeListCache::currentAccountId();
    if (current == shownAccountId_) return;
    shownAccountId_ = current;
    dataSourceArray() = cachedRecords(current);
    dismissPageLoadView(*tableView());
    tableView()->reloadData();
}

void PXMTradeHistoryListVC::reloadFromFirstPage() {
    setPageNo(1);
    loadListData();
}

void PXMTradeHistoryListVC::loadListData() {
    if (!isViewLoaded()) return;
    showCurrentAccount();
    ui::TableView& table = *tableView();
    if (shownAccountId_.empty()) {
        // No request will be sent and so no answer will end the refresh, which is why the
        // indicators are stopped here.
        stopRefreshAndInfiniteScrolling(table);
        return;
    }
    // The placeholder appears only when there is nothing to show. Cached or earlier rows stay
    // visible during a refresh.
    if (dataSourceArray().empty()) {
        showSkeleton();
        if (auto skeleton = ui::SkeletonView::skeletonOf(table)) skeleton->setRowHeight(skeletonRowHeight());
    }
    // Both values are copied because the member and the page number can change while the request
    // runs. If page 2 of one account arrives after a switch to another, the comparison fails and
    // the answer is dropped.
    const std::string accountId = shownAccountId_;
    const uint64_t page = pageNo();
    sendPage(page, core::weakCallback(this, [accountId, page](PXMTradeHistoryListVC& self,
                                                              const PXMResponseResult& result) {
                 // The pages of two accounts never meet in one list.
                 if (accountId != self.shownAccountId_) return;
                 dismissPageLoadView(*self.tableView());
                 std::shared_ptr<PXMPageLoadConfig> failed;
                 // With rows on screen no error page is prepared, so the config passed on stays
                 // null.
                 if (self.dataSourceArray().empty()) {
                     // Retry asks again what opening the trade tab asks, the
                     // accounts with their capital, and then the list.
                     failed = PXMPageLoadConfig::netErrorConfig(
                         core::weakCallback(&self, [](PXMTradeHistoryListVC& list) {
                             PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList();
                             list.loadListData();
                         }));
                 }
                 self.processNetworkResponse(result, nullptr, self.emptyState(), failed);
                 // Records are stored only after a success and after the response has been
                 // processed. If page 3 fails, the number returns to 2 and the next scroll asks
                 // for 3 again. A failed first page leaves it at 1.
                 if (result.isSuccess()) {
                     self.storeRecords(accountId);
                     self.didShowAnswer();
                 } else if (page > 1) {
                     // The failed page stays the next one, and scrolling to the end asks for it again.
                     self.setPageNo(page - 1);
                     enableInfiniteScrollinginging(*self.tableView(), true);
                 }
             }));
}

void PXMTradeHistoryListVC::onMTAccountManagerCurrentAccountChanged() {
    // A notice that names the account already shown causes no request, and before the view is
    // loaded viewDidLoad will pick up the account itself.
    if (!isViewLoaded() || PXMTradeListCache::currentAccountId() == shownAccountId_) return;
    reloadFromFirstPage();
}

void PXMTradeHistoryListVC::loginChanged() {
    if (!isViewLoaded()) return;
    if (PXMUserManager::sharedManager().isLogin()) {
        reloadFromFirstPage();
        return;
    }
    // Clearing the id also discards answers still on their way, because requests are sent only
    // with a non-empty account id and so can no longer match. The rows are emptied before the
    // reload so that the table does not draw them again.
    shownAccountId_.clear();
    dataSourceArray().clear();
    tableView()->reloadData();
}
