#pragma once

class TestBroker;

// The broker's master rankings and the sample user's way to master status:
// the weekly and monthly ranking ("masterRankingList" WEEK or MONTH, the
// current week's and month's bounds in milliseconds, 15 masters best first,
// rates as numbers and as texts such as "12.50", one without a rate and one
// without days), the user's progress in this week and month
// ("masterAlternativeProgress": [week, month], conditions met, just met and
// missing), his past periods as a master with their final ranks
// ("beMasterHistory": 23 weeks, 4 months). The award ("masterEject": third
// of the week) goes to a user of its own, who signs in by e-mail with the
// sample password; every other user holds none.
class TestBrokerMasterRanking {
public:
    static constexpr int kWeeklyRecords = 23;
    static constexpr int kMonthlyRecords = 4;
    static constexpr const char* kAwardUserId = "40103";
    static constexpr const char* kAwardEmail = "master-award@vexlin.test";

    static void serve(TestBroker& broker);
    // This week's bounds (Monday 00:00 UTC to Sunday 23:59:59.999) and this
    // month's, in milliseconds since 1970.
    static long long weekStartMs();
    static long long monthStartMs();
};
