#include "Business/User/Manager/PXMUserManager.h"

#include "Request/PXMBaseNetwork.h"
#include "Request/PXMResponseResult.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kTokenRefreshPath = "/user/auth/token/refresh";

// The refreshed token: the answer's data itself or its "token".
std::optional<std::string> refreshedToken(const nlohmann::ordered_json& data) {
    if (data.is_string()) return data.get<std::string>();
    if (data.is_object() && data.contains("token") && data["token"].is_string()) return data["token"].get<std::string>();
    return std::nullopt;
}

}  // namespace

PXMUserManager& PXMUserManager::sharedManager() {
    static PXMUserManager manager;
    return manager;
}

bool PXMUserManager::updateToken(const std::string& token) {
    if (token.empty()) return false;
    const bool began = !isLogin();
    token_ = token;
    if (began) core::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    return true;
}

void PXMUserManager::logout() {
    counters_ = UnreadCounters();
    token_.reset();
    user_.reset();
    core::NotificationCenter::defaultCenter().post(kUserLoginStateChangeNotification);
    p_notifyCountersChanged();
}

void PXMUserManager::refreshToken() {
    if (!sharedManager().isLogin()) return;
    PXMBaseNetwork::requestDataFromUrl(
        PXMBaseNetwork::urlWithSuffixPath(kTokenRefreshPath), nlohmann::ordered_json::object(), PXMNetPUT,
        PXMResponseResult::ModelClass(), [](const PXMResponseResult& result) {
            if (result.responseCode() != PXMResponseResult::kCodeSuccess) {
                core::Log::info("session", "token refresh refused");
                return;
            }
            auto& manager = sharedManager();
            const auto* data = result.rawData();
            const auto token = data ? refreshedToken(*data) : std::nullopt;
            if (manager.isLogin() && token) manager.updateToken(*token);
        });
}

void PXMUserManager::updateCounters(const UnreadCounters& counters) {
    counters_ = counters;
    p_notifyCountersChanged();
}

void PXMUserManager::checkHasUnReadMessageAndNotice() { p_notifyCountersChanged(); }

void PXMUserManager::p_notifyCountersChanged() {
    delegates_.invokeLater([](PXMUserManagerDelegate& delegate) { delegate.userManagerOnUnReadMessageCountChanged(); });
}
