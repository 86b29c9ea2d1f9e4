#include "Info/PXMGeneralConfigPreferences.h"

#include "Business/User/DTO/PXMUserDTO.h"
#include "Info/BundleEx.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMLocalized.h"
#include "Info/UUIDManager.h"
#include "core/Device.h"
#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/UserDefaults.h"
#include "support/TemporaryFolder.h"
#include "support/PXMUserManagerTestAccess.h"
#include "ui/graphics/Color.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

class PXMGeneralConfigPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
        PXMLocalized::sharedInstance();
        core::UserDefaults::standard().removeObjectForKey("appLanguage");
    }
    void TearDown() override {
        core::Keychain::setShared(nullptr);
        core::Device::current().setTimeZoneOverride(std::nullopt);
        core::Device::current().setLocaleOverride(std::nullopt);
        BundleEx::setLanguage(std::nullopt);
    }

    TemporaryFolder temporary_;
};

TEST_F(PXMGeneralConfigPreferencesTest, SettingsJoinTheBuiltInRulesAndTheDeployment) {
    // What the deployment file itself says, read here without the class under test.
    std::ifstream file(PXMDeploymentSettings::settingsFile());
    const Json deployment = Json::parse(file);
    EXPECT_EQ(PXMGeneralConfigPreferences::settingConfig(), Json({
                                                                {"appType", "VEXLIN_TRADE"},
                                                                {"appstoreID", deployment.at("appstoreID")},
                                                                {"minPwdLength", 8},
                                                                {"maxPwdLength", 24},
                                                                {"phoneLength", 3},
                                                                {"frontDomain", deployment.at("frontDomain")},
                                                                {"market_socketUrl", deployment.at("market_socketUrl")},
                                                                {"webDomain", deployment.at("webDomain")},
                                                            }));
}

TEST_F(PXMGeneralConfigPreferencesTest, DeviceParametersAreNineteenTextsInTheirOrder) {
    ASSERT_TRUE(core::Device::current().setTimeZoneOverride("+05:30"));
    ASSERT_TRUE(core::Device::current().setLocaleOverride("de_CH"));
    const std::string deviceId = UUIDManager::UUID();
    ASSERT_FALSE(deviceId.empty());
    const std::string systemVersion = core::Device::current().systemVersion();
    const std::string model = core::Device::current().model();
    ASSERT_FALSE(systemVersion.empty());
    ASSERT_FALSE(model.empty());

    const Json expected = {
        {"appType", "VEXLIN_TRADE"}, {"apiVersion", "10"},       {"memberId", "5"},
        {"appVersion", "1.0.0"},     {"os", "IOS"},              {"osVersion", systemVersion},
        {"deviceId", deviceId},      {"aliasId", deviceId},      {"origin", "IOS"},
        {"appChannel", "appstore"},  {"channel", "appstore"},    {"manufacturer", "Apple"},
        {"model", model},            {"zoneOffset", "5.5"},      {"locale", "en"},
        {"sysRegion", "CH"},         {"idfa", ""},               {"idfv", ""},
        {"adid", ""},
    };
    ASSERT_EQ(expected.size(), 19u);
    EXPECT_EQ(PXMGeneralConfigPreferences::networkDeviceInfoConfig(), expected) << "no language chosen yet: English";
}

TEST_F(PXMGeneralConfigPreferencesTest, LocaleIsTheLanguageCutAtItsFirstDashExceptTraditionalChinese) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hant-TW", "zh-Hant-TW"}, {"zh-Hans", "zh"}, {"pt-PT", "pt"}, {"ja", "ja"}, {"en", "en"},
    };
    for (const auto& [language, locale] : cases) {
        PXMLocalized::sharedInstance().setLanguage(language);
        EXPECT_EQ(PXMGeneralConfigPreferences::networkDeviceInfoConfig().at("locale"), locale) << language;
    }
}

TEST_F(PXMGeneralConfigPreferencesTest, ZoneOffsetIsInHoursWithOneDecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"-03:30", "-3.5"}, {"+05:30", "5.5"}, {"+08:00", "8.0"}, {"UTC", "0.0"}, {"-10:00", "-10.0"},
    };
    for (const auto& [zone, offset] : cases) {
        ASSERT_TRUE(core::Device::current().setTimeZoneOverride(zone));
        EXPECT_EQ(PXMGeneralConfigPreferences::networkDeviceInfoConfig().at("zoneOffset"), offset) << zone;
    }
}

TEST_F(PXMGeneralConfigPreferencesTest, SystemRegionIsTheDeviceLocalesCountry) {
    ASSERT_TRUE(core::Device::current().setLocaleOverride("de_CH"));
    EXPECT_EQ(PXMGeneralConfigPreferences::networkDeviceInfoConfig().at("sysRegion"), "CH");
    ASSERT_TRUE(core::Device::current().setLocaleOverride("en"));
    EXPECT_EQ(PXMGeneralConfigPreferences::networkDeviceInfoConfig().at("sysRegion"), "");
}

TEST_F(PXMGeneralConfigPreferencesTest, DefaultRegionIsJapanNamedInTheCurrentLanguage) {
    PXMLocalized::sharedInstance().setLanguage("ja");
    EXPECT_EQ(PXMGeneralConfigPreferences::defaultRegionConfig(),
              Json({{"code", "JP"}, {"desc", "日本"}, {"phoneCode", "81"}}));
    PXMLocalized::sharedInstance().setLanguage("en");
    EXPECT_EQ(PXMGeneralConfigPreferences::defaultRegionConfig().at("desc"), "Japan");
}

TEST_F(PXMGeneralConfigPreferencesTest, ThemeTableHasTwentySevenEntriesAndAOnePixelSeparator) {
    const Json theme = PXMGeneralConfigPreferences::themeConfig(2);
    EXPECT_EQ(theme.size(), 27u);
    EXPECT_EQ(theme.at("separatorHeight"), 0.5);
    EXPECT_NEAR(PXMGeneralConfigPreferences::themeConfig(3).at("separatorHeight").get<double>(), 0.3333, 1e-4);
    int colours = 0;
    for (const auto& [key, value] : theme.items()) {
        if (!value.is_string()) continue;
        ++colours;
        const auto colour = ui::Color::fromHex(value.get<std::string>());
        ASSERT_TRUE(colour) << key;
        EXPECT_EQ(colour->alpha, 1.0) << key;
    }
    EXPECT_EQ(colours, 25);
}

TEST_F(PXMGeneralConfigPreferencesTest, PickerChoicesAreKeptApart) {
    EXPECT_EQ(PXMGeneralConfigPreferences::localSelectCacheRegion(), std::nullopt);
    PXMGeneralConfigPreferences::updateLocalSelectRegion("BR");
    PXMGeneralConfigPreferences::updateLocalSelectBank("17");
    PXMGeneralConfigPreferences::old_updateLocalSelectBank("4");
    EXPECT_EQ(PXMGeneralConfigPreferences::localSelectCacheRegion(), "BR");
    EXPECT_EQ(PXMGeneralConfigPreferences::localSelectCacheBank(), "17");
    EXPECT_EQ(PXMGeneralConfigPreferences::old_localSelectCacheBank(), "4");
}

// The recent banks of both pickers are the signed-in user's own: another
// user on the device starts with none and leaves the first user's alone.
TEST_F(PXMGeneralConfigPreferencesTest, RecentBanksAreKeptPerUser) {
    const auto userWithId = [](const char* id) {
        auto user = std::make_shared<PXMUserDTO>();
        user->userId = id;
        return user;
    };
    PXMUserManagerTestAccess::setUser(userWithId("31"));
    PXMGeneralConfigPreferences::updateLocalSelectBank("17");
    PXMGeneralConfigPreferences::old_updateLocalSelectBank("4");

    PXMUserManagerTestAccess::setUser(userWithId("32"));
    EXPECT_EQ(PXMGeneralConfigPreferences::localSelectCacheBank(), std::nullopt);
    EXPECT_EQ(PXMGeneralConfigPreferences::old_localSelectCacheBank(), std::nullopt);
    PXMGeneralConfigPreferences::updateLocalSelectBank("9");
    PXMGeneralConfigPreferences::old_updateLocalSelectBank("5");

    PXMUserManagerTestAccess::setUser(userWithId("31"));
    EXPECT_EQ(PXMGeneralConfigPreferences::localSelectCacheBank(), "17");
    EXPECT_EQ(PXMGeneralConfigPreferences::old_localSelectCacheBank(), "4");
    PXMUserManagerTestAccess::setUser(nullptr);
}

}  // namespace
