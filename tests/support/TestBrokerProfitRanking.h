#pragma once

#include <cstdint>
#include <string>

class TestBroker;

// The daily profit ranking's pop-up record ("/follow/master/profitRankingPopup")
// for the signed-in user (402 without one): two users who signed in by
// e-mail with the sample password made yesterday's ranking (third, a
// profit of 1250.50, a reward of 5), one whose record carries no
// "identifier" and one whose record carries the server's own; every other
// user is not in the ranking.
//
// The leaderboard's daily ranking: the last seven days ("profitRankingDate",
// today first, labelled "MM/dd"), and each day's 45 entries by "pageNum"
// and "pageSize" ("profitRankingList", 402 signed out), their names changing
// with the day, rewards for the first ten places, profits falling with the
// place, and the signed-in user's own place (seventh today with a profit of
// 356.40, a place lower each day back), which is also that place's row.
class TestBrokerProfitRanking {
public:
    static constexpr int64_t kRankingDays = 7;
    static constexpr int64_t kRankingEntries = 45;
    static constexpr int64_t kOwnRank = 7;

    static constexpr const char* kRankedUserId = "40101";
    static constexpr const char* kRankedEmail = "ranked@vexlin.test";
    static constexpr const char* kKeyedUserId = "40102";
    static constexpr const char* kKeyedEmail = "ranked-keyed@vexlin.test";
    static constexpr const char* kKeyedIdentifier = "PROFIT-RANKING-40102-YESTERDAY";

    // Yesterday in UTC as "MMdd", the ranking day of the records.
    static std::string rankingDay();

    static void serve(TestBroker& broker);
};
