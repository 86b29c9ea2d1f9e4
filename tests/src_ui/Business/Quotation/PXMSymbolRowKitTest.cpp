/*
 * Tests the row helpers without a window: two functions that turn a scheme colour into its flash
 * and its tile tint, and the chips built from a symbol's record. The colour functions match exact
 * values and otherwise fall back to the theme's background, so they must stay in step with the
 * colours in riseFallArray, which the first test loops over.
 */
#include "Business/Quotation/VW/symbol/PXMSymbolRowKit.h"

#include "Business/Quotation/Model/PXMCommonSymbolListModel.h"
#include "Info/PXMThemeManager.h"
#include "support/PXMCommonSymbolListManagerTestAccess.h"

#include <gtest/gtest.h>

namespace {

TEST(PXMSymbolRowKitTest, EachSchemeColourHasItsFlashAndTileTint) {
    struct Case {
        const char* color;
        const char* flash;
        const char* tile;
    };
    const Case cases[] = {{"00B15F", "DDFFEE", "EEF9F4"}, {"F9453F", "FFE2E1", "F9EFEF"}, {"4479FC", "D9E3FF", "D9E3FF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(gradientColorWithColor(rowHexColor(c.color)), rowHexColor(c.flash));
        EXPECT_EQ(backgroundColorWithColor(rowHexColor(c.color)), rowHexColor(c.tile));
    }
    // Any other colour, the flat grey of no move included, gets the page's background.
    const ui::Color background = PXMThemeManager::sharedManager().backgroundColor;
    // 00B160 is one step of blue away from the scheme colour 00B15F and already counts as another
    // colour: there is no nearest match.
    for (const char* other : {"BEBEBE", "00B160"}) {
        EXPECT_EQ(gradientColorWithColor(rowHexColor(other)), background);
        EXPECT_EQ(backgroundColorWithColor(rowHexColor(other)), background);
    }
    // The theme's own scheme colours are those exact colours.
    for (const auto& scheme : PXMThemeManager::sharedManager().riseFallArray()) {
        EXPECT_NE(backgroundColorWithColor(scheme.increasePriceColor), background);
        EXPECT_NE(backgroundColorWithColor(scheme.decreasePriceColor), background);
    }
}

TEST(PXMSymbolRowKitTest, ChipsFromTheCommonSymbolList) {
    using Access = PXMCommonSymbolListManagerTestAccess;
    struct Case {
        const char* category;
        const char* tag;
        const char* leverage;
        std::optional<std::string> shownTag;
        std::optional<std::string> level;
        const char* tagText;
    };
    // A level needs a share category and a leverage above 1: "1", "0.5" and an empty text give
    // none, while "1.5" gives "1.5X". An empty tag gives no tag at all, not an empty chip.
    const Case cases[] = {
        {"SHARE", "Hot", "1", "Hot", std::nullopt, "158BFF"},
        {"SHARE", "", "0.5", std::nullopt, std::nullopt, "158BFF"},
        {"SHARE", "", "", std::nullopt, std::nullopt, "158BFF"},
        {"SHARE", "", "1.5", std::nullopt, "1.5X", "158BFF"},
        {"SHARE_HK", "HK", "20", "HK", "20X", "FA7A00"},
        {"FOREX", "New", "100", "New", std::nullopt, "158BFF"},  // leverage only for shares
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.leverage);
        const auto record = Access::record("X", c.category, c.tag, c.leverage);
        // forRecord takes a plain pointer, so the local keeps the record alive while the chips are
        // built and compared.
        const PXMSymbolChips chips = PXMSymbolChips::forRecord(record.get());
        EXPECT_EQ(chips.tag, c.shownTag);
        EXPECT_EQ(chips.level, c.level);
        EXPECT_EQ(chips.tagTextColor, rowHexColor(c.tagText));
    }
    EXPECT_EQ(PXMSymbolChips::forRecord(Access::record("X", "SHARE_HK", "", "").get()).tagBackgroundColor,
              rowHexColor("FFF2EA"));
    // A null record is accepted and gives neither chip.
    const PXMSymbolChips none = PXMSymbolChips::forRecord(nullptr);
    EXPECT_FALSE(none.tag || none.level);
}

}  // namespace
