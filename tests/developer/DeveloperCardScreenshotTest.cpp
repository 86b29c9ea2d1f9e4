// The built developer client, started by the run command's start-up beside
// the local test broker, in its headless screenshots: signed in through the
// developer sign-in, the Me tab's account card that fits the user; through
// its developer links, the screens no link of the client reaches directly.
#include "BuildPaths.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LoopbackAddress.h"
#include "support/TemporaryFolder.h"
#include "ui/graphics/Image.h"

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

class DeveloperCardScreenshotTest : public ::testing::Test {
protected:
    // The bundle's settings with the broker's addresses on a port of this test.
    std::filesystem::path writeSettings() {
        nlohmann::ordered_json settings =
            nlohmann::ordered_json::parse(std::ifstream(std::string(VEXLIN_SOURCE_DIR) + "/resources/settings.json"));
        const std::string address = "127.0.0.1:" + std::to_string(unusedLoopbackPort());
        settings["frontDomain"] = "http://" + address;
        settings["market_socketUrl"] = "ws://" + address;
        settings["webDomain"] = "http://" + address + "/";
        const auto file = folder.path() / "settings.json";
        std::ofstream(file) << settings.dump(2);
        return file;
    }

    // Runs the client for user and answers its screenshot of the Me tab.
    ui::ImagePtr screenshotOfMeTab(const std::string& user) {
        return screenshotOf(user, "vexlin://qzr/app/main?tab=mine", "VEXLIN_DEV_SIGN_IN='" + user + "@vexlin.test:Vexlin2026' ");
    }

    // Runs the client on a folder of its own, named name, opening link, with
    // more environment before it and more defaults, and answers its screenshot.
    ui::ImagePtr screenshotOf(const std::string& name, const std::string& link, const std::string& environment = "",
                              const nlohmann::json& defaults = nlohmann::json::object()) {
        const auto home = folder.path() / name;
        const auto picture = folder.path() / (name + ".png");
        writeDeclinedNotificationReminder(home / "config", defaults);
        const std::string command =
            "VEXLIN_SETTINGS='" + writeSettings().string() + "' " + environment + "XDG_CONFIG_HOME='" +
            (home / "config").string() + "' XDG_DATA_HOME='" + (home / "data").string() + "' XDG_CACHE_HOME='" +
            (home / "cache").string() + "' bash '" VEXLIN_SOURCE_DIR "/scripts/with-test-broker' '" VEXLIN_TEST_BROKER
            "' '" VEXLIN_DEVELOPER_EXECUTABLE "' --headless --open '" + link + "' --screenshot '" + picture.string() +
            "' > '" + (home.string() + ".txt") + "' 2>&1";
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

// Pixels of the picture, sampled every 6 in both directions, that differ
// from its colour at (x, y).
int developerShotPixelsUnlike(const ui::Image& image, int x, int y) {
    const auto ground = image.colorAtPixel(x, y);
    int unlike = 0;
    for (int py = 0; py < static_cast<int>(image.pixelHeight()); py += 6) {
        for (int px = 0; px < static_cast<int>(image.pixelWidth()); px += 6) {
            const auto color = image.colorAtPixel(px, py);
            if (color && color != ground) ++unlike;
        }
    }
    return unlike;
}

struct DeveloperEntryCase {
    const char* name;
    const char* link;
    bool landscape;
};

// Each developer link draws its screen: the trade-messages page, the
// change-symbol sheet over a quote detail, the indicator settings and a share
// card standing upright; the landscape chart on its side, 812 × 375.
TEST_F(DeveloperCardScreenshotTest, EachDeveloperLinkDrawsItsScreen) {
    const DeveloperEntryCase cases[] = {
        {"transactions", "vexlin://qzr/developer/transactions", false},
        {"change", "vexlin://qzr/developer/quotation/change?symbolCode=EURUSD", false},
        {"landscape", "vexlin://qzr/developer/quotation/landscape?symbolCode=EURUSD", true},
        {"indicators", "vexlin://qzr/developer/quotation/indicators", false},
        {"share", "vexlin://qzr/developer/quotation/share?symbolCode=EURUSD&inviteUrl=https%3A%2F%2Fvexlin.test%2Fi%2FAB12",
         false},
    };
    for (const DeveloperEntryCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto shot = screenshotOf(entry.name, entry.link);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->pixelWidth(), (entry.landscape ? 812 : 375) * kScale);
        EXPECT_EQ(shot->pixelHeight(), (entry.landscape ? 375 : 812) * kScale);
        EXPECT_GT(developerShotPixelsUnlike(*shot, 3, static_cast<int>(shot->pixelHeight()) - 3), 500);
    }
}

// The change-symbol sheet lists the first category's symbols: its list,
// below the search field and the column titles, is drawn on.
TEST_F(DeveloperCardScreenshotTest, TheChangeSymbolSheetListsSymbols) {
    const auto shot = screenshotOf("change-rows", "vexlin://qzr/developer/quotation/change?symbolCode=EURUSD");
    ASSERT_NE(shot, nullptr);
    const auto sheetGround = shot->colorAtPixel(10 * kScale, 700 * kScale);
    int drawn = 0;
    for (int y = 200 * kScale; y < 500 * kScale; y += 3) {
        for (int x = 15 * kScale; x < 300 * kScale; x += 3) {
            const auto color = shot->colorAtPixel(x, y);
            if (color && color != sheetGround) ++drawn;
        }
    }
    EXPECT_GT(drawn, 200) << "rows with codes and prices";
}

}  // namespace

// The deposit route of the first-deposit user, who has accepted the
// agreements, draws the offer screen of either kind: its dark header and the
// Deposit button in the main colour on the bar; the two offers differ.
TEST_F(DeveloperCardScreenshotTest, TheDepositRouteDrawsTheOfferOfEitherKind) {
    const nlohmann::json accepted = {{"kAcceptProtocolsKey_30001", true}};
    const std::string signIn = "VEXLIN_DEV_SIGN_IN='first-deposit@vexlin.test:Vexlin2026' ";
    const auto first = screenshotOf("first-deposit-offer", "vexlin://qzr/account/recharge", signIn, accepted);
    const auto limited = screenshotOf("limited-time-offer", "vexlin://qzr/account/recharge",
                                      signIn + "VEXLIN_TEST_BROKER_LIMITED_OFFER=1 ", accepted);
    for (const auto& shot : {first, limited}) {
        ASSERT_NE(shot, nullptr);
        const auto header = shot->colorAtPixel(5 * kScale, 30 * kScale);
        ASSERT_TRUE(header.has_value());
        EXPECT_LT(header->red + header->green + header->blue, 0.5) << "the dark header";
        const auto button = shot->colorAtPixel(352 * kScale, 763 * kScale);
        ASSERT_TRUE(button.has_value());
        EXPECT_GT(button->red, 0.7) << "the Deposit button";
        EXPECT_LT(button->green, 0.3);
    }
    // The titles and descriptions differ.
    int differing = 0;
    for (int y = 100 * kScale; y < 330 * kScale; y += 6) {
        for (int x = 0; x < 375 * kScale; x += 6) differing += first->colorAtPixel(x, y) != limited->colorAtPixel(x, y);
    }
    EXPECT_GT(differing, 100);
}
