#pragma once

#include "sdk/RealtimeEngine.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// What the engine stand-in's peer (the local test broker) says of one room
// at login, as JSON:
//
//   {"errorCode": 0,                        not 0: the login is refused with that code
//    "onlineCount": 37,
//    "streams": [{"streamID": "1024_10099", "userName": "Hana Host",
//                 "extraInfo": "", "videoAddress": "http://127.0.0.1:8686/static/live-clip.webm"}],
//    "schedule": [{"atMs": 2000, "event": "added", "streams": [...]},
//                 {"atMs": 3000, "event": "soundLevels", "levels": {"1034_10097_cohost": 0.8}},
//                 {"atMs": 5000, "event": "extraInfo", "streams": [...]},
//                 {"atMs": 8000, "event": "deleted", "streams": [...]},
//                 {"atMs": 8000, "event": "onlineCount", "count": 36}],
//    "periodMs": 12000}                     0 or absent: the schedule runs once
//
// The streams are in the room from the login on; the schedule counts from
// the login and starts again every periodMs. A stream's video address, when
// it has one, is what plays where the stream is played on a view.
struct RealtimeRoomPlan {
    // The longest a schedule may run before it ends or starts again.
    static constexpr int64_t kMaxScheduleMs = 600'000;

    enum class Event { added, deleted, extraInfo, soundLevels, onlineCount };
    struct Step {
        int64_t atMs = 0;
        Event event = Event::added;
        std::vector<RealtimeStream> streams;
        std::map<std::string, double> levels;
        int count = 0;
    };

    int errorCode = 0;
    int onlineCount = 0;
    std::vector<RealtimeStream> streams;
    // By stream id: the http(s) address of the stream's picture.
    std::map<std::string, std::string> videoAddresses;
    std::vector<Step> schedule;
    int64_t periodMs = 0;

    // The plan of an answer's body; nothing for a body that is not a whole
    // plan (no JSON object, a stream without an id, a step out of the
    // schedule's time, an unknown event, a period shorter than the schedule).
    static std::optional<RealtimeRoomPlan> parse(const std::string& body);
};

}  // namespace sdk
