/*
 * Serves the profit ranking: a popup record for the user, the list of selectable days, and the
 * paged ranking of one day. Rows are not stored but calculated from the place and the number of
 * days back, so separate requests for the same row agree as long as the UTC day does not change.
 * The user's own row comes from the same formula and takes its place in the list, which keeps both
 * in step. Two extra users are added while the routes are set up, because the popup's answer
 * depends on who asks.
 */
#include "support/TestBrokerProfitRanking.h"

#include "support/TestBroker.h"
#include "support/TestBrokerMasters.h"
#include "support/TestBrokerRequest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRankingNames[] = {"Lena Gold", "Omar Pips", "Sara Swing", "Tom Trend", "Ivy Scalp",
                                         "Max Margin", "Nora Bull", "Ken Hedge", "Uma Candle"};

// "MM/dd" of the day that many days before today (UTC).
std::string rankingDayLabel(int64_t daysAgo) {
    // Flooring to days drops the time, so the label changes at midnight UTC, whatever the
    // machine's time zone.
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) - std::chrono::days(daysAgo);
    const std::chrono::year_month_day date(day);
    char text[8];
    std::snprintf(text, sizeof text, "%02u/%02u", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// A day's profits fall by a step a place, and every day back starts a little
// lower; the seventh place of today is the signed-in user's 356.40.
constexpr int64_t kPlaceStepCents = 700;
// With the own place at 7, the top value is 35640 + 4900 = 40540 cents. First place today has
// 40540 - 700 = 39840, or 398.40; the eighth place of yesterday has 40540 - 5600 - 131 = 34809, or
// 348.09.
constexpr int64_t kDayStepCents = 131;
constexpr int64_t kTopProfitCents = 35640 + TestBrokerProfitRanking::kOwnRank * kPlaceStepCents;

// Whole dollars and cents as a decimal text.
std::string rankingMoney(int64_t cents) {
    // Meant for zero and above, since a negative amount would carry its sign into both parts. The
    // padding matters: 34809 becomes "348.09", not "348.9".
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

// The reward of a place: 100, 50 and 20 dollars for the medals, 5 down to
// the tenth place, nothing below.
std::string rankingReward(int rank) {
    if (rank == 1) return "100";
    if (rank == 2) return "50";
    if (rank == 3) return "20";
    return rank <= 10 ? "5" : "0";
}

// Entry rank (1-based) of the ranking that many days back; the names
// change with the day, so that two days never look alike.
Json rankingEntry(int64_t daysAgo, int rank, const TestBroker& broker) {
    const std::size_t names = std::size(kRankingNames);
    // First place is "Omar Pips 1" today and "Sara Swing 1" yesterday. The appended place keeps
    // names distinct within a day, though the nine names repeat.
    const std::string name = std::string(kRankingNames[(static_cast<std::size_t>(rank) + static_cast<std::size_t>(daysAgo)) % names]) +
                             " " + std::to_string(rank);
    // The remainders vary the figures within fixed bounds: closeCount stays between 11 and 40,
    // photos between M-101 and M-106, volumes between 12.5 and 18.5. Place 7 gets 33, M-102 and
    // 12.5.
    return {{"closeCount", 40 - rank % 30},
            {"date", rankingDayLabel(daysAgo)},
            {"nickname", name},
            {"profilePhoto", broker.url(TestBrokerMasters::photoPath("M-10" + std::to_string(1 + rank % 6)))},
            {"profit", rankingMoney(kTopProfitCents - rank * kPlaceStepCents - daysAgo * kDayStepCents)},
            {"ranking", std::to_string(rank)},
            {"reward", rankingReward(rank)},
            {"tradeVolume", std::to_string(12 + rank % 7) + ".5"},
            {"userId", 50000 + rank}};
}

}  // namespace

std::string TestBrokerProfitRanking::rankingDay() {
    // Yesterday in UTC, written without the slash of the list's labels: on 1 March of a common
    // year this gives "0228".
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
        // Other signed-in users still get a record, with the date and inRankingList false but
        // without figures.
        const bool ranked = userId == kRankedUserId || userId == kKeyedUserId;
        Json record{{"date", rankingDay()}, {"inRankingList", ranked}};
        if (ranked) {
            // Fixed texts, not taken from rankingEntry, so they need not match the row of third
            // place.
            record["profit"] = "1250.50";
            record["ranking"] = "3";
            record["reward"] = "5";
        }
        if (userId == kKeyedUserId) record["identifier"] = kKeyedIdentifier;
        return TestBroker::envelope(200, "success", record);
    });
    broker.on("GET", "/follow/master/profitRankingDate", [](const TestBrokerRequest&) {
        Json days = Json::array();
        // Counts from 0 for today, the same range that the list route accepts.
        for (int64_t daysAgo = 0; daysAgo < kRankingDays; ++daysAgo) {
            days.push_back({{"daysAgo", daysAgo}, {"time", rankingDayLabel(daysAgo)}});
        }
        return TestBroker::envelope(200, "success", days);
    });
    broker.on("GET", "/follow/master/profitRankingList", [&broker](const TestBrokerRequest& request) {
        const std::string userId = broker.users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
        const int64_t daysAgo = request.number("daysAgo", 0);
        if (daysAgo < 0 || daysAgo >= kRankingDays) return TestBroker::envelope(400, "daysAgo out of range");
        // Raising both to at least 1 keeps the first index from going negative: page 0 of 20 would
        // otherwise start at -20.
        const int64_t pageNum = std::max<int64_t>(1, request.number("pageNum", 1));
        const int64_t pageSize = std::max<int64_t>(1, request.number("pageSize", 20));
        // The user's own place is one of the list's rows, with the same figures.
        const int64_t ownRank = kOwnRank + daysAgo;
        // The own place slips by one for each day back: 7 today, 8 yesterday.
        Json own = rankingEntry(daysAgo, static_cast<int>(ownRank), broker);
        own["nickname"] = "User " + userId;
        // Rows carry the id as a number. stoll throws on text that does not start with one, so
        // user ids here have to be numeric.
        own["userId"] = std::stoll(userId);
        Json page = Json::array();
        // at counts from 0 and places from 1: page 2 of 20 runs from 20 to 39, which are places 21
        // to 40. A page past the end stays empty.
        for (int64_t at = (pageNum - 1) * pageSize; at < std::min<int64_t>(kRankingEntries, pageNum * pageSize); ++at) {
            page.push_back(at + 1 == ownRank ? own : rankingEntry(daysAgo, static_cast<int>(at + 1), broker));
        }
        // The own row comes with every page, even when its place lies on another one. A page that
        // ends exactly at the last entry reports no next page.
        return TestBroker::envelope(200, "success",
                                    Json{{"currentUserProfitInfo", own},
                                         {"profitRankingList", page},
                                         {"haveNext", pageNum * pageSize < kRankingEntries}});
    });
}
