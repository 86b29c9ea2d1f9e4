/*
 * Checks the SHA-1 helper, the signed chat address and the page addresses that hang off the
 * configured web base. The signing tests pass a fixed nonce, time, token and key, so the result
 * can be compared with a digest worked out outside the program. They put a user into the shared
 * PXMUserManager for one call, while the page tests read the shared PXMRunInfo settings.
 */
#include "Util/H5/PXMH5Url.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRunInfo.h"
#include "Util/Router/PXMRouter.h"
#include "core/Log.h"
#include "core/Url.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(PXMH5UrlTest, Sha1IsTheLowerCaseHexDigest) {
    // From `printf abc | openssl sha1`.
    EXPECT_EQ(PXMH5Url::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

// The chat address signed with nonce 42 at 1767225600000 for a user of that
// phone, e-mail and nickname.
std::string chatAddressSignedFor(const char* mobile, const char* email, const char* nickname) {
    auto user = std::make_shared<PXMUserDTO>();
    user->mobile = mobile;
    user->email = email;
    user->nickname = nickname;
    auto& session = PXMUserManager::sharedManager();
    session.updateUserInfo(user);
    const std::string signed_ = PXMH5Url::signedAddress("https://chat.example.com/im?c=1", 42, 1767225600000, "12345",
                                                        "0123456789abcdef0123456789abcdef");
    // The manager is shared by the whole process, so the user is taken out again before returning;
    // otherwise later tests would run with this one still set.
    session.updateUserInfo(nullptr);
    return signed_;
}

// The digest covers only the nonce, the time, the token and the key, not the phone, e-mail or
// name. The key itself does not appear in the address. The signature is in upper case although
// sha1 gives lower case, and the time is named timestamp in the signed text but timeStamp in the
// address.
TEST(PXMH5UrlTest, TheChatAddressIsSignedForTheSignedInUser) {
    const std::string signed_ = chatAddressSignedFor("86-13800000000", "ann@example.com", "Ann & Lee");
    // printf '%s' 'nonce=42&timestamp=1767225600000&web_token=12345&0123456789abcdef0123456789abcdef' | openssl sha1
    EXPECT_EQ(signed_,
              "https://chat.example.com/im?c=1&signature=173CD9DD914DAF57DDAFD5C4D63704615EB7DDB3"
              "&c_phone=86-13800000000&c_email=ann%40example.com&c_name=Ann%20%26%20Lee&userId=12345&nonce=42"
              "&timeStamp=1767225600000&web_token=12345");
}

// The user's phone and e-mail reach the chat as the values they are, even
// when they hold characters that mean something in a query.
TEST(PXMH5UrlTest, TheUsersPhoneAndEmailAreEachOneQueryValue) {
    // Left unescaped, the & in the phone would cut c_phone short at "+44 7700" and add a parameter
    // x, and the e-mail would bring in a second c_name.
    const std::string signed_ = chatAddressSignedFor("+44 7700&x=1", "ann+chat=1&c_name=Eve@example.com", "Ann");
    const auto query = PXMRouter::queryDicFromURL(core::Url::parse(signed_));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->at("c_phone"), "+44 7700&x=1");
    EXPECT_EQ(query->at("c_email"), "ann+chat=1&c_name=Eve@example.com");
    EXPECT_EQ(query->at("c_name"), "Ann");
    // A parameter x could only have come out of the phone's text.
    EXPECT_FALSE(query->contains("x"));
}

TEST(PXMH5UrlTest, WithoutTheTokenAndKeySettingsTheChatAddressStaysUnsignedAndTheLogSaysWhy) {
    std::vector<std::string> logged;
    core::Log::setSink([&](core::LogLevel, std::string_view, std::string_view message) { logged.emplace_back(message); });
    // The bundle's settings carry no customer-service token or key.
    EXPECT_EQ(PXMH5Url::handle("https://chat.example.com/im?c=1"), "https://chat.example.com/im?c=1");
    // The sink holds a reference to the local vector, so it has to be replaced before the test
    // returns.
    core::Log::setSink({});
    EXPECT_EQ(logged, std::vector<std::string>{
                          "no customer-service token or signing key in the settings: the chat address is not signed"});
}

TEST(PXMH5UrlTest, PagesFollowTheWebBaseAddress) {
    const auto webDomain = PXMRunInfo::sharedManager().settingModel().webDomain;
    // The expected addresses below dereference this setting and append paths without a leading
    // slash, so the test stops here unless it is present and ends in one.
    ASSERT_TRUE(webDomain && webDomain->ends_with("/"));
    EXPECT_EQ(PXMH5Url::clientAgreementUrl(), *webDomain + "protocol/client.html");
    EXPECT_EQ(PXMH5Url::aboutUsUrl(), *webDomain + "tutorial#/about-us");
    EXPECT_EQ(PXMH5Url::liveShareUrl("77", std::nullopt), *webDomain + "live-share#/?recordId=77");
    // An empty teacher name counts as none: no bare "&teacher=" is left behind.
    EXPECT_EQ(PXMH5Url::liveShareUrl("77", std::string()), *webDomain + "live-share#/?recordId=77");
    EXPECT_EQ(PXMH5Url::liveShareUrl("77", std::string("Mr A&B")),
              *webDomain + "live-share#/?recordId=77&teacher=Mr%20A%26B");
    EXPECT_EQ(PXMH5Url::liveTeacherDetailUrl("Mr A&B"), *webDomain + "live-share#/teacherPublicity?teacher=Mr A&B");
}

}  // namespace
