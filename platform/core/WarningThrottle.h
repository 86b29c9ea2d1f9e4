#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace core {

class Timer;

// Warnings about bad input from outside (a feed's malformed messages, a
// broker's unreadable answers), which come as fast as the other side sends
// them. Each kind of warning is written in full the first kFullWarnings
// times of an interval; the rest are counted, and when the interval ends one
// line says how many more there were. An interval with none of that kind
// ends its count, so that the next one is written in full again. Intervals
// run on the run loop's clock. Main thread only.
class WarningThrottle {
public:
    static constexpr int kFullWarnings = 3;
    static constexpr int64_t kIntervalMs = 10'000;

    // Warnings go to the log under tag.
    explicit WarningThrottle(std::string tag);
    ~WarningThrottle();
    WarningThrottle(const WarningThrottle&) = delete;
    WarningThrottle& operator=(const WarningThrottle&) = delete;

    // kind is a fixed text naming the warning in the summary ("quote
    // dropped"); message is the full line, which may tell this one apart.
    void warn(const std::string& kind, std::string_view message);

private:
    struct Count {
        int written = 0;
        int64_t heldBack = 0;
        std::shared_ptr<Timer> timer;
    };

    void intervalEnded(const std::string& kind);

    std::string tag_;
    std::map<std::string, Count> counts_;
    // The interval timers stop with the throttle.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace core
