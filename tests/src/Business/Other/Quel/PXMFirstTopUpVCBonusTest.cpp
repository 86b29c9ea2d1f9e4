#include "Business/Other/Quel/VC/FirstDeposit/PXMFirstTopUpVC.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// An offer with the tiers (amount, cash bonus) in the order given and a
// cashback factor of 0.05.
PXMActivityTopUpInfoDTO bonusTestOffer(const std::vector<std::pair<const char*, const char*>>& tiers,
                                       bool firstDeposit) {
    PXMActivityTopUpInfoDTO offer;
    offer.firstDeposit = firstDeposit;
    offer.cashbackFactor = "0.05";
    for (const auto& [money, cash] : tiers) {
        PXMFirstTopUpNoviceRechargeDTO tier;
        tier.money = money;
        tier.cashReward = cash;
        offer.u_depositBonus.push_back(tier);
    }
    return offer;
}

PXMActivityTopUpInfoDTO bonusTestLimited(const char* limit, const char* acquired) {
    PXMActivityTopUpInfoDTO offer = bonusTestOffer({{"100", "10"}, {"500", "60"}, {"1000", "150"}}, false);
    offer.limitedTimeActivityInfo = PXMLimitedTimeActivityInfoDTO{};
    offer.limitedTimeActivityInfo->cashBonusLimit = limit;
    offer.limitedTimeActivityInfo->acquiredCashBonus = acquired;
    return offer;
}

// The cashback is the factor's share plus the method's percentage; the cash
// bonus is that of the tier with the largest amount not above the amount,
// capped by what a limited-time offer has left, plus the method's
// percentage, which is never capped. All in exact decimals.
TEST(PXMFirstTopUpVCBonusTest, TheBonusAndCashFollowTheTiersTheCapAndTheMethod) {
    const auto tiers = bonusTestOffer({{"100", "10"}, {"500", "60"}, {"1000", "150"}}, true);
    PXMChannelDTO plain;
    PXMChannelDTO rewarding;
    rewarding.rewardCashback = "2";
    rewarding.rewardCashbonus = "1";
    PXMChannelDTO emptyRewards;
    emptyRewards.rewardCashback = "";
    emptyRewards.rewardCashbonus = "";
    struct Case {
        const char* name;
        std::optional<PXMActivityTopUpInfoDTO> offer;
        const PXMChannelDTO* method;
        std::optional<std::string> money;
        std::string cashback;
        std::string cash;
    };
    const Case cases[] = {
        {"a tier's own amount counts", tiers, &plain, "500", "25", "60"},
        {"below the next tier", tiers, &plain, "999.99", "49.9995", "60"},
        {"below the first tier", tiers, &plain, "50", "2.5", "0"},
        {"above the last tier", tiers, nullptr, "20000", "1000", "150"},
        {"empty rewards add nothing", tiers, &emptyRewards, "500", "25", "60"},
        {"the method's percentages", tiers, &rewarding, "500", "35", "65"},
        {"limited: capped by what is left", bonusTestLimited("100", "70"), &plain, "500", "25", "30"},
        {"limited: the method's part after the cap", bonusTestLimited("100", "70"), &rewarding, "500", "35", "35"},
        {"limited: below the cap", bonusTestLimited("100", "70"), &plain, "100", "5", "10"},
        {"limited: more received than the limit", bonusTestLimited("100", "130"), &plain, "500", "25", "0"},
        {"limited without its info", bonusTestOffer({{"100", "10"}}, false), &rewarding, "500", "35", "5"},
        {"tiers not in order", bonusTestOffer({{"500", "60"}, {"100", "10"}}, true), &plain, "300", "15", "10"},
        {"no amount", tiers, &rewarding, std::nullopt, "0", "0"},
        {"no offer", std::nullopt, &rewarding, "500", "10", "5"},
        {"no binary noise", bonusTestOffer({{"0.1", "0.2"}}, true), &rewarding, "0.3", "0.021", "0.203"},
    };
    for (const Case& test : cases) {
        PXMFirstTopUpNoviceRechargeDTO record;
        record.money = test.money;
        record.id = "7";
        const auto copy = PXMFirstTopUpVC::bonusAndCash(test.offer, test.method, record);
        EXPECT_EQ(copy.bonus, test.cashback) << test.name;
        EXPECT_EQ(copy.cashReward, test.cash) << test.name;
        EXPECT_EQ(copy.money, test.money) << test.name;
        EXPECT_EQ(copy.id, "7") << "a copy of the record: " << test.name;
    }
}

// Limits include both ends, compare in decimal and are needed at all.
TEST(PXMFirstTopUpVCBonusTest, AnAmountFitsWithinTheMethodsLimits) {
    PXMChannelDTO method;
    method.limitMinMoney = "10";
    method.limitMaxMoney = "5000.00";
    const std::pair<std::optional<std::string>, bool> amounts[] = {
        {"10", true}, {"5000", true}, {"9.99", false}, {"5000.000000000000000001", false}, {std::nullopt, false},
    };
    for (const auto& [amount, fits] : amounts) {
        EXPECT_EQ(PXMFirstTopUpVC::fits(amount, method), fits) << amount.value_or("(absent)");
    }
    PXMChannelDTO noLimits;
    EXPECT_FALSE(PXMFirstTopUpVC::fits("100", noLimits)) << "a method without limits takes no amount";
}

}  // namespace
