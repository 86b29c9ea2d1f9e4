#pragma once

class TestBroker;

// The broker's trading statistics ("/trade/query/statistic"), worked out
// per trading account from its closed deals: the trade and profitable-trade
// counts, the closed profit and the lots (in the broker's fixed point), the
// account's leverage, a registration 128 days back and a trading cycle. A
// live account carries the user's entry in today's profit ranking; a demo
// account has none ("profitRankingInfo" left out). Without an account of
// the user's own named, only the registration is answered.
class TestBrokerStatistics {
public:
    static constexpr int kRegisterDays = 128;
    static constexpr int kLiveRanking = 7;

    TestBrokerStatistics() = delete;

    static void serve(TestBroker& broker);
};
