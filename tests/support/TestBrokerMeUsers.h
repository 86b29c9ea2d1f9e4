#pragma once

class TestBroker;

// Users for the Me tab's notices and badges, signing in by e-mail with the
// sample password: a VIP with a trusted live account, two on a VIP trial
// (two days and half a day left) with a demo account, and a live account
// that expires in five days, also trusted.
class TestBrokerMeUsers {
public:
    static constexpr const char* kVipEmail = "me-vip@vexlin.test";
    static constexpr const char* kTrialDaysEmail = "me-trial-days@vexlin.test";
    static constexpr const char* kTrialHoursEmail = "me-trial-hours@vexlin.test";
    static constexpr const char* kLiveFiveDaysEmail = "me-live-five-days@vexlin.test";

    TestBrokerMeUsers() = delete;

    // Adds the users to the broker's accounts and trading state; the broker
    // calls it at every reset, after its own sample users.
    static void script(TestBroker& broker);
};
