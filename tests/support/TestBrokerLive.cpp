/*
 * Answers the live index, record, chat, co-host and gift requests from fixed data plus a little
 * in-memory state, and pushes what happens in a room over the STOMP server. serve() registers the
 * first routes and then hands over to the methods for the real-time room, co-hosts, host decisions
 * and gifts. Messages from requests, bursts and gifts pass through sendMessage, which stores them
 * for "/im/lastList" and publishes them, while viewer joins and waiting counts are only published.
 * reset() drops the state, cancels pending timers and starts the viewer joins again. The handlers
 * and timers hold a pointer to this object, so it must outlive the routes.
 */
#include "support/TestBrokerLive.h"

#include "support/TestMarketSymbols.h"

#include "support/TestBroker.h"
#include "support/TestBrokerDecimal.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerTrading.h"
#include "support/TestBrokerVideoClip.h"
#include "support/TestStompServer.h"
#include "core/RunLoop.h"
#include "core/Timer.h"
#include "core/Url.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// 2026-12-20 20:00 UTC, in milliseconds since 1970: the first broadcast's start.
constexpr int64_t kFirstBroadcastMs = 1797796800000;
constexpr int64_t kLiveDayMs = 86'400'000;
// Columns, broadcasts and playbacks are numbered upwards from these three values.
// "/live/recordDetail" tells broadcasts from playbacks by range alone, so the ranges, and the ids
// of the fixed rooms, must not overlap when a count grows.
constexpr int64_t kFirstColumnId = 301;
constexpr int64_t kFirstBroadcastId = 2001;
constexpr int64_t kFirstPlaybackId = 5001;
// Has to stay a decimal number, because pushMicEvent parses it with std::stoll.
// "/live/recordDetail" repeats the same number as its "teacherId".
constexpr const char* kLiveHostUserId = "10099";
// The viewer whose messages make a scripted burst.
constexpr const char* kBurstViewerUserId = "10098";

// broadcasts() indexes this by position up to kBroadcastCount, so it needs at least that many
// titles.
const char* const kBroadcastTitles[] = {"Gold before the Fed", "EURUSD: the week ahead", "Oil and the OPEC meeting",
                                        "Indices into the year end", "Bitcoin after the halving"};

// Four pictures are shared by all the records: index 5 gives "live-cover-1.png".
std::string liveCover(const TestBroker& broker, int index) {
    return broker.url("/static/live-cover-" + std::to_string(index % 4) + ".png");
}

// Who may chat and under what rank: the sample user holds VIP level 3, the
// live-account user is a master without a VIP level, the host is the host.
std::pair<std::string, bool> chatRankOf(const std::string& userId) {
    // The pair is the level and the master flag. An id that matches neither test falls through to
    // level "-1" with the flag set, whoever it belongs to.
    if (userId == kLiveHostUserId) return {"999", false};
    if (userId == TestBrokerUsers::kSampleUserId) return {"3", false};
    return {"-1", true};
}

// The symbols attached to each record, with scale and tick size taken from the shared market table
// so that they agree with the quotes built from it.
Json recordSymbols() {
    Json symbols = Json::array();
    for (const auto& [code, name] : {std::pair{"XAUUSD", "Gold"}, std::pair{"EURUSD", "Euro / US Dollar"},
                                     std::pair{"GBPUSD", "British Pound / US Dollar"}}) {
        // The result is dereferenced at once, so a code added to the list above must also exist in
        // the market table.
        const TestMarketSymbol& symbol = *testMarketSymbol(code);
        symbols.push_back({{"symbolCode", code},
                           {"desc", name},
                           {"priceScale", symbol.scale},
                           {"tickSize", testPriceText(symbol.tick, symbol.scale)}});
    }
    return symbols;
}

// What was said in the ended room while it was on air: the host, a VIP, a
// VIP who is a master, a viewer and an expression.
Json endedRoomHistory() {
    // The room id is sent as text in chat messages, while the records carry it as a number.
    const std::string room = std::to_string(TestBrokerLive::kEndedRecordId);
    // The ids of the prepared messages start with "H", "B" or "L" and those of sent messages with
    // "M", so the two kinds can stand in one list without sharing an id.
    const auto said = [&room](const char* id, const char* nickname, const char* level, bool master, const char* text) {
        return Json{{"id", id},           {"roomId", room},      {"messageType", "TEXT"}, {"content", text},
                    {"userId", "1"},      {"nickname", nickname}, {"level", level},        {"masterFlag", master},
                    {"time", "0"}};
    };
    // The fourth line holds markup characters and a link as plain content, and the fifth an
    // expression code in the decoded form that sendMessage also produces.
    return Json::array({said("H1", "Hana Host", "999", false, "Welcome! Gold is testing 2,400 again."),
                        said("H2", "Vera VIP", "3", false, "Where would you put the stop?"),
                        said("H3", "Max Master", "2", true, "Below the morning low, I think."),
                        said("H4", "Pat Viewer", "-2", false, "<b>thanks</b> & see https://example.com"),
                        said("H5", "Pat Viewer", "-2", false, "[emo&5;]")});
}

// Decides three things at once: which records are "LIVING", which rooms accept chat, and which
// videos are upright. A further room on air has to be added here to get all of them.
bool isOnAir(int64_t recordId) {
    return recordId == TestBrokerLive::kLivingRecordId || recordId == TestBrokerLive::kBusyRecordId;
}

// What the busy room said before the user came in.
Json busyRoomHistory() {
    const std::string room = std::to_string(TestBrokerLive::kBusyRecordId);
    // This variant takes the message type and leaves the master flag false, because the list below
    // also holds a message that is not text.
    const auto said = [&room](const char* id, const char* nickname, const char* level, const char* type,
                              const char* text) {
        return Json{{"id", id},           {"roomId", room},       {"messageType", type}, {"content", text},
                    {"userId", "1"},      {"nickname", nickname}, {"level", level},      {"masterFlag", false},
                    {"time", "0"}};
    };
    // "B3" is a "FOLLOW" message with empty content; such a message is told by its type and
    // nickname alone.
    return Json::array({said("B1", "Hana Host", "999", "TEXT", "Payrolls beat the forecast: watch 1.0800."),
                        said("B2", "Vera VIP", "3", "TEXT", "Is the dollar strength already priced in?"),
                        said("B3", "Pat Viewer", "-2", "FOLLOW", ""),
                        said("B4", "Mia Chen", "-2", "TEXT", "I will ask on the microphone.")});
}

// What the room on air said before the user came in.
Json livingRoomHistory() {
    const std::string room = std::to_string(TestBrokerLive::kLivingRecordId);
    const auto said = [&room](const char* id, const char* nickname, const char* level, const char* text) {
        return Json{{"id", id},           {"roomId", room},       {"messageType", "TEXT"}, {"content", text},
                    {"userId", "1"},      {"nickname", nickname}, {"level", level},        {"masterFlag", false},
                    {"time", "0"}};
    };
    // Listed oldest first, since "/im/lastList" appends what was sent later behind these.
    return Json::array({said("L1", "Hana Host", "999", "Good morning! Gold opened above 2,380."),
                        said("L2", "Vera VIP", "3", "Are you buying this dip?"),
                        said("L3", "Pat Viewer", "-2", "Watching the 2,400 line today."),
                        said("L4", "Hana Host", "999", "My stop sits below 2,365.")});
}

// The viewers who drop into the busy room now and then.
const char* const kJoiningViewers[] = {"Leo Viewer", "Ana Viewer", "Sam Viewer"};

}  // namespace

// Only a reference to the chat server is kept, so the server must outlive this object. No timer
// runs yet: the viewer joins begin with reset().
TestBrokerLive::TestBrokerLive(TestStompServer& chat) : chat_(chat) {}

// The timer callbacks capture this object, so each timer is stopped before the members go; one
// firing later would touch freed memory.
TestBrokerLive::~TestBrokerLive() {
    for (const auto& timer : blockTimers_) timer->invalidate();
    if (burstTimer_) burstTimer_->invalidate();
    if (joinTimer_) joinTimer_->invalidate();
}

// Starting again replaces the running timer, so there is one stream of joins at a time and it
// begins with the first name.
void TestBrokerLive::startViewerJoins() {
    if (joinTimer_) joinTimer_->invalidate();
    joinsSent_ = 0;
    joinTimer_ = core::Timer::schedule(kViewerJoinIntervalMs, true, [this](core::Timer&) {
        // The remainder walks the names in a circle: joins 0, 1 and 2 are Leo, Ana and Sam, and
        // join 3 is Leo again.
        const char* viewer = kJoiningViewers[joinsSent_++ % std::size(kJoiningViewers)];
        const Json message = {{"id", "M" + std::to_string(nextMessageId_++)},
                              {"roomId", std::to_string(kBusyRecordId)},
                              {"messageType", "JOIN"},
                              {"userId", "1"},
                              {"nickname", viewer},
                              {"level", "-2"},
                              {"masterFlag", false},
                              {"time", "0"}};
        // Published directly and not stored in sent_, so a client sees only the joins that happen
        // while it is subscribed; "/im/lastList" does not replay them.
        chat_.publishTo("/topic/new_message_" + std::to_string(kBusyRecordId), message.dump());
    });
}

// Brings the state back to a living index with nothing sent, followed, liked or bought.
// nextMessageId_ is left alone, so message ids keep rising across resets and a client that
// remembers old ids does not meet them again.
void TestBrokerLive::reset() {
    indexInfo_ = IndexInfo::living;
    playbacksEmpty_ = false;
    subscriptions_.clear();
    sent_ = Json::array();
    watchReports_.clear();
    watchTasks_.clear();
    pageviews_.clear();
    likes_.clear();
    rewards_.reset();
    micRecords_.clear();
    micRequests_.clear();
    giftPurchases_.clear();
    giftRequestCount_ = 0;
    // Stopped before the handles are dropped, so a withdrawal pending from before the reset is not
    // published into the next test.
    for (const auto& timer : blockTimers_) timer->invalidate();
    blockTimers_.clear();
    if (burstTimer_) burstTimer_->invalidate();
    burstTimer_.reset();
    startViewerJoins();
    chat_.reset();
}

// Sends count numbered messages to one room from a repeating timer and returns at once. A new
// burst replaces a running one and counts from 1 again.
void TestBrokerLive::startChatBurst(const std::string& roomId, int count, int perSecond) {
    if (burstTimer_) burstTimer_->invalidate();
    burstSent_ = 0;
    // Whole milliseconds between messages: 30 a second gives 1000 / 30 = 33. The inner limit turns
    // zero or a negative rate into one a second, and the outer one keeps rates above 1000 at 1 ms
    // instead of 0.
    const int64_t intervalMs = std::max<int64_t>(1, 1000 / std::max(1, perSecond));
    burstTimer_ = core::Timer::schedule(intervalMs, true, [this, roomId, count](core::Timer& timer) {
        // The timer stops on the tick after the last message: with a count of 3, ticks one to
        // three send and the fourth invalidates. A count of zero or less sends nothing.
        if (burstSent_ >= count) {
            timer.invalidate();
            return;
        }
        ++burstSent_;
        // Goes the same way as a user's message, so the burst is also kept for "/im/lastList", but
        // without the sign-in and room checks of "/im/sendMsg".
        sendMessage(kBurstViewerUserId, "Burst Viewer", roomId, "TEXT", "Burst " + std::to_string(burstSent_));
    });
}

// Builds the announced broadcasts afresh on each call, one a day. Index 2 has column 303, id 2003,
// a start two days after the first and 120 + 37 * 2 = 194 subscribers. The cover and the subscribe
// flag depend on the broker and the user, so "/live/columnList" adds them.
Json TestBrokerLive::broadcasts() {
    Json list = Json::array();
    for (int index = 0; index < kBroadcastCount; ++index) {
        list.push_back({{"columnId", kFirstColumnId + index},
                        {"id", kFirstBroadcastId + index},
                        {"liveTime", std::to_string(kFirstBroadcastMs + index * kLiveDayMs)},
                        {"pageviews", 0},
                        {"title", kBroadcastTitles[index]},
                        {"subscribeNumber", 120 + 37 * index},
                        {"status", "NOTICE"}});
    }
    return list;
}

// Oldest first.
Json TestBrokerLive::playbacks() {
    // The position in this list is the id minus kFirstPlaybackId, and "/live/recordDetail" looks
    // titles up that way, so the order must not change without the ids.
    Json list = Json::array();
    for (int index = 0; index < kPlaybackCount; ++index) {
        // The remainder spreads the playbacks over the announced columns. The start counts back
        // from the first broadcast: the last playback is one day before it and the first is
        // kPlaybackCount days before it.
        list.push_back({{"columnId", kFirstColumnId + index % kBroadcastCount},
                        {"id", kFirstPlaybackId + index},
                        {"liveTime", std::to_string(kFirstBroadcastMs - (kPlaybackCount - index) * kLiveDayMs)},
                        {"pageviews", 1000 + 17 * index},
                        {"title", "Market review " + std::to_string(index + 1)},
                        {"videoUrl", "https://video.vexlin.test/playback/" + std::to_string(index + 1) + ".m3u8"}});
    }
    return list;
}

// Registers the routes without touching the state, which reset() prepares.
void TestBrokerLive::serve(TestBroker& broker) {
    // The handlers run long after this call has returned, so they copy this pointer; the broker
    // has to be alive whenever one of them runs.
    TestBroker* owner = &broker;
    broker.on("GET", "/live/indexInfo", [this, owner](const TestBrokerRequest&) {
        // A test picks one of three answers through indexInfo_: an error, a success without data
        // for "nothing on air", or the living room.
        if (indexInfo_ == IndexInfo::failure) return TestBroker::envelope(500, "The live index is not available");
        if (indexInfo_ == IndexInfo::none) return TestBroker::envelope(200, "success");
        return TestBroker::envelope(200, "success",
                                    {{"id", std::to_string(kLivingRecordId)},
                                     {"liveTeacherAvatar", owner->url("/static/live-host.png")},
                                     {"status", "LIVING"}});
    });
    broker.on("GET", "/live/livingList", [owner](const TestBrokerRequest& request) {
        Json rooms = Json::array();
        // Without an account id the answer is still a success, but with an empty list.
        if (request.parameter("accountId").value_or("").empty()) return TestBroker::envelope(200, "success", rooms);
        rooms.push_back({{"categoryList", Json::array()}, {"coverImage", liveCover(*owner, 0)},
                         {"id", kLivingRecordId}, {"liveTime", std::to_string(kFirstBroadcastMs - kLiveDayMs)},
                         {"pageviews", 3456}, {"status", "LIVING"}, {"subscribeFlag", 0},
                         {"title", "Live: trading the gold breakout"},
                         {"liveTeacherAvatar", owner->url("/static/live-host.png")}});
        rooms.push_back({{"categoryList", Json::array()}, {"coverImage", liveCover(*owner, 1)},
                         {"id", kBusyRecordId}, {"liveTime", std::to_string(kFirstBroadcastMs - kLiveDayMs)},
                         {"pageviews", 987}, {"status", "LIVING"}, {"subscribeFlag", 0},
                         {"title", "Live: the dollar after the jobs report"},
                         {"liveTeacherAvatar", owner->url("/static/live-host.png")}});
        return TestBroker::envelope(200, "success", rooms);
    });
    broker.on("GET", "/live/columnList", [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        // The list is a fresh copy for this request, so one user's flags cannot leak into
        // another's answer.
        Json list = broadcasts();
        for (std::size_t index = 0; index < list.size(); ++index) {
            auto& broadcast = list[index];
            broadcast["coverImage"] = liveCover(*owner, static_cast<int>(index));
            // Subscriptions are kept by column id, not by broadcast id. The test for an empty user
            // comes first, so a signed-out request reads as not subscribed and adds no entry to
            // the map.
            const bool subscribed =
                !userId.empty() && subscriptions_[userId].count(broadcast["columnId"].get<int64_t>()) > 0;
            broadcast["subscribeFlag"] = subscribed;
        }
        return TestBroker::envelope(200, "success", list);
    });
    broker.on("POST", "/live/orderColumn", [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        // A missing column id becomes 0, which lies below the first column and is refused by the
        // range check.
        const int64_t columnId = request.number("columnId", 0);
        if (columnId < kFirstColumnId || columnId >= kFirstColumnId + kBroadcastCount) {
            return TestBroker::envelope(1001, "No such column");
        }
        // Only "1" and "true" subscribe. Any other value, and a flag that was not sent, takes the
        // subscription away.
        const auto flag = request.parameter("orderFlag");
        const bool subscribe = flag == "1" || flag == "true";
        if (subscribe) {
            subscriptions_[userId].insert(columnId);
        } else {
            subscriptions_[userId].erase(columnId);
        }
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/live/playbackList", [this, owner](const TestBrokerRequest& request) {
        Json records = playbacksEmpty_ ? Json::array() : playbacks();
        // Covers are given by the place in the whole list before it is cut into pages, so a
        // playback shows the same picture whatever page size is asked for.
        for (std::size_t index = 0; index < records.size(); ++index) {
            records[index]["coverImage"] = liveCover(*owner, static_cast<int>(index));
        }
        return TestBroker::envelope(200, "success", TestBroker::newestFirstPage(records, request, 20));
    });
    broker.on("POST", "/live/addPageviews", [this](const TestBrokerRequest& request) {
        // Open to signed-out viewers. The count is added to the fixed 3456 that
        // "/live/recordDetail" reports, and a request without a record id counts under 0.
        ++pageviews_[request.number("recordId", 0)];
        return TestBroker::envelope(200, "success");
    });
    // The rewards object registers its own routes here; the heartbeats accepted below are what
    // feed it.
    rewards_.serve(broker);
    broker.on("POST", "/live/uploadLiveInfo", [this, owner](const TestBrokerRequest& request) {
        const std::string direction = request.parameter("direction").value_or("");
        if (direction != "IN" && direction != "HEARTBEAT" && direction != "OUT") {
            return TestBroker::envelope(1001, "Unknown direction");
        }
        // Accepted reports are kept in order of arrival, so a test can check the sequence from
        // "IN" through the heartbeats to "OUT". An unknown direction was refused above and leaves
        // no trace.
        watchReports_.push_back(direction);
        if (direction == "HEARTBEAT") {
            rewards_.heartbeat(owner->users().signedInUser(request), request.number("recordId", 0));
        }
        return TestBroker::envelope(200, "success");
    });
    broker.on("POST", "/live/repeatSupport", [this](const TestBrokerRequest& request) {
        // One request may carry several likes: counts of 5 and 7 bring the fixed 88 in the
        // record's detail to 100. A missing count is 0 and is refused.
        const int64_t count = request.number("count", 0);
        if (count < 1) return TestBroker::envelope(1001, "Nothing to like");
        likes_[request.number("recordId", 0)] += count;
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/live/recordDetail", [this, owner](const TestBrokerRequest& request) {
        const int64_t recordId = request.number("recordId", 0);
        // Every playback is an ended record too, under its own title.
        const bool isPlayback = recordId >= kFirstPlaybackId && recordId < kFirstPlaybackId + kPlaybackCount;
        // Every announced broadcast is an announced record too, at its own start.
        const bool isBroadcast = recordId >= kFirstBroadcastId && recordId < kFirstBroadcastId + kBroadcastCount;
        // The order matters only if ids overlap, the rooms on air winning. With the ids used here,
        // 2002 is "NOTICE" as the second broadcast and 5003 is "END" as the third playback.
        const char* status = isOnAir(recordId)                              ? "LIVING"
                             : recordId == kNoticeRecordId || isBroadcast ? "NOTICE"
                             : recordId == kEndedRecordId || isPlayback   ? "END"
                                                                            : nullptr;
        // Unknown and missing ids end here, which also guarantees a status that is not null for
        // the std::string built from it below.
        if (!status) return TestBroker::envelope(1001, "No such live record");
        // The title and start used by the fixed rooms; a playback replaces the title, and a
        // broadcast replaces both.
        std::string title = recordId == kBusyRecordId ? "The dollar after the jobs report" : "Trading the gold breakout";
        std::string liveTime = std::to_string(kFirstBroadcastMs);
        if (isPlayback) {
            // The range check above keeps this index inside the list: id 5003 is position 2,
            // "Market review 3".
            title = playbacks()[static_cast<std::size_t>(recordId - kFirstPlaybackId)]["title"].get<std::string>();
        } else if (isBroadcast) {
            // Read from the same list that "/live/columnList" serves, so title and start agree in
            // both answers.
            const Json broadcast = broadcasts()[static_cast<std::size_t>(recordId - kFirstBroadcastId)];
            title = broadcast["title"].get<std::string>();
            liveTime = broadcast["liveTime"].get<std::string>();
        }
        // The quiz of the room on air opened ten minutes ago.
        const std::string answerTime =
            recordId == kLivingRecordId ? std::to_string(core::RunLoop::main().clock().wallMs() / 1000 * 1000 - 600000)
                                        : std::to_string(kFirstBroadcastMs + 1800000);
        // A record tells the signed-in user whether they follow its column.
        const std::string viewer = owner->users().signedInUser(request);
        // The detail names the first column for each record, so that is the subscription looked
        // up. As in the column list, a signed-out viewer adds no entry.
        const bool followed = !viewer.empty() && subscriptions_[viewer].count(kFirstColumnId) > 0;
        // An announced record has no video address yet. Rooms on air are upright at 720 by 1280
        // and the others lie at 1280 by 720. "liveTime" is text, while "startTime" and "endTime"
        // are floating-point numbers one hour apart. Reading the two counters by record id gives 0
        // for a record without likes or views.
        return TestBroker::envelope(
            200, "success",
            {{"columnId", kFirstColumnId}, {"coverImage", liveCover(*owner, 2)}, {"id", recordId},
             {"liveTime", liveTime}, {"answerTime", answerTime},
             {"pageviews", 3456 + pageviews_[recordId]}, {"title", title},
             {"videoUrl", std::string(status) == "NOTICE" ? "" : owner->url(TestBrokerVideoClip::kPath)},
             {"status", status}, {"subscribeFlag", followed}, {"commentCount", 12}, {"repeatableSupportCount", 88 + likes_[recordId]},
             {"teacherId", 10099}, {"liveTeacher", "Hana Host"}, {"liveTeacherAvatar", owner->url("/static/live-host.png")},
             {"subheading", "Where gold goes after the breakout"}, {"banStatus", "ENABLE"},
             {"startTime", static_cast<double>(kFirstBroadcastMs)}, {"endTime", static_cast<double>(kFirstBroadcastMs + 3600000)},
             {"videoWidth", isOnAir(recordId) ? 720 : 1280},
             {"videoHeight", isOnAir(recordId) ? 1280 : 720}, {"categoryList", recordSymbols()}});
    });
    broker.on("GET", "/im/lastList", [this](const TestBrokerRequest& request) {
        const std::string roomId = request.parameter("roomId").value_or("");
        // Each prepared room starts with its own history; other room ids start empty, which is not
        // an error.
        Json list = roomId == std::to_string(kEndedRecordId)    ? endedRoomHistory()
                    : roomId == std::to_string(kBusyRecordId)   ? busyRoomHistory()
                    : roomId == std::to_string(kLivingRecordId) ? livingRoomHistory()
                                                                : Json::array();
        // sent_ holds the messages of all rooms in the order they were sent, so it is filtered by
        // room here. Appending keeps the answer oldest first.
        for (const auto& message : sent_) {
            if (message["roomId"] == roomId) list.push_back(message);
        }
        return TestBroker::envelope(200, "success", list);
    });
    broker.on("POST", "/im/sendMsg", [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        const std::string roomId = request.parameter("roomId").value_or("");
        // Text that does not start with a number parses as 0, which is no room on air, so a
        // missing or malformed room id gets the closed-chat answer.
        if (!isOnAir(std::strtoll(roomId.c_str(), nullptr, 10))) {
            return TestBroker::envelope(1002, "The chat of this room is closed");
        }
        const std::string type = request.parameter("messageType").value_or("TEXT");
        const std::string content = request.parameter("content").value_or("");
        // Only text needs content; a type such as "FOLLOW" may come with none. A request without a
        // type counts as text.
        if (type == "TEXT" && content.empty()) return TestBroker::envelope(1003, "Say something first");
        sendMessage(userId, owner->users().nicknameOf(userId), roomId, type, content);
        return TestBroker::envelope(200, "success");
    });
    broker.on("GET", "/im/houseMasterFlag", [owner](const TestBrokerRequest& request) {
        // A signed-out request yields an empty user id, which differs from the host's, so the
        // answer is false and not 402.
        return TestBroker::envelope(200, "success", owner->users().signedInUser(request) == kLiveHostUserId);
    });
    serveRealtimeRoom(broker);
}

// The real-time room's extras: the engine's room token, a made-up one per
// user (a guest one signed out), the base viewer count and the watch task.
void TestBrokerLive::serveRealtimeRoom(TestBroker& broker) {
    TestBroker* owner = &broker;
    // Gives the host a user entry, and with it the nickname that the room token and sent messages
    // look up. It is the one id for which "/im/houseMasterFlag" answers true.
    broker.users().addUser(kLiveHostUserId, "Hana Host", kHostEmail, TestBrokerUsers::kSamplePassword);
    broker.on("GET", "/live/zegoToken", [owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) {
            return TestBroker::envelope(200, "success",
                                        {{"userId", "guest"}, {"userName", "Guest"}, {"zegoToken", "rt-token-guest"}});
        }
        return TestBroker::envelope(200, "success",
                                    {{"userId", userId},
                                     {"userName", owner->users().nicknameOf(userId)},
                                     {"zegoToken", roomTokenOf(userId)}});
    });
    broker.on("GET", "/live/increaseCount",
              [](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", kBaseViewerCount); });
    broker.on("POST", "/mission/finishViewMission", [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        if (request.parameter("missionName") != "WATCH_LIVE") return TestBroker::envelope(1001, "No such task");
        // Each accepted call is added, repeated ones included, so a test can tell whether a client
        // reported the task once or several times.
        watchTasks_.push_back(userId);
        return TestBroker::envelope(200, "success");
    });
    serveCohosts(broker);
    serveHostDecisions(broker);
    serveGifts(broker);
}

// Six gifts, cheapest first; the rocket and the crown play over the room.
Json TestBrokerLive::giftList(const TestBroker& broker) {
    // One row of the table below; the ids are not in it because they come from the row's position.
    struct Gift {
        const char* type;
        const char* name;
        const char* amount;
        bool animation;
        int64_t displayTime;
    };
    const Gift gifts[] = {{"ROSE", "Rose", "0.99", false, 3},    {"COFFEE", "Coffee", "2.50", false, 3},
                          {"BULL", "Bull", "5.00", false, 3},    {"ROCKET", "Rocket", "9.99", true, 4},
                          {"GOLD", "Gold bar", "49.00", false, 5}, {"CROWN", "Crown", "99.00", true, 5}};
    Json list = Json::array();
    // Ids rise in table order, so the last of the six rows has kFirstGiftId + 5. A row put in the
    // middle shifts the ids of those behind it.
    int64_t id = kFirstGiftId;
    for (const Gift& gift : gifts) {
        Json entry = {{"id", id++},
                      {"name", gift.name},
                      {"type", gift.type},
                      {"amount", gift.amount},
                      {"icon", broker.url("/static/gift-" + std::string(gift.type) + ".png")},
                      {"animation", gift.animation},
                      {"displayTime", gift.displayTime}};
        // Only the animated gifts carry a file and a style; for the others both keys are absent,
        // not empty.
        if (gift.animation) {
            entry["fileUrl"] = broker.url("/static/gift-" + std::string(gift.type) + ".svga");
            entry["style"] = {{"blackTransparency", "0.35"}};
        }
        list.push_back(entry);
    }
    return list;
}

// The list and the purchase both use giftList(), so the price charged is the price shown.
void TestBrokerLive::serveGifts(TestBroker& broker) {
    TestBroker* owner = &broker;
    broker.on("GET", "/live/giftList",
              [owner](const TestBrokerRequest&) { return TestBroker::envelope(200, "success", giftList(*owner)); });
    broker.on("POST", "/live/gift", [this, owner](const TestBrokerRequest& request) {
        // Counted before any check, so refused purchases are included in the number, while
        // giftPurchases_ holds only those that went through.
        ++giftRequestCount_;
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        const std::string roomId = request.parameter("roomId").value_or("");
        if (roomId != std::to_string(kLivingRecordId)) return TestBroker::envelope(kCodeGiftRefused, "This room takes no gifts");
        const std::string accountId = request.parameter("accountId").value_or("");
        // This lookup goes by account id alone and may find another user's account. The loop below
        // settles whether it belongs to the signed-in user, and a purchase needs both, plus the
        // type "LIVE".
        TestBrokerTrading::Account* account = owner->trading().account(accountId);
        bool own = false;
        for (const auto& each : owner->trading().user(userId).accounts) own = own || each.accountId == accountId;
        if (!account || !own || account->accountType != "LIVE") {
            return TestBroker::envelope(kCodeGiftRefused, "Gifts are bought with a live account");
        }
        const std::string giftId = request.parameter("giftId").value_or("");
        // A count that is missing or not a number becomes 0 and is refused below together with
        // unknown gifts.
        const int64_t count = std::strtoll(request.parameter("giftCount").value_or("0").c_str(), nullptr, 10);
        // Stays null when no entry has the requested id, which is what the check after the loop
        // tests.
        Json gift;
        for (const auto& entry : giftList(*owner)) {
            if (std::to_string(entry["id"].get<int64_t>()) == giftId) gift = entry;
        }
        if (gift.is_null() || count < 1) return TestBroker::envelope(kCodeGiftRefused, "No such gift");
        // The price is text and is multiplied as a decimal value: three roses at "0.99" cost 2.97.
        const TestBrokerDecimal total =
            TestBrokerDecimal::orZero(gift["amount"].get<std::string>()) * TestBrokerDecimal::orZero(std::to_string(count));
        const TestBrokerDecimal freeMargin =
            TestBrokerDecimal::orZero(owner->trading().capital(*account)["freeMargin"].get<std::string>());
        // The limit is the account's free margin and not its balance. A gift costing exactly the
        // free margin is accepted.
        if (total > freeMargin) return TestBroker::envelope(kCodeGiftRefused, "Not enough free margin for this gift");
        // The first change to the account, made after the last check, so a refused gift costs
        // nothing. The purchase is then recorded and shown in the room.
        account->balance = (TestBrokerDecimal::orZero(account->balance) - total).text();
        giftPurchases_.push_back(GiftPurchase{userId, accountId, roomId, gift["id"].get<int64_t>(), count, total.text()});
        publishGift(roomId, userId, owner->users().nicknameOf(userId), gift["type"].get<std::string>(), count);
        return TestBroker::envelope(200, "success");
    });
}

// Shows a gift in the room without checking or charging anything, so a gift from someone else can
// be shown too. The content is empty, and the type and count travel in the extra part.
void TestBrokerLive::publishGift(const std::string& roomId, const std::string& userId, const std::string& nickname,
                                 const std::string& giftType, int64_t giftCount) {
    sendMessage(userId, nickname, roomId, "GIFT", "", {{"giftType", giftType}, {"giftCount", giftCount}});
}

void TestBrokerLive::serveCohosts(TestBroker& broker) {
    TestBroker* owner = &broker;
    broker.on("GET", "/live/getWaitMicCount", [this](const TestBrokerRequest& request) {
        return TestBroker::envelope(200, "success", waitingCohosts(request.parameter("roomId").value_or("")));
    });
    broker.on("POST", "/live/mic/apply", [this, owner](const TestBrokerRequest& request) {
        // Written down before any check, as in the closing handlers below, so micRequests_ shows
        // what the client asked for even when it was refused.
        micRequests_.push_back("/live/mic/apply");
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        const std::string roomId = request.parameter("roomId").value_or("");
        if (roomId != std::to_string(kLivingRecordId)) return TestBroker::envelope(1004, "This room takes no co-hosts");
        // Closed requests stay in the list until reset(), so its size gives a number not used
        // before: the third request gets kFirstMicRecordId + 2.
        const int64_t id = kFirstMicRecordId + static_cast<int64_t>(micRecords_.size());
        micRecords_.push_back(MicRecord{id, userId, roomId, MicState::waiting});
        // Published after the request was added, so the count already includes it.
        publishWaitingCount(roomId);
        return TestBroker::envelope(200, "success", {{"micRecordId", id}});
    });
    // Cancelling and ending differ only in path, final state and one condition, so one loop
    // registers both.
    const std::vector<std::pair<std::string, MicState>> closings = {{"/live/mic/cancel", MicState::cancelled},
                                                                    {"/live/mic/end", MicState::ended}};
    for (const auto& closing : closings) {
        // Copied out of the local list, because the handler keeps them after this method has
        // returned.
        const std::string path = closing.first;
        const MicState to = closing.second;
        broker.on("POST", path, [this, owner, path, to](const TestBrokerRequest& request) {
            micRequests_.push_back(path);
            // Finds only the signed-in user's own request. Without a user the result is null, so a
            // signed-out client gets 1005 here and not 402.
            MicRecord* record = micRecordOf(owner->users().signedInUser(request), request.parameter("micRecordId"));
            // A waiting request can be closed either way, but one already in a call only by "end".
            // Closed or rejected requests match neither, so a second cancel is refused.
            const bool open = record && (record->state == MicState::waiting ||
                                         (to == MicState::ended && record->state == MicState::calling));
            if (!open) return TestBroker::envelope(1005, "No such co-host request");
            record->state = to;
            publishWaitingCount(record->roomId);
            return TestBroker::envelope(200, "success");
        });
    }
}

// The host's decision about the user's latest open request, on request:
// what the developer client's co-host link asks for.
void TestBrokerLive::serveHostDecisions(TestBroker& broker) {
    TestBroker* owner = &broker;
    broker.on("POST", kHostDecisionPath, [this, owner](const TestBrokerRequest& request) {
        const std::string userId = owner->users().signedInUser(request);
        if (userId.empty()) return TestBroker::envelope(402, "Please sign in");
        const std::string status = request.parameter("status").value_or("");
        // All five reach the user as events, but the two microphone ones leave the request's state
        // as it is.
        const bool known = status == "ACCEPT" || status == "REJECT" || status == "END" || status == "CLOSE_MIC" ||
                           status == "OPEN_MIC";
        if (!known) return TestBroker::envelope(1001, "No such decision");
        // Walks from the newest request back, passing over other users' requests.
        for (auto record = micRecords_.rbegin(); record != micRecords_.rend(); ++record) {
            if (record->userId != userId) continue;
            // Stops at the user's newest request when it is closed, so an older one is not decided
            // in its place.
            if (record->state != MicState::waiting && record->state != MicState::calling) break;
            pushMicEvent(record->id, status);
            return TestBroker::envelope(200, "success");
        }
        return TestBroker::envelope(1005, "No such co-host request");
    });
}

// Starts from a fixed number of other people and adds one for each waiting request, the comparison
// counting as 0 or 1. Accepted requests no longer count, so two requests with one accepted add 1.
// Rooms without co-hosts have 0.
int64_t TestBrokerLive::waitingCohosts(const std::string& roomId) const {
    if (roomId != std::to_string(kLivingRecordId)) return 0;
    int64_t count = kOtherWaitingCohosts;
    for (const auto& record : micRecords_) count += record.roomId == roomId && record.state == MicState::waiting;
    return count;
}

// Must be called after the state has changed, since it counts anew. The message takes an id from
// the same counter as chat but is not stored, so "/im/lastList" does not return it.
void TestBrokerLive::publishWaitingCount(const std::string& roomId) {
    const Json message = {{"id", "M" + std::to_string(nextMessageId_++)},
                          {"roomId", roomId},
                          {"messageType", "MIC_COUNT"},
                          {"messageExtra", {{"micCount", waitingCohosts(roomId)}}},
                          {"time", "0"}};
    chat_.publishTo("/topic/new_message_" + roomId, message.dump());
}

// The pointer leads into micRecords_, so use it before a request is added or the list is cleared.
// Null stands for no user, no id, an unknown id or someone else's request alike.
TestBrokerLive::MicRecord* TestBrokerLive::micRecordOf(const std::string& userId,
                                                       const std::optional<std::string>& micRecordId) {
    if (userId.empty() || !micRecordId) return nullptr;
    for (auto& record : micRecords_) {
        // Compared as text, so the id must be written exactly as it was handed out, without
        // leading zeros.
        if (std::to_string(record.id) == *micRecordId && record.userId == userId) return &record;
    }
    return nullptr;
}

// Carries out a host's decision whatever state the request is in; callers that care check first,
// as "/live/host decision" handling does by looking for an open one. An unknown id does nothing.
void TestBrokerLive::pushMicEvent(int64_t micRecordId, const std::string& status) {
    for (auto& record : micRecords_) {
        if (record.id != micRecordId) continue;
        // Other statuses leave the state alone and are only passed on in the event.
        if (status == "ACCEPT") record.state = MicState::calling;
        if (status == "REJECT") record.state = MicState::rejected;
        if (status == "END") record.state = MicState::ended;
        // Ids are numbers in this event although they are text elsewhere, so the user id must be
        // decimal: std::stoll throws on anything else.
        pushMicEventTo(record.userId, {{"micRecordId", micRecordId},
                                       {"fromUserId", std::stoll(kLiveHostUserId)},
                                       {"toUserId", std::stoll(record.userId)},
                                       {"timestamp", 0},
                                       {"status", status}});
        // Sent for each decision, even one that leaves the number unchanged. Accepting or
        // rejecting a waiting request lowers it by one.
        publishWaitingCount(record.roomId);
        return;
    }
}

// The destination carries the user's id, so the event goes to that user's queue and not to the
// room's topic.
void TestBrokerLive::pushMicEventTo(const std::string& userId, const Json& event) {
    chat_.publishTo("/queue/mic_" + userId, event.dump());
}

// Depends on the user id alone, so repeated requests get the same token and a test can work out
// which one to expect.
std::string TestBrokerLive::roomTokenOf(const std::string& userId) { return "rt-token-" + userId + "-04f1c2"; }

Json TestBrokerLive::sendMessage(const std::string& userId, const std::string& nickname, const std::string& roomId,
                                 const std::string& type, const std::string& content, const Json& extra) {
    // The expression keyboard sends its codes percent-encoded.
    std::string text = content;
    // The decoded form is used only if it begins like an expression: "%5Bemo%265%3B%5D" becomes
    // "[emo&5;]". Other text stays as it was sent, so a message that happens to contain "%20" is
    // not altered, and content that cannot be decoded is kept too.
    if (const auto decoded = core::Url::percentDecode(content); decoded && decoded->starts_with("[emo&")) {
        text = *decoded;
    }
    const auto [level, masterFlag] = chatRankOf(userId);
    Json message = {{"id", "M" + std::to_string(nextMessageId_++)},
                    {"roomId", roomId},
                    {"messageType", type},
                    {"content", text},
                    {"userId", userId},
                    {"nickname", nickname},
                    {"level", level},
                    {"masterFlag", masterFlag},
                    {"time", "0"}};
    // With a null extra the key is left out altogether; gifts are the case here that fills it.
    if (!extra.is_null()) message["messageExtra"] = extra;
    // Stored before it is published, so a client that asks for the list on receiving the message
    // finds it there.
    sent_.push_back(message);
    chat_.publishTo("/topic/new_message_" + roomId, message.dump());
    // A message with the banned word is delivered like any other and withdrawn later, so a client
    // has to remove something it already shows. The search runs on the text after decoding.
    if (text.find(kBannedWord) != std::string::npos) {
        // The withdrawal names the message by the id it was published under; the content is not
        // repeated.
        const Json withdrawn = {{"id", message["id"]}, {"roomId", roomId}, {"messageType", type}};
        // The callback copies the room and the notice, since both locals are gone when it fires.
        // Keeping the timer in blockTimers_ lets reset() and the destructor cancel it.
        blockTimers_.insert(core::Timer::schedule(kBlockDelayMs, false, [this, roomId, withdrawn](core::Timer&) {
            chat_.publishTo("/topic/message_blocked_" + roomId, withdrawn.dump());
        }));
    }
    return message;
}
