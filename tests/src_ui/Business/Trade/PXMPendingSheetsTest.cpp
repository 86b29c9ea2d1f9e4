/*
 * Checks the pop-ups for pending orders: the price row with its allowed band, the sheet that edits
 * stop loss and take profit, and the one that confirms a cancellation. The fixture makes the order
 * record, and each test creates its row or sheet, hands over the data and reads the result without
 * tapping. Prices are decimal strings throughout. Some are compared as text, where the digits
 * shown matter, and others by value through PXMMarketUtil::compare, where trailing zeros don't.
 */
#include "../Base/PopupScreenFixture.h"
#include "Business/Quotation/VW/detail/input/PXMActionDisabledTextField.h"
#include "Business/Quotation/VW/detail/input/PXMDigitalEditVW.h"
#include "Business/Trade/DTO/PXMMetaTraderPendingDTO.h"
#include "Business/Trade/VW/Pending/PXMPendingCancelVW.h"
#include "Business/Trade/VW/Pending/PXMPendingEditVW.h"
#include "Business/Trade/VW/Pending/PXMPendingHungEditTVCL.h"
#include "Info/BundleEx.h"
#include "Info/PXMThemeManager.h"
#include "Util/Quotation/PXMMarketUtil.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class PXMPendingSheetsTest : public PopupScreenFixture {
protected:
    void SetUp() override {
        PopupScreenFixture::SetUp();
        BundleEx::setLanguage("en");
    }
    void TearDown() override {
        // The language is static and would otherwise stay English for later tests.
        BundleEx::setLanguage(std::nullopt);
        PopupScreenFixture::TearDown();
    }
    // The arguments are what the default levels and the cancel texts depend on; the rest is fixed.
    // A tick is 0.00001, the last of the five decimals, so levels can be counted in steps of the
    // final digit.
    static std::shared_ptr<PXMMetaTraderPendingDTO> record(const std::string& direction, const std::string& type,
                                                           int64_t limitLevel, const std::string& pendingPrice) {
        auto pending = std::make_shared<PXMMetaTraderPendingDTO>();
        pending->orderId = 7000003;
        pending->symbol = "EURUSD";
        pending->direction = direction;
        pending->type = type;
        pending->volume = "0.2";
        pending->pendingPrice = pendingPrice;
        pending->currentPrice = "1.08500";
        pending->tickSize = "0.00001";
        pending->priceScale = 5;
        pending->limitLevel = limitLevel;
        pending->u_limitLevelPrice = "0.0002";
        pending->contractSize = "100000";
        return pending;
    }
};

// The band of the pending price by order type: the bound itself is legal,
// one tick past it and a price off the tick grid are not.
TEST_F(PXMPendingSheetsTest, AllowedPendingRangeByOrderType) {
    struct Case {
        const char* type;
        const char* sign;
        const char* bound;
        const char* onePast;
        const char* offGrid;
        const char* farAway;
    };
    // The band lies 0.0002 from the current price of 1.08500: at or below 1.08480 for BUY_LIMIT
    // and SELL_STOP, at or above 1.08520 for the other two. The off-grid prices lie inside the
    // band, half a tick from a legal price, so only the tick size can rule them out. The far
    // prices show that the other side is open.
    const Case cases[] = {
        {"BUY_LIMIT", "<=", "1.08480", "1.08481", "1.084795", "0.5"},
        {"SELL_STOP", "<=", "1.08480", "1.08481", "1.084795", "0.5"},
        {"BUY_STOP", ">=", "1.08520", "1.08519", "1.085205", "9"},
        {"SELL_LIMIT", ">=", "1.08520", "1.08519", "1.085205", "9"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        const auto range = PXMPendingHungEditTVCL::allowedRange("1.08500", each.type, "0.0002");
        EXPECT_EQ(range.sign, each.sign);
        // Compared by value, because the bound may come without its final zero; the label below
        // has to show it.
        EXPECT_EQ(PXMMarketUtil::compare(range.bound, std::string(each.bound)), 0) << range.bound;
        auto row = PXMBaseTVCL::create<PXMPendingHungEditTVCL>(ui::TableViewCellStyle::standard, "hung");
        row->updateLatest("1.08500", each.type, each.bound, "0.00001", "0.0002", 5);
        // The bound at the symbol's digits, whatever zeros it ends in.
        EXPECT_EQ(row->infoLabel()->text(), BundleEx::localized("Common_Price") + each.sign + each.bound);
        // The price is put into the editor first and then judged by the row, so this takes the
        // same text the row would show.
        const auto legal = [&row](const char* price) {
            row->limitView()->updateTextFiled(price);
            return row->isLegalValue();
        };
        EXPECT_TRUE(legal(each.bound));
        EXPECT_TRUE(legal(each.farAway));
        EXPECT_FALSE(legal(each.onePast));
        EXPECT_FALSE(legal(each.offGrid));
        // Relies on the off-grid price being the last one entered: the row keeps showing an
        // illegal price instead of correcting it.
        EXPECT_EQ(row->shownPrice(), each.offGrid);
    }
}

TEST_F(PXMPendingSheetsTest, DefaultLimitsAreWholeTicksFromThePendingPrice) {
    struct Case {
        const char* direction;
        int64_t limitLevel;
        const char* pendingPrice;
        const char* stopLoss;
        const char* takeProfit;
    };
    // The distance is the limit level times 1.5, in whole ticks: level 1 gives 1.5, cut to 1, and
    // level 20 gives 30, or 0.00030. For BUY the stop loss lies below the price and the take
    // profit above; SELL swaps them.
    const Case cases[] = {
        // 3 × 1.5 = 4.5 is cut to 4 ticks.
        {"BUY", 3, "1.08000", "1.07996", "1.08004"},
        {"BUY", 1, "1.08000", "1.07999", "1.08001"},
        {"SELL", 3, "1.08000", "1.08004", "1.07996"},
        // A pending price of 0 measures from the current price.
        {"BUY", 3, "0", "1.08496", "1.08504"},
        // At the symbol's digits, whatever zeros the level ends in: 30 ticks.
        {"BUY", 20, "1.08000", "1.07970", "1.08030"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.direction) + " " + each.pendingPrice);
        auto sheet = PXMBaseAlertSTVW::create<PXMPendingEditVW>();
        // The order type stays BUY_LIMIT even in the SELL case, so the swap of the levels can only
        // come from the direction.
        sheet->updatePositionModel(record(each.direction, "BUY_LIMIT", each.limitLevel, each.pendingPrice));
        // The argument picks the level: false for the stop loss, true for the take profit.
        EXPECT_EQ(sheet->defaultLevel(false), each.stopLoss);
        EXPECT_EQ(sheet->defaultLevel(true), each.takeProfit);
    }
}

TEST_F(PXMPendingSheetsTest, SwitchTakesTheRecordedLevelOrADefaultAndOffSendsNone) {
    auto pending = record("BUY", "BUY_LIMIT", 3, "1.08000");
    pending->sl = "0";
    auto sheet = PXMBaseAlertSTVW::create<PXMPendingEditVW>();
    sheet->updatePositionModel(pending);
    // A level of "0" opens switched off, and switching on takes it unchanged.
    EXPECT_FALSE(sheet->sl());
    // The first argument picks the take profit (true) or the stop loss (false), the second
    // switches it on or off.
    sheet->onLimitSwitch(false, true);
    EXPECT_EQ(sheet->sl(), "0");
    // No take profit is recorded, so the default is used: level 3 gives 4 ticks above 1.08000.
    sheet->onLimitSwitch(true, true);
    EXPECT_EQ(PXMMarketUtil::compare(sheet->tp(), std::string("1.08004")), 0);
    // Switching off gives no value at all, which is different from the "0" above.
    sheet->onLimitSwitch(true, false);
    EXPECT_FALSE(sheet->tp());
}

TEST_F(PXMPendingSheetsTest, CancelNamesTheOrderAsRecorded) {
    const auto& theme = PXMThemeManager::sharedManager();
    struct Case {
        const char* direction;
        const char* side;
        ui::Color color;
    };
    // The direction is matched exactly: "buy" in lower case isn't taken as BUY and gets the text
    // and colour of a sale.
    for (const auto& each : {Case{"BUY", "Deal_Buy", theme.increasePriceColor},
                             Case{"SELL", "Deal_Sell", theme.decreasePriceColor},
                             Case{"buy", "Deal_Sell", theme.decreasePriceColor}}) {
        SCOPED_TRACE(each.direction);
        auto popup = PXMBaseAlertSTVW::create<PXMPendingCancelVW>();
        popup->setPendingModel(record(each.direction, "BUY_LIMIT", 3, "1.234500"));
        EXPECT_EQ(popup->sideLabel()->text(), BundleEx::localized(each.side));
        EXPECT_EQ(popup->sideLabel()->backgroundColor(), each.color);
        // The price keeps both final zeros of 1.234500, although the record's price scale is 5: it
        // isn't formatted again.
        EXPECT_EQ(popup->priceLabel()->text(), BundleEx::localized("Common_Price") + " 1.234500");
        EXPECT_EQ(popup->lotsLabel()->text(), BundleEx::localized("Deal_Lot") + " 0.2");
    }
}

}  // namespace
