/*
 * Changes the shared market settings, saves them, and checks that an example price row redraws
 * itself to match. The tests write the manager's fields, call save() and then read the row's
 * labels, without asking the row to refresh, so the save has to reach it by itself. One test
 * covers which blocks show, another the colours, and the last the sizes. The manager is shared by
 * the whole process, so the fixture puts the settings back after each test.
 */
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VW/setting/PXMMarketLineVW.h"
#include "Business/Quotation/VW/setting/PXMMarketPreferencesExampleVW.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "core/UserDefaults.h"
#include "src_ui/KeyWindowTest.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PXMMarketPreferencesExampleVWTest : public KeyWindowTest {
protected:
    void TearDown() override {
        // The stored entry goes before restore(), which reads the settings back from storage. In
        // the other order the manager would keep the values of the last case and hand them to the
        // next test.
        core::UserDefaults::standard().removeObjectForKey(PXMMarketPreferencesManager::kCacheKey);
        PXMMarketPreferencesManager::shared().restore();
        KeyWindowTest::TearDown();
    }
};

// One row lives through the whole table, and each case sets all five flags, so no result leans on
// the case before. Blocks that an earlier case hid must therefore come back as well as go away.
TEST_F(PXMMarketPreferencesExampleVWTest, EachBlockFollowsItsColumnSettingOnEverySave) {
    struct Case {
        const char* name;
        bool spread, color, price, desc, updateTime;
        // Expected: shown blocks and the second line's text key.
        bool spreadShown, highLowShown, secondLineShown, riseFallShown, lineShown;
        const char* secondLineKey;
    };
    // The table holds these rules: spread follows showSpread, high and low follow showPrice,
    // riseFallL follows showDesc, and the line follows showUpdateTime. The second line shows if
    // either showDesc or showUpdateTime is on, and with both on it carries the update time text.
    // In the fourth case showPrice is off and showUpdateTime on, so high and low go while the
    // second line stays.
    const std::vector<Case> cases = {
        {"defaults", true, true, true, false, true, true, true, true, false, true, "Deal_Setting_Update_Time"},
        {"description instead of time", true, true, true, true, false, true, true, true, true, false,
         "Deal_Setting_Detail"},
        {"neither second line", true, true, true, false, false, true, true, false, false, false, nullptr},
        {"no spread, no high and low", false, true, false, false, true, false, false, true, false, true,
         "Deal_Setting_Update_Time"},
        {"both second lines (never set by the screen)", true, true, true, true, true, true, true, true, true, true,
         "Deal_Setting_Update_Time"},
    };
    const auto example = PXMMarketPreferencesExampleVW::create();
    window->view()->addSubview(example);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
        settings.showSpread = c.spread;
        settings.showColor = c.color;
        settings.showPrice = c.price;
        settings.showDesc = c.desc;
        settings.showUpdateTime = c.updateTime;
        // Assigning the fields is not the signal for the row; it is expected to have caught up
        // once save() returns, so the checks follow directly with no layout pass between.
        settings.save();
        EXPECT_EQ(!example->spreadL()->isHidden(), c.spreadShown);
        EXPECT_EQ(!example->maxL()->isHidden(), c.highLowShown);
        EXPECT_EQ(!example->minL()->isHidden(), c.highLowShown);
        EXPECT_EQ(!example->updateTimeL()->isHidden(), c.secondLineShown);
        EXPECT_EQ(!example->riseFallL()->isHidden(), c.riseFallShown);
        EXPECT_EQ(!example->lineImageV()->isHidden(), c.lineShown);
        // A null key belongs to the case whose second line is hidden, where there is no text to
        // compare.
        if (c.secondLineKey) {
            EXPECT_EQ(example->updateTimeL()->text(), BundleEx::localized(c.secondLineKey));
        }
        // The name and the price boxes always show.
        EXPECT_FALSE(example->titleL()->isHidden());
        EXPECT_FALSE(example->askL()->isHidden());
        EXPECT_FALSE(example->bidL()->isHidden());
    }
}

// The row is not added to the window here, so it has to follow a save even while it is off screen.
TEST_F(PXMMarketPreferencesExampleVWTest, WithoutColourThePricesLoseTheirBoxesAndTakeTheDirectionColours) {
    const PXMThemeManager& theme = PXMThemeManager::sharedManager();
    const auto example = PXMMarketPreferencesExampleVW::create();
    struct Case {
        bool color;
        ui::Color askFill, bidFill, askText, bidText;
    };
    // Ask goes with the decrease colour and bid with the increase colour in both cases. With
    // colour on these fill the boxes behind white text; with it off they move to the text and the
    // fill turns clear.
    const std::vector<Case> cases = {
        {true, theme.decreasePriceColor, theme.increasePriceColor, ui::Color::white(), ui::Color::white()},
        {false, ui::Color::clear(), ui::Color::clear(), theme.decreasePriceColor, theme.increasePriceColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        PXMMarketPreferencesManager::shared().showColor = c.color;
        PXMMarketPreferencesManager::shared().save();
        EXPECT_EQ(example->askL()->backgroundColor(), c.askFill);
        EXPECT_EQ(example->bidL()->backgroundColor(), c.bidFill);
        const auto ask = example->askL()->attributedText();
        const auto bid = example->bidL()->attributedText();
        EXPECT_EQ(ask.string(), "25.858");
        // front() and back() need at least one run, so an empty text stops the test here.
        ASSERT_FALSE(ask.runs().empty());
        EXPECT_EQ(ask.runs().front().attributes.foregroundColor, c.askText);
        ASSERT_FALSE(bid.runs().empty());
        EXPECT_EQ(bid.runs().back().attributes.foregroundColor, c.bidText);
        EXPECT_EQ(bid.runs().back().attributes.baselineOffset, 5);
    }
}

TEST_F(PXMMarketPreferencesExampleVWTest, TheRowIsSizedAndPlacedFromTheScreen) {
    const auto example = PXMMarketPreferencesExampleVW::create();
    window->view()->addSubview(example);
    window->layoutIfNeeded();
    // 375 points: k = 1.
    EXPECT_EQ(example->frame(), (ui::Rect{0, 0, 375, 25 + 82}));
    // The card leaves 15 points on either side, 375 - 15 - 15 = 345, and starts 10 down, which
    // leaves 15 of the row's 107 points below it.
    expectRectNear(example->container()->frame(), {15, 10, 345, 82});
    // Boxes are placed from the card's right edge: ask starts at 345 - 8 - 60 = 277, and bid at
    // 277 - 12 - 60 = 205.
    expectRectNear(example->askL()->frame(), {345 - 8 - 60, 18, 60, 27});
    expectRectNear(example->bidL()->frame(), {345 - 8 - 60 - 12 - 60, 18, 60, 27});
    // The spread badge straddles the gap between the boxes.
    EXPECT_NEAR(example->spreadL()->frame().maxX(), example->askL()->frame().x() + 5, 1e-6);
    EXPECT_EQ(example->lineImageV()->values().size(), 30u);
}

}  // namespace
