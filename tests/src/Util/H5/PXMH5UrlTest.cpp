#include "Util/H5/PXMH5Url.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Info/PXMLocalized.h"
#include "Info/PXMRunInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PXMH5UrlTest, Sha1IsTheLowerCaseHexDigest) {
    // From `printf abc | openssl sha1`.
    EXPECT_EQ(PXMH5Url::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(PXMH5UrlTest, TheChatAddressIsSignedForTheSignedInUser) {
    auto user = std::make_shared<PXMUserDTO>();
    user->mobile = "86-13800000000";
    user->email = "ann@example.com";
    user->nickname = "Ann & Lee";
    auto& session = PXMUserManager::sharedManager();
    session.updateUserInfo(user);
    const std::string signed_ = PXMH5Url::signedAddress("https://chat.example.com/im?c=1", 42, 1767225600000, "12345",
                                                        "0123456789abcdef0123456789abcdef");
    session.updateUserInfo(nullptr);
    // printf '%s' 'nonce=42&timestamp=1767225600000&web_token=12345&0123456789abcdef0123456789abcdef' | openssl sha1
    EXPECT_EQ(signed_,
              "https://chat.example.com/im?c=1&signature=173CD9DD914DAF57DDAFD5C4D63704615EB7DDB3"
              "&c_phone=86-13800000000&c_email=ann@example.com&c_name=Ann%20%26%20Lee&userId=12345&nonce=42"
              "&timeStamp=1767225600000&web_token=12345");
}

TEST(PXMH5UrlTest, WithoutTheTokenAndKeySettingsTheChatAddressStaysUnsigned) {
    // The bundle's settings carry no customer-service token or key.
    EXPECT_EQ(PXMH5Url::handle("https://chat.example.com/im?c=1"), "https://chat.example.com/im?c=1");
}

TEST(PXMH5UrlTest, PagesFollowTheWebBaseAddress) {
    const auto webDomain = PXMRunInfo::sharedManager().settingModel().webDomain;
    ASSERT_TRUE(webDomain && webDomain->ends_with("/"));
    EXPECT_EQ(PXMH5Url::clientAgreementUrl(), *webDomain + "protocol/client.html");
    EXPECT_EQ(PXMH5Url::aboutUsUrl(), *webDomain + "tutorial#/about-us");
    EXPECT_EQ(PXMH5Url::liveShareUrl("77", std::nullopt), *webDomain + "live-share#/?recordId=77");
    EXPECT_EQ(PXMH5Url::liveShareUrl("77", std::string()), *webDomain + "live-share#/?recordId=77");
    EXPECT_EQ(PXMH5Url::liveShareUrl("77", std::string("Mr A&B")),
              *webDomain + "live-share#/?recordId=77&teacher=Mr%20A%26B");
    EXPECT_EQ(PXMH5Url::liveTeacherDetailUrl("Mr A&B"), *webDomain + "live-share#/teacherPublicity?teacher=Mr A&B");
}

}  // namespace
