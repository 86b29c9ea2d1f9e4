#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

// The one place where the application's built-in configuration is written
// down: the settings record, the default region, the device parameters every
// request carries, the theme table, and a few small choices kept on the
// device. Class methods only; every dictionary is built afresh on each call.
class PXMGeneralConfigPreferences {
public:
    PXMGeneralConfigPreferences() = delete;

    // The 8 entries of the settings record: the application type and length
    // rules written here, the addresses and the store identifier from the
    // deployment's settings file (PXMDeploymentSettings; throws as it does).
    static nlohmann::ordered_json settingConfig();
    // Japan, with its name in the current language.
    static nlohmann::ordered_json defaultRegionConfig();
    // The 19 device parameters, all texts: sent as the header "GeneralParam"
    // and handed to web pages that ask for them.
    static nlohmann::ordered_json networkDeviceInfoConfig();
    // The advertising and vendor identifiers those parameters carry; the
    // application delegate hands them down as it learns them (empty until then).
    static void setAdvertisingIdentifiers(const std::optional<std::string>& idfa,
                                          const std::optional<std::string>& idfv);
    // The theme's colours (six hexadecimal digits each) and its two measures,
    // keyed by the theme's property names. The separator is one pixel of the
    // main screen, or of a screen of screenScale.
    static nlohmann::ordered_json themeConfig();
    static nlohmann::ordered_json themeConfig(double screenScale);

    // The region code last chosen in the country picker.
    static std::optional<std::string> localSelectCacheRegion();
    static void updateLocalSelectRegion(const std::string& code);
    // The recent banks of the gateway withdrawal bank picker (ids joined by
    // ","), kept for the signed-in user.
    static std::optional<std::string> localSelectCacheBank();
    static void updateLocalSelectBank(const std::string& bankId);
    // The same for the own withdrawal account's bank picker.
    static std::optional<std::string> old_localSelectCacheBank();
    static void old_updateLocalSelectBank(const std::string& bankId);

    // Nothing is cached here, so a reset after a language change has nothing to do.
    static void reset() {}
    // Keep-screen-on, stored under "k_Setting_ScreenBright" as "ENABLE" or
    // "DISABLE": on unless switched off.
    static bool enableScreenBright();
    // Stores the choice and applies it: on keeps the screen awake and guards
    // that (PXMScreenBrightManager); off lets it dim again.
    static void updateScreenBright(bool on);

    // The trading conveniences, kept on the server as the user's switches:
    // one-tap order opening (market orders without the confirmation sheet)
    // and one-tap closing. The updates ask the server and keep the new
    // state only when it accepts.
    static bool enableQuickOpen();
    static void updateQuickOpen(bool on);
    static bool enableQuickClose();
    // completion (may be empty) runs once the server has answered.
    static void updateQuickClose(bool on, std::function<void()> completion = nullptr);
    // Automatic following of copied masters' orders as the signed-in user's
    // record says (off when signed out), handed to block at once.
    static void enableQuickFollow(const std::function<void(bool on)>& block);
    // completion (may be empty) runs once the server has answered.
    static void updateQuickFollow(bool on, std::function<void()> completion);

private:
    static std::string p_appType();
};
