#pragma once

#include <cstdint>
#include <map>
#include <string>

class TestBroker;
struct TestBrokerRequest;

// The broker's accounts and sessions: sample users, the tokens it has
// issued, and the endpoints of the signed-in user (record, VIP state,
// copy-trading state, unread flags, the welcome bonus). A request to a
// signed-in endpoint whose "Authorization" is not "Bearer " and an issued
// token is answered 402, as the broker answers an expired sign-in.
// Sign-in screens are not here yet: tests issue tokens with issueToken().
class TestBrokerUsers {
public:
    // The sample users' ids.
    static constexpr const char* kSampleUserId = "10001";
    static constexpr const char* kOtherUserId = "10002";

    // Registers the endpoints on broker; called by the broker at every reset.
    void serve(TestBroker& broker);
    // A new token signed in as userId, as a sign-in would give.
    std::string issueToken(const std::string& userId = kSampleUserId);
    // Ends every session of the token: later requests with it get 402.
    void revokeToken(const std::string& token);
    // The user a request is signed in as; empty when its token is unknown.
    std::string signedInUser(const TestBrokerRequest& request) const;

private:
    std::map<std::string, std::string> tokens_;  // token -> user id
    int64_t issued_ = 0;
};
