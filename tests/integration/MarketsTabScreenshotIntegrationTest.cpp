// The built client, started beside the local test broker by the run
// command's start-up and opened on the Markets tab, draws the tab's root in
// its headless screenshot: the title bar with its buttons over the
// watchlist, on the Markets tab. What the tabs show, text by text, the
// journeys home-tab and markets-tab check.
#include "BuildPaths.h"
#include "src_ui/App/HeadlessScreenshot.h"
#include "support/TemporaryFolder.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The runs of columns of the title bar (its top at 44, 40 high, 256 wide at
// 375) that hold title pixels, in points, with gaps of at least minGap
// points between two runs.
struct ColumnRun {
    int first;
    int last;
};
std::vector<ColumnRun> titleRuns(const ui::Image& image, int minGap) {
    constexpr int kBarTop = 44;
    constexpr int kBarHeight = 40;
    constexpr int kBarWidth = 256;
    const auto background = image.colorAtPixel(2 * headless::kScale, (kBarTop + 2) * headless::kScale);
    std::vector<ColumnRun> runs;
    int gap = minGap;
    for (int x = 0; x < kBarWidth; ++x) {
        bool drawn = false;
        for (int y = kBarTop; y < kBarTop + kBarHeight && !drawn; ++y) {
            const auto color = image.colorAtPixel(x * headless::kScale + 1, y * headless::kScale + 1);
            drawn = color && background && *color != *background;
        }
        if (!drawn) {
            ++gap;
            continue;
        }
        if (gap >= minGap) {
            runs.push_back({x, x});
        } else {
            runs.back().last = x;
        }
        gap = 0;
    }
    return runs;
}

class MarketsTabScreenshotIntegrationTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(MarketsTabScreenshotIntegrationTest, TheMarketsTabShowsItsTitleBarOverTheWatchlist) {
    const auto picture = folder.path() / "markets_tab.png";
    const auto home = folder.path();
    const std::string command = headless::clientCommand(
        folder, "--headless --open 'vexlin://qzr/app/main?tab=quotation' --screenshot '" + picture.string() + "'");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << headless::readText(home / "out.txt");
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 10000u);
    const auto image = headless::readPng(picture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 375u * headless::kScale);
    // The Markets tab (the second) is the selected one.
    EXPECT_GT(headless::countInTab(*image, 1, headless::isSelectionRed), 20);
    EXPECT_EQ(headless::countInTab(*image, 0, headless::isSelectionRed), 0);
    // The three page titles stand side by side in the bar, the last one
    // whole, ending before the bar does.
    const auto runs = titleRuns(*image, 8);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_LE(runs.back().last, 256 - 4);
}

// The start screen: the Home tab, selected (its rows from the broker are
// the home-tab journey's).
TEST_F(MarketsTabScreenshotIntegrationTest, TheClientStartsOnTheHomeTab) {
    const auto picture = folder.path() / "home_tab.png";
    const auto home = folder.path();
    const std::string command = headless::clientCommand(folder, "--headless --screenshot '" + picture.string() + "'");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << headless::readText(home / "out.txt");
    const auto image = headless::readPng(picture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 375u * headless::kScale);
    EXPECT_GT(headless::countInTab(*image, 0, headless::isSelectionRed), 20) << "the Home tab is the selected one";
}

// A broker that offers a newer version: the start-up pop-ups put the
// version-update alert over the Home tab.
TEST_F(MarketsTabScreenshotIntegrationTest, TheVersionAlertStandsOverTheHomeTab) {
    const auto picture = folder.path() / "home_version_alert.png";
    const auto home = folder.path();
    const std::string command = "VEXLIN_TEST_BROKER_LATEST_VERSION=9.1.0 " +
                                headless::clientCommand(folder, "--headless --screenshot '" + picture.string() + "'");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << headless::readText(home / "out.txt");
    const auto image = headless::readPng(picture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 375 * headless::kScale);
    // The alert's white card in the middle, the dimmed Home tab around it.
    const auto card = image->colorAtPixel(110 * headless::kScale, 460 * headless::kScale);
    ASSERT_TRUE(card.has_value());
    EXPECT_GT(card->red, 0.97);
    EXPECT_GT(card->blue, 0.97);
    const auto dimmed = image->colorAtPixel(3 * headless::kScale, 300 * headless::kScale);
    ASSERT_TRUE(dimmed.has_value());
    EXPECT_LT(dimmed->red, 0.8) << "the page behind is dimmed";
    // Its red update button.
    EXPECT_TRUE(headless::isSelectionRed(*image->colorAtPixel(187 * headless::kScale, 512 * headless::kScale)));
}

}  // namespace
