#include "Info/PXMGeneralConfigPreferences.h"

#include "Business/Home/Manager/PXMCommonSwitchManager.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/NSString+Common.h"

#include "Info/BundleEx.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMScreenBrightManager.h"
#include "Info/PXMSystemProfile.h"
#include "Info/UUIDManager.h"
#include "core/Device.h"
#include "core/UserDefaults.h"
#include "ui/view/Renderer.h"
#include "ui/window/Application.h"

#include <cstdio>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRegionSelectKey = "kRegionCommonSelectCodeCache";
constexpr const char* kBankSelectKey = "kBankCommonSelectIdCache";
constexpr const char* kOldBankSelectKey = "kOldBankCommonSelectIdCache";
constexpr const char* kScreenBrightKey = "k_Setting_ScreenBright";
constexpr const char* kScreenBrightEnabled = "ENABLE";
constexpr const char* kScreenBrightDisabled = "DISABLE";

// The language as the server expects it: the code up to its first "-"
// ("zh-Hans" is "zh", "pt-PT" is "pt"), except Traditional Chinese, which
// keeps its whole code; English when none is chosen.
std::string serverLocale() {
    const std::string code = PXMLocalized::sharedInstance().currentLanguage().value_or("en");
    if (code == "zh-Hant-TW") return code;
    return code.substr(0, code.find('-'));
}

// Hours east of GMT, one decimal: "8.0", "5.5", "-3.5".
std::string zoneOffset() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", core::Device::current().timeZoneOffsetSeconds() / 3600.0);
    return text;
}

std::optional<std::string> storedText(const char* key) { return core::UserDefaults::standard().stringForKey(key); }

void storeText(const std::string& value, const char* key) { core::UserDefaults::standard().setString(value, key); }

}  // namespace

std::string PXMGeneralConfigPreferences::p_appType() { return "VEXLIN_TRADE"; }

Json PXMGeneralConfigPreferences::settingConfig() {
    const PXMDeploymentSettings& deployment = PXMDeploymentSettings::shared();
    return {
        {"appType", p_appType()},
        {"appstoreID", deployment.appstoreID()},
        {"minPwdLength", 8},
        {"maxPwdLength", 24},
        {"phoneLength", 3},
        {"frontDomain", deployment.frontDomain()},
        {"market_socketUrl", deployment.market_socketUrl()},
        {"webDomain", deployment.webDomain()},
    };
}

Json PXMGeneralConfigPreferences::defaultRegionConfig() {
    return {
        {"code", "JP"},
        {"desc", BundleEx::mainBundle().localizedStringForKey("Region_Japan")},
        {"phoneCode", "81"},
    };
}

namespace {

// What the application delegate handed down.
struct AdvertisingIdentifiers {
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;
};

AdvertisingIdentifiers& advertisingIdentifiers() {
    static AdvertisingIdentifiers identifiers;
    return identifiers;
}

}  // namespace

void PXMGeneralConfigPreferences::setAdvertisingIdentifiers(const std::optional<std::string>& idfa,
                                                             const std::optional<std::string>& idfv) {
    advertisingIdentifiers() = {idfa, idfv};
}

Json PXMGeneralConfigPreferences::networkDeviceInfoConfig() {
    const std::string deviceId = UUIDManager::UUID();
    const core::Device& device = core::Device::current();
    const AdvertisingIdentifiers& identifiers = advertisingIdentifiers();
    return {
        {"appType", p_appType()},
        {"apiVersion", "10"},
        {"memberId", "5"},
        {"appVersion", PXMSystemProfile::appVersion()},
        {"os", "IOS"},
        {"osVersion", device.systemVersion()},
        {"deviceId", deviceId},
        {"aliasId", deviceId},
        {"origin", "IOS"},
        {"appChannel", "appstore"},
        {"channel", "appstore"},
        {"manufacturer", "Apple"},
        {"model", PXMSystemProfile::phoneModel()},
        {"zoneOffset", zoneOffset()},
        {"locale", serverLocale()},
        {"sysRegion", device.locale().regionCode.value_or("")},
        {"idfa", identifiers.idfa.value_or("")},
        {"idfv", identifiers.idfv.value_or("")},
        {"adid", ""},
    };
}

Json PXMGeneralConfigPreferences::themeConfig() { return themeConfig(ui::Renderer::kScreenScale); }

Json PXMGeneralConfigPreferences::themeConfig(double screenScale) {
    return {
        {"xPadding", 15.0},
        {"separatorHeight", 1.0 / screenScale},
        {"mainColor", "E51B1D"},
        {"themeTextColor", "ffffff"},
        {"greenColor", "1FC052"},
        {"blueColor", "0A6AF7"},
        {"redColor", "F02424"},
        {"blackColor", "22242A"},
        {"darkColor", "808080"},
        {"goldenColor", "f3bd4f"},
        {"errorTipColor", "F02424"},
        {"disableColor", "C0C0C0"},
        {"backgroundColor", "ffffff"},
        {"darkBackgroundColor", "f6f7fB"},
        {"titleColor", "090921"},
        {"subtitleColor", "6D6D6D"},
        {"lightTitleColor", "9CA3AF"},
        {"contentTextColor", "C3C3C3"},
        {"navigationBackgroundColor", "FFFFFF"},
        {"navigationTitleColor", "090921"},
        {"tabbarBackgroundColor", "FFFFFF"},
        {"tabbarTitleColor", "9CA3AF"},
        {"tabbarTitleSelectColor", "E51B1D"},
        {"increasePriceColor", "165DFF"},
        {"decreasePriceColor", "F02424"},
        {"zeroPriceColor", "22242A"},
        {"separatorColor", "EEEEEE"},
    };
}

std::optional<std::string> PXMGeneralConfigPreferences::localSelectCacheRegion() { return storedText(kRegionSelectKey); }

void PXMGeneralConfigPreferences::updateLocalSelectRegion(const std::string& code) { storeText(code, kRegionSelectKey); }

// The recent banks belong to the user who picked them: one user's banks are
// never offered to the next one who signs in on the device.
std::optional<std::string> PXMGeneralConfigPreferences::localSelectCacheBank() {
    return storedText(JoinUserIDAfterLastCharacter(kBankSelectKey).c_str());
}

void PXMGeneralConfigPreferences::updateLocalSelectBank(const std::string& bankId) {
    storeText(bankId, JoinUserIDAfterLastCharacter(kBankSelectKey).c_str());
}

std::optional<std::string> PXMGeneralConfigPreferences::old_localSelectCacheBank() {
    return storedText(JoinUserIDAfterLastCharacter(kOldBankSelectKey).c_str());
}

void PXMGeneralConfigPreferences::old_updateLocalSelectBank(const std::string& bankId) {
    storeText(bankId, JoinUserIDAfterLastCharacter(kOldBankSelectKey).c_str());
}

bool PXMGeneralConfigPreferences::enableScreenBright() {
    const auto stored = core::UserDefaults::standard().stringForKey(kScreenBrightKey);
    return !stored || *stored == kScreenBrightEnabled;
}

void PXMGeneralConfigPreferences::updateScreenBright(bool on) {
    auto& defaults = core::UserDefaults::standard();
    auto& application = ui::Application::shared();
    if (on) {
        defaults.setString(kScreenBrightEnabled, kScreenBrightKey);
        application.setIdleTimerDisabled(true);
        PXMScreenBrightManager::sharedManager().startNotifing();
        return;
    }
    defaults.setString(kScreenBrightDisabled, kScreenBrightKey);
    PXMScreenBrightManager::sharedManager().endNotifing();
    application.setIdleTimerDisabled(false);
}

bool PXMGeneralConfigPreferences::enableQuickOpen() {
    return PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeOpenQuickOrder);
}

void PXMGeneralConfigPreferences::updateQuickOpen(bool on) {
    PXMCommonSwitchManager::updateSwitchForType(PXMCommonSwitchTypeOpenQuickOrder, on, nullptr);
}

bool PXMGeneralConfigPreferences::enableQuickClose() {
    return PXMCommonSwitchManager::switchForType(PXMCommonSwitchTypeOpenQuickClose);
}

void PXMGeneralConfigPreferences::updateQuickClose(bool on, std::function<void()> completion) {
    PXMCommonSwitchManager::updateSwitchForType(PXMCommonSwitchTypeOpenQuickClose, on, std::move(completion));
}

void PXMGeneralConfigPreferences::enableQuickFollow(const std::function<void(bool on)>& block) {
    const auto& session = PXMUserManager::sharedManager();
    const bool on = session.isLogin() && session.user() && session.user()->autoFollowFlag();
    if (block) block(on);
}

void PXMGeneralConfigPreferences::updateQuickFollow(bool on, std::function<void()> completion) {
    PXMCommonSwitchManager::updateSwitchForType(PXMCommonSwitchTypeAutoFollowOrder, on, std::move(completion));
}
