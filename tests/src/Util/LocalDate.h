#pragma once

#include "Util/Date.h"
#include "core/Device.h"

// The moment at which the device's clock shows this wall-clock time, in its
// current time zone.
inline Date localDate(int year, unsigned month, unsigned day, int hour, int minute, int second = 0) {
    using namespace std::chrono;
    const Date wallTime{sys_days{std::chrono::year{year} / month / day} + hours(hour) + minutes(minute) +
                        seconds(second)};
    // The offset is that of the moment itself: look it up from a first guess.
    Date moment = wallTime;
    for (int i = 0; i < 2; ++i) {
        moment = wallTime - seconds(core::Device::current().timeZoneOffsetSeconds(moment.time_since_epoch().count()));
    }
    return moment;
}
