/*
 * Checks the rules that the withdrawal records apply to what the server sends: the channel kind,
 * the fee and its caption, the bonus loss and its texts, the page limits, and the own account's id
 * and gender. Records are read from JSON through modelWithJSON except in the bonus tests, which
 * fill the page info directly. Figures stay decimal text from input to result, so the expected
 * strings pin exactness and also whose text is returned on a tie. The fee and caption tests look
 * at the same rule from two sides, the charge and its wording.
 */
#include "Business/Other/Withdraw/DTO/PXMCashOutChannelDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutFeeInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutInfoDTO.h"
#include "Business/Other/Withdraw/DTO/PXMCashOutPageInfoDTO.h"
#include "Info/BundleEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

TEST(PXMCashOutRecordsTest, TheTypeTextNamesTheChannelKindExactly) {
    struct Case {
        Json json;
        int64_t kind;
    };
    // The match is case-sensitive, so "epay" is as unknown as an empty or missing type.
    const Case cases[] = {
        {{{"type", "EPAY"}}, PXMCashOutChannelDTO::kTypeEpay},
        {{{"type", "ZOTA"}}, PXMCashOutChannelDTO::kTypeZota},
        {{{"type", "epay"}}, PXMCashOutChannelDTO::kTypeUnknown},
        {{{"type", "zota"}}, PXMCashOutChannelDTO::kTypeUnknown},
        {{{"type", ""}}, PXMCashOutChannelDTO::kTypeUnknown},
        {Json::object(), PXMCashOutChannelDTO::kTypeUnknown},
    };
    for (const Case& test : cases) {
        const auto channel = PXMBaseDTO::modelWithJSON<PXMCashOutChannelDTO>(test.json);
        // A record that could not be read ends the test here, before the pointer is used.
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->u_type(), test.kind) << test.json.dump();
    }
    // The id is the "channelId" of every request, whether the server sends it as text or number.
    EXPECT_EQ(PXMBaseDTO::modelWithJSON<PXMCashOutChannelDTO>(Json{{"id", 31}})->id, "31");
}

// 100 at 1.5 % + 2 is 3.5 before the minimum decides.
TEST(PXMCashOutRecordsTest, TheFeeIsTheRuleOrItsMinimumInExactDecimals) {
    struct Case {
        const char* name;
        Json rule;
        std::optional<std::string> amount;
        std::string fee;
    };
    const Json base = {{"fee", "2"}, {"feeRate", "1.5"}, {"freeOfCharge", false}};
    // Works on a copy of the base rule and adds or overwrites the given keys, so base stays as it
    // is for the rows that use it unchanged.
    const auto with = [&base](Json extra) {
        Json rule = base;
        for (const auto& [key, value] : extra.items()) rule[key] = value;
        return rule;
    };
    // The larger of rule and minimum is charged: 3.5 beats a minimum of 3 and loses to 5. On a tie
    // the minimum's own text comes back, hence "3.50" and not "3.5". A missing, empty or zero
    // amount gives "--" even for a free channel, so the amount is decided on before the free flag.
    // The last row is 1000.01 x 0.015 = 15.00015, plus 2, with all decimals kept.
    const Case cases[] = {
        {"minimum below", with({{"minFee", "3"}}), "100", "3.5"},
        {"minimum above", with({{"minFee", "5"}}), "100", "5"},
        {"minimum equal keeps its text", with({{"minFee", "3.50"}}), "100", "3.50"},
        {"no minimum", base, "100", "3.5"},
        {"free", with({{"freeOfCharge", true}, {"minFee", "3"}}), "100", "0"},
        {"empty amount", with({{"minFee", "3"}}), "", "--"},
        {"zero amount", with({{"minFee", "3"}}), "0", "--"},
        {"zero with decimals", with({{"minFee", "3"}}), "0.00", "--"},
        {"no amount", with({{"minFee", "3"}}), std::nullopt, "--"},
        {"free but no amount", with({{"freeOfCharge", true}}), "", "--"},
        {"nothing to charge and no minimum", Json{{"fee", "0"}, {"feeRate", "0"}}, "100", "0"},
        {"a fee part that is no number counts as absent", Json{{"fee", "two"}, {"feeRate", "1.5"}}, "100", "1.5"},
        {"a cent-fine amount is not rounded", base, "1000.01", "17.00015"},
    };
    for (const Case& test : cases) {
        const auto rule = PXMBaseDTO::modelWithJSON<PXMCashOutFeeInfoDTO>(test.rule);
        ASSERT_TRUE(rule) << test.name;
        EXPECT_EQ(rule->calculateFee(test.amount), test.fee) << test.name;
    }
}

// The free flag overrides the sent rate of 1.5. Without the flag the rate passes through as sent,
// and a missing rate stays nullopt rather than turning into "0".
TEST(PXMCashOutRecordsTest, AFreeChannelShowsARateOfZero) {
    const auto free = PXMBaseDTO::modelWithJSON<PXMCashOutFeeInfoDTO>(Json{{"feeRate", "1.5"}, {"freeOfCharge", true}});
    const auto charged = PXMBaseDTO::modelWithJSON<PXMCashOutFeeInfoDTO>(Json{{"feeRate", "1.5"}});
    const auto without = PXMBaseDTO::modelWithJSON<PXMCashOutFeeInfoDTO>(Json::object());
    EXPECT_EQ(free->u_feeRate(), "0");
    EXPECT_EQ(charged->u_feeRate(), "1.5");
    EXPECT_EQ(without->u_feeRate(), std::nullopt);
}

// Under the fee shows what it is made of: the rule's parts above 0, or the
// minimum's own words where the minimum is above them.
TEST(PXMCashOutRecordsTest, TheFeeCaptionNamesWhatTheFeeIsMadeOf) {
    struct Case {
        const char* name;
        Json rule;
        std::optional<std::string> amount;
        std::string parts;  // after "Fee "; empty: the minimum's words
    };
    const Json base = {{"fee", "2"}, {"feeRate", "1.5"}, {"minFee", "3"}};
    // For 250 the rule gives 3.75 + 2 = 5.75, above the minimum of 3, so its parts are named; for
    // 50 it gives 0.75 + 2 = 2.75 and the minimum's words are used. The minimum has to be strictly
    // above: at 100 the rule equals 3.50 and the parts stay. Without an amount there is nothing to
    // compare, so the rule is shown. The rate is printed as sent, the fixed part with two
    // decimals.
    const Case cases[] = {
        {"rate and fixed part", base, "250", "1.5% + $2.00"},
        {"no amount yet shows the rule", base, std::nullopt, "1.5% + $2.00"},
        {"an amount of 0 shows the rule", base, "0", "1.5% + $2.00"},
        {"minimum above the rule", base, "50", ""},
        {"minimum equal to the rule", Json{{"fee", "2"}, {"feeRate", "1.5"}, {"minFee", "3.50"}}, "100", "1.5% + $2.00"},
        {"rate only", Json{{"feeRate", "1.5"}, {"fee", "0"}}, "250", "1.5%"},
        {"fixed part only", Json{{"fee", "2.5"}}, "250", "$2.50"},
        {"free, whatever the rule says", Json{{"freeOfCharge", true}, {"fee", "2"}, {"feeRate", "1.5"}, {"minFee", "3"}},
         "50", "0%"},
        {"nothing to charge", Json::object(), "250", "0%"},
    };
    for (const Case& test : cases) {
        const auto rule = PXMBaseDTO::modelWithJSON<PXMCashOutFeeInfoDTO>(test.rule);
        ASSERT_TRUE(rule) << test.name;
        // Built from the same localized texts, so the expectation follows the language in use and
        // spells out just the parts.
        const std::string caption = test.parts.empty() ? BundleEx::localized("WithDraw_MinimumFee")
                                                       : BundleEx::localized("Remit_Fee") + " " + test.parts;
        EXPECT_EQ(rule->feeCaption(test.amount), caption) << test.name;
    }
}

// The loss is the smaller of amount x factor and the risk amount.
TEST(PXMCashOutRecordsTest, TheBonusLossIsTheSmallerOfTheShareAndTheRisk) {
    struct Case {
        const char* name;
        std::string amount;
        std::optional<std::string> risk;
        std::optional<std::string> loss;
    };
    // The factor of 0.3 set below makes 1000 a share of 300, held at the risk of 200, and 500 a
    // share of 150. When both are equal the risk's text is returned with its decimals. An empty
    // amount gives "0", but an absent risk gives nullopt, so "no loss" and "loss unknown" stay
    // different results.
    const Case cases[] = {
        {"share above the risk", "1000", "200", "200"},
        {"share below the risk", "500", "200", "150"},
        {"a tie gives the risk's own text", "1000", "300.00", "300.00"},
        {"no amount loses nothing", "", "200", "0"},
        {"no risk amount", "1000", std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        PXMCashOutPageInfoDTO info;
        info.bonusLossFactor = "0.3";
        info.riskAmount = test.risk;
        EXPECT_EQ(info.lossAmount(test.amount), test.loss) << test.name;
    }
}

// The arguments are withdrawal amounts, not losses: 500 x 0.3 = 150 is filled in, while 1000 gives
// 300 and is held at the risk of 200. Replacing must go on past the first placeholder, as the
// first text has two.
TEST(PXMCashOutRecordsTest, EveryAmountPlaceholderTakesTheLoss) {
    PXMCashOutPageInfoDTO info;
    info.bonusLossFactor = "0.3";
    info.riskAmount = "200";
    info.bonusLossDesc = "You lose {amount} USD; {amount} USD stays locked.";
    info.bonusLossClosePositionDesc = "Closing costs {amount}.";
    EXPECT_EQ(info.handledBonusLossDesc("500"), "You lose 150 USD; 150 USD stays locked.");
    EXPECT_EQ(info.handledBonusLossClosePositionDescWithAmount("1000"), "Closing costs 200.");
    // An absent text stays absent instead of becoming an empty one.
    info.bonusLossDesc.reset();
    EXPECT_EQ(info.handledBonusLossDesc("500"), std::nullopt);
}

// Limits, risk and factor that are no plain decimals count as absent.
TEST(PXMCashOutRecordsTest, PageFiguresThatAreNoDecimalsAreDropped) {
    // "1e3" is a number in exponent form but not a plain decimal, so the risk is dropped. The
    // factor comes as a JSON number and is kept as the text "0.5". Each field is judged on its
    // own: the bad lower limit leaves the upper one standing, and the tips are free text that
    // needs no digits.
    const auto info = PXMBaseDTO::modelWithJSON<PXMCashOutPageInfoDTO>(
        Json{{"bottomLimit", "ten"}, {"topLimit", "5000"}, {"riskAmount", "1e3"}, {"bonusLossFactor", 0.5},
             {"cashBonusUseRuleTips", "Rules"}});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->bottomLimit, std::nullopt);
    EXPECT_EQ(info->topLimit, "5000");
    EXPECT_EQ(info->riskAmount, std::nullopt);
    EXPECT_EQ(info->bonusLossFactor, "0.5");
    EXPECT_EQ(info->cashBonusUseRuleTips, "Rules");
}

TEST(PXMCashOutRecordsTest, TheOwnAccountReadsItsIdAndGender) {
    struct Case {
        Json json;
        int64_t idField;
        std::string gender;
    };
    // idField wins over id when both are sent, so 7 and 9 give 9; with neither the value is 0.
    // Gender is matched by exact case, so "male" gives an empty string, as does a missing gender.
    const Case cases[] = {
        {{{"id", 7}, {"gender", "MALE"}}, 7, BundleEx::localized("WithDraw_Auth_Other_Gender_Meal")},
        {{{"id", 7}, {"idField", 9}, {"gender", "FEMALE"}}, 9, BundleEx::localized("WithDraw_Auth_Other_Gender_Femal")},
        {{{"gender", "male"}}, 0, ""},
        {Json::object(), 0, ""},
    };
    for (const Case& test : cases) {
        const auto account = PXMBaseDTO::modelWithJSON<PXMCashOutInfoDTO>(test.json);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->idField, test.idField) << test.json.dump();
        EXPECT_EQ(account->u_localizedGenterString(), test.gender) << test.json.dump();
    }
}

}  // namespace
