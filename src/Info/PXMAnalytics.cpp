/*
 * Both overloads end in one call log line; the one without parameters delegates with none, which
 * leaves no trailing space.
 */
#include "Info/PXMAnalytics.h"

#include "sdk/CallLog.h"

void PXMAnalytics::logEvent(const std::string& name) { logEvent(name, std::nullopt); }

void PXMAnalytics::logEvent(const std::string& name, const std::optional<nlohmann::ordered_json>& params) {
    sdk::CallLog::shared().record("Analytics.logEvent " + name + (params ? " " + params->dump() : std::string()));
}
