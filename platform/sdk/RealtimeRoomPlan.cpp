/*
 * Reads a JSON body into a room plan, whole or not at all. Small readers each take one field or
 * list and report a bad value as nothing or false, which travels up through the step reader until
 * the parse gives up. An absent field mostly takes a default, while a number or list of the wrong
 * type refuses the plan.
 */
#include "sdk/RealtimeRoomPlan.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace sdk {

namespace {

using Json = nlohmann::json;

// The names are matched exactly. An unknown one refuses its step and with it the whole plan, so a
// new event needs a name here as well as a case where the engine runs its steps.
std::optional<RealtimeRoomPlan::Event> planEventNamed(const std::string& name) {
    if (name == "added") return RealtimeRoomPlan::Event::added;
    if (name == "deleted") return RealtimeRoomPlan::Event::deleted;
    if (name == "extraInfo") return RealtimeRoomPlan::Event::extraInfo;
    if (name == "soundLevels") return RealtimeRoomPlan::Event::soundLevels;
    if (name == "onlineCount") return RealtimeRoomPlan::Event::onlineCount;
    return std::nullopt;
}

// A missing key and a value that is not text both read as empty; the caller decides whether empty
// is allowed.
std::string planText(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Tells absent from wrong: a missing key gives the fallback, while 2.5, "5" or null gives nothing
// and makes the caller refuse.
std::optional<int64_t> planWhole(const Json& object, const char* key, int64_t fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
}

bool isVideoAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

// Adds the streams of the list to into; false for a list that is not one.
bool readPlanStreams(const Json& object, std::vector<RealtimeStream>& into,
                     std::map<std::string, std::string>* videoAddresses) {
    const auto found = object.find("streams");
    if (found == object.end()) return true;
    if (!found->is_array()) return false;
    for (const auto& entry : *found) {
        if (!entry.is_object()) return false;
        RealtimeStream stream{planText(entry, "streamID"), planText(entry, "userName"), planText(entry, "extraInfo")};
        // The id is the one text a stream must have. On a refusal the list may already hold
        // earlier entries, so callers discard the whole result.
        if (stream.streamID.empty()) return false;
        const std::string video = planText(entry, "videoAddress");
        // An address with another scheme is left out without refusing the stream. If an id comes
        // twice, the later address wins, while both entries stay in the list.
        if (videoAddresses && isVideoAddress(video)) (*videoAddresses)[stream.streamID] = video;
        into.push_back(std::move(stream));
    }
    return true;
}

bool readPlanLevels(const Json& object, std::map<std::string, double>& into) {
    const auto found = object.find("levels");
    if (found == object.end()) return true;
    if (!found->is_object()) return false;
    for (const auto& [streamID, level] : found->items()) {
        // The type is tested first because get would throw on a value that is no number. 0 is
        // accepted and -0.1 is refused; there is no upper limit.
        if (!level.is_number() || !std::isfinite(level.get<double>()) || level.get<double>() < 0) return false;
        into[streamID] = level.get<double>();
    }
    return true;
}

std::optional<RealtimeRoomPlan::Step> readPlanStep(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto event = planEventNamed(planText(entry, "event"));
    // The fallback of -1 makes the time mandatory, since it fails the range check below. A missing
    // count is fine and reads as 0.
    const auto atMs = planWhole(entry, "atMs", -1);
    const auto count = planWhole(entry, "count", 0);
    if (!event || !atMs || *atMs < 0 || *atMs > RealtimeRoomPlan::kMaxScheduleMs || !count || *count < 0 ||
        *count > INT32_MAX) {
        return std::nullopt;
    }
    RealtimeRoomPlan::Step step;
    step.atMs = *atMs;
    step.event = *event;
    step.count = static_cast<int>(*count);
    // Steps pass no address map, so a videoAddress inside a scheduled stream is ignored.
    if (!readPlanStreams(entry, step.streams, nullptr) || !readPlanLevels(entry, step.levels)) return std::nullopt;
    return step;
}

}  // namespace

std::optional<RealtimeRoomPlan> RealtimeRoomPlan::parse(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value. That is no object, so
    // the next check covers it too.
    const Json object = Json::parse(body, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    RealtimeRoomPlan plan;
    const auto errorCode = planWhole(object, "errorCode", 0);
    const auto onlineCount = planWhole(object, "onlineCount", 0);
    const auto periodMs = planWhole(object, "periodMs", 0);
    // Each value is tested for presence before it is read, so the order within the condition
    // matters. The error code may be negative, the count and the period may not. The limits also
    // let the casts to int below keep the value.
    if (!errorCode || *errorCode < INT32_MIN || *errorCode > INT32_MAX || !onlineCount || *onlineCount < 0 ||
        *onlineCount > INT32_MAX || !periodMs || *periodMs < 0 || *periodMs > kMaxScheduleMs) {
        return std::nullopt;
    }
    plan.errorCode = static_cast<int>(*errorCode);
    plan.onlineCount = static_cast<int>(*onlineCount);
    plan.periodMs = *periodMs;
    if (!readPlanStreams(object, plan.streams, &plan.videoAddresses)) return std::nullopt;
    if (const auto found = object.find("schedule"); found != object.end()) {
        if (!found->is_array()) return std::nullopt;
        // Steps need not be sorted by time, as each one gets its own timer.
        for (const auto& entry : *found) {
            auto step = readPlanStep(entry);
            if (!step) return std::nullopt;
            // A repeating schedule must end within its period.
            if (plan.periodMs > 0 && step->atMs >= plan.periodMs) return std::nullopt;
            // With periodMs 12000 a step at 11999 gets here, while one at 12000 has refused the
            // plan: it would fall on the start of the next pass.
            plan.schedule.push_back(std::move(*step));
        }
    }
    return plan;
}

}  // namespace sdk
