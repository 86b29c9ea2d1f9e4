/*
 * Checks where a theme's rise and fall colours come from and when a choice of scheme is stored.
 * themeManagerFormConfingSetting gives the colours of the theme table, while
 * themeManagerWithStoredScheme applies the scheme whose index is under kIndexKey, counting an
 * absent index as 0. After that, updateAndSaveRiseFallSelectIndex applies and stores a new choice
 * in one step. setSelectIndex changes no colour until updateDefaultThemeRiseFallColor is called.
 */
#include "Info/PXMThemeManager.h"

#include "core/UserDefaults.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr const char* kIndexKey = "kThemeRiseFallDefaultIndex";

// The text must parse as a colour, since value() is taken unchecked; the constants below are built
// with it before any test runs.
ui::Color colorOfHex(const char* text) { return ui::Color::fromHex(text).value(); }

const ui::Color kThemeGreen = colorOfHex("00B15F");
const ui::Color kThemeRed = colorOfHex("F9453F");
const ui::Color kThemeBlue = colorOfHex("4479FC");
// The theme table's own rise and fall colours, which a valid scheme replaces.
const ui::Color kTableRise = colorOfHex("165DFF");
const ui::Color kTableFall = colorOfHex("F02424");

class PXMThemeManagerTest : public ::testing::Test {
protected:
    static core::UserDefaults& defaults() { return core::UserDefaults::standard(); }

    TemporaryFolder temporary_;
};

struct StoredSchemeCase {
    // Empty means the key is never written, which keeps a first start apart from a stored 0
    // although both give scheme 0.
    std::optional<int64_t> stored;
    uint64_t selectIndex;
    ui::Color rise;
    ui::Color fall;
};

void PrintTo(const StoredSchemeCase& c, std::ostream* out) {
    *out << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing");
}

class StoredSchemeTest : public PXMThemeManagerTest, public ::testing::WithParamInterface<StoredSchemeCase> {};

TEST_P(StoredSchemeTest, TheStoredSchemeColoursRiseAndFall) {
    const StoredSchemeCase& c = GetParam();
    // The index has to be in the defaults before the theme is built, because the factory reads it.
    if (c.stored) defaults().setInteger(*c.stored, kIndexKey);

    const auto theme = PXMThemeManager::themeManagerWithStoredScheme();

    EXPECT_EQ(theme->selectIndex(), c.selectIndex);
    EXPECT_EQ(theme->increasePriceColor, c.rise);
    EXPECT_EQ(theme->decreasePriceColor, c.fall);
    // Buy and ask follow the rise colour, sell and bid the fall colour: with index 1 stored, buy
    // and ask are red, sell and bid green.
    EXPECT_EQ(theme->systemBuyColor(), c.rise);
    EXPECT_EQ(theme->systemAskColor(), c.rise);
    EXPECT_EQ(theme->systemSellColor(), c.fall);
    EXPECT_EQ(theme->systemBidColor(), c.fall);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSchemeTest,
                         ::testing::Values(StoredSchemeCase{std::nullopt, 0, kThemeGreen, kThemeRed},  // first start
                                           StoredSchemeCase{0, 0, kThemeGreen, kThemeRed},
                                           StoredSchemeCase{1, 1, kThemeRed, kThemeGreen},
                                           StoredSchemeCase{2, 2, kThemeBlue, kThemeRed},
                                           StoredSchemeCase{3, 3, kThemeRed, kThemeBlue},
                                           // Past the schemes nothing is applied: the table stands.
                                           StoredSchemeCase{4, 4, kTableRise, kTableFall}),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a negative index would need another spelling than its
                             // minus sign.
                             return test.param.stored ? "stored" + std::to_string(*test.param.stored) : "nothingStored";
                         });

TEST_F(PXMThemeManagerTest, ThereAreFourSchemes) {
    const auto theme = PXMThemeManager::themeManagerFormConfingSetting();
    const auto& schemes = theme->riseFallArray();
    ASSERT_EQ(schemes.size(), 4u);
    EXPECT_EQ(schemes[0].increasePriceColor, kThemeGreen);
    EXPECT_EQ(schemes[0].decreasePriceColor, kThemeRed);
    EXPECT_EQ(schemes[3].increasePriceColor, kThemeRed);
    EXPECT_EQ(schemes[3].decreasePriceColor, kThemeBlue);
}

TEST_F(PXMThemeManagerTest, ColoursComeFromTheThemeTable) {
    const auto theme = PXMThemeManager::themeManagerFormConfingSetting();
    EXPECT_EQ(theme->xPadding, 15.0);
    // One third has no exact double value, hence the tolerance, unlike the exact comparison of
    // 15.0.
    EXPECT_NEAR(theme->separatorHeight, 1.0 / 3, 1e-9);
    EXPECT_EQ(theme->mainColor, colorOfHex("E51B1D"));
    EXPECT_EQ(theme->themeTextColor, colorOfHex("FFFFFF"));
    EXPECT_EQ(theme->darkBackgroundColor, colorOfHex("F6F7FB"));
    EXPECT_EQ(theme->tabbarTitleSelectColor, colorOfHex("E51B1D"));
    EXPECT_EQ(theme->separatorColor, colorOfHex("EEEEEE"));
    // This factory applies no scheme, so the table's own colours show here and not the green and
    // red of scheme 0.
    EXPECT_EQ(theme->increasePriceColor, kTableRise);
    EXPECT_EQ(theme->decreasePriceColor, kTableFall);
    EXPECT_EQ(theme->backgroundColor.alpha, 1.0);
}

TEST_F(PXMThemeManagerTest, ChoosingASchemeAppliesItAndKeepsIt) {
    auto theme = PXMThemeManager::themeManagerWithStoredScheme();
    theme->updateAndSaveRiseFallSelectIndex(2);
    EXPECT_EQ(theme->increasePriceColor, kThemeBlue);
    EXPECT_EQ(theme->systemSellColor(), kThemeRed);
    EXPECT_EQ(defaults().integerForKey(kIndexKey), 2);

    // A second theme built from the same defaults stands for the next start and shows that the
    // choice was really stored.
    const auto nextLaunch = PXMThemeManager::themeManagerWithStoredScheme();
    EXPECT_EQ(nextLaunch->selectIndex(), 2u);
    EXPECT_EQ(nextLaunch->increasePriceColor, kThemeBlue);
}

TEST_F(PXMThemeManagerTest, ChoosingTheCurrentSchemeWritesNothing) {
    auto theme = PXMThemeManager::themeManagerWithStoredScheme();
    theme->updateAndSaveRiseFallSelectIndex(0);
    // Index 0 is already current by default, so choosing it leaves the key absent.
    EXPECT_EQ(defaults().objectForKey(kIndexKey), std::nullopt);
    EXPECT_EQ(theme->increasePriceColor, kThemeGreen);
}

TEST_F(PXMThemeManagerTest, AnIndexPastTheSchemesIsStoredButChangesNoColour) {
    auto theme = PXMThemeManager::themeManagerWithStoredScheme();
    // Scheme 1 comes first because its red and green differ from both scheme 0 and the table, so
    // the checks below prove that index 4 left the colours as they were. A theme built with 4
    // already stored shows the table's colours instead.
    theme->updateAndSaveRiseFallSelectIndex(1);
    theme->updateAndSaveRiseFallSelectIndex(4);
    EXPECT_EQ(defaults().integerForKey(kIndexKey), 4);
    EXPECT_EQ(theme->increasePriceColor, kThemeRed);
    EXPECT_EQ(theme->decreasePriceColor, kThemeGreen);
}

TEST_F(PXMThemeManagerTest, SettingTheIndexAloneChangesNeitherColoursNorStorage) {
    auto theme = PXMThemeManager::themeManagerWithStoredScheme();
    theme->setSelectIndex(3);
    EXPECT_EQ(theme->increasePriceColor, kThemeGreen);
    EXPECT_EQ(defaults().objectForKey(kIndexKey), std::nullopt);

    // The index set above takes effect only now: scheme 3 turns rise from green to red and fall
    // from red to blue.
    theme->updateDefaultThemeRiseFallColor();
    EXPECT_EQ(theme->increasePriceColor, kThemeRed);
    EXPECT_EQ(theme->decreasePriceColor, kThemeBlue);
}

}  // namespace
