#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class TestBroker;

// The room service the real-time engine's stand-in asks at each login
// (GET "/test/realtime/room" with "roomID", "userID" and the engine token
// the broker gave that user as "Authorization: Bearer"): the plan of the
// room, as the stand-in reads it. A token that is not the user's, or a room
// that is not on air (announced, ended or unknown), is refused. Both rooms
// on air show their host's stream playing the broker's test clip; in the
// second one (kCohostRecordId) the co-host Mia Chen comes on kCohostJoinMs
// after the login, speaks, is muted and goes at kCohostLeaveMs, again every
// kCohostPeriodMs. The service takes
// kLoginDelayMs to let a viewer in, as a real one takes its time, so the
// room's chat is listening by then.
class TestBrokerRealtimeRooms {
public:
    static constexpr const char* kPath = "/test/realtime/room";
    static constexpr int64_t kCohostRecordId = 1034;
    static constexpr const char* kCohostName = "Mia Chen";
    static constexpr const char* kCohostUserId = "10097";
    static constexpr int64_t kCohostJoinMs = 2000;
    static constexpr int64_t kCohostMuteMs = 5000;
    static constexpr int64_t kCohostLeaveMs = 9000;
    static constexpr int64_t kCohostPeriodMs = 15000;
    static constexpr int kOnlineCount = 36;
    static constexpr int64_t kLoginDelayMs = 1500;
    static constexpr int kRefusedTokenCode = 1002033;
    static constexpr int kRoomClosedCode = 1002034;

    static void serve(TestBroker& broker);
    // The plan of roomID for a login with that token and user.
    static nlohmann::ordered_json planOf(const TestBroker& broker, const std::string& roomID,
                                         const std::string& userID, const std::string& token);
};
