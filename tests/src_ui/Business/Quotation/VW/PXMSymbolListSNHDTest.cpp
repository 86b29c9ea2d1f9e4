/*
 * Checks the column header of the symbol list: its texts, its hidden columns and its layout under
 * the list styles. The tests write a style straight into the shared preferences manager and then
 * read the header's labels. A header takes the style up in two ways, when it is created and when
 * the settings notification is posted, and there is a test for each. The manager is shared by the
 * whole process, so the fixture restores it after each test.
 */
#include "Business/Quotation/Manager/PXMMarketPreferencesManager.h"
#include "Business/Quotation/VW/symbol/PXMSymbolListSNHD.h"
#include "Info/BundleEx.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"
#include "support/ManualClockTest.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string text(const char* key) { return BundleEx::localized(key); }

class PXMSymbolListSNHDTest : public ManualClockTest {
protected:
    // The stored entry is removed before restore() runs, so a restore that reads the defaults
    // finds nothing left under this key. The base fixture goes last.
    void TearDown() override {
        core::UserDefaults::standard().removeObjectForKey(PXMMarketPreferencesManager::kCacheKey);
        PXMMarketPreferencesManager::shared().restore();
        ManualClockTest::TearDown();
    }

    // Sets the fields and posts nothing, so a header that already exists keeps its old look until
    // the notification is posted. The on-screen test relies on that gap.
    static void choose(int64_t style, bool showDesc) {
        PXMMarketPreferencesManager& settings = PXMMarketPreferencesManager::shared();
        settings.listStyle = style;
        settings.showDesc = showDesc;
    }
};

TEST_F(PXMSymbolListSNHDTest, ColumnTextsFollowTheListStyle) {
    struct Case {
        int64_t style;
        bool showDesc;
        std::string name;
        std::string bid;
        ui::TextAlignment bidAlignment;
        std::string ask;
        bool pricesHidden;
        bool changeHidden;
    };
    // Expected texts are looked up by key, not spelled out, so the cases hold in whichever
    // language is in force.
    const std::string product = text("Market_Product");
    // The change column shows only in style 0 with descriptions on. Style 1 reuses the bid and ask
    // columns for deal price and rise/fall, and style 3 hides both and joins rise/fall to the
    // product title.
    const Case cases[] = {
        {0, false, product, text("Market_Bid"), ui::TextAlignment::center, text("Market_Ask"), false, true},
        {0, true, product, text("Market_Bid"), ui::TextAlignment::center, text("Market_Ask"), false, false},
        {1, true, product, text("Deal_Price"), ui::TextAlignment::right, text("Deal_Setting_RiseFall"), false, true},
        {3, false, product + "/" + text("Deal_Setting_RiseFall"), text("Market_Bid"), ui::TextAlignment::center,
         text("Market_Ask"), true, true},
        // The grid and unknown styles keep the texts they start with.
        {2, false, product, text("Market_Bid"), ui::TextAlignment::center, text("Market_Ask"), false, true},
        {7, true, product, text("Market_Bid"), ui::TextAlignment::center, text("Market_Ask"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", description " << c.showDesc);
        // A header made while the style is already chosen shows it at once.
        choose(c.style, c.showDesc);
        const auto header = PXMSymbolListSNHD::create<PXMSymbolListSNHD>("header");
        EXPECT_EQ(header->nameLabel()->text(), c.name);
        EXPECT_EQ(header->bidLabel()->text(), c.bid);
        EXPECT_EQ(header->bidLabel()->textAlignment(), c.bidAlignment);
        EXPECT_EQ(header->askLabel()->text(), c.ask);
        EXPECT_EQ(header->bidLabel()->isHidden(), c.pricesHidden);
        EXPECT_EQ(header->askLabel()->isHidden(), c.pricesHidden);
        EXPECT_EQ(header->changeLabel()->isHidden(), c.changeHidden);
    }
}

TEST_F(PXMSymbolListSNHDTest, ASavedStyleChangesHeadersOnScreen) {
    choose(0, false);
    const auto header = PXMSymbolListSNHD::create<PXMSymbolListSNHD>("header");
    choose(3, false);
    // Changed in memory only: nothing told the header yet.
    EXPECT_FALSE(header->bidLabel()->isHidden());

    // Announced as a save would, without writing the defaults other test processes read.
    core::NotificationCenter::defaultCenter().post(PXMMarketPreferencesManager::kQuotationSettingChangedNotification);
    EXPECT_TRUE(header->bidLabel()->isHidden());
    EXPECT_EQ(header->nameLabel()->text(), text("Market_Product") + "/" + text("Deal_Setting_RiseFall"));

    // Going from 3 to 1 tests the way back: columns that style 3 hid must be shown again as well
    // as retitled.
    choose(1, false);
    // Announced as a save would, without writing the defaults other test processes read.
    core::NotificationCenter::defaultCenter().post(PXMMarketPreferencesManager::kQuotationSettingChangedNotification);
    EXPECT_FALSE(header->bidLabel()->isHidden());
    EXPECT_EQ(header->bidLabel()->text(), text("Deal_Price"));
}

TEST_F(PXMSymbolListSNHDTest, ColumnRowLiesAlongTheBottom) {
    choose(0, true);
    const auto header = PXMSymbolListSNHD::create<PXMSymbolListSNHD>("header");
    // The frame has to be set before the layout pass, because the price columns are placed from
    // the right edge of this width.
    header->setFrame({0, 0, 375, PXMSymbolListSNHD::tableViewHeaderFooterViewHeight()});
    header->layoutIfNeeded();
    EXPECT_EQ(header->container()->frame(), (ui::Rect{0, 0, 375, 24}));
    // Counted from the right edge: ask starts at 375 - 15 - 78 = 282, bid at 282 - 32 - 78 = 172
    // and change at 172 - 20 - 70 = 82. A label 16 high at y 4 leaves 4 points above and below in
    // the row of 24.
    EXPECT_EQ(header->askLabel()->frame(), (ui::Rect{375 - 15 - 78, 4, 78, 16}));
    EXPECT_EQ(header->bidLabel()->frame(), (ui::Rect{375 - 15 - 78 - 32 - 78, 4, 78, 16}));
    EXPECT_EQ(header->changeLabel()->frame(), (ui::Rect{375 - 15 - 78 - 32 - 78 - 20 - 70, 4, 70, 16}));
    EXPECT_DOUBLE_EQ(header->nameLabel()->frame().x(), 15);
}

}  // namespace
