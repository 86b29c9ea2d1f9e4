/*
 * Checks the group of provider sign-in buttons in two ways: the frames it gives its buttons on
 * three screen sizes, and the title, icon and box of each button. The fixture registers the
 * platforms before a view is made, and both tests build theirs with init(). The layout test sets
 * the screen size first, since the view takes its width from the screen, then puts the view in a
 * plain parent and lays that out while a log sink gathers warnings.
 */
#include "src_ui/KeyWindowTest.h"

#include "Business/User/Login/View/PXMThirdLoginVW.h"
#include "Info/PXMThemeManager.h"
#include "core/Log.h"
#include "sdk/SocialShare.h"
#include "ui/controls/Button.h"
#include "ui/view/Layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The three providers registered as a launch with their settings registers
// them, so that the view offers all three whatever ran before in this process.
class PXMThirdLoginVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        sdk::SocialShare::shared().registerPlatforms(
            {{sdk::SocialPlatform::google, "google-client", "", "http://127.0.0.1/redirect", "", "", "openid"},
             {sdk::SocialPlatform::facebook, "facebook-app", "", "", "", "", ""},
             {sdk::SocialPlatform::apple, "apple-service", "", "", "", "", ""}});
    }
};

// Google spans the first row; Facebook and Apple share the second, equally
// wide; the view is as wide as the shorter screen side and as high as both rows.
TEST_F(PXMThirdLoginVWTest, GoogleSpansTheFirstRowAndTheOthersShareTheSecond) {
    const struct {
        double width;
        double height;
    } screens[] = {{375, 812}, {320, 568}, {896, 414}};
    // Traced for 375 x 812: half is (375 - 40 - 12) / 2 = 161.5, so Facebook runs from 20 to 181.5
    // and Apple from 193.5 to 355, which leaves 20 at the right edge. The 896 x 414 screen is in
    // landscape, so there 414 counts and half is 181.
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        ui::Screen::main().setPortraitSize({screen.width, screen.height});
        const double shorter = std::min(screen.width, screen.height);
        // 40 is the 20 point margin on both sides, 12 the gap between the two lower buttons.
        const double half = (shorter - 40 - 12) / 2;

        std::vector<std::string> warnings;
        // The sink holds a reference to this pass's own vector, so it has to be replaced before
        // the pass ends.
        core::Log::setSink([&warnings](core::LogLevel level, std::string_view, std::string_view message) {
            if (level == core::LogLevel::Warning) warnings.emplace_back(message);
        });
        const auto providers = PXMThirdLoginVW::init();
        // The view has its frame straight from init(), before it has a parent. The height of 99 is
        // the second row's top, 57, plus its height, 42.
        expectRectNear(providers->frame(), {0, 0, shorter, 99});
        const auto screenView = std::make_shared<ui::View>(ui::Rect{0, 0, screen.width, screen.height});
        screenView->addSubview(providers);
        screenView->layoutIfNeeded();
        core::Log::setSink({});
        EXPECT_EQ(warnings, std::vector<std::string>{}) << "the rows never fight the view's frame";

        expectRectNear(providers->googleButton()->frame(), {20, 0, shorter - 40, 42});
        expectRectNear(providers->facebookButton()->frame(), {20, 57, half, 42});
        expectRectNear(providers->appleButton()->frame(), {20 + half + 12, 57, half, 42});
    }
}

TEST_F(PXMThirdLoginVWTest, EachButtonShowsItsPlainTitleAndIconInABorderedBox) {
    const auto providers = PXMThirdLoginVW::init();
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const struct {
        std::shared_ptr<ui::Button> button;
        const char* title;
    } cases[] = {
        {providers->googleButton(), "Google"},
        {providers->facebookButton(), "Facebook"},
        {providers->appleButton(), "Apple"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.button->titleForState(ui::ControlState::normal), c.title);
        EXPECT_NE(c.button->imageForState(ui::ControlState::normal), nullptr) << "the provider's icon is missing";
        EXPECT_EQ(c.button->layer()->borderWidth(), 1);
        EXPECT_EQ(c.button->layer()->cornerRadius(), 4);
        // Both colours are compared with the theme's current values and not with fixed ones, so
        // the test holds under whichever theme is active.
        EXPECT_EQ(c.button->layer()->borderColor(), theme.separatorColor);
        EXPECT_EQ(c.button->backgroundColor(), theme.darkBackgroundColor);
    }
}

}  // namespace
