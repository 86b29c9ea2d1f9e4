#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Where screens report what the user did, by event name with optional
// parameters ("switchRiseFallColor", {"index": 2}). No analytics back end is
// attached: each event goes only into the stand-ins' call log, as
// "Analytics.logEvent NAME PARAMETERS" (the parameters as compact JSON,
// left out when there are none).
class PXMAnalytics {
public:
    PXMAnalytics() = delete;

    static void logEvent(const std::string& name);
    static void logEvent(const std::string& name, const std::optional<nlohmann::ordered_json>& params);
};
