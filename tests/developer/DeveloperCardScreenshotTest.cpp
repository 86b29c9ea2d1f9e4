// The built developer client, started by the run command's start-up beside
// the local test broker and signed in through the developer sign-in, shows
// the Me tab's account card that fits the user in its headless screenshot.
#include "BuildPaths.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LoopbackAddress.h"
#include "support/TemporaryFolder.h"
#include "ui/graphics/Image.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A point of the card clear of its pill, texts and drawings, in points of the 375 × 812 screen.
constexpr int kScale = 3;
constexpr int kCardProbeX = 130;
constexpr int kCardProbeY = 120;

// A loopback port that nothing listened on when asked.
uint16_t freeLoopbackPort() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAddress(0);
    bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    close(descriptor);
    return ntohs(address.sin_port);
}

class DeveloperCardScreenshotTest : public ::testing::Test {
protected:
    // The bundle's settings with the broker's addresses on a port of this test.
    std::filesystem::path writeSettings() {
        nlohmann::ordered_json settings =
            nlohmann::ordered_json::parse(std::ifstream(std::string(VEXLIN_SOURCE_DIR) + "/resources/settings.json"));
        const std::string address = "127.0.0.1:" + std::to_string(freeLoopbackPort());
        settings["frontDomain"] = "http://" + address;
        settings["market_socketUrl"] = "ws://" + address;
        settings["webDomain"] = "http://" + address + "/";
        const auto file = folder.path() / "settings.json";
        std::ofstream(file) << settings.dump(2);
        return file;
    }

    // Runs the client for user and answers its screenshot of the Me tab.
    ui::ImagePtr screenshotOfMeTab(const std::string& user) {
        const auto home = folder.path() / user;
        const auto picture = folder.path() / (user + ".png");
        writeDeclinedNotificationReminder(home / "config");
        const std::string command =
            "VEXLIN_SETTINGS='" + writeSettings().string() + "' VEXLIN_DEV_SIGN_IN='" + user +
            "@vexlin.test:Vexlin2026' XDG_CONFIG_HOME='" + (home / "config").string() + "' XDG_DATA_HOME='" +
            (home / "data").string() + "' XDG_CACHE_HOME='" + (home / "cache").string() + "' bash '" VEXLIN_SOURCE_DIR
            "/scripts/with-test-broker' '" VEXLIN_TEST_BROKER "' '" VEXLIN_DEVELOPER_EXECUTABLE
            "' --headless --open 'vexlin://qzr/app/main?tab=mine' --screenshot '" +
            picture.string() + "' > '" + (home.string() + ".txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(home.string() + ".txt");
        std::ifstream in(picture, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return ui::Image::fromData(bytes);
    }

    static std::string readText(const std::filesystem::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryFolder folder;
};

TEST_F(DeveloperCardScreenshotTest, TheLiveUserSeesTheDarkLiveCardAndTheUserWithoutAnAccountTheBlueOne) {
    const auto live = screenshotOfMeTab("cards-live");
    ASSERT_NE(live, nullptr);
    const auto liveColor = live->colorAtPixel(kCardProbeX * kScale, kCardProbeY * kScale);
    ASSERT_TRUE(liveColor.has_value());
    EXPECT_LT(liveColor->red, 0.3);
    EXPECT_LT(liveColor->blue, 0.4);

    const auto none = screenshotOfMeTab("cards-none");
    ASSERT_NE(none, nullptr);
    const auto noneColor = none->colorAtPixel(kCardProbeX * kScale, kCardProbeY * kScale);
    ASSERT_TRUE(noneColor.has_value());
    EXPECT_LT(noneColor->red, 0.3);
    EXPECT_GT(noneColor->blue, 0.8);
}

}  // namespace
