/*
 * Keeps a trade page in step with sign-in and the trading account. The account manager's callbacks
 * and the login notification lead to one decision, p_updateSatusView, which either covers the page
 * with a state overlay, leaves the list alone or calls loadListData. accountModel_ is the memory
 * behind that decision: it holds the account the list belongs to, and clearing it makes the next
 * pass load again.
 */
#include "Business/Trade/VC/PXMMetaTraderBaseStatusVC.h"

#include "Business/Base/PXMPageLoadConfig.h"
#include "Business/Base/PXMPageLoadVW.h"
#include "Business/Base/UIScrollView+PXMRefresh.h"
#include "Business/Base/UIView+OCPageLoad.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/VC/PXMMetaTraderUnloginVC.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/WeakSelf.h"
#include "ui/controls/Button.h"
#include "ui/controller/NavigationController.h"
#include "ui/table/TableView.h"

// Takes the raw pointer because shared_from_this can no longer be used once destruction has begun.
PXMMetaTraderBaseStatusVC::~PXMMetaTraderBaseStatusVC() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

void PXMMetaTraderBaseStatusVC::viewDidLoad() {
    PXMCommonPagerChildViewController::viewDidLoad();
    auto& service = PXMMetaTraderACTManager::shardManager();
    // shared_from_this needs the page to be owned by a shared_ptr already, so the view must not be
    // loaded from a constructor.
    service.addDelegate(std::dynamic_pointer_cast<PXMMetaTraderBaseStatusVC>(shared_from_this()));
    status_ = service.status();
    // Filled in before the first update, so a usable, unexpired account matches itself there and
    // nothing is loaded yet; the first load comes from listDidAppear.
    accountModel_ = service.currentAccount();
    if (PXMUserManager::sharedManager().isLogin()) {
        p_updateSatusView(status_);
    } else {
        p_handleLoginStatuChangeNotification();
    }
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr,
        core::weakCallback(this, [](PXMMetaTraderBaseStatusVC& self, const core::Notification&) {
            self.p_handleLoginStatuChangeNotification();
        }));
}

void PXMMetaTraderBaseStatusVC::listDidAppear() {
    // An appearance reported before the view is loaded is skipped.
    if (isViewLoaded()) loadListData();
}

// More than a query: without a usable account it also stops the table's infinite scrolling, so it
// needs a table to work on.
bool PXMMetaTraderBaseStatusVC::hasAccess() {
    const bool usable = PXMMetaTraderACTManager::shardManager().hasAccount();
    if (!usable) stopInfiniteScrolling(*tableView());
    return usable;
}

void PXMMetaTraderBaseStatusVC::p_handleLoginStatuChangeNotification() {
    if (PXMUserManager::sharedManager().isLogin()) {
        p_updateSatusView(PXMMetaTraderACTManager::shardManager().status());
        return;
    }
    accountModel_.reset();
    // The rows go before the reload, so that the table reads an empty source. The overlay goes
    // too, leaving a signed-out page blank.
    dataSourceArray().clear();
    tableView()->reloadData();
    p_removeAllEmptyStatusView();
}

void PXMMetaTraderBaseStatusVC::onMTAccountManagerOpenAccountStatusChanged() {
    const int64_t status = PXMMetaTraderACTManager::shardManager().status();
    if (status == status_) return;
    p_updateSatusView(status);
    // Stored after the update, so a loadListData started by it still reads the earlier value from
    // status().
    status_ = status;
}

void PXMMetaTraderBaseStatusVC::onMTAccountManagerCurrentAccountChanged() {
    // Another account of the same status (a reset demo) loads its own list too.
    if (PXMUserManager::sharedManager().isLogin()) p_updateSatusView(PXMMetaTraderACTManager::shardManager().status());
}

// The argument plays no part; each check asks the managers afresh. The order matters: whether the
// accounts are known comes before hasAccess, or a user whose accounts are still being fetched
// would be told there are none.
void PXMMetaTraderBaseStatusVC::p_updateSatusView(int64_t) {
    if (!PXMUserManager::sharedManager().isLogin()) {
        accountModel_.reset();
        return;
    }
    const auto accounts = PXMMetaTraderACTManager::shardManager().accountListState();
    if (accounts != PXMMetaTraderACTManager::AccountListState::known) {
        p_removeAllEmptyStatusView();
        dataSourceArray().clear();
        tableView()->reloadData();
        // Forgetting the account goes with emptying the rows. If account A was loaded and the
        // state leaves known and then returns with A, the id comparison below finds no model and
        // the list is loaded again; with A still remembered it would stay empty.
        accountModel_.reset();
        // Nothing to say while the first answer is on its way.
        if (accounts != PXMMetaTraderACTManager::AccountListState::asking) showAccountListFailed(accounts);
        return;
    }
    if (!hasAccess()) {
        p_removeAllEmptyStatusView();
        dataSourceArray().clear();
        tableView()->reloadData();
        accountModel_.reset();
        showNoneAccount();
        return;
    }
    const auto current = PXMMetaTraderACTManager::shardManager().currentAccount();
    if (current && current->isDemoExpiredAccount()) {
        // Returns with the rows and accountModel_ untouched; the overlay is shown over them.
        showExpired();
        return;
    }
    if (accountModel_ && current && accountModel_->accountId == current->accountId) {
        // The same account after an overlay: the overlay goes, the list stays.
        p_removeAllEmptyStatusView();
        return;
    }
    // Set before the load so that a subclass reads the new account through accountModel(). If the
    // manager has no current account, this empties the model and the load still runs.
    accountModel_ = current;
    p_removeAllEmptyStatusView();
    loadListData();
}

void PXMMetaTraderBaseStatusVC::p_removeAllEmptyStatusView() { dismissPageLoadView(*view()); }

// Both keys are looked up in the localized strings here, so callers pass keys and not finished
// text. The action becomes the overlay button's handler.
void PXMMetaTraderBaseStatusVC::showAccountState(const char* textKey, const char* buttonKey,
                                                 std::function<void()> action) {
    const auto& theme = PXMThemeManager::sharedManager();
    auto config = PXMPageLoadConfig::config(
        false, ui::AttributedString(BundleEx::localized(textKey),
                                    {.font = ui::Font::system(14), .foregroundColor = theme.subtitleColor}),
        "icon_load_nodata", BundleEx::localized(buttonKey), std::move(action));
    showPageLoad(*view(), config, [&theme](PXMPageLoadVW& overlay) {
        overlay.setBackgroundColor(theme.backgroundColor);
        overlay.retryButton()->setBackgroundColor(theme.mainColor);
        overlay.retryButton()->setTitleColor(theme.themeTextColor, ui::ControlState::normal);
    });
}

// Called for states other than known and asking: unreachable gets the network error, the rest the
// general failure. Retry goes to the manager and not to loadListData, because there is no account
// yet to load a list for.
void PXMMetaTraderBaseStatusVC::showAccountListFailed(PXMMetaTraderACTManager::AccountListState state) {
    auto retry = core::weakCallback(
        this, [](PXMMetaTraderBaseStatusVC&) { PXMMetaTraderACTManager::shardManager().syncOpenInfoAndAccountList(); });
    showPageLoad(*view(), state == PXMMetaTraderACTManager::AccountListState::unreachable
                              ? PXMPageLoadConfig::netErrorConfig(std::move(retry))
                              : PXMPageLoadConfig::failedConfig(std::move(retry)));
}

void PXMMetaTraderBaseStatusVC::showNoneAccount() {
    showAccountState("Empty_Tip_NoAccount", "Empty_Btn_OpenAccount",
                     core::weakCallback(this, [](PXMMetaTraderBaseStatusVC& self) {
                         PXMMetaTraderUnloginVC::pushWithBack(self.navigationController());
                     }));
}

void PXMMetaTraderBaseStatusVC::showExpired() {
    showAccountState("Demo_Account_Trade_Tip", "AccountList_OpenLiveTitle",
                     core::weakCallback(this, [](PXMMetaTraderBaseStatusVC& self) {
                         const auto parent = self.parentViewController();
                         // The parent's navigation controller is preferred; the page's own serves
                         // when it has no parent.
                         PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
                             parent ? parent->navigationController() : self.navigationController());
                     }));
}
