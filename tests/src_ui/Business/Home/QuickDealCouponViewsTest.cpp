#include "../Base/PopupScreenFixture.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSelectedCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetCell.h"
#include "Business/Home/VW/transcation/coupons/ORVELQuotationCouponSheetView.h"
#include "Business/User/Coupon/DTO/PXMCouponsForTradeDTO.h"
#include "Info/BundleEx.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"
#include "ui/table/TableView.h"
#include "ui/window/Screen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace {

using Coupon = ORVELQuotationCouponSheetView::Coupon;

Coupon coupon(const char* id, const char* amount, const nlohmann::ordered_json& mark = nullptr) {
    nlohmann::ordered_json json{{"id", id}, {"rewardMoney", amount}, {"name", std::string("Coupon ") + id}};
    if (!mark.is_null()) json["mark"] = mark;
    return std::make_shared<const PXMCouponsForTradeDTO>(*PXMBaseDTO::modelWithJSON<PXMCouponsForTradeDTO>(json));
}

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

TEST_F(QuickDealCouponViewsTest, SheetHeightGrowsWithTheCouponsUpToFourFifthsOfTheScreen) {
    ui::Screen::main().setPortraitSize({390, 844});
    struct Case {
        int coupons;
        double height;
    };
    for (const auto& each : {Case{0, 190}, Case{3, 490}, Case{4, 590}, Case{5, 675.2}}) {
        SCOPED_TRACE(each.coupons);
        const auto sheet = ORVELQuotationCouponSheetView::viewWithCoupons(coupons(each.coupons));
        EXPECT_DOUBLE_EQ(sheet->frame().size.height, each.height);
        EXPECT_EQ(sheet->numberOfSectionsInTableView(*sheet->table()), each.coupons + 1);
    }
}

TEST_F(QuickDealCouponViewsTest, ChoiceIsMarkedHandedBackAndKeptBetweenShowings) {
    const auto sheet = ORVELQuotationCouponSheetView::viewWithCoupons(coupons(3));
    std::vector<Coupon> handed;
    sheet->setBlock([&handed](const Coupon& chosen) { handed.push_back(chosen); });
    auto marked = [&sheet] {
        std::vector<bool> flags;
        for (int section = 0; section < 4; ++section) {
            auto cell = std::dynamic_pointer_cast<ORVELQuotationCouponSheetNotUsingCell>(
                sheet->cellForRowAtIndexPath(*sheet->table(), {section, 0}));
            flags.push_back(cell && cell->selectFlag());
        }
        return flags;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false, false}));

    sheet->showSheetViewStyleOnParentController(nullptr);
    advance(kTransitionMs);
    sheet->didSelectRowAtIndexPath(*sheet->table(), {3, 0});
    advance(kTransitionMs);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed.back(), nullptr);
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, true}));

    // The same choice again calls back again, with the same coupon.
    sheet->didSelectRowAtIndexPath(*sheet->table(), {1, 0});
    sheet->didSelectRowAtIndexPath(*sheet->table(), {1, 0});
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[1], sheet->coupons()[1]);
    EXPECT_EQ(handed[2], sheet->coupons()[1]);
    EXPECT_EQ(sheet->selectIndex(), 1);
}

TEST_F(QuickDealCouponViewsTest, CouponCardWritesTheAmountInDecimals) {
    struct Case {
        const char* amount;
        const char* text;
    };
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
    plain->setModel(coupon("1", "5", {{"markTitle", "Cover"}}));
    EXPECT_EQ(plain->contentLabel()->text(), BundleEx::localized("Not_Using"));

    auto chosen = PXMBaseTVCL::create<ORVELQuotationCouponSelectedCell>(ui::TableViewCellStyle::standard, "chosen");
    chosen->setModel(coupon("1", "5", {{"markTitle", "Cover"}, {"markContent", "Covers a loss"}}));
    EXPECT_EQ(chosen->contentLabel()->text(), "Cover");
    EXPECT_EQ(chosen->couponsLabel()->text(), "Covers a loss");
    chosen->setModel(coupon("2", "5"));
    EXPECT_EQ(chosen->contentLabel()->text(), "");
    EXPECT_EQ(chosen->couponsLabel()->text(), "");
    EXPECT_FALSE(chosen->couponsBackgroudView()->isHidden());
}

}  // namespace
