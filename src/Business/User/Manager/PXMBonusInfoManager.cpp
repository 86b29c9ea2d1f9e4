#include "Business/User/Manager/PXMBonusInfoManager.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Request/PXMResponseResult.h"

PXMBonusInfoManager& PXMBonusInfoManager::sharedManager() {
    static PXMBonusInfoManager manager;
    return manager;
}

PXMBonusInfoManager::PXMBonusInfoManager() : owner_(signedInUser()) {
    auto& center = core::NotificationCenter::defaultCenter();
    const auto changed = [this](const core::Notification&) { signedInUserMayHaveChanged(); };
    loginObserver_ = center.addObserver(PXMUserManager::kUserLoginStateChangeNotification, nullptr, changed);
    // A renewal can bring another user without a sign-out between.
    userObserver_ = center.addObserver(PXMUserManager::kUserInfoChangeNotification, nullptr, changed);
    getBonusWithCompletion(nullptr);
}

std::optional<std::string> PXMBonusInfoManager::signedInUser() {
    const auto& session = PXMUserManager::sharedManager();
    if (!session.isLogin()) return std::nullopt;
    const auto& user = session.user();
    return user && user->userId ? *user->userId : std::string();
}

void PXMBonusInfoManager::signedInUserMayHaveChanged() {
    const auto now = signedInUser();
    // The record of a user who has just signed in names the same person as the session did before.
    const bool sameUser = now == owner_ || (owner_ && owner_->empty() && now);
    owner_ = now;
    if (sameUser) return;
    ++generation_;
    bonusInfoModel_.reset();
    getBonusWithCompletion(nullptr);
}

void PXMBonusInfoManager::getBonusWithCompletion(std::function<void()> completion) {
    const uint64_t generation = generation_;
    PXMUserNetwork::getWelcomeBonusInfoWithClass(
        PXMResponseResult::modelClass<PXMWelcomeBonusInfoModel>(), false,
        [this, generation, completion = std::move(completion)](const PXMResponseResult& result) {
            auto model = result.record<PXMWelcomeBonusInfoModel>();
            if (generation == generation_ && result.isSuccess() && model) bonusInfoModel_ = std::move(model);
            if (completion) completion();
        });
}
