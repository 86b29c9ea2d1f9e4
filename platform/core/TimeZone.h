#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

typedef struct _GTimeZone GTimeZone;

namespace core {

// A time zone of the zone database, named as the database names it
// ("America/New_York", "UTC") or by a fixed offset ("-05:00"): how far its
// wall clock is ahead of UTC at any instant, summer time included. Copies
// share the one zone.
class TimeZone {
public:
    // None for a name the database does not know.
    static std::optional<TimeZone> named(const std::string& identifier);
    static TimeZone utc();
    // Takes over a reference to a GLib zone (never null).
    explicit TimeZone(GTimeZone* adopted);

    std::string identifier() const;
    // Seconds east of UTC at the instant (milliseconds since 1970).
    int32_t offsetSeconds(int64_t wallMs) const;

private:
    std::shared_ptr<GTimeZone> zone_;
};

}  // namespace core
