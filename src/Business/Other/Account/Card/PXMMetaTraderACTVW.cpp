/*
 * Keeps one account card as the container's content and replaces it when the state behind it
 * changes. The service's callbacks and the user-record notification all end in
 * applyServiceStatus(), which feeds setStyle(); that compares four values with those applied last
 * and calls setupView() on a difference. setupView() gets a card from chooseCard(), swaps it in,
 * takes over its size and then tells the host. The status is kept in fields, while the current
 * account is read from the service at the moment a card is chosen.
 */
#include "Business/Other/Account/Card/PXMMetaTraderACTVW.h"

#include "Business/Other/Account/Card/PXMMetaTraderDemoACTCDVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderDemoAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveACTCDVW.h"
#include "Business/Other/Account/Card/PXMMetaTraderLiveAccountExpiredCard.h"
#include "Business/Other/Account/Card/PXMMetaTraderNoneACTCDVW.h"
#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "core/WeakSelf.h"
#include "ui/controller/NavigationController.h"

std::shared_ptr<PXMMetaTraderACTVW> PXMMetaTraderACTVW::initWithNavController(
    const std::shared_ptr<ui::NavigationController>& navController) {
    auto container = std::make_shared<PXMMetaTraderACTVW>(Key{});
    container->navController_ = navController;
    auto& service = PXMMetaTraderACTManager::shardManager();
    // The fields have to be filled before setupView(), because chooseCard() reads them; with
    // accountsKnown_ still false it would return no card.
    container->style_ = service.status();
    container->openInfoStyle_ = service.openInfoStatus();
    container->accountsKnown_ = service.accountListKnown();
    container->setupView();
    service.addDelegate(container);
    container->userInfoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr,
        core::weakCallback(container.get(),
                           [](PXMMetaTraderACTVW& self, const core::Notification&) { self.applyServiceStatus(); }));
    return container;
}

// Removal goes by raw pointer: during destruction a shared pointer to this object can no longer be
// obtained.
PXMMetaTraderACTVW::~PXMMetaTraderACTVW() { PXMMetaTraderACTManager::shardManager().removeDelegate(this); }

bool PXMMetaTraderACTVW::userDemoSwitch() {
    const auto& user = PXMUserManager::sharedManager().user();
    return user && user->u_demoSwitch();
}

void PXMMetaTraderACTVW::setStyle(int64_t style, int64_t openInfoStyle) {
    // These two are read here rather than passed in, so a caller that hands over an unchanged
    // status can still cause a rebuild.
    const bool demoSwitch = userDemoSwitch();
    const bool accountsKnown = PXMMetaTraderACTManager::shardManager().accountListKnown();
    if (style == style_ && openInfoStyle == openInfoStyle_ && demoSwitch == demoSwitch_ &&
        accountsKnown == accountsKnown_) {
        return;
    }
    style_ = style;
    openInfoStyle_ = openInfoStyle;
    demoSwitch_ = demoSwitch;
    accountsKnown_ = accountsKnown;
    setupView();
}

std::shared_ptr<PXMMetaTraderBaseACTCDVW> PXMMetaTraderACTVW::chooseCard() {
    // Accounts the broker has not told yet get no card: the no-account one would offer to open one.
    if (!accountsKnown_) return nullptr;
    const auto account = PXMMetaTraderACTManager::shardManager().currentAccount();
    // Milliseconds, like kExpiringMs; 0 also stands for no account at all.
    const int64_t left = account ? account->timeLeftBeforeExpire : 0;
    const bool expired = account && account->expired;
    switch (style_) {
        case PXMMetaTraderACTManager::kStatusNone: return noneCard();
        case PXMMetaTraderACTManager::kStatusDemoOnly:
            // Nine days left are 777,600,000 ms, below 864,000,000, and give the expiring card;
            // exactly ten days give the ordinary one. A time of 0, and so a missing account,
            // counts as expiring here.
            if (expired || left < kExpiringMs) {
                return PXMMetaTraderBaseACTCDVW::create<PXMMetaTraderDemoAccountExpiredCard>();
            }
            return PXMMetaTraderBaseACTCDVW::create<PXMMetaTraderDemoACTCDVW>();
        case PXMMetaTraderACTManager::kStatusLive:
            if (!account) return nullptr;
            // Unlike the demo case, a time left of 0 does not count as expiring for a live status;
            // only the expired flag or a nonzero time under ten days does.
            if (expired || (left != 0 && left < kExpiringMs)) {
                return PXMMetaTraderBaseACTCDVW::create<PXMMetaTraderLiveAccountExpiredCard>();
            }
            return PXMMetaTraderBaseACTCDVW::create<PXMMetaTraderLiveACTCDVW>();
        default: return nullptr;
    }
}

std::shared_ptr<PXMMetaTraderBaseACTCDVW> PXMMetaTraderACTVW::noneCard() {
    auto card = PXMMetaTraderBaseACTCDVW::create<PXMMetaTraderNoneACTCDVW>();
    // The container owns the card and the card owns these callbacks, so they refer to the
    // container weakly; a strong reference would close a cycle and keep both alive.
    card->setOnDemoTapBlock(core::weakCallback(this, [](PXMMetaTraderACTVW& self) { self.p_openDemoAccount(); }));
    card->setOnLiveTapBlock(core::weakCallback(this, [](PXMMetaTraderACTVW& self) { self.p_checkOpenLiveAccount(); }));
    return card;
}

void PXMMetaTraderACTVW::setupView() {
    auto card = chooseCard();
    if (contentView_) contentView_->removeFromSuperview();
    contentView_ = card;
    if (card) {
        addSubview(card);
        // The card must have its final size by now. create() runs the construction hook before it
        // returns, and that is where a card sizes itself.
        setFrame({0, 0, card->bounds().width(), card->bounds().height()});
    } else {
        setFrame({});
    }
    // Comes last, so that a host reading contentView() or the container's frame inside the block
    // finds the new values.
    if (onStatusStyleChangeBlock_) onStatusStyleChangeBlock_(card);
}

void PXMMetaTraderACTVW::p_openDemoAccount() {
    PXMMetaTraderACTManager::shardManager().doOpenDemoAccountOnController(navController_.lock());
}

void PXMMetaTraderACTVW::p_checkOpenLiveAccount() {
    PXMMetaTraderACTManager::shardManager().doOpenLiveAccoutOnController(navController_.lock());
}

void PXMMetaTraderACTVW::applyServiceStatus() {
    const auto& service = PXMMetaTraderACTManager::shardManager();
    setStyle(service.status(), service.openInfoStatus());
}

void PXMMetaTraderACTVW::onMTAccountManagerOpenUserInfoChanged() { applyServiceStatus(); }

void PXMMetaTraderACTVW::onMTAccountManagerOpenAccountStatusChanged() { applyServiceStatus(); }
