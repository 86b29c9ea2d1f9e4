#include "Business/User/Manager/PXMUserManager.h"

#include "Business/User/Menu/PXMCommonMenuManager.h"

#include "Business/Other/Follow/Network/PXMMasterNetwork.h"
#include "Business/Other/Message/Network/PXMCorrespondenceNetwork.h"
#include "Business/User/Coupon/Network/PXMCouponsNetwork.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "Info/KeyChainManager.h"
#include "Info/PXMCacheManager.h"
#include "Info/PXMKeychainCache.h"
#include "Request/PXMResponseResult.h"
#include "Util/PXMDispatchGroup.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "net/HttpTask.h"
#include "sdk/LiveChat.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUserManagerLogTag = "session";

// The refreshed token: the answer's data itself or its "token".
std::optional<std::string> refreshedToken(const Json& data) {
    if (data.is_string()) return data.get<std::string>();
    if (data.is_object() && data.contains("token") && data["token"].is_string())
        return data["token"].get<std::string>();
    return std::nullopt;
}

bool truthValue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return value == "true" || value == "1";
    return false;
}

// What the three answers of a user refresh bring; each starts from what the
// current record holds, so that a failed answer keeps it.
struct RefreshSlots {
    std::optional<std::string> token;  // of the session the refresh is for
    std::shared_ptr<const PXMUserDTO> record;
    std::optional<PXMMyMasterDTO> geniusInfo;
    bool vip = false;
    bool trial = false;
    double trialEndTime = 0;
};

void readVipAnswer(const PXMResponseResult& result, RefreshSlots& slots) {
    const Json* data = result.rawData();
    if (!result.isSuccess() || !data || !data->is_object()) return;
    slots.vip = truthValue(data->value("vip", Json()));
    slots.trial = truthValue(data->value("trial", Json()));
    const Json end = data->value("trialEndTime", Json());
    slots.trialEndTime = end.is_number() ? end.get<double>() / 1000 : 0;
}

// Both stores of per-user data (files and keychain) drop what another user left.
void tellStoresSignedInUser(const std::optional<std::string>& userId) {
    PXMCacheManager::sharedManager().onSignedInUserChanged(userId);
    PXMKeychainCache::onSignedInUserChanged(userId);
}

void tellSignedInUser(const std::shared_ptr<const PXMUserDTO>& user) {
    if (user && user->userId && !user->userId->empty()) tellStoresSignedInUser(user->userId);
}

// The same record: both none, or fields that read the same.
bool sameUserRecord(const std::shared_ptr<const PXMUserDTO>& held, const std::shared_ptr<const PXMUserDTO>& next) {
    if (!held || !next) return held == next;
    return held == next || held->toJSONObject() == next->toJSONObject();
}

}  // namespace

PXMUserManager& PXMUserManager::sharedManager() {
    static PXMUserManager& manager = []() -> PXMUserManager& {
        static PXMUserManager instance;
        PXMBaseNetwork::setRequestSession(&instance);
        return instance;
    }();
    return manager;
}

PXMUserManager::PXMUserManager() { restoreStoredSession(); }

PXMUserManager::~PXMUserManager() = default;

void PXMUserManager::restoreStoredSession() {
    auto& defaults = core::UserDefaults::standard();
    token_ = KeyChainManager::load(kUserToken);
    const auto olderToken = defaults.stringForKey(kUserToken);
    if (!token_ && olderToken && !olderToken->empty()) {
        token_ = olderToken;
        KeyChainManager::save(kUserToken, *olderToken);
    }
    // Never left in the clear once the keychain has it.
    if (olderToken && token_) defaults.removeObjectForKey(kUserToken);
    if (token_ && token_->empty()) token_.reset();

    if (!token_) {
        // Nobody is signed in: no one's records may show.
        tellStoresSignedInUser(std::nullopt);
        return;
    }
    if (auto cached = PXMCacheManager::sharedManager().objectForType<PXMUserDTO>(PXMCacheTypeMineUserInfo)) {
        user_ = std::make_shared<const PXMUserDTO>(std::move(*cached));
    }
    tellSignedInUser(user_);
}

bool PXMUserManager::updateToken(const std::string& token) {
    if (token.empty()) return false;
    const bool began = !isLogin();
    token_ = token;
    KeyChainManager::save(kUserToken, token);
    if (began) core::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    updateUserInfoOnCompletionBlock(nullptr);
    checkHasUnReadMessageAndNotice();
    return true;
}

bool PXMUserManager::signInWithToken(const std::string& token) {
    if (token.empty()) return false;
    // A token tells nothing of whose it is: any other one may be another user's.
    if (isLogin() && token_ != token) logout();
    return updateToken(token);
}

void PXMUserManager::onUpdateToken(const Json& value) {
    if (value.is_string()) updateToken(value.get<std::string>());
}

void PXMUserManager::logout() {
    // Answers still on their way belong to the user who is leaving.
    for (auto* task : {&messageTask_, &couponTask_}) {
        if (*task) (*task)->cancel();
        task->reset();
    }
    counters_ = UnreadCounters();
    token_.reset();
    lastRenewal_.reset();
    // The token goes first: should the client end before the rest is
    // written, the next start is signed out, not signed in with half of it.
    KeyChainManager::deleteItem(kUserToken);
    tellStoresSignedInUser(std::nullopt);
    PXMCommonMenuManager::dropMineMenus();
    updateUserInfo(nullptr);
    auto& defaults = core::UserDefaults::standard();
    defaults.removeObjectForKey(kUserToken);
    defaults.removeObjectForKey(kSetEmailOrMobileBadgeKey);
    core::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    notifyCountersChanged();
}

void PXMUserManager::updateUserInfo(std::shared_ptr<const PXMUserDTO> user) {
    const bool changed = !sameUserRecord(user_, user);
    tellSignedInUser(user);
    user_ = std::move(user);
    PXMCacheManager::sharedManager().cacheObject(user_.get(), PXMCacheTypeMineUserInfo);
    // Screens redraw on the notification: a refresh that brings the record
    // already held has nothing for them.
    if (changed) core::NotificationCenter::defaultCenter().post(kUserInfoChangeNotification);
}

void PXMUserManager::requestSignInExpired(const std::optional<std::string>& sentToken, const net::HttpTask* answered,
                                          ExpiredDecision decided) {
    // The renewal's own answer: what it brings decides, once it is read.
    if (answered && answered == renewalTask_.get()) {
        expiredWhileRenewing_ = true;
        decided(false);
        return;
    }
    if (sentToken && lastRenewal_ && lastRenewal_->first == *sentToken && token_ == lastRenewal_->second) {
        decided(true);
        return;
    }
    if (sentToken != token_) {
        decided(false);
        return;
    }
    if (renewing_ && renewing_ == sentToken) {
        expiredWhileRenewing_ = true;
        waitingForRenewal_.push_back(std::move(decided));
        return;
    }
    logout();
    decided(false);
}

void PXMUserManager::finishRenewal(bool sendAgain, bool signOut) {
    auto waiting = std::exchange(waitingForRenewal_, {});
    if (signOut) logout();
    for (auto& decided : waiting) decided(sendAgain);
}

void PXMUserManager::refreshToken() {
    if (!sharedManager().isLogin()) return;
    const std::optional<std::string> renewed = sharedManager().token();
    sharedManager().renewing_ = renewed;
    sharedManager().expiredWhileRenewing_ = false;
    sharedManager().renewalTask_ = PXMUserNetwork::refreshTokenWithClassModel(
        PXMResponseResult::ModelClass(), [renewed](const PXMResponseResult& result) {
            auto& manager = sharedManager();
            const bool expired = manager.expiredWhileRenewing_ && manager.renewing_ == renewed;
            if (manager.renewing_ == renewed) {
                manager.renewing_.reset();
                manager.renewalTask_.reset();
                manager.expiredWhileRenewing_ = false;
            }
            if (!result.isSuccess()) {
                core::Log::info(kUserManagerLogTag, "token refresh refused");
                // The session was told it had ended and no new token came.
                manager.finishRenewal(false, expired && manager.token() == renewed);
                return;
            }
            // A renewal answered after a sign-out, or after another sign-in,
            // must not bring the session it renewed back.
            if (manager.token() != renewed) {
                core::Log::info(kUserManagerLogTag, "token renewal answered after sign-out: dropped");
                manager.finishRenewal(false, false);
                return;
            }
            const auto* data = result.rawData();
            const auto token = data ? refreshedToken(*data) : std::nullopt;
            if (!token || !manager.updateToken(*token)) {
                manager.finishRenewal(false, expired);
                return;
            }
            manager.lastRenewal_.emplace(*renewed, *token);
            manager.finishRenewal(true, false);
        });
}

void PXMUserManager::updateUserInfoOnCompletionBlock(UserCompletion completion) {
    auto& manager = sharedManager();
    if (!manager.isLogin()) {
        if (completion) completion(nullptr, false);
        return;
    }
    auto slots = std::make_shared<RefreshSlots>();
    slots->token = manager.token();
    if (const auto& current = manager.user()) {
        slots->geniusInfo = current->geniusInfo;
        slots->vip = current->vip;
        slots->trial = current->trial;
        slots->trialEndTime = current->trialEndTime;
    }
    const auto group = std::make_shared<PXMDispatchGroup>();

    group->enter();
    PXMUserNetwork::getUserInfoWithClassModel(PXMResponseResult::modelClass<PXMUserDTO>(),
                                              [slots, group](const PXMResponseResult& result) {
                                                  auto record = result.isSuccess() ? result.record<PXMUserDTO>()
                                                                                   : nullptr;
                                                  slots->record = record ? record : sharedManager().user();
                                                  group->leave();
                                              });
    group->enter();
    PXMMasterNetwork::geniusInfoMineWithModelClass(PXMResponseResult::modelClass<PXMMyMasterDTO>(),
                                                   [slots, group](const PXMResponseResult& result) {
                                                       const auto master = result.record<PXMMyMasterDTO>();
                                                       if (result.isSuccess() && master) slots->geniusInfo = *master;
                                                       group->leave();
                                                   });
    group->enter();
    PXMUserNetwork::getIsVipWithCompletionBlock([slots, group](const PXMResponseResult& result) {
        readVipAnswer(result, *slots);
        group->leave();
    });

    group->notify([slots, completion = std::move(completion)] {
        auto& session = sharedManager();
        // Signed out or in again meanwhile: these answers describe a session that has gone.
        if (session.token() != slots->token || !slots->record) {
            if (completion) completion(nullptr, false);
            return;
        }
        auto merged = std::make_shared<PXMUserDTO>(*slots->record);
        merged->geniusInfo = slots->geniusInfo;
        merged->vip = slots->vip;
        merged->trial = slots->trial;
        merged->trialEndTime = slots->trialEndTime;
        std::shared_ptr<const PXMUserDTO> stored = std::move(merged);
        session.updateUserInfo(stored);
        session.checkHasUnReadMessageAndNotice();
        if (completion) completion(stored, true);
    });
}

void PXMUserManager::updateCounters(const UnreadCounters& counters) {
    counters_ = counters;
    notifyCountersChanged();
}

void PXMUserManager::updateUnReadMessageCount(int64_t count) {
    counters_.unReadMessageCount = count;
    notifyCountersChanged();
}

void PXMUserManager::checkHasUnReadMessageAndNotice() {
    const auto group = std::make_shared<PXMDispatchGroup>();
    checkUnreadMessages(group);
    checkClaimableCoupons(group);
    counters_.unReadServiceCount = sdk::LiveChat::shared().unreadMessagesCount();
    // The group's step already runs later on the main queue.
    group->notify([] {
        sharedManager().delegates_.invoke(
            [](PXMUserManagerDelegate& delegate) { delegate.userManagerOnUnReadMessageCountChanged(); });
    });
}

void PXMUserManager::checkUnreadMessages(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (!isLogin()) {
        if (messageTask_) messageTask_->cancel();
        messageTask_.reset();
        return;
    }
    if (messageTask_) return;
    group->enter();
    auto sent = std::make_shared<std::shared_ptr<net::HttpTask>>();
    auto task = PXMCorrespondenceNetwork::checkHasUnReadMessageWithModelClass(
        PXMResponseResult::ModelClass(), [this, group, sent](const PXMResponseResult& result) {
            // An answer to a request dropped at sign-out counts for nobody.
            if (*sent && *sent == messageTask_) {
                const auto* data = result.rawData();
                counters_.unReadMessageCount = result.isSuccess() && data && truthValue(*data) ? 1 : 0;
                messageTask_.reset();
            }
            group->leave();
        });
    // A request that could not go out has answered already.
    if (task && !task->isFinished()) messageTask_ = *sent = std::move(task);
}

void PXMUserManager::checkClaimableCoupons(const std::shared_ptr<PXMDispatchGroup>& group) {
    if (!isLogin()) {
        if (couponTask_) couponTask_->cancel();
        couponTask_.reset();
        return;
    }
    if (couponTask_) return;
    group->enter();
    auto sent = std::make_shared<std::shared_ptr<net::HttpTask>>();
    auto task = PXMCouponsNetwork::getRedPackageCanReceive([this, group, sent](const PXMResponseResult& result) {
        if (*sent && *sent == couponTask_) {
            const auto* data = result.rawData();
            const bool canReceive = result.isSuccess() && data && data->is_object() &&
                                    truthValue(data->value("canReceive", Json()));
            counters_.unReceivedCouponsCount = canReceive ? 1 : 0;
            couponTask_.reset();
        }
        group->leave();
    });
    if (task && !task->isFinished()) couponTask_ = *sent = std::move(task);
}

void PXMUserManager::notifyCountersChanged() {
    delegates_.invokeLater([](PXMUserManagerDelegate& delegate) { delegate.userManagerOnUnReadMessageCountChanged(); });
}

std::string PXMUserManager::loginMobile() const {
    return core::UserDefaults::standard().stringForKey(kLoginMobileKey).value_or("");
}

void PXMUserManager::setLoginMobile(const std::optional<std::string>& mobile) {
    core::UserDefaults::standard().setString(mobile.value_or(""), kLoginMobileKey);
}

std::string PXMUserManager::loginEmail() const {
    return core::UserDefaults::standard().stringForKey(kLoginEmailKey).value_or("");
}

void PXMUserManager::setLoginEmail(const std::optional<std::string>& email) {
    core::UserDefaults::standard().setString(email.value_or(""), kLoginEmailKey);
}
