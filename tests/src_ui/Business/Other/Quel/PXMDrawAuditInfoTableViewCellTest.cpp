/*
 * Checks the text and stacking of the withdrawal and deposit audit cards. Records are built by
 * hand and given to a cell, whose title and value labels are then read; the withdrawal test also
 * lays the cell out and compares row frames. The bank label is tested on the record alone, without
 * a cell. Each cell is refilled from case to case, so values left from an earlier record would
 * also fail.
 */
#include "Business/Other/Quel/VW/Audit/PXMDrawAuditInfoTableViewCell.h"

#include "Business/Common/TitleValue/PXMTTitleValueVW.h"
#include "Business/Other/Quel/Manager/PXMTopUpHelper.h"
#include "Info/BundleEx.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Only the fee differs between the withdrawal cases, so a change in the layout can come from
// nothing else.
PXMCashOutRecordDTO drawAuditRecord(std::optional<std::string> fee) {
    PXMCashOutRecordDTO record;
    record.withdrawNo = "W-1001";
    record.bankName = "Bank";
    record.cardNo = "12345678";
    record.receiveMoney = "7300";
    record.receiveCurrency = "THB";
    record.withdrawActualMoney = "200";
    record.exchangeRateMoney = "7300";
    record.handingFee = std::move(fee);
    return record;
}

// The bank, card tail and currencies fill the rows; the fee row only shows a
// fee, and without one the exchange sits right under the bank.
TEST(PXMDrawAuditInfoTableViewCellTest, TheWithdrawalCardLeavesOutAZeroFee) {
    struct Case {
        std::optional<std::string> fee;
        bool feeShown;
        std::string feeText;
    };
    // The fee is judged by its value and not by its text: "0.00" counts as none, and so do a
    // missing fee and the unreadable "n/a". The fee case comes first, so the later ones also check
    // that the shared cell clears its fee text and closes the gap.
    const Case cases[] = {
        {"1.5", true, "1.5USD"}, {"0", false, ""}, {"0.00", false, ""}, {std::nullopt, false, ""}, {"n/a", false, ""},
    };
    const auto cell = PXMBaseTVCL::create<PXMDrawAuditInfoTableViewCell>(ui::TableViewCellStyle::standard, "draw");
    cell->setFrame({0, 0, 375, 300});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fee.value_or("none"));
        cell->setDrawInfoModel(drawAuditRecord(test.fee));
        // The row positions compared below are valid only after this pass.
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->orderNumberView()->valueLabel()->text(), "W-1001");
        EXPECT_EQ(cell->bankView()->valueLabel()->text(), "Bank(5678)");
        EXPECT_EQ(cell->amountView()->titleLabel()->text(), BundleEx::localized("WithDraw_ActureReceived"));
        EXPECT_EQ(cell->amountView()->valueLabel()->text(), "7300THB");
        EXPECT_EQ(cell->rateView()->valueLabel()->text(), "200USD=7300THB");
        EXPECT_FALSE(cell->rateView()->isHidden()) << "the exchange shows whatever the currency";
        EXPECT_EQ(cell->feeView()->isHidden(), !test.feeShown);
        EXPECT_EQ(cell->feeView()->valueLabel()->text(), test.feeText);
        // Going down, the order is bank, fee, exchange, amount. Each row must start exactly where
        // the one above ends, so a hidden fee row may leave no gap.
        const double underBank = cell->bankView()->frame().maxY();
        const double rateTop = cell->rateView()->frame().y();
        if (test.feeShown) {
            EXPECT_EQ(cell->feeView()->frame().y(), underBank);
            EXPECT_EQ(rateTop, cell->feeView()->frame().maxY());
        } else {
            EXPECT_EQ(rateTop, underBank) << "the exchange moves up under the bank";
        }
        EXPECT_EQ(cell->amountView()->frame().y(), cell->rateView()->frame().maxY()) << "the amount ends the card";
    }
}

TEST(PXMDrawAuditInfoTableViewCellTest, TheBankLabelKeepsTheCardsLastFourCharacters) {
    struct Case {
        std::optional<std::string> bank;
        std::optional<std::string> card;
        std::string label;
    };
    // Four characters are kept whole and five lose the first: "12345" gives "2345". Without a bank
    // name the tail stands without brackets; without a card the brackets stay empty. The
    // full-width digits take several bytes each in UTF-8, so the tail has to be counted in
    // characters, since a cut by bytes would split one.
    const Case cases[] = {
        {"Bank", "12345678", "Bank(5678)"}, {"Bank", "1234", "Bank(1234)"}, {"Bank", "12345", "Bank(2345)"},
        {"", "12345678", "5678"},           {std::nullopt, std::nullopt, ""}, {"Bank", std::nullopt, "Bank()"},
        {"Bank", "卡号１２３４５", "Bank(２３４５)"},
    };
    for (const Case& test : cases) {
        PXMCashOutRecordDTO record;
        record.bankName = test.bank;
        record.cardNo = test.card;
        EXPECT_EQ(record.u_bankNameCardNoString(), test.label) << test.card.value_or("none");
    }
}

// The deposit card gives the amount with the fee, under a title that says the
// fee is in it, and sets that total against what was paid.
TEST(PXMDrawAuditInfoTableViewCellTest, TheDepositCardsAmountIsTheTotalWithTheFee) {
    struct Case {
        const char* label;
        std::optional<std::string> recharge;
        std::optional<std::string> fee;
        std::string currency;
        std::string feeText;
        std::string amountText;
        std::string rateText;
    };
    // The total is a sum and drops trailing zeros, 100 + 2.50 giving "102.5USD", while the fee row
    // repeats the fee as sent, "2.50USD". A missing fee adds nothing to the total and leaves only
    // the currency in its row.
    const Case cases[] = {
        {"a card deposit in yuan", "100", "2.50", "CNY", "2.50USD", "102.5USD", "102.5USD=730.15CNY"},
        {"a transfer in baht", "100", "2", "THB", "2USD", "102USD", "102USD=730.15THB"},
        {"no fee", "80", "0", "CNY", "0USD", "80USD", "80USD=730.15CNY"},
        {"no fee sent", "80", std::nullopt, "CNY", "USD", "80USD", "80USD=730.15CNY"},
    };
    const auto cell = PXMBaseTVCL::create<PXMAuditInfoTVCL>(ui::TableViewCellStyle::standard, "deposit");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        PXMTopUpOrderDetailDTO order;
        order.orderNo = "D-1";
        order.orderRecharge = test.recharge;
        order.handingFee = test.fee;
        // The rate is the same in each case and must not enter the total: 80 with a fee of "0"
        // stays 80.
        order.handingFeeRate = "2.5";
        order.paymentMoney = "730.15";
        order.currencyType = test.currency;
        cell->setInfoModel(order);
        // The title comes from the helper, so its wording can change without touching this test.
        EXPECT_EQ(cell->amountView()->titleLabel()->text(), PXMTopUpHelper::depositAmountWithFeeTitle());
        EXPECT_EQ(cell->feeView()->valueLabel()->text(), test.feeText);
        EXPECT_EQ(cell->amountView()->valueLabel()->text(), test.amountText);
        EXPECT_EQ(cell->rateView()->valueLabel()->text(), test.rateText);
    }
}

}  // namespace
