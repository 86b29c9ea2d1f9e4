#pragma once

class TestBroker;

// A user whose trade answers get lost on the way back: the broker makes the
// change, then hangs up without an answer, for the first market order, the
// first close and the first cancel of a pending order (each later one is
// answered as usual). The live account, funded and past its first deposit,
// holds one EURUSD position of 0.03 lots and one EURUSD buy limit.
class TestBrokerLostAnswers {
public:
    static constexpr const char* kEmail = "lost-answers@vexlin.test";
    static constexpr const char* kUserId = "20101";
    static constexpr const char* kAccountId = "L-20101";
    static constexpr long long kPositionOrderId = 7300001;
    static constexpr long long kPendingOrderId = 7300002;

    TestBrokerLostAnswers() = delete;

    // Adds the user; the broker calls it at every reset, after its trading state.
    static void script(TestBroker& broker);
};
