#include "core/TimeZone.h"

#include <glib.h>

namespace core {

std::optional<TimeZone> TimeZone::named(const std::string& identifier) {
    if (identifier.empty()) return std::nullopt;
    GTimeZone* zone = g_time_zone_new_identifier(identifier.c_str());
    if (!zone) return std::nullopt;
    return TimeZone(zone);
}

TimeZone TimeZone::utc() { return TimeZone(g_time_zone_new_utc()); }

TimeZone::TimeZone(GTimeZone* adopted) : zone_(adopted, &g_time_zone_unref) {}

std::string TimeZone::identifier() const { return g_time_zone_get_identifier(zone_.get()); }

int32_t TimeZone::offsetSeconds(int64_t wallMs) const {
    // Whole seconds, rounded down, so that an instant just before the epoch
    // falls in the interval it belongs to.
    const gint64 seconds = wallMs >= 0 ? wallMs / 1000 : -((-wallMs + 999) / 1000);
    const int interval = g_time_zone_find_interval(zone_.get(), G_TIME_TYPE_UNIVERSAL, seconds);
    return interval < 0 ? 0 : g_time_zone_get_offset(zone_.get(), interval);
}

}  // namespace core
