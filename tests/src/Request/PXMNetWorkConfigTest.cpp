/*
 * Checks the pieces from which requests are put together: the form text, the address, the
 * authorisation and device headers, and the enciphered body. The form text, address and
 * authorisation tests use no fixture. The body tests run on the manual clock, because the stamp
 * and with it the key come from the current time, and they read each body back with
 * TestBodyDecipher. The device header is cached for the whole process, so its fixture resets it
 * before and after each test.
 */
#include "Request/PXMNetWorkConfig.h"

#include "Info/BundleEx.h"
#include "Info/PXMDeploymentSettings.h"
#include "Info/PXMLocalized.h"
#include "support/ManualClockTest.h"
#include "support/TestBodyDecipher.h"
#include "support/TemporaryFolder.h"

#include "core/Keychain.h"
#include "core/MemoryKeychainBackend.h"
#include "core/NotificationCenter.h"
#include "core/UserDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// This is the text that gets enciphered, and it differs from the transport's form fields: pairs
// are not sorted, and a list becomes one encoded JSON value instead of repeated a[] names. With an
// empty name and value the first pair is just "=", one character long, so the next pair replaces
// it and no stray & is left in front.
TEST(PXMNetWorkConfigFormTextTest, PairsKeepTheirOrderWithTextValuesPercentEncoded) {
    struct Case {
        const char* name;
        Json parameters;
        std::string formText;
    };
    const std::vector<Case> cases = {
        {"space", {{"a", "x y"}}, "a=x%20y"},
        {"plus", {{"a", "1+1"}}, "a=1%2B1"},
        {"number", {{"n", 5}}, "n=5"},
        {"decimal number", {{"price", 1.25}}, "price=1.25"},
        {"truth values", {{"on", true}, {"off", false}}, "on=1&off=0"},
        {"own order, not sorted", {{"z", "1"}, {"a", "2"}, {"m", "3"}}, "z=1&a=2&m=3"},
        {"reserved characters", {{"q", ":#[]@!$&'()*+,;="}}, "q=%3A%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D"},
        {"slash and question mark stay", {{"path", "a/b?c"}}, "path=a/b?c"},
        {"non-ASCII as UTF-8 bytes", {{"name", "中é"}}, "name=%E4%B8%AD%C3%A9"},
        {"first pair shorter than two characters gives way", {{"", ""}, {"b", "2"}}, "b=2"},
        {"a list travels as encoded JSON", {{"ids", Json::array({1, 2})}}, "ids=%5B1%2C2%5D"},
        {"no parameters", Json::object(), ""},
        {"nothing", nullptr, ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(PXMNetWorkConfig::formText(testCase.parameters), testCase.formText) << testCase.name;
    }
}

// A slash is added only where the path lacks one. An empty path, an empty base and a missing base
// all give std::nullopt, so a caller does not get half an address.
TEST(PXMNetWorkConfigUrlTest, JoinsBaseAndPathWithOneSlash) {
    EXPECT_EQ(PXMNetWorkConfig::urlWithDomian("https://api.example.com", "/user/info"),
              "https://api.example.com/user/info");
    EXPECT_EQ(PXMNetWorkConfig::urlWithDomian("https://api.example.com", "market/common/symbol/list"),
              "https://api.example.com/market/common/symbol/list");
    EXPECT_EQ(PXMNetWorkConfig::urlWithDomian("https://api.example.com", ""), std::nullopt);
    EXPECT_EQ(PXMNetWorkConfig::urlWithDomian("", "/user/info"), std::nullopt);
    EXPECT_EQ(PXMNetWorkConfig::urlWithDomian(std::nullopt, "/user/info"), std::nullopt);
}

// Without a token the header is still there with an empty value, neither left out nor reduced to
// the word Bearer.
TEST(PXMNetWorkConfigHeaderTest, AuthorizationCarriesTheBearerTokenOrIsEmpty) {
    EXPECT_EQ(PXMNetWorkConfig::requestAppAccountHeaderFiled("t0k"), Json({{"Authorization", "Bearer t0k"}}));
    EXPECT_EQ(PXMNetWorkConfig::requestAppAccountHeaderFiled(std::nullopt), Json({{"Authorization", ""}}));
}

class PXMNetWorkConfigBodyTest : public ManualClockTest {
protected:
    // The broker's own reading of an enciphered body, with the deployment's key table.
    std::optional<std::string> decipher(const Json& body) {
        // The stamp is taken from the body itself, since the key depends on it. A body whose data
        // and stamp did not belong together would not read back as the expected text.
        return TestBodyDecipher(PXMDeploymentSettings::shared().bodyCipherKeyTable())
            .decipher(body["data"].get<std::string>(), body["stamp"].get<std::string>());
    }
};

// The stamp is a text, not a JSON number, and its 13 digits show that it counts milliseconds and
// not seconds.
TEST_F(PXMNetWorkConfigBodyTest, BodyIsTheEncipheredTextStampedWithTheClocksMilliseconds) {
    const auto body = PXMNetWorkConfig::encryptRequestArgument({{"symbol", "XAU/USD"}, {"volume", 0.5}});
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->size(), 2u);
    EXPECT_EQ((*body)["stamp"], std::to_string(clock().wallMs()));
    EXPECT_EQ((*body)["stamp"].get<std::string>().size(), 13u);
    EXPECT_EQ(decipher(*body), "symbol=XAU/USD&volume=0.5");
}

// An unknown method does not fail: it yields a regular body whose text is empty. Enciphering
// nothing still produces one 8-byte block of fill, and 8 bytes are 12 characters in Base64, hence
// the size check. The JSON text keeps the caller's order, b before a.
TEST_F(PXMNetWorkConfigBodyTest, JsonMethodEnciphersCompactJsonAndOtherMethodsTheEmptyText) {
    const Json parameters = {{"b", "x y"}, {"a", 1}};
    const auto json = PXMNetWorkConfig::encryptRequestArgument(parameters, PXMNetWorkConfig::kEncryptMethodJSON);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(decipher(*json), R"({"b":"x y","a":1})");

    for (const int64_t method : {0, 3}) {
        const auto empty = PXMNetWorkConfig::encryptRequestArgument(parameters, method);
        ASSERT_TRUE(empty.has_value());
        EXPECT_EQ(decipher(*empty), "") << method;
        EXPECT_EQ((*empty)["data"].get<std::string>().size(), 12u) << method;
    }
}

// Nothing random goes into a body: text, key table and stamp determine it completely. Two calls
// within one millisecond therefore match exactly, and a single millisecond more changes the stamp.
TEST_F(PXMNetWorkConfigBodyTest, SameMillisecondGivesTheSameBodyAndALaterOneANewStamp) {
    const auto first = PXMNetWorkConfig::encryptRequestArgumentString("a=1");
    const auto second = PXMNetWorkConfig::encryptRequestArgumentString("a=1");
    advance(1);
    const auto later = PXMNetWorkConfig::encryptRequestArgumentString("a=1");
    ASSERT_TRUE(first && second && later);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ((*later)["stamp"], std::to_string(clock().wallMs()));
    EXPECT_NE((*later)["stamp"], (*first)["stamp"]);
}

class PXMNetWorkConfigDeviceHeaderTest : public ::testing::Test {
protected:
    // The reset follows the language change, so the first header a test reads is built with "en".
    void SetUp() override {
        core::Keychain::setShared(std::make_shared<core::Keychain>(std::make_unique<core::MemoryKeychainBackend>()));
        PXMLocalized::sharedInstance().setLanguage("en");
        PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
    }
    void TearDown() override {
        PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
        core::Keychain::setShared(nullptr);
        BundleEx::setLanguage(std::nullopt);
    }

    // The header's value is itself JSON text, so it has to be parsed a second time to reach the
    // locale. Each call goes through the cache, which is what the caching test relies on.
    static std::string locale() {
        const Json header = PXMNetWorkConfig::requestGeneralDeviceInfoHeaderFiled();
        EXPECT_EQ(header.size(), 1u);
        return Json::parse(header["GeneralParam"].get<std::string>())["locale"].get<std::string>();
    }

    TemporaryFolder temporary_;
};

// The search covers values as well as separators, so a device parameter containing a space would
// fail here too.
TEST_F(PXMNetWorkConfigDeviceHeaderTest, HeaderIsCompactJsonOfTheNineteenDeviceParameters) {
    const std::string text = PXMNetWorkConfig::requestGeneralDeviceInfoHeaderFiled()["GeneralParam"].get<std::string>();
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ(Json::parse(text).size(), 19u);
}

// Changing the language alone leaves the cached header as it is, and a reset or the notification
// makes the next read build a new one. The last locale is read right after the post without
// turning a loop, so the cache has to be dropped while the notification is being delivered.
TEST_F(PXMNetWorkConfigDeviceHeaderTest, HeaderStaysCachedUntilAResetOrANewAdvertisingIdentifier) {
    EXPECT_EQ(locale(), "en");
    PXMLocalized::sharedInstance().setLanguage("ja");
    EXPECT_EQ(locale(), "en") << "cached between resets";

    PXMNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
    EXPECT_EQ(locale(), "ja");

    PXMLocalized::sharedInstance().setLanguage("de");
    core::NotificationCenter::defaultCenter().post(PXMNetWorkConfig::kIDFADidChangeNotification);
    EXPECT_EQ(locale(), "de");
}

}  // namespace
