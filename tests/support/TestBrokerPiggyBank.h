#pragma once

class TestBroker;

// The piggy bank of every signed-in user: the balance "128.50", three tasks
// (one finished, one at 2 of 5 steps, one without steps), 120 withdrawal
// notices and 45 records, both paged by "pageNo" and "pageSize"; 402
// without a signed-in user.
class TestBrokerPiggyBank {
public:
    static constexpr const char* kBalance = "128.50";
    static constexpr int kNoticeCount = 120;
    static constexpr int kRecordCount = 45;
    static constexpr const char* kOpenTaskName = "Trade 5 days in a row";

    static void serve(TestBroker& broker);
};
