#include "Business/Other/Account/PXMMetaTraderACTManager.h"

#include "Business/User/Manager/PXMUserManager.h"

PXMMetaTraderACTManager& PXMMetaTraderACTManager::shardManager() {
    static PXMMetaTraderACTManager manager;
    return manager;
}

PXMMetaTraderACTManager::PXMMetaTraderACTManager() {
    loginObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserLoginStateChangeNotification, nullptr, [this](const core::Notification&) { config(); });
}

void PXMMetaTraderACTManager::config() {
    // The account list, capital and positions come with the trading-account
    // endpoints; signed out, the accounts of the last user are forgotten.
    if (!PXMUserManager::sharedManager().isLogin()) reset();
}

void PXMMetaTraderACTManager::reset() {
    openInfoStatus_ = 0;
    if (!liveAccount_ && !demoAccount_) return;
    updateAccounts(std::nullopt, std::nullopt);
}

std::optional<PXMMetaTraderAccountModel> PXMMetaTraderACTManager::currentAccount() const {
    if (liveAccount_ && liveAccount_->isUsable()) return liveAccount_;
    if (demoAccount_ && demoAccount_->isUsable()) return demoAccount_;
    return std::nullopt;
}

void PXMMetaTraderACTManager::updateAccounts(std::optional<PXMMetaTraderAccountModel> live,
                                             std::optional<PXMMetaTraderAccountModel> demo) {
    liveAccount_ = std::move(live);
    demoAccount_ = std::move(demo);
    // Which of the two an account is follows from where it is held.
    if (liveAccount_) liveAccount_->accountType = kAccountTypeLive;
    if (demoAccount_) demoAccount_->accountType = kAccountTypeDemo;
    delegates_.invokeLater([](PXMMetaTraderACTManagerProtocol& delegate) {
        delegate.onMTAccountManagerCurrentAccountChanged();
        delegate.onMTAccountManagerOpenAccountStatusChanged();
    });
}
