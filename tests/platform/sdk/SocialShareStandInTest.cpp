#include "sdk/CallLog.h"
#include "sdk/SocialShare.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class SocialShareStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::CallLog::shared().clear();
        social = sdk::SocialShareStandIn::install();
        social->registerPlatforms({{sdk::SocialPlatform::facebook, "app-id", "app-secret", "Vexlin", ""},
                                   {sdk::SocialPlatform::google, "client.apps", "", "", "apps.client:/oauthredirect"}});
    }

    sdk::SocialAuthResult signIn(sdk::SocialPlatform platform) {
        std::optional<sdk::SocialAuthResult> answer;
        sdk::SocialShare::shared().authorize(platform, [&](const sdk::SocialAuthResult& result) { answer = result; });
        EXPECT_TRUE(answer) << "the sign-in never answered";
        return answer.value_or(sdk::SocialAuthResult());
    }

    std::shared_ptr<sdk::SocialShareStandIn> social;
};

TEST_F(SocialShareStandInTest, RegistrationIsRecordedByPlatformNameWithoutKeys) {
    ASSERT_EQ(sdk::CallLog::shared().calls(), std::vector<std::string>{"SocialShare.registerPlatforms facebook,google"});
    ASSERT_EQ(social->registeredPlatforms().size(), 2u);
    EXPECT_EQ(social->registeredPlatforms()[1].redirectUri, "apps.client:/oauthredirect");
}

TEST_F(SocialShareStandInTest, ASignInIsUnavailableUnlessScriptedAndTheLastScriptWins) {
    EXPECT_EQ(signIn(sdk::SocialPlatform::google).outcome, sdk::SocialAuthResult::Outcome::unavailable);

    social->scriptAnswer(sdk::SocialPlatform::google, {sdk::SocialAuthResult::Outcome::cancelled, {}, {}, {}});
    social->scriptAnswer(sdk::SocialPlatform::google, {sdk::SocialAuthResult::Outcome::success, "user-1", "token", {}});
    const auto answer = signIn(sdk::SocialPlatform::google);
    EXPECT_EQ(answer.outcome, sdk::SocialAuthResult::Outcome::success);
    EXPECT_EQ(answer.userId, "user-1");
    EXPECT_EQ(signIn(sdk::SocialPlatform::facebook).outcome, sdk::SocialAuthResult::Outcome::unavailable)
        << "a script for one platform answers for no other";
}

TEST_F(SocialShareStandInTest, AnUnregisteredPlatformFails) {
    social->scriptAnswer(sdk::SocialPlatform::apple, {sdk::SocialAuthResult::Outcome::success, "user-1", "token", {}});
    const auto answer = signIn(sdk::SocialPlatform::apple);
    EXPECT_EQ(answer.outcome, sdk::SocialAuthResult::Outcome::failed);
    EXPECT_EQ(answer.reason, "platform not registered");
}

}  // namespace
