#include "IntegrationBrokerTest.h"

#include "Business/Other/Account/PXMMetaTraderACTManager.h"
#include "Business/User/DTO/PXMUserDTO.h"
#include "Business/User/DTO/PXMUserTagDTO.h"
#include "Business/User/Network/PXMUserNetwork.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Completion = PXMUserNetwork::Completion;
using std::nullopt;

struct Endpoint {
    const char* method;
    const char* path;
};

// Every endpoint of the user area, answered with a plain success.
const std::vector<Endpoint> kEndpoints = {
    {"PUT", "/user/auth/login"},
    {"POST", "/user/auth/register"},
    {"POST", "/user/auth/otherLoginOrRegister"},
    {"PUT", "/user/auth/token/refresh"},
    {"GET", "/user/info"},
    {"PUT", "/user/info/update"},
    {"PUT", "/user/auth/password/modify"},
    {"PUT", "/user/auth/password/reset"},
    {"GET", "/common/region/code"},
    {"POST", "/user/vcode/send"},
    {"PUT", "/user/vcode/verify"},
    {"PUT", "/user/info/update/email"},
    {"PUT", "/user/info/update/mobile"},
    {"PUT", "/user/info/update/identity/audit"},
    {"GET", "/trade/account/leverageList"},
    {"PUT", "/trade/account/leverage"},
    {"POST", "/front/common/feedback"},
    {"GET", "/user/info/identity/region/list"},
    {"GET", "/user/info/identity/pageInfo"},
    {"GET", "/user/vip"},
    {"GET", "/user/auth/userDestroyStatus"},
    {"PUT", "/user/auth/destruction"},
    {"GET", "/user/auth/documentType"},
    {"GET", "/user/tag"},
    {"GET", "/association/list"},
    {"POST", "/association/join"},
    {"GET", "/activity/welcome/bonusInfo"},
};

class UserEndpointsIntegrationTest : public IntegrationBrokerTest {
protected:
    void SetUp() override {
        IntegrationBrokerTest::SetUp();
        for (const Endpoint& endpoint : kEndpoints) {
            broker().on(endpoint.method, endpoint.path,
                        [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success"); });
        }
    }
    void TearDown() override {
        PXMMetaTraderACTManager::shardManager().reset();
        IntegrationBrokerTest::TearDown();
    }

    // Sends one request and waits for its answer; the request as the broker read it.
    const TestBrokerRequest& send(const std::function<void(Completion)>& request) {
        const std::size_t before = broker().requests().size();
        bool answered = false;
        request([&answered](const PXMResponseResult&) { answered = true; });
        waitFor([&] { return answered; });
        EXPECT_EQ(broker().requests().size(), before + 1);
        return broker().requests().back();
    }
};

// What one call must send: method, path and exactly these parameters, as texts.
struct Case {
    const char* label;
    std::function<void(Completion)> request;
    Endpoint endpoint;
    Json parameters;
};

TEST_F(UserEndpointsIntegrationTest, EachCallSendsItsMethodPathAndParameters) {
    const PXMUserNetwork::ModelClass none;
    const std::vector<Case> cases = {
        {"sign-in by phone sends no e-mail",
         [&](Completion done) { PXMUserNetwork::loginWithMobile("86-13800001111", "", "secret", none, done); },
         {"PUT", "/user/auth/login"},
         {{"password", "secret"}, {"mobile", "86-13800001111"}}},
        {"sign-in with both accounts empty sends the password alone",
         [&](Completion done) { PXMUserNetwork::loginWithMobile("", "", "secret", none, done); },
         {"PUT", "/user/auth/login"},
         {{"password", "secret"}}},
        {"sign-in without a password still sends the key",
         [&](Completion done) { PXMUserNetwork::loginWithMobile(nullopt, "mia@example.com", nullopt, none, done); },
         {"PUT", "/user/auth/login"},
         {{"password", ""}, {"email", "mia@example.com"}}},
        {"registration with everything",
         [&](Completion done) {
             PXMUserNetwork::registerWithMobile("86-1380", "", "secret", "123456", "PHONE", "INV7", none, done);
         },
         {"POST", "/user/auth/register"},
         {{"password", "secret"}, {"verificationCode", "123456"}, {"inviteCode", "INV7"}, {"mobile", "86-1380"},
          {"type", "PHONE"}}},
        {"registration with nothing keeps only the required keys",
         [&](Completion done) {
             PXMUserNetwork::registerWithMobile(nullopt, nullopt, nullopt, nullopt, "", "", none, done);
         },
         {"POST", "/user/auth/register"},
         {{"password", ""}, {"verificationCode", ""}}},
        {"outside sign-in 0",
         [&](Completion done) { PXMUserNetwork::otherLoginOrRegisterWithType(0, "tok", none, done); },
         {"POST", "/user/auth/otherLoginOrRegister"},
         {{"authProviderType", "GOOGLE"}, {"authToken", "tok"}}},
        {"outside sign-in 1",
         [&](Completion done) { PXMUserNetwork::otherLoginOrRegisterWithType(1, "tok", none, done); },
         {"POST", "/user/auth/otherLoginOrRegister"},
         {{"authProviderType", "FACEBOOK"}, {"authToken", "tok"}}},
        {"outside sign-in 2 without a token",
         [&](Completion done) { PXMUserNetwork::otherLoginOrRegisterWithType(2, nullopt, none, done); },
         {"POST", "/user/auth/otherLoginOrRegister"},
         {{"authProviderType", "APPLE"}, {"authToken", ""}}},
        {"outside sign-in of an unknown provider",
         [&](Completion done) { PXMUserNetwork::otherLoginOrRegisterWithType(3, "tok", none, done); },
         {"POST", "/user/auth/otherLoginOrRegister"},
         {{"authProviderType", ""}, {"authToken", "tok"}}},
        {"token renewal", [&](Completion done) { PXMUserNetwork::refreshTokenWithClassModel(none, done); },
         {"PUT", "/user/auth/token/refresh"}, Json::object()},
        {"user info", [&](Completion done) { PXMUserNetwork::getUserInfoWithClassModel(none, done); },
         {"GET", "/user/info"}, Json::object()},
        {"profile update sends given texts, empty ones too",
         [&](Completion done) { PXMUserNetwork::updateUserInfoWithLocal("ja", nullopt, "", none, done); },
         {"PUT", "/user/info/update"},
         {{"locale", "ja"}, {"profilePhoto", ""}}},
        {"password change",
         [&](Completion done) { PXMUserNetwork::modifyPwdWithOriginPwd(nullopt, "newer", none, done); },
         {"PUT", "/user/auth/password/modify"},
         {{"newPassword", "newer"}}},
        {"password reset with phone and e-mail uses the phone",
         [&](Completion done) {
             PXMUserNetwork::resetPwdWithMobile("86-1380", "mia@example.com", "pw", "4321", none, done);
         },
         {"PUT", "/user/auth/password/reset"},
         {{"type", "PHONE"}, {"mobile", "86-1380"}, {"password", "pw"}, {"verificationCode", "4321"}}},
        {"password reset with an empty phone uses the e-mail",
         [&](Completion done) { PXMUserNetwork::resetPwdWithMobile("", "mia@example.com", "pw", nullopt, none, done); },
         {"PUT", "/user/auth/password/reset"},
         {{"type", "EMAIL"}, {"email", "mia@example.com"}, {"password", "pw"}}},
        {"password reset with no account names none",
         [&](Completion done) { PXMUserNetwork::resetPwdWithMobile(nullopt, "", nullopt, "4321", none, done); },
         {"PUT", "/user/auth/password/reset"},
         {{"verificationCode", "4321"}}},
        {"dialling regions", [&](Completion done) { PXMUserNetwork::getRegionCodeListWithClassModel(none, done); },
         {"GET", "/common/region/code"}, Json::object()},
        {"code request trims the destination at both ends and inside",
         [&](Completion done) { PXMUserNetwork::sendCodeWithdest(" \n86-138 0000 1111 \t\n", "PHONE", none, done); },
         {"POST", "/user/vcode/send"},
         {{"type", "PHONE"}, {"dest", "86-13800001111"}}},
        {"code request to a blank destination sends it empty",
         [&](Completion done) { PXMUserNetwork::sendCodeWithdest("  \n ", "EMAIL", none, done); },
         {"POST", "/user/vcode/send"},
         {{"type", "EMAIL"}, {"dest", ""}}},
        {"code request with nothing given",
         [&](Completion done) { PXMUserNetwork::sendCodeWithdest(nullopt, nullopt, none, done); },
         {"POST", "/user/vcode/send"}, Json::object()},
        {"code check",
         [&](Completion done) { PXMUserNetwork::checkCodeWithdest("mia@example.com", "EMAIL", "9876", none, done); },
         {"PUT", "/user/vcode/verify"},
         {{"dest", "mia@example.com"}, {"type", "EMAIL"}, {"verificationCode", "9876"}}},
        {"e-mail change trims the address and drops an empty old code",
         [&](Completion done) { PXMUserNetwork::updateEmail(" mia @example.com\n", "111", "", none, done); },
         {"PUT", "/user/info/update/email"},
         {{"email", "mia@example.com"}, {"newCode", "111"}}},
        {"e-mail change with an old code",
         [&](Completion done) { PXMUserNetwork::updateEmail("mia@example.com", nullopt, "222", none, done); },
         {"PUT", "/user/info/update/email"},
         {{"email", "mia@example.com"}, {"newCode", ""}, {"oldCode", "222"}}},
        {"phone change",
         [&](Completion done) { PXMUserNetwork::updateMobile(" 86-138 0000 ", "333", "444", none, done); },
         {"PUT", "/user/info/update/mobile"},
         {{"mobile", "86-1380000"}, {"newMobileCode", "333"}, {"oldMobileCode", "444"}}},
        {"phone change with nothing",
         [&](Completion done) { PXMUserNetwork::updateMobile(nullopt, nullopt, nullopt, none, done); },
         {"PUT", "/user/info/update/mobile"},
         {{"mobile", ""}, {"newMobileCode", ""}}},
        {"identity review sends what is given",
         [&](Completion done) {
             PXMUserNetwork::updateIdenfierAuditWithName("Mia Chen", nullopt, "X123", "PASSPORT", "JP", "a.png,b.png",
                                                         none, done);
         },
         {"PUT", "/user/info/update/identity/audit"},
         {{"name", "Mia Chen"}, {"documentNo", "X123"}, {"documentType", "PASSPORT"}, {"photos", "a.png,b.png"},
          {"region", "JP"}}},
        {"leverage list for the account with no account current",
         [&](Completion done) { PXMUserNetwork::requestLeverageList(true, none, done); },
         {"GET", "/trade/account/leverageList"}, Json::object()},
        {"leverage change with no account current",
         [&](Completion done) { PXMUserNetwork::putLeverage("200", done); },
         {"PUT", "/trade/account/leverage"},
         {{"leverage", "200"}}},
        {"feedback goes as given",
         [&](Completion done) {
             PXMUserNetwork::feedbackWithParams({{"content", "slow quotes"}, {"img", "f.png"}, {"contact", "m@x.io"}},
                                                done);
         },
         {"POST", "/front/common/feedback"},
         {{"content", "slow quotes"}, {"img", "f.png"}, {"contact", "m@x.io"}}},
        {"identity regions", [&](Completion done) { PXMUserNetwork::getIdentityRegionListWithModelClass(none, done); },
         {"GET", "/user/info/identity/region/list"}, Json::object()},
        {"identity page info gets its leading slash",
         [&](Completion done) { PXMUserNetwork::getPageInfoWithRegion("JP", done); },
         {"GET", "/user/info/identity/pageInfo"},
         {{"region", "JP"}}},
        {"VIP state", [&](Completion done) { PXMUserNetwork::getIsVipWithCompletionBlock(done); },
         {"GET", "/user/vip"}, Json::object()},
        {"deletion state", [&](Completion done) { PXMUserNetwork::getDestroyStatusWithCompletionBlock(done); },
         {"GET", "/user/auth/userDestroyStatus"}, Json::object()},
        {"deletion",
         [&](Completion done) {
             PXMUserNetwork::destructionWithServerType("LIVE", "555666", nullopt, "X1", nullopt, "Mia", done);
         },
         {"PUT", "/user/auth/destruction"},
         {{"serverType", "LIVE"}, {"verificationCode", "555666"}, {"idNo", "X1"}, {"name", "Mia"}}},
        {"document types", [&](Completion done) { PXMUserNetwork::getDocumentTypeWithModelClass(none, done); },
         {"GET", "/user/auth/documentType"}, Json::object()},
        {"milestones", [&](Completion done) { PXMUserNetwork::getUserTagWithModelClass(none, done); },
         {"GET", "/user/tag"}, Json::object()},
        {"groups", [&](Completion done) { PXMUserNetwork::getGroupListWithModelClass(none, done); },
         {"GET", "/association/list"}, Json::object()},
        {"joining a group", [&](Completion done) { PXMUserNetwork::addGroupWithGroupId("g-12", done); },
         {"POST", "/association/join"},
         {{"associationId", "g-12"}}},
        {"latest welcome bonus",
         [&](Completion done) { PXMUserNetwork::getWelcomeBonusInfoWithClass(none, true, done); },
         {"GET", "/activity/welcome/bonusInfo"},
         {{"latest", "1"}}},
        {"welcome bonus",
         [&](Completion done) { PXMUserNetwork::getWelcomeBonusInfoWithClass(none, false, done); },
         {"GET", "/activity/welcome/bonusInfo"},
         {{"latest", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TestBrokerRequest& request = send(c.request);
        EXPECT_EQ(request.recorded.method, c.endpoint.method);
        EXPECT_EQ(request.recorded.path, c.endpoint.path);
        // Key order is the transport's business; the keys and values are ours.
        EXPECT_EQ(nlohmann::json(request.parameters), nlohmann::json(c.parameters));
        if (std::string(c.endpoint.method) != "GET") {
            EXPECT_TRUE(request.plainText.has_value()) << "bodies travel enciphered";
        }
    }
}

TEST_F(UserEndpointsIntegrationTest, LeverageCallsNameTheCurrentAccount) {
    PXMMetaTraderACTManagerTestAccess::setAccounts(PXMMetaTraderACTManagerTestAccess::account("MT-5001", "g1"),
                                                   nullopt);
    EXPECT_EQ(send([](Completion done) { PXMUserNetwork::requestLeverageList(true, nullptr, done); }).parameters,
              (Json{{"accountId", "MT-5001"}}));
    EXPECT_EQ(send([](Completion done) { PXMUserNetwork::requestLeverageList(false, nullptr, done); }).parameters,
              Json::object());
    EXPECT_EQ(nlohmann::json(send([](Completion done) { PXMUserNetwork::putLeverage("100", done); }).parameters),
              (nlohmann::json{{"leverage", "100"}, {"accountId", "MT-5001"}}));
}

TEST_F(UserEndpointsIntegrationTest, AnswersArriveAsTheRecordClassTheCallerNames) {
    broker().on("GET", "/user/info", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    {{"id", 1042}, {"mobile", "86-13800001111"}, {"demoSwitch", false}});
    });
    broker().on("GET", "/user/tag", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success", {{"finishFirstDeposit", true}, {"openLiveAccount", 0}});
    });

    std::optional<PXMResponseResult> info;
    PXMUserNetwork::getUserInfoWithClassModel(PXMResponseResult::modelClass<PXMUserDTO>(),
                                              [&info](const PXMResponseResult& result) { info = result; });
    std::optional<PXMResponseResult> tag;
    PXMUserNetwork::getUserTagWithModelClass(PXMResponseResult::modelClass<PXMUserTagDTO>(),
                                             [&tag](const PXMResponseResult& result) { tag = result; });
    waitFor([&] { return info && tag; });

    const auto user = info->record<PXMUserDTO>();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userId, "1042");
    EXPECT_EQ(user->mobile, "86-13800001111");
    EXPECT_FALSE(user->u_demoSwitch());
    const auto milestones = tag->record<PXMUserTagDTO>();
    ASSERT_NE(milestones, nullptr);
    EXPECT_TRUE(milestones->finishFirstDeposit);
    EXPECT_FALSE(milestones->openLiveAccount);
}

TEST_F(UserEndpointsIntegrationTest, ServerRefusalsReachTheCallerUnchanged) {
    broker().on("POST", "/user/vcode/send", [](const TestBrokerRequest&) {
        return TestBroker::envelope(632, "Too many codes requested");
    });
    std::optional<PXMResponseResult> result;
    PXMUserNetwork::sendCodeWithdest("86-1380", "PHONE", nullptr,
                                     [&result](const PXMResponseResult& answer) { result = answer; });
    waitFor([&] { return result.has_value(); });
    EXPECT_EQ(result->responseCode(), 632);
    EXPECT_EQ(result->responseMessage(), "Too many codes requested");
}

}  // namespace
