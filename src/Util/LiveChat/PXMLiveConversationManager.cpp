#include "Util/LiveChat/PXMLiveConversationManager.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/BundleEx.h"
#include "Info/PXMGeneralConfigPreferences.h"
#include "Info/PXMLocalized.h"
#include "Util/Router/PXMRouter.h"
#include "sdk/LiveChat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* kLiveChatTitleKey = "Service_Type_UDESK";

// Identifiers of the app and the advertising side, and the user's identity
// documents and real name, which the chat provider has no need of.
constexpr std::array<std::string_view, 12> kExcludedKeys = {
    "aliasId", "appVersion", "appChannel", "appsflyerId", "channel", "idfa",
    "idfv",    "master",     "autoFollowFlag", "name", "documentNo", "documentType",
};

bool isExcluded(const std::string& key) {
    return std::find(kExcludedKeys.begin(), kExcludedKeys.end(), key) != kExcludedKeys.end();
}

}  // namespace

void PXMLiveConversationManager::show(const std::optional<std::string>& group) {
    auto& chat = sdk::LiveChat::shared();
    const auto& user = PXMUserManager::sharedManager().user();
    if (user) {
        chat.setCustomerName(user->nickname.value_or(""));
        chat.setCustomerEmail(user->email.value_or(""));
    }
    chat.setGroup(group.value_or(PXMLocalized::sharedInstance().currentLiveChatGroupId()));

    if (user) {
        const auto record = user->toJSONObject();
        for (const auto& [key, value] : record.items()) {
            if (!isExcluded(key) && value.is_string()) chat.setCustomVariable(key, value.get<std::string>());
        }
    }
    const auto device = PXMGeneralConfigPreferences::networkDeviceInfoConfig();
    for (const auto& [key, value] : device.items()) {
        if (isExcluded(key)) continue;
        chat.setCustomVariable(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    chat.presentChat(true);
}

bool PXMLiveConversationManager::canShow() { return sdk::LiveChat::shared().canPresentChat(); }

void PXMLiveConversationManager::openChatPage(const std::string& page) {
    gotoWebViewController(nullptr, page, BundleEx::localized(kLiveChatTitleKey));
}
