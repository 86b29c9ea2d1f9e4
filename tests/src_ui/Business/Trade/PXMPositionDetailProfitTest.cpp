/*
 * Binds position and deal models to the two profit cells and checks the texts, colours and frames
 * that result. Each test reuses one cell over its cases and reads the labels straight back, so a
 * value left from the previous case would show as a failure. Open positions go in through
 * setPositionModel and are valued from prices and charges; closed deals go in through
 * setClosePositionDetailModel, which adds amounts already booked. Expected texts come from the
 * same currencyString formatter, so the tests pin which number is shown, not how money is written.
 */
#include "../Base/PopupScreenFixture.h"

#include "Business/Base/PXMBaseTVCL.h"
#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Trade/DTO/PXMMetaTraderClosePositionDetailDTO.h"
#include "Business/Trade/DTO/PXMMetaTraderPositionDTO.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitAndProtectionCell.h"
#include "Business/Trade/VW/Position/PXMPositionDetailProfitCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/ImageView.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class PXMPositionDetailProfitTest : public PopupScreenFixture {
protected:
    // Layout runs here before a model is bound, so a test that reads frames has to lay the cell
    // out again afterwards, as the protection test does.
    template <class Cell>
    static std::shared_ptr<Cell> makeCell() {
        auto cell = PXMBaseTVCL::create<Cell>(ui::TableViewCellStyle::standard, PXMBaseTVCL::tableViewCellID<Cell>());
        cell->setFrame({0, 0, 375, cell->rowHeight()});
        cell->layoutIfNeeded();
        return cell;
    }
    // Amounts are signed as booked: a charge of 0.5 is passed as "-0.5", unlike an open position's
    // commission, which arrives as a positive number.
    static std::shared_ptr<PXMMetaTraderClosePositionDetailDTO> deal(const char* profit, const char* commission,
                                                                     const char* storage) {
        auto deal = std::make_shared<PXMMetaTraderClosePositionDetailDTO>();
        deal->profit = profit;
        deal->commission = commission;
        deal->storage = storage;
        return deal;
    }
    static const ui::Color& rise() { return PXMThemeManager::sharedManager().increasePriceColor; }
    static const ui::Color& fall() { return PXMThemeManager::sharedManager().decreasePriceColor; }
};

// Only a loss that shows is drawn in the fall colour: $0.00, a fraction of a
// cent either way included, reads in the rise colour as on the Trade row.
TEST_F(PXMPositionDetailProfitTest, AnOpenPositionsProfitColourIsDecidedAsADecimal) {
    struct Case {
        const char* profit;
        bool rises;
    };
    const auto cell = makeCell<PXMPositionDetailProfitCL>();
    // The cases sit on both sides of half a cent: -0.006 rounds to -0.01 and falls, -0.004 rounds
    // to zero and rises. An empty profit is no loss either.
    for (const Case& each : {Case{"-0.01", false}, Case{"-0.006", false}, Case{"-0.004", true}, Case{"0", true},
                             Case{"0.004", true}, Case{"0.01", true}, Case{"", true}}) {
        SCOPED_TRACE(each.profit);
        auto position = std::make_shared<PXMMetaTraderPositionDTO>();
        position->profit = each.profit;
        // With no prices set, the headline is the received profit itself; this negative swap must
        // neither be added to it nor change its colour.
        position->storage = "-1.25";
        cell->setPositionModel(position);
        EXPECT_EQ(cell->profitLabel()->text(), PXMMarketUtil::currencyString(std::string(each.profit)));
        EXPECT_EQ(cell->profitLabel()->textColor(), each.rises ? rise() : fall());
        EXPECT_EQ(cell->swapView()->titleLabel()->text(), PXMMarketUtil::currencyString(std::string("-1.25")));
        EXPECT_EQ(cell->commissionView()->titleLabel()->text(), "--") << "no commission came";
    }
}

// An open position's commission is a charge: it shows with a minus, beside
// the profit before it, so that profit, swap and commission add up to the
// headline as a closed deal's do. Without a commission or before the
// position is priced nothing is made up.
TEST_F(PXMPositionDetailProfitTest, AnOpenPositionsThreeAmountsAddUpToItsHeadline) {
    struct Case {
        const char* commission;
        const char* beforeCharge;
        const char* charge;
        const char* headline;
    };
    // A buy of 0.1 lots from 1.1 to 1.105: 50 before charges, swap -0.12.
    const Case cases[] = {
        {"0.35", "50", "-0.35", "49.53"},
        {"0", "50", "0", "49.88"},
        {"", "50", "", "49.88"},
    };
    const auto cell = makeCell<PXMPositionDetailProfitCL>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.commission);
        auto position = std::make_shared<PXMMetaTraderPositionDTO>();
        position->direction = PXMMetaTraderPositionDTO::kDirectionBuy;
        position->openPrice = "1.1";
        position->volume = "0.1";
        position->contractSize = "100000";
        position->profitAskExchangeRate = "1";
        position->profitBidExchangeRate = "1";
        position->commission = each.commission;
        position->storage = "-0.12";
        // This prices the position. A buy is valued at the second price: (1.105 - 1.1) x 0.1 x
        // 100000 = 50, where the first, 1.1052, would give 52. The headline is then 50 - 0.35 -
        // 0.12 = 49.53.
        position->syncAsk("1.1052", "1.105");
        cell->setPositionModel(position);
        EXPECT_EQ(cell->profitLabel()->text(), PXMMarketUtil::currencyString(std::string(each.headline)));
        EXPECT_EQ(cell->profitWithOutStorgeView()->titleLabel()->text(),
                  PXMMarketUtil::currencyString(std::string(each.beforeCharge)));
        // The sign is turned only for a real charge: 0.35 becomes -0.35, while 0 stays 0 with no
        // minus.
        EXPECT_EQ(cell->commissionView()->titleLabel()->text(), PXMMarketUtil::currencyString(std::string(each.charge)));
    }
    // This position has a received profit of 12 but no open price, volume or quote. The 12 must
    // not be passed off as the profit before charges, while the commission needs no price and
    // still shows negated.
    auto unpriced = std::make_shared<PXMMetaTraderPositionDTO>();
    unpriced->commission = "0.35";
    unpriced->profit = "12";
    cell->setPositionModel(unpriced);
    EXPECT_EQ(cell->profitWithOutStorgeView()->titleLabel()->text(), "--") << "no profit before the charge is known";
    EXPECT_EQ(cell->commissionView()->titleLabel()->text(), PXMMarketUtil::currencyString(std::string("-0.35")));
}

// A closed deal's headline adds its three booked amounts; an empty one counts as 0.
TEST_F(PXMPositionDetailProfitTest, AClosedDealsHeadlineIsProfitCommissionAndSwap) {
    struct Case {
        const char* profit;
        const char* commission;
        const char* storage;
        const char* total;
        bool rises;
    };
    const Case cases[] = {
        {"10", "-0.5", "-1.25", "8.25", true},
        {"1", "-0.5", "-0.5", "0", true},
        {"1", "-0.504", "-0.5", "-0.004", true},
        {"1", "-0.506", "-0.5", "-0.006", false},
        {"-3", "", "0.2", "-2.8", false},
    };
    const auto cell = makeCell<PXMPositionDetailProfitCL>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.total);
        cell->setClosePositionDetailModel(deal(each.profit, each.commission, each.storage));
        EXPECT_EQ(cell->profitLabel()->text(), PXMMarketUtil::currencyString(std::string(each.total)));
        // The colour follows the sum, not the profit: 1 - 0.506 - 0.5 = -0.006 falls although the
        // profit is 1, and 1 - 0.504 - 0.5 = -0.004 reads as zero and rises.
        EXPECT_EQ(cell->profitLabel()->textColor(), each.rises ? rise() : fall());
        EXPECT_EQ(cell->profitWithOutStorgeView()->titleLabel()->text(),
                  PXMMarketUtil::currencyString(std::string(each.profit)));
        EXPECT_EQ(cell->commissionView()->titleLabel()->text(),
                  PXMMarketUtil::currencyString(std::string(each.commission)));
    }
}

// The received amount stands on its own and is left out of the headline, which stays 10 - 0.5 -
// 1.25 = 8.25 in each case. A positive amount gets a plus before its formatted text, a negative
// one keeps its minus, and an empty one becomes dashes with no sign.
TEST_F(PXMPositionDetailProfitTest, TheProtectionRowShowsTheReceivedAmountAsACredit) {
    struct Case {
        const char* received;
        std::string shown;
    };
    const Case cases[] = {
        {"5", "+" + PXMMarketUtil::currencyString(std::string("5"))},
        {"-2", PXMMarketUtil::currencyString(std::string("-2"))},
        {"", "--"},
    };
    const auto cell = makeCell<PXMPositionDetailProfitAndProtectionCell>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.received);
        auto closed = deal("10", "-0.5", "-1.25");
        PXMCouponsDTO coupon;
        coupon.receiveMoney = each.received;
        closed->u_bindRedpackage = coupon;
        cell->setClosePositionDetailModel(closed);
        EXPECT_EQ(cell->protectionContentLabel()->text(), each.shown);
        EXPECT_EQ(cell->profitLabel()->text(), PXMMarketUtil::currencyString(std::string("8.25")));
    }
    EXPECT_EQ(cell->protectionTitleLabel()->text(), BundleEx::localized("Loss_Protection"));
    // The box ends 16 pt above the row's bottom; the badge overlaps its upper border.
    cell->layoutIfNeeded();
    const ui::Rect box = cell->protectionContainer()->frame();
    EXPECT_DOUBLE_EQ(box.maxY() + PXMPositionDetailProfitAndProtectionCell::kBoxBottom, cell->rowHeight());
    EXPECT_EQ(box.size.height, PXMPositionDetailProfitAndProtectionCell::kBoxHeight);
    // The 11 is half the badge's height of 22, so the badge is centred on the box's upper border
    // and shares its left edge.
    EXPECT_EQ(cell->protectionImageView()->frame(), (ui::Rect{box.origin.x, box.origin.y - 11, 88, 22}));
    EXPECT_GT(cell->rowHeight(), makeCell<PXMPositionDetailProfitCL>()->rowHeight());
}

}  // namespace
