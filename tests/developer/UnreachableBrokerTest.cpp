// The built developer client against a broker that is down, or that answers
// garbage: the Markets tab opens on the watchlist, which has nothing cached,
// and its view tree must show the network-error state with its retry
// button, not an empty page that looks like an empty list.
#include "BuildPaths.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LocalBrokerSettings.h"
#include "support/LoopbackAddress.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include "core/RunLoop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarketsTab = "vexlin://qzr/app/main?tab=quotation";
constexpr const char* kWatchListPath = "/market/watchlist";
constexpr const char* kNetworkErrorText = "No network connection. Please check your network and try again.";
// A deadline for a loaded machine; a passing run ends long before.
constexpr int64_t kClientMs = 180'000;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The texts of the views that are shown, under none that is hidden.
void collectShownTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (node.value("hidden", false)) return;
    if (node.contains("text")) texts.push_back(node["text"].get<std::string>());
    for (const auto& child : node.value("children", nlohmann::json::array())) collectShownTexts(child, texts);
}

class UnreachableBrokerTest : public ::testing::Test {
protected:
    // Runs the client with its broker at port on a home of its own named
    // name, turning this process's loop meanwhile so that a server of the
    // test can answer; answers the texts its view tree shows once settled.
    std::vector<std::string> shownTextsWithBrokerAt(uint16_t port, const std::string& name) {
        const auto home = folder.path() / name;
        std::filesystem::create_directories(home);
        writeLocalBrokerSettings(home / "settings.json", port);
        writeDeclinedNotificationReminder(home / "config");
        const std::string command = "VEXLIN_SETTINGS='" + (home / "settings.json").string() + "' XDG_CONFIG_HOME='" +
                                    (home / "config").string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                                    "' XDG_CACHE_HOME='" + (home / "cache").string() +
                                    "' exec '" VEXLIN_DEVELOPER_EXECUTABLE "' --hierarchy --open '" + kMarketsTab +
                                    "' > '" + (home / "tree.json").string() + "' 2> '" + (home / "log.txt").string() +
                                    "'";
        const pid_t client = fork();
        if (client == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = -1;
        // The client's end wakes no loop: look again every few milliseconds.
        const int64_t endMs = core::RunLoop::main().nowMs() + kClientMs;
        bool ended = false;
        while (!(ended = waitpid(client, &status, WNOHANG) == client) && core::RunLoop::main().nowMs() < endMs) {
            core::runUntil([] { return false; }, 20);
        }
        if (!ended) {
            kill(client, SIGKILL);
            waitpid(client, &status, 0);
        }
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileText(home / "log.txt");
        std::vector<std::string> texts;
        const auto tree = nlohmann::json::parse(fileText(home / "tree.json"), nullptr, false);
        EXPECT_FALSE(tree.is_discarded()) << fileText(home / "log.txt");
        if (!tree.is_discarded()) {
            for (const auto& window : tree["windows"]) collectShownTexts(window, texts);
        }
        return texts;
    }

    static bool holds(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    TemporaryFolder folder;
};

TEST_F(UnreachableBrokerTest, TheWatchlistSaysTheNetworkFailedWhenNothingAnswers) {
    const auto texts = shownTextsWithBrokerAt(unusedLoopbackPort(), "down");
    EXPECT_TRUE(holds(texts, kNetworkErrorText)) << ::testing::PrintToString(texts);
    EXPECT_TRUE(holds(texts, "Retry")) << ::testing::PrintToString(texts);
}

// The watchlist's answer is no envelope (bytes that are not JSON, a JSON
// list, an HTML error page); everything else is answered 404.
TEST_F(UnreachableBrokerTest, TheWatchlistSaysTheNetworkFailedWhenTheBrokerAnswersGarbage) {
    struct Case {
        const char* name;
        TestAnswer answer;
    };
    const std::vector<Case> cases = {
        {"bytes", TestAnswer::text(200, std::string("\x89\x01garbage\xff{", 12))},
        {"a list", TestAnswer::json("[1,2,3]")},
        {"an error page", {502, {{"Content-Type", "text/html"}}, "<html>Bad gateway</html>"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TestServer broker;
        broker.answer("GET", kWatchListPath, testCase.answer);
        const auto texts = shownTextsWithBrokerAt(broker.port(), testCase.name);
        EXPECT_TRUE(holds(texts, kNetworkErrorText)) << ::testing::PrintToString(texts);
        EXPECT_TRUE(holds(texts, "Retry")) << ::testing::PrintToString(texts);
        const auto& asked = broker.requests();
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& r) { return r.path == kWatchListPath; }));
    }
}

}  // namespace
