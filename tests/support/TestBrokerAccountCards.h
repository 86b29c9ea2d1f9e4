#pragma once

class TestBroker;

// Users who each show one of the Me tab's account cards, signing in by
// e-mail with the sample password: no account, a demo account with days or
// hours left, expired demo accounts that may or may not be reopened, a live
// account with a cash bonus and its rules (who has deposited and may
// withdraw through either road), a live account that expires
// soon, and a live account in review beside a demo account. Their identity
// states cover a promised bonus and a rejection with and without a reason.
class TestBrokerAccountCards {
public:
    static constexpr const char* kNoAccountEmail = "cards-none@vexlin.test";
    static constexpr const char* kDemoDaysEmail = "cards-demo@vexlin.test";
    static constexpr const char* kDemoHoursEmail = "cards-demo-hours@vexlin.test";
    static constexpr const char* kDemoResetEmail = "cards-demo-reset@vexlin.test";
    static constexpr const char* kDemoEndedEmail = "cards-demo-ended@vexlin.test";
    static constexpr const char* kLiveEmail = "cards-live@vexlin.test";
    static constexpr const char* kLiveExpiringEmail = "cards-live-expiring@vexlin.test";
    static constexpr const char* kLiveInReviewEmail = "cards-review@vexlin.test";

    TestBrokerAccountCards() = delete;

    // Adds the users to the broker's accounts and trading state; the broker
    // calls it at every reset, after its own sample users.
    static void script(TestBroker& broker);
};
