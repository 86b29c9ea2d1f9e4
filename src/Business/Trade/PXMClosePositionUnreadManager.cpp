#include "Business/Trade/PXMClosePositionUnreadManager.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDTO.h"
#include "Business/Trade/Network/PXMMetaTraderQueryNetwork.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Request/PXMResponseResult.h"
#include "core/NotificationCenter.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The closed-deal list's page size: the newest page as the list shows it.
constexpr uint64_t kNewestPageSize = 20;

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

// Whether the newest page of closed deals, newest first, holds a deal the
// server closed by itself after readUpTo. A page all of whose deals are newer
// and that has more after it cannot tell: such a deal may be further on, and
// then the mark shows.
bool pageHasUnreadAfter(const PXMResponseResult& page, int64_t readUpTo) {
    const auto deals = page.records<PXMMetaTraderClosePositionDTO>();
    const auto newer = [readUpTo](const auto& deal) { return deal->dealId > readUpTo; };
    if (std::any_of(deals.begin(), deals.end(),
                    [&newer](const auto& deal) { return newer(deal) && deal->u_show_unread_flags(); })) {
        return true;
    }
    return page.haveNext() && std::all_of(deals.begin(), deals.end(), newer);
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

PXMClosePositionUnreadManager::PXMClosePositionUnreadManager(Key) {
    // The record, and with it the user's id, comes a moment after a sign-in.
    userInfoObserver_ = core::NotificationCenter::defaultCenter().addObserver(
        PXMUserManager::kUserInfoChangeNotification, nullptr, [this](const core::Notification&) {
            if (waitingForUser_) request();
        });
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
    if (auto reading = PXMClosedDealsReading::current()) reading->raiseLastReadId(lastReadId);
    core::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification);
}

void PXMClosePositionUnreadManager::markDealsSeen(int64_t newestDealId) {
    if (auto reading = PXMClosedDealsReading::current()) reading->raiseSeenDealId(newestDealId);
}

void PXMClosePositionUnreadManager::request() {
    if (!PXMUserManager::sharedManager().isLogin()) return;
    const auto reading = PXMClosedDealsReading::current();
    waitingForUser_ = !reading;
    if (!reading) return;
    PXMMetaTraderQueryNetwork::getUnreadClosePosition(
        [reading = *reading, sent = Sent{unreadChanges_, readIdChanges_}](const PXMResponseResult& result) {
            const auto* data = result.rawData();
            if (!result.isSuccess() || !data || !data->is_object()) return;
            sharedManager().onAnswer(data->contains("haveUnread") && boolValue(data->at("haveUnread")),
                                     data->contains("lastReadDealId") ? integerValue(data->at("lastReadDealId")) : 0,
                                     reading, sent);
        });
}

void PXMClosePositionUnreadManager::onAnswer(bool haveUnread, int64_t lastReadId, const PXMClosedDealsReading& reading,
                                             Sent sent) {
    const int64_t readUpTo = reading.readUpTo();
    // The server's flag counts from its own last-read deal; only a reading
    // beyond it can have read what the server still calls unread.
    if (haveUnread && readUpTo > lastReadId) {
        checkDealsAfter(readUpTo, std::max(lastReadId, reading.lastReadId()), sent);
        return;
    }
    applyAnswer(haveUnread, std::max(lastReadId, reading.lastReadId()), sent);
}

void PXMClosePositionUnreadManager::checkDealsAfter(int64_t readUpTo, int64_t lastReadId, Sent sent) {
    PXMMetaTraderQueryNetwork::getClosePositionListFrom(
        0, 1, kNewestPageSize, 0, PXMResponseResult::modelClass<PXMMetaTraderClosePositionDTO>(),
        [readUpTo, lastReadId, sent](const PXMResponseResult& page) {
            // A page that cannot be read leaves the server's word.
            const bool unread = !page.isSuccess() || !page.isPage() || pageHasUnreadAfter(page, readUpTo);
            sharedManager().applyAnswer(unread, lastReadId, sent);
        });
}

void PXMClosePositionUnreadManager::applyAnswer(bool haveUnread, int64_t lastReadId, Sent sent) {
    auto& center = core::NotificationCenter::defaultCenter();
    if (unreadChanges_ == sent.unreadChanges) haveUnread_ = haveUnread;
    center.post(kClosePositionChangedNotification);
    if (readIdChanges_ == sent.readIdChanges) lastReadId_ = lastReadId;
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
    waitingForUser_ = false;
    haveUnread_ = false;
    lastReadId_ = 0;
    core::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification);
}
