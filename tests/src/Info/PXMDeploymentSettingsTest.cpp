#include "Info/PXMDeploymentSettings.h"

#include "BuildPaths.h"

#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using PlainJson = nlohmann::json;

fs::path testSettingsFile() {
    return fs::path(VEXLIN_SOURCE_DIR) / "tests" / "data" / "settings.json";
}

PlainJson validSettings() {
    return {
        {"frontDomain", "https://api.example.com"},
        {"market_socketUrl", "wss://feed.example.com"},
        {"webDomain", "https://www.example.com/"},
        {"appstoreID", "1234567890"},
        {"bodyCipherKeyTable", "000102030405060708090a0b0c0d0e0f1011121314151617"},
    };
}

class PXMDeploymentSettingsTest : public ::testing::Test {
protected:
    fs::path write(const std::string& text) {
        const fs::path file = temporary_.path() / "settings.json";
        std::ofstream(file, std::ios::trunc) << text;
        return file;
    }
    fs::path write(const PlainJson& settings) { return write(settings.dump()); }

    // The message of the error reading file gives; "" when it reads.
    static std::string errorFor(const fs::path& file) {
        try {
            PXMDeploymentSettings::fromFile(file);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    TemporaryFolder temporary_;
};

TEST_F(PXMDeploymentSettingsTest, ReadsTheTestSettings) {
    const PXMDeploymentSettings settings = PXMDeploymentSettings::fromFile(testSettingsFile());
    EXPECT_EQ(settings.frontDomain(), "http://localhost:9191");
    EXPECT_EQ(settings.market_socketUrl(), "ws://localhost:9191");
    EXPECT_EQ(settings.webDomain(), "http://localhost:9191/pages/");
    EXPECT_EQ(settings.appstoreID(), "1234567890");
    EXPECT_EQ(settings.bodyCipherKeyTable(), "TESTS-ONLY-KEY-TABLE-24B") << "48 hexadecimal digits give 24 bytes";
}

TEST_F(PXMDeploymentSettingsTest, TheBundledSettingsReadAndPointAtTheLocalBroker) {
    const PXMDeploymentSettings settings = PXMDeploymentSettings::fromFile(core::Paths::resource("settings.json"));
    EXPECT_TRUE(settings.frontDomain().starts_with("http://127.0.0.1:"));
    EXPECT_TRUE(settings.market_socketUrl().starts_with("ws://127.0.0.1:"));
    EXPECT_EQ(settings.bodyCipherKeyTable().size(), 24u);
}

TEST_F(PXMDeploymentSettingsTest, TheVariableNamesTheFileElseTheBundleHasIt) {
    const char* saved = std::getenv("VEXLIN_SETTINGS");
    const std::optional<std::string> old = saved ? std::optional<std::string>(saved) : std::nullopt;

    setenv("VEXLIN_SETTINGS", "/etc/vexlin/production.json", 1);
    EXPECT_EQ(PXMDeploymentSettings::settingsFile(), fs::path("/etc/vexlin/production.json"));
    setenv("VEXLIN_SETTINGS", "", 1);
    EXPECT_EQ(PXMDeploymentSettings::settingsFile(), core::Paths::resource("settings.json"));
    unsetenv("VEXLIN_SETTINGS");
    EXPECT_EQ(PXMDeploymentSettings::settingsFile(), core::Paths::resource("settings.json"));

    if (old) setenv("VEXLIN_SETTINGS", old->c_str(), 1);
}

TEST_F(PXMDeploymentSettingsTest, UnreadableFilesAreRefusedByName) {
    const fs::path missing = temporary_.path() / "absent.json";
    EXPECT_EQ(errorFor(missing), "settings file " + missing.string() + ": cannot be read");
    EXPECT_NE(errorFor(write(std::string("{\"frontDomain\": "))).find("is not JSON"), std::string::npos);
    EXPECT_NE(errorFor(write(std::string("[1, 2]"))).find("must hold a JSON object"), std::string::npos);
}

struct FileCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* problem;  // "" when the file is read
};

// Only a regular file of at most 1 MiB is read: a FIFO once held start-up
// silently for ever, a folder's message did not name it, and a 300 MB file
// took seconds and most of a gigabyte. Every refusal names the file.
TEST_F(PXMDeploymentSettingsTest, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    const std::string settings = validSettings().dump();
    const auto padded = [&settings](std::size_t size) { return settings + std::string(size - settings.size(), ' '); };
    const std::vector<FileCase> cases = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }, "is a folder, not a file"},
        {"1 MiB", [&](const fs::path& file) { std::ofstream(file) << padded(std::size_t{1} << 20); }, ""},
        {"1 MiB and a byte", [&](const fs::path& file) { std::ofstream(file) << padded((std::size_t{1} << 20) + 1); },
         "is larger than 1 MiB"},
        {"a link to a good file",
         [&](const fs::path& file) {
             std::ofstream(file.string() + ".real") << settings;
             fs::create_symlink(file.string() + ".real", file);
         },
         ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = temporary_.path() / (std::string(c.name) + ".json");
        c.make(file);
        const std::string expected = *c.problem ? "settings file " + file.string() + ": " + c.problem : "";
        EXPECT_EQ(errorFor(file), expected);
    }
}

struct SettingCase {
    const char* key;
    PlainJson value;           // null: the key is left out
    const char* problem;  // "" when the value is accepted
};

void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.key << " = " << c.value.dump(); }

class SettingValueTest : public PXMDeploymentSettingsTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingValueTest, EachSettingIsCheckedForItsForm) {
    const SettingCase& c = GetParam();
    PlainJson settings = validSettings();
    if (c.value.is_null()) {
        settings.erase(c.key);
    } else {
        settings[c.key] = c.value;
    }
    const std::string error = errorFor(write(settings));
    if (std::string(c.problem).empty()) {
        EXPECT_EQ(error, "");
        return;
    }
    EXPECT_NE(error.find(std::string("\"") + c.key + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingValueTest,
    ::testing::Values(
        SettingCase{"frontDomain", nullptr, "is missing"},
        SettingCase{"frontDomain", 8686, "must be a text"},
        SettingCase{"frontDomain", "", "is empty"},
        SettingCase{"frontDomain", "api.example.com", "is not an address"},
        SettingCase{"frontDomain", "https://", "has no host"},
        SettingCase{"frontDomain", "https://api.example.com/", "must not end with \"/\""},
        SettingCase{"frontDomain", "https://api.example.com/v1", ""},
        SettingCase{"frontDomain", "https://api.example.com?debug=1", "no user, query or fragment"},
        SettingCase{"frontDomain", "https://me:secret@api.example.com", "no user, query or fragment"},
        SettingCase{"frontDomain", "ftp://api.example.com", "must use https"},
        SettingCase{"frontDomain", "http://api.example.com", "http is for loopback hosts only"},
        SettingCase{"frontDomain", "http://127.0.0.1.example.com", "http is for loopback hosts only"},
        SettingCase{"frontDomain", "http://10.0.0.1:8686", "http is for loopback hosts only"},
        SettingCase{"frontDomain", "http://127.1.2.3:8686", ""},
        SettingCase{"frontDomain", "http://localhost:8686", ""},
        SettingCase{"frontDomain", "http://[::1]:8686", ""},
        SettingCase{"market_socketUrl", nullptr, "is missing"},
        SettingCase{"market_socketUrl", "https://feed.example.com", "must use wss"},
        SettingCase{"market_socketUrl", "ws://feed.example.com", "ws is for loopback hosts only"},
        SettingCase{"market_socketUrl", "wss://feed.example.com/", "must not end with \"/\""},
        SettingCase{"market_socketUrl", "ws://127.0.0.1:8686", ""},
        SettingCase{"webDomain", nullptr, "is missing"},
        SettingCase{"webDomain", "https://www.example.com", "must end with \"/\""},
        SettingCase{"webDomain", "https://www.example.com/h5/", ""},
        SettingCase{"appstoreID", nullptr, "is missing"},
        SettingCase{"appstoreID", 1234567890, "must be a text"},
        SettingCase{"appstoreID", "12345", "must be 10 digits"},
        SettingCase{"appstoreID", "12345abcde", "must be 10 digits"},
        SettingCase{"bodyCipherKeyTable", nullptr, "is missing"},
        SettingCase{"bodyCipherKeyTable", "0001020304", "must be 48 hexadecimal digits (24 bytes)"},
        SettingCase{"bodyCipherKeyTable", "zz0102030405060708090a0b0c0d0e0f1011121314151617",
                    "must be 48 hexadecimal digits (24 bytes)"},
        SettingCase{"bodyCipherKeyTable", "000102030405060708090A0B0C0D0E0F1011121314151617", ""},
        SettingCase{"brokerTimeZone", "Europe/London", ""},
        SettingCase{"brokerTimeZone", "-05:00", ""},
        SettingCase{"brokerTimeZone", "", "must name a time zone"},
        SettingCase{"brokerTimeZone", "Mars/Olympus", "must name a time zone"},
        SettingCase{"brokerTimeZone", 8, "must name a time zone"}),
    [](const auto& test) {
        return std::to_string(test.index) + "_" + test.param.key + (*test.param.problem ? "_refused" : "_accepted");
    });

TEST_F(PXMDeploymentSettingsTest, TheBrokersTimeZoneIsUtcUnlessTheSettingsNameOne) {
    const int64_t newYearMs = 1'704'067'200'000;  // 2024-01-01 00:00 UTC
    EXPECT_EQ(PXMDeploymentSettings::fromFile(write(validSettings())).brokerTimeZone().offsetSeconds(newYearMs), 0);
    PlainJson settings = validSettings();
    settings["brokerTimeZone"] = "America/New_York";
    const PXMDeploymentSettings named = PXMDeploymentSettings::fromFile(write(settings));
    EXPECT_EQ(named.brokerTimeZone().identifier(), "America/New_York");
    EXPECT_EQ(named.brokerTimeZone().offsetSeconds(newYearMs), -5 * 3600);
    EXPECT_EQ(named.brokerTimeZone().offsetSeconds(1'719'792'000'000), -4 * 3600) << "summer time, 1 July 2024";
}

TEST_F(PXMDeploymentSettingsTest, AnErrorNeverShowsTheKeyTable) {
    PlainJson settings = validSettings();
    settings["bodyCipherKeyTable"] = "5345435245542d5345435245542d5345435245542d53";  // 22 bytes
    const std::string error = errorFor(write(settings));
    ASSERT_NE(error, "");
    EXPECT_EQ(error.find("5345435245"), std::string::npos) << error;
}

}  // namespace
