/*
 * Checks how a customer service contact is read from JSON and how the text naming its kind is
 * mapped to a number. It also checks that the list of supported kinds agrees with the table behind
 * that mapping.
 */
#include "Business/User/Service/DTO/PXMServiceDTO.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(PXMServiceDTOTest, TheKindTextGivesItsNumberExactly) {
    // Kinds are matched by their exact text. Since the first kind is also 0, u_type() alone cannot
    // tell it from an unknown or missing one. A u_type in the JSON is ignored, both beside a kind
    // and without one.
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {R"({"contactType": "UDESK"})", 0},
        {R"({"contactType": "PHONE"})", 1},
        {R"({"contactType": "EMAIL"})", 2},
        {R"({"contactType": "WHATSAPP"})", 3},
        {R"({"contactType": "FACEBOOK_MESSENGER"})", 4},
        {R"({"contactType": "LINE"})", 5},
        {R"({"contactType": "SKYPE"})", 6},
        {R"({"contactType": "ZALO"})", 7},
        {R"({"contactType": "LIVE_CHAT"})", PXMServiceDTO::kTypeLiveChat},
        {R"({"contactType": "OFFICIAL_GROUP"})", 9},
        {R"({"contactType": "AGENT"})", 10},
        // Unknown, differently written or missing kinds are 0, which no list shows.
        {R"({"contactType": "live_chat"})", 0},
        {R"({"contactType": "TELEGRAM"})", 0},
        {R"({"contactType": ""})", 0},
        {R"({"contactType": null})", 0},
        {R"({})", 0},
        // The number comes from the kind alone, never from the sender.
        {R"({"contactType": "PHONE", "u_type": 7})", 1},
        {R"({"u_type": 10})", 0},
    };
    for (const auto& [json, type] : cases) {
        const auto record = PXMBaseDTO::modelWithJSONString<PXMServiceDTO>(json);
        // An unknown kind is no parse failure: the record must exist and simply report 0.
        ASSERT_TRUE(record) << json;
        EXPECT_EQ(record->u_type(), type) << json;
    }
}

TEST(PXMServiceDTOTest, SupportListsTheElevenKindsOfTheTable) {
    const auto kinds = PXMServiceDTO::support();
    ASSERT_EQ(kinds.size(), 11u);
    // The set drops repeats, so a size of 11 here proves that no kind is listed twice.
    const std::set<std::string> distinct(kinds.begin(), kinds.end());
    EXPECT_EQ(distinct.size(), 11u);
    // This looks in one direction only: each supported kind must be in the table, but an extra
    // entry in the table would not fail here.
    for (const auto& kind : kinds) EXPECT_TRUE(PXMServiceDTO::serviceTypeDic().contains(kind)) << kind;
}

// rewardMoney arrives as the number 5 and is kept as the text "5", while the other fields are
// texts already and stay unchanged.
TEST(PXMServiceDTOTest, EveryFieldIsReadAndAMoneyNumberBecomesItsText) {
    const auto record = PXMBaseDTO::modelWithJSONString<PXMServiceDTO>(
        R"({"contactType": "LINE", "contactTypeName": "LINE", "info": "@vexlin", "icon": "https://x/i.png",
            "appLink": "line://ti/p/@vexlin", "webLink": "https://line.me/vexlin", "rewardMoney": 5})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->contactTypeName, "LINE");
    EXPECT_EQ(record->info, "@vexlin");
    EXPECT_EQ(record->icon, "https://x/i.png");
    EXPECT_EQ(record->appLink, "line://ti/p/@vexlin");
    EXPECT_EQ(record->webLink, "https://line.me/vexlin");
    EXPECT_EQ(record->rewardMoney, "5");
    EXPECT_EQ(record->u_type(), PXMServiceDTO::kTypeLine);
}

}  // namespace
