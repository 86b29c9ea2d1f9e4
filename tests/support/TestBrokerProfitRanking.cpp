#include "support/TestBrokerProfitRanking.h"

#include "support/TestBroker.h"
#include "support/TestBrokerRequest.h"

#include <chrono>
#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::string TestBrokerProfitRanking::rankingDay() {
    const auto yesterday = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) - std::chrono::days(1);
    const std::chrono::year_month_day day(yesterday);
    char text[8];
    std::snprintf(text, sizeof text, "%02u%02u", static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

void TestBrokerProfitRanking::serve(TestBroker& broker) {
    broker.users().addUser(kRankedUserId, "Rita Ranked", kRankedEmail, TestBrokerUsers::kSamplePassword);
    broker.users().addUser(kKeyedUserId, "Kai Keyed", kKeyedEmail, TestBrokerUsers::kSamplePassword);
    broker.on("GET", "/follow/master/profitRankingPopup", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const bool ranked = userId == kRankedUserId || userId == kKeyedUserId;
        Json record{{"date", rankingDay()}, {"inRankingList", ranked}};
        if (ranked) {
            record["profit"] = "1250.50";
            record["ranking"] = "3";
            record["reward"] = "5";
        }
        if (userId == kKeyedUserId) record["identifier"] = kKeyedIdentifier;
        return TestBroker::envelope(200, "success", record);
    });
}
