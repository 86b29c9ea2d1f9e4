/*
 * Checks two sets of coupon views: the quotation sheet with its cells, and the older block with a
 * sheet of its own. Coupons are built from JSON, so the model's parsing is exercised too, and
 * choices are made by calling the sheets' table methods directly instead of by touches. In both
 * sheets the coupons come first and one last section stands for using none; choosing it gives a
 * null coupon. Some expected texts are English, so the fixture fixes the language and clears it
 * afterwards.
 */
#include "../Base/PopupScreenFixture.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSelectedCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"
#include "Business/Home/VW/transcation/coupons/PXMDealCouponVW.h"
#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponST.h"
#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponSTCL.h"
#include "Business/Home/VW/transcation/coupons/PXMDealSelectCouponSTNotUsingCL.h"
#include "Business/Common/View/PXMLabel.h"
#include "Info/PXMThemeManager.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Info/BundleEx.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Coupon = ORVELQuotationCouponSheetView::Coupon;

// The name is made from the id, so id "1" gives "Coupon 1". With the default mark the key is left
// out altogether, and the model sees no mark rather than an empty one.
Coupon coupon(const char* id, const char* amount, const nlohmann::ordered_json& mark = nullptr) {
    nlohmann::ordered_json json{{"id", id}, {"rewardMoney", amount}, {"name", std::string("Coupon ") + id}};
    if (!mark.is_null()) json["mark"] = mark;
    // The parsed model is copied into a const object, which is what the sheet's Coupon type points
    // to.
    return std::make_shared<const PXMCouponsForTradeDTO>(*PXMBaseDTO::modelWithJSON<PXMCouponsForTradeDTO>(json));
}

// Ids start at "0", so a coupon's id equals its index in the list; a count of 0 gives an empty
// list.
std::vector<Coupon> coupons(int count) {
    std::vector<Coupon> list;
    for (int index = 0; index < count; ++index) list.push_back(coupon(std::to_string(index).c_str(), "10"));
    return list;
}

class QuickDealCouponViewsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
};

// Up to the limit the height is 190 plus 100 for each coupon, so 3 give 490 and 4 give 590. Five
// would need 690, which is more than 0.8 × 844 = 675.2, so the limit applies.
TEST_F(QuickDealCouponViewsTest, SheetHeightGrowsWithTheCouponsUpToFourFifthsOfTheScreen) {
    // The limit depends on the screen height, so the size is fixed before a sheet is made.
    ui::Screen::main().setPortraitSize({390, 844});
    struct Case {
        int coupons;
        double height;
    };
    for (const auto& each : {Case{0, 190}, Case{3, 490}, Case{4, 590}, Case{5, 675.2}}) {
        SCOPED_TRACE(each.coupons);
        const auto sheet = ORVELQuotationCouponSheetView::viewWithCoupons(coupons(each.coupons));
        EXPECT_DOUBLE_EQ(sheet->frame().size.height, each.height);
        // The section for using no coupon is there even for an empty list, where it is the only
        // one.
        EXPECT_EQ(sheet->numberOfSectionsInTableView(*sheet->table()), each.coupons + 1);
    }
}

TEST_F(QuickDealCouponViewsTest, ChoiceIsMarkedHandedBackAndKeptBetweenShowings) {
    const auto sheet = ORVELQuotationCouponSheetView::viewWithCoupons(coupons(3));
    std::vector<Coupon> handed;
    sheet->setBlock([&handed](const Coupon& chosen) { handed.push_back(chosen); });
    // Asks the sheet for a cell in each of the four sections, so the flags come from the choice
    // the sheet holds. Coupon cells pass this cast as well, since section 0 reports true; a
    // missing cell or one of an unrelated type would count as not marked.
    auto marked = [&sheet] {
        std::vector<bool> flags;
        for (int section = 0; section < 4; ++section) {
            auto cell = std::dynamic_pointer_cast<ORVELQuotationCouponSheetNotUsingCell>(
                sheet->cellForRowAtIndexPath(*sheet->table(), {section, 0}));
            flags.push_back(cell && cell->selectFlag());
        }
        return flags;
    };
    // Before anything is chosen the first coupon carries the mark, not the last section.
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false, false}));

    sheet->showSheetViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    // The coupons fill sections 0 to 2, so section 3 is the one for using none and the block
    // receives null.
    sheet->didSelectRowAtIndexPath(*sheet->table(), {3, 0});
    advance(kTransitionMs);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed.back(), nullptr);
    // Read after the transition time has passed, so the choice must be kept by the sheet itself
    // and not only by what was on screen.
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, true}));

    // The same choice again calls back again, with the same coupon.
    sheet->didSelectRowAtIndexPath(*sheet->table(), {1, 0});
    sheet->didSelectRowAtIndexPath(*sheet->table(), {1, 0});
    // One call from the first choice and two from the repeated one: choosing the marked coupon
    // again is not swallowed.
    ASSERT_EQ(handed.size(), 3u);
    // Compares pointers, so the block must get the sheet's own object and not an equal copy.
    EXPECT_EQ(handed[1], sheet->coupons()[1]);
    EXPECT_EQ(handed[2], sheet->coupons()[1]);
    EXPECT_EQ(sheet->selectIndex(), 1);
}

TEST_F(QuickDealCouponViewsTest, CouponCardWritesTheAmountInDecimals) {
    struct Case {
        const char* amount;
        const char* text;
    };
    // Trailing zeros are dropped, so "10.50" becomes 10.5, and an empty or unreadable amount
    // counts as 0. The last case keeps a tiny amount in plain decimals, where common
    // floating-point formatting would switch to 1e-06.
    for (const auto& each : {Case{"10.50", "10.5 USD"}, Case{"100", "100 USD"}, Case{"", "0 USD"},
                             Case{"abc", "0 USD"}, Case{"0.000001", "0.000001 USD"}}) {
        SCOPED_TRACE(each.amount);
        auto cell = PXMBaseTVCL::create<ORVELQuotationCouponSheetCell>(ui::TableViewCellStyle::standard, "card");
        cell->setCoupon(coupon("1", each.amount));
        EXPECT_EQ(cell->titleLabel()->attributedText().string(), each.text);
        EXPECT_EQ(cell->nameLabel()->text(), "Coupon 1");
    }
}

TEST_F(QuickDealCouponViewsTest, CouponRowsShowTheChoiceAndTheirHeights) {
    EXPECT_EQ(ORVELQuotationCouponCell::tableViewRowHeight(), 54);
    EXPECT_EQ(ORVELQuotationCouponSelectedCell::tableViewRowHeight(), 106);

    auto plain = PXMBaseTVCL::create<ORVELQuotationCouponCell>(ui::TableViewCellStyle::standard, "plain");
    // The coupon has a mark title on purpose: the plain row writes the not-using text regardless,
    // while the selected row below writes the title.
    plain->setModel(coupon("1", "5", {{"markTitle", "Cover"}}));
    EXPECT_EQ(plain->contentLabel()->text(), BundleEx::localized("Not_Using"));

    auto chosen = PXMBaseTVCL::create<ORVELQuotationCouponSelectedCell>(ui::TableViewCellStyle::standard, "chosen");
    chosen->setModel(coupon("1", "5", {{"markTitle", "Cover"}, {"markContent", "Covers a loss"}}));
    EXPECT_EQ(chosen->contentLabel()->text(), "Cover");
    EXPECT_EQ(chosen->couponsLabel()->text(), "Covers a loss");
    // The same cell gets a second coupon, as happens when a table reuses cells. This one has no
    // mark, so both labels must be emptied or they would still show the first coupon's words.
    chosen->setModel(coupon("2", "5"));
    EXPECT_EQ(chosen->contentLabel()->text(), "");
    EXPECT_EQ(chosen->couponsLabel()->text(), "");
    // The backing view stays visible even when there is no text to put on it.
    EXPECT_FALSE(chosen->couponsBackgroudView()->isHidden());
}


// A loss-protection mark with that text.
nlohmann::ordered_json olderCouponMark(const char* content) {
    // The nested braces become a JSON object because each inner list is a pair that starts with a
    // string.
    return {{"markType", "LOSS_PROTECTION"}, {"markTitle", "Protected"}, {"markContent", content}};
}

// The older block starts on the first coupon, shows its amount in a badge
// and its protection text, and keeps its size when no coupon is chosen.
TEST_F(QuickDealCouponViewsTest, OlderBlockShowsTheChoiceAndKeepsItsSize) {
    const auto& theme = PXMThemeManager::sharedManager();
    const auto block = PXMDealCouponVW::viewWithCoupons(
        {coupon("RP-1", "10.50", olderCouponMark("Covers the loss")), coupon("RP-2", "100", olderCouponMark("Covers more"))});
    // Only the width is fixed; the measured height is kept as the reference for the state without
    // a coupon further down.
    const ui::Size size = block->sizeThatFits({335, 0});
    block->setFrame({0, 0, 335, size.height});
    // Frames are read below, so the layout has to be done first.
    block->layoutIfNeeded();
    EXPECT_EQ(block->selectCoupon()->id, "RP-1");
    // The older badge puts a dollar sign in front, unlike the "10.5 USD" of the newer card, but
    // drops the trailing zero in the same way.
    EXPECT_EQ(block->couponAmountLabel()->text(), "$10.5");
    EXPECT_EQ(block->protectionLabel()->text(), "Covers the loss");
    EXPECT_FALSE(block->couponImageView()->isHidden());
    EXPECT_DOUBLE_EQ(block->protectionContainer()->frame().maxY(), size.height);

    // Null is a valid choice and means no coupon. The image and the protection container are
    // hidden, yet the measured height must not change, so whatever surrounds the block does not
    // jump.
    block->setSelectCoupon(nullptr);
    block->layoutIfNeeded();
    EXPECT_EQ(block->couponAmountLabel()->text(), BundleEx::localized("Not_Using"));
    EXPECT_EQ(block->couponAmountLabel()->textColor(), theme.subtitleColor);
    EXPECT_TRUE(block->couponImageView()->isHidden());
    EXPECT_TRUE(block->protectionContainer()->isHidden());
    EXPECT_DOUBLE_EQ(block->sizeThatFits({335, 0}).height, size.height);

    // The null choice changed the colour as well as the text, so choosing a coupon again has to
    // bring both back.
    block->setSelectCoupon(block->coupons()[1]);
    EXPECT_EQ(block->couponAmountLabel()->text(), "$100");
    EXPECT_EQ(block->couponAmountLabel()->textColor(), ui::Color::white());
}

// The block's own sheet is the older one, made once, and its choice comes back.
TEST_F(QuickDealCouponViewsTest, OlderBlocksSheetIsTheOlderOneAndHandsItsChoiceBack) {
    const auto block = PXMDealCouponVW::viewWithCoupons({coupon("RP-1", "10", olderCouponMark("Covers the loss"))});
    const auto sheet = block->selectCouponSheet();
    ASSERT_TRUE(sheet);
    // A second request must return the same object, as a new sheet would start without the choice
    // made in the first.
    EXPECT_EQ(block->selectCouponSheet(), sheet) << "made once";
    ui::TableView& table = *sheet->table();
    // With one coupon, section 0 holds its card and section 1 the card for using none.
    EXPECT_TRUE(std::dynamic_pointer_cast<PXMDealSelectCouponSTCL>(sheet->cellForRowAtIndexPath(table, {0, 0})));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<PXMDealSelectCouponSTNotUsingCL>(sheet->cellForRowAtIndexPath(table, {1, 0})));
    // The sheet is not shown here; calling its table method is enough to pass the choice to the
    // block.
    sheet->didSelectRowAtIndexPath(table, {1, 0});
    EXPECT_FALSE(block->selectCoupon()) << "the not-using card";
    EXPECT_EQ(block->couponAmountLabel()->text(), BundleEx::localized("Not_Using"));
}

// The older card writes the expiry with a two-digit day and no ordinal.
TEST_F(QuickDealCouponViewsTest, OlderCardWritesThePlainExpiryDay) {
    // The argument is in milliseconds since 1970 and falls on 2 January 2025 at 15:05 UTC. A
    // one-digit day is needed to see the leading zero.
    const std::string text = PXMDealSelectCouponSTCL::plainExpiryText(1735830300000.0);
    EXPECT_NE(text.find(", 02 Jan 2025"), std::string::npos) << text;
    // On the 2nd an ordinal would be written "2nd ", so looking for "nd " is enough to rule it
    // out.
    EXPECT_EQ(text.find("nd "), std::string::npos) << text;
}

}  // namespace
