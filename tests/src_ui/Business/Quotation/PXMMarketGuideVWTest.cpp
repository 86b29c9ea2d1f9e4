/*
 * Checks the full-screen market guide: how its lengths follow the screen, and what its two buttons
 * do. Whether the guide was seen is a flag in the user defaults, which the fixture clears before
 * and after each test so that no run depends on another. The button test uses touches and moves
 * time on by hand, because the flag is set and the guide removed when the fade ends, not at the
 * tap.
 */
#include "Business/Base/PXMBaseVC.h"
#include "Business/Base/PXMNAVC.h"
#include "Business/Quotation/VC/other/PXMMarketPreferencesVC.h"
#include "Business/Quotation/VW/guide/PXMMarketGuideVW.h"
#include "Business/Quotation/VW/guide/PXMQuotationGuideItemView.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class PXMMarketGuideVWTest : public KeyWindowTest {
protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        core::UserDefaults::standard().removeObjectForKey(PXMMarketGuideVW::kQuotationListFirstAppearKey);
    }
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(PXMMarketGuideVW::kQuotationListFirstAppearKey);
        KeyWindowTest::TearDown();
    }
    // A removed key reads as false, which is why deleting it is enough to reset the guide.
    static bool seen() {
        return core::UserDefaults::standard().boolForKey(PXMMarketGuideVW::kQuotationListFirstAppearKey);
    }
};

TEST_F(PXMMarketGuideVWTest, LengthsShrinkOnNarrowScreensAndNeverGrow) {
    struct Case {
        double width, height;
        double panelWidth, itemWidth, itemHeight, titleSize;
    };
    // Lengths scale by width / 375, with 1 as the upper limit for panel width, item width and
    // title: at 320 the panel is 347 x 320 / 375 = 296.107. The item height has no such limit and
    // reaches 66 x 414 / 375 = 72.864 on the widest screen.
    const std::vector<Case> cases = {
        {320, 568, 296.107, 122.027, 56.32, 11.093},
        {375, 812, 347, 143, 66, 13},
        {414, 896, 347, 143, 72.864, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The size has to be set before the window and the guide are made, as both are built anew
        // for each case.
        ui::Screen::main().setPortraitSize({c.width, c.height});
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        const auto guide = PXMMarketGuideVW::create();
        window->view()->addSubview(guide);
        window->layoutIfNeeded();
        EXPECT_EQ(guide->frame().size, (ui::Size{c.width, c.height}));
        EXPECT_NEAR(guide->popupImageView()->frame().width(), c.panelWidth, 1e-3);
        // The gap of 4 points on the right is not scaled.
        EXPECT_NEAR(guide->popupImageView()->frame().maxX(), c.width - 4, 1e-6);
        for (const auto& item : {guide->item0(), guide->item1(), guide->item2(), guide->item3()}) {
            EXPECT_NEAR(item->frame().width(), c.itemWidth, 1e-3);
            EXPECT_NEAR(item->frame().height(), c.itemHeight, 1e-3);
        }
        EXPECT_NEAR(guide->titleLabel()->font().pointSize(), c.titleSize, 1e-3);
        // Two by two, the fourth without the new badge.
        EXPECT_NEAR(guide->item1()->frame().y(), guide->item0()->frame().y(), 1e-6);
        EXPECT_GT(guide->item2()->frame().y(), guide->item0()->frame().maxY());
        EXPECT_NE(guide->item0()->newimageView(), nullptr);
        EXPECT_NE(guide->item2()->newimageView(), nullptr);
        EXPECT_EQ(guide->item3()->newimageView(), nullptr);
    }
}

TEST_F(PXMMarketGuideVWTest, EitherButtonRecordsTheGuideAsSeenAndOnlyExamineOpensTheSettings) {
    struct Case {
        const char* name;
        bool examine;
    };
    for (const Case& c : std::vector<Case>{{"close", false}, {"examine", true}}) {
        SCOPED_TRACE(c.name);
        // The fixture clears the flag once per test, so the second case would otherwise start with
        // the flag from the first.
        core::UserDefaults::standard().removeObjectForKey(PXMMarketGuideVW::kQuotationListFirstAppearKey);
        auto navigation = std::make_shared<PXMNAVC>();
        // The settings open on this stack, so it has to be the window's root before the tap.
        navigation->setViewControllers({std::make_shared<PXMBaseVC>()}, false);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
        const auto guide = PXMMarketGuideVW::create();
        window->view()->addSubview(guide);
        window->layoutIfNeeded();

        ASSERT_TRUE(driver->tap(c.examine ? *guide->checkButton() : *guide->closeButton()));
        // Nothing is recorded before the fade ends.
        advance(200);
        EXPECT_FALSE(seen());
        EXPECT_NE(guide->superview(), nullptr);
        // Now 300 in total have passed since the tap and the fade is over: the flag is set and the
        // guide has left the window.
        advance(100);
        EXPECT_TRUE(seen());
        EXPECT_EQ(guide->superview(), nullptr);
        advance(1000);
        window->layoutIfNeeded();
        // After a close the plain base screen is still on top, and the cast gives null.
        const auto pushed = std::dynamic_pointer_cast<PXMMarketPreferencesVC>(navigation->topViewController());
        EXPECT_EQ(pushed != nullptr, c.examine);
        if (pushed) {
            EXPECT_TRUE(pushed->hidesBottomBarWhenPushed());
        }
    }
}

}  // namespace
