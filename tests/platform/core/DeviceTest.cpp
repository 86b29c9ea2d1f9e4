/*
 * Checks what core::Device reports of the locale, the preferred languages, the time zone, the
 * stored identifiers and the system. Device::current() is shared by all tests, and environment
 * variables belong to the whole process, so the fixtures take back their overrides and the tests
 * restore the variables they change. Time zone tests set a manual clock, so the season does not
 * depend on the day of the run. Identifier tests create a TemporaryFolder first and then look at
 * the files under core::Paths::dataDir().
 */
#include "core/Device.h"

#include "core/Paths.h"
#include "support/ManualClockTest.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::Device;
using core::DeviceLocale;

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    // All four are saved, set and restored together, so the settings of the machine running the
    // test cannot reach a case.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    void SetUp() override {
        for (const char* name : kVariables) {
            // Only variables that exist are saved; a name missing from the map means it was unset,
            // which is not the same as set to an empty value.
            if (const char* value = std::getenv(name)) saved_[name] = value;
        }
    }
    void TearDown() override {
        for (const char* name : kVariables) {
            const auto found = saved_.find(name);
            if (found == saved_.end()) {
                unsetenv(name);
            } else {
                setenv(name, found->second.c_str(), 1);
            }
        }
        // The overrides live in the shared Device and would otherwise win over the environment in
        // later tests.
        Device::current().setLocaleOverride(std::nullopt);
        Device::current().setPreferredLanguagesOverride(std::nullopt);
    }
    // Variables not named are unset, not left alone. Without that, the LANGUAGE of the second case
    // below would still be there in the third and change its languages.
    void setEnvironment(const std::map<std::string, std::string>& values) {
        for (const char* name : kVariables) {
            const auto found = values.find(name);
            if (found == values.end()) {
                unsetenv(name);
            } else {
                setenv(name, found->second.c_str(), 1);
            }
        }
    }

private:
    // Copies, because the pointer from getenv need not stay valid once setenv has run.
    std::map<std::string, std::string> saved_;
};

TEST_F(LocaleEnvironmentTest, ReadsLocaleAndLanguagesFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        DeviceLocale locale;
        std::vector<std::string> languages;
    };
    // LC_ALL wins over LC_MESSAGES, and that over LANG; the encoding and anything after "@" are
    // cut off. The languages are the entries of LANGUAGE followed by the locale, written with a
    // hyphen and without repeats: "pt_BR:pt:en" with LANG pt_BR gives pt-BR, pt, en. C, POSIX and
    // unusable values count as "en", and empty or malformed entries of LANGUAGE are passed over,
    // so "::bad value:it" leaves only "it".
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de", "DE"}, {"de-DE"}},
        {{{"LANG", "pt_BR"}, {"LANGUAGE", "pt_BR:pt:en"}}, {"pt_BR", "pt", "BR"}, {"pt-BR", "pt", "en"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR", "fr", "FR"}, {"fr-FR"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP.eucJP"}},
         {"ja_JP", "ja", "JP"},
         {"ja-JP"}},
        {{{"LANG", "sr_RS@latin"}}, {"sr_RS", "sr", "RS"}, {"sr-RS"}},
        {{{"LANG", "es_419.UTF-8"}}, {"es_419", "es", "419"}, {"es-419"}},
        {{{"LANG", "zh"}}, {"zh", "zh", std::nullopt}, {"zh"}},
        {{{"LANG", "C.UTF-8"}}, {"en", "en", std::nullopt}, {"en"}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "ko"}}, {"en", "en", std::nullopt}, {"ko", "en"}},
        {{{"LANG", "x_Y"}, {"LANGUAGE", "::bad value:it"}}, {"en", "en", std::nullopt}, {"it", "en"}},
        {{}, {"en", "en", std::nullopt}, {"en"}},
    };
    for (const auto& c : cases) {
        // The last case has an empty map, whose begin() must not be dereferenced.
        SCOPED_TRACE(c.locale.identifier + " / " + (c.environment.empty() ? "" : c.environment.begin()->second));
        setEnvironment(c.environment);
        EXPECT_EQ(Device::current().locale(), c.locale);
        EXPECT_EQ(Device::current().preferredLanguages(), c.languages);
    }
}

TEST_F(LocaleEnvironmentTest, OverridesWinOverTheEnvironmentAndRefuseNonLocales) {
    setEnvironment({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}});
    Device& device = Device::current();

    // The spelling is brought into form: "pt-br" becomes pt_BR as the locale and pt-BR among the
    // languages, where it takes the place of the environment's locale behind LANGUAGE.
    ASSERT_TRUE(device.setLocaleOverride("pt-br"));
    EXPECT_EQ(device.locale(), (DeviceLocale{"pt_BR", "pt", "BR"}));
    EXPECT_EQ(device.preferredLanguages(), (std::vector<std::string>{"de", "pt-BR"}));

    // "C" stands for "en" when it comes from the environment, but as an override it is refused,
    // and a refusal leaves the earlier override in force.
    EXPECT_FALSE(device.setLocaleOverride("C"));
    EXPECT_FALSE(device.setLocaleOverride("english"));
    EXPECT_EQ(device.locale().identifier, "pt_BR");

    device.setPreferredLanguagesOverride(std::vector<std::string>{"zh-Hant-TW", "en"});
    // An override of the languages is the whole list: the locale is not added, though pt_BR is
    // still set.
    EXPECT_EQ(device.preferredLanguages(), (std::vector<std::string>{"zh-Hant-TW", "en"}));

    // Clearing counts as a success, and the environment, unchanged all along, shows through again.
    ASSERT_TRUE(device.setLocaleOverride(std::nullopt));
    device.setPreferredLanguagesOverride(std::nullopt);
    EXPECT_EQ(device.locale().identifier, "de_DE");
    EXPECT_EQ(device.preferredLanguages(), (std::vector<std::string>{"de", "de-DE"}));
}

class TimeZoneTest : public ManualClockTest {
protected:
    void TearDown() override {
        Device::current().setTimeZoneOverride(std::nullopt);
        ManualClockTest::TearDown();
    }
};

// One moment on each side of the change to daylight saving time, so a zone with such a rule must
// give two offsets.
constexpr int64_t kWinterMs = 1'767'225'600'000;  // 2026-01-01 00:00 UTC
constexpr int64_t kSummerMs = 1'782'864'000'000;  // 2026-07-01 00:00 UTC

TEST_F(TimeZoneTest, OffsetAndAbbreviationFollowTheZoneAtTheClocksTime) {
    struct Case {
        const char* zone;
        int32_t winterOffset;
        int32_t summerOffset;
        const char* summerAbbreviation;
    };
    // Offsets are in seconds east of UTC: "-03:30" is -(3 * 3600 + 30 * 60) = -12,600. The TZ form
    // counts the other way round, so "CET-1" lies one hour east, 3,600. Its rule runs from the
    // last Sunday of March to the last Sunday of October. A null abbreviation is not compared.
    const Case cases[] = {
        {"UTC", 0, 0, "UTC"},
        {"-03:30", -12'600, -12'600, nullptr},
        {"+05:30", 19'800, 19'800, nullptr},
        // A rule in the TZ variable's form, so no time zone database is needed.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 3'600, 7'200, "CEST"},
    };
    Device& device = Device::current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ASSERT_TRUE(device.setTimeZoneOverride(c.zone));
        EXPECT_EQ(device.timeZoneName(), c.zone);
        EXPECT_EQ(device.timeZoneOffsetSeconds(kWinterMs), c.winterOffset);
        EXPECT_EQ(device.timeZoneOffsetSeconds(kSummerMs), c.summerOffset);

        // Without an argument the offset is that of the clock's time, so moving the clock alone
        // must change the answer while the zone stays set.
        clock().setWallMs(kSummerMs);
        EXPECT_EQ(device.timeZoneOffsetSeconds(), c.summerOffset);
        if (c.summerAbbreviation) {
            EXPECT_EQ(device.timeZoneAbbreviation(), c.summerAbbreviation);
        }
        clock().setWallMs(kWinterMs);
        EXPECT_EQ(device.timeZoneOffsetSeconds(), c.winterOffset);
    }
}

// The local zone is read once, but a change of the zone the system names
// shows at the next question, as a person who moves the zone expects.
TEST_F(TimeZoneTest, TheLocalZoneFollowsAChangeOfTheSystemsZone) {
    const char* saved = std::getenv("TZ");
    // Copied before TZ is changed, and kept as an optional so that an unset variable can be unset
    // again at the end.
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    Device& device = Device::current();
    // With an override in place the system's zone would not be looked at.
    ASSERT_TRUE(device.setTimeZoneOverride(std::nullopt));
    // The first zone comes back at the end, so returning to a zone seen earlier is covered too.
    for (const auto& [zone, offset] : {std::pair{"+05:30", 19'800}, std::pair{"-03:30", -12'600}, std::pair{"UTC", 0},
                                       std::pair{"+05:30", 19'800}}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        EXPECT_EQ(device.timeZoneOffsetSeconds(kWinterMs), offset);
        // The second question, with TZ unchanged, must agree with the first, whether or not the
        // zone is read again.
        EXPECT_EQ(device.timeZoneOffsetSeconds(kWinterMs), offset) << "asked again";
        EXPECT_EQ(device.timeZoneName(), zone);
    }
    // TearDown clears only the override, so TZ has to be put back here.
    if (before) {
        setenv("TZ", before->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

TEST_F(TimeZoneTest, RefusesAnUnknownZoneAndKeepsTheOverrideItHad) {
    Device& device = Device::current();
    ASSERT_TRUE(device.setTimeZoneOverride("+08:00"));
    EXPECT_FALSE(device.setTimeZoneOverride("Nowhere/Atlantis"));
    EXPECT_FALSE(device.setTimeZoneOverride(""));
    // 8 * 3600 seconds: the offset of the override set first, which neither refusal has dropped.
    EXPECT_EQ(device.timeZoneOffsetSeconds(kWinterMs), 28'800);
}

// The length is tested first, which keeps the fixed positions in range. Position 14 holds the
// version, 4, and position 19 the variant, whose two top bits 10 leave only 8, 9, A or B.
// Lower-case letters fail.
bool isUpperCaseUuidV4(const std::string& text) {
    if (text.size() != 36 || text[14] != '4' || std::string("89AB").find(text[19]) == std::string::npos) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : std::string("0123456789ABCDEF").find(text[i]) == std::string::npos) {
            return false;
        }
    }
    return true;
}

// A file that cannot be opened gives an empty line, so the comparison fails without an exception.
// The line feed is not part of the result.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream input(file);
    std::string line;
    std::getline(input, line);
    return line;
}

TEST(DeviceIdentifierTest, VendorIdentifierIsMadeOnceAndKeptInAPrivateFile) {
    TemporaryFolder folder;
    const std::string identifier = Device::current().identifierForVendor();

    EXPECT_TRUE(isUpperCaseUuidV4(identifier)) << identifier;
    // The same answer twice shows that the identifier is kept and not made anew at each call.
    EXPECT_EQ(Device::current().identifierForVendor(), identifier);

    const auto file = core::Paths::dataDir() / "vendor-identifier";
    EXPECT_EQ(firstLine(file), identifier);
    struct stat status {};
    // The mode below means something only if stat succeeded, so a failure ends the test here.
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // The mask drops the bits for the file type; what remains must be reading and writing for the
    // owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(DeviceIdentifierTest, InstallationIdentifierReadsWhatIsStoredAndReplacesWhatIsNot) {
    TemporaryFolder folder;
    // An ofstream creates a file but not the folders above it.
    std::filesystem::create_directories(core::Paths::dataDir());
    {
        // Each stream is a temporary that closes at the end of its statement, so the text is
        // written out before Device reads it.
        std::ofstream(core::Paths::dataDir() / "kept") << "0f8fad5b-d9cb-469f-a165-70867728950e\n";
        std::ofstream(core::Paths::dataDir() / "broken") << "not-a-uuid\n";
    }

    // A valid stored identifier is kept but handed out in upper case.
    EXPECT_EQ(Device::installationIdentifier("kept"), "0F8FAD5B-D9CB-469F-A165-70867728950E");

    const std::string replaced = Device::installationIdentifier("broken");
    EXPECT_TRUE(isUpperCaseUuidV4(replaced)) << replaced;
    // The replacement must also reach the file, or the next run would make yet another one.
    EXPECT_EQ(firstLine(core::Paths::dataDir() / "broken"), replaced);
    // Each name has an identifier of its own, and one with nothing stored gets a new one.
    EXPECT_NE(Device::installationIdentifier("other"), replaced);
}

TEST(DeviceSystemTest, SystemNameAndVersionAreReadWithoutQuotes) {
    const Device& device = Device::current();
    EXPECT_FALSE(device.model().empty());
    // The braces hold copies of both values for as long as the loop runs, so the reference stays
    // valid.
    for (const std::string& value : {device.systemName(), device.systemVersion()}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(value.empty());
        EXPECT_EQ(value.find('"'), std::string::npos);
    }
}

}  // namespace
