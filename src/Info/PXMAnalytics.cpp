#include "Info/PXMAnalytics.h"

void PXMAnalytics::logEvent(const std::string& name) { logEvent(name, std::nullopt); }

void PXMAnalytics::logEvent(const std::string& name, const std::optional<nlohmann::ordered_json>& params) {
    (void)name;
    (void)params;
}
