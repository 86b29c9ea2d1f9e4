/*
 * Checks what an invited user sees: coupon tiles and the card that holds them in a grid of two
 * columns, the inviter's card, and the field for entering a code. Heights are the main subject,
 * since a tile grows with its condition text, a row takes the height of its taller tile and the
 * card adds up the rows. The other tests cover how a coupon's status and kind decide a tile's
 * texts and taps, and when the submit button is enabled. The fixture forces English because the
 * expected texts and the measured heights depend on the language.
 */
#include "Business/Other/Invite/DTO/PXMEnticeBindInfoDTO.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsCL.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeCouponsVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeDisplayVW.h"
#include "Business/Other/Invite/VW/invitee/PXMEnticeeInputVW.h"
#include "Business/User/Coupon/DTO/PXMCouponsDTO.h"
#include "Extension/NSString+TextSize.h"
#include "Info/BundleEx.h"
#include "src_ui/Business/Base/PopupScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextField.h"
#include "ui/table/TableView.h"
#include "ui/table/TableViewCell.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Must stay long enough to wrap past the minimum tile height at a text width of 129.5; the first
// test asserts this before relying on it.
constexpr const char* kLongCondition =
    "Make a first deposit of at least $100 within 30 days of registering and trade one lot of any symbol";

// Fills in just what a tile needs and derives the id from the status. Tests that care about the
// amount or the kind overwrite those fields afterwards.
PXMCouponsDTO inviteeCoupon(const std::string& status, const std::string& condition = "Sign up") {
    PXMCouponsDTO coupon;
    coupon.redPackageId = "C-" + status;
    coupon.status = status;
    coupon.rewardMoney = "25.50";
    coupon.receiveType = "CASH_BACK";
    coupon.conditionDescribe = condition;
    return coupon;
}

class InviteeViewsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    // The tile's height for one condition text wrapped at the text width.
    static double tileHeightFor(const std::string& condition, double textWidth) {
        // The width is fixed and the height left unlimited, so the result is the full wrapped
        // height with no line cut off.
        const double text = boundingRectWithfont(condition, ui::Font::system(14),
                                                 {textWidth, std::numeric_limits<double>::max()})
                                .height;
        // Repeats the class's own sum: a fixed part for everything but the condition, the measured
        // text, and 1 more. The minimum height is not applied here, so callers compare with it
        // themselves.
        return PXMEnticeeCouponsCL::kFixedHeight + text + 1;
    }
};

TEST_F(InviteeViewsTest, TilesOfARowShareTheTallerConditionAndNeverGoBelow181) {
    // The expected tile width follows from the screen width, so on another screen size all numbers
    // below would be off; the test stops here in that case.
    ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
    const PXMCouponsDTO shortOne = inviteeCoupon("INIT", "Sign up");
    const PXMCouponsDTO longOne = inviteeCoupon("INIT", kLongCondition);
    const PXMCouponsDTO empty = inviteeCoupon("INIT", "");
    const double longHeight = tileHeightFor(kLongCondition, 129.5);
    ASSERT_GT(longHeight, PXMEnticeeCouponsCL::kMinimumHeight) << "the long text must wrap past the minimum";
    struct Case {
        const char* name;
        // The cases hold references, so the coupons above have to stay alive as long as the table.
        const PXMCouponsDTO& first;
        const PXMCouponsDTO& second;
        double height;
    };
    const Case cases[] = {
        {"short and long share the taller", shortOne, longOne, longHeight},
        {"long and short the same", longOne, shortOne, longHeight},
        {"short texts give the minimum", shortOne, shortOne, 181},
        {"an empty condition counts as 1", empty, shortOne, 181},
        {"a lone coupon paired with itself", longOne, longOne, longHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::Size size = PXMEnticeeCouponsCL::itemSizeWithModel1(c.first, c.second);
        EXPECT_DOUBLE_EQ(size.width, 157.5) << "(375 - 60) / 2, text wrapped at 157.5 - 28 = 129.5";
        EXPECT_DOUBLE_EQ(size.height, c.height);
    }
}

// One cell runs through all statuses, so each must also clear the title and the enabling of the
// one before. Only INIT and CAN_RECEIVE lead anywhere, and each has its own block.
TEST_F(InviteeViewsTest, TheStatusDecidesTitleEnablingAndWhichBlockATapCalls) {
    struct Case {
        const char* status;
        const char* titleKey;  // nullptr: no title
        bool enabled;
        int initCalls;
        int receiveCalls;
    };
    const Case cases[] = {
        {"INIT", "Coupons_Status_Init", true, 1, 0},
        {"CAN_RECEIVE", "Coupons_Status_Receive", true, 0, 1},
        {"RECEIVED", "Coupons_Status_Received", false, 0, 0},
        {"TIMEOUT", "Coupons_Status_Timeout", false, 0, 0},
        {"INCOMPLETE", "Deposit_H5_Undone", false, 0, 0},
        {"LOSS_PROTECTION_CAN_RECEIVE", nullptr, false, 0, 0},
        {"TO_USE", nullptr, false, 0, 0},
        {"USED", nullptr, false, 0, 0},
        {"SOMETHING_NEW", nullptr, false, 0, 0},
    };
    auto cell = PXMBaseCVCL::create<PXMEnticeeCouponsCL>({0, 0, 157.5, 181});
    window->view()->addSubview(cell);
    EXPECT_EQ(cell->button()->currentTitle().value_or(""), "") << "no title before a coupon";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Counters start anew for each status and the blocks are replaced with them, so no block
        // refers to the counters of a finished round when it is called.
        int initCalls = 0;
        int receiveCalls = 0;
        cell->initBlock = [&initCalls] { ++initCalls; };
        cell->receiveBlock = [&receiveCalls] { ++receiveCalls; };
        cell->setModel(std::make_shared<PXMCouponsDTO>(inviteeCoupon(c.status)));
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->button()->currentTitle().value_or(""), c.titleKey ? BundleEx::localized(c.titleKey) : "");
        EXPECT_EQ(cell->button()->isEnabled(), c.enabled);
        // Tapping and calling the action directly must agree, hence the factor 2 below. For a
        // disabled status the direct call bypasses the button, so the action has to check the
        // status itself.
        driver->tap(*cell->button());
        cell->actionBtnTapped();
        EXPECT_EQ(initCalls, 2 * c.initCalls) << "the button and the action agree";
        EXPECT_EQ(receiveCalls, 2 * c.receiveCalls);
    }
    // Only the receive block is left for an INIT coupon, which shows that the action neither calls
    // an empty block nor falls back to the other one.
    cell->initBlock = nullptr;
    int receiveCalls = 0;
    cell->receiveBlock = [&receiveCalls] { ++receiveCalls; };
    cell->setModel(std::make_shared<PXMCouponsDTO>(inviteeCoupon("INIT")));
    cell->actionBtnTapped();
    EXPECT_EQ(receiveCalls, 0) << "a coupon still to earn without its block does nothing";
}

// The amount keeps the digits it was sent with, so "10.50" retains its last zero. An unlisted or
// empty kind falls back to the same caption as COUPON.
TEST_F(InviteeViewsTest, TheTitleShowsTheAmountAsSentOverTheRewardKind) {
    struct Case {
        const char* receiveType;
        const char* kindKey;
    };
    const Case cases[] = {{"CASH_BONUS", "Bonus_Cash_Bonus"},
                          {"CASH_BACK", "Bonus_CashBack_Title"},
                          {"COUPON", "First_Deposit_Cash"},
                          {"", "First_Deposit_Cash"}};
    auto cell = PXMBaseCVCL::create<PXMEnticeeCouponsCL>({0, 0, 157.5, 181});
    for (const Case& c : cases) {
        PXMCouponsDTO coupon = inviteeCoupon("INIT", kLongCondition);
        coupon.receiveType = c.receiveType;
        coupon.rewardMoney = "10.50";
        cell->setModel(std::make_shared<PXMCouponsDTO>(coupon));
        EXPECT_EQ(cell->titleLabel()->text(), "$10.50\n" + BundleEx::localized(c.kindKey)) << c.receiveType;
        EXPECT_EQ(cell->subtitleLabel()->text(), kLongCondition);
    }
}

// The card's height is the grid plus 83, also when the grid is empty. Rows add their heights with
// nothing between them, and an odd last coupon is measured against itself.
TEST_F(InviteeViewsTest, TheGridAddsOnePairHeightPerRowAndTheCardIs83Taller) {
    const PXMCouponsDTO shortOne = inviteeCoupon("INIT");
    const PXMCouponsDTO longOne = inviteeCoupon("CAN_RECEIVE", kLongCondition);
    const double pairLong = PXMEnticeeCouponsCL::itemSizeWithModel1(shortOne, longOne).height;
    const double loneShort = PXMEnticeeCouponsCL::itemSizeWithModel1(shortOne, shortOne).height;
    struct Case {
        std::vector<PXMCouponsDTO> coupons;
        double grid;
    };
    // Three coupons make two rows: the first pair takes the long text's height and the third
    // coupon its own, so the long coupon does not stretch the second row.
    const Case cases[] = {
        {{}, 0},
        {{longOne}, PXMEnticeeCouponsCL::itemSizeWithModel1(longOne, longOne).height},
        {{shortOne, longOne}, pairLong},
        {{shortOne, longOne, shortOne}, pairLong + loneShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coupons.size());
        const auto card = PXMEnticeeCouponsVW::initWithBind(false, c.coupons);
        EXPECT_DOUBLE_EQ(card->frame().height(), c.grid + 83);
        EXPECT_DOUBLE_EQ(card->frame().width(), 375);
        window->view()->addSubview(card);
        card->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(card->collection()->frame().height(), c.grid);
        // Each card leaves the window before the next one comes, so cards of different heights do
        // not pile up in it.
        card->removeFromSuperview();
    }
    const auto card = PXMEnticeeCouponsVW::initWithBind(true, {shortOne, longOne, shortOne});
    auto& layout = *card->collection()->collectionViewLayout();
    const ui::Size tile2 = *card->sizeForItemAtIndexPath(*card->collection(), layout, {0, 2});
    EXPECT_DOUBLE_EQ(tile2.height, loneShort) << "the third coupon alone is paired with itself";
    // Both tiles of the first row report the pair's height, although the first one's own text is
    // short; otherwise the two would end at different levels.
    EXPECT_DOUBLE_EQ(card->sizeForItemAtIndexPath(*card->collection(), layout, {0, 0})->height, pairLong);
    EXPECT_DOUBLE_EQ(card->sizeForItemAtIndexPath(*card->collection(), layout, {0, 1})->height, pairLong);
}

// The height must not depend on the content: neither a nickname too long for its line nor a record
// without any values may change it.
TEST_F(InviteeViewsTest, TheInviterCardHasThreeRowsAndIs224HighWhateverItHolds) {
    PXMEnticeBindInfoDTO full;
    full.nickname = "Robin with a very long nickname that does not fit on one line at all";
    full.bindDays = "12";
    full.monthVolume = "3.5";
    full.cash = "99";
    // Nothing is set in this record. Absent days and lots are expected as 0 with their unit, an
    // absent nickname as an empty text.
    const PXMEnticeBindInfoDTO missing;
    struct Case {
        const PXMEnticeBindInfoDTO& model;
        std::string nickname;
        std::string days;
        std::string lots;
    };
    const Case cases[] = {
        {full, *full.nickname, "12 days", "3.5 Lots"},
        {missing, "", "0 days", "0 Lots"},
    };
    for (const Case& c : cases) {
        const auto card = PXMEnticeeDisplayVW::initWithModel(c.model);
        EXPECT_DOUBLE_EQ(card->frame().height(), 224);
        EXPECT_DOUBLE_EQ(card->frame().width(), 375);
        window->view()->addSubview(card);
        card->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(card->tableView()->frame().height(), 122);
        ASSERT_EQ(card->datas().size(), 3u);
        EXPECT_EQ(card->datas()[0].at("title"), BundleEx::localized("Invite_Friends_Cash_Firends") + ":");
        EXPECT_EQ(card->datas()[0].at("value"), c.nickname);
        EXPECT_EQ(card->datas()[1].at("value"), c.days);
        EXPECT_EQ(card->datas()[2].at("value"), c.lots);
        // The table is laid out on its own so that the cell asked for next exists. Row 1 of
        // section 0 is the one with the days.
        card->tableView()->layoutIfNeeded();
        const auto row = card->tableView()->cellForRowAtIndexPath({0, 1});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->detailTextLabel()->text(), c.days);
        card->removeFromSuperview();
    }
}

// The button starts enabled with an empty field and only follows the text from the first edit on.
// Edits go through the driver, as typing does, and not through a setter.
TEST_F(InviteeViewsTest, SubmitIsEnabledExactlyWhileTheFieldHoldsText) {
    const auto entry = PXMEnticeeInputVW::create();
    window->view()->addSubview(entry);
    entry->layoutIfNeeded();
    EXPECT_TRUE(entry->submitButton()->isEnabled()) << "enabled before any edit";
    ASSERT_TRUE(driver->tap(*entry->inputField()));
    ASSERT_TRUE(driver->typeText("VX1"));
    EXPECT_TRUE(entry->submitButton()->isEnabled());
    // Removes exactly the three characters typed above, leaving the field empty again after an
    // edit.
    ASSERT_TRUE(driver->deleteBackward(3));
    EXPECT_EQ(entry->inputField()->text(), "");
    EXPECT_FALSE(entry->submitButton()->isEnabled());
    ASSERT_TRUE(driver->typeText(" "));
    EXPECT_TRUE(entry->submitButton()->isEnabled()) << "a space is text too";
    EXPECT_GT(entry->frame().height(), entry->ruleLabel()->frame().maxY()) << "the rules fit in the card";
}

}  // namespace
