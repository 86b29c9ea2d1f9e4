/*
 * Serves the piggy bank's balance, tasks, withdrawal notices and records from constants, so every
 * signed-in user sees the same data and repeated requests agree. Each route passes through one
 * sign-in check before its data is built, and the two long lists are then cut to the requested
 * page. The records are calculated from the balance, so the two stay consistent when the balance
 * changes.
 */
#include "support/TestBrokerPiggyBank.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerRequest.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// 14 Nov 2023, 22:13:20 UTC, and a day apart before it.
constexpr int64_t kPiggyFirstRecordMs = 1'700'000'000'000;
constexpr int64_t kPiggyDayMs = 86'400'000;

// A request that names neither value asks for page 1 with 20 items.
Json piggyPage(const Json& items, const TestBrokerRequest& request) {
    return TestBroker::pageInOrder(items, request.number("pageNo", 1), request.number("pageSize", 20));
}

// The tasks cover distinct cases: finished, partly done, and a total of 0, for which progress
// cannot be had by division. The rewards are texts, with and without decimals.
Json piggyTasks() {
    return Json::array({{{"name", "Open your first demo order"}, {"finished", 1}, {"total", 1}, {"rewardAmount", "5.00"},
                         {"status", "FINISHED"}, {"url", "vexlin://qzr/app/main?tab=trade"}},
                        {{"name", TestBrokerPiggyBank::kOpenTaskName}, {"finished", 2}, {"total", 5},
                         {"rewardAmount", "12.50"}, {"status", "INIT"}, {"url", "vexlin://qzr/app/main?tab=trade"}},
                        {{"name", "Invite a friend"}, {"finished", 0}, {"total", 0}, {"rewardAmount", "20"},
                         {"status", "INIT"}, {"url", "vexlin://qzr/app/main?tab=trade"}}});
}

// Names run from Trader100 to Trader219; amounts climb from 10.00 to 59.00 and start over at every
// fiftieth notice.
Json piggyNotices() {
    Json notices = Json::array();
    for (int index = 0; index < TestBrokerPiggyBank::kNoticeCount; ++index) {
        notices.push_back({{"nickname", "Trader" + std::to_string(100 + index)},
                           {"amount", std::to_string(10 + index % 50) + ".00"}});
    }
    return notices;
}

// Newest first; the fifth newest took out of the bank what brings the
// records' sum to its balance.
Json piggyRecords() {
    // Has to stay below kRecordCount, as the record is overwritten by index after the loop.
    constexpr int kWithdrawalIndex = 4;
    Json records = Json::array();
    TestBrokerDecimal paidIn;
    for (int index = 0; index < TestBrokerPiggyBank::kRecordCount; ++index) {
        const std::string amount = std::to_string(1 + index % 9) + ".25";
        // The withdrawal's provisional amount (5.25) is left out of the sum. The 45 amounts total
        // 236.25, so 231.00 was paid in.
        if (index != kWithdrawalIndex) paidIn = paidIn + TestBrokerDecimal::orZero(amount);
        records.push_back({{"name", index % 2 == 0 ? "Demo trading profit" : "Task reward"},
                           {"amount", amount},
                           {"time", std::to_string(kPiggyFirstRecordMs - index * kPiggyDayMs)}});
    }
    // Filled in last because the amount depends on all other records.
    records[kWithdrawalIndex]["name"] = "Paid into your live account";
    // 128.50 - 231.00 gives "-102.50"; the minus sign marks money going out.
    records[kWithdrawalIndex]["amount"] = (TestBrokerDecimal::orZero(TestBrokerPiggyBank::kBalance) - paidIn).fixed(2);
    return records;
}

}  // namespace

void TestBrokerPiggyBank::serve(TestBroker& broker) {
    // The returned handler owns its data function but only refers to the broker, which must
    // outlive it. The data function does not run for a request without a user.
    const auto signedIn = [&broker](std::function<Json(const TestBrokerRequest&)> data) {
        return [&broker, data = std::move(data)](const TestBrokerRequest& request) {
            if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in");
            return TestBroker::envelope(200, "success", data(request));
        };
    };
    broker.on("GET", "/piggyBank/piggyBankInfo", signedIn([](const TestBrokerRequest&) { return Json{{"balance", kBalance}}; }));
    broker.on("GET", "/piggyBank/task", signedIn([](const TestBrokerRequest&) { return piggyTasks(); }));
    broker.on("GET", "/piggyBank/withdrawPost",
              signedIn([](const TestBrokerRequest& request) { return piggyPage(piggyNotices(), request); }));
    broker.on("GET", "/piggyBank/record",
              signedIn([](const TestBrokerRequest& request) { return piggyPage(piggyRecords(), request); }));
}
