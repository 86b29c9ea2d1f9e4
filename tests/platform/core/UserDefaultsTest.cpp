#include "core/UserDefaults.h"

#include "core/Log.h"
#include "core/Paths.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::UserDefaults;
using nlohmann::json;

std::string readDefaultsFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The files an unreadable defaults.json was set aside as.
std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& name : fileNames(folder)) {
        if (name.rfind("defaults.json.corrupt-", 0) == 0) files.push_back(folder / name);
    }
    return files;
}

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Log::setSink([this](core::LogLevel level, std::string_view, std::string_view message) {
            if (level == core::LogLevel::Warning) warnings_.emplace_back(message);
        });
    }
    void TearDown() override { core::Log::setSink({}); }

    fs::path folder() const { return temporary_.path() / "settings"; }
    const fs::path& root() const { return temporary_.path(); }
    fs::path file() const { return folder() / "defaults.json"; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    TemporaryFolder temporary_;
    std::vector<std::string> warnings_;
};

TEST_F(UserDefaultsTest, ValuesSurviveARestart) {
    {
        UserDefaults defaults(folder());
        defaults.setBool(true, "showBalance");
        defaults.setInteger(-9'007'199'254'740'993, "lastOrderId");  // beyond a double's exact range
        defaults.setDouble(0.1, "leverage");
        defaults.setString("\xe4\xb8\xad\xe6\x96\x87 text", "language");
        defaults.setStringArray({"EURUSD", "XAUUSD"}, "watchlist");
        defaults.setObject(json{{"theme", "dark"}, {"sizes", {1, 2}}}, "layout");
        defaults.setString("gone soon", "removed");
        defaults.setString("also gone", "nulled");
        defaults.removeObjectForKey("removed");
        defaults.setObject(nullptr, "nulled");
    }

    UserDefaults reopened(folder());
    EXPECT_TRUE(reopened.boolForKey("showBalance"));
    EXPECT_EQ(reopened.integerForKey("lastOrderId"), -9'007'199'254'740'993);
    EXPECT_EQ(reopened.doubleForKey("leverage"), 0.1);
    EXPECT_EQ(reopened.stringForKey("language"), "\xe4\xb8\xad\xe6\x96\x87 text");
    EXPECT_EQ(reopened.stringArrayForKey("watchlist"), (std::vector<std::string>{"EURUSD", "XAUUSD"}));
    EXPECT_EQ(reopened.objectForKey("layout"), (json{{"theme", "dark"}, {"sizes", {1, 2}}}));
    EXPECT_EQ(reopened.objectForKey("removed"), std::nullopt);
    EXPECT_EQ(reopened.objectForKey("nulled"), std::nullopt);

    EXPECT_EQ(fileNames(folder()), std::vector<std::string>{"defaults.json"}) << "no temporary file is left behind";
    EXPECT_EQ(reopened.filePath(), file());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(UserDefaultsTest, MissingKeysGiveEmptyValues) {
    UserDefaults defaults(folder());
    EXPECT_FALSE(defaults.boolForKey("missing"));
    EXPECT_EQ(defaults.integerForKey("missing"), 0);
    EXPECT_EQ(defaults.doubleForKey("missing"), 0.0);
    EXPECT_EQ(defaults.stringForKey("missing"), std::nullopt);
    EXPECT_EQ(defaults.stringArrayForKey("missing"), std::nullopt);
    EXPECT_EQ(defaults.objectForKey("missing"), std::nullopt);
    EXPECT_FALSE(fs::exists(folder())) << "reading writes nothing";
}

struct TypedCase {
    const char* name;
    json stored;
    bool asBool;
    int64_t asInteger;
    double asDouble;
    std::optional<std::string> asString;
    std::optional<std::vector<std::string>> asStringArray;
};

TEST_F(UserDefaultsTest, TypedGettersConvertOrGiveEmptyValues) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const std::vector<TypedCase> cases = {
        {"true", true, true, 1, 1.0, "1", std::nullopt},
        {"false", false, false, 0, 0.0, "0", std::nullopt},
        {"integer", 42, true, 42, 42.0, "42", std::nullopt},
        {"negative fraction", -3.75, true, -3, -3.75, "-3.75", std::nullopt},
        {"whole double", 2.0, true, 2, 2.0, "2", std::nullopt},
        {"zero double", 0.0, false, 0, 0.0, "0", std::nullopt},
        {"huge double", 1e30, true, kMax, 1e30, "1e+30", std::nullopt},
        {"huge negative double", -1e30, true, kMin, -1e30, "-1e+30", std::nullopt},
        {"unsigned beyond int64", std::numeric_limits<uint64_t>::max(), true, kMax, 18446744073709551615.0,
         "18446744073709551615", std::nullopt},
        {"YES", "YES", true, 0, 0.0, "YES", std::nullopt},
        {"true text", "true", true, 0, 0.0, "true", std::nullopt},
        {"no", "no", false, 0, 0.0, "no", std::nullopt},
        {"padded number", "  -12.5abc", true, -12, -12.5, "  -12.5abc", std::nullopt},
        {"leading zeros", "007", true, 7, 7.0, "007", std::nullopt},
        {"zero fraction", "0.5", false, 0, 0.5, "0.5", std::nullopt},
        {"huge text", "99999999999999999999", true, kMax, 1e20, "99999999999999999999", std::nullopt},
        {"huge negative text", "-99999999999999999999", true, kMin, -1e20, "-99999999999999999999", std::nullopt},
        {"empty text", "", false, 0, 0.0, "", std::nullopt},
        {"string array", json{"a", "b"}, false, 0, 0.0, std::nullopt, std::vector<std::string>{"a", "b"}},
        {"empty array", json::array(), false, 0, 0.0, std::nullopt, std::vector<std::string>{}},
        {"mixed array", json{"a", 1}, false, 0, 0.0, std::nullopt, std::nullopt},
        {"object", json{{"a", "b"}}, false, 0, 0.0, std::nullopt, std::nullopt},
    };
    UserDefaults defaults(folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.setObject(c.stored, c.name);
        EXPECT_EQ(defaults.boolForKey(c.name), c.asBool);
        EXPECT_EQ(defaults.integerForKey(c.name), c.asInteger);
        EXPECT_DOUBLE_EQ(defaults.doubleForKey(c.name), c.asDouble);
        EXPECT_EQ(defaults.stringForKey(c.name), c.asString);
        EXPECT_EQ(defaults.stringArrayForKey(c.name), c.asStringArray);
        EXPECT_EQ(defaults.objectForKey(c.name), c.stored);
    }
}

// A crash can leave a temporary file beside defaults.json: cut short while it
// was written, or complete but never renamed. Either way the last saved
// values are the ones read, and the next save goes through.
TEST_F(UserDefaultsTest, CrashBeforeTheRenameKeepsTheSavedValues) {
    {
        UserDefaults defaults(folder());
        defaults.setString("https://a.example", "server");
        defaults.setBool(true, "showBalance");
    }
    writeFile(folder() / "defaults.json.k3Xq9Z", R"({"server": "https://b.exa)");
    writeFile(folder() / "defaults.json.P0wR2m", R"({"server": "https://c.example"})");

    UserDefaults afterCrash(folder());
    EXPECT_EQ(afterCrash.stringForKey("server"), "https://a.example");
    EXPECT_TRUE(afterCrash.boolForKey("showBalance"));
    EXPECT_TRUE(warnings().empty());

    // The saved file is replaced whole, never rewritten in place: whoever
    // holds the old one open still reads it complete.
    const std::string saved = readDefaultsFile(file());
    std::ifstream oldFile(file(), std::ios::binary);
    afterCrash.setString("https://d.example", "server");
    std::stringstream oldContent;
    oldContent << oldFile.rdbuf();
    EXPECT_EQ(oldContent.str(), saved);

    UserDefaults reopened(folder());
    EXPECT_EQ(reopened.stringForKey("server"), "https://d.example");
    EXPECT_TRUE(reopened.boolForKey("showBalance"));
}

TEST_F(UserDefaultsTest, CorruptFileCountsAsEmptyAndIsSetAside) {
    const std::vector<std::string> corruptContents = {
        "", "{\"server\": \"https://a.exam", "[1, 2, 3]", "\"just a text\"", std::string("\x00\xff\xfe{", 4),
    };
    for (const auto& content : corruptContents) {
        SCOPED_TRACE(::testing::PrintToString(content));
        fs::remove_all(folder());
        fs::create_directories(folder());
        writeFile(file(), content);
        const auto warningsBefore = warnings().size();

        UserDefaults defaults(folder());
        EXPECT_EQ(defaults.objectForKey("server"), std::nullopt);
        EXPECT_EQ(warnings().size(), warningsBefore + 1);
        const auto aside = asideFiles(folder());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readDefaultsFile(aside[0]), content) << "the damaged file is kept";

        defaults.setString("https://b.example", "server");
        EXPECT_EQ(UserDefaults(folder()).stringForKey("server"), "https://b.example");
    }
}

TEST_F(UserDefaultsTest, EveryUnreadableFileIsKeptUnderItsOwnNameAndLeftoversOfACrashGo) {
    fs::create_directories(folder());
    writeFile(file(), "{\"server\": \"https://a.exam");
    UserDefaults(folder()).setString("https://b.example", "server");
    writeFile(file(), "[\"second damage\"]");
    UserDefaults(folder()).setString("https://c.example", "server");
    // A file that cannot be read at all (here: a folder in its place) is no settings file either.
    fs::remove(file());
    fs::create_directories(file() / "inner");
    writeFile(folder() / "defaults.json.Zz9Aa1", R"({"server": "https://stale.example"})");

    UserDefaults defaults(folder());
    EXPECT_EQ(defaults.stringForKey("server"), std::nullopt);
    defaults.setString("https://d.example", "server");

    const auto aside = asideFiles(folder());
    ASSERT_EQ(aside.size(), 3u) << "no set-aside file replaced another";
    std::vector<std::string> contents;
    for (const auto& path : aside) contents.push_back(fs::is_directory(path) ? "<folder>" : readDefaultsFile(path));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"<folder>", "[\"second damage\"]", "{\"server\": \"https://a.exam"}));
    EXPECT_FALSE(fs::exists(folder() / "defaults.json.Zz9Aa1")) << "a crash's temporary file is removed at start";
    EXPECT_EQ(UserDefaults(folder()).stringForKey("server"), "https://d.example");
    EXPECT_EQ(fileNames(folder()).size(), 4u) << "the settings and the three set aside, nothing else";
}

struct NotASettingsFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* problem;  // as the warning says it, after the file's name
};

// What stands where the settings file should be, but is no settings file:
// set aside (never read: a FIFO would hold start-up for ever), named in one
// warning, and the settings start empty and are saved again.
TEST_F(UserDefaultsTest, WhatIsNoRegularFileOrTooLargeIsSetAsideByName) {
    const std::vector<NotASettingsFile> cases = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"a folder", [](const fs::path& file) { fs::create_directories(file / "inner"); }, "is a folder, not a file"},
        {"over 16 MiB",
         [](const fs::path& file) {
             writeFile(file, "{\"server\": \"" + std::string(std::size_t{16} << 20, 'x') + "\"}");
         },
         "is larger than 16 MiB"},
    };
    for (const NotASettingsFile& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder());
        fs::create_directories(folder());
        c.make(file());
        const auto warningsBefore = warnings().size();

        UserDefaults defaults(folder());
        EXPECT_EQ(defaults.objectForKey("server"), std::nullopt);
        ASSERT_EQ(warnings().size(), warningsBefore + 1);
        EXPECT_TRUE(warnings().back().starts_with(file().string() + " " + c.problem + "; starting empty"))
            << warnings().back();
        EXPECT_EQ(asideFiles(folder()).size(), 1u);

        defaults.setString("https://b.example", "server");
        EXPECT_EQ(UserDefaults(folder()).stringForKey("server"), "https://b.example");
    }
}

// Runs observe in a child process under an unprivileged user (tests may run as
// root, whom no file mode stops) and gives what it wrote.
std::string observedAsAnotherUser(const std::function<std::string()>& observe) {
    int output[2];
    if (::pipe(output) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(output[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        const std::string text = observe();
        const bool written = ::write(output[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(output[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t count; (count = ::read(output[0], chunk, sizeof chunk)) > 0;) text.append(chunk, count);
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "the child failed";
}

// A file that cannot be read (no permission) is no damage: it stays as it is,
// the settings start empty and live in memory for this run, and one warning
// says so; once readable again, its values are all there.
TEST_F(UserDefaultsTest, AFileThatCannotBeReadIsKeptAndTheSettingsLiveInMemoryForThisRun) {
    fs::create_directories(folder());
    const std::string saved = R"({"server": "https://a.example"})";
    writeFile(file(), saved);
    ::chmod(root().c_str(), 0755);
    ::chmod(folder().c_str(), 0777);  // nothing stops a rename or a save but the rule
    ::chmod(file().c_str(), 0600);

    const std::string seen = observedAsAnotherUser([this] {
        std::vector<std::string> warnings;
        core::Log::setSink([&warnings](core::LogLevel level, std::string_view, std::string_view message) {
            if (level == core::LogLevel::Warning) warnings.emplace_back(message);
        });
        UserDefaults defaults(folder());
        const std::string before = defaults.stringForKey("server").value_or("none");
        defaults.setString("https://b.example", "server");
        const std::string after = defaults.stringForKey("server").value_or("none");
        return before + " | " + after + " | " + std::to_string(warnings.size()) + " | " +
               (warnings.empty() ? std::string() : warnings[0]);
    });

    EXPECT_EQ(seen, "none | https://b.example | 1 | " + file().string() +
                        " cannot be read (Permission denied); it is kept, and the settings start empty and are not "
                        "saved in this run");
    EXPECT_EQ(readDefaultsFile(file()), saved) << "the file is kept byte for byte";
    EXPECT_EQ(fileNames(folder()), std::vector<std::string>{"defaults.json"}) << "nothing set aside, nothing written";
    EXPECT_EQ(UserDefaults(folder()).stringForKey("server"), "https://a.example");
}

TEST_F(UserDefaultsTest, FailedSaveWarnsAndKeepsTheValueForThisRun) {
    fs::create_directories(folder());
    writeFile(folder() / "not-a-folder", "x");
    UserDefaults defaults(folder() / "not-a-folder");

    defaults.setString("https://a.example", "server");
    EXPECT_EQ(defaults.stringForKey("server"), "https://a.example");
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0].find("https://a.example"), std::string::npos) << "values stay out of the log";
}

TEST(UserDefaultsStandardTest, OneInstancePerConfigFolder) {
    TemporaryFolder first;
    UserDefaults& standard = UserDefaults::standard();
    EXPECT_EQ(&UserDefaults::standard(), &standard);
    EXPECT_EQ(standard.filePath(), core::Paths::configDir() / "defaults.json");
    standard.setBool(true, "seenIntro");

    TemporaryFolder second;
    UserDefaults& other = UserDefaults::standard();
    EXPECT_NE(&other, &standard);
    EXPECT_FALSE(other.boolForKey("seenIntro"));
    EXPECT_TRUE(standard.boolForKey("seenIntro"));
}

}  // namespace
