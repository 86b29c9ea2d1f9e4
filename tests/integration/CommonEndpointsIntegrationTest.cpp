#include "IntegrationBrokerTest.h"

#include "Business/User/Manager/PXMUserManager.h"
#include "Request/NetWork/PXMCommonNetwork.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct ProfitPostRecord : PXMBaseDTO {
    int64_t postId = 0;
    std::optional<std::string> symbol;
    void describeFields(Fields& fields) override {
        fields("postId", "id", postId);
        fields("symbol", symbol);
    }
};

struct VersionRecord : PXMBaseDTO {
    std::optional<std::string> currentVersion;
    std::optional<std::string> url;
    void describeFields(Fields& fields) override {
        fields("currentVersion", currentVersion);
        fields("url", url);
    }
};

class CommonEndpointsIntegrationTest : public IntegrationBrokerTest {
protected:
    // Runs a request and waits for its envelope.
    template <class Send>
    PXMResponseResult call(Send send) {
        std::optional<PXMResponseResult> result;
        send([&](const PXMResponseResult& answer) { result = answer; });
        waitFor([&] { return result.has_value(); });
        return *result;
    }

    const TestBrokerRequest& last(std::string_view path) {
        const TestBrokerRequest* request = broker().lastRequest(path);
        EXPECT_NE(request, nullptr) << path;
        static const TestBrokerRequest none;
        return request ? *request : none;
    }
};

TEST_F(CommonEndpointsIntegrationTest, StartSendsTheEncipheredEmptyTextWithTheStandardHeaders) {
    const auto result = call([](auto done) { PXMCommonNetwork::startAppWithModelClass(nullptr, done); });
    EXPECT_EQ(result.responseCode(), 200);

    const TestBrokerRequest& start = last("/front/common/start");
    EXPECT_EQ(start.recorded.method, "PUT");
    EXPECT_EQ(start.plainText, "");
    const auto fields = start.recorded.formFields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].second.size(), 12u) << "one block of cipher text";
    EXPECT_EQ(fields[1].second, std::to_string(clock().wallMs()));
    EXPECT_EQ(Json::parse(start.recorded.header("GeneralParam").value()).size(), 19u);
    EXPECT_EQ(start.recorded.header("Authorization"), "") << "signed out";

    const std::string token = broker().users().issueToken();
    PXMUserManager::sharedManager().updateToken(token);
    EXPECT_EQ(call([](auto done) { PXMCommonNetwork::startAppWithModelClass(nullptr, done); }).responseCode(), 200);
    EXPECT_EQ(last("/front/common/start").recorded.header("Authorization"), "Bearer " + token);
}

TEST_F(CommonEndpointsIntegrationTest, PushTokenReachesTheBrokerInsideTheCipher) {
    EXPECT_EQ(call([](auto done) { PXMCommonNetwork::updateFCMToken("fcm:token/1+2", done); }).responseCode(), 200);
    const TestBrokerRequest& token = last("/front/common/fcmToken");
    EXPECT_EQ(token.parameter("token"), "fcm:token/1+2");
    EXPECT_EQ(token.recorded.body.find("fcm"), std::string::npos) << "never in the clear";
}

TEST_F(CommonEndpointsIntegrationTest, SwitchChangeIsStoredAndReadBack) {
    const std::vector<std::string> types = {"NEWS_ANALYSIS", "MARKET_FLUCTUATION"};
    auto before = call([&](auto done) { PXMCommonNetwork::getCommonSwitchWithTypes(types, done); });
    EXPECT_TRUE(before.enabelForKey("NEWS_ANALYSIS"));
    EXPECT_EQ(last("/common/switch/getSwitchList").recorded.rawQuery, "types=NEWS_ANALYSIS%2CMARKET_FLUCTUATION");

    EXPECT_EQ(call([](auto done) {
                  PXMCommonNetwork::updateCommonSwitchWithType("NEWS_ANALYSIS", false, done);
              }).responseCode(),
              200);
    EXPECT_EQ(last("/common/switch/updateSwitch").parameter("status"), "DISABLE");

    auto after = call([&](auto done) { PXMCommonNetwork::getCommonSwitchWithTypes(types, done); });
    EXPECT_FALSE(after.enabelForKey("NEWS_ANALYSIS"));
    EXPECT_TRUE(after.enabelForKey("MARKET_FLUCTUATION"));
}

TEST_F(CommonEndpointsIntegrationTest, KeyListsTravelJoinedByCommas) {
    auto config = call([](auto done) { PXMCommonNetwork::getFrontConfig({"A", "B"}, nullptr, done); });
    EXPECT_EQ(last("/front/common/config").recorded.rawQuery, "keys=A%2CB");
    ASSERT_NE(config.rawData(), nullptr);
    EXPECT_EQ(config.rawData()->size(), 2u);

    call([](auto done) { PXMCommonNetwork::getFrontConfigText({}, nullptr, done); });
    EXPECT_EQ(last("/front/common/text").recorded.rawQuery, "keys=");
}

TEST_F(CommonEndpointsIntegrationTest, ProfitPostsComeInPagesOfRecords) {
    const auto modelClass = PXMResponseResult::modelClass<ProfitPostRecord>();
    auto first = call([&](auto done) { PXMCommonNetwork::profitPostList(1, 20, modelClass, done); });
    EXPECT_EQ(first.records<ProfitPostRecord>().size(), 20u);
    EXPECT_TRUE(first.haveNext());
    EXPECT_EQ(first.records<ProfitPostRecord>().front()->postId, 1);

    auto lastPage = call([&](auto done) { PXMCommonNetwork::profitPostList(3, 20, modelClass, done); });
    const auto records = lastPage.records<ProfitPostRecord>();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records.back()->postId, TestBroker::kSampleProfitPostCount);
    EXPECT_FALSE(lastPage.haveNext());
    EXPECT_EQ(last("/front/common/profitPost").recorded.query, (net::FormFields{{"pageNo", "3"}, {"pageSize", "20"}}));
}

TEST_F(CommonEndpointsIntegrationTest, EndpointsReachTheirPathsWithTheirParameters) {
    auto version = call([](auto done) {
        PXMCommonNetwork::checkVersionUpdateWithModelClass(PXMResponseResult::modelClass<VersionRecord>(), done);
    });
    ASSERT_NE(version.record<VersionRecord>(), nullptr);
    EXPECT_EQ(version.record<VersionRecord>()->currentVersion, "1.0.0");

    auto symbols = call([](auto done) { PXMCommonNetwork::getCommonSymbolListWithModelClass(nullptr, done); });
    EXPECT_EQ(symbols.rawData()->size(), TestBrokerMarkets::symbols().size());
    EXPECT_NE(broker().lastRequest("/market/common/symbol/list"), nullptr);

    call([](auto done) { PXMCommonNetwork::requestBannerWithType("MINE", nullptr, done); });
    EXPECT_EQ(last("/front/common/banner").parameter("type"), "MINE");

    call([](auto done) { PXMCommonNetwork::getCommonMenuWithModelClass(nullptr, 2, done); });
    EXPECT_EQ(last("/front/common/menu").parameter("type"), "MINE_SERVICE");

    auto support = call([](auto done) { PXMCommonNetwork::getServieSupportListWithModelClass(nullptr, done); });
    EXPECT_EQ(support.responseCode(), 200);
}

TEST_F(CommonEndpointsIntegrationTest, UnknownMenuNumberSendsNothing) {
    const std::size_t before = broker().requests().size();
    const auto result = call([](auto done) { PXMCommonNetwork::getCommonMenuWithModelClass(nullptr, 3, done); });
    EXPECT_EQ(result.responseCode(), 500);
    EXPECT_EQ(broker().requests().size(), before);
}

TEST_F(CommonEndpointsIntegrationTest, SurveyTravelsAsEncipheredJsonThroughTheJsonTransport) {
    const Json answers = {{"score", 4}, {"comment", "fast quotes"}};
    EXPECT_EQ(call([&](auto done) { PXMCommonNetwork::surveySubmit(answers, done); }).responseCode(), 200);
    const TestBrokerRequest& survey = last("/front/survey/submit");
    EXPECT_EQ(survey.recorded.header("Content-Type"), "application/json");
    EXPECT_EQ(survey.parameters, answers);
}

}  // namespace
