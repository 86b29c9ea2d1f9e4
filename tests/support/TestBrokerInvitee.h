#pragma once

#include <string>

class TestBroker;

// The invitee's side of the referral programme, for the signed-in user (402
// without one): "/activity/invite/redPackage" answers the user's invitee red
// packages, one in each of the statuses "INIT", "CAN_RECEIVE", "RECEIVED",
// "TIMEOUT", "INCOMPLETE" and "TO_USE", with short and long conditions, and
// "/redpackage/get" claims one that can be received (turning it
// "RECEIVED"), handing any other id on to the coupons it was serving. Each
// user's packages are kept until the next reset. The invitation rewards, as
// the front configuration "inviteReward" and the rules texts (served with
// Home's configuration) give them: 10 dollars of cashback for an invitee's
// identity verification and 5% of a first deposit.
class TestBrokerInvitee {
public:
    static constexpr const char* kKycReward = "10";
    static constexpr const char* kFirstDepositRate = "5%";
    static constexpr int kPackageCount = 6;
    // The id of the claimable package.
    static constexpr const char* kClaimableId = "IVP-2";

    static void serve(TestBroker& broker);
};
