#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TestBroker;

// The broker's account deletion. The status answers 552 (the checks may go
// on), or 200 "SUBMIT" while a review request of the user waits; a test may
// script any other answer. "/user/auth/destruction" with "DEMO" checks the
// SMS code sent to the user's phone and deletes the user at once: its
// sign-in, tokens and trading accounts are gone, no other user's. A user who
// holds a live account is refused a "DEMO" deletion. "LIVE" stores the
// request for review (551 while one waits) and deletes nothing.
//
// Users for each road, signing in by e-mail with the sample password, each
// with a phone for the code: demo only, no trading account, live with an
// open position, live with balance 20, credit 30 and a cash bonus of 10 at risk (10 left), live with 25.01 available, live under review beside a demo, and live
// with a request already waiting.
class TestBrokerAccountDeletion {
public:
    static constexpr const char* kDemoOnlyEmail = "delete-demo@vexlin.test";
    static constexpr const char* kNoAccountEmail = "delete-none@vexlin.test";
    static constexpr const char* kLivePositionEmail = "delete-position@vexlin.test";
    static constexpr const char* kLiveSmallEmail = "delete-small@vexlin.test";
    static constexpr const char* kLiveOverEmail = "delete-over@vexlin.test";
    static constexpr const char* kReviewBesideDemoEmail = "delete-review@vexlin.test";
    static constexpr const char* kWaitingEmail = "delete-waiting@vexlin.test";
    static constexpr const char* kDemoOnlyUserId = "42001";
    static constexpr const char* kNoAccountUserId = "42002";
    static constexpr const char* kLivePositionUserId = "42003";
    static constexpr const char* kLiveSmallUserId = "42004";
    static constexpr const char* kLiveOverUserId = "42005";
    static constexpr const char* kReviewBesideDemoUserId = "42006";
    static constexpr const char* kWaitingUserId = "42007";
    static constexpr int64_t kCodeChecksMayGoOn = 552;
    static constexpr int64_t kCodeInReview = 551;
    static constexpr int64_t kCodeRefused = 400;

    // A request sent for review, as it came.
    struct Review {
        std::string userId;
        nlohmann::ordered_json parameters;
    };
    struct StatusAnswer {
        int64_t code = kCodeChecksMayGoOn;
        std::string msg = "success";
        nlohmann::ordered_json data;
    };

    // Adds the users and registers the endpoints, with no review stored but
    // the waiting user's; the broker calls it at every reset.
    void serve(TestBroker& broker);

    const std::vector<Review>& reviews() const { return reviews_; }
    // The status the user gets from now on, in place of the broker's own.
    void setStatusAnswer(const std::string& userId, StatusAnswer answer) { statusAnswers_[userId] = std::move(answer); }
    // Every "DEMO" deletion is refused with this code and message from now on.
    void refuseDeletions(int64_t code, std::string msg) { refusal_ = {code, std::move(msg)}; }

private:
    void addUsers(TestBroker& broker);
    StatusAnswer statusOf(const std::string& userId) const;
    bool waits(const std::string& userId) const;

    std::vector<Review> reviews_;
    std::map<std::string, StatusAnswer> statusAnswers_;
    std::optional<std::pair<int64_t, std::string>> refusal_;
};
