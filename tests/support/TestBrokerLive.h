#pragma once

#include "support/TestBrokerLiveRewards.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TestBroker;
class TestStompServer;
namespace core {
class Timer;
}

// The broker's live streams: the live index (the room on air, or by a
// test's choice none or a failure), two rooms on air for viewers with a
// trading account ("accountId" sent; none without one), five announced
// broadcasts with each user's column subscriptions, 45 playbacks in pages
// ("pageNo", "pageSize", newest first), three record details (announced,
// on air, ended; three symbols each), the chat history and sending, and
// whether the user hosts the room. The chat itself runs on the broker's own
// STOMP server at "/webSocket/im": a message sent over HTTP comes back on
// "/topic/new_message_<room>" with the sender's userId, nickname, level and
// masterFlag (a percent-encoded expression code, as the keyboard sends it,
// decoded); one holding the banned word is withdrawn 2 s later on
// "/topic/message_blocked_<room>". Chat works in the rooms on air only.
// The room on air plays a portrait 720 × 1280 video of host 10099, who
// signs in as host@vexlin.test and hosts the room; the real-time room gets
// its engine token, a base viewer count and the watch task here too.
class TestBrokerLive {
public:
    enum class IndexInfo { living, none, failure };

    // The room on air: a few earlier messages in its chat, as a room on air has.
    static constexpr int64_t kLivingRecordId = 1024;
    static constexpr int64_t kNoticeRecordId = 1025;
    static constexpr int64_t kEndedRecordId = 1026;
    // The second room on air, the busy one: a few earlier messages in its
    // chat, a viewer joining every kViewerJoinIntervalMs, and a co-host who
    // comes and goes (TestBrokerRealtimeRooms).
    static constexpr int64_t kBusyRecordId = 1034;
    static constexpr int64_t kViewerJoinIntervalMs = 7000;
    // POST with "status": the host's decision about the signed-in user's
    // latest open co-host request, as pushMicEvent makes it.
    static constexpr const char* kHostDecisionPath = "/test/live/mic";
    static constexpr int kBroadcastCount = 5;
    static constexpr int kPlaybackCount = 45;
    static constexpr const char* kBannedWord = "scamlink";
    static constexpr int64_t kBlockDelayMs = 2000;
    static constexpr int64_t kBaseViewerCount = 1200;
    static constexpr const char* kHostEmail = "host@vexlin.test";

    explicit TestBrokerLive(TestStompServer& chat);
    ~TestBrokerLive();

    // Forgets subscriptions, sent messages, co-host requests, gift purchases
    // and scripted answers.
    void reset();
    void serve(TestBroker& broker);

    void setIndexInfo(IndexInfo info) { indexInfo_ = info; }
    // No playbacks at all, as a new broadcaster has.
    void setPlaybacksEmpty(bool empty) { playbacksEmpty_ = empty; }
    // The columns the user subscribed to.
    const std::set<int64_t>& subscriptionsOf(const std::string& userId) { return subscriptions_[userId]; }
    // The watch reports ("IN", "HEARTBEAT", "OUT") the broker took, in order.
    const std::vector<std::string>& watchReports() const { return watchReports_; }
    // The users who finished the watch-a-live task, once per request.
    const std::vector<std::string>& watchTasks() const { return watchTasks_; }
    // The engine token the broker gives the user.
    static std::string roomTokenOf(const std::string& userId);
    // The likes a record has been given on top of its own count.
    int64_t likesOf(int64_t recordId) { return likes_[recordId]; }
    // The records sent to the chat so far, in order.
    const nlohmann::ordered_json& sentMessages() const { return sent_; }
    // A crowd chatting in roomId: count messages "Burst 1" ... "Burst N" from
    // a viewer, perSecond of them a second on the run loop's clock, each
    // through the room's topic as a sent message comes.
    void startChatBurst(const std::string& roomId, int count, int perSecond);

    // Co-host requests of the room on air: two viewers wait there from the
    // start; a request ("/live/mic/apply") joins them and is answered with
    // its record id, cancelled while it waits or ended; each change tells
    // the room the waiting count (a "MIC_COUNT" chat message).
    static constexpr int64_t kOtherWaitingCohosts = 2;
    static constexpr int64_t kFirstMicRecordId = 7001;
    enum class MicState { waiting, calling, cancelled, ended, rejected };
    struct MicRecord {
        int64_t id = 0;
        std::string userId;
        std::string roomId;
        MicState state = MicState::waiting;
    };
    const std::vector<MicRecord>& micRecords() const { return micRecords_; }
    // The paths of the co-host requests taken, in order ("/live/mic/apply" ...).
    const std::vector<std::string>& micRequests() const { return micRequests_; }
    // The host's decision about a record ("ACCEPT", "REJECT", "END",
    // "CLOSE_MIC", "OPEN_MIC"), on the user's own queue "/queue/mic_<user>".
    void pushMicEvent(int64_t micRecordId, const std::string& status);
    // Any event, as the queue carries it (for events of another record).
    void pushMicEventTo(const std::string& userId, const nlohmann::ordered_json& event);

    // The gift catalogue: six gifts from "0.99" to "99.00", two of them
    // animated, each with an icon the broker serves. A purchase
    // ("/live/gift") names the user's own account; it is refused when price
    // times count exceeds the account's free margin, else the total leaves
    // the balance and the room's topic carries a GIFT message with the
    // sender, the gift's type and the count.
    struct GiftPurchase {
        std::string userId;
        std::string accountId;
        std::string roomId;
        int64_t giftId = 0;
        int64_t giftCount = 0;
        std::string total;
    };
    static constexpr int64_t kFirstGiftId = 801;
    static constexpr int64_t kCodeGiftRefused = 1101;
    static nlohmann::ordered_json giftList(const TestBroker& broker);
    // The purchases taken, in order (refused ones are not kept).
    const std::vector<GiftPurchase>& giftPurchases() const { return giftPurchases_; }
    // The requests to "/live/gift", refused ones included.
    int64_t giftRequestCount() const { return giftRequestCount_; }
    // Another viewer's gift reaching the room, as a purchase of theirs would.
    void publishGift(const std::string& roomId, const std::string& userId, const std::string& nickname,
                     const std::string& giftType, int64_t giftCount);

    // The watch rewards and the quiz of the room on air.
    TestBrokerLiveRewards& rewards() { return rewards_; }

    static nlohmann::ordered_json broadcasts();
    static nlohmann::ordered_json playbacks();

private:
    void serveRealtimeRoom(TestBroker& broker);
    void serveCohosts(TestBroker& broker);
    void serveGifts(TestBroker& broker);
    void serveHostDecisions(TestBroker& broker);
    void startViewerJoins();
    int64_t waitingCohosts(const std::string& roomId) const;
    void publishWaitingCount(const std::string& roomId);
    MicRecord* micRecordOf(const std::string& userId, const std::optional<std::string>& micRecordId);
    nlohmann::ordered_json sendMessage(const std::string& userId, const std::string& nickname,
                                       const std::string& roomId, const std::string& type,
                                       const std::string& content,
                                       const nlohmann::ordered_json& extra = nullptr);

    TestStompServer& chat_;
    IndexInfo indexInfo_ = IndexInfo::living;
    bool playbacksEmpty_ = false;
    std::map<std::string, std::set<int64_t>> subscriptions_;
    nlohmann::ordered_json sent_ = nlohmann::ordered_json::array();
    int64_t nextMessageId_ = 1;
    std::set<std::shared_ptr<core::Timer>> blockTimers_;
    std::shared_ptr<core::Timer> burstTimer_;
    int burstSent_ = 0;
    std::shared_ptr<core::Timer> joinTimer_;
    std::size_t joinsSent_ = 0;
    std::vector<std::string> watchReports_;
    std::vector<std::string> watchTasks_;
    std::map<int64_t, int64_t> pageviews_;
    std::map<int64_t, int64_t> likes_;
    TestBrokerLiveRewards rewards_;
    std::vector<MicRecord> micRecords_;
    std::vector<std::string> micRequests_;
    std::vector<GiftPurchase> giftPurchases_;
    int64_t giftRequestCount_ = 0;
};
