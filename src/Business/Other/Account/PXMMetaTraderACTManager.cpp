/*
 * Keeps the signed-in user's trading accounts, capital, positions and identity records, and
 * recalculates equity and margin figures as quotes and rates arrive. Signing in runs config(),
 * which restores cached data and then asks the server; signing out runs reset(). A loader notes
 * generation_ before its request and drops the answer if reset() has raised it since, so one
 * user's data cannot reach the next. The account list leads: capital and positions are requested
 * for the account that currentAccount() picks from it. Listeners are told through
 * delegates_.invokeLater, after the state has been changed.
 */
#include "Business/Other/Account/PXMMetaTraderACTManager.h"

#include "Business/Base/UIView+PXMHud.h"
#include "Business/Other/Account/Network/PXMMetaTraderACTNetwork.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Info/PXMCacheManager.h"
#include "Request/PXMBaseNetwork.h"
#include "Request/PXMResponseResult.h"
#include "Util/Decimal.h"
#include "Util/PXMDispatchGroup.h"
#include "Util/QuotePrices.h"
#include "Util/Socket/PXMLatestMarketDTO.h"
#include "Util/Socket/PXMLatestRateDTO.h"
#include "Util/Socket/PXMMarketSocket.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "ui/controller/ViewController.h"
#include "ui/window/Application.h"

#include <utility>

namespace {

using Delegate = PXMMetaTraderACTManagerProtocol;

bool isLogin() { return PXMUserManager::sharedManager().isLogin(); }

// An amount as the sums count it; a missing one counts as 0 too.
Decimal amountOf(const std::optional<std::string>& text) { return decimalOrZero(text.value_or("")); }

// The message a failed load hands on: the server's, or the network-error
// text when the answer itself was unusable.
std::optional<std::string> unusableAnswerMessage() { return BundleEx::localized("Net_Error"); }

}  // namespace

PXMMetaTraderACTManager& PXMMetaTraderACTManager::shardManager() {
    // Shared, so that the quote socket can hold the service among its listeners.
    static const std::shared_ptr<PXMMetaTraderACTManager> manager = [] {
        std::shared_ptr<PXMMetaTraderACTManager> created(new PXMMetaTraderACTManager());
        // Done here and not in the constructor, because the socket takes a shared pointer and none
        // exists until construction has finished.
        PXMMarketSocket::sharedInstance().addDelegate(created);
        // Account-bound requests carry the current account's id.
        PXMBaseNetwork::setCurrentAccountIdSource([weak = std::weak_ptr(created)]() -> std::optional<std::string> {
            const auto service = weak.lock();
            const auto account = service ? service->currentAccount() : std::nullopt;
            return account ? std::optional(account->accountId) : std::nullopt;
        });
        return created;
    }();
    return *manager;
}

// Quotes and exchange rates arrive through socket_onReceivedLatestQuotation
// and socket_onReceivedLatestRate, called by the quote socket that holds the
// service among its subscribers.
PXMMetaTraderACTManager::PXMMetaTraderACTManager() {
    auto& center = core::NotificationCenter::defaultCenter();
    // Signing in and out are both announced by this one notification; handleLoginStateChanged asks
    // the user manager which of them it was.
    loginObserver_ = center.addObserver(PXMUserManager::kUserLoginStateChangeNotification, nullptr,
                                        [this](const core::Notification&) { handleLoginStateChanged(); });
    activeObserver_ = center.addObserver(ui::Application::kDidBecomeActiveNotification, nullptr,
                                         [this](const core::Notification&) { handleAppBecomeActive(); });
}

PXMMetaTraderACTManager::~PXMMetaTraderACTManager() {
    p_removeTimer();
    if (capitalCacheTimer_) capitalCacheTimer_->invalidate();
}

// Accounts and derived values.

std::optional<PXMMetaTraderAccountModel> PXMMetaTraderACTManager::accoutModelForLive(bool live) const {
    // Gives a copy of the first account of the type in the server's order, usable or not. Changing
    // the copy does not change the list.
    const char* type = live ? PXMMetaTraderAccountModel::kAccountTypeLive : PXMMetaTraderAccountModel::kAccountTypeDemo;
    for (const auto& account : accountList_) {
        if (account.accountType == type) return account;
    }
    return std::nullopt;
}

// Picks the account that the loaders and account-bound requests use. It is worked out from
// accountList_ on each call and not stored, so it cannot fall behind a newly loaded list.
std::optional<PXMMetaTraderAccountModel> PXMMetaTraderACTManager::currentAccount() const {
    // A usable live account always wins; the user never chooses.
    if (auto live = liveAccount(); live && live->isUsable()) return live;
    // Reached also when a live account exists but is not usable: the demo then stays current until
    // the live one becomes usable.
    if (auto demo = demoAccout(); demo && demo->isUsable()) return demo;
    return std::nullopt;
}

// False means no usable account, which is not the same as an empty list: the list may hold
// accounts that cannot be used, or may not have been loaded yet.
bool PXMMetaTraderACTManager::hasAccount() const {
    const auto account = currentAccount();
    return account && account->isUsable();
}

// Looks at which accounts exist, not at whether they are usable. A user with an unusable live
// account and a usable demo has kStatusLive here while currentAccount() gives the demo.
int64_t PXMMetaTraderACTManager::status() const {
    if (liveAccount()) return kStatusLive;
    if (demoAccout()) return kStatusDemoOnly;
    return kStatusNone;
}

bool PXMMetaTraderACTManager::stockSellSwitch() const {
    const auto account = currentAccount();
    // On unless the server says otherwise: no account and an account without the field both answer
    // true.
    return !account || account->stockSellSwitch.value_or(true);
}

// Concerns the current account alone, so an expired demo stops mattering once a usable live
// account exists. Several loaders stop on this answer.
bool PXMMetaTraderACTManager::currentIsExpiredDemo() const {
    const auto account = currentAccount();
    return account && account->isDemoExpiredAccount();
}

void PXMMetaTraderACTManager::setOpenInfoEmail(const std::string& email) {
    // The email may be entered before any opening information has been loaded, so an empty record
    // is made to hold it. It is a local change: the next successful load replaces the whole
    // record.
    if (!openInfo_) openInfo_.emplace();
    openInfo_->email = email;
}

// Translates the identity record's status text into a number. A record not loaded yet, a missing
// status and an unknown text all give kOpenInfoNone.
int64_t PXMMetaTraderACTManager::openInfoStatus() const {
    const std::string status = kycInfo_ ? kycInfo_->status.value_or("") : "";
    if (status == PXMKycInfoModel::kStatusApproved) return kOpenInfoApproved;
    if (status == PXMKycInfoModel::kStatusPendingReview) return kOpenInfoPendingReview;
    if (status == PXMKycInfoModel::kStatusRejected) return kOpenInfoRejected;
    return kOpenInfoNone;
}

// Null until the capital is known. Callers share the service's object: p_calcuteTotalProfit
// changes its figures in place, while a new answer from the server puts another object here.
std::shared_ptr<const PXMMetaTraderCapitalDTO> PXMMetaTraderACTManager::capitalModel() const { return capitalModel_; }

// Configuration and sign-in changes.

void PXMMetaTraderACTManager::config() {
    // Signed out there is nothing to restore, and reset() also empties the cache of what an
    // earlier user left.
    if (!isLogin()) {
        reset();
        return;
    }
    auto& cache = PXMCacheManager::sharedManager();
    // The cached figures stand in until the server answers; a missing entry leaves the capital
    // unknown instead of zero.
    if (auto capital = cache.objectForType<PXMMetaTraderCapitalDTO>(PXMCacheTypeTradeCapital)) {
        capitalModel_ = std::make_shared<PXMMetaTraderCapitalDTO>(std::move(*capital));
    }
    PositionList restored;
    for (auto& position : cache.arrayForType<PXMMetaTraderPositionDTO>(PXMCacheTypeTradePosition)) {
        restored.push_back(std::make_shared<PXMMetaTraderPositionDTO>(std::move(position)));
    }
    // Goes through the setter, so the symbol index that quotes rely on is built for restored
    // positions too.
    setPositionArray(std::move(restored));
    accountList_ = cache.arrayForType<PXMMetaTraderAccountModel>(PXMCacheTypeTradeAccountList);
    // Only a list the broker gave is cached; an empty one leaves no entry.
    accountListState_ = accountList_.empty() ? AccountListState::asking : AccountListState::known;
    // Totals need both parts. positionArray_ has just been set, so it can be read without a test.
    if (capitalModel_ && !positionArray_->empty()) {
        p_calcuteTotalProfit();
        sendPositionListChanged();
    }
    // Positions wait for the list's answer, because without a usable account no request is sent.
    // When the list was unknown before, onAccountListAnswer has already asked for them and
    // positionTask_ drops this second call. When a cached list had made it known, this is the call
    // that loads them. It runs after a failed answer too, so cached accounts still get their
    // positions.
    getMTAccountList([this](bool, const std::optional<std::string>&) { asyncPositonListOnCompletionBlock(nullptr); });
    getMTOpenUserInfoOnCompletionBlock(nullptr);
    getKycStatusOnCompletionBlock(nullptr);
    p_addTimer();
}

void PXMMetaTraderACTManager::reset() {
    // Raised before anything else: requests, delayed blocks and orders that noted the old number
    // are stale from here on, including the capital waiters run further down.
    ++generation_;
    accountList_.clear();
    accountListState_ = AccountListState::asking;
    capitalModel_.reset();
    // No list at all, as opposed to an empty one, means the positions are not known. The setter
    // also empties the symbol index and the running total.
    setPositionArray(std::nullopt);
    // The identity records are the user's too: the next user must not see them.
    kycInfo_.reset();
    openInfo_.reset();
    // The answers that would clear these flags are now dropped unread, so they are cleared by
    // hand. A flag left set would make the loader ignore each later call, and the next user would
    // never get positions or capital.
    positionTask_ = false;
    positionsLoadFailed_ = false;
    capitalTask_ = false;
    closingOrderIds_.clear();
    forgetOpening();
    // An order waiting for the capital sees the raised generation, takes its loading indicator
    // away and sends nothing.
    runCapitalWaiters();
    if (capitalCacheTimer_) {
        // A delayed write still pending belongs to the user who is leaving, and could otherwise
        // fire after the next one has signed in.
        capitalCacheTimer_->invalidate();
        capitalCacheTimer_.reset();
    }
    if (crossingPause_) {
        // Ends the pause between refetches, so the next user's first crossing is fetched at once.
        crossingPause_->invalidate();
        crossingPause_.reset();
    }
    crossedDuringPause_ = false;
    // The entries are not joined with a user id here, so config() would restore them for whoever
    // signs in next if they stayed.
    auto& cache = PXMCacheManager::sharedManager();
    cache.cacheObject(nullptr, PXMCacheTypeTradeCapital);
    cache.cacheArray(std::vector<PXMMetaTraderPositionDTO>(), PXMCacheTypeTradePosition);
    cache.cacheArray(std::vector<PXMMetaTraderAccountModel>(), PXMCacheTypeTradeAccountList);
    p_removeTimer();
}

void PXMMetaTraderACTManager::handleLoginStateChanged() {
    if (isLogin()) {
        config();
        return;
    }
    reset();
    // The state is already cleared, so listeners receive the signed-out values: no capital and an
    // empty position list.
    delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerCapitalChanged(nullptr); });
    delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenUserInfoChanged(); });
    delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerPositionListChanged(PositionList()); });
    delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenAccountStatusChanged(); });
    delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerCurrentAccountChanged(); });
}

void PXMMetaTraderACTManager::handleAppBecomeActive() {
    if (!isLogin() || currentIsExpiredDemo()) return;
    const uint64_t generation = generation_;
    // The user may sign out during the delay, so the generation is compared again before anything
    // is requested.
    core::dispatchAfter(kBecomeActiveDelayMs, [this, generation] {
        if (isCurrent(generation)) asyncPositionAndCapital();
    });
}

// Loaders.

void PXMMetaTraderACTManager::getMTAccountList(ResultCompletion completion) {
    getMTAccountListWithSendDelegate(true, std::move(completion));
}

// With sendDelegate false the listeners are not told of the new account state here;
// syncOpenInfoAndAccountList uses that to tell them once for several loads.
void PXMMetaTraderACTManager::getMTAccountListWithSendDelegate(bool sendDelegate, ResultCompletion completion) {
    if (!isLogin()) {
        // Answered at once, inside the call, with no message; callers must be ready for their
        // completion to run before this returns.
        if (completion) completion(false, std::nullopt);
        return;
    }
    const uint64_t generation = generation_;
    PXMMetaTraderACTNetwork::getMTAccountListWithClassModel(
        PXMResponseResult::modelClass<PXMMetaTraderAccountModel>(),
        [this, generation, sendDelegate, completion = std::move(completion)](const PXMResponseResult& result) {
            // After a change of user the answer is dropped whole: neither the state nor the
            // completion is touched.
            if (isCurrent(generation)) onAccountListAnswer(result, sendDelegate, completion);
        });
}

// Takes in a new list or keeps the old one, then tells the completion and the listeners. A failed
// load never empties a list that was known; it merely records why an unknown one is still unknown.
void PXMMetaTraderACTManager::onAccountListAnswer(const PXMResponseResult& result, bool sendDelegate,
                                                    const ResultCompletion& completion) {
    // Only a list counts: an object or nothing in its place is a failed load.
    const auto* list = std::get_if<std::vector<PXMResponseResult::Record>>(&result.responseData());
    if (result.isSuccess() && list) {
        // Has to be read before the state becomes known a few lines below, or it would be false
        // each time.
        const bool firstAnswer = !accountListKnown();
        std::vector<PXMMetaTraderAccountModel> accounts;
        for (const auto& account : result.records<PXMMetaTraderAccountModel>()) accounts.push_back(*account);
        accountList_ = std::move(accounts);
        accountListState_ = AccountListState::known;
        PXMCacheManager::sharedManager().cacheArray(accountList_, PXMCacheTypeTradeAccountList);
        // Follows the assignment of accountList_, since the request is made for the account picked
        // from the new list.
        getMTAccountCapitalOnCompletionBlock(nullptr);
        // A list that comes only after failed loads brings its positions
        // with it, as the start's first answer does.
        if (firstAnswer) asyncPositonListOnCompletionBlock(nullptr);
        if (completion) completion(true, std::nullopt);
    } else {
        if (!accountListKnown()) {
            // Refused means that the server itself answered with an error. A local failure, or a
            // success without a list in it, counts as unreachable.
            const bool answered = result.responseCode() != PXMResponseResult::kCodeLocalFailure && !result.isSuccess();
            accountListState_ = answered ? AccountListState::refused : AccountListState::unreachable;
        }
        // A success code with unusable data has no error text of its own, so the network-error
        // text is given instead.
        if (completion) completion(false, result.isSuccess() ? unusableAnswerMessage() : result.responseMessage());
    }
    // An expired demo shows no positions and no capital. This stands outside the branches, so it
    // also applies when the load failed and the list already held is of such an account.
    if (currentIsExpiredDemo()) {
        setPositionArray(std::nullopt);
        capitalModel_.reset();
        sendCapitalChanged();
        sendPositionListChanged();
    }
    if (!sendDelegate) return;
    delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenAccountStatusChanged(); });
    delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerCurrentAccountChanged(); });
}

void PXMMetaTraderACTManager::getMTOpenUserInfoOnCompletionBlock(ResultCompletion completion) {
    getMTOpenUserInfoWithSendDelegate(true, std::move(completion));
}

// Loads the opening information in the same pattern as the account list: a stale answer is
// dropped, a failure keeps the record already held, and the completion runs before the listeners
// are told.
void PXMMetaTraderACTManager::getMTOpenUserInfoWithSendDelegate(bool sendDelegate, ResultCompletion completion) {
    if (!isLogin()) {
        if (completion) completion(false, std::nullopt);
        return;
    }
    const uint64_t generation = generation_;
    PXMMetaTraderACTNetwork::getMTAccountOpenInfoWithClassModel(
        PXMResponseResult::modelClass<PXMMetaTraderOpenACTInfoDTO>(),
        [this, generation, sendDelegate, completion = std::move(completion)](const PXMResponseResult& result) {
            if (!isCurrent(generation)) return;
            const auto record = result.record<PXMMetaTraderOpenACTInfoDTO>();
            // Both parts are needed: a success code without a record leaves nothing to store and
            // is reported as a failure.
            const bool success = result.isSuccess() && record;
            if (success) openInfo_ = *record;
            if (completion) {
                // The server's message is passed on for a real success and for a real failure; the
                // network-error text covers the case between them, success without a record.
                completion(success, success || !result.isSuccess() ? result.responseMessage() : unusableAnswerMessage());
            }
            if (!sendDelegate) return;
            delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenUserInfoChanged(); });
            delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenAccountStatusChanged(); });
        });
}

void PXMMetaTraderACTManager::getKycStatusOnCompletionBlock(ResultCompletion completion) {
    getKycStatusWithSendDelegate(true, std::move(completion));
}

// Loads the identity status that openInfoStatus() reads. A failed load keeps the earlier record,
// so an approved user does not fall back to none because of a bad connection.
void PXMMetaTraderACTManager::getKycStatusWithSendDelegate(bool sendDelegate, ResultCompletion completion) {
    if (!isLogin()) {
        if (completion) completion(false, std::nullopt);
        return;
    }
    const uint64_t generation = generation_;
    PXMMetaTraderACTNetwork::getKycStatusWithModelClass(
        PXMResponseResult::modelClass<PXMKycInfoModel>(),
        [this, generation, sendDelegate, completion = std::move(completion)](const PXMResponseResult& result) {
            if (!isCurrent(generation)) return;
            const auto record = result.record<PXMKycInfoModel>();
            const bool success = result.isSuccess() && record;
            if (success) kycInfo_ = *record;
            if (completion) {
                completion(success, success || !result.isSuccess() ? result.responseMessage() : unusableAnswerMessage());
            }
            if (!sendDelegate) return;
            // Both notices go out after a failure as well, so a listener must read the state and
            // not take the call as proof that something changed.
            delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenUserInfoChanged(); });
            delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenAccountStatusChanged(); });
        });
}

// Reloads the three sources in parallel and tells the listeners once, when the last has answered.
// The separate loads are made silent, as each would otherwise set off its own round of updates.
void PXMMetaTraderACTManager::syncOpenInfoAndAccountList() {
    auto group = std::make_shared<PXMDispatchGroup>();
    const auto leave = [group](bool, const std::optional<std::string>&) { group->leave(); };
    // Entered before each load and not inside its answer, because a loader may call its completion
    // immediately; the leave must always find its enter.
    group->enter();
    getMTOpenUserInfoWithSendDelegate(false, leave);
    group->enter();
    getMTAccountListWithSendDelegate(false, leave);
    group->enter();
    getKycStatusWithSendDelegate(false, leave);
    const uint64_t generation = generation_;
    // Registered after all three enters, so the group cannot count as finished between two loads.
    // It waits for the answers, not for their success.
    group->notify([this, generation] {
        if (!isCurrent(generation)) return;
        delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenUserInfoChanged(); });
        delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenAccountStatusChanged(); });
        delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerCurrentAccountChanged(); });
    });
}

// Tells the user why nothing can be done yet and starts a reload, so that a later attempt may find
// the list known.
void PXMMetaTraderACTManager::tellAccountListUnknown(const std::shared_ptr<ui::ViewController>& controller) {
    // A list still on its way has not failed: the person is told to wait, not to try again.
    const bool stillAsking = accountListState_ == AccountListState::asking;
    const std::string message = BundleEx::localized(stillAsking ? "Trade_Accounts_Loading" : "Trade_Accounts_Unknown");
    // Without a screen that has a view, the message is shown by the variant that needs none.
    if (controller && controller->view()) {
        showHUDMessage(*controller->view(), message);
    } else {
        showHUDMessage(message);
    }
    syncOpenInfoAndAccountList();
}

// Loads the capital of the current account, one request at a time. capitalTask_ doubles as the
// sign that a request is in flight: whenCapitalAnswered reads it after calling here to learn
// whether there is an answer to wait for.
void PXMMetaTraderACTManager::getMTAccountCapitalOnCompletionBlock(CapitalCompletion completion) {
    if (capitalTask_) return;
    if (!hasAccount()) {
        if (completion) completion(false);
        return;
    }
    if (currentIsExpiredDemo()) return;
    // Set before the request is made, so an answer that came immediately would still be the one to
    // clear it.
    capitalTask_ = true;
    const uint64_t generation = generation_;
    PXMMetaTraderACTNetwork::getMTAccountCapital(
        currentAccount()->accountId, PXMResponseResult::modelClass<PXMMetaTraderCapitalDTO>(),
        [this, generation, completion = std::move(completion)](const PXMResponseResult& result) {
            if (isCurrent(generation)) onCapitalAnswer(result, completion);
        });
}

// Stores the server's capital, or keeps the last known one after a failure, and then releases
// those who waited. Listeners are told in both cases.
void PXMMetaTraderACTManager::onCapitalAnswer(const PXMResponseResult& result, const CapitalCompletion& completion) {
    const auto record = result.record<PXMMetaTraderCapitalDTO>();
    const bool success = result.isSuccess() && record;
    // The server's own figures; the next quote, tick or positions load works them out again.
    if (success) capitalModel_ = std::make_shared<PXMMetaTraderCapitalDTO>(*record);
    if (completion) completion(success);
    sendCapitalChanged();
    // Cleared before the waiters run, so a waiter that needs the capital again can start a new
    // request instead of joining one that has ended.
    capitalTask_ = false;
    runCapitalWaiters();
}

void PXMMetaTraderACTManager::runCapitalWaiters() {
    // The list is taken out before it is walked: a waiter that queues another block then adds to
    // the member and does not disturb this loop.
    auto waiters = std::move(capitalWaiters_);
    capitalWaiters_.clear();
    for (const auto& waiter : waiters) waiter();
}

// Loads the open positions, one request at a time. With no usable account, or an expired demo, the
// completion gets no list, which differs from an empty list of positions.
void PXMMetaTraderACTManager::asyncPositonListOnCompletionBlock(PositionsCompletion completion) {
    if (positionTask_) return;
    if (!hasAccount() || currentIsExpiredDemo()) {
        if (completion) completion(std::nullopt);
        return;
    }
    positionTask_ = true;
    const uint64_t generation = generation_;
    PXMMetaTraderQueryNetwork::getHoldPositionListWithModelClass(
        PXMResponseResult::modelClass<PXMMetaTraderPositionDTO>(),
        [this, generation, completion = std::move(completion)](const PXMResponseResult& result) {
            if (isCurrent(generation)) onPositionsAnswer(result, completion);
        });
}

void PXMMetaTraderACTManager::onPositionsAnswer(const PXMResponseResult& result,
                                                  const PositionsCompletion& completion) {
    positionTask_ = false;
    const auto* list = std::get_if<std::vector<PXMResponseResult::Record>>(&result.responseData());
    // A success without a list is a failed load too; read as an empty list, it would make the
    // user's open positions vanish from the screen.
    positionsLoadFailed_ = !(result.isSuccess() && list);
    if (!positionsLoadFailed_) {
        PositionList positions;
        std::vector<PXMMetaTraderPositionDTO> cached;
        for (const auto& position : result.records<PXMMetaTraderPositionDTO>()) {
            // The service keeps its own changeable objects, which quotes update in place, while
            // the cache receives plain copies of what the server sent.
            positions.push_back(std::make_shared<PXMMetaTraderPositionDTO>(*position));
            cached.push_back(*position);
        }
        setPositionArray(std::move(positions));
        PXMCacheManager::sharedManager().cacheArray(cached, PXMCacheTypeTradePosition);
        // Follows setPositionArray, which has discarded the old running total; equity and free
        // margin are then worked out from the new positions.
        p_calcuteTotalProfit();
    }
    // After a failure this is the list held before; positionsLoadFailed_ tells the two cases
    // apart.
    if (completion) completion(positionArray_);
    sendPositionListChanged();
}

// Each loader ignores the call while its own request is in flight, so this may be called as often
// as needed without piling up requests.
void PXMMetaTraderACTManager::asyncPositionAndCapital() {
    if (currentIsExpiredDemo()) return;
    asyncPositonListOnCompletionBlock(nullptr);
    getMTAccountCapitalOnCompletionBlock(nullptr);
}

void PXMMetaTraderACTManager::openMTAccountWithLiveStatus(bool live, const std::optional<std::string>& leverage,
                                                          OpenCompletion completion) {
    const uint64_t generation = generation_;
    PXMMetaTraderACTNetwork::openMTAccountWithLiveStatus(
        live ? PXMMetaTraderAccountModel::kAccountTypeLive : PXMMetaTraderAccountModel::kAccountTypeDemo, leverage,
        PXMMetaTraderACTNetwork::ModelClass(),
        [this, generation, completion = std::move(completion)](const PXMResponseResult& result) {
            // Reloads the list for the user who asked. The completion below runs even after a
            // change of user, so the caller always learns the outcome.
            if (result.isSuccess() && isCurrent(generation)) getMTAccountList(nullptr);
            if (completion) completion(result);
            delegates_.invokeLater([](Delegate& delegate) { delegate.onMTAccountManagerOpenUserInfoChanged(); });
        });
}

// Local changes of positions.

void PXMMetaTraderACTManager::removePosition(const PXMMetaTraderPositionDTO& position) {
    // Takes a position off the list locally, without waiting for the next positions load to show
    // it.
    if (!positionArray_) return;
    PositionList kept;
    for (const auto& held : *positionArray_) {
        if (held->orderId != position.orderId) kept.push_back(held);
    }
    // Same size means that no position had this id; nothing is recalculated or announced.
    if (kept.size() == positionArray_->size()) return;
    // A new list is set instead of erasing from the old one, because the symbol index stores row
    // numbers: once row 0 is removed, the former row 1 becomes row 0 and the index must be
    // rebuilt.
    setPositionArray(std::move(kept));
    p_calcuteTotalProfit();
    // The margin in use is the server's figure and cannot be worked out from the list, so it is
    // asked for again.
    getMTAccountCapitalOnCompletionBlock(nullptr);
    sendPositionListChanged();
}

// Applies a change of lots, stop loss or take profit to the held position. The object is edited in
// place: its symbol and row stay as they were, so the index remains valid. An unknown id changes
// nothing.
void PXMMetaTraderACTManager::updatePosition(int64_t orderId, const std::string& lots, const std::string& sl,
                                             const std::string& tp) {
    if (!positionArray_) return;
    for (const auto& position : *positionArray_) {
        if (position->orderId != orderId) continue;
        position->sl = sl;
        position->tp = tp;
        // New lots change the profit and the margin, which new levels alone do not. The comparison
        // is of texts, so 0.1 against 0.10 also counts as a change and costs one more calculation
        // and request.
        if (position->volume != lots) {
            position->volume = lots;
            position->calcute();
            getMTAccountCapitalOnCompletionBlock(nullptr);
        }
        p_calcuteTotalProfit();
        sendPositionListChanged();
        return;
    }
}

// Quotes and exchange rates.

void PXMMetaTraderACTManager::socket_onReceivedLatestQuotation(const PXMLatestMarketDTO& quote) {
    // Quotes for symbols without a position end at this lookup and reach neither the totals nor
    // the listeners.
    const auto onSymbol = positionsBySymbol_.find(quote.s);
    if (onSymbol == positionsBySymbol_.end()) return;
    const Repriced& repriced = onSymbol->second;
    bool crossed = false;
    // Read once for all the positions on the symbol.
    const QuotePrices prices(quote.a, quote.b);
    for (const auto& position : repriced.positions) {
        position->syncQuote(prices);
        // Gathered over all the positions, so a quote that takes several of them past their levels
        // leads to one refetch.
        if (position->isExceedSLTP()) crossed = true;
    }
    // Passing the changed rows lets the sum be adjusted for these positions alone, and the cache
    // write is delayed because quotes come in quick succession.
    p_calcuteTotalProfit(CacheWrite::soon, &repriced);
    // The server closes a position at its stop loss or take profit: fetch the outcome now.
    if (crossed) refetchAfterCrossing();
}

void PXMMetaTraderACTManager::refetchAfterCrossing() {
    // A feed whose quotes stay beyond a level would otherwise ask on every
    // quote: one refetch, then at most one more a second while they go on.
    if (crossingPause_) {
        // Remembered for the end of the pause, so a crossing seen meanwhile is fetched late
        // instead of lost.
        crossedDuringPause_ = true;
        return;
    }
    // For example, a crossing at 0 s fetches at once, those at 0.2 s and 0.5 s merely set the
    // flag, and the end of the pause at 1 s fetches once more and starts another pause. A pause
    // without a crossing ends the chain.
    p_handlerTimer();
    crossingPause_ = core::Timer::schedule(kCrossingRefetchIntervalMs, false, [this](core::Timer&) {
        // Must come before the call below, which would otherwise find the pause still in place and
        // set the flag without fetching.
        crossingPause_.reset();
        if (!crossedDuringPause_) return;
        crossedDuringPause_ = false;
        refetchAfterCrossing();
    });
}

// Converts again the profit of each position whose profit currency the rate is for. Unlike a quote
// this can touch several symbols, so the whole list is searched.
void PXMMetaTraderACTManager::socket_onReceivedLatestRate(const PXMLatestRateDTO& rate) {
    if (!positionArray_ || positionArray_->empty()) return;
    Repriced repriced;
    for (std::size_t row = 0; row < positionArray_->size(); ++row) {
        const auto& position = (*positionArray_)[row];
        if (position->profitCurrency != rate.c) continue;
        position->syncProfitRateWithAskRate(rate.a, rate.b);
        // Position and row are added together, keeping the two lists in step as setPositionArray
        // does for the symbol index.
        repriced.positions.push_back(position);
        repriced.rows.push_back(row);
    }
    // A rate that concerns no held position causes no calculation and no notice.
    if (!repriced.positions.empty()) p_calcuteTotalProfit(CacheWrite::soon, &repriced);
}

// The one way to replace the list, since the symbol index and the running total are derived from
// it and must change along with it. No value means unknown positions, an empty list means none
// open.
void PXMMetaTraderACTManager::setPositionArray(std::optional<PositionList> positions) {
    positionArray_ = std::move(positions);
    positionsBySymbol_.clear();
    // Another list is counted whole on its first sum.
    floatProfitTotal_ = PXMFloatingProfitTotal();
    if (!positionArray_) return;
    for (std::size_t row = 0; row < positionArray_->size(); ++row) {
        const auto& position = (*positionArray_)[row];
        // With the symbols A, B, A the index holds rows 0 and 2 for A and row 1 for B, so a quote
        // for A reaches its positions without a search.
        Repriced& onSymbol = positionsBySymbol_[position->symbol];
        onSymbol.positions.push_back(position);
        onSymbol.rows.push_back(row);
    }
}

// Totals.

void PXMMetaTraderACTManager::p_calcuteTotalProfit(CacheWrite write, const Repriced* repriced) {
    // Kept up by the positions whose profit changed: a quote re-prices a few of many.
    Decimal floatProfitLoss;
    // Without a list the floating profit is zero, and equity is then balance plus credit.
    if (positionArray_) {
        floatProfitLoss = repriced ? floatProfitTotal_.sumOfChanged(*positionArray_, repriced->rows)
                                   : floatProfitTotal_.sumOf(*positionArray_);
    }
    if (capitalModel_) {
        auto& capital = *capitalModel_;
        // With a balance of 1000, a credit of 100 and a floating loss of 50, equity is 1050. A
        // margin of 200 leaves 850 free and gives a level of 1050 / 200 * 100 = 525.00.
        const Decimal equity = amountOf(capital.balance).add(amountOf(capital.creadit)).add(floatProfitLoss);
        const Decimal margin = amountOf(capital.margin);
        std::string marginLevel = "0";
        // Divided out only above zero: no division by a zero or negative margin.
        if (!margin.isZero() && !margin.isNegative()) {
            marginLevel = equity.divide(margin).multiply(Decimal::hundred()).toFixedString(2);
        }
        // Written into the shared capital object, which p_checkMargin reads, so an order is tested
        // against the latest quotes and not against the last server answer. Balance, credit and
        // margin stay the server's.
        capital.equity = equity.toPlainString();
        capital.freeMargin = equity.subtract(margin).toPlainString();
        capital.floatProfitLoss = floatProfitLoss.toPlainString();
        capital.marginLevel = std::move(marginLevel);
    }
    // Without a capital there is nothing to save up for a later write, so the cached entry is
    // brought in line at once.
    if (write == CacheWrite::now || !capitalModel_) {
        writeCapitalCache();
    } else if (!capitalCacheTimer_) {
        capitalCacheTimer_ =
            core::Timer::schedule(kCapitalCacheDelayMs, false, [this](core::Timer&) { writeCapitalCache(); });
    }
    // One delivery for the whole quote: each re-priced position, then the capital.
    PositionList positions = repriced ? repriced->positions : PositionList();
    // The positions are moved into the block, since repriced may be a local of the caller that is
    // gone by the time of delivery.
    delegates_.invokeLater([positions = std::move(positions), capital = capitalModel()](Delegate& delegate) {
        if (!positions.empty()) delegate.onMTAccountManagerPositionsChanged(positions);
        delegate.onMTAccountManagerCapitalChanged(capital);
    });
}

void PXMMetaTraderACTManager::writeCapitalCache() {
    // Drops a pending delayed write, which this one makes needless. When the timer itself brought
    // us here, clearing it lets the next quote schedule a new write.
    if (capitalCacheTimer_) {
        capitalCacheTimer_->invalidate();
        capitalCacheTimer_.reset();
    }
    // With no capital the pointer is null, the same value that reset() passes to clear the entry.
    PXMCacheManager::sharedManager().cacheObject(capitalModel_.get(), PXMCacheTypeTradeCapital);
}

void PXMMetaTraderACTManager::sendCapitalChanged() {
    // The block shares the capital object, so it stays alive until delivery even if a new answer
    // or a reset replaces the member first.
    std::shared_ptr<const PXMMetaTraderCapitalDTO> capital = capitalModel_;
    delegates_.invokeLater([capital](Delegate& delegate) { delegate.onMTAccountManagerCapitalChanged(capital); });
}

void PXMMetaTraderACTManager::sendPositionListChanged() {
    delegates_.invokeLater(
        [positions = positionArray_](Delegate& delegate) { delegate.onMTAccountManagerPositionListChanged(positions); });
}

// Refresh.

void PXMMetaTraderACTManager::p_handlerTimer() {
    if (!hasAccount()) return;
    asyncPositionAndCapital();
    // Recalculates from the data already held without waiting for the two requests; their answers
    // bring their own updates.
    p_calcuteTotalProfit();
}

void PXMMetaTraderACTManager::p_addTimer() {
    // config() may run more than once for a signed-in user, and a second repeating timer would
    // double the requests.
    if (timer_) return;
    timer_ = core::Timer::schedule(kRefreshIntervalMs, true, [this](core::Timer&) { p_handlerTimer(); });
}

void PXMMetaTraderACTManager::p_removeTimer() {
    // Called by both reset() and the destructor, so finding no timer is normal. Clearing the
    // member lets p_addTimer start a new one at the next sign-in.
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
}
