/*
 * Answers the deletion status and the deletion request, and sets up a user for each outcome. Both
 * endpoints share the list of stored reviews: a "LIVE" request adds to it, and the status and
 * later "LIVE" requests look the user up in it. A "DEMO" request passes several checks in turn and
 * then erases the user's trading state and sign-in. Scripted status answers and a scripted refusal
 * take effect until the next serve().
 */
#include "support/TestBrokerAccountDeletion.h"

#include "support/TestBroker.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// Same naming scheme for both kinds: "42003" as live becomes "L-42003" with mtId "5142003" and
// balance "0", while a demo starts with "10000".
TestBrokerTrading::Account deletionAccount(const std::string& userId, bool live) {
    TestBrokerTrading::Account account;
    account.accountId = (live ? "L-" : "D-") + userId;
    account.accountType = live ? "LIVE" : "DEMO";
    account.mtId = (live ? "51" : "52") + userId;
    account.groupId = live ? "live-std" : "demo-std";
    account.password = (live ? "Live#" : "Demo#") + userId;
    account.balance = live ? "0" : "10000";
    account.canReset = !live;
    return account;
}

// Looks at the account type alone, so a live account that is still under review counts as well.
bool holdsLiveAccount(TestBroker& broker, const std::string& userId) {
    const auto& accounts = broker.trading().user(userId).accounts;
    return std::any_of(accounts.begin(), accounts.end(),
                       [](const TestBrokerTrading::Account& account) { return account.accountType == "LIVE"; });
}

}  // namespace

// The state must be cleared before addUsers(), which stores the waiting user's review; clearing
// afterwards would lose it. The handlers keep references to this object and to the broker, so both
// must outlive them.
void TestBrokerAccountDeletion::serve(TestBroker& broker) {
    reviews_.clear();
    statusAnswers_.clear();
    refusal_.reset();
    addUsers(broker);
    // Wraps a handler so that it runs with the id of the signed-in user; a request without one
    // gets 402 and never reaches the body.
    const auto signedIn = [&broker](std::function<TestAnswer(const std::string& userId, const TestBrokerRequest&)> body) {
        return [&broker, body = std::move(body)](const TestBrokerRequest& request) {
            const std::string userId = broker.users().signedInUser(request);
            if (userId.empty()) return TestBroker::envelope(402, "Please sign in again");
            return body(userId, request);
        };
    };
    broker.on("GET", "/user/auth/userDestroyStatus", signedIn([this](const std::string& userId, const TestBrokerRequest&) {
                  const StatusAnswer answer = statusOf(userId);
                  return TestBroker::envelope(answer.code, answer.msg, answer.data);
              }));
    broker.on("PUT", "/user/auth/destruction",
              signedIn([this, &broker](const std::string& userId, const TestBrokerRequest& request) {
                  const std::string type = request.parameter("serverType").value_or("");
                  if (type == "LIVE") {
                      // Keeps at most one review per user: a second request gets 551 and isn't
                      // stored. No SMS code is checked on this road.
                      if (waits(userId)) return TestBroker::envelope(kCodeInReview, "A request is already under review");
                      reviews_.push_back({userId, request.parameters});
                      return TestBroker::envelope(200, "success");
                  }
                  // A request without "serverType" reads as an empty type and ends here too, with
                  // 400.
                  if (type != "DEMO") return TestBroker::envelope(kCodeRefused, "Unknown deletion type");
                  if (holdsLiveAccount(broker, userId)) {
                      return TestBroker::envelope(kCodeRefused, "A live account needs a reviewed deletion");
                  }
                  // checkCode() gives 0 for a good code; any other value is passed on as the
                  // envelope's code.
                  const int64_t problem =
                      broker.users().checkCode(broker.users().mobileOf(userId), request.parameter("verificationCode").value_or(""));
                  if (problem != 0) return TestBroker::envelope(problem, "Incorrect verification code");
                  // Comes after the code check, so a test sees the scripted refusal only when it
                  // sends a valid code. The user and the accounts are left as they were.
                  if (refusal_) return TestBroker::envelope(refusal_->first, refusal_->second);
                  broker.trading().user(userId) = {};
                  broker.users().removeUser(userId);
                  return TestBroker::envelope(200, "success");
              }));
}

// A scripted answer wins over a stored review. With neither, the default StatusAnswer goes out:
// 552, "success" and null data.
TestBrokerAccountDeletion::StatusAnswer TestBrokerAccountDeletion::statusOf(const std::string& userId) const {
    const auto scripted = statusAnswers_.find(userId);
    if (scripted != statusAnswers_.end()) return scripted->second;
    if (waits(userId)) return {200, "success", "SUBMIT"};
    return {};
}

bool TestBrokerAccountDeletion::waits(const std::string& userId) const {
    return std::any_of(reviews_.begin(), reviews_.end(), [&userId](const Review& review) { return review.userId == userId; });
}

// Every person gets a mobile, because the "DEMO" road checks the code against it. The user without
// accounts gets no trading state here.
void TestBrokerAccountDeletion::addUsers(TestBroker& broker) {
    auto& users = broker.users();
    auto& trading = broker.trading();
    struct Person {
        const char* id;
        const char* nickname;
        const char* email;
        const char* mobile;
    };
    const Person people[] = {
        {kDemoOnlyUserId, "Dana Demo", kDemoOnlyEmail, "44-7700900601"},
        {kNoAccountUserId, "Nico None", kNoAccountEmail, "44-7700900602"},
        {kLivePositionUserId, "Pia Position", kLivePositionEmail, "44-7700900603"},
        {kLiveSmallUserId, "Sol Small", kLiveSmallEmail, "44-7700900604"},
        {kLiveOverUserId, "Otto Over", kLiveOverEmail, "44-7700900605"},
        {kReviewBesideDemoUserId, "Rae Review", kReviewBesideDemoEmail, "44-7700900606"},
        {kWaitingUserId, "Wim Waiting", kWaitingEmail, "44-7700900607"},
    };
    for (const Person& person : people) {
        users.addUser(person.id, person.nickname, person.email, TestBrokerUsers::kSamplePassword);
        users.setMobileOf(person.id, person.mobile);
    }
    trading.user(kDemoOnlyUserId) = {{deletionAccount(kDemoOnlyUserId, false)}, "", "0", "", {}};

    auto positioned = deletionAccount(kLivePositionUserId, true);
    positioned.balance = "500";
    positioned.positions.push_back(TestBrokerTrading::heldPosition(4200301, "EURUSD", "BUY", "0.01", "1.10000"));
    trading.user(kLivePositionUserId) = {{positioned}, "APPROVED", "0", "", {}};

    // The cash bonus of 10 is at risk: balance - risk = 10, (free margin 50 - credit 30) - risk = 10: 10 is left.
    auto small = deletionAccount(kLiveSmallUserId, true);
    small.balance = "20";
    small.credit = "30";
    small.cashBonus = "10";
    trading.user(kLiveSmallUserId) = {{small}, "APPROVED", "0", "", {}};

    // 35.01 - 10 both ways: 25.01 is left, just over what may be given up.
    auto over = deletionAccount(kLiveOverUserId, true);
    over.balance = "35.01";
    over.cashBonus = "10";
    trading.user(kLiveOverUserId) = {{over}, "APPROVED", "0", "", {}};

    // The review flag doesn't change the account's type, so a "DEMO" deletion by this user is
    // refused despite the demo account beside it.
    auto reviewed = deletionAccount(kReviewBesideDemoUserId, true);
    reviewed.underReview = true;
    trading.user(kReviewBesideDemoUserId) = {
        {reviewed, deletionAccount(kReviewBesideDemoUserId, false)}, "PENDING_REVIEW", "0", "", {}};

    trading.user(kWaitingUserId) = {{deletionAccount(kWaitingUserId, true)}, "APPROVED", "0", "", {}};
    // Stored directly, as if sent earlier: the status answers "SUBMIT" from the start, and a new
    // "LIVE" request gets 551.
    reviews_.push_back({kWaitingUserId, Json{{"serverType", "LIVE"}}});
}
