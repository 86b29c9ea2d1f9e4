/*
 * Checks the records of a user's agent and the bodies sent about that agent. Incoming JSON is
 * parsed into the info and evaluation records, and their filtered channels, switches and photo
 * addresses are compared with tables. In the other direction, the request builders are compared as
 * dumped text, so key order counts as well as content. The tests need no network and share only
 * the small helper that lists channel kinds.
 */
#include "Business/User/Agent/DTO/PXMUserAgentEvaluationDTO.h"
#include "Business/User/Agent/DTO/PXMUserAgentInfoDTO.h"
#include "Business/User/Agent/Network/PXMUserAgentNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Lists the kinds in order for comparison. An unset list gives the same empty result as an empty
// one, so the caller has to check has_value separately. A channel without a kind would show as "?"
// and fail the comparison rather than go unnoticed.
std::vector<std::string> kindsOf(const PXMUserAgentInfoDTO& agent) {
    std::vector<std::string> kinds;
    for (const auto& channel : agent.u_contactInfo.value_or(std::vector<PXMServiceDTO>{})) {
        kinds.push_back(channel.contactType.value_or("?"));
    }
    return kinds;
}

// Only channels of known kinds that are objects are kept, in the order sent,
// duplicates included; no channels at all leaves the list unset.
TEST(PXMUserAgentRecordsTest, TheAgentKeepsTheChannelsOfKnownKindsInOrder) {
    struct Case {
        const char* json;
        bool listed;
        std::vector<std::string> kinds;
    };
    // The third row differs from the fifth: channels were sent but none was kept, which gives a
    // set, empty list, while an empty array leaves it unset. Kinds match by exact case, so "phone"
    // is dropped.
    const Case cases[] = {
        {R"({"contactInfo": [{"contactType": "AGENT", "appLink": "whatsapp://x"}, {"contactType": "PIGEON"},
                             {"contactType": "PHONE", "info": "852-1"}]})",
         true, {"AGENT", "PHONE"}},
        {R"({"contactInfo": ["text", 7, null, {"contactType": "EMAIL"}, [1]]})", true, {"EMAIL"}},
        {R"({"contactInfo": [{"contactType": "phone"}, {"info": "no kind"}]})", true, {}},
        {R"({"contactInfo": [{"contactType": "AGENT"}, {"contactType": "AGENT"}]})", true, {"AGENT", "AGENT"}},
        {R"({"contactInfo": []})", false, {}},
        {R"({"contactInfo": "not a list"})", false, {}},
        {R"({})", false, {}},
    };
    for (const Case& each : cases) {
        const auto agent = PXMBaseDTO::modelWithJSON<PXMUserAgentInfoDTO>(Json::parse(each.json));
        ASSERT_TRUE(agent) << each.json;
        EXPECT_EQ(agent->u_contactInfo.has_value(), each.listed) << each.json;
        EXPECT_EQ(kindsOf(*agent), each.kinds) << each.json;
    }
}

// The rating and the working days stay texts while agentUserId is a number. Both switches must be
// false when the JSON lacks them, which the empty object checks.
TEST(PXMUserAgentRecordsTest, SwitchesAndScoresArriveAsSent) {
    const auto agent = PXMBaseDTO::modelWithJSON<PXMUserAgentInfoDTO>(Json::parse(
        R"({"agentId": "A-1", "existEvaluation": true, "allowChange": false, "overallRating": "4.8",
            "workingDays": "365", "agentUserId": 12})"));
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->agentId, "A-1");
    EXPECT_TRUE(agent->existEvaluation);
    EXPECT_FALSE(agent->allowChange);
    EXPECT_EQ(agent->overallRating, "4.8");
    EXPECT_EQ(agent->workingDays, "365");
    EXPECT_EQ(agent->agentUserId, 12);
    const auto bare = PXMBaseDTO::modelWithJSON<PXMUserAgentInfoDTO>(Json::object());
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->existEvaluation);
    EXPECT_FALSE(bare->allowChange);
}

// The text is cut at commas and empty pieces are dropped, so a leading comma and two trailing ones
// around one address still give one address. An empty, null or absent image gives no addresses.
TEST(PXMUserAgentRecordsTest, AReviewsPhotoTextSplitsIntoItsAddressesInOrder) {
    const std::pair<Json, std::vector<std::string>> cases[] = {
        {Json{{"image", "https://a/1.png,https://a/2.png"}}, {"https://a/1.png", "https://a/2.png"}},
        {Json{{"image", "https://a/1.png"}}, {"https://a/1.png"}},
        {Json{{"image", ",https://a/1.png,,"}}, {"https://a/1.png"}},
        {Json{{"image", ""}}, {}},
        {Json{{"image", nullptr}}, {}},
        {Json::object(), {}},
    };
    // The record itself must parse in each row, even with a null image; only its address list is
    // empty then.
    for (const auto& [json, addresses] : cases) {
        const auto review = PXMBaseDTO::modelWithJSON<PXMUserAgentEvaluationDTO>(json);
        ASSERT_TRUE(review) << json.dump();
        EXPECT_EQ(review->imageAddresses(), addresses) << json.dump();
    }
}

// "image" and "verificationCode" go only when not empty; the rest always.
TEST(PXMUserAgentRecordsTest, TheWritesSendTheirFixedKeysAndOnlyNonEmptyOptionalOnes) {
    // The photo text is the fourth argument but is written as the last key, after
    // responseTimelyRating.
    EXPECT_EQ(PXMUserAgentNetwork::evaluationParms("A-1", "4.5", "Kind", "", "5.0").dump(),
              R"({"agentId":"A-1","attitudeRating":"4.5","content":"Kind","responseTimelyRating":"5.0"})");
    EXPECT_EQ(PXMUserAgentNetwork::evaluationParms("A-1", "4.5", "Kind", "u1,u2", "5.0").dump(),
              R"({"agentId":"A-1","attitudeRating":"4.5","content":"Kind","responseTimelyRating":"5.0","image":"u1,u2"})");
    // applyChangeAgent is sent even when false; being left out when empty applies to the photo and
    // code texts alone.
    EXPECT_EQ(PXMUserAgentNetwork::feedbackParms("A-1", false, "Slow", "", "").dump(),
              R"({"agentId":"A-1","content":"Slow","applyChangeAgent":false})");
    EXPECT_EQ(PXMUserAgentNetwork::feedbackParms("A-1", true, "Slow", "u1", "123456").dump(),
              R"({"agentId":"A-1","content":"Slow","applyChangeAgent":true,"image":"u1","verificationCode":"123456"})");
}

}  // namespace
