/*
 * Keeps one current introducer card and hands it to the registered views. A sign-in change, a
 * closed card, a changed account status and reset all lead to requestModel, which waits for the
 * bonus info and then chooses a card from it and the account state. A change of capital takes a
 * shorter path and only renews or removes an open-position card. Both paths end in setModel, the
 * one place here that stores the card, passes it to the views and posts the update.
 */
#include "Business/Home/Manager/PXMCommonIntroducerManager.h"

#include "Business/Base/PXMAlertAction.h"
#include "Business/Base/PXMAlertVW.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerModel.h"
#include "Business/Home/VW/introducer/PXMCommonIntroducerVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Other/Account/PXMMetaTraderAccountModel.h"
#include "Business/Other/Account/PXMMetaTraderCapitalDTO.h"
#include "Business/User/DTO/PXMWelcomeBonusInfoModel.h"
#include "Business/User/Manager/PXMBonusInfoManager.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Decimal.h"
#include "Info/BundleEx.h"
#include "Util/CommonKit.h"
#include "core/RunLoop.h"
#include "ui/controller/NavigationController.h"
#include "ui/controller/ViewController.h"

namespace {

constexpr unsigned kIntroducerAlertClose = 0;
constexpr unsigned kIntroducerAlertOpen = 1;

}  // namespace

PXMCommonIntroducerManager& PXMCommonIntroducerManager::shared() {
    // Held by a shared pointer: the trading-account service keeps its delegates weakly.
    static const std::shared_ptr<PXMCommonIntroducerManager> manager = [] {
        auto made = std::make_shared<PXMCommonIntroducerManager>();
        PXMMetaTraderACTManager::shardManager().addDelegate(made);
        return made;
    }();
    // The comma expression gives the initializer a value, so start runs once, on the first call of
    // shared, when the manager already exists and is registered as a delegate. Later calls only
    // return it.
    static const bool started = (manager->start(), true);
    (void)started;
    return *manager;
}

void PXMCommonIntroducerManager::start() {
    auto& center = core::NotificationCenter::defaultCenter();
    // The observers capture a bare this, which relies on the static pointer in shared to keep the
    // manager alive until the program ends.
    loginObserver_ = center.addObserver(PXMUserManager::kUserLoginStateChangeNotification, nullptr,
                                        [this](const core::Notification&) { requestModel(); });
    closeObserver_ = center.addObserver(kIntroducerCloseNotification, nullptr,
                                        [this](const core::Notification&) { requestModel(); });
    // Asks for the first card right away, without waiting for a notification.
    requestModel();
}

// The view gets the current card at once, which may be null while no answer has come, and later
// cards through setModel. The list is not checked for duplicates, so a view is to be added once;
// it stays listed until reset.
void PXMCommonIntroducerManager::addView(const std::shared_ptr<PXMCommonIntroducerVW>& view) {
    auto& manager = shared();
    view->setModel(manager.model_);
    manager.views_.push_back(view);
}

void PXMCommonIntroducerManager::showRegisterSuccessAlert() {
    // The card is read when the alert is due: right after sign-up the card
    // may still be on its way.
    core::dispatchAfter(kRegisterSuccessAlertDelayMs, [] {
        const auto card = shared().model_;
        // Only a card that invites to open a live account leads to the alert; with no card, or one
        // of another type, nothing is shown.
        if (!card || card->type != PXMCommonIntroducerModel::kTypeOpenLive) return;
        const auto host = CommonKit::currentViewController();
        // Held weakly so that the alert's action does not keep the controller alive. If it is gone
        // by the time of the tap, the current navigation controller is used instead.
        const std::weak_ptr<ui::ViewController> weakHost = host;
        const auto alert = PXMAlertVW::viewWithTitle(
            card->title, card->content,
            {PXMAlertAction::actionWithTitle(BundleEx::localized("First_Deposit_Later"), kIntroducerAlertClose),
             PXMAlertAction::actionWithTitle(BundleEx::localized("Btn_Open"), kIntroducerAlertOpen, [weakHost] {
                 const auto shown = weakHost.lock();
                 PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(
                     shown ? shown->navigationController() : CommonKit::currentNavigationViewController());
             })});
        alert->showAlertViewStyleOnParentController(host);
    });
}

// The views are dropped before the request, so its answer reaches only views added afterwards. The
// stored card is not cleared here; it stays until the answer replaces it.
void PXMCommonIntroducerManager::reset() {
    auto& manager = shared();
    manager.views_.clear();
    manager.requestModel();
}

// The card is stored first and the notification posted last, so an observer that reacts to it
// finds the manager and its views already on the new card. A null card is passed on like any other
// and means that there is none.
void PXMCommonIntroducerManager::setModel(std::shared_ptr<PXMCommonIntroducerModel> model) {
    model_ = std::move(model);
    for (const auto& view : views_) view->setModel(model_);
    core::NotificationCenter::defaultCenter().post(kIntroducerUpdateNotification);
}

void PXMCommonIntroducerManager::requestModel() {
    auto& bonus = PXMBonusInfoManager::sharedManager();
    // Account, capital and sign-in state are read inside the completion, so the card matches the
    // moment of the answer and not that of the request.
    bonus.getBonusWithCompletion([this] {
        const auto info = PXMBonusInfoManager::sharedManager().bonusInfoModel();
        // Without bonus info the current card stays as it is, and no update is posted.
        if (!info) return;
        auto& service = PXMMetaTraderACTManager::shardManager();
        const auto account = service.currentAccount();
        const auto capital = service.capitalModel();
        PXMCommonIntroducerModel::State state;
        state.signedIn = PXMUserManager::sharedManager().isLogin();
        // Handed over separately because liveAccount is false both for an account of another type
        // and for no account at all; this flag tells whether the list is known yet.
        state.accountsKnown = service.accountListKnown();
        state.liveAccount = account && account->accountType == PXMMetaTraderAccountModel::kAccountTypeLive;
        state.cashBonusBalance = capital ? capital->cashBonusBalance : std::nullopt;
        setModel(PXMCommonIntroducerModel::modelForState(state, *info));
    });
}

void PXMCommonIntroducerManager::onMTAccountManagerOpenAccountStatusChanged() { requestModel(); }

void PXMCommonIntroducerManager::onMTAccountManagerCapitalChanged(
    const std::shared_ptr<const PXMMetaTraderCapitalDTO>& capital) {
    // Any other card is left alone here, and so is the state without a card: a change of capital
    // never brings up a new one.
    if (!model_ || model_->type != PXMCommonIntroducerModel::kTypeOpenPosition) return;
    const auto balance = capital ? capital->cashBonusBalance : std::nullopt;
    // A balance such as "25.00" gives a fresh card with that amount. A missing balance, or one not
    // above zero, gives null, which takes the card away from the views.
    setModel(balance && isAboveZeroDecimalText(*balance) ? PXMCommonIntroducerModel::openPositionModel(*balance)
                                                         : nullptr);
}
