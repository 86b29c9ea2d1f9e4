// The built client, beside the local test broker, opens the symbol search
// from its link and writes it as a headless screenshot.
#include "src_ui/App/HeadlessScreenshot.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

// Distinct colours in a coarse sample of a band of rows (in points).
std::size_t searchScreenColoursInBand(const ui::Image& image, double top, double bottom) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = static_cast<int>(top * headless::kScale); y < static_cast<int>(bottom * headless::kScale); y += 3) {
        for (int x = 0; x < image.pixelWidth(); x += 3) {
            if (const auto color = image.colorAtPixel(x, y)) {
                colours.emplace(static_cast<int>(color->red * 255), static_cast<int>(color->green * 255),
                                static_cast<int>(color->blue * 255));
            }
        }
    }
    return colours.size();
}

TEST(WatchSelectScreenshotTest, TheSearchLinkShowsTheFieldTheCategoriesAndTheirSymbols) {
    TemporaryFolder folder;
    const auto picture = folder.path() / "search.png";
    const std::string command = "bash '" VEXLIN_SOURCE_DIR "/scripts/with-test-broker' '" VEXLIN_TEST_BROKER "' '" VEXLIN_EXECUTABLE
                                "' --headless --open 'vexlin://qzr/quotation/add' --screenshot '" +
                                picture.string() + "'";
    const std::string home = "XDG_CONFIG_HOME='" + (folder.path() / "config").string() + "' XDG_DATA_HOME='" +
                             (folder.path() / "data").string() + "' XDG_CACHE_HOME='" +
                             (folder.path() / "cache").string() + "' ";
    const int status = std::system((home + command + " > '" + (folder.path() / "out.txt").string() + "' 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << headless::readText(folder.path() / "out.txt");
    const auto image = headless::readPng(picture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 375 * headless::kScale);
    EXPECT_EQ(image->pixelHeight(), 812 * headless::kScale);
    // The search field and its cancel button, the category bar and the rows
    // of the first category each draw more than a plain background.
    EXPECT_GT(searchScreenColoursInBand(*image, 44, 108), 4u);
    EXPECT_GT(searchScreenColoursInBand(*image, 108, 148), 4u);
    EXPECT_GT(searchScreenColoursInBand(*image, 158, 400), 4u);
}

}  // namespace
