#include "BuildPaths.h"
#include "support/TemporaryFolder.h"
#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The phone's screen in points and its scale, as the headless host draws it.
constexpr int kScale = 3;
constexpr double kScreenHeight = 812;
constexpr double kBottomInset = 34;
constexpr double kTabBarHeight = 49;
constexpr int kTabs = 5;

ui::ImagePtr readPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ui::Image::fromData(bytes);
}

bool isSelectionRed(const ui::Color& color) { return color.red > 0.7 && color.green < 0.4 && color.blue < 0.4; }

bool isTabGrey(const ui::Color& color) {
    return color.red < 0.8 && color.red > 0.45 && std::abs(color.red - color.blue) < 0.15;
}

// Counts the pixels of one tab's slot in the tab bar that match.
template <typename Match>
int countInTab(const ui::Image& image, int tab, Match match) {
    const int width = static_cast<int>(image.pixelWidth());
    const int top = static_cast<int>((kScreenHeight - kBottomInset - kTabBarHeight) * kScale) + 2;
    const int bottom = static_cast<int>((kScreenHeight - kBottomInset) * kScale);
    const int left = width * tab / kTabs;
    const int right = width * (tab + 1) / kTabs;
    int count = 0;
    for (int y = top; y < bottom; y += 2) {
        for (int x = left; x < right; x += 2) {
            const auto color = image.colorAtPixel(x, y);
            count += color && match(*color) ? 1 : 0;
        }
    }
    return count;
}

TEST(HeadlessStartTest, TheApplicationStartsIntoTheFiveTabRootWithHomeSelected) {
    TemporaryFolder folder;
    const auto screenshot = folder.path() / "root.png";
    // The client keeps its settings and identity in a folder of its own here.
    const std::string command = "XDG_CONFIG_HOME='" + (folder.path() / "config").string() + "' XDG_DATA_HOME='" +
                                (folder.path() / "data").string() + "' XDG_CACHE_HOME='" +
                                (folder.path() / "cache").string() + "' '" VEXLIN_EXECUTABLE "' --headless --screenshot '" +
                                screenshot.string() + "' > '" + (folder.path() / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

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

}  // namespace
