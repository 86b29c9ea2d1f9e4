#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

class TestBroker;

// The broker's watch rewards and quiz of the room on air. Each signed-in
// user's watched time there grows by 30 s with every "HEARTBEAT" report;
// the sample user starts at 450 s, the quiz user (live-quiz@vexlin.test) at
// 1,200 s. The room has three milestones, 5 and 10 minutes of watching and
// the quiz at 20, each claimable once reached ("/live/receiveWatchReward"
// refuses one not reached or claimed, and the quiz milestone, which the quiz
// earns). Its quiz has three questions; "/live/questionList" tells the
// correct option, its explanation and the user's choice only once the user
// has submitted, and "/live/submitAnswer" grades one submission per user
// (refusing one before 20 minutes were watched) with the cash back and the
// count of correct answers. Other records have no milestones and no quiz.
class TestBrokerLiveRewards {
public:
    static constexpr const char* kQuizUserId = "40100";
    static constexpr const char* kQuizUserEmail = "live-quiz@vexlin.test";
    static constexpr int64_t kSampleWatchedSeconds = 450;
    static constexpr int64_t kQuizWatchedSeconds = 1200;
    static constexpr int64_t kHeartbeatSeconds = 30;
    // The quiz's reward for three correct answers, as the server writes it.
    static constexpr const char* kQuizReward = "5.0";

    void reset();
    void serve(TestBroker& broker);

    // What a test sets: the seconds a user has watched the room on air.
    void setWatchedSeconds(const std::string& userId, int64_t seconds) { watchedMs_[userId] = seconds * 1000; }
    int64_t watchedSeconds(const std::string& userId) { return watchedMs_[userId] / 1000; }
    // A heartbeat of the user in the record.
    void heartbeat(const std::string& userId, int64_t recordId);
    // The cash back of a submission with so many correct answers.
    static std::string cashbackFor(int64_t trueCount);

private:
    nlohmann::ordered_json progressOf(const std::string& userId) ;
    nlohmann::ordered_json questionsFor(const std::string& userId) const;

    std::map<std::string, int64_t> watchedMs_;
    std::map<std::string, std::set<int64_t>> claimed_;
    // Per user: the choices submitted and the count of correct ones.
    std::map<std::string, std::pair<std::map<int64_t, std::string>, int64_t>> submitted_;
};
