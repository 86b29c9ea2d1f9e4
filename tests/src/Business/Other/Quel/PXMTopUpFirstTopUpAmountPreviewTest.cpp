/*
 * Checks the amount row and the reward strip of the first top-up offer. The row's preview is
 * computed from the tier's amount, the channel's commission and the exchange rate, and its info,
 * amount and name texts are compared with literals. The strip's text is built from the tier alone
 * and repeats its values without reformatting them.
 */
#include "Business/Other/Quel/VW/Quel/PXMQuelFirstDepositCashBackView.h"
#include "Business/Other/Quel/VW/Quel/PXMTopUpFirstTopUpAmountTVCL.h"

#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The commission is optional so that a case can leave it out. The type matters as well, since it
// picks the name label of the preview.
PXMChannelDTO fixedAmountChannel(std::optional<std::string> commission, const char* type = "LOCAL") {
    PXMChannelDTO channel;
    channel.commission = commission;
    channel.type = type;
    return channel;
}

PXMChannelRateDTO fixedAmountRate(const char* currency, const char* value, int64_t digits) {
    PXMChannelRateDTO rate;
    rate.currency = currency;
    rate.rate = value;
    rate.digits = digits;
    return rate;
}

// An offer's amount previews like the ordinary row, but the local total
// shows as computed: no "$", no grouping.
TEST(PXMTopUpFirstTopUpAmountPreviewTest, TheTierAmountPreviewsWithoutMoneyFormatting) {
    const std::string fee = BundleEx::localized("Remit_Fee");
    struct Case {
        const char* name;
        std::string amount;
        PXMChannelDTO channel;
        PXMChannelRateDTO rate;
        std::string info;
        std::string amountText;
    };
    // With THB the total is 100 + 1.50 = 101.50, and 101.50 * 1500.5 = 152300.75. The fee line
    // depends on the commission and not on the fee: 2 % of a missing amount still prints a fee of
    // 0.00, while a commission of 0 or none prints no line.
    const Case cases[] = {
        {"NGN at 1.5 %", "100", fixedAmountChannel("1.5"), fixedAmountRate("NGN", "1500", 0),
         fee + "(1.5%):1.50USD\n101.50USD=152250NGN", "152250NGN"},
        {"two digits of the local currency", "100", fixedAmountChannel("1.5"), fixedAmountRate("THB", "1500.5", 2),
         fee + "(1.5%):1.50USD\n101.50USD=152300.75THB", "152300.75THB"},
        {"dollars without a fee", "100", fixedAmountChannel("0"), fixedAmountRate("USD", "1", 2), "", "100.00USD"},
        {"a missing commission is no fee", "100", fixedAmountChannel(std::nullopt), fixedAmountRate("USD", "1", 2), "",
         "100.00USD"},
        {"a tier without money computes as 0", "", fixedAmountChannel("2"), fixedAmountRate("NGN", "1500", 0),
         fee + "(2%):0.00USD\n0.00USD=0NGN", "0NGN"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto preview = PXMTopUpFirstTopUpAmountTVCL::previewWithAmount(test.amount, test.channel, test.rate);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->infoText, test.info);
        EXPECT_EQ(preview->amountText, test.amountText);
        EXPECT_EQ(preview->nameText, BundleEx::localized("Deposit_ActualAmountPaid"));
    }
    // A USDT channel keeps the same calculation but names the amount differently from the LOCAL
    // channels above.
    const auto crypto = PXMTopUpFirstTopUpAmountTVCL::previewWithAmount("100", fixedAmountChannel("0", "USDT"),
                                                                        fixedAmountRate("USD", "1", 2));
    ASSERT_TRUE(crypto);
    EXPECT_EQ(crypto->nameText, BundleEx::localized("USDT_ConvertUsdt"));
    // Channel and rate are both required; with either one missing there is no preview.
    EXPECT_FALSE(PXMTopUpFirstTopUpAmountTVCL::previewWithAmount("100", std::nullopt, fixedAmountRate("USD", "1", 2)));
    EXPECT_FALSE(PXMTopUpFirstTopUpAmountTVCL::previewWithAmount("100", fixedAmountChannel("1"), std::nullopt));
}

TEST(PXMTopUpFirstTopUpAmountPreviewTest, TheStripShowsTheTiersRewardsAsHeld) {
    const std::string cashback = BundleEx::localized("Bonus_CashBack");
    const std::string cashBonus = BundleEx::localized("Bonus_Cash_Bonus");
    struct Case {
        const char* name;
        std::optional<std::string> bonus;
        std::optional<std::string> cashReward;
        std::string text;
    };
    // The two parts follow different rules. Cashback is dropped when it is "0", but a cash bonus
    // appears whenever it has a value, even "0". The two spaces belong to the cash bonus part, so
    // they stay at the front when it stands alone.
    const Case cases[] = {
        {"both", "20", "5", "+$20 " + cashback + "  +$5 " + cashBonus},
        {"no cashback, a cash bonus of 0", "0", "0", "  +$0 " + cashBonus},
        {"no cash bonus value", "20", std::nullopt, "+$20 " + cashback},
        {"values stay unformatted", "12.5", "1000", "+$12.5 " + cashback + "  +$1000 " + cashBonus},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The field called bonus is printed as the cashback and cashReward as the cash bonus, so
        // swapping the two would still compile and show the wrong labels.
        PXMFirstTopUpNoviceRechargeDTO tier;
        tier.bonus = test.bonus;
        tier.cashReward = test.cashReward;
        EXPECT_EQ(PXMQuelFirstDepositCashBackView::bonusText(tier), test.text);
    }
}

}  // namespace
