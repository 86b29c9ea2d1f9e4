/*
 * Keeps the watch time, claimed rewards and quiz answers of each user in memory and serves them
 * over four HTTP routes. Heartbeats add to the watch time, which decides when a milestone can be
 * claimed and when the quiz opens. The first two milestones are claimed directly, while the last
 * is earned by submitting the quiz. Progress and question replies are built from the same maps on
 * every request, so a claim or a submission shows in the next reply. Calling reset() puts the maps
 * back to their starting state.
 */
#include "support/TestBrokerLiveRewards.h"

#include "support/TestBroker.h"
#include "support/TestBrokerLive.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerUsers.h"

#include <array>

namespace {

using Json = nlohmann::ordered_json;

struct RewardMilestone {
    int64_t minutes;
    const char* cashBack;
};
// Ascending order matters: the last entry is the quiz reward, and its minutes are also the watch
// time that opens the quiz. A milestone appended here would take over both roles.
constexpr std::array<RewardMilestone, 3> kRewardMilestones = {{{5, "1"}, {10, "2.50"}, {20, "5.0"}}};

struct QuizQuestion {
    int64_t id;
    const char* name;
    const char* answer;
    const char* analyze;
    std::array<const char*, 3> options;
};
// Each answer is a key from kQuizOptionKeys, and options are matched to keys by position. For 901
// the answer "B" is the second option, so reordering options means changing the answer too.
const std::array<QuizQuestion, 3> kQuizQuestions = {{
    {901, "What usually lifts the price of gold?", "B", "Gold is priced in dollars: a weaker dollar makes it cheaper to buy abroad.",
     {"A stronger US dollar", "A weaker US dollar", "Higher bond yields"}},
    {902, "Where did the host put the stop loss?", "A", "Below the morning low, so that noise does not close the trade.",
     {"Below the morning low", "Above the day's high", "At the opening price"}},
    {903, "What does a spread of 2 pips on EURUSD mean?", "C", "The ask is 0.00020 above the bid.",
     {"The bid is 2 pips above the ask", "A fee of 2 dollars", "The ask is 2 pips above the bid"}},
}};
constexpr std::array<const char*, 3> kQuizOptionKeys = {"A", "B", "C"};

// Rewards exist for kLivingRecordId alone; a heartbeat or claim for kBusyRecordId is treated like
// one for an ended record.
bool isRoomOnAir(int64_t recordId) { return recordId == TestBrokerLive::kLivingRecordId; }

}  // namespace

// Two users start with time already watched, given in seconds and stored in milliseconds; everyone
// else starts from zero.
void TestBrokerLiveRewards::reset() {
    watchedMs_ = {{TestBrokerUsers::kSampleUserId, kSampleWatchedSeconds * 1000}, {kQuizUserId, kQuizWatchedSeconds * 1000}};
    claimed_.clear();
    submitted_.clear();
}

// Adds one fixed step per call, however much time really passed, so a test can build up watch time
// without waiting.
void TestBrokerLiveRewards::heartbeat(const std::string& userId, int64_t recordId) {
    if (userId.empty() || !isRoomOnAir(recordId)) return;
    watchedMs_[userId] += kHeartbeatSeconds * 1000;
}

std::string TestBrokerLiveRewards::cashbackFor(int64_t trueCount) {
    if (trueCount >= 3) return kQuizReward;
    if (trueCount == 2) return "2.50";
    return trueCount == 1 ? "1" : "0";
}

// Not const, because looking up a user in watchedMs_ and claimed_ with [] creates an empty entry
// for a new one.
Json TestBrokerLiveRewards::progressOf(const std::string& userId) {
    const int64_t watchedMs = watchedMs_[userId];
    const auto answered = submitted_.find(userId);
    Json list = Json::array();
    for (std::size_t index = 0; index < kRewardMilestones.size(); ++index) {
        const auto& milestone = kRewardMilestones[index];
        const bool quiz = index + 1 == kRewardMilestones.size();
        // For the 5 minute milestone the limit is 5 * 60'000 = 300'000 ms: 299'999 is still
        // UN_RECEIVE, 300'000 is CAN_RECEIVE.
        const bool reached = watchedMs >= milestone.minutes * 60'000;
        // The quiz milestone counts as received once answers are submitted, even if none was
        // right; it never enters claimed_.
        const bool received = quiz ? answered != submitted_.end() : claimed_[userId].count(milestone.minutes) > 0;
        const char* status = received ? "RECEIVED" : reached ? "CAN_RECEIVE" : "UN_RECEIVE";
        list.push_back({{"time", milestone.minutes}, {"status", status}, {"rewardCashBack", milestone.cashBack}});
    }
    Json progress = {{"rewardList", list},
                     {"totalWatchTime", watchedMs},
                     {"questionReward", kQuizReward},
                     {"answerRewardCashback", ""},
                     {"trueAnswerCount", 0}};
    if (answered != submitted_.end()) {
        progress["answerRewardCashback"] = cashbackFor(answered->second.second);
        progress["trueAnswerCount"] = answered->second.second;
    }
    return progress;
}

Json TestBrokerLiveRewards::questionsFor(const std::string& userId) const {
    const auto answered = submitted_.find(userId);
    Json list = Json::array();
    for (std::size_t index = 0; index < kQuizQuestions.size(); ++index) {
        const auto& question = kQuizQuestions[index];
        Json options = Json::array();
        for (std::size_t key = 0; key < kQuizOptionKeys.size(); ++key) {
            options.push_back({{"content", question.options[key]}, {"option", kQuizOptionKeys[key]}});
        }
        Json entry = {{"id", question.id}, {"liveRecordId", TestBrokerLive::kLivingRecordId},
                      {"sort", static_cast<int64_t>(index + 1)}, {"questionName", question.name}, {"options", options}};
        // The user's choice, the right answer and the explanation are sent only after submission,
        // so the list can't give the quiz away. A question left unanswered gets an empty
        // userAnswer.
        if (answered != submitted_.end()) {
            const auto choice = answered->second.first.find(question.id);
            entry["userAnswer"] = choice == answered->second.first.end() ? "" : choice->second;
            entry["answer"] = question.answer;
            entry["analyze"] = question.analyze;
        }
        list.push_back(entry);
    }
    return list;
}

void TestBrokerLiveRewards::serve(TestBroker& broker) {
    TestBroker* owner = &broker;
    broker.users().addUser(kQuizUserId, "Quinn Quiz", kQuizUserEmail, TestBrokerUsers::kSamplePassword);
    broker.on("GET", "/live/rewardProgress", [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        if (!isRoomOnAir(request.number("recordId", 0))) {
            return TestBroker::envelope(200, "success", {{"rewardList", Json::array()}, {"totalWatchTime", 0}});
        }
        return TestBroker::envelope(200, "success", progressOf(userId));
    });
    broker.on("POST", "/live/receiveWatchReward", [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        if (!isRoomOnAir(request.number("recordId", 0))) return TestBroker::envelope(1001, "This live has no rewards");
        const int64_t minutes = request.number("time", 0);
        const auto last = kRewardMilestones.back().minutes;
        bool known = false;
        for (const auto& milestone : kRewardMilestones) known = known || milestone.minutes == minutes;
        if (!known) return TestBroker::envelope(1001, "No such reward");
        // Checked before the watch time, so the 20 minute reward is refused with 1002 however long
        // the user has watched.
        if (minutes == last) return TestBroker::envelope(1002, "Answer the quiz to earn this reward");
        if (watchedMs_[userId] < minutes * 60'000) return TestBroker::envelope(1003, "Keep watching to earn this reward");
        // insert() records the claim and reports a repeat in one step. It has to come after the
        // other checks, or a refused request would use up the reward.
        if (!claimed_[userId].insert(minutes).second) return TestBroker::envelope(1004, "This reward has been claimed");
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/live/questionList", [this, owner](const TestBrokerRequest& request) {
        if (!isRoomOnAir(request.number("recordId", 0))) return TestBroker::envelope(200, "success", Json::array());
        // Needs no sign-in: without a user no submission is found, and the questions come without
        // answers.
        return TestBroker::envelope(200, "success", questionsFor(owner->users().signedInUser(request)));
    });
    broker.on("POST", "/live/submitAnswer", [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        if (!isRoomOnAir(request.number("recordId", 0))) return TestBroker::envelope(1001, "This live has no quiz");
        // One submission per user until reset(); a list refused below stores nothing, so the user
        // can try again.
        if (submitted_.count(userId)) return TestBroker::envelope(1002, "You have answered this quiz");
        if (watchedMs_[userId] < kRewardMilestones.back().minutes * 60'000) {
            return TestBroker::envelope(1003, "Keep watching to open the quiz");
        }
        // With exceptions turned off, missing or malformed text gives a discarded value, which
        // fails the array check instead of throwing.
        const Json answers = Json::parse(request.parameter("answerList").value_or(""), nullptr, false);
        if (!answers.is_array()) return TestBroker::envelope(1004, "The answers could not be read");
        std::map<int64_t, std::string> choices;
        for (const auto& answer : answers) {
            // is_object() must come first, since value() throws on anything else. The null default
            // makes a missing field fail is_string(), and ids must be sent as strings, "901"
            // rather than 901.
            if (!answer.is_object() || !answer.value("questionId", Json()).is_string() ||
                !answer.value("chooseAnswer", Json()).is_string()) {
                return TestBroker::envelope(1004, "The answers could not be read");
            }
            // A question answered twice keeps the later choice. Text that isn't a number becomes
            // id 0, which matches no question.
            choices[std::strtoll(answer["questionId"].get<std::string>().c_str(), nullptr, 10)] =
                answer["chooseAnswer"].get<std::string>();
        }
        int64_t trueCount = 0;
        // Counting over the questions rather than the choices means unknown ids add nothing and
        // skipped questions count as wrong. B, A, A gives a trueCount of 2 and a cashback of
        // "2.50".
        for (const auto& question : kQuizQuestions) {
            const auto choice = choices.find(question.id);
            if (choice != choices.end() && choice->second == question.answer) ++trueCount;
        }
        submitted_[userId] = {choices, trueCount};
        return TestBroker::envelope(200, "success", {{"cashback", cashbackFor(trueCount)}, {"trueCount", trueCount}});
    });
}
