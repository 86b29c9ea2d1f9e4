#include "Business/User/Service/DTO/PXMServiceDTO.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(PXMServiceDTOTest, TheKindTextGivesItsNumberExactly) {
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
    };
    for (const auto& [json, type] : cases) {
        const auto record = PXMBaseDTO::modelWithJSONString<PXMServiceDTO>(json);
        ASSERT_TRUE(record) << json;
        EXPECT_EQ(record->u_type(), type) << json;
    }
}

}  // namespace
