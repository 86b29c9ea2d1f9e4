#pragma once

#include <string>

class TestBroker;

// The broker's referral programme as far as share cards need it: GET
// "/activity/invite/inviterData" answers the signed-in user's inviter
// summary, whose invitation link is an https page on the broker's own host
// and port carrying the user's invite code; 402 without a signed-in user.
class TestBrokerInvite {
public:
    // The invite code of a user: "VX" and the user's id.
    static std::string inviteCodeOf(const std::string& userId);
    // The invitation link the summary of that user carries.
    static std::string inviteAddressOf(const TestBroker& broker, const std::string& userId);

    static void serve(TestBroker& broker);
};
