// The built developer client against a broker that is down, or that answers
// garbage: the Markets tab opens on the watchlist, which has nothing cached,
// and its view tree must show the network-error state with its retry
// button, not an empty page that looks like an empty list.
#include "DeveloperClientRun.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LocalBrokerSettings.h"
#include "support/LoopbackAddress.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using developer_run::holds;

constexpr const char* kMarketsTab = "vexlin://qzr/app/main?tab=quotation";
constexpr const char* kWatchListPath = "/market/watchlist";
constexpr const char* kNetworkErrorText = "No network connection. Please check your network and try again.";

class UnreachableBrokerTest : public ::testing::Test {
protected:
    // Runs the client with its broker at port on a home of its own named
    // name; answers the texts its view tree shows once settled.
    std::vector<std::string> shownTextsWithBrokerAt(uint16_t port, const std::string& name) {
        const auto home = folder.path() / name;
        std::filesystem::create_directories(home);
        writeLocalBrokerSettings(home / "settings.json", port);
        writeDeclinedNotificationReminder(home / "config");
        return developer_run::shownTextsAfterOpening(home, home / "settings.json", kMarketsTab, "markets");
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
