/*
 * Checks which provider settings a browser sign-in accepts, by asking the static isUsable and then
 * a sign-in object that had the same settings registered. Both must agree, so an unusable provider
 * may be registered but is not offered.
 */
#include "sdk/LoopbackOAuthSignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using sdk::LoopbackOAuthSignIn;
using sdk::SocialPlatform;
using sdk::SocialPlatformConfig;

// Varies the three values under test and fixes the rest; the two empty strings show that a
// provider can be usable without those fields.
SocialPlatformConfig google(std::string clientId, std::string authorization, std::string token) {
    return {SocialPlatform::google, std::move(clientId), "", "", std::move(authorization), std::move(token), "openid"};
}

// A sign-in needs a client and both endpoints, each https (plain http only
// to this machine); a provider without them is not offered.
TEST(LoopbackOAuthSignInTest, OnlyAProviderWithAClientAndSafeEndpointsCanSignIn) {
    struct Case {
        const char* name;
        SocialPlatformConfig config;
        bool usable;
    };
    // Each refused row spoils one value of a usable set. The authorization and token endpoints are
    // judged separately, so one remote http address is enough to refuse the provider.
    const Case cases[] = {
        {"https", google("id", "https://accounts.example.com/auth", "https://oauth.example.com/token"), true},
        {"loopback http", google("id", "http://127.0.0.1:8686/oauth/google/authorize", "http://localhost:1/t"), true},
        {"remote http", google("id", "http://accounts.example.com/auth", "https://oauth.example.com/token"), false},
        {"remote http token", google("id", "https://accounts.example.com/auth", "http://oauth.example.com/t"), false},
        {"no client", google("", "https://accounts.example.com/auth", "https://oauth.example.com/token"), false},
        {"no token endpoint", google("id", "https://accounts.example.com/auth", ""), false},
        {"other scheme", google("id", "file:///auth", "https://oauth.example.com/token"), false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LoopbackOAuthSignIn::isUsable(test.config), test.usable) << test.name;
        // A new object for each row, so a provider registered by an earlier row cannot answer for
        // this one.
        const auto signIn = std::make_shared<LoopbackOAuthSignIn>([](const std::string&) { return true; });
        signIn->registerPlatforms({test.config});
        EXPECT_EQ(signIn->canAuthorize(sdk::kSocialProviderGoogle), test.usable) << test.name;
        EXPECT_FALSE(signIn->canAuthorize(sdk::kSocialProviderApple)) << "never registered";
    }
}

}  // namespace
