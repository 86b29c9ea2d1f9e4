#include "sdk/CallLog.h"
#include "sdk/SocialShare.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Outcome = sdk::SocialAuthResult::Outcome;

// What one sign-in reported to its callback.
struct Reported {
    // Counted so that a missing or repeated callback is noticed, which the last reported values
    // alone would not show.
    int calls = 0;
    int state = 0;
    std::optional<sdk::SocialUser> user;
    std::optional<std::string> error;
};

class SocialShareStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the registration below, so that registration is the first and only entry
        // when a test begins.
        sdk::CallLog::shared().clear();
        social = sdk::SocialShareStandIn::install();
        // Apple is left out, and AnUnregisteredPlatformOrUnknownNumberFails relies on that. Google
        // is the second entry, index 1 in registeredPlatforms().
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
    // Pins the numbers themselves, with 0, 1 and 62 showing that unlisted values map to no
    // platform and not to a default.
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
    // Failed and unavailable share state 2 and differ only in the reason, which falls back to
    // "unavailable" when none is given. A cancelled sign-in has its own state and carries no
    // error, so callers have to tell it apart by state.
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
    // The provider's fields pass through with their JSON types: 3600 is still a number, not text.
    EXPECT_EQ(reported.user->rawData, (nlohmann::json{{"access_token", "fb-token"}, {"expires_in", 3600}}));
}

TEST_F(SocialShareStandInTest, ASignInIsAFailureUnlessScriptedAndTheLastScriptWins) {
    EXPECT_EQ(signIn(sdk::kSocialProviderGoogle).state, sdk::kSocialAuthStateFailure);

    // Two scripts before a single sign-in. If they were queued, the cancelled one would answer
    // first; the success shows that the later script replaces the earlier.
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::cancelled, {}, nlohmann::json::object(), {}});
    social->scriptAnswer(sdk::SocialPlatform::google, {Outcome::success, "user-1", {{"id_token", "t"}}, {}});
    EXPECT_EQ(signIn(sdk::kSocialProviderGoogle).state, sdk::kSocialAuthStateSuccess);
    EXPECT_EQ(signIn(sdk::kSocialProviderFacebook).state, sdk::kSocialAuthStateFailure)
        << "a script for one platform answers for no other";
}

TEST_F(SocialShareStandInTest, AnUnregisteredPlatformOrUnknownNumberFails) {
    // Apple has a success scripted but was never registered, so the error below proves that
    // registration is checked before the script.
    social->scriptAnswer(sdk::SocialPlatform::apple, {Outcome::success, "user-1", {{"identityToken", "t"}}, {}});
    const auto apple = signIn(sdk::kSocialProviderApple);
    EXPECT_EQ(apple.state, sdk::kSocialAuthStateFailure);
    EXPECT_EQ(apple.error, "platform not registered");

    const auto unknown = signIn(99);
    EXPECT_EQ(unknown.state, sdk::kSocialAuthStateFailure);
    EXPECT_EQ(unknown.error, "unknown provider");
    // Even a number that names no platform is logged before the sign-in fails.
    EXPECT_TRUE(sdk::CallLog::shared().contains("SocialShare.authorize 99"));
}

TEST_F(SocialShareStandInTest, TheSettingsOfEachSignInAreKept) {
    signIn(sdk::kSocialProviderApple, nlohmann::json::object());
    EXPECT_EQ(social->lastSettings(), nlohmann::json::object());
    // Signing in without settings resets the kept value to nullopt; the empty object of the
    // previous sign-in does not linger. Empty settings and no settings stay distinct.
    signIn(sdk::kSocialProviderGoogle);
    EXPECT_EQ(social->lastSettings(), std::nullopt);
}

}  // namespace

namespace {

// The smallest PNG header the stand-in reads a size from: signature, then
// the IHDR chunk's width and height.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const uint32_t value : {width, height}) {
        // Writes the highest byte first, as PNG stores its numbers; the cast keeps the low eight
        // bits of each shift. A width of 975 becomes 0, 0, 3, 207.
        for (const int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(value >> shift));
    }
    return png;
}

}  // namespace

TEST_F(SocialShareStandInTest, ShareIsRecordedWithThePictureSizeAndFailsUnlessScripted) {
    int state = 0;
    std::optional<std::string> error;
    // Serves both shares and overwrites the last result, so the state has to be checked after each
    // one. Reading it directly after the call relies on share answering before it returns.
    const auto report = [&](int reported, const std::optional<std::string>& text) {
        state = reported;
        error = text;
    };
    social->share(sdk::kSharePlatformTelegram,
                  sdk::telegramShareParameters("Title\nhttps://a.b/c", pngHeader(975, 1608), sdk::kShareContentWebPage),
                  report);
    EXPECT_EQ(state, sdk::kShareStateFailure);
    EXPECT_TRUE(error.has_value());

    social->scriptShareSuccess(true);
    social->share(sdk::kSharePlatformFacebook,
                  sdk::facebookShareParameters(std::nullopt, {1, 2, 3}, "https://a.b", 1, sdk::kShareContentImage),
                  report);
    EXPECT_EQ(state, sdk::kShareStateSuccess);

    // The first share failed and is recorded all the same, so a test can inspect what was offered
    // whatever the outcome.
    ASSERT_EQ(social->shares().size(), 2u);
    const auto& telegram = social->shares()[0];
    // The literal numbers are the ones the log line below is built from.
    EXPECT_EQ(telegram.platformCode, 47);
    EXPECT_EQ(telegram.contentType, 3);
    EXPECT_EQ(telegram.text, "Title\nhttps://a.b/c");
    EXPECT_FALSE(telegram.url.has_value()) << "the messengers take the link inside the text";
    EXPECT_TRUE(telegram.hasPicture);
    EXPECT_EQ(telegram.pictureWidth, 975);
    EXPECT_EQ(telegram.pictureHeight, 1608);
    const auto& facebook = social->shares()[1];
    EXPECT_EQ(facebook.url, "https://a.b");
    EXPECT_TRUE(facebook.hasPicture) << "bytes that are no PNG still count as a picture";
    // Without a readable PNG header the width stays 0, so hasPicture is what tells a picture of
    // unknown size from none.
    EXPECT_EQ(facebook.pictureWidth, 0);
    // The log names the platform and content type, never the content.
    EXPECT_TRUE(sdk::CallLog::shared().contains("SocialShare.share 47 type 3"));
    for (const auto& call : sdk::CallLog::shared().calls()) EXPECT_EQ(call.find("Title"), std::string::npos) << call;
}
