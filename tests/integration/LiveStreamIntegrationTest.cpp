/*
 * Drives the live stream requests, the index poll and the room's chat socket against a scripted
 * test broker, without opening a room screen. A test signs in or stays signed out, sets what the
 * broker answers, calls a request or a shared manager, and then waits until the broker's records
 * or a callback show the effect. Polls, withdrawals and slow answers depend on the test clock,
 * which the tests move by advance. The manager, the socket and the user manager are shared
 * objects, so what a test leaves in them has to be undone in the fixture's teardown.
 */
#include "IntegrationBrokerTest.h"

#include "Business/Home/DTO/PXMLiveIndexInfoDTO.h"
#include "Business/Other/Live/DTO/PXMConversationDTO.h"
#include "Business/Other/Live/Manager/PXMLiveStreamManager.h"
#include "Business/Other/Live/Network/PXMLiveStreamNetwork.h"
#include "Business/Other/Live/New/Model/ORVELChatroomMicModel.h"
#include "Business/User/Manager/PXMUserManager.h"
#include "Info/UUIDManager.h"
#include "Util/Socket/PXMConversationRoomSocket.h"
#include "core/Keychain.h"
#include "core/KeychainBackend.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/RunLoop.h"
#include "support/PXMConversationRoomSocketTestAccess.h"
#include "support/PXMLiveStreamManagerTestAccess.h"
#include "support/PXMMetaTraderACTManagerTestAccess.h"
#include "support/PXMUserManagerTestAccess.h"
#include "net/HttpTask.h"
#include "net/Reachability.h"
#include "Util/Router/PXMRouter.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using N = PXMLiveStreamNetwork;
using LiveAccounts = PXMMetaTraderACTManagerTestAccess;

// The tests that pass this look at the request and drop the decoded answer, so a
// default-constructed model class is enough.
const N::ModelClass kRawLive;

// The helpers are static because they work on the shared broker and managers and keep nothing in
// the fixture itself.
class LiveStreamIntegrationTest : public IntegrationBrokerTest {
protected:
    // Undoes what a test may have left in the shared objects. Polling stops first so that no new
    // index request starts during the teardown, and the base class comes last, after the drain has
    // run what the logout and the other resets queued. The logout is skipped when nobody is signed
    // in, as in the tests that stay signed out.
    void TearDown() override {
        PXMLiveStreamManagerTestAccess::stopPolling();
        PXMConversationRoomSocketTestAccess::forgetConnection();
        LiveAccounts::setAccounts(std::nullopt, std::nullopt);
        net::Reachability::shared().setStatusForTesting(std::nullopt);
        if (PXMUserManager::sharedManager().isLogin()) PXMUserManager::sharedManager().logout();
        core::RunLoop::main().drain();
        IntegrationBrokerTest::TearDown();
    }

    // Turns a request with a completion into a call that returns its answer. The completion writes
    // into a local of this function, so the wait has to last until it has run. A request that
    // completes nothing, such as a co-host request of kind 6, must not go through here, because
    // there would be no answer to return.
    static PXMResponseResult send(const std::function<void(N::Completion)>& request) {
        std::optional<PXMResponseResult> answer;
        request([&answer](const PXMResponseResult& result) { answer = result; });
        waitFor([&answer] { return answer.has_value(); });
        return *answer;
    }
    // Counts from the broker's whole record of requests, whatever their method or answer. Tests
    // that care about one step therefore take the count before it and compare the difference.
    static int requestsTo(const std::string& path) {
        return static_cast<int>(std::count_if(broker().requests().begin(), broker().requests().end(),
                                              [&path](const TestBrokerRequest& sent) { return sent.recorded.path == path; }));
    }
    // The user is loaded after the token is set, hence the wait. It asks whether there is a user,
    // not which one, so a test that changes users logs out first.
    static void signIn(const std::string& userId = TestBrokerUsers::kSampleUserId) {
        PXMUserManager::sharedManager().updateToken(broker().users().issueToken(userId));
        waitFor([] { return PXMUserManager::sharedManager().user() != nullptr; });
    }
    // Sorted, so that a comparison with a list does not depend on the order of subscribing.
    // Duplicates stay in: a topic subscribed twice would make the size 4 where a test waits for 3.
    static std::vector<std::string> chatTopics() {
        std::vector<std::string> topics;
        for (const auto& subscription : broker().chat().subscriptions()) topics.push_back(subscription.destination);
        std::sort(topics.begin(), topics.end());
        return topics;
    }
    // The topics are kept in a local because chatTopics returns a new vector at each call, and
    // begin and end must come from the same one.
    static bool hasTopic(const std::string& topic) {
        const auto topics = chatTopics();
        return std::find(topics.begin(), topics.end(), topic) != topics.end();
    }
};

// One request with what the broker should see of it. The parameters are the complete expected set,
// written as texts even where the call takes a number or a flag.
struct LiveEndpointCase {
    const char* name;
    std::function<void(N::Completion)> request;
    const char* method;
    const char* path;
    Json parameters;
};

// Several rows differ in how a missing value is sent. A column of nullopt leaves columnId out
// while an empty one is sent as "", a missing question or like record is sent as "", empty chat
// content is left out, and a missing message type becomes TEXT. Kind 2 of the co-host request
// takes the room's id; the other four take a micRecordId.
std::vector<LiveEndpointCase> liveEndpointCases() {
    return {
        {"InMicUser", [](auto done) { N::getInMicUserWithRoomId("1024", kRawLive, done); }, "GET", "/live/getInMicUser",
         {{"roomId", "1024"}}},
        {"WaitMicCount", [](auto done) { N::getWaitMicCountWithRoomId("1024", done); }, "GET", "/live/getWaitMicCount",
         {{"roomId", "1024"}}},
        {"MicAccept", [](auto done) { N::handleMicWithType(1, "77", done); }, "POST", "/live/mic/accept", {{"micRecordId", "77"}}},
        {"MicApply", [](auto done) { N::handleMicWithType(2, "1024", done); }, "POST", "/live/mic/apply", {{"roomId", "1024"}}},
        {"MicCancel", [](auto done) { N::handleMicWithType(3, "77", done); }, "POST", "/live/mic/cancel", {{"micRecordId", "77"}}},
        {"MicEnd", [](auto done) { N::handleMicWithType(4, "77", done); }, "POST", "/live/mic/end", {{"micRecordId", "77"}}},
        {"MicReject", [](auto done) { N::handleMicWithType(5, "77", done); }, "POST", "/live/mic/reject", {{"micRecordId", "77"}}},
        {"GiftList", [](auto done) { N::getGiftListWithModelClass(kRawLive, done); }, "GET", "/live/giftList", Json::object()},
        {"GiftWithoutAccount", [](auto done) { N::sendGiftWithRoomId("1024", 3, 9, done); }, "POST", "/live/gift",
         {{"roomId", "1024"}, {"giftCount", "3"}, {"giftId", "9"}}},
        {"RoomToken", [](auto done) { N::getZegoTokenWithClass(kRawLive, done); }, "GET", "/live/zegoToken", Json::object()},
        {"Pageviews", [](auto done) { N::addPageviewsWithRecordId(1024, done); }, "POST", "/live/addPageviews",
         {{"recordId", "1024"}}},
        {"Broadcasts", [](auto done) { N::broadcastWithModelClass(kRawLive, done); }, "GET", "/live/columnList", Json::object()},
        {"RoomsWithoutAccount", [](auto done) { N::livingListWithModelClass(kRawLive, done); }, "GET", "/live/livingList",
         Json::object()},
        {"Subscribe", [](auto done) { N::subscribeWithId(302, true, done); }, "POST", "/live/orderColumn",
         {{"columnId", "302"}, {"orderFlag", "1"}}},
        {"PlaybacksWithoutColumn", [](auto done) { N::playbackListWithModelClass(kRawLive, 2, 20, std::nullopt, done); },
         "GET", "/live/playbackList", {{"pageNo", "2"}, {"pageSize", "20"}}},
        {"PlaybacksOfAnEmptyColumn", [](auto done) { N::playbackListWithModelClass(kRawLive, 1, 20, "", done); }, "GET",
         "/live/playbackList", {{"pageNo", "1"}, {"pageSize", "20"}, {"columnId", ""}}},
        {"Detail", [](auto done) { N::recordDetailWithModelClass(kRawLive, 1024, done); }, "GET", "/live/recordDetail",
         {{"recordId", "1024"}}},
        {"ChatHistory", [](auto done) { N::lastChatListWithModelClass(kRawLive, "1024", "100", done); }, "GET",
         "/im/lastList", {{"roomId", "1024"}, {"length", "100"}}},
        {"HostMessagesWithoutId", [](auto done) { N::hosterMessageList(kRawLive, "1024", "5", "", done); }, "GET",
         "/im/houseMasterList", {{"roomId", "1024"}, {"length", "5"}}},
        {"HostMessages", [](auto done) { N::hosterMessageList(kRawLive, "1024", "5", "M3", done); }, "GET",
         "/im/houseMasterList", {{"roomId", "1024"}, {"length", "5"}, {"id", "M3"}}},
        {"ChatWithoutContentOrType", [](auto done) { N::sendChatMsgWithRoomId("1024", "", std::nullopt, done); }, "POST",
         "/im/sendMsg", {{"roomId", "1024"}, {"messageType", "TEXT"}}},
        {"Chat", [](auto done) { N::sendChatMsgWithRoomId("1024", "hello", "TEXT", done); }, "POST", "/im/sendMsg",
         {{"roomId", "1024"}, {"content", "hello"}, {"messageType", "TEXT"}}},
        {"HostFlagWithoutAccount", [](auto done) { N::getIsHoster(done); }, "GET", "/im/houseMasterFlag", Json::object()},
        {"QuestionsWithoutRecord", [](auto done) { N::getQuestionListWithModelClass(kRawLive, std::nullopt, done); }, "GET",
         "/live/questionList", {{"recordId", ""}}},
        {"WatchReward", [](auto done) { N::receiveWatchRewardWithRecordId("1024", "600", done); }, "POST",
         "/live/receiveWatchReward", {{"recordId", "1024"}, {"time", "600"}}},
        {"Like", [](auto done) { N::repeatSupportWithRecordId(std::nullopt, 1, done); }, "POST", "/live/repeatSupport",
         {{"recordId", ""}, {"count", "1"}}},
        {"RewardProgress", [](auto done) { N::rewardProgressWithModelClass(kRawLive, "1024", done); }, "GET",
         "/live/rewardProgress", {{"recordId", "1024"}}},
        {"Answers", [](auto done) { N::submitAnswerWithAnswerList(Json::array({{{"id", 1}, {"answer", "A"}}}), "1024", done); },
         "POST", "/live/submitAnswer", {{"recordId", "1024"}, {"answerList", R"([{"id":1,"answer":"A"}])"}}},
        {"WatchReport", [](auto done) { N::uploadLiveInfoWithDirection("IN", "1024", "1797796800000", done); }, "POST",
         "/live/uploadLiveInfo", {{"recordId", "1024"}, {"direction", "IN"}, {"time", "1797796800000"}}},
        {"LiveIndex", [](auto done) { N::fetchLiveIndexInfoWithModelClass(kRawLive, done); }, "GET", "/live/indexInfo",
         Json::object()},
        {"WatchMission", [](auto done) { N::finishWatchLivingMission(done); }, "POST", "/mission/finishViewMission",
         {{"missionName", "WATCH_LIVE"}}},
        {"ViewerBase", [](auto done) { N::liveIncreaseCount(done); }, "GET", "/live/increaseCount", Json::object()},
    };
}

// What each request sends, as the broker reads it (numbers and flags
// arrive as texts); optional keys only where they belong.
TEST_F(LiveStreamIntegrationTest, EachEndpointSendsItsMethodAndParameters) {
    signIn();
    // The rows for gifts, rooms and the host flag expect no accountId, and the comparison below is
    // exact, so there must be no current account after the sign-in either.
    LiveAccounts::setAccounts(std::nullopt, std::nullopt);
    std::set<std::string> endpoints;
    for (const LiveEndpointCase& c : liveEndpointCases()) {
        // The handlers answer with a bare success, so this test depends on what is sent and not on
        // the broker's own live data. A path with two rows is simply set twice.
        broker().on(c.method, c.path, [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success"); });
    }
    for (const LiveEndpointCase& c : liveEndpointCases()) {
        SCOPED_TRACE(c.name);
        send(c.request);
        const TestBrokerRequest* sent = broker().lastRequest(c.path);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->recorded.method, c.method);
        // Both sides are parsed again as plain json, whose objects are sorted by key. An
        // ordered_json compares its members in sequence, so without this a different order of the
        // same parameters would fail. A missing or an extra key still does.
        EXPECT_EQ(nlohmann::json::parse(sent->parameters.dump()), nlohmann::json::parse(c.parameters.dump()));
        endpoints.insert(c.path);
    }
    // The table has 32 rows; playbackList, houseMasterList and sendMsg have two rows each, which
    // leaves 32 - 3 = 29 different paths.
    EXPECT_EQ(endpoints.size(), 29u) << "the 25 endpoints, the co-host one on its five paths";

    // With a current account the account's endpoints name it, first.
    LiveAccounts::setAccounts(LiveAccounts::account("L-7"), std::nullopt);
    send([](auto done) { N::sendGiftWithRoomId("1024", 1, 2, done); });
    send([](auto done) { N::livingListWithModelClass(kRawLive, done); });
    send([](auto done) { N::getIsHoster(done); });
    for (const char* path : {"/live/gift", "/live/livingList", "/im/houseMasterFlag"}) {
        EXPECT_EQ(broker().lastRequest(path)->parameter("accountId"), "L-7") << path;
        // This check needs the order in which the parameters were sent, which the recorded
        // ordered_json keeps; begin() is the first of them.
        EXPECT_EQ(broker().lastRequest(path)->parameters.begin().key(), "accountId") << path;
    }
}

// The known kinds are 1 to 5, so 0 and 6 are the values just outside on both sides. The requests
// are called directly and not by send, which would wait for a completion that does not come.
TEST_F(LiveStreamIntegrationTest, ACoHostRequestOfAnUnknownKindSendsNothing) {
    bool completed = false;
    EXPECT_EQ(N::handleMicWithType(6, "77", [&completed](const PXMResponseResult&) { completed = true; }), nullptr);
    EXPECT_EQ(N::handleMicWithType(0, "77", [&completed](const PXMResponseResult&) { completed = true; }), nullptr);
    // A completion that was queued instead of called at once would show up here, before the flag
    // is checked.
    core::RunLoop::main().drain();
    EXPECT_FALSE(completed);
    for (const auto& sent : broker().requests()) EXPECT_FALSE(sent.recorded.path.starts_with("/live/mic/"));
}

// A keychain that holds the identity of this device from an earlier run and
// hands it over only when the test says so, as the Secret Service answers a
// moment after start.
class LateKeychainBackend final : public core::KeychainBackend {
public:
    explicit LateKeychainBackend(Items stored) : stored_(std::move(stored)) {}
    // Keeps the completion instead of calling it, which leaves the keychain unread until answer()
    // is called.
    void loadAll(LoadCompletion completion) override { pending_ = std::move(completion); }
    // Writes take effect at once, even while the load is still outstanding. A replaced identity is
    // therefore visible in stored() afterwards.
    void store(const std::string& service, const std::string& account, const std::string& secret,
               Completion completion) override {
        stored_[{service, account}] = secret;
        if (completion) completion(true);
    }
    void remove(const std::string& service, const std::string& account, Completion completion) override {
        stored_.erase({service, account});
        if (completion) completion(true);
    }
    // Needs a loadAll before it, since pending_ is empty until then. It hands over the items as
    // they are now, including any stored or removed since the start.
    void answer() { pending_(stored_); }
    const Items& stored() const { return stored_; }

private:
    // Maps the pair of service and account to the secret.
    Items stored_;
    LoadCompletion pending_;
};

// Every request carries the device identity, so the first poll waits for the
// keychain: sent sooner, it found none and replaced the stored one.
TEST_F(LiveStreamIntegrationTest, TheFirstPollWaitsForTheKeychainAndSendsTheStoredIdentity) {
    // The same key serves as service and as account, as the item below shows.
    const std::string key = UUIDManager::uuidKey();
    const std::string identity = "0A1B2C3D_0000_4000_8000_00000000D00D";
    auto backend = std::make_unique<LateKeychainBackend>(core::KeychainBackend::Items{{{key, key}, identity}});
    // The reference is taken before the unique_ptr is moved into the keychain. The move passes on
    // ownership but leaves the object where it is, so the test can still call answer() and
    // stored() for as long as the keychain holds it.
    LateKeychainBackend& keychain = *backend;
    core::Keychain::setShared(std::make_shared<core::Keychain>(std::move(backend)));
    // Polling starts after the late keychain is installed; the other way round the first poll
    // could meet a different one.
    PXMLiveStreamManagerTestAccess::restartPolling();
    core::RunLoop::main().drain();
    EXPECT_EQ(net::HttpTask::runningCount(), 0) << "no poll before the keychain is read";

    keychain.answer();
    waitFor([] { return requestsTo("/live/indexInfo") > 0 && net::HttpTask::runningCount() == 0; });
    // There may be more than one poll by now, and the identity has to be right in each of them,
    // not just in the last.
    for (const auto& sent : broker().requests()) {
        if (sent.recorded.path != "/live/indexInfo") continue;
        const auto header = sent.recorded.header("GeneralParam");
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(Json::parse(*header)["deviceId"], identity);
    }
    // The header alone would not prove this: a new identity written over the old one shows up in
    // the backend's items.
    EXPECT_EQ(keychain.stored().at({key, key}), identity) << "the stored identity is kept";
}

// The poll goes out at once and then every 30 s, also while an answer is
// outstanding; every answer sets or clears the index and is announced once.
TEST_F(LiveStreamIntegrationTest, TheLiveIndexIsPolledAtOnceAndEvery30Seconds) {
    int announced = 0;
    // The observer is added before polling restarts because the number of announcements is
    // compared with the number of index requests below. An answer announced before that would be
    // missing from the count.
    const auto observer = core::NotificationCenter::defaultCenter().addObserver(
        PXMLiveStreamManager::kLiveIndexInfoChangedNotification, nullptr,
        [&announced](const core::Notification&) { ++announced; });
    PXMLiveStreamManagerTestAccess::restartPolling();
    // Without the clock moving. (Made by this test, the service also sent the poll of its own start.)
    waitFor([] {
        // The index shows that an answer has come, the running count that no second poll is still
        // waiting for its own. With one outstanding, requests and announcements would differ.
        return PXMLiveStreamManager::sharedManager().indexInfo().has_value() && net::HttpTask::runningCount() == 0;
    });
    core::RunLoop::main().drain();
    EXPECT_GE(requestsTo("/live/indexInfo"), 1);
    EXPECT_EQ(announced, requestsTo("/live/indexInfo")) << "each answer announced once";
    const auto& info = PXMLiveStreamManager::sharedManager().indexInfo();
    EXPECT_EQ(info->id, std::to_string(TestBrokerLive::kLivingRecordId));
    EXPECT_EQ(info->status, "LIVING");

    // script changes what the broker answers to the next poll, and record says whether the manager
    // should hold an index after it.
    struct Answer {
        const char* name;
        std::function<void()> script;
        bool record;
    };
    // The order matters: the first row clears the record that the start left, and the second puts
    // one back so that the failure after it is seen to clear it again.
    const Answer answers[] = {
        {"no live stream", [] { broker().live().setIndexInfo(TestBrokerLive::IndexInfo::none); }, false},
        {"a record again", [] { broker().live().setIndexInfo(TestBrokerLive::IndexInfo::living); }, true},
        {"a failure", [] { broker().live().setIndexInfo(TestBrokerLive::IndexInfo::failure); }, false},
        {"another shape",
         [] {
             broker().on("GET", "/live/indexInfo", [](const TestBrokerRequest&) {
                 // The envelope is a good one, but its data is an array where the index is
                 // expected to be an object.
                 return TestBroker::envelope(200, "success", Json::array({{{"id", "1"}}}));
             });
         },
         false},
        {"not JSON",
         [] { broker().on("GET", "/live/indexInfo", [](const TestBrokerRequest&) { return TestAnswer::text(200, "<html>"); }); },
         false},
    };
    int polls = requestsTo("/live/indexInfo");
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        answer.script();
        const int before = announced;
        // One interval gives exactly one poll. The count is checked for equality after the
        // announcement, so a second poll in the same step would fail too.
        advance(PXMLiveStreamManager::kIndexPollIntervalMs);
        ++polls;
        waitFor([&] { return announced == before + 1; });
        EXPECT_EQ(requestsTo("/live/indexInfo"), polls);
        EXPECT_EQ(PXMLiveStreamManager::sharedManager().indexInfo().has_value(), answer.record);
    }

    // An answer that takes a minute holds no poll back.
    broker().on("GET", "/live/indexInfo", [](const TestBrokerRequest&) {
        // The delay of 60000 ms is two poll intervals, so the second poll falls due while the
        // first is unanswered.
        return TestBroker::envelope(200, "success", Json{{"id", "9"}, {"status", "LIVING"}}, 60000);
    });
    advance(PXMLiveStreamManager::kIndexPollIntervalMs);
    waitFor([&] { return requestsTo("/live/indexInfo") == polls + 1; });
    advance(PXMLiveStreamManager::kIndexPollIntervalMs);
    waitFor([&] { return requestsTo("/live/indexInfo") == polls + 2; });
    // The slow answers come in before the next test.
    PXMLiveStreamManagerTestAccess::stopPolling();
    // Counted from the start of this part, the polls went out at 30 s and 60 s and their answers
    // are due at 90 s and 120 s; this step moves the clock from 60 s to 120 s. Polling had to stop
    // first, or new polls would go out on the way, each with a minute to wait, and the running
    // count would not reach 0.
    advance(60000);
    waitFor([] { return net::HttpTask::runningCount() == 0; });
}

// Walks one shared socket through its states in a fixed order, where each step starts from the
// subscriptions the step before left: no room, a room signed out, signed in, another room, another
// user, a drop, the background and at last leaving.
TEST_F(LiveStreamIntegrationTest, TheChatSubscribesTheRoomAndTheSignedInUsersQueue) {
    auto& chat = PXMConversationRoomSocket::sharedInstance();
    chat.connect(std::nullopt);
    EXPECT_EQ(chat.webSocket(), nullptr) << "no room, no connection";
    EXPECT_FALSE(chat.currentRoomId());

    chat.connect("1024");
    waitFor([] { return chatTopics().size() == 2; });
    EXPECT_EQ(chatTopics(), (std::vector<std::string>{"/topic/message_blocked_1024", "/topic/new_message_1024"}));

    signIn();
    waitFor([] { return chatTopics().size() == 3; });
    EXPECT_TRUE(hasTopic("/queue/mic_10001"));

    // Another room: a new connection; the first room's messages no longer come.
    std::vector<std::string> received;
    chat.setNewMessageBlock([&received](const PXMConversationDTO& message) { received.push_back(message.roomId.value_or("")); });
    chat.connect("1025");
    // Both conditions are needed, since the new topic may appear before the old connection has
    // gone.
    waitFor([] { return hasTopic("/topic/new_message_1025") && !hasTopic("/topic/new_message_1024"); });
    EXPECT_EQ(broker().chat().connectedSessions(), 1u);
    // The old room is published to first. Once the message for 1025 has arrived, one for 1024
    // would have had its chance, and the list must still hold a single entry.
    EXPECT_EQ(broker().chat().publishTo("/topic/new_message_1024", R"({"roomId":"1024"})"), 0);
    broker().chat().publishTo("/topic/new_message_1025", R"({"roomId":"1025"})");
    waitFor([&] { return !received.empty(); });
    EXPECT_EQ(received, std::vector<std::string>{"1025"});

    // Signing out drops the queue; signing in as another user takes theirs.
    PXMUserManager::sharedManager().logout();
    // The count has to fall to 2 before the next sign-in. It was 3 already, so a wait for 3 alone
    // could be met by the first user's queue.
    waitFor([] { return chatTopics().size() == 2; });
    signIn(TestBrokerUsers::kOtherUserId);
    waitFor([] { return chatTopics().size() == 3; });
    EXPECT_TRUE(hasTopic(std::string("/queue/mic_") + TestBrokerUsers::kOtherUserId));

    // After a drop, and after the application came back, all three are subscribed again by themselves.
    net::Reachability::shared().setStatusForTesting(net::Reachability::Status::ReachableViaWiFi);
    broker().chat().dropConnections();
    // Waits until the client has noticed the drop, so that the checks after it see a new
    // connection and not the old one.
    waitFor([&chat] { return !chat.webSocket()->connected(); });
    // The clock does not move here, so the reconnection has to come without any delay.
    advance(0);
    waitFor([] { return broker().chat().connectedSessions() == 1 && chatTopics().size() == 3; });
    ui::Application::shared().setApplicationState(ui::ApplicationState::background);
    // The connection must be seen to close in the background; otherwise the count of 1 after the
    // return could still be the old session.
    waitFor([] { return broker().chat().connectedSessions() == 0; });
    ui::Application::shared().setApplicationState(ui::ApplicationState::active);
    advance(0);
    waitFor([] { return broker().chat().connectedSessions() == 1 && chatTopics().size() == 3; });

    // Leaving the room keeps the connection without its subscriptions.
    chat.unsubscribe();
    waitFor([] { return chatTopics().empty(); });
    EXPECT_EQ(broker().chat().connectedSessions(), 1u);
}

// A message sent over HTTP comes back on the room's topic with the
// sender's fields; one with the banned word is withdrawn 2 s later; a body
// that is no JSON object is dropped with a line that names its topic only.
TEST_F(LiveStreamIntegrationTest, ASentMessageComesBackWithItsSender) {
    // Signed in before the room is connected, so that the user's own queue is among the three
    // topics awaited below. Messages are sent after that wait, because a topic without its
    // subscription would bring nothing back.
    signIn();
    auto& chat = PXMConversationRoomSocket::sharedInstance();
    std::vector<PXMConversationDTO> received;
    std::vector<PXMConversationDTO> withdrawn;
    std::vector<ORVELChatroomMicModel> micEvents;
    chat.setNewMessageBlock([&received](const PXMConversationDTO& message) { received.push_back(message); });
    chat.setBlockedMessageBlock([&withdrawn](const PXMConversationDTO& message) { withdrawn.push_back(message); });
    chat.setMicMessageBlock([&micEvents](const ORVELChatroomMicModel& event) { micEvents.push_back(event); });
    chat.connect(std::to_string(TestBrokerLive::kLivingRecordId));
    waitFor([] { return chatTopics().size() == 3; });

    std::vector<std::string> lines;
    // Installed after the sign-in and the connection, so the lines come from the messages sent
    // below.
    core::Log::setSink([&lines](core::LogLevel, std::string_view, std::string_view message) {
        lines.emplace_back(message);
    });
    std::optional<bool> accepted;
    PXMLiveStreamManager::sendMessageOrGift("1024", "gold to the moon", "TEXT", std::nullopt,
                                            [&accepted](bool ok) { accepted = ok; });
    // The HTTP answer and the message on the topic arrive by different ways and in no fixed order,
    // so the test waits for both.
    waitFor([&] { return accepted.has_value() && !received.empty(); });
    EXPECT_TRUE(*accepted);
    EXPECT_EQ(received[0].content, "gold to the moon");
    EXPECT_EQ(received[0].userId, TestBrokerUsers::kSampleUserId);
    EXPECT_EQ(received[0].nickname(), broker().users().nicknameOf(TestBrokerUsers::kSampleUserId));
    EXPECT_EQ(received[0].level, "3");
    EXPECT_TRUE(received[0].isVip());

    accepted.reset();
    // Percent-decoded, %5B is [, %26 is &, %3B is ; and %5D is ], which gives [emo&3;].
    PXMLiveStreamManager::sendMessageOrGift("1024", "%5Bemo%263%3B%5D", "TEXT", std::nullopt,
                                            [&accepted](bool ok) { accepted = ok; });
    waitFor([&] { return received.size() == 2; });
    EXPECT_EQ(received[1].content, "[emo&3;]") << "the keyboard's encoded code arrives decoded";
    EXPECT_TRUE(PXMLiveStreamManager::sharedManager().isCustomExpression(received[1].content.value_or("")));

    PXMLiveStreamManager::sendMessageOrGift("1024", std::string("see ") + TestBrokerLive::kBannedWord, "TEXT",
                                            std::nullopt, [](bool) {});
    waitFor([&] { return received.size() == 3; });
    // The banned message is delivered like any other. Its withdrawal waits for the clock, which
    // has not moved since it was sent.
    EXPECT_TRUE(withdrawn.empty());
    advance(TestBrokerLive::kBlockDelayMs);
    waitFor([&] { return !withdrawn.empty(); });
    // The withdrawal refers to the message by its id. The socket just reports it: received keeps
    // its three entries, which is why the next message makes four.
    EXPECT_EQ(withdrawn[0].id, received[2].id);

    broker().chat().publishTo("/queue/mic_10001", R"({"micRecordId":5,"status":"REQUEST"})");
    waitFor([&] { return !micEvents.empty(); });
    EXPECT_EQ(micEvents[0].u_status(), 2u);

    // The good message follows the bad one on the same topic as a marker. When it arrives as the
    // fourth, the bad body has been dealt with, and no sleep is needed to show that nothing came
    // of it.
    broker().chat().publishTo("/topic/new_message_1024", "[\"not an object\"] secret words");
    broker().chat().publishTo("/topic/new_message_1024", R"({"content":"after"})");
    waitFor([&] { return received.size() == 4; });
    EXPECT_EQ(received[3].content, "after") << "the bad body reached no handler";
    // The sink goes before the lines are read. It appends to lines, so anything logged during the
    // loop would grow the vector that is being walked.
    core::Log::setSink(nullptr);
    int dropped = 0;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("gold to the moon"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find(broker().users().nicknameOf(TestBrokerUsers::kSampleUserId)), std::string::npos) << line;
        if (line.find("/topic/new_message_1024") != std::string::npos) ++dropped;
    }
    EXPECT_EQ(dropped, 1);

    // A refusal with a message completes with NO.
    accepted.reset();
    PXMLiveStreamManager::sendMessageOrGift("1025", "hi", "TEXT", std::nullopt, [&accepted](bool ok) { accepted = ok; });
    waitFor([&] { return accepted.has_value(); });
    EXPECT_FALSE(*accepted);
}

// A gift refused with the server's message shows it and leaves the account
// alone; refused without one, or taken, the account refreshes; both refusals
// complete with NO.
TEST_F(LiveStreamIntegrationTest, AGiftRefreshesTheAccountUnlessRefusedWithAMessage) {
    signIn();
    LiveAccounts::setAccounts(LiveAccounts::account("L-7"), std::nullopt);
    // Runs what the change of account queued, before any request is counted.
    core::RunLoop::main().drain();
    ORVELChatMessageExtraModel gift;
    gift.giftId = 9;
    gift.giftCount = 3;
    struct Case {
        const char* name;
        int64_t code;
        const char* message;
        bool refreshes;
        bool accepted;
    };
    // The middle row tells the two results apart: the gift is refused and yet the account
    // refreshes. In the other rows both flags are equal.
    const Case cases[] = {
        {"refused with a message", 500, "Not enough coins", false, false},
        {"refused without one", 500, "", true, false},
        {"taken", 200, "success", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        broker().on("POST", "/live/gift", [&c](const TestBrokerRequest&) { return TestBroker::envelope(c.code, c.message); });
        // Requests left from the sign-in or from the previous row could include a refresh, so they
        // have to end before the count is taken.
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        const int capitals = requestsTo("/trade/account/capital");
        std::optional<bool> accepted;
        PXMLiveStreamManager::sendMessageOrGift("1024", std::nullopt, "GIFT", gift, [&accepted](bool ok) { accepted = ok; });
        waitFor([&] { return accepted.has_value(); });
        EXPECT_EQ(*accepted, c.accepted);
        EXPECT_EQ(broker().lastRequest("/live/gift")->parameter("giftCount"), "3");
        // The completion may come before the refresh has been sent and answered, so the count is
        // compared once no request is running.
        waitFor([] { return net::HttpTask::runningCount() == 0; });
        EXPECT_EQ(requestsTo("/trade/account/capital") > capitals, c.refreshes);
    }
}

// Signed out a subscription opens sign-in and completes nothing; signed in
// it completes only when the broker took it, and the broker's list follows.
TEST_F(LiveStreamIntegrationTest, SubscribingCompletesOnlyWhenTheBrokerTookIt) {
    int completed = 0;
    std::vector<std::string> opened;
    // Takes the place of the sign-in route for this test and records the address instead of
    // opening a page.
    PXMRouter::registerURLPattern("vexlin://qzr/app/login", [&opened](const core::UrlRouter::Parameters& parameters) {
        opened.push_back(parameters.url);
        return true;
    });
    PXMLiveStreamManager::subscribeWithId(302, true, [&completed] { ++completed; });
    core::RunLoop::main().drain();
    EXPECT_EQ(opened, std::vector<std::string>{"vexlin://qzr/app/login"});
    EXPECT_EQ(requestsTo("/live/orderColumn"), 0);

    signIn();
    // The first pass subscribes column 302 and the second takes it off again, so the broker's list
    // holds it once and then not at all. Both are taken by the broker, which makes two
    // completions.
    for (const bool flag : {true, false}) {
        PXMLiveStreamManager::subscribeWithId(302, flag, [&completed] { ++completed; });
        waitFor([&] { return net::HttpTask::runningCount() == 0 && requestsTo("/live/orderColumn") > 0; });
        core::RunLoop::main().drain();
        EXPECT_EQ(broker().live().subscriptionsOf(TestBrokerUsers::kSampleUserId).count(302), flag ? 1u : 0u);
    }
    EXPECT_EQ(completed, 2);
    PXMLiveStreamManager::subscribeWithId(999, true, [&completed] { ++completed; });
    // The third request is the refused one: the signed-out call sent none and the two passes above
    // sent one each.
    waitFor([] { return requestsTo("/live/orderColumn") == 3 && net::HttpTask::runningCount() == 0; });
    core::RunLoop::main().drain();
    EXPECT_EQ(completed, 2) << "a refused subscription completes nothing";
    // The router is shared, so the default routes are registered again in place of the recording
    // one, which refers to a local of this test.
    PXMRouter::doRegisterAllDefaultConfigRouters();
}

}  // namespace
