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

#include <sys/wait.h>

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

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the client with arguments (quoted as a shell would need them); answers
// its exit status, its output going to out.txt in folder.
int runClient(const TemporaryFolder& folder, const std::string& arguments) {
    // The client keeps its settings and identity in a folder of its own here.
    const std::string command = "XDG_CONFIG_HOME='" + (folder.path() / "config").string() + "' XDG_DATA_HOME='" +
                                (folder.path() / "data").string() + "' XDG_CACHE_HOME='" +
                                (folder.path() / "cache").string() + "' '" VEXLIN_EXECUTABLE "' " + arguments + " > '" +
                                (folder.path() / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessStartTest, TheApplicationStartsIntoTheFiveTabRootWithHomeSelected) {
    TemporaryFolder folder;
    const auto screenshot = folder.path() / "root.png";
    ASSERT_EQ(runClient(folder, "--headless --screenshot '" + screenshot.string() + "'"), 0)
        << readText(folder.path() / "out.txt");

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
        {"--headless --screenshot '" + missing + "'", 1,
         {"cannot write the screenshot " + missing + ": No such file or directory"}},
        {"--headless --screenshot '" + aFolder + "'", 1, {"cannot write the screenshot " + aFolder + ": Is a directory"}},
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
