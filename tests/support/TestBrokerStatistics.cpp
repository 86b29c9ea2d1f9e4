#include "support/TestBrokerStatistics.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerTrading.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kStatisticsDayMs = 24LL * 60 * 60 * 1000;

int64_t statisticsNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const TestBrokerTrading::Account* statisticsAccount(TestBroker& broker, const std::string& userId,
                                                    const TestBrokerRequest& request) {
    const std::string accountId = request.parameter("accountId").value_or("");
    if (accountId.empty()) return nullptr;
    for (const auto& account : broker.trading().user(userId).accounts) {
        if (account.accountId == accountId) return &account;
    }
    return nullptr;
}

// The closed profit counts each deal's swap, as History's rows show it;
// the trading cycle is how long the deals were held, on average, in seconds.
Json statisticsOf(const TestBrokerTrading::Account& account, int64_t registerTime) {
    TestBrokerDecimal profit = TestBrokerDecimal::orZero("0");
    TestBrokerDecimal lots = TestBrokerDecimal::orZero("0");
    int64_t profitable = 0;
    int64_t heldMs = 0;
    for (const auto& deal : account.deals) {
        const TestBrokerDecimal dealProfit = TestBrokerDecimal::orZero(deal.profit);
        profit = profit + dealProfit + TestBrokerDecimal::orZero(deal.storage);
        lots = lots + TestBrokerDecimal::orZero(deal.volume);
        if (dealProfit > TestBrokerDecimal::orZero("0")) ++profitable;
        heldMs += std::max<int64_t>(0, TestBrokerTrading::closeTimeOf(deal) - TestBrokerTrading::openTimeOf(deal));
    }
    const bool traded = !account.deals.empty();
    const int64_t cycleSeconds = traded ? heldMs / static_cast<int64_t>(account.deals.size()) / 1000 : 0;
    return Json{{"closeProfitLoss", profit.text()},
                {"firstProfitTime", profitable > 0 ? registerTime + 3 * kStatisticsDayMs : 0},
                {"leverage", account.leverage},
                {"openVolume", lots.text()},
                {"profitTradeCount", std::to_string(profitable)},
                {"tradeCount", std::to_string(account.deals.size())},
                {"tradeCycle", cycleSeconds}};
}

Json rankingEntry(const std::string& userId) {
    return Json{{"closeCount", 12},
                {"date", statisticsNowMs()},
                {"integral", 340},
                {"nickname", "Sample"},
                {"profilePhoto", ""},
                {"profit", "356.40"},
                {"ranking", TestBrokerStatistics::kLiveRanking},
                {"userId", std::strtoll(userId.c_str(), nullptr, 10)},
                {"tradeVolume", 3.5}};
}

}  // namespace

void TestBrokerStatistics::serve(TestBroker& broker) {
    broker.on("GET", "/trade/query/statistic", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const int64_t registerTime = statisticsNowMs() - kRegisterDays * kStatisticsDayMs;
        Json data{{"registerDay", kRegisterDays}, {"registerTime", registerTime}};
        if (const auto* account = statisticsAccount(broker, userId, request)) {
            data.update(statisticsOf(*account, registerTime));
            if (account->accountType == "LIVE") data["profitRankingInfo"] = rankingEntry(userId);
        }
        return TestBroker::envelope(200, "success", std::move(data));
    });
}
