#pragma once

#include <string>

class TestBroker;

// The invitee's side of the referral programme, for the signed-in user (402
// without one): "/activity/invite/redPackage" answers the user's invitee red
// packages, one in each of the statuses "INIT", "CAN_RECEIVE", "RECEIVED",
// "TIMEOUT", "INCOMPLETE" and "TO_USE", with short and long conditions, and
// "/redpackage/get" claims one that can be received (turning it
// "RECEIVED"), handing any other id on to the coupons it was serving. Each
// user's packages are kept until the next reset.
class TestBrokerInvitee {
public:
    static constexpr int kPackageCount = 6;
    // The id of the claimable package.
    static constexpr const char* kClaimableId = "IVP-2";

    static void serve(TestBroker& broker);
};
