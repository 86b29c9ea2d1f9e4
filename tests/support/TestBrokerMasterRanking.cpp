/*
 * Answers four GET requests about master rankings from a fixed table and the system clock. Two
 * helpers find the start of the current week and month in UTC milliseconds, and a period's end is
 * the next period's start minus one. The list builders turn those bounds and sample figures into
 * JSON at request time, and the handlers registered by serve check the period or the sign-in
 * before wrapping the result in an envelope. Nothing is stored here between requests, but handlers
 * keep a reference to the broker, so it must outlive them.
 */
#include "support/TestBrokerMasterRanking.h"

#include "support/TestBroker.h"
#include "support/TestBrokerMasters.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kRankingDayMs = 24LL * 60 * 60 * 1000;
constexpr int64_t kRankingWeekMs = 7 * kRankingDayMs;

// Rates and days are Json rather than text so that a row can hold "12.50", 38.25 or null, and the
// value goes out in the type written in the table.
struct RankedMaster {
    const char* userId;
    const char* nickname;
    Json weekRate;   // null: sent without a rate
    Json monthRate;
    Json masterDays;  // null: sent without days
};

// Nothing sorts these rows: the answer keeps the order written here, so a new row has to be put
// where its weekly rate belongs. The size must match the rows, as unfilled elements would have a
// null userId.
std::array<RankedMaster, 15> rankedMasters() {
    return {{
        {"M-106", "Momentum Max", "55.00", "72.5", "18"},
        {"M-101", "Aurora Trades", 38.25, "61.80", "132"},
        {"M-204", "Iron Candle", "31", 48.9, "301"},
        {"M-234", "Euro Eve", "29.10", "44.4", "280"},
        {"M-223", "Coin Keeper", 26.6, "41", "260"},
        {"M-213", "Early Bird", "22.40", "25.0", "64"},
        {"M-104", "Gold Bug", "21.1", "33.40", "210"},
        {"M-232", "Patient Pat", "18.80", 20.2, "70"},
        {"M-214", "Gold Rush", "17.35", "36.2", "220"},
        {"M-201", "Blue Harbor", "14.2", "19.8", nullptr},
        {"M-225", "Bullion Ann", "13.30", "16.4", "51"},
        {"M-102", "Steady Hands", "12.50", "20.1", "45"},
        {"M-221", "Index Ian", 11.9, "15.10", "33"},
        {"10001", "Trader 10001", "5.5", "11.25", "60"},
        {"M-206", "Crude Pilot", nullptr, nullptr, "40"},
    }};
}

int64_t rankingNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Cuts the time to a UTC day, then swaps the day of the month for 1. A moment on 2026-12-20 gives
// 1796083200000, which is 2026-12-01 00:00.
int64_t rankingMonthStartOf(int64_t ms) {
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>{std::chrono::milliseconds{ms}});
    const std::chrono::year_month_day date{day};
    const std::chrono::sys_days first{date.year() / date.month() / 1};
    return std::chrono::duration_cast<std::chrono::milliseconds>(first.time_since_epoch()).count();
}

// Adds the month to a year and month pair, so December carries into the next year: 2026/12 becomes
// 2027/1. Adding a fixed number of days would miss, since months differ in length.
int64_t rankingNextMonthStartOf(int64_t ms) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>{std::chrono::milliseconds{rankingMonthStartOf(ms)}})};
    const std::chrono::sys_days next{(date.year() / date.month() + std::chrono::months{1}) / 1};
    return std::chrono::duration_cast<std::chrono::milliseconds>(next.time_since_epoch()).count();
}

Json rankingList(bool month, const TestBroker& broker) {
    Json list = Json::array();
    for (const RankedMaster& master : rankedMasters()) {
        Json entry = {{"userId", master.userId},
                      {"nickname", master.nickname},
                      {"profilePhoto", broker.url(TestBrokerMasters::photoPath(master.userId))}};
        const Json& rate = month ? master.monthRate : master.weekRate;
        // A null rate leaves the key out of the entry instead of sending a JSON null; masterDays
        // below follows the same rule.
        if (!rate.is_null()) entry["profitPercent"] = rate;
        if (!master.masterDays.is_null()) entry["masterDays"] = master.masterDays;
        list.push_back(std::move(entry));
    }
    return list;
}

// One past period of the user as a master: its bounds and final rank.
Json rankingPastPeriod(int64_t start, int64_t end, int index) {
    // The index alone sets the figures, so a record keeps them from one request to the next. Index
    // 3 gives 15 closes, volume "6.50", rate "11.25", profit "179.40" and rank 1 + 15 % 14 = 2;
    // ranks stay within 1 to 14.
    return {{"startTime", std::to_string(start)},
            {"endTime", std::to_string(end)},
            {"closeCount", 12 + index % 7},
            {"surplusCloseCount", 0},
            {"volume", std::to_string(3 + index % 4) + ".50"},
            {"surplusVolume", "0"},
            {"profitRate", std::to_string(8 + index % 9) + ".25"},
            {"surplusProfitRate", "0"},
            {"profitLoss", std::to_string(140 + index * 13) + ".40"},
            {"surplusProfitLoss", "0"},
            {"finalRanking", 1 + (index * 5) % 14}};
}

Json rankingHistory(bool month) {
    Json list = Json::array();
    if (month) {
        int64_t end = rankingMonthStartOf(rankingNowMs());
        for (int index = 0; index < TestBrokerMasterRanking::kMonthlyRecords; ++index) {
            // One millisecond before a month's start lies in the month before, so this steps back
            // a calendar month whatever its length: from 1 December to 1 November. The list runs
            // from newest to oldest and leaves out the unfinished month.
            const int64_t start = rankingMonthStartOf(end - 1);
            list.push_back(rankingPastPeriod(start, end - 1, index));
            end = start;
        }
        return list;
    }
    const int64_t thisWeek = TestBrokerMasterRanking::weekStartMs();
    for (int index = 0; index < TestBrokerMasterRanking::kWeeklyRecords; ++index) {
        // Index 0 is the week that ended just before this Monday, and higher indexes go further
        // back.
        const int64_t start = thisWeek - (index + 1) * kRankingWeekMs;
        list.push_back(rankingPastPeriod(start, start + kRankingWeekMs - 1, index));
    }
    return list;
}

// This week's progress: orders and lots met, the rate just met, profit
// still missing; this month's: orders missing, lots met, rate and profit missing.
Json rankingProgress() {
    const int64_t week = TestBrokerMasterRanking::weekStartMs();
    const int64_t month = TestBrokerMasterRanking::monthStartMs();
    // Value and surplus add up to the target: 14 closes with -4 mean 10 needed and passed, 31 with
    // 9 mean 40 needed. A positive surplus is what is still missing.
    return Json::array({
        {{"startTime", std::to_string(week)},
         {"endTime", std::to_string(week + kRankingWeekMs - 1)},
         {"closeCount", 14},
         {"surplusCloseCount", -4},
         {"volume", "2.500"},
         {"surplusVolume", "0"},
         {"profitRate", "10.00"},
         {"surplusProfitRate", "0"},
         {"profitLoss", "120.40"},
         {"surplusProfitLoss", "79.60"}},
        {{"startTime", std::to_string(month)},
         {"endTime", std::to_string(rankingNextMonthStartOf(month) - 1)},
         {"closeCount", 31},
         {"surplusCloseCount", 9},
         {"volume", "12.75"},
         {"surplusVolume", "-2.25"},
         {"profitRate", "11.25"},
         {"surplusProfitRate", "3.75"},
         {"profitLoss", "480.00"},
         {"surplusProfitLoss", "520.00"}},
    });
}

}  // namespace

long long TestBrokerMasterRanking::weekStartMs() {
    const int64_t now = rankingNowMs();
    // Whole days since 1970. Day 20807, 2026-12-20, gives (20807 + 3) % 7 = 6, a Sunday, so the
    // week starts at day 20801, 2026-12-14.
    const int64_t day = now / kRankingDayMs;
    // 1970-01-01 was a Thursday: days since the last Monday.
    const int64_t sinceMonday = (day + 3) % 7;
    return (day - sinceMonday) * kRankingDayMs;
}

long long TestBrokerMasterRanking::monthStartMs() { return rankingMonthStartOf(rankingNowMs()); }

void TestBrokerMasterRanking::serve(TestBroker& broker) {
    broker.on("GET", "/follow/master/masterRankingList", [&broker](const TestBrokerRequest& request) {
        const std::string period = request.parameter("rankingRequest").value_or("");
        if (period != "WEEK" && period != "MONTH") return TestBroker::envelope(400, "rankingRequest must be WEEK or MONTH");
        const bool month = period == "MONTH";
        const int64_t start = month ? monthStartMs() : weekStartMs();
        const int64_t end = month ? rankingNextMonthStartOf(start) - 1 : start + kRankingWeekMs - 1;
        // The bounds go out as numbers here, while the other endpoints below send theirs as
        // decimal text.
        return TestBroker::envelope(
            200, "success", Json{{"startTime", start}, {"endTime", end}, {"rankingList", rankingList(month, broker)}});
    });
    broker.on("GET", "/follow/master/masterAlternativeProgress", [&broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in again");
        return TestBroker::envelope(200, "success", rankingProgress());
    });
    broker.on("GET", "/follow/master/beMasterHistory", [&broker](const TestBrokerRequest& request) {
        if (broker.users().signedInUser(request).empty()) return TestBroker::envelope(402, "Please sign in again");
        const std::string period = request.parameter("masterType").value_or("");
        if (period != "WEEK" && period != "MONTH") return TestBroker::envelope(400, "masterType must be WEEK or MONTH");
        const Json all = rankingHistory(period == "MONTH");
        // Page and size are raised to at least 1, since a smaller page would make the start index
        // negative and the cast below would turn it into a huge one.
        const int64_t pageNum = std::max<int64_t>(1, request.number("pageNum", 1));
        const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", 20));
        const auto total = static_cast<int64_t>(all.size());
        Json page = Json::array();
        // With 23 weeks, page 2 of 20 copies records 20 to 22 and reports no further page, as 40 <
        // 23 is false. A page past the end comes back empty.
        for (int64_t at = (pageNum - 1) * pageSize; at < std::min(total, pageNum * pageSize); ++at) {
            page.push_back(all[static_cast<std::size_t>(at)]);
        }
        return TestBroker::envelope(200, "success", TestBroker::paged(std::move(page), pageNum * pageSize < total));
    });
    broker.users().addUser(kAwardUserId, "Max Master", kAwardEmail, TestBrokerUsers::kSamplePassword);
    broker.on("GET", "/follow/master/masterEject", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const int64_t week = weekStartMs();
        const int64_t month = monthStartMs();
        // A rank of 0 stands for no award; the period bounds are sent either way.
        return TestBroker::envelope(200, "success",
                                    Json{{"weekRanking", userId == kAwardUserId ? 3 : 0},
                                         {"weekStartTime", std::to_string(week)},
                                         {"weekEndTime", std::to_string(week + kRankingWeekMs - 1)},
                                         {"monthRanking", 0},
                                         {"monthStartTime", std::to_string(month)},
                                         {"monthEndTime", std::to_string(rankingNextMonthStartOf(month) - 1)},
                                         {"volume", "5"}});
    });
}
