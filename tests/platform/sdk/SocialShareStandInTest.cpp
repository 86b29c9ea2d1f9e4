#include "sdk/CallLog.h"
#include "sdk/SocialShare.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Outcome = sdk::SocialAuthResult::Outcome;

// What one sign-in reported to its callback.
struct Reported {
    int calls = 0;
    int state = 0;
    std::optional<sdk::SocialUser> user;
    std::optional<std::string> error;
};

class SocialShareStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::CallLog::shared().clear();
        social = sdk::SocialShareStandIn::install();
        social->registerPlatforms({{sdk::SocialPlatform::facebook, "app-id", "Vexlin", ""},
                                   {sdk::SocialPlatform::google, "client.apps", "", "apps.client:/oauthredirect"}});
    }

    static Reported signIn(int providerNumber, const std::optional<nlohmann::json>& settings = std::nullopt) {
        Reported reported;
        sdk::SocialShare::shared().authorize(providerNumber, settings,
                                             [&](int state, const std::optional<sdk::SocialUser>& user,
                                                 const std::optional<std::string>& error) {
                                                 ++reported.calls;
                                                 reported.state = state;
                                                 reported.user = user;
                                                 reported.error = error;
                                             });
        EXPECT_EQ(reported.calls, 1) << "a sign-in reports exactly one state";
        return reported;
    }

    std::shared_ptr<sdk::SocialShareStandIn> social;
};

TEST_F(SocialShareStandInTest, RegistrationIsRecordedByPlatformNameWithoutKeys) {
    ASSERT_EQ(sdk::CallLog::shared().calls(), std::vector<std::string>{"SocialShare.registerPlatforms facebook,google"});
    ASSERT_EQ(social->registeredPlatforms().size(), 2u);
    EXPECT_EQ(social->registeredPlatforms()[1].redirectUri, "apps.client:/oauthredirect");
}

TEST_F(SocialShareStandInTest, ProviderNumbersNameTheirPlatforms) {
    const struct {
        int number;
        std::optional<sdk::SocialPlatform> platform;
    } cases[] = {
        {10, sdk::SocialPlatform::facebook}, {14, sdk::SocialPlatform::google}, {61, sdk::SocialPlatform::apple},
        {0, std::nullopt},                   {1, std::nullopt},                 {62, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(sdk::socialPlatformForProvider(c.number), c.platform) << c.number;
}

TEST_F(SocialShareStandInTest, ScriptedOutcomesReportTheirStates) {
    const struct {
        const char* name;
        sdk::SocialAuthResult answer;
        int state;
        bool user;
        std::optional<std::string> error;
    } cases[] = {
        {"success", {Outcome::success, "user-1", {{"id_token", "g-token"}}, {}}, 1, true, std::nullopt},
        {"failure", {Outcome::failed, {}, nlohmann::json::object(), "network down"}, 2, false, "network down"},
        {"failure without reason", {Outcome::failed, {}, nlohmann::json::object(), {}}, 2, false, "unavailable"},
        {"unavailable", {Outcome::unavailable, {}, nlohmann::json::object(), {}}, 2, false, "unavailable"},
        {"cancelled", {Outcome::cancelled, {}, nlohmann::json::object(), {}}, 3, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        social->scriptAnswer(sdk::SocialPlatform::google, c.answer);
        const auto reported = signIn(sdk::kSocialProviderGoogle);
        EXPECT_EQ(reported.state, c.state);
        EXPECT_EQ(reported.user.has_value(), c.user);
        EXPECT_EQ(reported.error, c.error);
    }
}

TEST_F(SocialShareStandInTest, ASuccessHandsOverTheProvidersAnswerAsItCame) {
    social->scriptAnswer(sdk::SocialPlatform::facebook,
                         {Outcome::success, "fb-7", {{"access_token", "fb-token"}, {"expires_in", 3600}}, {}});
    const auto reported = signIn(sdk::kSocialProviderFacebook);
    ASSERT_TRUE(reported.user);
    EXPECT_EQ(reported.user->uid, "fb-7");
    EXPECT_EQ(reported.user->rawData, (nlohmann::json{{"access_token", "fb-token"}, {"expires_in", 3600}}));
}

TEST_F(SocialShareStandInTest, ASignInIsAFailureUnlessScriptedAndTheLastScriptWins) {
    EXPECT_EQ(signIn(sdk::kSocialProviderGoogle).state, sdk::kSocialAuthStateFailure);

    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::cancelled, {}, nlohmann::json::object(), {}});
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "user-1", {{"id_token", "t"}}, {}});
    EXPECT_EQ(signIn(sdk::kSocialProviderGoogle).state, sdk::kSocialAuthStateSuccess);
    EXPECT_EQ(signIn(sdk::kSocialProviderFacebook).state, sdk::kSocialAuthStateFailure)
        << "a script for one platform answers for no other";
}

TEST_F(SocialShareStandInTest, AnUnregisteredPlatformOrUnknownNumberFails) {
    social->scriptAnswer(sdk::SocialPlatform::apple, {Outcome::success, "user-1", {{"identityToken", "t"}}, {}});
    const auto apple = signIn(sdk::kSocialProviderApple);
    EXPECT_EQ(apple.state, sdk::kSocialAuthStateFailure);
    EXPECT_EQ(apple.error, "platform not registered");

    const auto unknown = signIn(99);
    EXPECT_EQ(unknown.state, sdk::kSocialAuthStateFailure);
    EXPECT_EQ(unknown.error, "unknown provider");
    EXPECT_TRUE(sdk::CallLog::shared().contains("SocialShare.authorize 99"));
}

TEST_F(SocialShareStandInTest, TheSettingsOfEachSignInAreKept) {
    signIn(sdk::kSocialProviderApple, nlohmann::json::object());
    EXPECT_EQ(social->lastSettings(), nlohmann::json::object());
    signIn(sdk::kSocialProviderGoogle);
    EXPECT_EQ(social->lastSettings(), std::nullopt);
}

}  // namespace
