// The real-time engine stand-in's room plan, as its peer answers a login.
#include "FuzzCheck.h"
#include "FuzzJson.h"
#include "sdk/RealtimeRoomPlan.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Plan = sdk::RealtimeRoomPlan;

// These words must be the ones Plan::parse reads, or the round trip at the end fails. The switch
// has no default, so a new event needs its own case here; without one it would be written as an
// empty name.
const char* eventName(Plan::Event event) {
    switch (event) {
        case Plan::Event::added: return "added";
        case Plan::Event::deleted: return "deleted";
        case Plan::Event::extraInfo: return "extraInfo";
        case Plan::Event::soundLevels: return "soundLevels";
        case Plan::Event::onlineCount: return "onlineCount";
    }
    return "";
}

// The room's own streams are written with their plan, which adds the video addresses; a step's
// streams are passed a null plan and carry none.
nlohmann::json streamsJson(const std::vector<sdk::RealtimeStream>& streams, const Plan* plan) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& stream : streams) {
        nlohmann::json entry = {
            {"streamID", stream.streamID}, {"userName", stream.userName}, {"extraInfo", stream.extraInfo}};
        // The count comes first because at() throws for a stream that has no address.
        if (plan && plan->videoAddresses.count(stream.streamID)) {
            entry["videoAddress"] = plan->videoAddresses.at(stream.streamID);
        }
        list.push_back(entry);
    }
    return list;
}

// The plan as the peer would write it.
std::string written(const Plan& plan) {
    nlohmann::json schedule = nlohmann::json::array();
    for (const auto& step : plan.schedule) {
        // Starting from an explicit object makes a step without levels write {} and not null.
        nlohmann::json levels = nlohmann::json::object();
        for (const auto& [streamID, level] : step.levels) levels[streamID] = level;
        schedule.push_back({{"atMs", step.atMs},
                            {"event", eventName(step.event)},
                            {"streams", streamsJson(step.streams, nullptr)},
                            {"levels", levels},
                            {"count", step.count}});
    }
    return nlohmann::json{{"errorCode", plan.errorCode},
                          {"onlineCount", plan.onlineCount},
                          {"streams", streamsJson(plan.streams, &plan)},
                          {"schedule", schedule},
                          {"periodMs", plan.periodMs}}
        .dump();
}

// Order counts: the same streams in another order are a difference. Equal sizes are settled first,
// so one index serves both lists.
bool sameStreams(const std::vector<sdk::RealtimeStream>& a, const std::vector<sdk::RealtimeStream>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t index = 0; index < a.size(); ++index) {
        if (a[index].streamID != b[index].streamID || a[index].userName != b[index].userName ||
            a[index].extraInfo != b[index].extraInfo) {
            return false;
        }
    }
    return true;
}

// The schedules' sizes are compared before the loop, which keeps b.schedule[index] within range. A
// field added to the plan has to be added both here and in written(), or the round trip won't
// notice its loss.
bool samePlan(const Plan& a, const Plan& b) {
    if (a.errorCode != b.errorCode || a.onlineCount != b.onlineCount || a.periodMs != b.periodMs ||
        !sameStreams(a.streams, b.streams) || a.videoAddresses != b.videoAddresses ||
        a.schedule.size() != b.schedule.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.schedule.size(); ++index) {
        const auto& x = a.schedule[index];
        const auto& y = b.schedule[index];
        if (x.atMs != y.atMs || x.event != y.event || x.count != y.count || x.levels != y.levels ||
            !sameStreams(x.streams, y.streams)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto expected = expectedJson<nlohmann::json>(body);
    // The check below runs one way only: a JSON object may still be refused as a plan, and the run
    // then ends with nothing more to test.
    const auto plan = Plan::parse(body);
    // A plan comes only from a JSON object.
    if (plan) FUZZ_CHECK(expected && expected->is_object());
    if (!plan) return 0;
    // Every step falls within the schedule's time, and within the period of a repeating one.
    for (const auto& step : plan->schedule) {
        FUZZ_CHECK(step.atMs >= 0 && step.atMs <= Plan::kMaxScheduleMs);
        // The period itself is excluded, since that moment already belongs to the next round: with
        // a period of 1000, a step at 999 passes and one at 1000 fails. A period of 0 means no
        // repeating, leaving just the limit above.
        if (plan->periodMs > 0) FUZZ_CHECK(step.atMs < plan->periodMs);
        FUZZ_CHECK(step.count >= 0);
        for (const auto& stream : step.streams) FUZZ_CHECK(!stream.streamID.empty());
        for (const auto& [streamID, level] : step.levels) FUZZ_CHECK(level >= 0);
    }
    FUZZ_CHECK(plan->onlineCount >= 0 && plan->periodMs >= 0 && plan->periodMs <= Plan::kMaxScheduleMs);
    // A video is played only from an http(s) address, and only for a stream of the room.
    for (const auto& [streamID, address] : plan->videoAddresses) {
        FUZZ_CHECK(address.starts_with("http://") || address.starts_with("https://"));
        bool inRoom = false;
        // Addresses are keyed by stream, so each key is looked up among the room's streams; one
        // that appears only in a step doesn't count.
        for (const auto& stream : plan->streams) inRoom = inRoom || stream.streamID == streamID;
        FUZZ_CHECK(inRoom);
    }
    for (const auto& stream : plan->streams) FUZZ_CHECK(!stream.streamID.empty());
    // Written back as the peer writes it, the plan reads the same.
    const auto again = Plan::parse(written(*plan));
    // The test of again comes first, so a plan that fails to read back is reported without
    // dereferencing an empty result.
    FUZZ_CHECK(again && samePlan(*plan, *again));
    return 0;
}
