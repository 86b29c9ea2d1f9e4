/*
 * Sets the shared main screen to a series of portrait sizes and checks the size predicates and
 * scaling functions that read it. Because they take no screen argument, the main screen is state
 * shared by the tests, and the fixture puts its defaults back after each one.
 */
#include "Extension/UIScreen+Adaptive.h"

#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UIScreenAdaptiveTest : public ::testing::Test {
protected:
    void TearDown() override { ui::Screen::main().restoreDefaults(); }
};

TEST_F(UIScreenAdaptiveTest, SizeTestsMatchOnlyTheirOwnPhone) {
    struct Case {
        ui::Size size;
        std::vector<bool> widths;   // 320, 375, 414, 812
        std::vector<bool> heights;  // 480, 568, 667, 736, 812
    };
    // Widths and heights are judged apart: 375 x 812 matches width 375 and height 812 but not the
    // 812 width test. The 390 x 844 row matches nothing, so a near size is not rounded to a known
    // one.
    const Case cases[] = {
        {{320, 480}, {true, false, false, false}, {true, false, false, false, false}},
        {{320, 568}, {true, false, false, false}, {false, true, false, false, false}},
        {{375, 667}, {false, true, false, false}, {false, false, true, false, false}},
        {{414, 736}, {false, false, true, false}, {false, false, false, true, false}},
        {{375, 812}, {false, true, false, false}, {false, false, false, false, true}},
        {{390, 844}, {false, false, false, false}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        ui::Screen::main().setPortraitSize(c.size);
        EXPECT_EQ(zt_size(), c.size);
        EXPECT_EQ(zt_bounds(), ui::Rect({0, 0}, c.size));
        EXPECT_EQ((std::vector<bool>{zt_is320w(), zt_is375w(), zt_is414w(), zt_is812w()}), c.widths);
        EXPECT_EQ((std::vector<bool>{zt_is480h(), zt_is568h(), zt_is667h(), zt_is736h(), zt_is812h()}), c.heights);
    }
}

TEST_F(UIScreenAdaptiveTest, ScaledValuesFollowTheScreen) {
    // No size is set first, so these two checks rely on the default screen being 375 x 812.
    EXPECT_DOUBLE_EQ(zt_scaleValueBaseOnWidth(10, 375), 10) << "the design screen itself";
    EXPECT_DOUBLE_EQ(zt_scaleValueBaseOnHeight(81.2, 812), 81.2);

    ui::Screen::main().setPortraitSize({414, 736});
    // The value grows by screen size over base size: 75 * 414 / 375 = 82.8, and below 406 * 736 /
    // 812 = 368.
    EXPECT_DOUBLE_EQ(zt_scaleValueBaseOnWidth(75, 375), 82.8);
    EXPECT_DOUBLE_EQ(zt_scaleValueBaseOnHeight(406, 812), 368);
}

}  // namespace
