/*
 * Checks rules of the Me tab that can be asked of static functions, without a window or a view:
 * the text of an amount, the sizes of banners and tiles, the order of the settings rows and the
 * verdict on a nickname. Apart from the size test, which first puts the shared screen back to its
 * defaults, the tests depend on nothing but their arguments.
 */
#include "Business/User/Me/VC/PXMEditUserNameVC.h"
#include "Business/User/Me/VW/PXMUserBannerCL.h"
#include "Business/User/Me/VW/PXMUserFundsCardView.h"
#include "Business/User/Me/VW/PXMUserServiceMenuItemView.h"
#include "Business/User/Setting/VC/PXMPreferencesVC.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Check = PXMEditUserNameVC::Check;

TEST(MeTabRulesTest, TheFundsRowsShowTheAmountTextAsSentBehindADollarSignAndNoAmountBeforeItIsKnown) {
    const struct {
        std::optional<std::string> amount;
        const char* shown;
    } cases[] = {{"12.50", "$12.50"}, {"1234567.8", "$1234567.8"}, {"-3", "$-3"}, {"", "$0"}, {std::nullopt, "--"}};
    // The text isn't parsed or rounded: \"1234567.8\" gets no separators and the minus of \"-3\"
    // stays behind the dollar sign. An empty text counts as a known amount of zero, while an
    // absent one shows two dashes and no dollar sign.
    for (const auto& c : cases) EXPECT_EQ(PXMUserFundsCardView::amountText(c.amount), c.shown);
}

TEST(MeTabRulesTest, BannersAndTilesTakeTheirSizesFromTheScreensShorterSide) {
    // Other tests change the size of this shared screen, and the numbers below hold for a width of
    // 375 only.
    ui::Screen::main().restoreDefaults();  // 375 points wide
    EXPECT_NEAR(375 / PXMUserBannerCL::kAspect, 99.42, 0.005) << "the picture";
    EXPECT_NEAR(PXMUserBannerCL::tableViewRowHeight(), 107.42, 0.005) << "the carousel";
    // The three heights build on each other: 99.42 for the picture, 8 more for the carousel, and
    // another 8 for the row, which is an inset of 4 above and below.
    EXPECT_NEAR(PXMUserBannerCL::tableViewRowHeight() + 2 * PXMUserBannerCL::kVerticalInset, 115.42, 0.005)
        << "the row";
    const ui::Size oneLine = PXMUserServiceMenuItemView::tileSize("Deposit");
    EXPECT_DOUBLE_EQ(oneLine.width, 375.0 / 4 - 1);
    EXPECT_DOUBLE_EQ(oneLine.height, 68) << "a short title still makes a 68 pt tile";
    EXPECT_GT(PXMUserServiceMenuItemView::tileSize("Funding history of the account").height, oneLine.height)
        << "a title of two lines makes the tile taller";
}

TEST(MeTabRulesTest, TheSettingsRowsFollowSignInAndTheLiveAccount) {
    using VC = PXMPreferencesVC;
    // The service row appears in this list only; signing in drops it and brings the user,
    // password, trade and notification rows.
    EXPECT_EQ(VC::rowTypes(false, false),
              (std::vector<long>{VC::kRowLanguage, VC::kRowScreenBright, VC::kRowQuotation, VC::kRowService,
                                 VC::kRowVersion, VC::kRowAbout}));
    const std::vector<long> signedIn{VC::kRowUser,   VC::kRowPassword, VC::kRowLanguage, VC::kRowScreenBright,
                                     VC::kRowQuotation, VC::kRowTrade, VC::kRowNotify, VC::kRowVersion,
                                     VC::kRowAbout};
    EXPECT_EQ(VC::rowTypes(true, false), signedIn) << "nine rows without a usable live account";
    auto withLive = signedIn;
    // Position 7 is that of the version row, so the new row comes between notifications and
    // version.
    withLive.insert(withLive.begin() + 7, VC::kRowMT5);
    EXPECT_EQ(VC::rowTypes(true, true), withLive);
}

TEST(MeTabRulesTest, ANicknameIsCheckedForLengthInUnitsThenForMarksAndEmoji) {
    const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600, two units
    const std::string dingbat = "\xE2\x9E\x8B";    // U+278B, one unit, no emoji
    // The order of the checks shows where two could apply. 23 letters and an emoji make 23 + 2 =
    // 25 units, which is reported as a length error although the emoji is forbidden too; the emoji
    // alone has the two units needed and so gets as far as the check for marks. The full-width
    // case splits its literal because the hex escape would otherwise take the \"b\" as a further
    // digit.
    const struct {
        const char* name;
        std::string text;
        Check check;
    } cases[] = {
        {"empty", "", Check::empty},
        {"unchanged", "Sam", Check::unchanged},
        {"oneUnit", "A", Check::length},
        {"twoUnits", "Ab", Check::passed},
        {"twentyFourUnits", std::string(24, 'a'), Check::passed},
        {"twentyFiveUnits", std::string(25, 'a'), Check::length},
        {"surrogatePairAloneIsTwoUnits", smile, Check::special},
        {"twentyThreeAndAPairIsTooLong", std::string(23, 'a') + smile, Check::length},
        {"hyphen", "a-b", Check::special},
        {"underscore", "a_b", Check::special},
        {"fullStop", "a.b", Check::special},
        {"backslashPasses", "a\\b", Check::passed},
        {"spacePasses", "a b", Check::passed},
        {"twoSpacesPass", "  ", Check::passed},
        {"fullWidthMarkPasses", "a\xEF\xBC\x81" "b", Check::passed},
        {"trademarkSign", "a\xE2\x84\xA2", Check::special},
        {"arrow", "a\xE2\x86\x90", Check::special},
        {"dingbatDigitAlonePasses", "a" + dingbat, Check::passed},
        {"dingbatDigitWithEmoji", "a" + dingbat + smile, Check::special},
    };
    // \"Sam\" is the current nickname in each case, which is why only the text \"Sam\" comes out
    // as unchanged.
    for (const auto& c : cases) EXPECT_EQ(PXMEditUserNameVC::check(c.text, "Sam"), c.check) << c.name;
}

}  // namespace
