#include "support/TestBrokerUsers.h"

#include "support/TestBroker.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kBearer = "Bearer ";

Json sampleUser(const std::string& userId) {
    const bool first = userId == TestBrokerUsers::kSampleUserId;
    return {{"id", userId},
            {"nickname", first ? "Sample Trader" : "Second Trader"},
            {"mobile", first ? "44-7700900123" : ""},
            {"email", first ? "sample@vexlin.test" : "second@vexlin.test"},
            {"profilePhoto", ""},
            {"regionCode", "GB"},
            {"regionDesc", "United Kingdom"},
            {"name", "Sam Sample"},
            {"documentNo", "AB123456"},
            {"documentType", "PASSPORT"},
            {"demoSwitch", true}};
}

}  // namespace

void TestBrokerUsers::serve(TestBroker& broker) {
    tokens_.clear();
    // Answers with data for the signed-in user, or 402 for an unknown token.
    const auto signedIn = [this](std::function<Json(const std::string& userId)> data) {
        return [this, data = std::move(data)](const TestBrokerRequest& request) {
            const std::string userId = signedInUser(request);
            if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
            return TestBroker::envelope(200, "success", data(userId));
        };
    };
    broker.on("PUT", "/user/auth/token/refresh", [this](const TestBrokerRequest& request) {
        const std::string userId = signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        revokeToken(request.recorded.header("Authorization")->substr(std::string(kBearer).size()));
        return TestBroker::envelope(200, "success", issueToken(userId));
    });
    broker.on("GET", "/user/info", signedIn([](const std::string& userId) { return sampleUser(userId); }));
    broker.on("GET", "/user/vip", signedIn([](const std::string& userId) {
                  const bool first = userId == kSampleUserId;
                  return Json{{"vip", first},
                              {"trial", first},
                              {"trialEndTime", first ? Json(1893456000000) : Json()}};
              }));
    broker.on("GET", "/follow/master/mine", signedIn([](const std::string& userId) {
                  return Json{{"master", userId == kSampleUserId}, {"autoFollowFlag", false}};
              }));
    broker.on("GET", "/front/message/unread", signedIn([](const std::string&) { return Json(true); }));
    broker.on("GET", "/redpackage/canReceive",
              signedIn([](const std::string& userId) { return Json{{"canReceive", userId == kSampleUserId}}; }));
    // Offered before registration too, so no sign-in is asked.
    broker.on("GET", "/activity/welcome/bonusInfo", [](const TestBrokerRequest&) {
        return TestBroker::envelope(200, "success",
                                    {{"totalWelcomeBonus", "50.00"},
                                     {"openAccountCashBonus", "10.00"},
                                     {"openAccountCashBack", "5.50"},
                                     {"kycCashBonus", "10.00"},
                                     {"firstDepositMaxCashBonus", "20.00"},
                                     {"limitedTimeDepositMaxCashBonus", "100.00"},
                                     {"limitedTimeDepositLeftCashBonus", "35.25"},
                                     {"lossMoneyCashBonus", "5.00"},
                                     {"demoBonus", "10000.00"},
                                     {"openLiveAccount", false},
                                     {"kyc", false},
                                     {"finishFirstDeposit", false},
                                     {"liveOpenPosition", false}});
    });
}

std::string TestBrokerUsers::issueToken(const std::string& userId) {
    const std::string token = "tok-" + userId + "-" + std::to_string(++issued_);
    tokens_[token] = userId;
    return token;
}

void TestBrokerUsers::revokeToken(const std::string& token) { tokens_.erase(token); }

std::string TestBrokerUsers::signedInUser(const TestBrokerRequest& request) const {
    const auto header = request.recorded.header("Authorization");
    if (!header || !header->starts_with(kBearer)) return {};
    const auto found = tokens_.find(header->substr(std::string(kBearer).size()));
    return found == tokens_.end() ? std::string() : found->second;
}
