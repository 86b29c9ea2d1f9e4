#include "src_ui/App/HeadlessScreenshot.h"

#include <gtest/gtest.h>

namespace {

using namespace headless;

// Pixels of the rectangle (in points) that match.
template <typename Match>
int countIn(const ui::Image& image, ui::Rect rect, Match match) {
    int count = 0;
    for (int y = static_cast<int>(rect.y() * kScale); y < static_cast<int>(rect.maxY() * kScale); y += 2) {
        for (int x = static_cast<int>(rect.x() * kScale); x < static_cast<int>(rect.maxX() * kScale); x += 2) {
            const auto color = image.colorAtPixel(x, y);
            count += color && match(*color) ? 1 : 0;
        }
    }
    return count;
}

// The sign-in link on the command line pushes the sign-in screen over the
// Home tab: no tab bar, the brand logo under the navigation bar and the red
// "Sign up" link at its right end.
TEST(HeadlessSignInTest, TheSignInLinkOpensTheSignInScreen) {
    TemporaryFolder folder;
    const auto shot = folder.path() / "login.png";
    ASSERT_EQ(runClientForScreenshot(folder, shot, "--open 'vexlin://qzr/app/login'"), 0);
    const auto image = readPng(shot);
    ASSERT_TRUE(image);
    // The help button sits where the tab bar was: only the selected tab's red would tell.
    for (int tab = 0; tab < kTabs; ++tab) EXPECT_EQ(countInTab(*image, tab, isSelectionRed), 0) << "tab " << tab;
    constexpr double kBarBottom = 44 + 44;
    const ui::Rect logo{25, kBarBottom + 12, 32, 32};
    EXPECT_GT(countIn(*image, logo, isSelectionRed), 60) << "the logo";
    const ui::Rect signUp{375 - 80, 44, 80, 44};
    EXPECT_GT(countIn(*image, signUp, isSelectionRed), 10) << "the register link";
    const ui::Rect belowLogo{0, kBarBottom + 50, 375, 20};
    EXPECT_EQ(countIn(*image, belowLogo, isSelectionRed), 0);
}

// The registration link opens the registration screen in e-mail mode: the
// logo, the red "Log in" link at the bar's right end and, unlike the sign-in
// screen, the code box's red "Send" in the second box.
TEST(HeadlessSignInTest, TheRegistrationLinkOpensTheRegistrationScreen) {
    TemporaryFolder folder;
    const auto shot = folder.path() / "register.png";
    ASSERT_EQ(runClientForScreenshot(folder, shot, "--open 'vexlin://qzr/app/login/register'"), 0);
    const auto image = readPng(shot);
    ASSERT_TRUE(image);
    for (int tab = 0; tab < kTabs; ++tab) EXPECT_EQ(countInTab(*image, tab, isSelectionRed), 0) << "tab " << tab;
    constexpr double kBarBottom = 44 + 44;
    EXPECT_GT(countIn(*image, {25, kBarBottom + 12, 32, 32}, isSelectionRed), 60) << "the logo";
    EXPECT_GT(countIn(*image, {375 - 80, 44, 80, 44}, isSelectionRed), 10) << "the sign-in link";
    // Logo bottom 44 + 40 + tabs 20: the account box starts 82 below the logo,
    // the code box 20 below it, 46 high.
    constexpr double kCodeBoxTop = kBarBottom + 12 + 32 + 82 + 46 + 20;
    EXPECT_GT(countIn(*image, {375 - 100, kCodeBoxTop, 80, 46}, isSelectionRed), 10) << "the send button";
    EXPECT_EQ(countIn(*image, {0, kCodeBoxTop - 66, 375, 46}, isSelectionRed), 0) << "the e-mail box";
}

}  // namespace
