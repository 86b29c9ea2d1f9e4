#include "Business/Trade/PXMClosePositionUnreadManager.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Request/PXMResponseResult.h"
#include "core/NotificationCenter.h"

#include <nlohmann/json.hpp>

namespace {

// The answer's integer, sent as a number or as a decimal text; 0 otherwise.
int64_t integerValue(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) return static_cast<int64_t>(value.get<double>());
    if (value.is_string()) {
        try {
            return std::stoll(value.get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// The answer's flag, sent as a boolean, a number or a text.
bool boolValue(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return value.get<std::string>() == "true" || integerValue(value) != 0;
    return false;
}

}  // namespace

PXMClosePositionUnreadManager& PXMClosePositionUnreadManager::sharedManager() {
    static const std::shared_ptr<PXMClosePositionUnreadManager> manager = [] {
        auto made = std::make_shared<PXMClosePositionUnreadManager>(Key{});
        PXMMetaTraderACTManager::shardManager().addDelegate(made);
        return made;
    }();
    return *manager;
}

PXMClosePositionUnreadManager::~PXMClosePositionUnreadManager() {
    PXMMetaTraderACTManager::shardManager().removeDelegate(this);
}

void PXMClosePositionUnreadManager::setHaveUnread(bool haveUnread) {
    ++unreadChanges_;
    haveUnread_ = haveUnread;
    core::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification);
}

void PXMClosePositionUnreadManager::setLastReadId(int64_t lastReadId) {
    ++readIdChanges_;
    lastReadId_ = lastReadId;
    core::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification);
}

void PXMClosePositionUnreadManager::request() {
    if (!PXMUserManager::sharedManager().isLogin()) return;
    PXMMetaTraderQueryNetwork::getUnreadClosePosition(
        [unreadSent = unreadChanges_, readIdSent = readIdChanges_](const PXMResponseResult& result) {
            const auto* data = result.rawData();
            if (!result.isSuccess() || !data || !data->is_object()) return;
            sharedManager().applyAnswer(data->contains("haveUnread") && boolValue(data->at("haveUnread")),
                                        data->contains("lastReadDealId") ? integerValue(data->at("lastReadDealId")) : 0,
                                        unreadSent, readIdSent);
        });
}

void PXMClosePositionUnreadManager::applyAnswer(bool haveUnread, int64_t lastReadId, uint64_t unreadChangesSent,
                                                uint64_t readIdChangesSent) {
    auto& center = core::NotificationCenter::defaultCenter();
    if (unreadChanges_ == unreadChangesSent) haveUnread_ = haveUnread;
    center.post(kClosePositionChangedNotification);
    if (readIdChanges_ == readIdChangesSent) lastReadId_ = lastReadId;
    center.post(kClosePositionChangedNotification);
}

void PXMClosePositionUnreadManager::onMTAccountManagerCurrentAccountChanged() {
    // Signed out, or nobody's account is current (the next user has none):
    // what the last account's deals said belongs to nobody now.
    if (!PXMUserManager::sharedManager().isLogin() || !PXMMetaTraderACTManager::shardManager().currentAccount()) {
        forget();
        return;
    }
    request();
}

void PXMClosePositionUnreadManager::forget() {
    // Counted as changes, so that an answer still on its way for the last
    // account does not bring its values back.
    ++unreadChanges_;
    ++readIdChanges_;
    haveUnread_ = false;
    lastReadId_ = 0;
    core::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification);
}
