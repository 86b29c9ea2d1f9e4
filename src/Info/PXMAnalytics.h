#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Where screens report what the user did, by event name with optional
// parameters ("switchRiseFallColor", {"index": 2}). No analytics back end is
// attached: the events are accepted and go nowhere.
class PXMAnalytics {
public:
    PXMAnalytics() = delete;

    static void logEvent(const std::string& name);
    static void logEvent(const std::string& name, const std::optional<nlohmann::ordered_json>& params);
};
