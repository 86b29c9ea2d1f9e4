#include "src_ui/App/HeadlessScreenshot.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace headless;

TEST(HeadlessStartTest, TheApplicationStartsIntoTheFiveTabRootWithHomeSelected) {
    TemporaryFolder folder;
    const auto screenshot = folder.path() / "root.png";
    ASSERT_EQ(runClientForScreenshot(folder, screenshot), 0) << readText(folder.path() / "out.txt");

    const auto image = readPng(screenshot);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->pixelWidth(), 375 * kScale);
    ASSERT_EQ(image->pixelHeight(), 812 * kScale);

    // Home, the first of five tabs, is drawn in the selection colour; the
    // other four in the bar's grey, each with an icon and a title.
    EXPECT_GT(countInTab(*image, 0, isSelectionRed), 20);
    for (int tab = 1; tab < kTabs; ++tab) {
        EXPECT_EQ(countInTab(*image, tab, isSelectionRed), 0) << "tab " << tab;
        EXPECT_GT(countInTab(*image, tab, isTabGrey), 20) << "tab " << tab;
    }
}

// A link handed over on the command line goes through the app's router once
// the root is up: the older scheme opens the Trade tab, the broker's
// agreement address the in-app web page over the Home tab, without tab bar.
TEST(HeadlessStartTest, ALinkOnTheCommandLineOpensItsScreen) {
    constexpr int kTradeTab = 2;
    TemporaryFolder folder;
    const auto trade = folder.path() / "trade.png";
    ASSERT_EQ(runClientForScreenshot(folder, trade, "--open 'kelvaro://qzr/app/main?tab=trade'"), 0);
    const auto tradeImage = readPng(trade);
    ASSERT_TRUE(tradeImage);
    for (int tab = 0; tab < kTabs; ++tab) {
        EXPECT_EQ(countInTab(*tradeImage, tab, isSelectionRed) > 20, tab == kTradeTab) << "tab " << tab;
    }

    const auto page = folder.path() / "page.png";
    const std::string agreement = "http://" + writeLocalBrokerSettings(folder) + "/protocol/client.html";
    ASSERT_EQ(runClientForScreenshot(folder, page, "--open '" + agreement + "'"), 0);
    const auto pageImage = readPng(page);
    ASSERT_TRUE(pageImage);
    for (int tab = 0; tab < kTabs; ++tab) {
        EXPECT_EQ(countInTab(*pageImage, tab, isSelectionRed), 0) << "tab " << tab;
        EXPECT_EQ(countInTab(*pageImage, tab, isTabGrey), 0) << "tab " << tab;
    }
    // The pushed page has a back button at the left of its navigation bar.
    int dark = 0;
    for (int y = 44 * kScale; y < 88 * kScale; ++y) {
        for (int x = 0; x < 44 * kScale; ++x) {
            const auto color = pageImage->colorAtPixel(x, y);
            dark += color && color->red < 0.3 && color->green < 0.3 && color->blue < 0.3 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 30);
}

// Without a screenshot a headless run goes on after start-up has settled
// until it is signalled, and either signal ends it as a normal exit; asked
// to, it ends once settled by itself.
TEST(HeadlessStartTest, AHeadlessRunGoesOnUntilSignalledUnlessAskedToEndSettled) {
    TemporaryFolder folder;
    ASSERT_EQ(runClient(folder, "--headless --exit-when-settled"), 0) << readText(folder.path() / "out.txt");

    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // What an earlier run wrote must not pass for this one's start.
        std::filesystem::remove(folder.path() / "out.txt");
        const StartedClient started = startClient(folder, "--headless");
        ASSERT_GT(started.run, 0);
        // A deadline for a loaded machine, not a measure of speed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        const auto settled = [&] {
            return readText(folder.path() / "out.txt").find("start-up settled; running until stopped") !=
                   std::string::npos;
        };
        int status = 0;
        while (!settled() && waitpid(started.run, &status, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(settled()) << readText(folder.path() / "out.txt");
        EXPECT_EQ(waitpid(started.run, &status, WNOHANG), 0) << "the client ended by itself";
        const pid_t client = started.client();
        ASSERT_GT(client, 0);
        ASSERT_EQ(kill(client, signal), 0);
        ASSERT_EQ(waitpid(started.run, &status, 0), started.run);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << readText(folder.path() / "out.txt");
    }
}

// A command line the client cannot carry out ends at once with the reason,
// and a usage error with the usage and status 2.
TEST(HeadlessStartTest, ACommandLineItCannotCarryOutEndsWithItsReason) {
    TemporaryFolder folder;
    const std::string missing = (folder.path() / "missing" / "root.png").string();
    const std::string aFolder = folder.path().string();
    struct Case {
        std::string arguments;
        int status;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"--bogus", 2, {"unknown option --bogus", "Usage: vexlin"}},
        {"--headless extra", 2, {"unexpected argument extra", "Usage: vexlin"}},
        {"--headless --screenshot '" + missing + "'",
         1,
         {"cannot write the screenshot " + missing + ": No such file or directory"}},
        {"--headless --screenshot '" + aFolder + "'",
         1,
         {"cannot write the screenshot " + aFolder + ": Is a directory"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(runClient(folder, c.arguments), c.status);
        const std::string output = readText(folder.path() / "out.txt");
        for (const std::string& said : c.said) EXPECT_NE(output.find(said), std::string::npos) << output;
        EXPECT_EQ(output.find("vexlin started"), std::string::npos) << output;
    }
}

}  // namespace
