/*
 * Checks the texts and states that the top-up amount row derives from an amount, a channel, an
 * exchange rate and an optional first top-up tier. Small builders make the channel and the rate,
 * and tables of cases feed them to the static preview method, whose status, info text and amount
 * text are compared with literal results. Further tests cover the limits, the height of the quick
 * amount grid and the text on a quick amount tile.
 */
#include "Business/Other/Quel/VW/Quel/PXMTopUpAmountTVCL.h"

#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The commission is a percentage held as text, so "1.5" charges 1.50 on 100. A maximum of "0" sets
// no upper limit.
PXMChannelDTO channel(const char* commission, const char* minimum, const char* maximum) {
    PXMChannelDTO channel;
    channel.commission = commission;
    channel.limitMinMoney = minimum;
    channel.limitMaxMoney = maximum;
    channel.type = "LOCAL";
    return channel;
}

// The rate counts units of the currency per dollar, and digits is the number of decimals its
// amounts are shown with.
PXMChannelRateDTO rate(const char* currency, const char* value, int64_t digits) {
    PXMChannelRateDTO rate;
    rate.currency = currency;
    rate.rate = value;
    rate.digits = digits;
    return rate;
}

std::string fee() { return BundleEx::localized("Remit_Fee"); }
std::string cashback() { return BundleEx::localized("Bonus_CashBack"); }
std::string cashBonus() { return BundleEx::localized("Bonus_Cash_Bonus"); }

// The worked cases: every money step in decimal, halves away from zero.
TEST(PXMTopUpAmountPreviewTest, FeeTotalAndLocalAmountFollowTheWorkedCases) {
    struct Case {
        const char* name;
        std::string amount;
        PXMChannelDTO channel;
        PXMChannelRateDTO rate;
        std::optional<PXMFirstTopUpNoviceRechargeDTO> tier;
        std::string info;
        std::string amountText;
    };
    // Cashback can come from the channel, as here, or from the tier below. The tier's bonus of "0"
    // adds no cashback text, so the tier case shows its cash reward alone.
    PXMChannelDTO withCashback = channel("0", "0", "0");
    withCashback.rewardCashback = "2";
    PXMFirstTopUpNoviceRechargeDTO tier;
    tier.bonus = "0";
    tier.cashReward = "5";
    // For CNY the fee is 100 * 2.5 % = 2.50, the total 102.50, and 102.50 * 7.1234 = 730.1485
    // shows as 730.15. On 50 a fee of 0.65 % is 0.325 and becomes 0.33, while 1.5 % of 10.05 is
    // 0.15075 and becomes 0.15. The fee line ends in a line break and a bonus starts with one,
    // hence the blank line when both are present. Dollar amounts get no conversion line.
    const Case cases[] = {
        {"NGN at 1.5 %", "100", channel("1.5", "50", "5000"), rate("NGN", "1500", 0), std::nullopt,
         fee() + "(1.5%):1.50USD\n101.50USD=152,250.00NGN", "152,250.00NGN"},
        // A yuan amount carries its own code and no dollar sign.
        {"CNY at 2.5 %", "100", channel("2.5", "50", "5000"), rate("CNY", "7.1234", 2), std::nullopt,
         fee() + "(2.5%):2.50USD\n102.50USD=730.15CNY", "730.15CNY"},
        {"a half cent rounds up", "50", channel("0.65", "0", "0"), rate("USD", "1", 2), std::nullopt,
         fee() + "(0.65%):0.33USD\n", "50.33USD"},
        {"below a half cent rounds down", "10.05", channel("1.5", "0", "0"), rate("USD", "1", 2), std::nullopt,
         fee() + "(1.5%):0.15USD\n", "10.20USD"},
        {"dollars without a fee", "100", channel("0", "0", "0"), rate("USD", "1", 2), std::nullopt, "", "100.00USD"},
        {"cashback after an empty fee line", "100", withCashback, rate("USD", "1", 2), std::nullopt,
         "\n+$2.00 " + cashback(), "100.00USD"},
        {"a fee line keeps its break before a bonus", "100", channel("2", "0", "0"), rate("USD", "1", 2), tier,
         fee() + "(2%):2.00USD\n\n+$5.00 " + cashBonus(), "102.00USD"},
        {"a rate that is no number converts to nothing", "100", channel("0", "0", "0"), rate("NGN", "", 0),
         std::nullopt, "100.00USD=--NGN", "--NGN"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto preview = PXMTopUpAmountTVCL::previewWithAmount(test.amount, false, test.channel, test.rate, test.tier);
        // Stops the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(preview.has_value());
        EXPECT_EQ(preview->status, PXMTopUpAmountTVCL::kStatusPreview);
        EXPECT_EQ(preview->infoText, test.info);
        EXPECT_EQ(preview->amountText, test.amountText);
    }
}

TEST(PXMTopUpAmountPreviewTest, LimitsAreCheckedInDecimal) {
    struct Case {
        std::string amount;
        const char* minimum;
        const char* maximum;
        bool tileSelected;
        int64_t status;
    };
    // Both limits are inclusive: 50 and 5000 pass, 49.99 and 5000.01 do not. An empty amount is no
    // state at all until a tile is selected, and then it counts as out of limits.
    const Case cases[] = {
        {"49.99", "50", "5000", false, PXMTopUpAmountTVCL::kStatusOutOfLimits},
        {"50", "50", "5000", false, PXMTopUpAmountTVCL::kStatusPreview},
        {"5000", "50", "5000", false, PXMTopUpAmountTVCL::kStatusPreview},
        {"5000.01", "50", "5000", false, PXMTopUpAmountTVCL::kStatusOutOfLimits},
        {"1000000.01", "0", "1000000", false, PXMTopUpAmountTVCL::kStatusOutOfLimits},
        {"99999999", "50", "0", false, PXMTopUpAmountTVCL::kStatusPreview},
        {"", "50", "5000", false, PXMTopUpAmountTVCL::kStatusNone},
        {"", "50", "5000", true, PXMTopUpAmountTVCL::kStatusOutOfLimits},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.amount + " in " + test.minimum + "-" + test.maximum);
        const auto preview = PXMTopUpAmountTVCL::previewWithAmount(
            test.amount, test.tileSelected, channel("0", test.minimum, test.maximum), rate("USD", "1", 2), std::nullopt);
        ASSERT_TRUE(preview.has_value());
        EXPECT_EQ(preview->status, test.status);
        // Out of limits, the name label itself carries the message and is flagged as an error.
        if (test.status == PXMTopUpAmountTVCL::kStatusOutOfLimits) {
            EXPECT_EQ(preview->nameText, BundleEx::localized("Deposit_LimitTip"));
            EXPECT_TRUE(preview->nameIsError);
        }
    }
    EXPECT_FALSE(PXMTopUpAmountTVCL::previewWithAmount("100", false, std::nullopt, rate("USD", "1", 2), std::nullopt))
        << "no channel, no preview";
    EXPECT_FALSE(PXMTopUpAmountTVCL::previewWithAmount("100", false, channel("0", "0", "0"), std::nullopt, std::nullopt))
        << "no rate, no preview";
}

TEST(PXMTopUpAmountPreviewTest, TheGridGrowsByRowsOfThree) {
    // Heights fit rows of 56 with gaps of 15 between them. Eight amounts fill three rows, so 3 *
    // 56 + 2 * 15 = 198, and no amounts take no height.
    const std::pair<std::size_t, double> cases[] = {{0, 0}, {1, 56}, {3, 56}, {4, 127}, {8, 198}};
    for (const auto& [count, height] : cases) {
        EXPECT_DOUBLE_EQ(PXMTopUpAmountTVCL::gridHeightForCount(count), height) << count << " amounts";
    }
}

TEST(PXMTopUpAmountPreviewTest, QuickAmountsInAnotherCurrencyShowTheirDollars) {
    // The second line is the amount divided by the rate, 15000 / 1500 = 10.00. An amount already
    // in dollars has no second line.
    EXPECT_EQ(PXMTopUpAmountTVCL::itemText("15000", "\u20a6", rate("NGN", "1500", 0), false).string(),
              "\u20a615000\n=$10.00");
    EXPECT_EQ(PXMTopUpAmountTVCL::itemText("100", "$", rate("USD", "1", 2), false).string(), "$100");
    EXPECT_EQ(PXMTopUpAmountTVCL::itemText("15000", "\u20a6", std::nullopt, false).string(), "\u20a615000")
        << "no rate: the amount alone";
    // A rate of zero cannot be divided by, so the tile falls back to the amount alone.
    EXPECT_EQ(PXMTopUpAmountTVCL::itemText("15000", "\u20a6", rate("NGN", "0", 0), false).string(), "\u20a615000");
}

}  // namespace
