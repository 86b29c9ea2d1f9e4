/*
 * Checks how a group record is read from JSON and what it derives from its texts: whether the user
 * has joined and whether there is a reward to show. Amounts stay text in the record, so the reward
 * check has to interpret that text itself.
 */
#include "Business/User/Group/DTO/PXMGroupListDTO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PXMGroupListDTOTest, MembershipIsExactlyJoinedAndTheRewardCountsOnlyAboveZeroAsADecimal) {
    struct Case {
        const char* json;
        bool joined;
        bool reward;
    };
    // Joining is matched by exact case, so "joined" is not membership. A reward needs a plain
    // decimal above zero: "0.00", "-3", empty text and the exponent form "1e3" all give none,
    // while the number 12.5 works like its text.
    const std::vector<Case> cases = {
        {R"({"status": "JOINED", "rewardCashback": "12.5"})", true, true},
        {R"({"status": "joined", "rewardCashback": 12.5})", false, true},
        {R"({"status": "UNJOINED", "rewardCashback": "0"})", false, false},
        {R"({"rewardCashback": "0.00"})", false, false},
        {R"({"rewardCashback": "-3"})", false, false},
        {R"({"rewardCashback": ""})", false, false},
        {R"({"rewardCashback": "abc"})", false, false},
        {R"({"rewardCashback": "1e3"})", false, false},
        // Beyond what a double tells apart from zero, the decimal still does.
        {R"({"rewardCashback": "0.0000000000000000000000000001"})", false, true},
        {R"({})", false, false},
    };
    for (const auto& each : cases) {
        const auto group = PXMBaseDTO::modelWithJSONString<PXMGroupListDTO>(each.json);
        // The record is dereferenced below, so a failed parse has to end the test here.
        ASSERT_TRUE(group) << each.json;
        EXPECT_EQ(group->u_status(), each.joined) << each.json;
        EXPECT_EQ(group->hasReward(), each.reward) << each.json;
    }
}

// id and sort arrive as the number 2 and are kept as the text "2".
TEST(PXMGroupListDTOTest, EveryFieldIsReadByItsName) {
    const auto group = PXMBaseDTO::modelWithJSONString<PXMGroupListDTO>(
        R"({"id": 2, "associationId": "7002", "name": "Club", "icon": "https://x/i.png", "appUrl": "tg://x",
            "htmlUrl": "https://t.me/x", "rewardCashback": "12.5", "sort": 2, "status": "UNJOINED"})");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->id, "2");
    EXPECT_EQ(group->associationId, "7002");
    EXPECT_EQ(group->name, "Club");
    EXPECT_EQ(group->icon, "https://x/i.png");
    EXPECT_EQ(group->appUrl, "tg://x");
    EXPECT_EQ(group->htmlUrl, "https://t.me/x");
    EXPECT_EQ(group->rewardCashback, "12.5");
    EXPECT_EQ(group->sort, "2");
    EXPECT_EQ(group->status, "UNJOINED");
}

}  // namespace
