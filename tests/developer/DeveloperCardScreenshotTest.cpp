// The built developer client, started by the run command's start-up beside
// the local test broker, in its headless screenshots: signed in through the
// developer sign-in, the Me tab's account card that fits the user; through
// its developer links, the screens no link of the client reaches directly.
#include "BuildPaths.h"
#include "support/DeclinedNotificationReminder.h"
#include "support/LocalBrokerSettings.h"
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
        const auto file = folder.path() / "settings.json";
        writeLocalBrokerSettings(file, unusedLoopbackPort());
        return file;
    }

    // Runs the client on a folder of its own, named name, through a journey
    // of the steps given (after its launch), with more environment before it
    // and more defaults, and answers the picture of the screen it ends on.
    // The journey waits for what its steps look for, so the picture shows
    // the screen settled however slowly the machine starts the client.
    ui::ImagePtr screenshotAfter(const std::string& name, const std::string& launch, const std::string& steps,
                                 const std::string& environment = "",
                                 const nlohmann::json& defaults = nlohmann::json::object()) {
        const auto home = folder.path() / name;
        const auto output = folder.path() / (name + "-output");
        const auto journey = folder.path() / (name + ".yaml");
        writeDeclinedNotificationReminder(home / "config", defaults);
        std::ofstream(journey) << "- launchApp: {permissions: {notifications: allow}" << launch << "}\n"
                               << steps << "- takeScreenshot: shot\n";
        const std::string command =
            "VEXLIN_SETTINGS='" + writeSettings().string() + "' " + environment + "XDG_CONFIG_HOME='" +
            (home / "config").string() + "' XDG_DATA_HOME='" + (home / "data").string() + "' XDG_CACHE_HOME='" +
            (home / "cache").string() + "' bash '" VEXLIN_SOURCE_DIR "/scripts/with-test-broker' '" VEXLIN_TEST_BROKER
            "' '" VEXLIN_DEVELOPER_EXECUTABLE "' --headless --flow '" + journey.string() + "' --flow-output '" +
            output.string() + "' > '" + (home.string() + ".txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(home.string() + ".txt");
        std::ifstream in(output / "shot.png", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return ui::Image::fromData(bytes);
    }

    // The Me tab of a user signed in at start, once its account card shows cardText.
    ui::ImagePtr meTabOf(const std::string& user, const std::string& cardText) {
        return screenshotAfter(user, ", signIn: \"" + user + "@vexlin.test:Vexlin2026\"",
                               "- tapOn: {text: Me, rightOf: Community}\n- assertVisible: {text: \"" + cardText +
                                   "\", fullyShown: true}\n");
    }

    static std::string readText(const std::filesystem::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryFolder folder;
};

TEST_F(DeveloperCardScreenshotTest, TheLiveUserSeesTheDarkLiveCardAndTheUserWithoutAnAccountTheBlueOne) {
    const auto live = meTabOf("cards-live", "LIVE");
    ASSERT_NE(live, nullptr);
    const auto liveColor = live->colorAtPixel(kCardProbeX * kScale, kCardProbeY * kScale);
    ASSERT_TRUE(liveColor.has_value());
    EXPECT_LT(liveColor->red, 0.3);
    EXPECT_LT(liveColor->blue, 0.4);

    const auto none = meTabOf("cards-none", "Open a live account");
    ASSERT_NE(none, nullptr);
    const auto noneColor = none->colorAtPixel(kCardProbeX * kScale, kCardProbeY * kScale);
    ASSERT_TRUE(noneColor.has_value());
    EXPECT_LT(noneColor->red, 0.3);
    EXPECT_GT(noneColor->blue, 0.8);
}

struct DeveloperEntryCase {
    const char* name;
    const char* link;
    bool landscape;
    // What the screen shows once it is up, as a journey's steps.
    const char* shows;
};

// Each developer link opens its screen as a person would find it: the
// trade-messages page with other traders' closed trades, the change-symbol
// sheet over a quote detail listing the first category's symbols, the
// landscape chart on its side (812 × 375) with a five-digit price whole in
// every figure of its header, the indicator settings and a share card
// standing upright.
TEST_F(DeveloperCardScreenshotTest, EachDeveloperLinkOpensItsScreen) {
    const DeveloperEntryCase cases[] = {
        {"transactions", "vexlin://qzr/developer/transactions", false,
         "- assertVisible: {text: Trade messages, fullyShown: true}\n"
         "- assertVisible: {text: Profit plaza, fullyShown: true}\n"
         "- assertVisible: {text: \"(Buy|Sell) [A-Z]+ [0-9.]+ Lots\", below: Trader 1, fullyShown: true}\n"
         "- assertVisible: {text: \"\\\\+\\\\$[0-9,]+\\\\.[0-9]{2}\", rightOf: Trader 1, fullyShown: true}\n"},
        {"change", "vexlin://qzr/developer/quotation/change?symbolCode=EURUSD", false,
         "- assertVisible: {text: Change symbol, fullyShown: true}\n"
         "- assertVisible: Search symbol or name\n"
         "- assertVisible: {text: Metals, rightOf: Forex}\n"
         "- assertVisible: {text: GBPUSD, below: EURUSD, fullyShown: true}\n"
         "- assertVisible: {text: USDJPY, below: GBPUSD, fullyShown: true}\n"
         "- assertVisible: {text: \"1\\\\.[0-9]{5}\", rightOf: GBPUSD, fullyShown: true}\n"},
        {"landscape", "vexlin://qzr/developer/quotation/landscape?symbolCode=BTCUSD", true,
         "- assertVisible: {text: BTCUSD, fullyShown: true}\n"
         "- assertVisible: {text: \"[0-9]{5}\\\\.[0-9]{2}\", rightOf: \"Open:\", fullyShown: true}\n"
         "- assertVisible: {text: \"[0-9]{5}\\\\.[0-9]{2}\", rightOf: \"Prev close:\", fullyShown: true}\n"
         "- assertVisible: {text: \"[0-9]{5}\\\\.[0-9]{2}\", rightOf: \"High:\", fullyShown: true}\n"
         "- assertVisible: {text: \"[0-9]{5}\\\\.[0-9]{2}\", rightOf: \"Low:\", fullyShown: true}\n"
         "- assertVisible: {text: \"[0-9]{5}\\\\.[0-9]{2}\", rightOf: \"Bid:\", fullyShown: true}\n"
         "- assertVisible: {text: \"[0-9]{5}\\\\.[0-9]{2}\", rightOf: \"Ask:\", fullyShown: true}\n"
         "- assertVisible: {text: 1D, rightOf: 4H}\n"},
        {"indicators", "vexlin://qzr/developer/quotation/indicators", false,
         "- assertVisible: {text: Indicator settings, fullyShown: true}\n"
         "- assertVisible: {text: EMA, below: MA}\n"
         "- assertVisible: {text: RSI, below: KDJ}\n"
         "- assertVisible: {text: Reset to defaults, fullyShown: true}\n"},
        {"share", "vexlin://qzr/developer/quotation/share?symbolCode=EURUSD&inviteUrl=https%3A%2F%2Fvexlin.test%2Fi%2FAB12",
         false,
         "- assertVisible: {text: Share card, fullyShown: true}\n"
         "- assertVisible: {text: EURUSD, below: Share card, fullyShown: true}\n"
         "- assertVisible: {text: Vexlin, below: EURUSD, fullyShown: true}\n"},
    };
    for (const DeveloperEntryCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto shot = screenshotAfter(entry.name, "", std::string("- openLink: \"") + entry.link + "\"\n" + entry.shows);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->pixelWidth(), (entry.landscape ? 812 : 375) * kScale);
        EXPECT_EQ(shot->pixelHeight(), (entry.landscape ? 375 : 812) * kScale);
    }
}

}  // namespace

// The deposit route of the first-deposit user, who has accepted the
// agreements, draws the offer screen of either kind: its dark header and the
// Deposit button in the main colour on the bar; the two offers differ.
TEST_F(DeveloperCardScreenshotTest, TheDepositRouteDrawsTheOfferOfEitherKind) {
    const nlohmann::json accepted = {{"kAcceptProtocolsKey_30001", true}};
    const std::string signIn = ", signIn: \"first-deposit@vexlin.test:Vexlin2026\"";
    const std::string steps = "- openLink: vexlin://qzr/account/recharge\n- assertVisible: {text: Pay by}\n";
    const auto first = screenshotAfter("first-deposit-offer", signIn,
                                       steps + "- assertVisible: {text: First deposit offer, fullyShown: true}\n", "",
                                       accepted);
    const auto limited = screenshotAfter("limited-time-offer", signIn, steps, "VEXLIN_TEST_BROKER_LIMITED_OFFER=1 ",
                                         accepted);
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
