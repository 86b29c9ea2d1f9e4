#include "support/LaunchedAppTest.h"

#include "Business/User/Service/DTO/PXMServiceDTO.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRunInfo.h"
#include "core/RunLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A chat message's push comes from the live customer chat: tapped, or
// handed to the running app from the background, it opens that chat.
class ChatPushIntegrationTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        launchSignedOut();
        core::RunLoop::main().drain();
        session().updateToken(broker().users().issueToken());
        waitFor([] { return session().user() != nullptr; });
        waitFor([] { return PXMRunInfo::sharedManager().serviceModelWithType(PXMServiceDTO::kTypeLiveChat) != nullptr; });
    }

    static Json chatPush() { return Json{{"aps", {{"link", "vexlin://qzr/app/im/chat/detail?id=7"}}}}; }
};

TEST_F(ChatPushIntegrationTest, AChatPushOpensTheLiveCustomerChat) {
    const struct {
        const char* name;
        std::function<void(sdk::PushMessagingStandIn&)> deliver;
    } cases[] = {
        {"a tapped push", [](sdk::PushMessagingStandIn& push) { push.tapNotification(chatPush()); }},
        {"a push to the app in the background", [](sdk::PushMessagingStandIn& push) { push.deliverInBackground(chatPush()); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const int before = liveChat_->presentations();
        each.deliver(*push_);
        core::RunLoop::main().drain();
        EXPECT_EQ(liveChat_->presentations(), before + 1);
        // The broker's live-chat channel names no group: the app language's.
        EXPECT_EQ(liveChat_->group(), PXMLocalized::sharedInstance().currentLiveChatGroupId());
        EXPECT_EQ(liveChat_->customerName(), session().user()->nickname.value_or(""));
    }
}

}  // namespace
