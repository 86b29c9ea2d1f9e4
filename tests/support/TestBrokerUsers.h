#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

class TestBroker;
struct TestBrokerRequest;

// The broker's accounts and sessions: users who sign in by phone, e-mail or
// an outside provider, the verification codes it "sends", the tokens it has
// issued, and the endpoints of the signed-in user (record, VIP state,
// copy-trading state, unread flags, the welcome bonus). A request to a
// signed-in endpoint whose "Authorization" is not "Bearer " and an issued
// token is answered 402, as the broker answers an expired sign-in.
class TestBrokerUsers {
public:
    // The sample users' ids.
    static constexpr const char* kSampleUserId = "10001";
    static constexpr const char* kOtherUserId = "10002";
    // The sample users' sign-in details.
    static constexpr const char* kSampleMobile = "44-7700900123";
    static constexpr const char* kSampleEmail = "sample@vexlin.test";
    static constexpr const char* kOtherEmail = "second@vexlin.test";
    static constexpr const char* kSamplePassword = "Vexlin2026";
    // A user who signs in by phone and has no e-mail address yet.
    static constexpr const char* kPhoneOnlyUserId = "40001";
    static constexpr const char* kPhoneOnlyMobile = "44-7700900456";

    // A code asked again for one destination within this time is refused.
    static constexpr int64_t kResendWaitMs = 60'000;
    // A code older than this no longer verifies.
    static constexpr int64_t kCodeLifetimeMs = 600'000;

    using CodeObserver = std::function<void(const std::string& dest, const std::string& code)>;

    // What "/user/vip" answers for a user: a trial ends trialLeftMs after
    // the moment it is asked.
    struct Vip {
        bool vip = false;
        bool trial = false;
        int64_t trialLeftMs = 0;
    };

    // Registers the endpoints on broker, with the sample users only; called by
    // the broker at every reset. The code observer stays.
    void serve(TestBroker& broker);
    // A new token signed in as userId, as a sign-in would give.
    std::string issueToken(const std::string& userId = kSampleUserId);
    // One more user who signs in by e-mail; it stays until the next reset.
    // An id already taken throws std::logic_error.
    void addUser(const std::string& id, const std::string& nickname, const std::string& email,
                 const std::string& password);
    // Ends every session of the token: later requests with it get 402.
    void revokeToken(const std::string& token);
    // The user a request is signed in as; empty when its token is unknown.
    std::string signedInUser(const TestBrokerRequest& request) const;

    // The last code sent to dest (as the client trimmed it); none when none was sent.
    std::optional<std::string> sentCode(const std::string& dest) const;
    // Every code held so far counts as expired.
    void expireCodes();
    // 0 when code is the last one sent to dest and still fresh; else 630
    // (no such code) or 631 (expired).
    int64_t checkCode(const std::string& dest, const std::string& code) const;
    // The e-mail address of the user; empty when there is none.
    std::string emailOf(const std::string& userId) const;
    // The language code the user's profile last saved; empty when none was saved.
    std::string localeOf(const std::string& userId) const;
    // The login password the user signs in with now.
    std::string passwordOf(const std::string& userId) const;
    // The user's VIP state from now on; users not given one are no VIP.
    void setVip(const std::string& userId, Vip vip) { vips_[userId] = vip; }
    // Gives the user this e-mail address (the profile's e-mail change).
    void setEmailOf(const std::string& userId, const std::string& email);
    // Gives the user this phone number, as "44-7700900789".
    void setMobileOf(const std::string& userId, const std::string& mobile);
    // The user's phone number; empty when there is none.
    std::string mobileOf(const std::string& userId) const;
    // The user is gone: no sign-in finds it and every token it held gets 402.
    // Nothing of any other user changes.
    void removeUser(const std::string& userId);
    // The name the user shows under; empty for a user the broker does not know.
    std::string nicknameOf(const std::string& userId) const;
    // Whether the user has made a first deposit: the welcome bonus, the user
    // tag and the withdrawal area all answer this one record, and a user who
    // has gets no first-deposit offer. The sample user has; no other user
    // has unless marked.
    void setFirstDepositDone(const std::string& userId, bool done);
    bool hasFirstDepositDone(const std::string& userId) const { return firstDepositDone_.contains(userId); }
    // The name the user's verified identity carries, which the user record
    // answers (forms that pay out only to the holder show it). The sample
    // users are "Sam Sample"; other users have none unless given one.
    void setVerifiedName(const std::string& userId, const std::string& name) { verifiedNames_[userId] = name; }
    // The id of the user with this phone or e-mail; empty when there is none.
    std::string userIdFor(const std::string& mobileOrEmail) const;
    // The invitation code the user registered with; empty when none was given.
    std::string registeredInvitation(const std::string& userId) const;
    // Told of every code sent: run alone, the broker prints it in place of the SMS or e-mail.
    void setCodeObserver(CodeObserver observer) { codeObserver_ = std::move(observer); }

private:
    struct User {
        std::string id;
        std::string nickname;
        std::string mobile;
        std::string email;
        std::string password;
        std::string invitation;
        std::string profilePhoto;
        std::string locale;
    };
    struct SentCode {
        std::string code;
        int64_t sentAtMs = 0;
    };

    void addSampleUsers();
    void serveSignIn(TestBroker& broker);
    void serveCodes(TestBroker& broker);
    void serveRegistration(TestBroker& broker);
    void serveSignedInEndpoints(TestBroker& broker);

    // The user named by the request's "mobile", else its "email"; nullptr when none.
    User* accountOf(const TestBrokerRequest& request);
    // 0 when the request's code is the one sent to dest and still fresh, else 630 or 631.
    int64_t codeProblem(const std::string& dest, const TestBrokerRequest& request) const;
    std::string sendCode(const std::string& dest);
    nlohmann::ordered_json vipOf(const std::string& userId) const;
    User& createUser(const std::string& mobile, const std::string& email);

    std::map<std::string, User> users_;                    // id -> user
    std::map<std::string, Vip> vips_;                      // id -> VIP state
    std::map<std::string, SentCode> codes_;                // destination -> last code
    std::map<std::string, std::string> providerAccounts_;  // provider and token -> user id
    std::map<std::string, std::string> tokens_;            // token -> user id
    std::set<std::string> firstDepositDone_;               // ids of users who have deposited
    std::map<std::string, std::string> verifiedNames_;     // user id to the name of its verified identity
    int64_t issued_ = 0;
    int64_t codesSent_ = 0;
    int64_t nextUserId_ = 0;
    CodeObserver codeObserver_;
};
