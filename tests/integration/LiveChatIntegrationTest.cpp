#include "integration/IntegrationBrokerTest.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Extension/UIViewController+PXMPageJump.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRunInfo.h"
#include "Util/LiveChat/PXMLiveConversationManager.h"
#include "sdk/LiveChat.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Json = nlohmann::ordered_json;

class LiveChatIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        chat = sdk::LiveChatStandIn::install();
        broker().on("GET", "/front/common/support", [](const TestBrokerRequest&) {
            return TestBroker::envelope(200, "", Json::array({{{"contactType", "EMAIL"}, {"info", "x"}},
                                                              {{"contactType", "LIVE_CHAT"}, {"info", "7"}}}));
        });
    }
    void TearDown() override {
        // The user manager is shared between tests; a user left in it would break the signed-out
        // test.
        PXMUserManager::sharedManager().updateUserInfo(nullptr);
        sdk::LiveChat::install(nullptr);
        IntegrationBrokerTest::TearDown();
    }

    std::shared_ptr<sdk::LiveChatStandIn> chat;
};

TEST_F(LiveChatIntegrationTest, TheChatOpensOnceTheChannelListHasComeWithTheUsersTextsButNoDocuments) {
    ASSERT_FALSE(PXMRunInfo::sharedManager().serviceModelWithType(8));
    gotoLiveChat();
    EXPECT_EQ(chat->presentations(), 0) << "nothing to open before the list came";
    waitFor([] { return PXMRunInfo::sharedManager().serviceModelWithType(8) != nullptr; });

    const auto user = PXMBaseDTO::modelWithJSON<PXMUserDTO>(
        Json{{"id", "u-1"}, {"nickname", "Ann"}, {"email", "ann@example.com"}, {"regionCode", "TH"},
             {"name", "Ann Lee"}, {"documentNo", "P1234567"}, {"documentType", "PASSPORT"}, {"vip", true}});
    ASSERT_TRUE(user);
    PXMUserManager::sharedManager().updateUserInfo(std::make_shared<PXMUserDTO>(*user));
    gotoLiveChat();

    // The count is exactly one: had the early call been kept and replayed when the list came, it
    // would be 2.
    EXPECT_EQ(chat->presentations(), 1);
    EXPECT_EQ(chat->group(), "7");
    EXPECT_EQ(chat->customerName(), "Ann");
    EXPECT_EQ(chat->customerEmail(), "ann@example.com");
    const auto& variables = chat->customVariables();
    EXPECT_EQ(variables.at("id"), "u-1");
    EXPECT_EQ(variables.at("regionCode"), "TH");
    // The name, both document fields and vip were set on the user above, so their absence shows
    // that they are held back and not merely empty.
    for (const char* key : {"name", "documentNo", "documentType", "aliasId", "appVersion", "appChannel", "channel",
                            "idfa", "idfv", "master", "autoFollowFlag", "vip"}) {
        EXPECT_FALSE(variables.contains(key)) << key;
    }
    // The device header's fields go too, numbers as their text.
    EXPECT_EQ(variables.at("os"), "IOS");
    // Only the presence of these two is checked, not their values.
    EXPECT_TRUE(variables.contains("deviceId"));
    EXPECT_TRUE(variables.contains("zoneOffset"));
}

TEST_F(LiveChatIntegrationTest, SignedOutTheChatGetsTheDeviceOnlyAndTheLanguagesGroupWhenNoneIsGiven) {
    // No group is passed, so the one of the current language must be used.
    PXMLiveConversationManager::show(std::nullopt);
    EXPECT_EQ(chat->presentations(), 1);
    EXPECT_EQ(chat->group(), PXMLocalized::sharedInstance().currentLiveChatGroupId());
    EXPECT_EQ(chat->customerName(), "");
    EXPECT_FALSE(chat->customVariables().contains("id"));
    EXPECT_TRUE(chat->customVariables().contains("deviceId"));
}

}  // namespace
