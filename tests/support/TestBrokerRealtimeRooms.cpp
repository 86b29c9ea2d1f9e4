#include "support/TestBrokerRealtimeRooms.h"

#include "support/TestBroker.h"
#include "support/TestBrokerLive.h"
#include "support/TestBrokerRequest.h"
#include "support/TestBrokerVideoClip.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRoomHostUserId = "10099";
constexpr const char* kGuestUserId = "guest";
constexpr const char* kGuestToken = "rt-token-guest";

Json roomRefused(int errorCode) { return {{"errorCode", errorCode}}; }

// What Mia Chen's stream tells the other viewers about her.
Json cohostStream(const TestBroker& broker, const std::string& roomID, bool muted) {
    const Json extra = {{"guestUserId", TestBrokerRealtimeRooms::kCohostUserId},
                        {"guestUserAvatar", broker.url("/static/live-host.png")},
                        {"guestAudioMuted", muted ? "1" : "0"},
                        {"guestMicRecordId", "6901"}};
    return {{"streamID", roomID + "_" + TestBrokerRealtimeRooms::kCohostUserId + "_cohost"},
            {"userName", TestBrokerRealtimeRooms::kCohostName},
            {"extraInfo", extra.dump()}};
}

Json cohostSchedule(const TestBroker& broker, const std::string& roomID) {
    const std::string streamID = roomID + "_" + TestBrokerRealtimeRooms::kCohostUserId + "_cohost";
    const auto step = [](int64_t atMs, const char* event) { return Json{{"atMs", atMs}, {"event", event}}; };
    Json joins = step(TestBrokerRealtimeRooms::kCohostJoinMs, "added");
    joins["streams"] = Json::array({cohostStream(broker, roomID, false)});
    Json speaks = step(TestBrokerRealtimeRooms::kCohostJoinMs + 1000, "soundLevels");
    speaks["levels"] = {{streamID, 0.8}};
    Json pauses = step(TestBrokerRealtimeRooms::kCohostMuteMs - 500, "soundLevels");
    pauses["levels"] = {{streamID, 0.0}};
    Json muted = step(TestBrokerRealtimeRooms::kCohostMuteMs, "extraInfo");
    muted["streams"] = Json::array({cohostStream(broker, roomID, true)});
    Json leaves = step(TestBrokerRealtimeRooms::kCohostLeaveMs, "deleted");
    leaves["streams"] = Json::array({cohostStream(broker, roomID, true)});
    Json more = step(TestBrokerRealtimeRooms::kCohostJoinMs, "onlineCount");
    more["count"] = TestBrokerRealtimeRooms::kOnlineCount + 1;
    Json fewer = step(TestBrokerRealtimeRooms::kCohostLeaveMs, "onlineCount");
    fewer["count"] = TestBrokerRealtimeRooms::kOnlineCount;
    return Json::array({joins, more, speaks, pauses, muted, leaves, fewer});
}

}  // namespace

Json TestBrokerRealtimeRooms::planOf(const TestBroker& broker, const std::string& roomID, const std::string& userID,
                                     const std::string& token) {
    const std::string expected = userID == kGuestUserId ? kGuestToken : TestBrokerLive::roomTokenOf(userID);
    if (userID.empty() || token != expected) return roomRefused(kRefusedTokenCode);
    const bool onAir = roomID == std::to_string(TestBrokerLive::kLivingRecordId) ||
                       roomID == std::to_string(kCohostRecordId);
    if (!onAir) return roomRefused(kRoomClosedCode);
    Json plan = {{"errorCode", 0}, {"onlineCount", kOnlineCount}, {"streams", Json::array()}};
    plan["streams"].push_back({{"streamID", roomID + "_" + kRoomHostUserId},
                               {"userName", "Hana Host"},
                               {"extraInfo", ""},
                               {"videoAddress", broker.url(TestBrokerVideoClip::kPath)}});
    if (roomID == std::to_string(kCohostRecordId)) {
        plan["schedule"] = cohostSchedule(broker, roomID);
        plan["periodMs"] = kCohostPeriodMs;
    }
    return plan;
}

void TestBrokerRealtimeRooms::serve(TestBroker& broker) {
    const TestBroker* owner = &broker;
    broker.on("GET", kPath, [owner](const TestBrokerRequest& request) {
        const std::string authorization = request.recorded.header("Authorization").value_or("");
        const std::string bearer = "Bearer ";
        const std::string token = authorization.starts_with(bearer) ? authorization.substr(bearer.size()) : "";
        const Json plan = planOf(*owner, request.parameter("roomID").value_or(""),
                                 request.parameter("userID").value_or(""), token);
        return TestAnswer::delayed(kLoginDelayMs, plan.dump());
    });
}
