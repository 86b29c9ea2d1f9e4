#include "Business/Other/Quel/DTO/PXMActivityTopUpInfoDTO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {

using OfferJson = nlohmann::ordered_json;

PXMActivityTopUpInfoDTO activityOfferFrom(const char* text) {
    return PXMBaseDTO::modelWithJSON<PXMActivityTopUpInfoDTO>(OfferJson::parse(text)).value();
}

// The answer as the broker writes it, numbers where texts are expected
// included: every list in the server's order, the description under its
// own key, the sub-objects as records.
TEST(PXMActivityTopUpInfoDTOTest, AnOfferIsReadWithItsListsInOrder) {
    const auto offer = activityOfferFrom(R"({
        "bonusTag": "+20%", "cashbackFactor": 0.05, "description": "Up to #{bonusCap}", "u_description": "no",
        "rule": ["One per customer", 2], "title": "First deposit", "firstDeposit": true,
        "firstDepositActivityInfo": {"extraCashbackRemainingTime": 2500},
        "depositBonus": [{"id": 1, "money": 500, "cashBonus": "60.50", "cashPercent": 12},
                         {"id": 2, "money": "100", "cashBonus": 10},
                         {"id": 3, "money": "1000", "cashBonus": "150"}],
        "depositHistory": [{"name": "Ana", "money": 250, "orderTime": 1765000000000}],
        "payMethod": [{"id": 11, "name": "Card", "limitMinMoney": 10, "limitMaxMoney": "5000"}]})");
    EXPECT_EQ(offer.bonusTag, "+20%");
    EXPECT_EQ(offer.cashbackFactor, "0.05");
    EXPECT_EQ(offer.u_description, "Up to #{bonusCap}");
    EXPECT_EQ(offer.rule, (std::vector<std::string>{"One per customer", "2"}));
    EXPECT_TRUE(offer.firstDeposit);
    ASSERT_TRUE(offer.firstDepositActivityInfo.has_value());
    EXPECT_EQ(offer.firstDepositActivityInfo->extraCashbackRemainingTime, 2500) << "milliseconds";
    EXPECT_FALSE(offer.limitedTimeActivityInfo.has_value());
    ASSERT_EQ(offer.u_depositBonus.size(), 3u);
    EXPECT_EQ(offer.u_depositBonus[0].money, "500");
    EXPECT_EQ(offer.u_depositBonus[0].cashReward, "60.5");
    EXPECT_EQ(offer.u_depositBonus[0].cashPercent, "12");
    EXPECT_EQ(offer.u_depositBonus[1].money, "100");
    EXPECT_EQ(offer.u_maxCashBonus(), "150");
    ASSERT_EQ(offer.u_depositHistory.size(), 1u);
    EXPECT_EQ(offer.u_depositHistory[0].money, "250");
    EXPECT_EQ(offer.u_depositHistory[0].orderTime, "1765000000000");
    ASSERT_EQ(offer.u_payMethod.size(), 1u);
    EXPECT_EQ(offer.u_payMethod[0].channelId, 11);
    EXPECT_EQ(offer.u_payMethod[0].limitMinMoney, "10");
}

// Missing lists read as empty, a missing sub-object is absent, and the cap
// is the largest tier bonus, not the last one received.
TEST(PXMActivityTopUpInfoDTOTest, MissingPartsReadAsEmptyAndTheCapIsTheLargestBonus) {
    const auto bare = activityOfferFrom(R"({"limitedTimeActivityInfo": null, "firstDepositActivityInfo": "broken"})");
    EXPECT_TRUE(bare.u_depositBonus.empty());
    EXPECT_TRUE(bare.u_depositHistory.empty());
    EXPECT_TRUE(bare.u_payMethod.empty());
    EXPECT_TRUE(bare.rule.empty());
    EXPECT_FALSE(bare.firstDeposit);
    EXPECT_FALSE(bare.limitedTimeActivityInfo.has_value());
    EXPECT_FALSE(bare.firstDepositActivityInfo.has_value());
    EXPECT_EQ(bare.u_maxCashBonus(), std::nullopt);

    const auto unsorted = activityOfferFrom(R"({"depositBonus": [{"money": "1000", "cashBonus": "150"},
                                                          {"money": "100", "cashBonus": "10"},
                                                          {"money": "500", "cashBonus": "60"}],
                                        "limitedTimeActivityInfo": {"cashBonusLimit": 100, "acquiredCashBonus": "70"}})");
    EXPECT_EQ(unsorted.u_maxCashBonus(), "150");
    ASSERT_TRUE(unsorted.limitedTimeActivityInfo.has_value());
    EXPECT_EQ(unsorted.limitedTimeActivityInfo->cashBonusLimit, "100");
    EXPECT_EQ(unsorted.limitedTimeActivityInfo->acquiredCashBonus, "70");
}

}  // namespace
